// Web, live-ticker and league uploads of a running slot and their timers.
#include "data/settings/einstellungen.h"
#include "engine/live/liveupload.h"
#include "engine/live/mannschaftsspiel.h"
#include "engine/ports.h"
#include "engine/slots/wettkampf.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "livespiel.h"

#include <gtest/gtest.h>

namespace {

class TUploadProtokoll : public TUploadFehlt {
public:
    QStringList Aufrufe;
    QList<qint32> Arten;   // the update mode of each website upload
    bool Erfolg = true;
    bool WebSenden(int slot, bool voll, qint32 art, bool *fehler) override
    {
        Arten << art;
        const bool ok = merke(QStringLiteral("Web %1 %2").arg(slot).arg(voll));
        if (fehler)
            *fehler = !ok;
        return ok;
    }
    bool LivetickerSenden(int slot, bool voll) override
    {
        return merke(QStringLiteral("Ticker %1 %2").arg(slot).arg(voll));
    }
    bool LigawebSenden(int slot) override { return merke(QStringLiteral("Liga %1").arg(slot)); }

private:
    bool merke(const QString &z)
    {
        Aufrufe << z;
        return Erfolg;
    }
};

class Uploads : public ::testing::Test {
protected:
    TLiveSpiel s;
    TWettkDef &w = s.w;
    TUploadProtokoll port;
    TLiveUploads &u = LiveUploads();
    TEnginePorts vorher{};

    void SetUp() override
    {
        TEnginePorts p = EnginePorts();
        p.upload = &port;
        vorher = EnginePortsSetzen(p);
    }
    void TearDown() override { EnginePortsSetzen(vorher); }

