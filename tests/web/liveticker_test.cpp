// The live ticker's posts against a recording HTTP server standing in for the ticker service.
#include "comms/web/liveticker.h"
#include "comms/web/weboptionen.h"
#include "comms/web/webseiten.h"
#include "comms/web/webupload.h"
#include "comms/web/webwerte.h"
#include "data/anmeldung.h"
#include "engine/live/liveupload.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/webinfo.h"
#include "support/comms/httpsformserver.h"
#include "support/comms/posttestserver.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Keeps every status text in order, so tests can check the last one as well as those before it.
struct TStatusliste : IWebstatus {
    QStringList texte;
    void Melden(const QString &text) override { texte << text; }
};

// Redirects the ticker to a local recording server and puts one team match into slot 1. Nearly
// everything it touches is global, such as the address, the engine ports, the status port and the
// slot, so TearDown has to undo what SetUp changes.
class TickerPost : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Starten(QStringLiteral("ok")));
        // Kept for TearDown, and also for the test that looks at the built-in address.
        alteAdresse = LivetickerAdresse;
        LivetickerAdresse = QStringLiteral("http://127.0.0.1:%1/").arg(server.Port());
        // Starts from the current ports and swaps the upload alone. EnginePortsSetzen hands back
        // the previous set, which TearDown installs again.
        TEnginePorts p = EnginePorts();
        p.upload = &WebUpload();
        vorher = EnginePortsSetzen(p);
        WettkBelegt[1] = 1;
        TWettkDef &w = WettkDaten(1);
        // Clears the slot first, so that no field from an earlier test ends up in a post.
        w = TWettkDef{};
        w.Art = TWettkArt::Mannschaftsspiel;
        w.SpielLaeuft = 1;
        w.Verband = QStringLiteral("DKB");
        w.ClubKopie = QStringLiteral("KSV");
        w.LivetickerPasswort = QStringLiteral("tick-1");
        // The code for sending at a player change; values from 1 up are also passed on as the
        // timeout.
        w.LivetickerUpdate = -2;
        w.Kurzname = QStringLiteral("KSV-SG");
        w.Bezeichnung = QStringLiteral("Landesliga");
        w.Mannschaftsliste[1] = 1;
        w.Mannschaften[1].Name = QStringLiteral("KSV");
        w.Spielerliste[1] = 1;
        w.Spieler[1].Name = QStringLiteral("Huber");
        w.Spieler[1].Eingewechselt = 1;
        w.Spieler[1].Bahn = 2;
        w.Spieler[1].Ergebnis1.Satz[2].VolleText.setText(QStringLiteral("98"));
        // Held by a pointer so that the replacement can begin here and end at a chosen moment in
        // TearDown, before the status list it points to is destroyed.
        statusErsatz = std::make_unique<TPortErsatz<decltype(Webstatus), IWebstatus>>(Webstatus, &status);
    }
    void TearDown() override
    {
        statusErsatz.reset();
        EnginePortsSetzen(vorher);
        // The upload object is shared by the whole process, and a test may have started its timer.
        LiveUploads().Zuruecksetzen();
        WettkDaten(1) = TWettkDef{};
        WettkBelegt[1] = 0;
        LivetickerAdresse = alteAdresse;
        LivetickerWettkampf.clear();
        AktWettkNr = 0;
    }
    static QStringList namen(const QJsonObject &p) { return TPostTestServer::Namen(p); }
    static QString wert(const QJsonObject &p, const char *name) { return TPostTestServer::Wert(p, QString::fromLatin1(name)); }
    TPostTestServer server;
    QString alteAdresse;
    TEnginePorts vorher{};
    TStatusliste status;
    std::unique_ptr<TPortErsatz<decltype(Webstatus), IWebstatus>> statusErsatz;
    ScriptedDialogs dialoge;
};

} // namespace

