// The help, view and extras commands of the main window: online help on the configured server,
// the remote-support program, the members' info, telephone and mail, the control centre and the
// child-window area, and the notices of commands whose subsystem is not installed.
#include "foundation/dialoghook.h"
#include "app/main/extrasbefehle.h"
#include "app/main/programmbefehle.h"
#include "main_fixture.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class HilfeExtras : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_dienste = ExtrasDienste();
        m_server = Updateserver;
        m_daten = Datenordner;
        m_programm = Programmordner;
        m_standard = EmailStandard;
        ExtrasDienste().AdresseOeffnen = [this](const QUrl &u) {
            m_adressen << u.toString();
            return true;
        };
        ExtrasDienste().ProgrammStarten = [this](const QString &p, const QStringList &a, const QString &o) {
            m_gestartet << (p + QLatin1Char('|') + a.join(QLatin1Char(' ')) + QLatin1Char('|') + o);
            return true;
        };
        Datenordner = m_ordner.path();
        Programmordner = m_ordner.path();
        ProgrammBefehleRegistrieren();
    }
    void TearDown() override
    {
        ExtrasDienste() = m_dienste;
        Updateserver = m_server;
        Datenordner = m_daten;
        Programmordner = m_programm;
        EmailStandard = m_standard;
        QDir::setCurrent(QDir::tempPath());
        HauptfensterTest::TearDown();
    }
    QTemporaryDir m_ordner;
    QStringList m_adressen, m_gestartet;
    TExtrasDienste m_dienste;
    QString m_server, m_daten, m_programm;
    i32 m_standard = 0;
};

} // namespace

TEST_F(HilfeExtras, OnlinehilfeAufDemEingestelltenServer)
{
    ScriptedDialogs dialoge;
    Updateserver = QStringLiteral("https://service.example.org/");
    Main->Ausfuehren(QStringLiteral("MHilfe"));
    Main->Ausfuehren(QStringLiteral("MLayoutOnline"));
    EXPECT_EQ(m_adressen, (QStringList{"https://service.example.org/Sport/Hilfe/hilfe.php",
                                       "https://service.example.org/Sport/Formulare/formulare.html"}));
    EXPECT_EQ(OnlineHilfeAdresse(QStringLiteral("/x")).toString(), QStringLiteral("https://service.example.org/x"));
    Updateserver = QStringLiteral("service.example.org");
    EXPECT_EQ(OnlineHilfeAdresse(QStringLiteral("/x")).toString(), QStringLiteral("https://service.example.org/x"));

    Updateserver.clear();
    Main->Ausfuehren(QStringLiteral("MHilfe"));
    EXPECT_EQ(m_adressen.size(), 2);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Keine Serveradresse eingestellt !"));
}

TEST_F(HilfeExtras, FernhilfeNurWennDasProgrammDaIst)
{
    ScriptedDialogs dialoge;
    const QString programm = QDir(m_ordner.path()).filePath(QStringLiteral("TeamViewerQS"));
    Main->Ausfuehren(QStringLiteral("MTeamViewer"));
    EXPECT_TRUE(m_gestartet.isEmpty());
    EXPECT_EQ(dialoge.letzte().zeile1, programm);
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("ist nicht vorhanden !"));

    QFile f(programm);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Main->Ausfuehren(QStringLiteral("MTeamViewer"));
    EXPECT_EQ(m_gestartet, QStringList{programm + QStringLiteral("||") + m_ordner.path()});

    DBKonsole = QStringLiteral("/opt/fb/isql -z");
    Main->Ausfuehren(QStringLiteral("MDBKonsole"));
    EXPECT_EQ(m_gestartet.last(), QStringLiteral("/opt/fb/isql|-z|/opt/fb"));
    DBKonsole.clear();
}