    // Another slot whose game runs.
    TWettkDef &zweiterSlot()
    {
        WettkBelegt[2] = 1;
        TWettkDef &z = WettkDaten(2);
        z.Art = TWettkArt::Mannschaftsspiel;
        z.SpielLaeuft = 1;
        return z;
    }
};

// A team game starting on the lanes: both questions answered yes, the first full uploads go
// out, both timers keep their minute tick (the website counts three ticks before its next
// upload) and the league link counts its seconds.
TEST_F(Uploads, SpielbeginnAufDenBahnen)
{
    s.MannschaftsspielAnlegen();
    w.WebUpdate = 3;
    w.LivetickerUpdate = 2;
    w.LigawebUpdateMode = 30;
    w.LigawebZaehler = 12;
    s.Umgebung.Dialoge.Antworten = {mrJa, mrJa};
    MannschaftsspielStarten(1);
    s.Takt();
    ASSERT_EQ(w.SpielLaeuft, 1);
    const auto &fragen = s.Umgebung.Dialoge.Fragen;
    ASSERT_EQ(fragen.size(), 2u);
    EXPECT_EQ(fragen[0].zeile1, QStringLiteral("Website Live aktivieren ?"));
    EXPECT_EQ(fragen[1].zeile1, QStringLiteral("Liveticker aktivieren ?"));
    EXPECT_EQ(port.Aufrufe, (QStringList{QStringLiteral("Web 1 1"), QStringLiteral("Ticker 1 1")}));
    EXPECT_TRUE(u.TimerWebUpdate.isActive());
    EXPECT_EQ(u.TimerWebUpdate.interval(), 60000);
    EXPECT_TRUE(u.TimerLiveticker.isActive());
    EXPECT_EQ(u.TimerLiveticker.interval(), 60000);
    EXPECT_TRUE(u.TimerLigaweb.isActive());
    EXPECT_EQ(u.TimerLigaweb.interval(), 1000);
    EXPECT_EQ(w.LigawebZaehler, 0);

    // the ticker's code 2 sends on every third tick, the website's 3 on every fourth
    port.Aufrufe.clear();
    for (int i = 0; i < 4; ++i) {
        u.TimerWebUpdateGo();
        u.TimerLivetickerGo();
    }
    EXPECT_EQ(port.Aufrufe, (QStringList{QStringLiteral("Ticker 1 0"), QStringLiteral("Web 1 0")}));
    EXPECT_TRUE(u.TimerWebUpdate.isActive());
    EXPECT_EQ(u.TimerWebUpdate.interval(), 60000);
    EXPECT_EQ(u.TimerLiveticker.interval(), 60000);

    // a failing ticker update leaves its timer off
    port.Erfolg = false;
    port.Aufrufe.clear();
    for (int i = 0; i < 2; ++i)
        u.TimerLivetickerGo();
    EXPECT_EQ(port.Aufrufe, QStringList{QStringLiteral("Ticker 1 0")});
    EXPECT_FALSE(u.TimerLiveticker.isActive());
    port.Erfolg = true;

    // 30 is taken as seconds: the 31st tick uploads and the count starts again.
    port.Aufrufe.clear();
    for (int i = 0; i < 30; ++i)
        u.TimerLigawebGo();
    EXPECT_TRUE(port.Aufrufe.isEmpty());
    EXPECT_EQ(w.LigawebZaehler, 30);
    u.TimerLigawebGo();
    EXPECT_EQ(port.Aufrufe, QStringList{QStringLiteral("Liga 1")});
    EXPECT_EQ(w.LigawebZaehler, 0);
}

// A no, or a first upload that fails, switches the upload off for the slot.
TEST_F(Uploads, NeinOderFehlerSchaltetAb)
{
    struct TFall {
        int antwort;
        bool erfolg;
        int web;
        int aufrufe;
    };
    for (const TFall &f : {TFall{mrJa, true, 5, 1}, TFall{mrJa, false, 0, 1}, TFall{mrNein, true, 0, 0}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(f.antwort).arg(f.erfolg).toStdString());
        s.MannschaftsspielAnlegen();
        w.WebUpdate = 5;
        w.LivetickerUpdate = -1;
        port.Aufrufe.clear();
        port.Erfolg = f.erfolg;
        s.Umgebung.Dialoge.Antworten = {f.antwort, f.antwort};
        Live::UploadsBeginn(w, 1);
        EXPECT_EQ(w.WebUpdate, f.web);
        EXPECT_EQ(w.LivetickerUpdate, f.web == 0 ? 0 : -1);
        EXPECT_EQ(port.Aufrufe.size(), 2 * f.aufrufe);
        u.Zuruecksetzen();
    }
}

// A competition's ticker keeps the minute tick and has no league step; the league link feeds
// one game at a time.
TEST_F(Uploads, WettkampfUndLigaNurEinSpiel)
{
    s.EinzelwettbewerbAnlegen();
    w.LivetickerUpdate = 4;
    w.LigawebUpdateMode = 30;
    s.Umgebung.Dialoge.Antworten = {mrJa};
    Live::UploadsBeginn(w, 1);
    EXPECT_EQ(u.TimerLiveticker.interval(), 60000);
    EXPECT_TRUE(u.TimerLiveticker.isActive());
    EXPECT_FALSE(u.TimerLigaweb.isActive());
    EXPECT_EQ(w.LigawebUpdateMode, 30);

    u.Zuruecksetzen();
    s.MannschaftsspielAnlegen();
    w.LivetickerUpdate = 0;
    zweiterSlot().LigawebUpdateMode = 30;
    Live::UploadsBeginn(w, 1);
    EXPECT_EQ(w.LigawebUpdateMode, 0);
    EXPECT_FALSE(u.TimerLigaweb.isActive());
}

// The timer ticks serve running slots with a timed value only, each in its own update mode;
// the league link takes values below 20 as minutes.
TEST_F(Uploads, TimerBedienenLaufendeSlots)
{
    s.MannschaftsspielAnlegen();
    w.SpielLaeuft = 1;
    w.WebUpdate = 2;
    const qint32 programmArt = ::WebUpdateArt;
    ::WebUpdateArt = 1;
    w.WebUpdateArt = 3;
    w.LigawebUpdateMode = 2;
    TWettkDef &z = zweiterSlot();
    z.WebUpdate = -1;
    WettkBelegt[3] = 1;
    WettkDaten(3).WebUpdate = 4;   // not running
    for (int i = 0; i < 3; ++i)
        u.TimerWebUpdateGo();
    EXPECT_EQ(port.Aufrufe, QStringList{QStringLiteral("Web 1 0")});
    EXPECT_EQ(port.Arten, QList<qint32>{3});
    // the engine's own moments keep the program's mode
    port.Arten.clear();
    Live::UploadsEnde(w, 1);
    EXPECT_EQ(port.Arten, QList<qint32>{1});
    ::WebUpdateArt = programmArt;
    port.Aufrufe.clear();
    for (int i = 0; i < 120; ++i)
        u.TimerLigawebGo();
    EXPECT_TRUE(port.Aufrufe.isEmpty());
    u.TimerLigawebGo();
    EXPECT_EQ(port.Aufrufe, QStringList{QStringLiteral("Liga 1")});
}

// A slot with value n is served on every (n + 1)-th minute tick; -1 never by the timer; a
// slot whose game does not run keeps its count.
TEST_F(Uploads, WebsiteTimerZaehltJeSlot)
{
    u.Zuruecksetzen();
    s.MannschaftsspielAnlegen();
    w.SpielLaeuft = 1;
    w.WebUpdate = 5;
    TWettkDef &z = zweiterSlot();
    z.WebUpdate = -1;
    WettkBelegt[3] = 1;
    TWettkDef &dritter = WettkDaten(3);
    dritter.Art = TWettkArt::Mannschaftsspiel;
    dritter.WebUpdate = 2;
    dritter.SpielLaeuft = 1;
    QList<int> bedient;
    for (int tick = 1; tick <= 18; ++tick) {
        if (tick == 3)
            dritter.SpielLaeuft = 0;   // its count stays at 2
        port.Aufrufe.clear();
        u.TimerWebUpdateGo();
        if (port.Aufrufe.contains(QStringLiteral("Web 1 0")))
            bedient << tick;
        EXPECT_FALSE(port.Aufrufe.contains(QStringLiteral("Web 2 0")));
        EXPECT_FALSE(port.Aufrufe.contains(QStringLiteral("Web 3 0")));
        EXPECT_EQ(u.TimerWebUpdate.interval(), 60000);
    }
    EXPECT_EQ(bedient, (QList<int>{6, 12, 18}));
    EXPECT_EQ(u.WebUpdateZaehler[3], 2);
    dritter.SpielLaeuft = 1;
    port.Aufrufe.clear();
    u.TimerWebUpdateGo();
    EXPECT_EQ(port.Aufrufe, QStringList{QStringLiteral("Web 3 0")});
    dritter.SpielLaeuft = 0;
    u.Zuruecksetzen();
}

// Set ends: -1 uploads after every set, another negative value once the player has finished;
// the league system gets the results when he has finished or the value is -1 or timed.
TEST_F(Uploads, NachDemSatz)
{
    struct TFall {
        int wert;
        bool fertig;
        bool web;
        bool liga;
    };
    const TFall faelle[] = {{-1, false, true, true}, {-1, true, true, true}, {-2, false, false, false},
                            {-2, true, true, true},  {3, false, false, true}, {3, true, false, true},
                            {0, true, false, false}};
    s.MannschaftsspielAnlegen();
    for (const TFall &f : faelle) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(f.wert).arg(f.fertig).toStdString());
        w.WebUpdate = w.LivetickerUpdate = w.LigawebUpdateMode = f.wert;
        port.Aufrufe.clear();
        Live::UploadsSatzende(w, 1, f.fertig);
        EXPECT_EQ(port.Aufrufe.contains(QStringLiteral("Web 1 0")), f.web);
        EXPECT_EQ(port.Aufrufe.contains(QStringLiteral("Ticker 1 0")), f.web);
        EXPECT_EQ(port.Aufrufe.contains(QStringLiteral("Liga 1")), f.liga);
    }
    // A competition's round change sends the whole competition to the ticker.
    w.WebUpdate = -2;
    w.LivetickerUpdate = 5;
    port.Aufrufe.clear();
    Live::UploadsDurchgang(w, 1, true);
    EXPECT_EQ(port.Aufrufe, (QStringList{QStringLiteral("Web 1 0"), QStringLiteral("Ticker 1 1")}));
    port.Aufrufe.clear();
    Live::UploadsDurchgang(w, 1, false);
    EXPECT_TRUE(port.Aufrufe.isEmpty());
}