// Code -2: nothing on the timer, nothing at a set end without a player change, the update at
// one with it; it carries the played players only.
TEST_F(TickerPost, PlayerChangeCodeSendsOnlyAtAChange)
{
    TWettkDef &w = WettkDaten(1);
    // The ticks are called by hand, so the test need not wait for real time to pass.
    LiveUploads().TimerLiveticker.start();
    for (int i = 0; i < 3; ++i)
        LiveUploads().TimerLivetickerGo();
    // The last argument says whether a player changed at this set end; it is the only difference
    // between this call and the one that posts.
    Live::UploadsSatzende(w, 1, false);
    EXPECT_TRUE(server.Posts().isEmpty());
    Live::UploadsSatzende(w, 1, true);
    const QList<QJsonObject> p = server.Posts();
    // Fatal, because p[0] is read next and must exist.
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0][QStringLiteral("pfad")].toString(), QStringLiteral("/Eingabe/spielupdate.php"));
    const QStringList n = namen(p[0]);
    EXPECT_EQ(n.mid(0, 6), (QStringList{"Verband", "Club", "Passwort", "Kurzname", "HeimWurf", "HeimVolle"}));
    EXPECT_EQ(n.mid(13, 2), (QStringList{"GastWurf", "GastVolle"}));
    // Four head fields, nine fields for each side and 17 for the player make 39. So the guest
    // fields start at 4 + 9 = 13 and the player block at 4 + 18 = 22.
    EXPECT_EQ(n.size(), 4 + 18 + 17) << "one played player";
    EXPECT_EQ(n.mid(22, 6), (QStringList{"Spieler1Spielbahn", "Spieler1Wurf", "Spieler1Satz", "Spieler1SaP", "Spieler1MaP",
                                         "Spieler1Volle1"}));
    EXPECT_EQ(n.last(), QStringLiteral("Spieler1Fehler4"));
    // The index in Satz is the number in the field name: Satz[2] fills Volle2.
    EXPECT_EQ(wert(p[0], "Spieler1Volle2"), QStringLiteral("98"));
    EXPECT_EQ(wert(p[0], "Passwort"), QStringLiteral("tick-1"));
    EXPECT_FALSE(n.contains(QStringLiteral("Token")));
}

// The full team post: head fields in order, "Timeout" 5 for a code below 1, the competition
// name rule, the kind's suffix, 20 player blocks; the reply reaches the status bars.
TEST_F(TickerPost, FullTeamPostHeadAndCompetitionName)
{
    TWettkDef &w = WettkDaten(1);
    w.Spielart.setText(QStringLiteral("Liga"));
    // With set points on, the kind "Liga" is sent as "Liga Punktespiel".
    w.Satzpunkte = 1;
    // TearDown does not restore these two globals, so the test puts them back itself after the
    // first post.
    const QString ort = AktClub.Ort, anlage = VorgabeClub;
    AktClub.Ort = QStringLiteral("Hausen");
    VorgabeClub = QStringLiteral("Sporthalle Nord");
    ASSERT_TRUE(WebUpload().LivetickerSenden(1, true));
    AktClub.Ort = ort;
    VorgabeClub = anlage;
    // A name set here takes precedence over the slot's Bezeichnung. It was empty for the first
    // post, which therefore carried "Landesliga".
    LivetickerWettkampf = QStringLiteral("Pokal der Besten");
    w.LivetickerUpdate = 7;
    ASSERT_TRUE(WebUpload().LivetickerSenden(1, true));
    const QList<QJsonObject> p = server.Posts();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0][QStringLiteral("pfad")].toString(), QStringLiteral("/Eingabe/spielupdatealles.php"));
    const QStringList n = namen(p[0]);
    EXPECT_EQ(n.mid(0, 18), (QStringList{"Verband", "Club", "Passwort", "Timeout", "Kurzname", "Ort", "Bahnanlage",
                                         "Wettkname", "Klasse", "Gruppe", "Datum", "Spielart", "Spielnr", "Spielbeginn",
                                         "Spielende", "Spieler", "Heim", "Gast"}));
    // 36 fields come before the players, then 20 blocks of 21, which gives 456. Empty places are
    // sent too, unlike in the update. A block has four fields more than the update's 17, the
    // personal ones in front of Spielbahn.
    EXPECT_EQ(n.size(), 36 + 20 * 21);
    EXPECT_EQ(n.mid(36, 9), (QStringList{"Spieler1Name", "Spieler1Vorname", "Spieler1Passnr", "Spieler1Gebdatum",
                                         "Spieler1Spielbahn", "Spieler1Wurf", "Spieler1Satz", "Spieler1SaP", "Spieler1MaP"}));
    EXPECT_EQ(wert(p[0], "Timeout"), QStringLiteral("5"));
    EXPECT_EQ(wert(p[0], "Ort"), QStringLiteral("Hausen"));
    EXPECT_EQ(wert(p[0], "Bahnanlage"), QStringLiteral("Sporthalle Nord"));
    EXPECT_EQ(wert(p[0], "Wettkname"), QStringLiteral("Landesliga"));
    EXPECT_EQ(wert(p[0], "Spielart"), QStringLiteral("Liga Punktespiel"));
    EXPECT_EQ(wert(p[0], "Spieler1Spielbahn"), QStringLiteral("2"));
    // The slot's code is now 7 and goes out unchanged, whereas -2 was replaced by 5 in the first
    // post.
    EXPECT_EQ(wert(p[1], "Timeout"), QStringLiteral("7"));
    EXPECT_EQ(wert(p[1], "Wettkname"), QStringLiteral("Pokal der Besten"));
    // The test server answers "ok", so this text can only be the reply.
    EXPECT_EQ(status.texte.last(), QStringLiteral("ok"));
    EXPECT_TRUE(status.texte.contains(QString())) << "the status is cleared first";
}

