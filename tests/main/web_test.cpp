// The web publication through the main window: the menu entries open the window "Website",
// its "Update senden" and the menu's "Aktualisieren" and "Website live" upload the current slot,
// the program options' FTP button opens the FTP browser.
#include "app/main/anzeigebefehle.h"
#include "app/main/hauptfensterbefehle.h"
#include "app/main/webverdrahtung.h"
#include "app/options/optionen.h"
#include "comms/web/ftpserver.h"
#include "comms/web/weboptionen.h"
#include "comms/web/webseiten.h"
#include "comms/web/webupload.h"
#include "foundation/ui/uiumgebung.h"
#include "main_fixture.h"
#include "support/comms/ftptestserver.h"
#include "support/comms/posttestserver.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {

class WebHauptfenster : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_alt = Weboptionen.Setzen(&WeboptionenKomm());
        AnzeigeBefehleRegistrieren();
        Main->HauptfensterAktualisieren();
        WeboptionenFenster();   // made at start-up in the program
        TempDir = m_temp.path();
        m_programmordner = Programmordner;
        Programmordner = m_temp.path();
        FtpBeschaeftigt = false;
    }
    void TearDown() override
    {
        ModalAusfuehrenSetzen(nullptr);
        Weboptionen.Setzen(m_alt);
        AnzeigeBefehleRegistrieren();
        TempDir.clear();
        Programmordner = m_programmordner;
        ::WebUpdateArt = 0;
        HauptfensterTest::TearDown();
    }
    // Slot 1 current: a team game with the account of `server` and ten players per side.
    TWettkDef &spiel(const TFtpTestServer &server)
    {
        TWettkDef &w = SlotBelegen(1, TWettkArt::Mannschaftsspiel);
        AktWettkNr = 1;
        w.Kurzname = QStringLiteral("Liga1");
        server.KontoEintragen(w);
        w.WebUpdate = 2;
        w.WebUpdateArt = 1;
        for (int n = 1; n <= 20; ++n) {
            w.Spielerliste[n] = n;
            w.Spieler[n].Spielername.setText(QStringLiteral("Spieler %1").arg(n));
        }
        w.Spieler[3].Spielername.setText(QStringLiteral("Otto \"O\" K"));
        Main->HauptfensterAktualisieren();
        return w;
    }
    static QString datei(const TFtpTestServer &server, const char *name)
    {
        QFile f(server.Wurzel() + QLatin1Char('/') + QString::fromLatin1(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    void ausloesen(const char *name)
    {
        QAction *a = Main->Aktionen.at(QString::fromLatin1(name));
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }
    IWeboptionen *m_alt = nullptr;
    QString m_programmordner;
    QTemporaryDir m_temp;
    ScriptedDialogs dialoge;
};

} // namespace

TEST_F(WebHauptfenster, MenuEntriesOpenTheWebOptions)
{
    for (const char *name : {"MWeboptionen", "MInternetKonfig"}) {
        SCOPED_TRACE(name);
        QString titel;
        ModalAusfuehrenSetzen([&titel](QDialog *d) {
            titel = d->windowTitle();
            d->done(2);
            return 2;
        });
        ausloesen(name);
        EXPECT_EQ(titel, QStringLiteral("Website"));
        EXPECT_TRUE(dialoge.anfragen().empty());
    }
}

// "Weboptionen..." on a team game, JavaScript mode, "Update senden": the script arrives in the
// slot's folder with ten players per side and an escaped double quote.
TEST_F(WebHauptfenster, UpdateSendenStoresTheGameScript)
{
    TFtpTestServer server;
    ASSERT_TRUE(server.Laeuft()) << "python3-pyftpdlib (scripts/setup)";
    ASSERT_TRUE(QDir(server.Wurzel()).mkpath(QStringLiteral("web/live")));
    spiel(server).WebUpdateArt = 2;   // the mode chosen in the window counts
    ModalAusfuehrenSetzen([](QDialog *d) {
        auto *f = dynamic_cast<TWeboptionen *>(d);
        if (!f)
            return 0;
        f->FormActivate();
        f->WebsiteLive->CBWebUpdateJava->click();
        f->WebsiteLive->BtnUpdateSenden->click();
        f->done(2);
        return 2;
    });
    ausloesen("MWeboptionen");
    const QString js = datei(server, "web/live/UpdateSpiel.js");
    EXPECT_TRUE(js.contains(QStringLiteral("this.Heimspieler10Name.innerText = \"Spieler 10\";\r\n")));
    EXPECT_TRUE(js.contains(QStringLiteral("this.Gastspieler10Name.innerText = \"Spieler 20\";\r\n")));
    EXPECT_TRUE(js.contains(QStringLiteral("this.Heimspieler3Name.innerText = \"Otto \\\"O\\\" K\";\r\n")));
    EXPECT_TRUE(dialoge.anfragen().empty());
}

// "Aktualisieren" in MySQL mode against a local site: the game name file, then the full post; a
// refused game name file stops it with "Übertragung gescheitert" in the main window's and the
// web options' status bar.
TEST_F(WebHauptfenster, AktualisierenPostsTheWholeGame)
{
    struct Fall {
        const char *antwort;
        int posts;
    };
    for (const Fall &fall : {Fall{"Upload Ok", 2}, Fall{"Fehler", 1}}) {
        SCOPED_TRACE(fall.antwort);
        TFtpTestServer ftp;
        TPostTestServer site;
        ASSERT_TRUE(site.Starten(QString::fromLatin1(fall.antwort)));
        TWettkDef &w = spiel(ftp);
        w.WebUpdateArt = 2;
        w.WebUpdateAdresse = QStringLiteral("127.0.0.1:%1/site").arg(site.Port());
        ausloesen("MInternetUpdate");
        const QList<QJsonObject> p = site.Posts();
        ASSERT_EQ(p.size(), fall.posts);
        EXPECT_EQ(p[0][QStringLiteral("pfad")].toString(), QStringLiteral("/site/spielname.php"));
        if (fall.posts == 2) {
            EXPECT_EQ(p[1][QStringLiteral("pfad")].toString(), QStringLiteral("/site/spielupdatealles.php"));
            EXPECT_EQ(TPostTestServer::Namen(p[1]).mid(0, 3), (QStringList{"Kurzname", "Timeout", "Ort"}));
            EXPECT_EQ(TPostTestServer::Wert(p[1], QStringLiteral("Kurzname")), QStringLiteral("Liga1"));
        } else {
            EXPECT_EQ(WeboptionenFenster().StatusBar->currentMessage(), QStringLiteral("Übertragung gescheitert"));
        }
        EXPECT_TRUE(dialoge.anfragen().empty());
    }
}

// "Website live" of the navigation sends from the job filled with the slot's account.
TEST_F(WebHauptfenster, WebsiteLiveSendsFromTheJob)
{
    TFtpTestServer server;
    ASSERT_TRUE(server.Laeuft());
    ASSERT_TRUE(QDir(server.Wurzel()).mkpath(QStringLiteral("web/live")));
    spiel(server);
    WebAuftrag() = TWebAuftrag{};
    NavigationAusfuehren(QStringLiteral("Web"), QStringLiteral("Website live"));
    EXPECT_FALSE(datei(server, "web/live/UpdateSpiel.js").isEmpty());
    EXPECT_EQ(WebAuftrag().Pfad, QStringLiteral("web/live"));
    EXPECT_EQ(WebAuftrag().Art, 1);
}

// The program options' FTP button opens the FTP browser on the page's account and folder.
TEST_F(WebHauptfenster, OptionsFtpButtonOpensTheBrowser)
{
    TFtpTestServer server;
    ASSERT_TRUE(server.Laeuft());
    ASSERT_TRUE(QDir(server.Wurzel()).mkpath(QStringLiteral("web/live")));
    QStringList gezeigt;
    ModalAusfuehrenSetzen([&gezeigt](QDialog *d) {
        if (auto *f = dynamic_cast<TFtpServer *>(d)) {
            f->FormShow();
            gezeigt << f->windowTitle() << FtpAktuellerPfad;
        }
        return 2;
    });
    TOptionen o;
    o.SeiteZeigen(11);
    o.EFtpHost->setText(QStringLiteral("127.0.0.1"));
    o.EFtpPort->setText(QString::number(server.Port()));
    o.EFtpKennung->setText(TFtpTestServer::Benutzer());
    o.EFtpPasswort->setText(TFtpTestServer::Kennwort());
    o.EFtpPfad->setText(QStringLiteral("web"));
    ASSERT_TRUE(o.LFtpServer->isEnabled());
    o.LFtpServer->click();
    EXPECT_EQ(gezeigt, (QStringList{"Ftp Server", "web"}));
    EXPECT_FALSE(FtpBeschaeftigt);
}
