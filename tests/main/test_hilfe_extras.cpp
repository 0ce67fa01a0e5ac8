// The help, view and extras commands of the main window: online help on the configured server,
// the remote-support program, the members' info, telephone and mail, the control centre and the
// child-window area, and the notices of commands whose subsystem is not installed.
#include "foundation/dialoghook.h"
#include "app/main/extrasbefehle.h"
#include "app/main/programmbefehle.h"
#include "main_fixture.h"
#include "app/main/telefonverdrahtung.h"
#include "comms/telefon/tapi.h"
#include "data/settings/einstellungen.h"
#include "support/comms/testmodem.h"
#include "support/scripted_dialogs.h"
#include "support/warten.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <tuple>

namespace {

// Takes the web addresses the desktop would open.
class TAdressfaenger : public QObject {
    Q_OBJECT
public:
    QStringList Adressen;
public slots:
    // The handler is called by the name given in setUrlHandler, so this has to remain a slot
    // taking one QUrl.
    void oeffnen(const QUrl &u) { Adressen << u.toString(); }
};

// Points data and program folder at one temporary folder and keeps the program-wide settings it
// changes, so that they do not reach the next test.
class HilfeExtras : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_server = Updateserver;
        m_daten = Datenordner;
        m_programm = Programmordner;
        m_standard = EmailStandard;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_faenger, "oeffnen");
        Datenordner = m_ordner.path();
        Programmordner = m_ordner.path();
        ProgrammBefehleRegistrieren();
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        Updateserver = m_server;
        Datenordner = m_daten;
        Programmordner = m_programm;
        EmailStandard = m_standard;
        // The process must not stay in the test folder, which is removed with the fixture.
        QDir::setCurrent(QDir::tempPath());
        HauptfensterTest::TearDown();
    }
    // A program of the test folder that writes its arguments and its working folder into
    // "<program>.lauf" when it runs.
    QString programmAnlegen(const QString &relativ)
    {
        const QString pfad = QDir(m_ordner.path()).filePath(relativ);
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        // $* holds the arguments, pwd the working folder and $0 the program's own path. Started
        // with -z in fb, it writes '-z|' and the path of fb to 'isql.lauf'.
        f.write("#!/bin/sh\necho \"$*|$(pwd)\" > \"$0.lauf\"\n");
        f.close();
        // A newly written file is not executable; without this bit it could not be started.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return pfad;
    }
    // What the program wrote once it ran; empty when it did not run in time.
    static QString lauf(const QString &programm)
    {
        QFile f(programm + QStringLiteral(".lauf"));
        // The program runs as a process of its own. The shell creates the file before echo fills
        // it, so existence alone could lead to an empty read.
        if (!WartenBis([&f] { return f.exists() && f.size() > 0; }) || !f.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(f.readAll()).trimmed();
    }
    QTemporaryDir m_ordner;
    TAdressfaenger m_faenger;
    QString m_server, m_daten, m_programm;
    i32 m_standard = 0;
};

// The rich-text editor of the members' info: shows the text, puts in its own on OK.
class TInfotexteditor : public TBriefeFehlt {
public:
    QByteArray Gesehen;
    bool Ok = false;
    // The new text is put in on cancel too, so the caller has to go by the return value; a command
    // that looked only at the text would overwrite the file.
    bool InfotextBearbeiten(const QString &titel, QByteArray &text) override
    {
        EXPECT_EQ(titel, QStringLiteral("Mitgliederinfo"));
        Gesehen = text;
        text = "{\\rtf1 neu}";
        return Ok;
    }
};

// Calls land in one list, a dialled number as itself and a hang-up as 'auflegen', so kind and
// order can be compared together.
class TTelefonleitung : public ITelefon {
public:
    bool Gespraech = true;
    QStringList Aufrufe;
    bool GespraechLaeuft() override { return Gespraech; }
    void Auflegen() override { Aufrufe << QStringLiteral("auflegen"); }
    void Waehlen(const QString &nummer) override { Aufrufe << nummer; }
};

class TMailversand : public TMailFehlt {
public:
    QStringList Aufrufe;
    void AuftragLeeren() override { Aufrufe << QStringLiteral("leeren"); }
    void FormularZeigen() override { Aufrufe << QStringLiteral("formular"); }
    // The parent is checked through the log: with a window other than Main an empty entry is noted
    // and the comparison fails.
    void ProgrammSenden(QWidget *w) override { Aufrufe << (w == Main ? QStringLiteral("programm") : QString()); }
};

class TBriefvorlagen : public TBriefeFehlt {
public:
    QStringList Geoeffnet;
    void VorlageOeffnen(const QString &v, const QString &t) override { Geoeffnet << v + QLatin1Char('|') + t; }
};

} // namespace