// A competition: only selected starters, the place from the result block unless the view is
// the sum, the starters' lane only while on a lane; the update numbers the played starters.
TEST_F(TickerPost, CompetitionPlacesAndUpdateNumbers)
{
    TWettkDef &w = WettkDaten(1);
    w.Art = TWettkArt::Einzelwettbewerb;
    w.StarterAnzahl = 3;
    w.Anzeigestand = QStringLiteral("Vorstart");
    for (int n = 1; n <= 3; ++n) {
        w.Spielerliste[n] = n;
        // Resets the entry, which also removes the fixture's values from player 1.
        w.Spieler[n] = TSpielerDef{};
        w.Spieler[n].Name = QStringLiteral("S%1").arg(n);
        // Selects starters 1 and 2 and leaves out 3.
        w.Spieler[n].Startbereit = n != 3;
    }
    TSpielerDef &fertig = w.Spieler[1];
    fertig.Fertig = 1;
    fertig.Bahn = 4;
    // Two different places are stored, 9 here and 2 in the result block, so the checks can tell
    // which one a post used.
    fertig.Platz = 9;
    fertig.Ergebnis1.Platz = 2;
    fertig.Ergebnis1.Total = 412;
    fertig.Ergebnis2.Total = 30;
    w.Spieler[2].Eingewechselt = 1;
    w.Spieler[2].Bahn = 3;
    const TFormfelder voll = Liveticker::WettkVoll(w);
    // Returns the first field of that name. The marker separates a field that was not sent from
    // one sent with an empty value.
    const auto feld = [](const TFormfelder &f, const char *name) {
        for (const auto &[n, v] : f)
            if (n == QLatin1String(name))
                return v;
        return QStringLiteral("<fehlt>");
    };
    EXPECT_EQ(feld(voll, "Spieler1Platz"), QStringLiteral("2"));
    // Starter 1 has finished, so the full post gives lane 0 although lane 4 is still stored.
    EXPECT_EQ(feld(voll, "Spieler1Spielbahn"), QStringLiteral("0"));
    // The sum of both results, 412 + 30 = 442, filled up to four digits.
    EXPECT_EQ(feld(voll, "Spieler1Total"), QStringLiteral("0442"));
    EXPECT_EQ(feld(voll, "Spieler2Spielbahn"), QStringLiteral("3"));
    EXPECT_EQ(feld(voll, "Spieler2Platz"), QStringLiteral("0"));
    EXPECT_EQ(feld(voll, "Spieler3Name"), QStringLiteral("<fehlt>")) << "not selected";
    // The same position holds "Spieler" in the team post, so the two kinds have different heads.
    EXPECT_EQ(voll.at(15).first, QStringLiteral("Wettkart"));
    w.Anzeigestand = QStringLiteral("Summe");
    // The view alone decides: the same record now gives the 9 from the player instead of the 2
    // from the result block.
    EXPECT_EQ(feld(Liveticker::WettkVoll(w), "Spieler1Platz"), QStringLiteral("9"));

    const TFormfelder update = Liveticker::WettkUpdate(w);
    // The update sends the stored lane even for a finished starter, where the full post sent 0.
    EXPECT_EQ(feld(update, "Spieler1Spielbahn"), QStringLiteral("4"));
    EXPECT_EQ(feld(update, "Spieler1Nummer"), QStringLiteral("1"));
    EXPECT_EQ(feld(update, "Spieler2Platz"), QStringLiteral("0"));
    // A starter who has not played is sent with number 0 and without result fields such as Wurf.
    EXPECT_EQ(feld(update, "Spieler3Nummer"), QStringLiteral("0"));
    EXPECT_EQ(feld(update, "Spieler3Wurf"), QStringLiteral("<fehlt>"));

    // False asks for the short update, true for the full post; together with the kind of
    // competition this selects the script.
    ASSERT_TRUE(WebUpload().LivetickerSenden(1, false));
    ASSERT_EQ(server.Posts().size(), 1);
    EXPECT_EQ(server.Posts()[0][QStringLiteral("pfad")].toString(), QStringLiteral("/Eingabe/wettkupdate.php"));
}

