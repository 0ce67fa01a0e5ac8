// "Site erstellen" against a real FTP server (pyftpdlib) and a recording HTTP server.
#include "club/mannschaftsfenster.h"
#include "comms/web/livedateien.h"
#include "comms/web/weboptionen.h"
#include "comms/web/webseiten.h"
#include "comms/web/sitebau.h"
#include "comms/web/webupload.h"
#include "data/settings/einstellungen.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "support/scripted_dialogs.h"
#include "support/comms/ftptestserver.h"
#include "support/comms/posttestserver.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds four variants of the web site on a real FTP server and checks which files arrive there,
// in what order and with what contents. SetUp points the shared web job at the server, a test
// calls Erstellen on the builder, and the checks use the server's upload list or read the stored
// files from its disk. Job, TempDir and key are global state, so TearDown resets them for the next
// test. With a base address set, a recording HTTP server also sees the request that follows the
// upload.
class SiteBau : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // server that is not there.
        ASSERT_TRUE(server.Laeuft()) << "python3-pyftpdlib (scripts/setup)";
        ASSERT_TRUE(QDir(server.Wurzel()).mkpath(QStringLiteral("web/live")));
        TempDir = temp.path();
        TWebAuftrag &a = WebAuftrag();
        // The reference writes through to the shared job. Starting from a default one clears the
        // fields not set below, such as Adresse, which decides whether a request follows the
        // upload.
        a = TWebAuftrag{};
        a.FtpHost = QStringLiteral("127.0.0.1");
        a.FtpPort = server.Port();
        a.FtpBenutzer = TFtpTestServer::Benutzer();
        a.FtpPasswort = TFtpTestServer::Kennwort();
        a.Pfad = QStringLiteral("web/live");
        a.MySQLHost = QStringLiteral("db.verein.de");
        a.MySQLDatenbank = QStringLiteral("live");
        a.MySQLBenutzer = QStringLiteral("kegler");
        // Quote, dollar sign and backslash all have a meaning inside a PHP double-quoted string,
        // so this password shows whether each one is escaped.
        a.MySQLPasswort = QStringLiteral("a\"b$c\\d");
        bau.Ordner = QStringLiteral(WEB_VORLAGEN);
        bau.TimeoutMs = 5000;
        ftp.Einstellen(FtpEinstellungen);
    }
    void TearDown() override
    {
        // The member temp deletes its folder when the fixture dies; without this the global path
        // would name a folder that is gone.
        TempDir.clear();
        // A key left over from a database build would break the tests that expect Token() to be
        // empty.
        Sitebau::TokenSpeichern(QString());
        WebAuftrag() = TWebAuftrag{};
    }
    // Reads from the server's disk, not over FTP. A missing file gives an empty array, so the
    // comparison in the test fails on its contents.
    QByteArray gespeichert(const QString &name) const
    {
        QFile f(server.Wurzel() + QStringLiteral("/web/live/") + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    TFtpTestServer server;
    QTemporaryDir temp;
    TFtpKlient ftp;
    // bau is built from ftp, and members are initialised in the order of declaration, so ftp has
    // to stay above it.
    TSitebau bau{ftp};
    TWettkDef slot;
};

// The order is the upload order and the tests rely on the positions: nine pictures and style
// sheets come first, so erstellen.php has index 9. The last two names are generated by the build;
// the others come from the template folder.
const QStringList MySQLSpiel{
    "Banner.png", "site.css", "style.css", "SPNavFirst.gif", "SPNavLast.gif", "SPNavLeft.gif", "SPNavRight.gif",
    "SPNavUp.gif", "Spieler.gif", "erstellen.php", "loeschen.php", "spielupdate.php", "spielupdatealles.php",
    "spieldaten.php", "spieleinfuegen.php", "spielaendern.php", "spielloeschen.php", "wettkdaten.php",
    "wettkeinfuegen.php", "wettkaendern.php", "wettkloeschen.php", "spielerdaten.php", "spieleraendern.php",
    "spielerloeschen.php", "verwalten.php", "ergebnisspiel.php", "punktespiel.php", "spielname.php",
    "gemeinsam.inc", ".htaccess", "datenbank.inc", "token.inc"};

} // namespace