TEST_F(HilfeExtras, OnlinehilfeAufDemEingestelltenServer)
{
    ScriptedDialogs dialoge;
    Updateserver = QStringLiteral("https://service.example.org/");
    Main->Ausfuehren(QStringLiteral("MHilfe"));
    Main->Ausfuehren(QStringLiteral("MLayoutOnline"));
    EXPECT_EQ(m_faenger.Adressen, (QStringList{"https://service.example.org/Sport/Hilfe/hilfe.php",
                                               "https://service.example.org/Sport/Formulare/formulare.html"}));
    // The slash at the end of the setting must not be doubled, and a setting without a scheme gets
    // https.
    EXPECT_EQ(OnlineHilfeAdresse(QStringLiteral("/x")).toString(), QStringLiteral("https://service.example.org/x"));
    Updateserver = QStringLiteral("service.example.org");
    EXPECT_EQ(OnlineHilfeAdresse(QStringLiteral("/x")).toString(), QStringLiteral("https://service.example.org/x"));

    Updateserver.clear();
    Main->Ausfuehren(QStringLiteral("MHilfe"));
    EXPECT_EQ(m_faenger.Adressen.size(), 2);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Keine Serveradresse eingestellt !"));
}

TEST_F(HilfeExtras, FernhilfeNurWennDasProgrammDaIst)
{
    ScriptedDialogs dialoge;
    const QString programm = QDir(m_ordner.path()).filePath(QStringLiteral("TeamViewerQS"));
    Main->Ausfuehren(QStringLiteral("MTeamViewer"));
    EXPECT_EQ(dialoge.letzte().zeile1, programm);
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("ist nicht vorhanden !"));

    // Created at the very path the notice named, the program now starts; nothing stands before the
    // bar because it gets no arguments.
    ASSERT_EQ(programmAnlegen(QStringLiteral("TeamViewerQS")), programm);
    Main->Ausfuehren(QStringLiteral("MTeamViewer"));
    EXPECT_EQ(lauf(programm), QStringLiteral("|") + m_ordner.path());

    // the console with its arguments, in its own folder
    ASSERT_TRUE(QDir(m_ordner.path()).mkdir(QStringLiteral("fb")));
    const QString konsole = programmAnlegen(QStringLiteral("fb/isql"));
    // The setting joins program and argument in one text, which has to be taken apart again before
    // the start.
    DBKonsole = konsole + QStringLiteral(" -z");
    Main->Ausfuehren(QStringLiteral("MDBKonsole"));
    EXPECT_EQ(lauf(konsole), QStringLiteral("-z|") + QDir(m_ordner.path()).filePath(QStringLiteral("fb")));
    // The single notice is from the first attempt, before the program existed; both starts were
    // silent.
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    DBKonsole.clear();
}

