// The live website's building, the live ticker, the web report and the result service through
// the main window: the web options' "Site erstellen" and the control centre's web entries.
#include "app/main/anzeigebefehle.h"
#include "app/main/hauptfensterbefehle.h"
#include "app/main/webverdrahtung.h"
#include "app/ports.h"
#include "comms/web/liveticker.h"
#include "comms/web/sitebau.h"
#include "comms/web/weboptionen.h"
#include "comms/web/webseiten.h"
#include "comms/web/webupload.h"
#include "data/settings/einstellungen.h"
#include "foundation/ui/uiumgebung.h"
#include "main_fixture.h"
#include "printing/auswahlformular.h"
#include "support/comms/ftptestserver.h"
#include "support/comms/posttestserver.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Runs the web functions of the main window against FTP and HTTP servers on the local machine. The
// ports for web options and live web are process-wide, so they are exchanged for the Komm
// components before the display commands are registered, and put back in the same order
// afterwards. A test fills slot 1, triggers a menu action or navigation entry, and handles the
// dialog that opens in the function given to ModalAusfuehrenSetzen. What arrived at the server,
// the recorded dialogs and the files on disk are then compared.
class LivewebHauptfenster : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_altOptionen = Weboptionen.Setzen(&WeboptionenKomm());
        m_altLiveweb = Liveweb.Setzen(&LivewebKomm());
        AnzeigeBefehleRegistrieren();
        Main->HauptfensterAktualisieren();
        WeboptionenFenster();
        // Lies inside the test's own folder, so the site test can demand that no file is left in
        // it after the upload.
        TempDir = m_temp.filePath(QStringLiteral("temp"));
        QDir().mkpath(TempDir);
        m_programmordner = Programmordner;
        Programmordner = m_temp.path();
        FtpBeschaeftigt = false;
    }
    void TearDown() override
    {
        // The tests leave their dialog function set, and it holds references to their local
        // variables, so it has to go before anything else can open a dialog.
        ModalAusfuehrenSetzen(nullptr);
        Weboptionen.Setzen(m_altOptionen);
        Liveweb.Setzen(m_altLiveweb);
        AnzeigeBefehleRegistrieren();
        TempDir.clear();
        Programmordner = m_programmordner;
        // Building the site leaves a key stored; it is overwritten here so that the next test does
        // not start with it.
        Sitebau::TokenSpeichern(QString());
        ::WebergebnisArt = 0;
        HauptfensterTest::TearDown();
    }
    // Refreshes the main window after the slot is filled, so that its entries follow the team
    // game. The returned reference is the slot itself: fields set later through it count for the
    // next command.
    TWettkDef &spiel()
    {
        TWettkDef &w = SlotBelegen(1, TWettkArt::Mannschaftsspiel);
        AktWettkNr = 1;
        w.Kurzname = QStringLiteral("Liga1");
        Main->HauptfensterAktualisieren();
        return w;
    }
    IWeboptionen *m_altOptionen = nullptr;
    ILiveweb *m_altLiveweb = nullptr;
    QString m_programmordner;
    QTemporaryDir m_temp;
    ScriptedDialogs dialoge;
};

} // namespace