// The database variant of a team game: templates in order, then the database file with the
// values escaped and the key file; neither stays in the temp folder; the site makes its tables.
TEST_F(SiteBau, DatabaseVariantStoresTemplatesThenDatabaseAndKeyFiles)
{
    TPostTestServer site;
    ASSERT_TRUE(site.Starten(QStringLiteral("ok")));
    // The port is known only after Starten. The address has neither a scheme nor a closing slash,
    // yet the request must arrive at /live/erstellen.php.
    WebAuftrag().Adresse = QStringLiteral("127.0.0.1:%1/live").arg(site.Port());
    ASSERT_TRUE(bau.Erstellen(Sitebau::TVariante::SpielMySQL, &slot));

    EXPECT_EQ(server.Gespeichert(), MySQLSpiel);
    // Compared byte for byte, with CRLF line ends and none after the closing tag. The C++ literal
    // adds its own layer of escapes: the file itself holds a\"b\$c\\d for the password a"b$c\d.
    EXPECT_EQ(gespeichert(QStringLiteral("datenbank.inc")),
              QByteArray("<?php\r\n"
                         "$mysqllink=mysql_connect(\"db.verein.de\",\"kegler\",\"a\\\"b\\$c\\\\d\") or die "
                         "(\"Serververbindung fehlgeschlagen !\");\r\n"
                         "mysql_set_charset(\"utf8\", $mysqllink);\r\n"
                         "mysql_select_db(\"live\",$mysqllink) or die (\"Datenbankverbindung fehlgeschlagen !\");\r\n"
                         "?>"));
    // The key is 32 lower-case hex digits. Group 1 captures it, so that the uploaded key can be
    // compared with the one the program keeps for its later posts.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^<\\?php\r\n\\$token=\"([0-9a-f]{32})\";\r\n\\?>$"))
                                          .match(QString::fromLatin1(gespeichert(QStringLiteral("token.inc"))));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(Sitebau::Token(), m.captured(1));
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files), QStringList());
    const QList<QJsonObject> anfragen = site.Posts();
    // Has to be an assertion that ends the test, because the next lines index the first request.
    ASSERT_EQ(anfragen.size(), 1);
    EXPECT_EQ(anfragen[0][QStringLiteral("methode")].toString(), QStringLiteral("GET"));
    EXPECT_EQ(anfragen[0][QStringLiteral("pfad")].toString(), QStringLiteral("/live/erstellen.php"));
    // A flag left up would make the next Erstellen return false without building.
    EXPECT_FALSE(FtpBeschaeftigt);

    // a second build draws a new key
    const QString erster = Sitebau::Token();
    WebAuftrag().Adresse.clear();
    ASSERT_TRUE(bau.Erstellen(Sitebau::TVariante::WettkMySQL, &slot));
    EXPECT_NE(Sitebau::Token(), erster);
    EXPECT_EQ(site.Posts().size(), 1) << "without a base address no request";
    // The server's list runs on across builds, so the names of the first one are cut off.
    const QStringList zweite = server.Gespeichert().mid(MySQLSpiel.size());
    // Index 9 again follows the pictures and style sheets; the two update scripts are now those
    // for competitions.
    EXPECT_EQ(zweite.mid(9, 4), (QStringList{"erstellen.php", "loeschen.php", "wettkupdate.php", "wettkupdatealles.php"}));
    EXPECT_EQ(zweite.mid(zweite.size() - 6), (QStringList{"wettkampf.php", "spielname.php", "gemeinsam.inc", ".htaccess",
                                                          "datenbank.inc", "token.inc"}));
}