TEST_F(HilfeExtras, MitgliederinfoNurMitOkGeschrieben)
{
    const QString datei = QDir(m_ordner.path()).filePath(QStringLiteral("Mitgliederinfo.dat"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 alt}");
    f.close();
    TInfotexteditor editor;
    TPortErsatz ersatz(Briefe, &editor);
    ExtrasBefehleRegistrieren();
    Main->Ausfuehren(QStringLiteral("MMitgliederinfo"));   // cancelled
    EXPECT_EQ(editor.Gesehen, QByteArray("{\\rtf1 alt}"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{\\rtf1 alt}"));
    f.close();
    editor.Ok = true;
    EXPECT_TRUE(MitgliederinfoBearbeiten());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{\\rtf1 neu}"));
}

TEST_F(HilfeExtras, TelefonUndEmail)
{
    TTelefonleitung telefon;
    TPortErsatz telefonErsatz(Telefon, &telefon);
    TMailversand mail;
    TPortErsatz mailErsatz(Mail, &mail);
    ExtrasBefehleRegistrieren();
    {
        ScriptedDialogs dialoge;
        // The answers are used up in order, one per command: hang up, blank number, cancel, dial.
        // Four commands thus leave two calls on the line.
        dialoge.antworten(mrOk, QStringLiteral("0221 123"));   // during a call: hang up, whatever was typed
        dialoge.antworten(mrOk, QStringLiteral("   "));        // an empty number dials nothing
        dialoge.antworten(mrAbbrechen, QStringLiteral("0221"));
        dialoge.antworten(mrOk, QStringLiteral("0221 123"));
        Main->Ausfuehren(QStringLiteral("MTelefon"));
        telefon.Gespraech = false;
        Main->Ausfuehren(QStringLiteral("MTelefon"));
        Main->Ausfuehren(QStringLiteral("MTelefon"));
        Main->Ausfuehren(QStringLiteral("MTelefon"));
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Telefonnummer:"));
    }
    EXPECT_EQ(telefon.Aufrufe, (QStringList{"auflegen", "0221 123"}));

    // 0 and 1 both lead to the form and only 2 to the mail program; in each case the previous
    // order is emptied first.
    for (int standard : {0, 1, 2}) {
        EmailStandard = standard;
        Main->Ausfuehren(QStringLiteral("MEmailSenden"));
    }
    EXPECT_EQ(mail.Aufrufe, (QStringList{"leeren", "formular", "leeren", "formular", "leeren", "programm"}));
}

// "Telefon..." on the modem line: the typed number goes out as digits only, the next
// "Telefon..." during the call hangs up.
TEST_F(HilfeExtras, TelefonMenueWaehltUndLegtAmModemAuf)
{
    TTestmodem modem;
    ASSERT_TRUE(modem.Bereit());
    // make_tuple copies the values, so the tie at the end can write them back into the variables.
    const auto alt = std::make_tuple(TapiVerwenden, TapiPort, TelefonModem);
    TelefonModem = modem.Geraet();
    TapiVerwenden = true;
    TapiPort = 0;
    TelefonPortsInstallieren();
    Tapi().Erzeugen();
    ExtrasBefehleRegistrieren();
    {
        ScriptedDialogs dialoge;
        // Space, hyphen, semicolon and letter drop out, leaving 030123456. The semicolon at the
        // end of the ATD line belongs to the dial command.
        dialoge.antworten(mrOk, QStringLiteral("0301 234-56;H"));
        Main->Ausfuehren(QStringLiteral("MTelefon"));
        // Connecting takes place in the background. The second command must meet a running call,
        // or it would dial instead of hanging up.
        EXPECT_TRUE(WartenBis([] { return Tapi().Verbunden(); }));
        dialoge.antworten(mrOk, QStringLiteral("0301"));
        Main->Ausfuehren(QStringLiteral("MTelefon"));
        EXPECT_TRUE(WartenBis([] { return !Tapi().AnrufVorhanden(); }));
    }
    EXPECT_EQ(modem.Zeilen(), (QStringList{"ATE0", "AT+FCLASS=?", "ATD030123456;", "ATH"}));
    // The line is shut down while modem still exists and before the settings change back.
    Tapi().Beenden();
    std::tie(TapiVerwenden, TapiPort, TelefonModem) = alt;
}

TEST_F(HilfeExtras, RegiezentrumUndFormularbereich)
{
    Main->Regiebreite = 180;
    Main->Ausfuehren(QStringLiteral("MRegiezentrum"));
    // The command toggles: the width goes to 0 and the second call brings back the 180 from
    // before.
    EXPECT_EQ(Main->Regiebreite, 0);
    Main->Ausfuehren(QStringLiteral("MRegiezentrum"));
    EXPECT_EQ(Main->Regiebreite, 180);

    AngemeldeterBenutzer = {QStringLiteral("kassierer"), true};
    FormularbereichSetzen(0);
    FormularbereichSetzen(480);
    EXPECT_EQ(Main->Fensterhoehe, 0);   // no child window open: the area stays closed
    // An open address window is only pretended here, through the two global values.
    OffeneFenster = faAdressen;
    AktivesFenster = faAdressen;
    Main->Ausfuehren(QStringLiteral("MFormularSchliessen"));
    EXPECT_EQ(Main->Fensterhoehe, 0);
    Main->Ausfuehren(QStringLiteral("MFormularOeffnen"));
    // The 480 is the height asked for earlier while no window was open: it was kept although the
    // area stayed closed.
    EXPECT_EQ(Main->Fensterhoehe, 480);
}

TEST_F(HilfeExtras, BriefUndLigawebOhneIhreModuleMeldenSich)
{
    ScriptedDialogs dialoge;
    Main->Ausfuehren(QStringLiteral("BtnBrief"));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Briefe schreiben"));
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("ist in dieser Version nicht verfügbar !"));
    Main->Ausfuehren(QStringLiteral("MLigaweb"));
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 2);
    EXPECT_FALSE(BefehlVorhanden(QStringLiteral("MBrief")));   // the menu entry stays disabled

    TBriefvorlagen briefe;
    TPortErsatz ersatz(Briefe, &briefe);
    // The commands are registered once more after the port is filled, and now reach the letter
    // module instead of the notice.
    ExtrasBefehleRegistrieren();
    Briefvorlage = QStringLiteral("brief.rvf");
    Faxvorlage = QStringLiteral("fax.rvf");
    Main->Ausfuehren(QStringLiteral("BtnBrief"));
    Main->Ausfuehren(QStringLiteral("MFaxSenden"));
    EXPECT_EQ(briefe.Geoeffnet, (QStringList{"brief.rvf|Brief", "fax.rvf|Fax"}));
    // The fixture does not keep these two, so the test clears them itself.
    Briefvorlage.clear();
    Faxvorlage.clear();
}

#include "test_hilfe_extras.moc"
