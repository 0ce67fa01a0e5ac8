// The shipped help pages: every row of the help table opens an existing PDF whose text starts with
// the page's heading; the team game window on its team page opens "Mannschaft.pdf".
#include "datenbank_fixture.h"

#include "app/main/hauptfensterbefehle.h"
#include "club/hilfetext.h"
#include "comms/mail/emailliste.h"
#include "foundation/ui/hinweise_programm.h"
#include "printing/auswahlformular.h"
#include "app/main/programmablauf.h"
#include "app/main/startverbindungen.h"
#include "data/settings/einstellungen.h"
#include "competitions/options/wettkoptionen.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "foundation/ui/befehlsnamen.h"
#include "support/desktopoeffner.h"
#include "support/scripted_dialogs.h"

#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTextBrowser>
#include <QTemporaryDir>

namespace {

// Runs the external pdftotext tool, whose "-" argument sends the text to standard output instead
// of a file. A tool that can't be started and one still running after 20 seconds both give an
// empty string, so the checks on the text fail instead of being skipped.
QString pdfText(const QString &datei)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")});
    if (!p.waitForFinished(20000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Points the global Hilfeordner at the folder compiled in as VARNIX_HILFEORDNER for the length of
// one test, so the paths the tests expect and the ones the program opens come from the same value.
class HilfeseitenTest : public HauptfensterDatenbankTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, so the saved value is the one it leaves behind and it can't
        // overwrite the folder set here.
        HauptfensterDatenbankTest::SetUp();
        m_hilfe = Hilfeordner;
        Hilfeordner = QStringLiteral(VARNIX_HILFEORDNER);
    }
    void TearDown() override
    {
        // Also undoes the switch to an empty temporary folder that two tests make. Google Test
        // calls TearDown even after a failed ASSERT, so those tests need no restore of their own.
        Hilfeordner = m_hilfe;
        HauptfensterDatenbankTest::TearDown();
    }
    QString m_hilfe;
};

} // namespace

TEST_F(HilfeseitenTest, JedeZeileDerHilfetabelleOeffnetIhreSeite)
{
    // One case: the active window and its page, then the file the help button must open and the
    // heading its text must start with.
    struct TFall {
        int Fenster, Seite;
        const char *Datei, *Titel;
    };
    // Window and page choose the file together: faSpieldaten gives Spiel.pdf on page 1 but
    // Mannschaft.pdf on page 2. The titles contain a dash outside Latin-1, so they are read as
    // UTF-8.
    const TFall faelle[] = {
        {0, 0, "Hauptfenster.pdf", "Hauptfenster"},
        {faClubdaten, 0, "Clubdaten.pdf", "Clubdaten"},
        {faSpieldaten, 1, "Spiel.pdf", "Mannschaftsspiel – Spieldaten"},
        {faSpieldaten, 2, "Mannschaft.pdf", "Mannschaftsspiel – Mannschaftsdaten"},
        {faWettkampfdaten, 1, "Wettkampf.pdf", "Einzelwettbewerb – Wettkampfdaten"},
        {faWettkampfdaten, 8, "Starter.pdf", "Einzelwettbewerb – Starterliste"},
        {faTraining, 4, "Training.pdf", "Training – Trainingsdaten"},
        {faTraining, 8, "StarterTraining.pdf", "Training – Starterliste"},
        {faMannschaft, 0, "Mannschaften.pdf", "Mannschaften"},
        {faAdressen, 32, "Adresse.pdf", "Adressen – Anschrift"},
        {faAdressen, 64, "AdresseSpieler.pdf", "Adressen – Spielerdaten"},
        {faBahnen, 0, "Bahnen.pdf", "Bahnen – Bahnanzeige"},
        {faSpielbericht, 0, "Spielbericht.pdf", "Mannschaftsspiel – Spielbericht"},
        {faErgebnisse, 1024, "Ergebnisse.pdf", "Ergebnisse – Spielergebnis"},
        {faErgebnisse, 2048, "Einzelergebnisse.pdf", "Ergebnisse – Ergebnistafel"},
    };
    ScriptedDialogs dialoge;
    TDesktopOeffner oeffner;
    for (const TFall &f : faelle) {
        SCOPED_TRACE(f.Datei);
        // The help button is tested through these two globals alone; no child window is opened for
        // the case.
        AktivesFenster = f.Fenster;
        AktiveSeite = f.Seite;
        // Without this the second case would compare a list of two paths with its single expected
        // one.
        oeffner.Dateien.clear();
        Main->BtnHilfeClick();
        const QString pfad = QDir(Hilfeordner).filePath(QString::fromLatin1(f.Datei));
        ASSERT_EQ(oeffner.Dateien, QStringList{pfad});
        // simplified() turns line breaks and runs of spaces into single spaces, so a heading still
        // matches when pdftotext spreads it over lines.
        EXPECT_TRUE(pdfText(pfad).simplified().startsWith(QString::fromUtf8(f.Titel))) << pdfText(pfad).left(200).toStdString();
    }
    // No case may raise a notice. The streamed letzte() is evaluated only when the check fails,
    // that is, when there is a request to show.
    EXPECT_TRUE(dialoge.anfragen().empty()) << dialoge.letzte().zeile1.toStdString();
    AktivesFenster = 0;
}

