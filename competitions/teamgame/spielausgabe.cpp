#include "competitions/teamgame/spielausgabe.h"

#include "foundation/ui/kindfenster.h"

#include <QAction>
#include <QMenu>

void TSpielausgabeFehlt::Ausgabe(TWettkDef &, const QString &, QWidget *) { NichtVerfuegbar(QStringLiteral("Die Spielausgabe")); }
void TSpielausgabeFehlt::Vorschau(TWettkDef &, const QString &) { NichtVerfuegbar(QStringLiteral("Die Vorschau")); }
void TSpielausgabeFehlt::Formular(TWettkDef &, const QString &) { NichtVerfuegbar(QStringLiteral("Das Druckformular")); }
void TSpielausgabeFehlt::Webbericht(TWettkDef &) { NichtVerfuegbar(QStringLiteral("Der Webbericht")); }
void TSpielausgabeFehlt::DeckblattBearbeiten(TWettkDef &) { NichtVerfuegbar(QStringLiteral("Das Deckblatt")); }
void TSpielausgabeFehlt::MailtextBearbeiten(TWettkDef &, bool) { NichtVerfuegbar(QStringLiteral("Der Mailtext")); }

namespace {

// The seven channels of the three menus, in menu order.
struct TKanalEintrag {
    const char *Text, *Druck, *Vorschau, *Formular, *Routine, *Kanal;
    bool Mail;
};
constexpr TKanalEintrag Kanaele[] = {
    {"Drucker...", "MDrucker", "MVorschauDrucker", "MFormularDrucker", "WettkampfDrucken", "Drucker", false},
    {"Fax...", "MFax", "MVorschauFax", "MFormularFax", "WettkampfFaxen", "Fax", false},
    {"Pdf...", "MPdf", "MVorschauPdf", "MFormularPdf", "WettkampfPdf", "Pdf", false},
    {"eMail mit Jpg...", "MEmail", "MVorschauEmail", "MFormularEmail", "WettkampfEmailJpg", "eMail mit Jpg", true},
    {"eMail mit Pdf...", "MEmailPdf", "MVorschauEmailPdf", "MFormularEmailPdf", "WettkampfEmailPdf", "eMail mit Pdf", true},
    {"eMail mit xls...", "MEmailXls", "MVorschauEmailXls", "MFormularEmailXls", "WettkampfEmailXls", "eMail mit xls", true},
    {"Webbericht...", "MWebbericht", "MVorschauWebbericht", "MFormularWebbericht", nullptr, "Webbericht", false},
};

QAction *eintrag(QMenu *menue, const char *text, const char *name, std::function<void()> tun)
{
    QAction *a = menue->addAction(QString::fromUtf8(text));
    a->setObjectName(QString::fromLatin1(name));
    QObject::connect(a, &QAction::triggered, menue, [tun = std::move(tun)] { tun(); });
    return a;
}

} // namespace

void AusgabemenuesBauen(TKindFensterBasis *fenster, bool spieldaten, std::function<TWettkDef *()> slot)
{
    auto mitSlot = [slot](std::function<void(TWettkDef &)> f) {
        return [slot, f = std::move(f)] {
            if (TWettkDef *w = slot())
                f(*w);
        };
    };
    fenster->PopupDruck = new QMenu(fenster);
    fenster->PopupVorschau = new QMenu(fenster);
    fenster->PopupFormular = new QMenu(fenster);
    for (const TKanalEintrag &k : Kanaele) {
        const QString kanal = QString::fromLatin1(k.Kanal);
        if (k.Routine) {
            const QString routine = QString::fromLatin1(k.Routine);
            QWidget *eltern = k.Mail ? fenster : nullptr;
            eintrag(fenster->PopupDruck, k.Text, k.Druck,
                    mitSlot([routine, eltern](TWettkDef &w) { Spielausgabe->Ausgabe(w, routine, eltern); }));
        } else {
            eintrag(fenster->PopupDruck, k.Text, k.Druck, mitSlot([](TWettkDef &w) { Spielausgabe->Webbericht(w); }))
                ->setToolTip(QStringLiteral("Spielbericht im Internet veröffentlichen"));
        }
        eintrag(fenster->PopupVorschau, k.Text, k.Vorschau,
                mitSlot([kanal](TWettkDef &w) { Spielausgabe->Vorschau(w, kanal); }));
        eintrag(fenster->PopupFormular, k.Text, k.Formular,
                mitSlot([kanal](TWettkDef &w) { Spielausgabe->Formular(w, kanal); }));
    }
    // the game report window's mail text follows the word-processor setting, the team game
    // window's never
    const bool wordRegel = !spieldaten;
    auto deckblatt = mitSlot([](TWettkDef &w) { Spielausgabe->DeckblattBearbeiten(w); });
    auto mailtext = mitSlot([wordRegel](TWettkDef &w) { Spielausgabe->MailtextBearbeiten(w, wordRegel); });
    fenster->PopupDruck->addSeparator();
    eintrag(fenster->PopupDruck, "Deckblatt...", "MDeckblatt", deckblatt);
    eintrag(fenster->PopupDruck, "Mailtext...", "MMailtext", mailtext);
    if (spieldaten) {
        fenster->PopupFormular->addSeparator();
        eintrag(fenster->PopupFormular, "Deckblatt...", "Deckblatt1", deckblatt);
        eintrag(fenster->PopupFormular, "Mailtext...", "Mailtext1", mailtext);
    }
}