// The script variants: the pages under their stored names, then the blank script files.
TEST_F(SiteBau, ScriptVariantsStorePagesAndBlankScripts)
{
    ASSERT_TRUE(bau.Erstellen(Sitebau::TVariante::SpielJavaScript, &slot));
    // Eleven names, a number the second build below uses to cut this list off. Neither a database
    // file nor a key file is among them.
    EXPECT_EQ(server.Gespeichert(),
              (QStringList{"Banner.png", "site.css", "style.css", "SPNavFirst.gif", "SPNavLast.gif", "SPNavLeft.gif",
                           "SPNavRight.gif", "SPNavUp.gif", "ergebnisspiel.php", "punktespiel.php", "UpdateSpiel.js"}));
    // The page is stored as punktespiel.php but comes from the template punktespieljava.php. If
    // the template cannot be read, the lambda returns "fehlt", so two empty results cannot pass as
    // equal.
    EXPECT_EQ(gespeichert(QStringLiteral("punktespiel.php")),
              [] {
                  QFile f(QStringLiteral(WEB_VORLAGEN "/punktespieljava.php"));
                  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("fehlt");
              }());
    const QString js = QString::fromUtf8(gespeichert(QStringLiteral("UpdateSpiel.js")));
    EXPECT_TRUE(js.contains(QStringLiteral("this.Heim.innerText = \"Heimmannschaft\";\r\n")));
    EXPECT_TRUE(js.contains(QStringLiteral("this.Gast.innerText = \"Gastmannschaft\";\r\n")));
    EXPECT_TRUE(js.contains(QStringLiteral("this.Gastspieler10MaP.innerText = \"\";\r\n")));
    EXPECT_TRUE(js.contains(QStringLiteral("this.Heimspieler1Name.innerText = \"\";\r\n")));
    // contains looks for the exact character sequence, so a name such as Heimspieler1Wurf would
    // not count as HeimWurf.
    for (const char *fehlt : {"HeimWurf", "GastWurf", "InputUpdate"})
        EXPECT_FALSE(js.contains(QString::fromLatin1(fehlt))) << fehlt;

    slot.Art = TWettkArt::Einzelwettbewerb;
    // The script numbers its lane fields from 1 and not by lane number: with lanes 3 and 4 the
    // checks expect StarterBahn2 and no StarterBahn3.
    slot.ErsteBahn = 3;
    slot.LetzteBahn = 4;
    slot.Bezeichnung = QStringLiteral("Pokal");
    slot.StarterAnzahl = 2;
    slot.Spielerliste[1] = 1;
    // The name doubles as a search word: the slot holds a finished starter, yet the blank table
    // script must not contain it.
    slot.Spieler[1].Name = QStringLiteral("Fertig");
    slot.Spieler[1].Fertig = 1;
    ASSERT_TRUE(bau.Erstellen(Sitebau::TVariante::WettkJavaScript, &slot));
    EXPECT_EQ(server.Gespeichert().mid(11), (QStringList{"Banner.png", "site.css", "style.css", "wettkampf.php",
                                                        "WriteDocument.js", "UpdateStarter.js", "UpdateTabelle.js"}));
    const QString starter = QString::fromUtf8(gespeichert(QStringLiteral("UpdateStarter.js")));
    EXPECT_TRUE(starter.contains(QStringLiteral("this.StarterBahn2.innerText = \"\";")));
    EXPECT_FALSE(starter.contains(QStringLiteral("StarterBahn3")));
    const QString tabelle = QString::fromUtf8(gespeichert(QStringLiteral("UpdateTabelle.js")));
    EXPECT_TRUE(tabelle.contains(QStringLiteral("this.Wettkname.innerText = \"\";")));
    EXPECT_TRUE(tabelle.contains(QStringLiteral("this.Name1.innerText = \"\";")));
    EXPECT_FALSE(tabelle.contains(QStringLiteral("Fertig")));
    EXPECT_TRUE(Sitebau::Token().isEmpty());
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files), QStringList());
}