// The help files the windows open themselves (filter, adverts, ticker, throw presets, website,
// competition options) ship too.
TEST_F(HilfeseitenTest, DieHilfedateienDerFensterLiegenImHilfeordner)
{
    for (const char *datei : {"Hilfe_Filter.pdf", "Hilfe_Werbung.pdf", "Hilfe_Textwerbung.pdf", "Hilfe_Laufschrift.pdf",
                              "Wurfvorwahl.pdf", "WebsiteLive.pdf", "Wettkampfoptionen.pdf"}) {
        const QString pfad = QDir(Hilfeordner).filePath(QString::fromLatin1(datei));
        // A missing file yields no text, and 0 is not above 400; a nearly blank page fails the
        // same way.
        EXPECT_GT(pdfText(pfad).size(), 400) << datei;
    }
}

TEST_F(HilfeseitenTest, MannschaftsspielAufDerMannschaftsseiteOeffnetMannschaftPdf)
{
    ScriptedDialogs dialoge;
    TDesktopOeffner oeffner;
    // Commands are found by name, so they must be registered before Ausfuehren and
    // EintragAusfuehren are used below.
    BefehleRegistrieren();
    UntersystemeVerbinden();
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    // These settings are global, so their values are kept and put back at the end of the test.
    const QString wurf = VorwWurf, probe = VorwProbe;
    const int spielerMax = SpielerMax;
    VorwWurf = QStringLiteral("100 Wurf");
    VorwProbe = QStringLiteral("5 Wurf");
    SpielerMax = 100;
    Main->Ausfuehren(QString::fromLatin1(Befehl::MSpielNeu));
    auto *f = dynamic_cast<TSpieldaten *>(KindFenster(faSpieldaten));
    ASSERT_NE(f, nullptr);
    // Unlike the table test, this one never sets AktiveSeite: the window's own button has to bring
    // about the page that the help entry then goes by.
    f->BtnMannschaft->click();
    ASSERT_TRUE(EintragAusfuehren(QString::fromLatin1(Befehl::BtnHilfe)));
    ASSERT_EQ(oeffner.Dateien, QStringList{QDir(Hilfeordner).filePath(QStringLiteral("Mannschaft.pdf"))});
    EXPECT_TRUE(pdfText(oeffner.Dateien.front()).contains(QStringLiteral("Mannschaftsaufstellung im Internet")));
    delete f;
    VorwWurf = wurf;
    VorwProbe = probe;
    SpielerMax = spielerMax;
}

