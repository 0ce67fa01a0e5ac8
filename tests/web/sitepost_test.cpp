// The database mode's posts against a real HTTP server (Python's http.server).
#include "comms/web/sitepost.h"
#include "comms/web/webauftrag.h"
#include "data/anmeldung.h"
#include "foundation/state.h"
#include "foundation/records_wettk.h"
#include "support/comms/ftptestserver.h"
#include "support/comms/posttestserver.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sends the database mode's posts to a local HTTP server that records each request, then checks
// paths, field names, their order and values. SetUp fills a team game but starts no server: a test
// calls starten with the answer it wants and only then can put the port into the record's address.
// A full post sends the game name file first and stops there if the answer refuses it, while an
// update is a single post. Competition tests turn the same record into a competition with
// wettkampfEinrichten.
class SitePost : public ::testing::Test {
protected:
    // The server answers "spielname.php" with `antwort`.
    void starten(const QString &antwort)
    {
        ASSERT_TRUE(server.Starten(antwort)) << "HTTP-Testserver startet nicht";
        // Read only after a successful start; otherwise port keeps its 0.
        port = server.Port();
    }
    void SetUp() override
    {
        // Nothing here creates this folder. A test later finds spielname.inc in it, so the sender
        // has to make it.
        post.Arbeitsordner = dir.filePath(QStringLiteral("Internet"));
        // Collects the messages in order, so that a test can check the last one.
        post.Status = [this](const QString &t) { status << t; };
        post.TimeoutMs = 5000;
        // Quote and dollar sign are special in PHP strings; the game name file must carry them as
        // Sp\"iel\$1.
        w.Kurzname = QStringLiteral("Sp\"iel$1");
        w.Spielart.setText(QStringLiteral("Liga"));
        // Comes back in the full post as the field Timeout with the value "3".
        w.WebUpdate = 3;
        w.Mannschaftsliste[1] = 1;
        w.Mannschaften[1].Name = QStringLiteral("Heim");
        w.Spielerliste[1] = 1;
        // The umlaut shows that the values travel as UTF-8.
        w.Spieler[1].Name = QStringLiteral("Müller");
    }
    QList<QJsonObject> posts() const { return server.Posts(); }
    static QStringList namen(const QJsonObject &post) { return TPostTestServer::Namen(post); }
    static QString wert(const QJsonObject &post, const QString &name) { return TPostTestServer::Wert(post, name); }
    QTemporaryDir dir;
    TPostTestServer server;
    int port = 0;
    TSitePost post;
    TWettkDef w;
    QStringList status;
};

} // namespace

TEST(SitepostAdresse, BaseAddressGetsSchemeAndSlash)
{
    const QPair<QString, QString> faelle[] = {
        {"127.0.0.1:8080/site", "http://127.0.0.1:8080/site/"},
        {"http://verein.de/live/", "http://verein.de/live/"},
        {"www.verein.de/http://x", "www.verein.de/http://x/"},
        {"https://verein.de", "https://verein.de/"},
    };
    for (const auto &[ein, aus] : faelle)
        EXPECT_EQ(Sitepost::BasisAdresse(ein), aus) << ein.toStdString();
}