// "Update senden" posts with the page's values and leaves the slot's own as they were; an
// unreachable service shows the error.
TEST_F(TickerPost, UpdateSendenKeepsTheSlotsValues)
{
    // The options window works on the current slot. TearDown sets the number back to 0.
    AktWettkNr = 1;
    TWeboptionen f;
    f.FormActivate();
    TSeiteLiveticker &s = *f.Liveticker;
    EXPECT_TRUE(s.BtnLivetickerSenden->isEnabled());
    s.ELivetickerVerband->setText(QStringLiteral("NBV"));
    s.ELivetickerClub->setText(QStringLiteral("TOP"));
    s.ELivetickerWettk->setText(QStringLiteral("Finale"));
    s.ELivetickerPasswort->setText(QStringLiteral("neu"));
    s.Intervall.Ein->setChecked(true);
    s.Intervall.Zeit->setChecked(true);
    // Not a number, so no usable interval results and the post falls back to a timeout of 5.
    s.Intervall.Minuten->setText(QStringLiteral("x"));
    s.BtnLivetickerSenden->click();
    const QList<QJsonObject> p = server.Posts();
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(wert(p[0], "Verband"), QStringLiteral("NBV"));
    EXPECT_EQ(wert(p[0], "Club"), QStringLiteral("TOP"));
    EXPECT_EQ(wert(p[0], "Passwort"), QStringLiteral("neu"));
    EXPECT_EQ(wert(p[0], "Timeout"), QStringLiteral("5"));
    EXPECT_EQ(wert(p[0], "Wettkname"), QStringLiteral("Finale"));
    // The typed values were needed for the post only, so all four fields must be back to what
    // SetUp wrote.
    const TWettkDef &w = WettkDaten(1);
    EXPECT_EQ(w.Verband, QStringLiteral("DKB"));
    EXPECT_EQ(w.ClubKopie, QStringLiteral("KSV"));
    EXPECT_EQ(w.LivetickerPasswort, QStringLiteral("tick-1"));
    EXPECT_EQ(w.LivetickerUpdate, -2);
    // The competition name is the exception: it lives in a global and not in the slot, and stays
    // as typed.
    EXPECT_EQ(LivetickerWettkampf, QStringLiteral("Finale"));

    // No service is expected on port 1, so the connection fails and the error path runs.
    LivetickerAdresse = QStringLiteral("http://127.0.0.1:1");
    s.BtnLivetickerSenden->click();
    // Counts both clicks, so the successful post before must not have shown a hint.
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Art::Hinweis), 1);
    // The slot's values have to come back after a failed post as well.
    EXPECT_EQ(WettkDaten(1).Verband, QStringLiteral("DKB"));
}

