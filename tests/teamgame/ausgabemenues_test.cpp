// The print, preview and form menus of the four competition windows: every entry with its
// caption, object name and place, and what it runs with and without a current slot.
#include "competitions/individual/wettkampfdatenfenster.h"
#include "competitions/teamgame/mannschaftsbericht.h"
#include "competitions/teamgame/spielausgabe.h"
#include "competitions/teamgame/spielbericht.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "foundation/state.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/fensterdispatch.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QMenu>
#include <functional>
#include <memory>

namespace {

// Stands in for the real output and writes each call as one line of text, so that a test can
// compare what a menu entry ran as a plain string. Log and Fenster are references to the fixture's
// members: the fixture clears the list between entries and the test changes the window for each
// case, and this object sees both at the time of the call.
struct TSpielausgabeLog : ISpielausgabe {
    explicit TSpielausgabeLog(QStringList &log, QWidget *&fenster) : Log(log), Fenster(fenster) {}
    void Ausgabe(TWettkDef &, const QString &routine, QWidget *eltern) override
    {
        // The parent widget becomes part of the line: none adds nothing, the window under test
        // adds " an Fenster", any other widget " an ?", which matches no expected line. So
        // "WettkampfEmailJpg" called with the tested window reads "WettkampfEmailJpg an Fenster".
        Log << routine + (eltern ? (eltern == Fenster ? QStringLiteral(" an Fenster") : QStringLiteral(" an ?")) : QString());
    }
    void Vorschau(TWettkDef &, const QString &kanal) override { Log << QStringLiteral("Vorschau ") + kanal; }
    void Formular(TWettkDef &, const QString &kanal) override { Log << QStringLiteral("Formular ") + kanal; }
    void Webbericht(TWettkDef &) override { Log << QStringLiteral("Webbericht"); }
    void DeckblattBearbeiten(TWettkDef &) override { Log << QStringLiteral("Deckblatt"); }
    void MailtextBearbeiten(TWettkDef &, bool wordRegel) override
    {
        Log << QStringLiteral("Mailtext") + (wordRegel ? QStringLiteral(" mit Word") : QString());
    }
    QStringList &Log;
    QWidget *&Fenster;
};

// The output commands the competition windows run through the main window.
const char *const kBefehle[] = {Befehl::MDrucken,         Befehl::MVorschau,         Befehl::MFormularDrucken,
                                Befehl::MFax,             Befehl::MFormularFax,      Befehl::MEmail,
                                Befehl::MFormularEmail,   Befehl::MEmailPdf,         Befehl::MFormularEmailPdf,
                                Befehl::MWebbericht,      Befehl::MFormularWebbericht, Befehl::MDeckblatt,
                                Befehl::MMailtext};

class AusgabemenueTest : public DatenbankTest {
protected:
    // Makes slot 1 the current one, freshly reset, and puts a recorder behind every command of
    // kBefehle. An entry that goes through a command thus leaves "Befehl " and the command's name
    // in the same log that the output port writes to.
    void SetUp() override
    {
        DatenbankTest::SetUp();
        Zuruecksetzen(WettkDaten(1));
        AktWettkNr = 1;
        for (const char *b : kBefehle) {
            const QString name = QString::fromLatin1(b);
            BefehlRegistrieren(name, [this, name] { log << QStringLiteral("Befehl ") + name; });
        }
    }
    // Undoes SetUp in reverse, before the base class takes the database down. The recorders
    // capture this fixture and must not stay registered after it is gone; an empty function takes
    // their place.
    void TearDown() override
    {
        for (const char *b : kBefehle)
            BefehlRegistrieren(QString::fromLatin1(b), {});
        FensterZustandZuruecksetzen();
        AktWettkNr = 0;
        Zuruecksetzen(WettkDaten(1));
        DatenbankTest::TearDown();
    }
    // One line per entry: caption, object name in brackets, and what triggering it ran;
    // "-" for a separator.
    QStringList liste(QMenu *m)
    {
        QStringList zeilen;
        for (QAction *a : m->actions()) {
            if (a->isSeparator()) {
                zeilen << QStringLiteral("-");
                continue;
            }
            // Emptied before each trigger, so the line built below holds only what this entry ran.
            log.clear();
            a->trigger();
            QString z = a->text();
            if (!a->objectName().isEmpty())
                z += QStringLiteral(" [") + a->objectName() + QLatin1Char(']');
            // Without a tool tip of its own an action returns one that Qt derives from its text.
            // The comparison with a fresh action of the same text therefore adds the tool tip only
            // where one was set, as for "Webbericht..." in the print menu of the game windows.
            if (const QAction ohne(a->text()); a->toolTip() != ohne.toolTip())
                z += QStringLiteral(" (") + a->toolTip() + QLatin1Char(')');
            // An entry that ran nothing shows "nichts"; several calls would be joined by commas,
            // so an entry that runs twice fails the comparison too.
            zeilen << z + QStringLiteral(" = ") + (log.isEmpty() ? QStringLiteral("nichts") : log.join(QStringLiteral(", ")));
        }
        return zeilen;
    }
    struct TFall {
        const char *Name;
        TWettkArt Art;
        // Builds the window only when called, since the slot must have the case's kind first.
        std::function<TKindFensterBasis *(TDatenbank *)> Bauen;
        // The expected lines of the three menus, in menu order and in the form that liste() gives.
        QStringList Druck, Vorschau, Formular;
    };
    QStringList log;
    // The window of the case being tested, compared with the parent that an output call receives.
    QWidget *fenster = nullptr;
};

TEST_F(AusgabemenueTest, EintraegeUndAktionenJeFensterart)
{
    TSpielausgabeLog ausgabe(log, fenster);
    // The port now leads to the log, so triggering an entry prints and sends nothing.
    TPortErsatz ersatz(Spielausgabe, static_cast<ISpielausgabe *>(&ausgabe));
    // the team game window; the game report differs in its mail text and has no cover sheet
    // and mail text in the form menu
    const QStringList spielDruck{"Drucker... [MDrucker] = WettkampfDrucken",
                                 "Fax... [MFax] = WettkampfFaxen",
                                 "Pdf... [MPdf] = WettkampfPdf",
                                 "eMail mit Jpg... [MEmail] = WettkampfEmailJpg an Fenster",
                                 "eMail mit Pdf... [MEmailPdf] = WettkampfEmailPdf an Fenster",
                                 "eMail mit xls... [MEmailXls] = WettkampfEmailXls an Fenster",
                                 "Webbericht... [MWebbericht] (Spielbericht im Internet veröffentlichen) = Webbericht",
                                 "-",
                                 "Deckblatt... [MDeckblatt] = Deckblatt",
                                 "Mailtext... [MMailtext] = Mailtext"};
    // The preview hands over its channel as text: here the caption without its dots, so "Pdf..."
    // gives "Vorschau Pdf".
    const QStringList spielVorschau{"Drucker... [MVorschauDrucker] = Vorschau Drucker",
                                    "Fax... [MVorschauFax] = Vorschau Fax",
                                    "Pdf... [MVorschauPdf] = Vorschau Pdf",
                                    "eMail mit Jpg... [MVorschauEmail] = Vorschau eMail mit Jpg",
                                    "eMail mit Pdf... [MVorschauEmailPdf] = Vorschau eMail mit Pdf",
                                    "eMail mit xls... [MVorschauEmailXls] = Vorschau eMail mit xls",
                                    "Webbericht... [MVorschauWebbericht] = Vorschau Webbericht"};
    // The first seven entries are the channels; the separator and the two entries after it are cut
    // off for the game report with mid(0, 7).
    const QStringList spielFormular{"Drucker... [MFormularDrucker] = Formular Drucker",
                                    "Fax... [MFormularFax] = Formular Fax",
                                    "Pdf... [MFormularPdf] = Formular Pdf",
                                    "eMail mit Jpg... [MFormularEmail] = Formular eMail mit Jpg",
                                    "eMail mit Pdf... [MFormularEmailPdf] = Formular eMail mit Pdf",
                                    "eMail mit xls... [MFormularEmailXls] = Formular eMail mit xls",
                                    "Webbericht... [MFormularWebbericht] = Formular Webbericht",
                                    "-",
                                    "Deckblatt... [Deckblatt1] = Deckblatt",
                                    "Mailtext... [Mailtext1] = Mailtext"};
    QStringList berichtDruck = spielDruck;
    berichtDruck.last() = QStringLiteral("Mailtext... [MMailtext] = Mailtext mit Word");
    // The two windows for individual competitions run print and form entries through registered
    // commands and only the preview through the port; the two game windows use the port for all
    // three menus. Lines without brackets expect an entry without an object name.
    const TFall faelle[] = {
        {"Wettkampf",
         TWettkArt::Einzelwettbewerb,
         [](TDatenbank *db) { return new TWettkampfdaten(db); },
         {"Drucker... = Befehl MDrucken", "Fax... = Befehl MFax", "eMail mit Jpg... = Befehl MEmail",
          "eMail mit Pdf... = Befehl MEmailPdf", "eMail mit xls... = nichts", "Webbericht... = Befehl MWebbericht",
          "Deckblatt... = Befehl MDeckblatt", "Mailtext... = Befehl MMailtext"},
         {"Drucker... = Vorschau Drucker", "Fax... = Vorschau Fax", "eMail mit Jpg... = Vorschau eMail mit Jpg",
          "eMail mit Pdf... = Vorschau eMail mit Pdf", "eMail mit xls... = nichts", "Webbericht... = Vorschau Webbericht"},
         {"Drucker... = Befehl MFormularDrucken", "Fax... = Befehl MFormularFax",
          "eMail mit Jpg... = Befehl MFormularEmail", "eMail mit Pdf... = Befehl MFormularEmailPdf",
          "eMail mit xls... = nichts", "Webbericht... = Befehl MFormularWebbericht",
          "Deckblatt... = Befehl MDeckblatt", "Mailtext... = Befehl MMailtext"}},
        {"Mannschaftsbericht",
         TWettkArt::Einzelwettbewerb,
         [](TDatenbank *db) { return new TMannschaftsbericht(db); },
         {"Drucker... = Befehl MDrucken", "Fax... = Befehl MFax", "eMail... = Befehl MEmail",
          "eMail mit Pdf... = Befehl MEmailPdf", "Webbericht... = Befehl MWebbericht",
          "Deckblatt... = Befehl MDeckblatt", "Mailtext... = Befehl MMailtext"},
         {"Drucker... = Vorschau Drucker", "Fax... = Vorschau Fax", "eMail... = Vorschau eMail mit Jpg",
          "eMail mit Pdf... = Vorschau eMail mit Pdf", "Webbericht... = Vorschau Webbericht"},
         {"Drucker... = Befehl MFormularDrucken", "Fax... = Befehl MFormularFax", "eMail... = Befehl MFormularEmail",
          "eMail mit Pdf... = Befehl MFormularEmailPdf", "Webbericht... = Befehl MFormularWebbericht"}},
        {"Spieldaten", TWettkArt::Mannschaftsspiel, [](TDatenbank *db) { return new TSpieldaten(db); }, spielDruck,
         spielVorschau, spielFormular},
        {"Spielbericht", TWettkArt::Mannschaftsspiel, [](TDatenbank *db) { return new TSpielbericht(db); },
         berichtDruck, spielVorschau, spielFormular.mid(0, 7)},
    };
    // Catches message windows during all cases; the check at the end expects that none was asked
    // for, which would also reveal an entry whose command is not registered.
    ScriptedDialogs dialoge;
    for (const TFall &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // Set before the window is built and its entries are triggered, because they run something
        // only while the current slot has the window's kind.
        WettkDaten(1).Art = fall.Art;
        std::unique_ptr<TKindFensterBasis> f(fall.Bauen(&db()));
        // Must be set before liste() triggers anything, else the e-mail entries of the game
        // windows would be logged with " an ?".
        fenster = f.get();
        EXPECT_EQ(liste(f->PopupDruck), fall.Druck);
        EXPECT_EQ(liste(f->PopupVorschau), fall.Vorschau);
        EXPECT_EQ(liste(f->PopupFormular), fall.Formular);

        // without a slot of the window's kind no entry runs anything
        WettkDaten(1).Art = fall.Art == TWettkArt::Einzelwettbewerb ? TWettkArt::Mannschaftsspiel : TWettkArt::Einzelwettbewerb;
        // Slot 1 is still the current one and only its kind has been swapped, so this shows that
        // the entries look at the kind when triggered, not just when the window was built.
        for (QMenu *m : {f->PopupDruck, f->PopupVorschau, f->PopupFormular})
            for (QAction *a : m->actions()) {
                log.clear();
                a->trigger();
                EXPECT_TRUE(log.isEmpty()) << a->text().toStdString() << " " << log.join(',').toStdString();
            }
        // The window goes before the shared window state is reset, and the next case starts from a
        // clean state.
        f.reset();
        FensterZustandZuruecksetzen();
    }
    EXPECT_TRUE(dialoge.anfragen().empty());
}

// An output command the program did not install is reported under the entry's caption.
TEST_F(AusgabemenueTest, FehlenderBefehlNenntDenEintrag)
{
    // Takes back the recorder that SetUp registered for this one command; the others stay.
    BefehlRegistrieren(QString::fromLatin1(Befehl::MFax), {});
    // With another kind the entry would run nothing and no message would appear.
    WettkDaten(1).Art = TWettkArt::Einzelwettbewerb;
    TMannschaftsbericht f(&db());
    ScriptedDialogs dialoge;
    // Index 1 is "Fax...", after "Drucker..."; in this window it runs the command MFax and not the
    // port.
    f.PopupDruck->actions().at(1)->trigger();
    // Stops here when no message came, since the next line reads the last one.
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    // Only the start is compared: the caption with its dots, then a colon and a space.
    EXPECT_TRUE(dialoge.letzte().zeile1.startsWith(QStringLiteral("Fax...: "))) << dialoge.letzte().zeile1.toStdString();
    // Takes the name provoked here out of the list of missing commands, so that it does not stay
    // there for later tests.
    FehlendeBefehle().removeAll(QString::fromLatin1(Befehl::MFax));
}

} // namespace