TEST_F(SitePost, FullPostSendsGameNameFileThenAllFieldsInOrder)
{
    // The answer wraps the words in a tag: it is enough that "Upload Ok" occurs somewhere in it.
    starten(QStringLiteral("<b>Upload Ok</b>"));
    w.WebUpdateAdresse = QStringLiteral("127.0.0.1:%1/site").arg(port);
    // Place and hall are global settings. They matter only while the posts are put together, so
    // the old values return straight after sending.
    const QString ort = AktClub.Ort, anlage = VorgabeClub;
    AktClub.Ort = QStringLiteral("Hausen");
    VorgabeClub = QStringLiteral("Sporthalle Nord");
    ASSERT_TRUE(post.SpielMySQLSenden(w, true));
    AktClub.Ort = ort;
    VorgabeClub = anlage;
    const QList<QJsonObject> p = posts();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0][QStringLiteral("pfad")].toString(), QStringLiteral("/site/spielname.php"));
    // PHP honours MAX_FILE_SIZE only if it comes before the file field, so the order matters.
    EXPECT_EQ(namen(p[0]), (QStringList{"MAX_FILE_SIZE", "Token", "Datei"}));
    EXPECT_EQ(wert(p[0], QStringLiteral("MAX_FILE_SIZE")), QStringLiteral("10000"));
    EXPECT_EQ(wert(p[0], QStringLiteral("Datei")),
              QStringLiteral("<?php\r\n$Kurzname=\"Sp\\\"iel\\$1\";\r\n$spielart=\"Liga\";\r\n?>"));
    // Each entry of felder is itself an array: the first index picks the third field, Datei, and
    // the second its content type.
    EXPECT_EQ(p[0][QStringLiteral("felder")].toArray().at(2).toArray().at(2).toString(), QStringLiteral("text/plain"));
    EXPECT_EQ(p[0][QStringLiteral("zeichensatz")].toString(), QStringLiteral("UTF-8"));
    // The working copy stays after sending, unlike the site builder's generated files.
    EXPECT_TRUE(QFile::exists(post.Arbeitsordner + QStringLiteral("/spielname.inc")));

    EXPECT_EQ(p[1][QStringLiteral("pfad")].toString(), QStringLiteral("/site/spielupdatealles.php"));
    const QStringList n = namen(p[1]);
    // 33 leading fields, 20 players with 23 fields each and the key: 33 + 460 + 1 = 494. All
    // twenty blocks are sent although only one player is entered.
    ASSERT_EQ(n.size(), 33 + 20 * 23 + 1);
    EXPECT_EQ(n.mid(0, 15), (QStringList{"Kurzname", "Timeout", "Ort", "Bahnanlage", "Club", "Klasse", "Gruppe", "Datum",
                                         "Spielart", "Spielnr", "Spielbeginn", "Spielende", "Spieler", "Heim", "HeimWurf"}));
    // The 33 leading fields are 13 about the game and ten for each team: Heim starts at index 13,
    // Gast at 23 and the first player at 33.
    EXPECT_EQ(n.mid(22, 3), (QStringList{"HeimTotalMaP", "Gast", "GastWurf"}));
    EXPECT_EQ(n.mid(33, 23), (QStringList{"Spieler1Name", "Spieler1Vorname", "Spieler1Passnr", "Spieler1Gebdatum",
                                          "Spieler1Nation", "Spieler1Verband", "Spieler1Verein", "Spieler1Mannschaft",
                                          "Spieler1Gruppe", "Spieler1Platz", "Spieler1Spielbahn", "Spieler1Wurf",
                                          "Spieler1Volle", "Spieler1Abr", "Spieler1Fehler", "Spieler1Gesamt", "Spieler1SaP",
                                          "Spieler1MaP", "Spieler1Satz", "Spieler1Satz1", "Spieler1Satz2", "Spieler1Satz3",
                                          "Spieler1Satz4"}));
    EXPECT_EQ(n.mid(n.size() - 2), (QStringList{"Spieler20Satz4", "Token"}));
    EXPECT_EQ(wert(p[1], QStringLiteral("Timeout")), QStringLiteral("3"));
    EXPECT_EQ(wert(p[1], QStringLiteral("Ort")), QStringLiteral("Hausen"));
    EXPECT_EQ(wert(p[1], QStringLiteral("Bahnanlage")), QStringLiteral("Sporthalle Nord"));
    // The post does not send the stored text "Liga" alone but adds the kind of game to it.
    EXPECT_EQ(wert(p[1], QStringLiteral("Spielart")), QStringLiteral("Liga Ergebnisspiel"));
    EXPECT_EQ(wert(p[1], QStringLiteral("Spieler1Name")), QStringLiteral("Müller"));
    // An empty text is sent as a single blank, not as an empty field.
    EXPECT_EQ(wert(p[1], QStringLiteral("Spieler1Verband")), QStringLiteral(" "));
    EXPECT_EQ(wert(p[1], QStringLiteral("HeimSaP")), QStringLiteral("0.0"));
    EXPECT_EQ(status.last(), QStringLiteral("ok"));
    // Sending also stores the completed address, with scheme and closing slash, in the shared web
    // job.
    EXPECT_EQ(WebAuftrag().Adresse, QStringLiteral("http://127.0.0.1:%1/site/").arg(port));
}

TEST_F(SitePost, RefusedGameNameFileStopsTheFullPost)
{
    starten(QStringLiteral("Fehler"));
    w.WebUpdateAdresse = QStringLiteral("127.0.0.1:%1/site/").arg(port);
    // A refusal by the script is reported as false and a status message; an exception is kept for
    // failures of the connection or the HTTP request.
    EXPECT_FALSE(post.SpielMySQLSenden(w, true));
    ASSERT_EQ(posts().size(), 1);
    EXPECT_EQ(status.last(), QStringLiteral("Übertragung gescheitert"));
}