// The end of play: the final uploads; the timers stay on only while another running slot
// uploads by timer.
TEST_F(Uploads, SpielendeHaeltTimerNurFuerAndere)
{
    s.MannschaftsspielAnlegen();
    w.WebUpdate = 2;
    w.LivetickerUpdate = 2;
    TWettkDef &z = zweiterSlot();
    z.WebUpdate = 1;
    z.LivetickerUpdate = -1;
    u.TimerWebUpdate.start();
    u.TimerLiveticker.start();
    Live::UploadsEnde(w, 1);
    EXPECT_EQ(port.Aufrufe, (QStringList{QStringLiteral("Web 1 1"), QStringLiteral("Ticker 1 1")}));
    EXPECT_TRUE(u.TimerWebUpdate.isActive());
    EXPECT_FALSE(u.TimerLiveticker.isActive());
    z.SpielLaeuft = 0;
    Live::UploadsEnde(w, 1);
    EXPECT_FALSE(u.TimerWebUpdate.isActive());
}

// A training asks nothing and uploads nothing at its begin and round change, even with every
// upload set to "each set"; its end makes the final uploads as a competition's end does.
TEST_F(Uploads, TrainingNurAmEnde)
{
    s.TrainingAnlegen();
    w.WebUpdate = w.LivetickerUpdate = w.LigawebUpdateMode = -1;
    auto runde = [&] {
        s.Umgebung.Dialoge.Antworten = {mrJa};
        WettkampfStartStop(true);
        s.Takt();
        for (int bahn : {1, 2}) {
            for (std::uint16_t kegel : {0x01FF, 0x001F, 0x0007})
                s.Wurf(bahn, kegel);
            s.Satzende(bahn);
        }
    };
    runde();
    runde();
    EXPECT_EQ(w.Durchgang, 2);
    EXPECT_EQ(w.Status, TWettkStatus::Angehalten);
    EXPECT_TRUE(port.Aufrufe.isEmpty()) << port.Aufrufe.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(s.Umgebung.Dialoge.Fragen.size(), 2u);   // "Training starten ?", "Training fortsetzen ?"
    s.Umgebung.Dialoge.Antworten = {mrJa};
    WettkampfStartStop(true);
    s.Takt(2);
    s.EndeTimer();
    EXPECT_EQ(w.Status, TWettkStatus::Fertig);
    EXPECT_EQ(port.Aufrufe, (QStringList{QStringLiteral("Web 1 1"), QStringLiteral("Ticker 1 1")}));
}

} // namespace