// "Weboptionen...", MySQL mode, "Site erstellen": the templates from the program folder's
// "Internet" in their order, then the database file with escaped values and the key file; the
// empty address asks the site for nothing.
TEST_F(LivewebHauptfenster, SiteErstellenStoresTheDatabaseSite)
{
    TFtpTestServer server;
    ASSERT_TRUE(server.Laeuft()) << "python3-pyftpdlib (scripts/setup)";
    // The same path as WebUpdatePfad below, created in the server's root before the upload changes
    // into it.
    ASSERT_TRUE(QDir(server.Wurzel()).mkpath(QStringLiteral("web/live")));
    const QString internet = m_temp.filePath(QStringLiteral("Internet"));
    ASSERT_TRUE(QDir().mkpath(internet));
    // Hidden files are listed too, because ".htaccess" begins with a dot and would be missing from
    // the copied templates otherwise.
    for (const QString &d : QDir(QStringLiteral(WEB_VORLAGEN)).entryList(QDir::Files | QDir::Hidden))
        ASSERT_TRUE(QFile::copy(QStringLiteral(WEB_VORLAGEN "/") + d, internet + QLatin1Char('/') + d));
    TWettkDef &w = spiel();
    w.FtpHost = QStringLiteral("127.0.0.1");
    w.FtpPort = server.Port();
    w.FtpBenutzer = TFtpTestServer::Benutzer();
    w.FtpPasswort = TFtpTestServer::Kennwort();
    w.WebUpdate = 2;
    w.WebUpdateArt = 2;
    w.WebUpdatePfad = QStringLiteral("web/live");
    // The quote and the dollar sign both have a meaning inside a double-quoted PHP string. The
    // stored file must therefore hold p\"w\$1 for the password p"w$1.
    w.MySQLPasswort = QStringLiteral("p\"w$1");
    bool aktiv = false;
    ModalAusfuehrenSetzen([&aktiv](QDialog *d) {
        auto *f = dynamic_cast<TWeboptionen *>(d);
        if (!f)
            return 0;
        f->FormActivate();
        // Carried out of the dialog function: it stays false when the button is disabled and also
        // when the options window never opened.
        aktiv = f->WebsiteLive->BtnSiteErstellen->isEnabled();
        f->WebsiteLive->EWebUpdateAdresse->clear();
        f->WebsiteLive->BtnSiteErstellen->click();
        f->done(2);
        return 2;
    });
    QAction *a = Main->Aktionen.at(QStringLiteral("MWeboptionen"));
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    EXPECT_TRUE(aktiv);
    const QStringList namen = server.Gespeichert();
    // Guards the access to the first and the last three names, which are separate entries only
    // from four names on.
    ASSERT_GE(namen.size(), 4);
    EXPECT_EQ(namen.first(), QStringLiteral("Banner.png"));
    EXPECT_EQ(namen.mid(namen.size() - 3), (QStringList{".htaccess", "datenbank.inc", "token.inc"}));
    QFile db(server.Wurzel() + QStringLiteral("/web/live/datenbank.inc"));
    ASSERT_TRUE(db.open(QIODevice::ReadOnly));
    EXPECT_TRUE(db.readAll().contains("\"p\\\"w\\$1\") or die"));
    EXPECT_EQ(Sitebau::Token().size(), 32);
    EXPECT_EQ(QDir(TempDir).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(dialoge.anfragen().empty());
}

// The control centre: "Varnix Liveticker" sends the full ticker post of the current slot,
// "Ergebnisdienst" without an address says so, "Spielbericht im Web" and "Webbericht..." open
// the form choice of the channel "Webbericht".
TEST_F(LivewebHauptfenster, ControlCentreWebEntries)
{
    TPostTestServer ticker;
    ASSERT_TRUE(ticker.Starten(QStringLiteral("ok")));
    const QString alt = LivetickerAdresse;
    LivetickerAdresse = QStringLiteral("http://127.0.0.1:%1").arg(ticker.Port());
    TWettkDef &w = spiel();
    // The slot has no association, club or ticker password yet, so no post may go out. The same
    // entry sends exactly one once the three are filled in.
    NavigationAusfuehren(QStringLiteral("Web"), QStringLiteral("Varnix Liveticker"));
    EXPECT_TRUE(ticker.Posts().isEmpty()) << "no ticker account";
    w.Verband = QStringLiteral("DKB");
    w.ClubKopie = QStringLiteral("KSV");
    w.LivetickerPasswort = QStringLiteral("x");
    NavigationAusfuehren(QStringLiteral("Web"), QStringLiteral("Varnix Liveticker"));
    ASSERT_EQ(ticker.Posts().size(), 1);
    EXPECT_EQ(ticker.Posts()[0][QStringLiteral("pfad")].toString(), QStringLiteral("/Eingabe/spielupdatealles.php"));
    LivetickerAdresse = alt;

    ::WebergebnisArt = 2;
    NavigationAusfuehren(QStringLiteral("Web"), QStringLiteral("Ergebnisdienst"));
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Art::Hinweis), 1);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Keine Adresse vorhanden !"));

    QStringList kanaele;
    ModalAusfuehrenSetzen([&kanaele](QDialog *d) {
        if (auto *f = qobject_cast<TAuswahlFormular *>(d))
            kanaele << f->Ausgabeart;
        return 2;
    });
    // Without an FTP host the form choice stays closed. With the host set, the navigation entry
    // and the menu action each open it once, which gives the two equal channel names at the end.
    NavigationAusfuehren(QStringLiteral("Web"), QStringLiteral("Spielbericht im Web"));
    EXPECT_TRUE(kanaele.isEmpty()) << "no FTP host";
    w.FtpHost = QStringLiteral("127.0.0.1");
    NavigationAusfuehren(QStringLiteral("Web"), QStringLiteral("Spielbericht im Web"));
    QAction *bericht = Main->Aktionen.at(QStringLiteral("MWebbericht"));
    ASSERT_TRUE(bericht->isEnabled());
    bericht->trigger();
    EXPECT_EQ(kanaele, (QStringList{"Webbericht", "Webbericht"}));
}