TEST_F(SitePost, UpdatePostCarriesTheChangingFieldsOnly)
{
    starten(QStringLiteral("Upload Ok"));
    // This address already has scheme and slash, so the path must be /spielupdate.php without a
    // doubled slash.
    w.WebUpdateAdresse = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    ASSERT_TRUE(post.SpielMySQLSenden(w, false));
    const QList<QJsonObject> p = posts();
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0][QStringLiteral("pfad")].toString(), QStringLiteral("/spielupdate.php"));
    const QStringList n = namen(p[0]);
    // 19 + 280 + 1 = 300 fields. A player block has 14 fields instead of 23, because the nine
    // before Platz in the full post, from name to group, are left out.
    ASSERT_EQ(n.size(), 19 + 20 * 14 + 1);
    EXPECT_EQ(n.mid(0, 3), (QStringList{"Kurzname", "HeimWurf", "HeimVolle"}));
    EXPECT_EQ(n.mid(19, 2), (QStringList{"Spieler1Platz", "Spieler1Spielbahn"}));
}

TEST_F(SitePost, NothingPostedWithoutShortNameOrAddressAndErrorsThrow)
{
    w.WebUpdateAdresse.clear();
    EXPECT_FALSE(post.SpielMySQLSenden(w, true));
    // Any text will do as the address here: now only the missing short name can stop the post.
    w.WebUpdateAdresse = QStringLiteral("x");
    w.Kurzname.clear();
    EXPECT_FALSE(post.SpielMySQLSenden(w, true));
    // Both refusals come before anything is written to the working folder.
    EXPECT_FALSE(QFile::exists(post.Arbeitsordner + QStringLiteral("/spielname.inc")));
    w.Kurzname = QStringLiteral("K");
    // No server is started in this test, so the connection fails. That must throw, while missing
    // settings merely return false.
    w.WebUpdateAdresse = QStringLiteral("127.0.0.1:%1").arg(TFtpTestServer::FreierPort());
    EXPECT_THROW(post.SpielMySQLSenden(w, false), TWebFehler);
}

// Three starters: finished (place 2), on lane 4, not yet started; one team.
void wettkampfEinrichten(TWettkDef &w)
{
    w.Art = TWettkArt::Einzelwettbewerb;
    w.Bezeichnung = QStringLiteral("Pokal");
    w.StarterAnzahl = 3;
    w.MannschaftAnzahl = 1;
    // All three starters get the same lane and place, so the differences the tests expect come
    // only from the flags set below.
    for (int n = 1; n <= 3; ++n) {
        w.Spielerliste[n] = n;
        w.Spieler[n].Name = QStringLiteral("S%1").arg(n);
        w.Spieler[n].Bahn = 4;
        w.Spieler[n].Platz = 2;
    }
    w.Spieler[1].Fertig = 1;
    // Starter 1 is both finished and brought in. Finished wins: place 2 is posted, and lane 0
    // instead of 4.
    w.Spieler[1].Eingewechselt = 1;
    // The posted total adds both results and is padded to four digits: 512 + 40 gives "0552".
    w.Spieler[1].Ergebnis1.Total = 512;
    w.Spieler[1].Ergebnis2.Total = 40;
    w.Spieler[1].AktErgebnis = 1;
    w.Spieler[1].Ergebnis1.TotalText.setText(QStringLiteral("512"));
    w.Spieler[2].Eingewechselt = 1;
    w.Spieler[2].Ergebnis1.Total = 7;
    w.Mannschaftsliste[1] = 1;
    w.Mannschaften[1].Name = QStringLiteral("Team");
    w.Mannschaften[1].Spieler = 3;
    w.Mannschaften[1].Platz = 1;
}