// The competition options' help button opens "Wettkampfoptionen.pdf" of the help folder; a help
// folder without it gets the notice that names the file.
TEST_F(HilfeseitenTest, WettkampfoptionenHilfeknopf)
{
    BefehleRegistrieren();
    UntersystemeVerbinden();
    SlotBelegen(1, TWettkArt::Einzelwettbewerb);
    AktWettkNr = 1;
    TDesktopOeffner oeffner;
    ScriptedDialogs dialoge;
    QTemporaryDir leer;
    QStringList gezeigt;
    // Stands in for running a modal dialog: it works on the dialog directly and returns Rejected,
    // so the caller goes on as after a cancel. Every title is recorded, even of other dialogs, so
    // an unexpected one shows up in the last check.
    ModalAusfuehrenSetzen([&gezeigt](QDialog *d) {
        if (auto *o = qobject_cast<TWettkoptionen *>(d)) {
            o->SeiteZeigen(6);
            // If the button isn't found nothing is clicked, and the check of the opened files
            // after the first call fails.
            if (auto *hilfe = o->findChild<QPushButton *>(QStringLiteral("BtnWettkHilfe")))
                hilfe->click();
        }
        gezeigt << d->windowTitle();
        return int(QDialog::Rejected);
    });
    NavigationAusfuehren(QStringLiteral("Einzelkegeln"), QStringLiteral("Wettkampfoptionen"));
    const QString pfad = QDir(Hilfeordner).filePath(QStringLiteral("Wettkampfoptionen.pdf"));
    ASSERT_EQ(oeffner.Dateien, QStringList{pfad});
    EXPECT_TRUE(pdfText(pfad).simplified().startsWith(QStringLiteral("Wettkampfoptionen"))) << pdfText(pfad).left(200).toStdString();
    EXPECT_TRUE(dialoge.anfragen().empty()) << dialoge.letzte().zeile1.toStdString();

    // The same path again with an empty folder: the dialog opens as before, but its help button
    // finds no file.
    Hilfeordner = leer.path();
    NavigationAusfuehren(QStringLiteral("Einzelkegeln"), QStringLiteral("Wettkampfoptionen"));
    // The hook holds a reference to the local gezeigt, so it must be removed before the test
    // returns.
    ModalAusfuehrenSetzen(nullptr);
    // Still the one file from the first call; the second click led to a notice instead.
    EXPECT_EQ(oeffner.Dateien.size(), 1);
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Hilfedatei Wettkampfoptionen.pdf ist nicht vorhanden !"));
    EXPECT_EQ(dialoge.letzte().zeile2, QDir(leer.path()).filePath(QStringLiteral("Wettkampfoptionen.pdf")));
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("Wettkampfoptionen"), QStringLiteral("Wettkampfoptionen")}));
}

// "Formular und Drucker" opens the shipped "SpielberichtFormular.pdf"; the mailing lists' and the
// start receipt's help show the shipped rich-text files in the help window; a help file missing
// from the folder gets a notice that names it.
TEST_F(HilfeseitenTest, FormularMaillistenUndStartbelegHilfe)
{
    ScriptedDialogs dialoge;
    TDesktopOeffner oeffner;
    TAuswahlFormular d;
    d.BtnHilfe->click();
    ASSERT_EQ(oeffner.Dateien, QStringList{QDir(Hilfeordner).filePath(QStringLiteral("SpielberichtFormular.pdf"))});
    EXPECT_TRUE(pdfText(oeffner.Dateien.front()).simplified().startsWith(QStringLiteral("Formular und Drucker")));

    QStringList gezeigt;
    // Records the first line of each help window's text, so a text starting "Maillisten" and a
    // line break adds "Maillisten". Other dialogs add nothing.
    ModalAusfuehrenSetzen([&gezeigt](QDialog *h) {
        if (auto *t = qobject_cast<THilfe *>(h))
            gezeigt << t->Text->toPlainText().section(QLatin1Char('\n'), 0, 0).trimmed();
        return 0;
    });
    EmailListe().BtnHilfe->click();
    RtfHilfeZeigen(nullptr, QStringLiteral("Hilfe_Startbeleg.rtf"), true);
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("Maillisten"), QStringLiteral("Startbeleg")}));
    EXPECT_TRUE(dialoge.anfragen().empty()) << dialoge.letzte().zeile1.toStdString();

    QTemporaryDir leer;
    Hilfeordner = leer.path();
    // The order of these two clicks fixes the order of the notices: the mailing list's is index 0,
    // the form's index 1.
    EmailListe().BtnHilfe->click();
    d.BtnHilfe->click();
    ModalAusfuehrenSetzen(nullptr);
    // Both counts stay where the shipped folder left them, two help windows and one PDF, so a
    // missing file opens neither.
    EXPECT_EQ(gezeigt.size(), 2);
    EXPECT_EQ(oeffner.Dateien.size(), 1);
    ASSERT_EQ(dialoge.anfragen().size(), 2u);
    EXPECT_EQ(dialoge.anfragen()[0].zeile1, QStringLiteral("Die Hilfedatei Hilfe_Mailliste.rtf ist nicht vorhanden !"));
    EXPECT_EQ(dialoge.anfragen()[1].zeile1, QStringLiteral("Die Hilfedatei SpielberichtFormular.pdf ist nicht vorhanden !"));
    // EmailListe() returns a reference to an object on the heap that outlasts the call, so the
    // test deletes it itself.
    delete &EmailListe();
}