// A missing template stops the build at that file: the ones before stay on the server, the
// connection is closed and no key is kept; without an account nothing happens at all.
TEST_F(SiteBau, MissingTemplateStopsAndIncompleteAccountSkips)
{
    QTemporaryDir vorlagen;
    // Without QDir::Hidden the listing would leave out .htaccess on Unix, and the build would lack
    // a second template.
    for (const QString &d : QDir(QStringLiteral(WEB_VORLAGEN)).entryList(QDir::Files | QDir::Hidden))
        ASSERT_TRUE(QFile::copy(QStringLiteral(WEB_VORLAGEN "/") + d, vorlagen.filePath(d)));
    ASSERT_TRUE(QFile::remove(vorlagen.filePath(QStringLiteral("erstellen.php"))));
    bau.Ordner = vorlagen.path();
    EXPECT_THROW(bau.Erstellen(Sitebau::TVariante::SpielMySQL, &slot), TWebFehler);
    // erstellen.php is the tenth upload, so exactly the nine names before it have arrived.
    EXPECT_EQ(server.Gespeichert(), MySQLSpiel.mid(0, 9));
    EXPECT_FALSE(FtpBeschaeftigt);
    EXPECT_FALSE(ftp.Verbunden());
    EXPECT_TRUE(Sitebau::Token().isEmpty());

    WebAuftrag().FtpPasswort.clear();
    EXPECT_FALSE(bau.Erstellen(Sitebau::TVariante::SpielMySQL, &slot));
    // The account is complete again below, so the raised flag is now the only reason to refuse.
    // The folder still lacks erstellen.php: a build that did start would throw instead of
    // returning false.
    FtpBeschaeftigt = true;
    WebAuftrag().FtpPasswort = TFtpTestServer::Kennwort();
    EXPECT_FALSE(bau.Erstellen(Sitebau::TVariante::SpielMySQL, &slot));
    // TearDown does not reset this flag, so the test lowers it itself.
    FtpBeschaeftigt = false;
    EXPECT_EQ(server.Gespeichert().size(), 9);
}

// "Site erstellen" in the window opened from the team window builds the team game's site,
// whether a competition (here an individual one) is current or not.
TEST_F(SiteBau, TeamWindowBuildsTheTeamVariantWithOrWithoutASlot)
{
    const QString ordner = Programmordner;
    // The window is not handed the fixture's builder, so the program folder is set to the parent
    // of the template folder.
    Programmordner = QFileInfo(QStringLiteral(WEB_VORLAGEN)).path();
    ScriptedDialogs dialoge;
    for (const bool mitSlot : {false, true}) {
        SCOPED_TRACE(mitSlot);
        // This test lists the folder itself, so files from the first pass would otherwise satisfy
        // the checks of the second.
        QDir(server.Wurzel() + QStringLiteral("/web/live")).removeRecursively();
        ASSERT_TRUE(QDir(server.Wurzel()).mkpath(QStringLiteral("web/live")));
        WettkBelegt[3] = mitSlot ? 1 : 0;
        AktWettkNr = mitSlot ? 3 : 0;
        // An individual competition in both passes: if the window went by the slot, wettkampf.php
        // would turn up.
        WettkDaten(3).Art = TWettkArt::Einzelwettbewerb;
        TMannschaft team(nullptr);
        TWettkDef &t = team.Einstellungen();
        server.KontoEintragen(t);
        t.WebUpdate = 3;
        t.WebUpdateArt = 1;
        // Has to be set before FormActivate, which uses the settings of the window the options
        // were opened from.
        AktivesFenster = faMannschaft;
        TWeboptionen f;
        f.FormActivate();
        ASSERT_TRUE(f.WebsiteLive->CBWebUpdateJava->isChecked());
        // click() does nothing on a disabled button, so this is checked first to make the cause of
        // a failure plain.
        ASSERT_TRUE(f.WebsiteLive->BtnSiteErstellen->isEnabled());
        f.WebsiteLive->BtnSiteErstellen->click();
        AktivesFenster = 0;
        const QStringList gespeichert = QDir(server.Wurzel() + QStringLiteral("/web/live")).entryList(QDir::Files);
        EXPECT_TRUE(gespeichert.contains(QStringLiteral("ergebnisspiel.php"))) << gespeichert.join(' ').toStdString();
        EXPECT_TRUE(gespeichert.contains(QStringLiteral("UpdateSpiel.js")));
        EXPECT_FALSE(gespeichert.contains(QStringLiteral("wettkampf.php")));
    }
    // Slot, current number and program folder are global and outlive the fixture, so they are put
    // back by hand.
    WettkBelegt[3] = 0;
    WettkDaten(3) = TWettkDef{};
    AktWettkNr = 0;
    Programmordner = ordner;
    EXPECT_TRUE(dialoge.anfragen().empty());
}
