/*
 * Builds the print, preview and form menus of a competition or team game window from constant
 * tables. Each table row holds a caption and one cell per menu, and a cell names the kind of
 * action and its argument. AusgabemenuesBauen picks the table by window kind, creates the actions
 * and connects them; a click asks `slot` for the current record and passes it with the cell to
 * ausfuehren, which calls the main window's command or the Spielausgabe port. A new entry is thus
 * usually just a new row, while a new kind of action also needs a case in ausfuehren.
 */
#include "competitions/common/ausgabemenues.h"

#include "competitions/teamgame/spielausgabe.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/kindfenster.h"

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <array>
#include <span>

namespace {

// What an entry runs on the current slot.
enum class TTun {
    Fehlt,         // no entry in this menu
    Nichts,        // an entry that runs nothing
    Hauptbefehl,   // the main window's output command `Wert`; a missing one is reported
    Ausgabe,       // the team game's print routine `Wert`
    AusgabeMail,   // its mail routine `Wert`, the window owning the mail dialogs
    Vorschau,      // the slot's preview on channel `Wert`
    Formular,      // the team game's form catalogue on channel `Wert`
    Webbericht,
    Deckblatt,
    Mailtext,      // always in the built-in editor
    MailtextWord,  // by the word-processor setting
};

struct TZelle {
    // The default makes `{}` or an omitted cell mean no entry, so a row may name just its print
    // cell.
    TTun Tun = TTun::Fehlt;
    // The meaning depends on `Tun`: a command name, a print routine or a channel. It stays null
    // for kinds that need no argument.
    const char *Wert = nullptr;
    const char *Name = nullptr;   // object name
    const char *Tipp = nullptr;
};

// A caption and its entry in the print, preview and form menu.
struct TZeile {
    const char *Text = nullptr;
    TZelle Druck = {}, Vorschau = {}, Formular = {};
    bool TrennerDavor = false;   // a separator before it in each menu that has it
};

constexpr TZelle befehl(const char *name) { return {TTun::Hauptbefehl, name}; }
// The entry still appears in the menu, but a click on it has no effect.
constexpr TZelle kNichts{TTun::Nichts};

// Previews go through Spielausgabe even in the tables whose print and form entries are main window
// commands.
constexpr TZelle vorschau(const char *kanal) { return {TTun::Vorschau, kanal}; }

// Each preview entry shows the form of its own channel.
constexpr TZeile kWettkampf[] = {
    {"Drucker...", befehl(Befehl::MDrucken), vorschau("Drucker"), befehl(Befehl::MFormularDrucken)},
    {"Fax...", befehl(Befehl::MFax), vorschau("Fax"), befehl(Befehl::MFormularFax)},
    {"eMail mit Jpg...", befehl(Befehl::MEmail), vorschau("eMail mit Jpg"), befehl(Befehl::MFormularEmail)},
    {"eMail mit Pdf...", befehl(Befehl::MEmailPdf), vorschau("eMail mit Pdf"), befehl(Befehl::MFormularEmailPdf)},
    {"eMail mit xls...", kNichts, kNichts, kNichts},
    {"Webbericht...", befehl(Befehl::MWebbericht), vorschau("Webbericht"), befehl(Befehl::MFormularWebbericht)},
    {"Deckblatt...", befehl(Befehl::MDeckblatt), {}, befehl(Befehl::MDeckblatt)},
    {"Mailtext...", befehl(Befehl::MMailtext), {}, befehl(Befehl::MMailtext)},
};

// The caption "eMail..." stands for the channel "eMail mit Jpg" here; the channel name, not the
// caption, selects the preview. The last two rows have a print entry only.
constexpr TZeile kMannschaftsbericht[] = {
    {"Drucker...", befehl(Befehl::MDrucken), vorschau("Drucker"), befehl(Befehl::MFormularDrucken)},
    {"Fax...", befehl(Befehl::MFax), vorschau("Fax"), befehl(Befehl::MFormularFax)},
    {"eMail...", befehl(Befehl::MEmail), vorschau("eMail mit Jpg"), befehl(Befehl::MFormularEmail)},
    {"eMail mit Pdf...", befehl(Befehl::MEmailPdf), vorschau("eMail mit Pdf"), befehl(Befehl::MFormularEmailPdf)},
    {"Webbericht...", befehl(Befehl::MWebbericht), vorschau("Webbericht"), befehl(Befehl::MFormularWebbericht)},
    {"Deckblatt...", befehl(Befehl::MDeckblatt)},
    {"Mailtext...", befehl(Befehl::MMailtext)},
};

// The seven channels of both team game windows.
constexpr TZeile kSpielkanaele[] = {
    {"Drucker...", {TTun::Ausgabe, "WettkampfDrucken", "MDrucker"}, {TTun::Vorschau, "Drucker", "MVorschauDrucker"},
     {TTun::Formular, "Drucker", "MFormularDrucker"}},
    {"Fax...", {TTun::Ausgabe, "WettkampfFaxen", "MFax"}, {TTun::Vorschau, "Fax", "MVorschauFax"},
     {TTun::Formular, "Fax", "MFormularFax"}},
    {"Pdf...", {TTun::Ausgabe, "WettkampfPdf", "MPdf"}, {TTun::Vorschau, "Pdf", "MVorschauPdf"},
     {TTun::Formular, "Pdf", "MFormularPdf"}},
    {"eMail mit Jpg...", {TTun::AusgabeMail, "WettkampfEmailJpg", "MEmail"},
     {TTun::Vorschau, "eMail mit Jpg", "MVorschauEmail"}, {TTun::Formular, "eMail mit Jpg", "MFormularEmail"}},
    {"eMail mit Pdf...", {TTun::AusgabeMail, "WettkampfEmailPdf", "MEmailPdf"},
     {TTun::Vorschau, "eMail mit Pdf", "MVorschauEmailPdf"}, {TTun::Formular, "eMail mit Pdf", "MFormularEmailPdf"}},
    {"eMail mit xls...", {TTun::AusgabeMail, "WettkampfEmailXls", "MEmailXls"},
     {TTun::Vorschau, "eMail mit xls", "MVorschauEmailXls"}, {TTun::Formular, "eMail mit xls", "MFormularEmailXls"}},
    {"Webbericht...", {TTun::Webbericht, nullptr, "MWebbericht", "Spielbericht im Internet veröffentlichen"},
     {TTun::Vorschau, "Webbericht", "MVorschauWebbericht"}, {TTun::Formular, "Webbericht", "MFormularWebbericht"}},
};

// The form menu repeats both print actions under object names of its own; the preview menu has
// neither.
constexpr TZeile kSpieldatenTexte[] = {
    {"Deckblatt...", {TTun::Deckblatt, nullptr, "MDeckblatt"}, {}, {TTun::Deckblatt, nullptr, "Deckblatt1"}, true},
    {"Mailtext...", {TTun::Mailtext, nullptr, "MMailtext"}, {}, {TTun::Mailtext, nullptr, "Mailtext1"}},
};

// Unlike in the table above, these two appear in the print menu only, and the mail text follows
// the word-processor setting.
constexpr TZeile kSpielberichtTexte[] = {
    {"Deckblatt...", {TTun::Deckblatt, nullptr, "MDeckblatt"}, {}, {}, true},
    {"Mailtext...", {TTun::MailtextWord, nullptr, "MMailtext"}},
};

// Joins two tables at compile time, the rows of `b` after those of `a`. The seven channels and two
// text rows give an array of nine, so both team game windows share one channel list.
template <std::size_t N, std::size_t M>
constexpr std::array<TZeile, N + M> verbunden(const TZeile (&a)[N], const TZeile (&b)[M])
{
    std::array<TZeile, N + M> r{};
    std::copy(std::begin(a), std::end(a), r.begin());
    std::copy(std::begin(b), std::end(b), r.begin() + N);
    return r;
}

constexpr auto kSpieldaten = verbunden(kSpielkanaele, kSpieldatenTexte);
constexpr auto kSpielbericht = verbunden(kSpielkanaele, kSpielberichtTexte);

// The span only refers to the tables, which is valid because they are constants that live as long
// as the program.
std::span<const TZeile> tabelle(TAusgabemenueArt art)
{
    switch (art) {
    case TAusgabemenueArt::Wettkampf:
        return kWettkampf;
    case TAusgabemenueArt::Mannschaftsbericht:
        return kMannschaftsbericht;
    case TAusgabemenueArt::Spieldaten:
        return kSpieldaten;
    case TAusgabemenueArt::Spielbericht:
        return kSpielbericht;
    }
    return {};
}

// `fenster` is used only by the mail routines, and `text` only to name the entry when its main
// window command is missing.
void ausfuehren(const TZelle &z, TWettkDef &w, QWidget *fenster, const QString &text)
{
    // A null `Wert` gives an empty string, which the kinds without an argument do not use.
    const QString wert = QString::fromLatin1(z.Wert);
    switch (z.Tun) {
    case TTun::Fehlt:
    case TTun::Nichts:
        break;
    case TTun::Hauptbefehl:
        if (!BefehlAusfuehren(wert))
            DienstFehltHinweis(text);
        break;
    case TTun::Ausgabe:
        Spielausgabe->Ausgabe(w, wert, nullptr);
        break;
    case TTun::AusgabeMail:
        // Passing the window instead of nullptr is the one difference from the plain print case.
        Spielausgabe->Ausgabe(w, wert, fenster);
        break;
    case TTun::Vorschau:
        Spielausgabe->Vorschau(w, wert);
        break;
    case TTun::Formular:
        Spielausgabe->Formular(w, wert);
        break;
    case TTun::Webbericht:
        Spielausgabe->Webbericht(w);
        break;
    case TTun::Deckblatt:
        Spielausgabe->DeckblattBearbeiten(w);
        break;
    case TTun::Mailtext:
    case TTun::MailtextWord:
        Spielausgabe->MailtextBearbeiten(w, z.Tun == TTun::MailtextWord);
        break;
    }
}

} // namespace