// "Club im Liveticker aufnehmen" opens the web page window in its admission mode, "Webseite
// betrachten" and "Wettkampf löschen" in its ticker mode, each on the ticker service with the
// page's values.
TEST_F(TickerPost, TickerPageButtonsOpenTheServicePages)
{
    // Hides the fixture member of the same name, which holds the engine ports and stays untouched.
    TWebinfo *vorher = Webinfo;
    TWebinfo fenster;
    Webinfo = &fenster;
    QList<int> seiten;
    // Takes over the running of modal dialogs: it notes the page number of a web window and
    // returns at once, so the clicks below do not block. The cast passes over dialogs of other
    // types.
    ModalAusfuehrenSetzen([&seiten](QDialog *d) {
        if (auto *i = dynamic_cast<TWebinfo *>(d))
            seiten << i->Seite;
        return 2;
    });
    TWeboptionen f;
    f.FormActivate();
    f.Liveticker->ELivetickerPasswort->setText(QStringLiteral("geheim"));
    f.Liveticker->BtnLivetickerAufnehmen->click();
    f.Liveticker->BtnLivetickerBetrachten->click();
    f.Liveticker->BtnLivetickerLoeschen->click();
    // The hook refers to the local list and Webinfo points to a local window, so both have to be
    // taken back before this function ends.
    ModalAusfuehrenSetzen(nullptr);
    Webinfo = vorher;
    // One entry per click in click order: 8 for the admission, then 4 for viewing and 4 for
    // deleting.
    EXPECT_EQ(seiten, (QList<int>{8, 4, 4}));
    // All three clicks fill the same window, so these are the values of the last one.
    EXPECT_EQ(fenster.Daten.TickerServer, LivetickerAdresse);
    EXPECT_EQ(fenster.Daten.Passwort, QStringLiteral("geheim"));
    // The ticker address ends with a slash. Cutting it off before the path is added leaves one
    // slash between them instead of two.
    EXPECT_EQ(WebinfoAnfrage(8, fenster.Daten).Adresse.toString(),
              LivetickerAdresse.chopped(1) + QStringLiteral("/Service/service.php"));
}

// The ticker service is reached over TLS: its built-in address is a secure one, and a full post
// goes through to a server that speaks only TLS.
TEST_F(TickerPost, ServiceAddressIsSecure)
{
    // Looks at the saved address, because SetUp has already pointed the global one to the local
    // plain HTTP server.
    EXPECT_TRUE(alteAdresse.startsWith(QStringLiteral("https://"))) << alteAdresse.toStdString();
    THttpsFormServer tls;
    ASSERT_TRUE(tls.Starten());
    // Sets the reply for this script. It differs from the plain server's "ok", so the last status
    // shows which server answered.
    tls.Antworten({{QStringLiteral("spielupdatealles.php"), QStringLiteral("angenommen")}});
    // Set after the server has started, since the host text comes from the running server.
    // TearDown restores the built-in address.
    LivetickerAdresse = QStringLiteral("https://") + tls.Host();
    ASSERT_TRUE(WebUpload().LivetickerSenden(1, true));
    const QList<QJsonObject> p = tls.Posts();
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(THttpsFormServer::Skript(p[0]), QStringLiteral("spielupdatealles.php"));
    EXPECT_EQ(status.texte.last(), QStringLiteral("angenommen"));
}