TEST_F(HilfeExtras, MitgliederinfoNurMitOkGeschrieben)
{
    const QString datei = QDir(m_ordner.path()).filePath(QStringLiteral("Mitgliederinfo.dat"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 alt}");
    f.close();
    QByteArray gesehen;
    bool ok = false;
    ExtrasDienste().InfotextBearbeiten = [&](const QString &titel, QByteArray &text) {
        EXPECT_EQ(titel, QStringLiteral("Mitgliederinfo"));
        gesehen = text;
        text = "{\\rtf1 neu}";
        return ok;
    };
    ExtrasBefehleRegistrieren();
    Main->Ausfuehren(QStringLiteral("MMitgliederinfo"));   // cancelled
    EXPECT_EQ(gesehen, QByteArray("{\\rtf1 alt}"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{\\rtf1 alt}"));
    f.close();
    ok = true;
    EXPECT_TRUE(MitgliederinfoBearbeiten());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{\\rtf1 neu}"));
}

TEST_F(HilfeExtras, TelefonUndEmail)
{
    bool gespraech = true;
    QStringList telefon;
    ExtrasDienste().GespraechLaeuft = [&] { return gespraech; };
    ExtrasDienste().Auflegen = [&] { telefon << QStringLiteral("auflegen"); };
    ExtrasDienste().Waehlen = [&](const QString &n) { telefon << n; };
    QStringList mail;
    ExtrasDienste().MailauftragLeeren = [&] { mail << QStringLiteral("leeren"); };
    ExtrasDienste().MailformularZeigen = [&] { mail << QStringLiteral("formular"); };
    ExtrasDienste().MailprogrammSenden = [&](QWidget *w) { mail << (w == Main ? QStringLiteral("programm") : QString()); };
    ExtrasBefehleRegistrieren();
    {
        ScriptedDialogs dialoge;
        dialoge.antworten(mrOk, QStringLiteral("0221 123"));   // during a call: hang up, whatever was typed
        dialoge.antworten(mrOk, QStringLiteral("   "));        // an empty number dials nothing
        dialoge.antworten(mrAbbrechen, QStringLiteral("0221"));
        dialoge.antworten(mrOk, QStringLiteral("0221 123"));
        Main->Ausfuehren(QStringLiteral("MTelefon"));
        gespraech = false;
        Main->Ausfuehren(QStringLiteral("MTelefon"));
        Main->Ausfuehren(QStringLiteral("MTelefon"));
        Main->Ausfuehren(QStringLiteral("MTelefon"));
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Telefonnummer:"));
    }
    EXPECT_EQ(telefon, (QStringList{"auflegen", "0221 123"}));

    for (int standard : {0, 1, 2}) {
        EmailStandard = standard;
        Main->Ausfuehren(QStringLiteral("MEmailSenden"));
    }
    EXPECT_EQ(mail, (QStringList{"leeren", "formular", "leeren", "formular", "leeren", "programm"}));
}

TEST_F(HilfeExtras, RegiezentrumUndFormularbereich)
{
    Main->Regiebreite = 180;
    Main->Ausfuehren(QStringLiteral("MRegiezentrum"));
    EXPECT_EQ(Main->Regiebreite, 0);
    Main->Ausfuehren(QStringLiteral("MRegiezentrum"));
    EXPECT_EQ(Main->Regiebreite, 180);

    AngemeldeterBenutzer = {QStringLiteral("kassierer"), true};
    FormularbereichSetzen(0);
    FormularbereichSetzen(480);
    EXPECT_EQ(Main->Fensterhoehe, 0);   // no child window open: the area stays closed
    OffeneFenster = faAdressen;
    AktivesFenster = faAdressen;
    Main->Ausfuehren(QStringLiteral("MFormularSchliessen"));
    EXPECT_EQ(Main->Fensterhoehe, 0);
    Main->Ausfuehren(QStringLiteral("MFormularOeffnen"));
    EXPECT_EQ(Main->Fensterhoehe, 480);
}

TEST_F(HilfeExtras, BriefUndLigawebOhneIhreModuleMeldenSich)
{
    ScriptedDialogs dialoge;
    Main->Ausfuehren(QStringLiteral("BtnBrief"));
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("ist in dieser Installation nicht verfügbar !"));
    Main->Ausfuehren(QStringLiteral("MLigaweb"));
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 2);
    EXPECT_FALSE(BefehlVorhanden(QStringLiteral("MBrief")));   // the menu entry stays disabled

    QStringList vorlagen;
    ExtrasDienste().VorlageOeffnen = [&](const QString &v, const QString &t) { vorlagen << v + QLatin1Char('|') + t; };
    ExtrasBefehleRegistrieren();
    Briefvorlage = QStringLiteral("brief.rvf");
    Faxvorlage = QStringLiteral("fax.rvf");
    Main->Ausfuehren(QStringLiteral("BtnBrief"));
    Main->Ausfuehren(QStringLiteral("MFaxSenden"));
    EXPECT_EQ(vorlagen, (QStringList{"brief.rvf|Brief", "fax.rvf|Fax"}));
    Briefvorlage.clear();
    Faxvorlage.clear();
}
