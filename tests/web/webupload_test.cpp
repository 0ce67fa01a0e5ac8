// The live website's upload behind the engine's upload port, against a real FTP server.
#include "comms/web/webupload.h"
#include "data/settings/einstellungen.h"
#include "engine/live/liveupload.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"
#include "support/comms/ftptestserver.h"
#include "printing/druckformular.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"
#include "support/vollesdateisystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct TStatusliste : IWebstatus {
    QStringList *ziel = nullptr;
    void Melden(const QString &text) override { *ziel << text; }
};

class WebUploadPort : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Laeuft()) << "python3-pyftpdlib (scripts/setup)";
        ASSERT_TRUE(QDir(server.Wurzel()).mkpath(QStringLiteral("web/live")));
        slotEinrichten();
        TEnginePorts p = EnginePorts();
        p.upload = &WebUpload();
        vorher = EnginePortsSetzen(p);
        statusliste.ziel = &status;
        statusErsatz = std::make_unique<TPortErsatz<decltype(Webstatus), IWebstatus>>(Webstatus, &statusliste);
    }
    // Slot 1: a team game with the server's account.
    void slotEinrichten()
    {
        TempDir = temp.path();
        ::WebUpdateArt = 1;
        WettkBelegt[1] = 1;
        TWettkDef &w = WettkDaten(1);
        w = TWettkDef{};
        w.Art = TWettkArt::Mannschaftsspiel;
        server.KontoEintragen(w);
        w.WebUpdate = 3;
        w.Spielerliste[1] = 1;
        w.Spieler[1].Spielername.setText(QStringLiteral("Otto \"O\" K"));
    }
    void TearDown() override
    {
        EnginePortsSetzen(vorher);
        statusErsatz.reset();
        LiveUploads().Zuruecksetzen();
        WettkDaten(1) = TWettkDef{};
        WettkBelegt[1] = 0;
        TempDir.clear();
        ::WebUpdateArt = 0;
    }
    QString hochgeladen() const
    {
        QFile f(server.Wurzel() + QStringLiteral("/web/live/UpdateSpiel.js"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    TFtpTestServer server;
    QTemporaryDir temp;
    TEnginePorts vorher{};
    QStringList status;
    TStatusliste statusliste;
    std::unique_ptr<TPortErsatz<decltype(Webstatus), IWebstatus>> statusErsatz;
    ScriptedDialogs dialoge;
};

} // namespace

// Yes at the game start: the slot keeps its code, the whole game arrives in the slot's folder.
TEST_F(WebUploadPort, GameStartUploadsTheScriptAndKeepsTheCode)
{
    dialoge.antworten(mrJa);
    Live::UploadsBeginn(WettkDaten(1), 1);
    EXPECT_EQ(WettkDaten(1).WebUpdate, 3);
    const QString js = hochgeladen();
    EXPECT_TRUE(js.contains(QStringLiteral("this.Heimspieler1Name.innerText = \"Otto \\\"O\\\" K\";\r\n"))) << js.toStdString();
    EXPECT_EQ(status.last(), QStringLiteral("Spiel korrekt übertragen !"));
    EXPECT_TRUE(QFile::exists(temp.filePath(QStringLiteral("UpdateSpiel.js"))));
    EXPECT_EQ(WebAuftrag().FtpHost, QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(WebAuftrag().Datei.isEmpty());
}

// The minute timer uploads each running slot in the slot's own update mode, whatever the
// program-wide one is.
TEST_F(WebUploadPort, TimerUploadsInTheSlotsOwnMode)
{
    ::WebUpdateArt = 2;   // the database mode, which has no address here
    TWettkDef &w = WettkDaten(1);
    w.WebUpdateArt = 1;
    w.WebUpdate = 1;
    w.SpielLaeuft = 1;
    TLiveUploads &u = LiveUploads();
    u.TimerWebUpdateGo();
    EXPECT_TRUE(hochgeladen().isEmpty());
    u.TimerWebUpdateGo();
    EXPECT_TRUE(hochgeladen().contains(QStringLiteral("Heimspieler1Name"))) << hochgeladen().toStdString();
    EXPECT_TRUE(u.TimerWebUpdate.isActive());
}

// A lasting upload error on the timer is shown once and leaves the timer off until it is
// switched on again; a skipped upload (no connection) keeps it running.
TEST_F(WebUploadPort, TimerStopsAfterAFailedUpload)
{
    TWettkDef &w = WettkDaten(1);
    w.WebUpdateArt = 1;
    w.WebUpdate = 1;
    w.SpielLaeuft = 1;
    TLiveUploads &u = LiveUploads();
    w.FtpPort = TFtpTestServer::FreierPort();
    for (int i = 0; i < 2; ++i)
        u.TimerWebUpdateGo();
    EXPECT_TRUE(u.TimerWebUpdate.isActive()) << "a refused connection is skipped quietly";
    server.KontoEintragen(w);
    w.WebUpdatePfad = QStringLiteral("web/fehlt");
    dialoge.leeren();
    for (int i = 0; i < 2; ++i)
        u.TimerWebUpdateGo();
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Art::Hinweis), 1);
    EXPECT_FALSE(u.TimerWebUpdate.isActive());
}