// The three menus are children of the window and are deleted with it. They are created anew on
// each call, so this is meant to run once per window. `slot` is kept in every connected action and
// must stay callable as long as the window lives.
void AusgabemenuesBauen(TKindFensterBasis *fenster, TAusgabemenueArt art, std::function<TWettkDef *()> slot)
{
    fenster->PopupDruck = new QMenu(fenster);
    fenster->PopupVorschau = new QMenu(fenster);
    fenster->PopupFormular = new QMenu(fenster);
    // The order here must match that of `zellen` below, as one index selects both the menu and its
    // cell.
    QMenu *const menues[] = {fenster->PopupDruck, fenster->PopupVorschau, fenster->PopupFormular};
    for (const TZeile &zeile : tabelle(art)) {
        const TZelle *const zellen[] = {&zeile.Druck, &zeile.Vorschau, &zeile.Formular};
        for (int i = 0; i < 3; ++i) {
            const TZelle &z = *zellen[i];
            // Skipping comes before the separator: "Deckblatt..." has no preview cell, so the
            // preview menu does not end in a stray line.
            if (z.Tun == TTun::Fehlt)
                continue;
            if (zeile.TrennerDavor)
                menues[i]->addSeparator();
            QAction *a = menues[i]->addAction(QString::fromUtf8(zeile.Text));
            if (z.Name)
                a->setObjectName(QString::fromLatin1(z.Name));
            if (z.Tipp)
                a->setToolTip(QString::fromUtf8(z.Tipp));
            if (z.Tun == TTun::Nichts)
                continue;
            // The cell is captured by value, and its texts are literals, so nothing refers to the
            // loop's variables later. With the action as context object the connection ends when
            // the action is deleted.
            QObject::connect(a, &QAction::triggered, a, [slot, z, a, fenster] {
                // The record is fetched at the click, not when the menu is built, so the entry
                // works on the slot current at that moment; a null result means the click does
                // nothing.
                if (TWettkDef *w = slot())
                    ausfuehren(z, *w, fenster, a->text());
            });
        }
    }
}