TEST_F(SitePost, CompetitionFullPostListsStartersAndTeamsInOrder)
{
    starten(QStringLiteral("Upload Ok"));
    w.WebUpdateAdresse = QStringLiteral("127.0.0.1:%1/site").arg(port);
    wettkampfEinrichten(w);
    ASSERT_TRUE(post.WettkMySQLSenden(w, true));
    const QList<QJsonObject> p = posts();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[1][QStringLiteral("pfad")].toString(), QStringLiteral("/site/wettkupdatealles.php"));
    const QStringList n = namen(p[1]);
    // Here the number of blocks follows the record, not a fixed twenty: 14 + 3 * 23 + 10 + 1 = 94
    // fields.
    ASSERT_EQ(n.size(), 14 + 3 * 23 + 10 + 1);
    EXPECT_EQ(n.mid(0, 14), (QStringList{"Kurzname", "Timeout", "Ort", "Bahnanlage", "Club", "Wettkname", "Gruppe", "Datum",
                                         "Spielbeginn", "Spielende", "Wettkart", "Wettknr", "Spieler", "Mannschaften"}));
    // Not the same block as for team games: Spielbahn comes before Platz, and there is a Total but
    // no MaP.
    EXPECT_EQ(n.mid(14, 23),
              (QStringList{"Spieler1Name", "Spieler1Vorname", "Spieler1Passnr", "Spieler1Gebdatum", "Spieler1Nation",
                           "Spieler1Verband", "Spieler1Verein", "Spieler1Mannschaft", "Spieler1Gruppe", "Spieler1Spielbahn",
                           "Spieler1Platz", "Spieler1Wurf", "Spieler1Volle", "Spieler1Abr", "Spieler1Fehler",
                           "Spieler1Gesamt", "Spieler1Total", "Spieler1SaP", "Spieler1Satz", "Spieler1Satz1",
                           "Spieler1Satz2", "Spieler1Satz3", "Spieler1Satz4"}));
    EXPECT_EQ(n.mid(14 + 3 * 23, 10),
              (QStringList{"Mannschaft1Name", "Mannschaft1Gruppe", "Mannschaft1Nation", "Mannschaft1Spieler",
                           "Mannschaft1Wurf", "Mannschaft1Volle", "Mannschaft1Abr", "Mannschaft1Fehler",
                           "Mannschaft1Gesamt", "Mannschaft1Platz"}));
    // A lane is posted only for a starter who is playing and a place only for a finished one, so
    // starter 2 has lane 4 and place 0, and starter 3 has 0 for both.
    const struct {
        const char *feld, *wert;
    } werte[] = {
        {"Wettkname", "Pokal"},      {"Spieler", "3"},           {"Mannschaften", "1"},
        {"Spieler1Spielbahn", "0"},  {"Spieler1Platz", "2"},     {"Spieler1Total", "0552"},
        {"Spieler1Gesamt", "512"},   {"Spieler2Spielbahn", "4"}, {"Spieler2Platz", "0"},
        {"Spieler2Total", "0007"},   {"Spieler3Spielbahn", "0"}, {"Spieler3Platz", "0"},
        {"Mannschaft1Spieler", "3"}, {"Mannschaft1Platz", "1"},
    };
    // The second name is soll because wert would hide the helper function called in the loop.
    for (const auto &[feld, soll] : werte)
        EXPECT_EQ(wert(p[1], QString::fromLatin1(feld)), QString::fromLatin1(soll)) << feld;
}

TEST_F(SitePost, CompetitionUpdateDetailsOnlyStartersOnALaneOrFinished)
{
    starten(QStringLiteral("Upload Ok"));
    w.WebUpdateAdresse = QStringLiteral("127.0.0.1:%1").arg(port);
    wettkampfEinrichten(w);
    ASSERT_TRUE(post.WettkMySQLSenden(w, false));
    const QList<QJsonObject> p = posts();
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0][QStringLiteral("pfad")].toString(), QStringLiteral("/wettkupdate.php"));
    const QStringList n = namen(p[0]);
    // Starters 1 and 2 send 24 fields each, starter 3 just one, the team seven: 3 + 48 + 1 + 7 + 1
    // = 60.
    ASSERT_EQ(n.size(), 3 + 2 * 24 + 1 + 7 + 1);
    // The block has one field more than in the full post, the Nummer after Platz.
    EXPECT_EQ(n.mid(3 + 9, 4), (QStringList{"Spieler1Spielbahn", "Spieler1Platz", "Spieler1Nummer", "Spieler1Wurf"}));
    EXPECT_EQ(n.mid(3 + 2 * 24, 2), (QStringList{"Spieler3Nummer", "Mannschaft1Name"}));
    EXPECT_EQ(wert(p[0], QStringLiteral("Spieler2Nummer")), QStringLiteral("2"));
    // 0 stands for a starter without details; the others send their own number.
    EXPECT_EQ(wert(p[0], QStringLiteral("Spieler3Nummer")), QStringLiteral("0"));
    EXPECT_EQ(n.mid(n.size() - 2), (QStringList{"Mannschaft1Platz", "Token"}));
}