// Nothing goes out for a mode or a slot that has no upload here, a closed port or a missing
// folder; an error is shown, a skipped upload stays quiet.
TEST_F(WebUploadPort, FalseWhenNothingWentOut)
{
    struct Fall {
        const char *name;
        std::function<void()> aendern;
        int hinweise;
    };
    const Fall faelle[] = {
        {"Modus aus", [] { ::WebUpdateArt = 0; }, 0},
        {"kein Slot", [] { WettkBelegt[1] = 0; }, 0},
        {"Port geschlossen", [] { WettkDaten(1).FtpPort = TFtpTestServer::FreierPort(); }, 0},
        {"Ordner fehlt", [] { WettkDaten(1).WebUpdatePfad = QStringLiteral("web/fehlt"); }, 1},
    };
    for (const Fall &f : faelle) {
        slotEinrichten();
        dialoge.leeren();
        f.aendern();
        EXPECT_FALSE(WebUpload().WebSenden(1, true, ::WebUpdateArt)) << f.name;
        EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Art::Hinweis), f.hinweise) << f.name;
        if (f.hinweise)
            EXPECT_FALSE(dialoge.letzte().zeile1.contains(TFtpTestServer::Kennwort())) << f.name;
        EXPECT_TRUE(hochgeladen().isEmpty()) << f.name;
    }
}

// A full temp folder: the script is not written, the reason is shown and nothing goes out.
TEST_F(WebUploadPort, FullTempFolderIsSaidAndNothingGoesOut)
{
    const QString ordner = temp.filePath(QStringLiteral("voll"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    const TVollBericht bericht = AufVollemDatentraegerHier(ordner, [] {}, [&] {
        TempDir = ordner;
        const bool ok = WebUpload().WebSenden(1, true, ::WebUpdateArt);
        QStringList rest = QDir(ordner).entryList(QDir::Files);
        rest.removeAll(QStringLiteral("fuellung"));
        TempDir = temp.path();
        return QStringList{ok ? QStringLiteral("gesendet") : QStringLiteral("abgelehnt"),
                           QString::number(dialoge.anzahl(DialogAnfrage::Art::Hinweis)), dialoge.letzte().zeile1, rest.join(u',')}
            .join(u'|');
    }, 1);
    const QStringList teile = bericht.Text.split(u'|');
    ASSERT_EQ(teile.size(), 4) << bericht.Text.toStdString();
    EXPECT_EQ(teile[0], QStringLiteral("abgelehnt"));
    EXPECT_EQ(teile[1], QStringLiteral("1"));
    EXPECT_TRUE(teile[2].contains(QStringLiteral("UpdateSpiel.js")) && teile[2].endsWith(bericht.Grund())) << teile[2].toStdString();
    EXPECT_EQ(teile[3], QString());   // no temporary file left
    EXPECT_TRUE(hochgeladen().isEmpty());
}

// A competition: the whole upload stores the three script files, an update the starters only.
TEST_F(WebUploadPort, CompetitionStoresItsScriptFiles)
{
    TWettkDef &w = WettkDaten(1);
    w.Art = TWettkArt::Einzelwettbewerb;
    w.ErsteBahn = 1;
    w.LetzteBahn = 2;
    const QString ordner = server.Wurzel() + QStringLiteral("/web/live/");
    ASSERT_TRUE(WebUpload().WebSenden(1, false, ::WebUpdateArt));
    EXPECT_TRUE(QFile::exists(ordner + QStringLiteral("UpdateStarter.js")));
    EXPECT_FALSE(QFile::exists(ordner + QStringLiteral("UpdateTabelle.js")));
    ASSERT_TRUE(WebUpload().WebSenden(1, true, ::WebUpdateArt));
    EXPECT_TRUE(QFile::exists(ordner + QStringLiteral("WriteDocument.js")));
    EXPECT_TRUE(QFile::exists(ordner + QStringLiteral("UpdateTabelle.js")));
    EXPECT_EQ(status.last(), QStringLiteral("Wettkampf korrekt übertragen !"));
}

// HTML mode: the current slot's web form as a page in the account's folder; without a form the
// notice still comes and nothing is stored.
TEST_F(WebUploadPort, HtmlModeStoresTheCurrentSlotsPage)
{
    TTempDatenbanken dbs;
    TDatenbank *alteDb = Datenbank;
    Datenbank = &dbs.Db();
    const QString alterOrdner = FormularDir;
    FormularDir = QStringLiteral(VARNIX_FORMULARE);
    TWettkDef &w = WettkDaten(1);
    w.Formulargruppe = QStringLiteral("Liga");
    TDruckformular::FormularSpeichern(TDruckformular::ClubDb(),
                                      {QStringLiteral("Live"), QStringLiteral("Liga"), QStringLiteral("Spielbericht"),
                                       QStringLiteral("Website"), QStringLiteral("Spielbericht.crd")});
    ::WebUpdateArt = 3;
    AktWettkNr = 1;
    const QString seite = server.Wurzel() + QStringLiteral("/web/live/spielbericht.html");
    EXPECT_TRUE(WebUpload().WebSenden(1, true, ::WebUpdateArt));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Spiel korrekt übertragen !"));
    EXPECT_TRUE(QFile::exists(seite));
    EXPECT_FALSE(FtpBeschaeftigt);

    QFile::remove(seite);
    w.Formulargruppe = QStringLiteral("ohne");
    dialoge.leeren();
    EXPECT_TRUE(WebUpload().WebSenden(1, true, ::WebUpdateArt));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Spiel korrekt übertragen !"));
    EXPECT_FALSE(QFile::exists(seite));
    AktWettkNr = 0;
    FormularDir = alterOrdner;
    Datenbank = alteDb;
}
