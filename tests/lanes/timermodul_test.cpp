// Lane timer module and the lane start sequence.
#include "foundation/bahnzustand.h"
#include "support/db/portersatz.h"
#include "foundation/clock.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "lanes/adapters/canstart.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahnempfang.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/timermodul.h"
#include "support/lanes/bahntest.h"
#include "support/fixed_clock.h"

#include <algorithm>
#include <stdexcept>
#include <gtest/gtest.h>

namespace {

// Runs one second of lane operation: the queues drain, the lanes answer, the answers are read.
void sekunde(TBahnUmgebung &u)
{
    // The order matters: the answers must be read before Timer9Go runs, so that this tick already
    // sees them. CanEmpfangen returns true as long as it has read a frame, hence the empty loop
    // body.
    u.SendenBisLeer();
    while (CanEmpfangen()) {
    }
    u.Timer->Timer9Go();
}

TEST(TimermodulTest, LaneThatNeverReportsOnIsPromptedAndCancelGivesItUp)
{
    TBahnUmgebung u;
    // SlotBinden takes the lane first and then the slot, so both lanes belong to slot 1.
    u.SlotBinden(2, 1, WettkArtMannschaft);
    u.SlotBinden(1, 1, WettkArtMannschaft);
    u.Simulator->Einheit(2).Antwortet = false;
    for (int n : {1, 2}) {
        BahnEinschalten(n);
        BahnSpielstartAnmelden(n);
    }
    int tick = 0;
    // The limit of 30 ends the loop if no prompt comes; the ASSERT below then stops the test
    // before Fragen[0] is touched.
    while (u.Dialoge.Fragen.empty() && tick < 30) {
        sekunde(u);
        ++tick;
    }
    ASSERT_EQ(u.Dialoge.Fragen.size(), 1u);
    EXPECT_EQ(u.Dialoge.Fragen[0].art, DialogAnfrage::OkAbbrechen);
    EXPECT_EQ(u.Dialoge.Fragen[0].zeile1, QStringLiteral("Bahn 2 ist nicht eingeschaltet !"));
    EXPECT_EQ(u.Dialoge.Fragen[0].knopf, QStringLiteral("Prüfen"));
    // The switch-on itself is the first of the 24 wait ticks.
    EXPECT_EQ(tick, 23);
    // The default answer is "Abbrechen": the lane is given up, phase 2 finds it off and starts
    // it beside lane 1, which is on.
    EXPECT_FALSE(EinschaltenMaske & BahnBit(2));
    EXPECT_TRUE(u.Mannschaft.Aufrufe.contains(QStringLiteral("BahnBereit(2)")));
    // One lane that is on is enough to keep the start of slot 1.
    EXPECT_FALSE(u.Wettkaempfe.Aufrufe.contains(QStringLiteral("StartZuruecknehmen(1)")));
}

TEST(TimermodulTest, CancelOnEveryLaneTakesTheStartBack)
{
    TBahnUmgebung u;
    for (int n : {1, 2}) {
        u.SlotBinden(n, 1, WettkArtMannschaft);
        u.Simulator->Einheit(n).Antwortet = false;
        BahnEinschalten(n);
        BahnSpielstartAnmelden(n);
    }
    // Both lanes are prompted at tick 23; the further ticks let the sequence reach the notice and
    // show that nothing more is asked.
    for (int i = 0; i < 26; ++i)
        sekunde(u);
    ASSERT_EQ(u.Dialoge.Fragen.size(), 3u);
    EXPECT_EQ(u.Dialoge.Fragen[1].zeile1, QStringLiteral("Bahn 2 ist nicht eingeschaltet !"));
    EXPECT_EQ(u.Dialoge.Fragen[2].art, DialogAnfrage::Hinweis);
    EXPECT_EQ(u.Dialoge.Fragen[2].zeile1, QStringLiteral("Keine Bahn ist eingeschaltet, der Wettkampf wurde nicht gestartet !"));
    // Two lanes share slot 1, but the start is taken back once for the slot, not once for each
    // lane.
    EXPECT_EQ(u.Wettkaempfe.Aufrufe.count(QStringLiteral("StartZuruecknehmen(1)")), 1);
    EXPECT_TRUE(u.Mannschaft.Aufrufe.isEmpty());   // no lane is started on nothing
    EXPECT_EQ(EinschaltenMaske | StartMaske | SatzbeginnMaske, 0);
    for (int n : {1, 2}) {
        EXPECT_EQ(Bahnen[n].Wettk, 0);
        EXPECT_EQ(Bahnen[n].Zustand, 0);
    }
    EXPECT_FALSE(u.Timer->Timer9.isActive());
}

TEST(TimermodulTest, WithoutTheLaneLinkTheStartSaysSoOnceAndWaitsForNoLane)
{
    // the link is down: why the adapter did not open, or no adapter set at all
    struct TFall {
        const char *Status;
        const char *Zeile2;
    };
    for (const TFall &f : {TFall{"CAN Karte nicht gefunden !", "CAN-Bus: CAN Karte nicht gefunden !\nDer Wettkampf wurde nicht gestartet !"},
                           TFall{"", "Es ist keine CAN-Karte eingestellt.\nDer Wettkampf wurde nicht gestartet !"}}) {
        SCOPED_TRACE(f.Status);
        TBahnUmgebung u;
        CanTreiberSchliessen();
        CanVerbunden = false;
        CanZustand.StatusText = QString::fromUtf8(f.Status);
        for (int n : {1, 2, 3, 4}) {
            u.SlotBinden(n, 1, WettkArtMannschaft);
            BahnEinschalten(n);
            BahnSpielstartAnmelden(n);
        }
        // A silent lane would be prompted at tick 23, so 30 ticks with the notice alone show that
        // no lane is waited for.
        for (int i = 0; i < 30; ++i)
            sekunde(u);
        ASSERT_EQ(u.Dialoge.Fragen.size(), 1u);
        EXPECT_EQ(u.Dialoge.Fragen[0].art, DialogAnfrage::Hinweis);
        EXPECT_EQ(u.Dialoge.Fragen[0].zeile1, QStringLiteral("Die Verbindung zu den Bahnen ist nicht verfügbar !"));
        EXPECT_EQ(u.Dialoge.Fragen[0].zeile2, QString::fromUtf8(f.Zeile2));
        EXPECT_EQ(u.Wettkaempfe.Aufrufe.count(QStringLiteral("StartZuruecknehmen(1)")), 1);
        EXPECT_TRUE(u.Mannschaft.Aufrufe.isEmpty());
        EXPECT_EQ(EinschaltenMaske | StartMaske | SatzbeginnMaske, 0);
        EXPECT_FALSE(u.Timer->Timer9.isActive());
    }
}

TEST(TimermodulTest, CheckRetriesTheSwitchOnFromTheBeginning)
{
    TBahnUmgebung u;
    u.Simulator->Einheit(4).Antwortet = false;
    // mrOk presses the button "Prüfen", which retries the switch-on instead of giving the lane up.
    u.Dialoge.Antworten = {mrOk};
    BahnEinschalten(4);
    for (int i = 0; i < 23; ++i)
        sekunde(u);
    ASSERT_EQ(u.Dialoge.Fragen.size(), 1u);
    EXPECT_TRUE(EinschaltenMaske & BahnBit(4));
    // The retry counts as the first tick of a new wait, just as the first switch-on did, so the
    // lane gets the full time again.
    EXPECT_EQ(Bahnen[4].Wartetakte, 1);
    u.Simulator->Einheit(4).Antwortet = true;
    sekunde(u);
    EXPECT_FALSE(EinschaltenMaske & BahnBit(4));
    EXPECT_EQ(Bahnen[4].Zustand, 4);   // on: the game code is asked
    sekunde(u);
    EXPECT_EQ(Bahnen[4].Zustand, 1);   // no code at the unit
}

TEST(TimermodulTest, APromptOpenDuringANestedRunIsNotShownTwice)
{
    // While the prompt of lane 2 is open, the message loop runs Timer9Go again (a routine enabled
    // Timer9): lane 3, due as well, waits for the open prompt to close.
    struct Verschachtelt : DialogBackend {
        TTimerModul *timer = nullptr;
        int offen = 0, tiefsteVerschachtelung = 0;
        QStringList texte;
        // Stands in for the message loop of an open dialog by running the timer from inside the
        // prompt. If that run showed a second prompt, offen would reach 2 and
        // tiefsteVerschachtelung would keep that value.
        int zeigen(const DialogAnfrage &a, QString &) override
        {
            texte << a.zeile1;
            ++offen;
            tiefsteVerschachtelung = std::max(tiefsteVerschachtelung, offen);
            timer->Timer9Go();
            --offen;
            return mrAbbrechen;
        }
    } dialoge;
    TBahnUmgebung u;
    dialoge.timer = u.Timer.get();
    DialogBackend *vorher = DialogBackendSetzen(&dialoge);
    for (int n : {2, 3}) {
        u.Simulator->Einheit(n).Antwortet = false;
        BahnEinschalten(n);
    }
    for (int i = 0; i < 23; ++i)
        sekunde(u);
    // dialoge is a local object, so the former backend must be back in place before it goes out of
    // scope.
    DialogBackendSetzen(vorher);
    EXPECT_EQ(dialoge.tiefsteVerschachtelung, 1);
    EXPECT_EQ(dialoge.texte, (QStringList{QStringLiteral("Bahn 2 ist nicht eingeschaltet !"),
                                          QStringLiteral("Bahn 3 ist nicht eingeschaltet !")}));
    EXPECT_EQ(EinschaltenMaske, 0);
}

TEST(TimermodulTest, StartSequenceOfAnAnsweringLaneEndsWithTheSetBegin)
{
    TBahnUmgebung u;
    TBahnSpielDaten &d = u.SlotBinden(1, 3, WettkArtEinzel);
    // The unit reports the game code of the slot itself, so the question about another game does
    // not come up.
    u.Simulator->Einheit(1).Spielkennung = d.Spielkennung;
    BahnEinschalten(1);
    BahnSpielstartAnmelden(1);
    // Timer9 stops once no lane is pending, which ends the loop early; four seconds are the upper
    // limit.
    for (int i = 0; i < 4 && u.Timer->Timer9.isActive(); ++i)
        sekunde(u);
    EXPECT_TRUE(u.Dialoge.Fragen.empty());
    EXPECT_EQ(Bahnen[1].Zustand, 2);
    EXPECT_EQ(u.Einzel.Aufrufe, (QStringList{QStringLiteral("BahnBereit(1)"), QStringLiteral("SatzbeginnBahn(1)")}));
    EXPECT_TRUE(u.Wettkaempfe.Aufrufe.contains(QStringLiteral("Status(3,1)")));
    EXPECT_FALSE(u.Timer->Timer9.isActive());
}

TEST(TimermodulTest, AnotherGameAtTheUnitAsksBeforeStarting)
{
    TBahnUmgebung u;
    u.SlotBinden(1, 1, WettkArtEinzel);
    // The unit reports a code that is not the slot's, so the sequence asks. After mrNein the start
    // and set-begin bits must be gone, and no call may have reached the game.
    u.Simulator->Einheit(1).Spielkennung = 0x77;
    u.Dialoge.Antworten = {mrNein};
    BahnEinschalten(1);
    BahnSpielstartAnmelden(1);
    for (int i = 0; i < 4; ++i)
        sekunde(u);
    ASSERT_EQ(u.Dialoge.Fragen.size(), 1u);
    EXPECT_EQ(u.Dialoge.Fragen[0].zeile1, QStringLiteral("Auf Bahn 1 ist bereits ein Spiel gestartet !"));
    EXPECT_EQ(u.Dialoge.Fragen[0].zeile2, QStringLiteral("Trotzdem starten ?"));
    EXPECT_EQ(StartMaske, 0);
    EXPECT_EQ(SatzbeginnMaske, 0);
    EXPECT_TRUE(u.Einzel.Aufrufe.isEmpty());
}

TEST(TimermodulTest, PromptTextsAndTheirSounds)
{
    // The tag carries both the kind of prompt and the lane: a bare number is the switch-on of that
    // lane, 100 + n a lane that is not ready, 800 + n and 900 + n the printer of lane n. So 112 is
    // lane 12, and 805 the printer of lane 5.
    EXPECT_EQ(TTimerModul::PruefenText(3), QStringLiteral("Bahn 3 ist nicht eingeschaltet !"));
    EXPECT_EQ(TTimerModul::PruefenText(112), QStringLiteral("Bahn 12 ist nicht bereit !"));
    EXPECT_EQ(TTimerModul::PruefenText(805), QStringLiteral("Drucker für Bahn 5 ist nicht bereit !"));
    EXPECT_EQ(TTimerModul::PruefenText(905), QStringLiteral("Drucker für Bahn 5 ohne Verbindung !"));
    // Each part is translated on its own (group "Hinweis"), the number stays between them.
    DialogUebersetzerSetzen([](const QString &text, const QString &gruppe) {
        if (gruppe != QLatin1String("Hinweis"))
            return text;
        if (text == QLatin1String("Bahn"))
            return QStringLiteral("Lane");
        return text == QLatin1String("ist nicht bereit !") ? QStringLiteral("is not ready !") : text;
    });
    EXPECT_EQ(TTimerModul::PruefenText(112), QStringLiteral("Lane 12 is not ready !"));
    DialogUebersetzerSetzen(nullptr);

    TBahnUmgebung u;
    TKlangZaehler sound;
    BahnEinst.SoundAktiv = true;
    // Bare lane numbers play Nobahn.wav. The tags with a hundreds digit play Nopaper.wav, whether
    // they name a lane or its printer.
    for (int tag : {2, 16, 101, 116, 802, 902})
        u.Timer->PruefenZeigen(tag);
    const QString bahn = QStringLiteral("Nobahn.wav"), papier = QStringLiteral("Nopaper.wav");
    EXPECT_EQ(sound.Gespielt, (QStringList{bahn, bahn, papier, papier, papier, papier}));
}

TEST(TimermodulTest, ClockLabelText)
{
    // Seconds are cut off, not rounded: 9:05:41 shows as 09:05.
    EXPECT_EQ(TTimerModul::UhrText(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 41))), QStringLiteral("07.03.26   09:05"));
}

// The clock label changes with the minute, not up to a minute after it: the first tick and each
// later one come right after the next full minute, wherever in the minute the module started.
TEST(TimermodulTest, ClockTicksRightAfterEachMinuteChange)
{
    // The clock must be fixed before the module is built, because the constructor already starts
    // Timer1. From 41.5 s there are 18,500 ms to the next minute; the upper bound allows 100 ms
    // for landing just after it.
    FixedClock uhr(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 41, 500)));
    TTimerModul m;
    ASSERT_TRUE(m.Timer1.isActive());
    EXPECT_GE(m.Timer1.interval(), 18500);
    EXPECT_LE(m.Timer1.interval(), 18600);
    uhr.setzen(QDateTime(QDate(2026, 3, 7), QTime(9, 6, 0, 30)));
    m.Timer1Go();
    EXPECT_TRUE(m.Timer1.isActive());
    EXPECT_GE(m.Timer1.interval(), 59900);
    EXPECT_LE(m.Timer1.interval(), 60000);
    // With 10 ms left the next interval must be short, so that the label changes just after the
    // minute does; waiting a full minute here would leave the old time standing.
    uhr.setzen(QDateTime(QDate(2026, 3, 7), QTime(9, 6, 59, 990)));   // a tick that came early
    m.Timer1Go();
    EXPECT_LE(m.Timer1.interval(), 100);
}

TEST(TimermodulTest, IntervalsFromTheSettingsAndZeroBecomesTen)
{
    TBahnUmgebung u;
    ::CanEmpfangstimer = 0;
    ::CanSendetimer = 25;
    WurfabfrageEin = CanEmpfangEin = true;
    u.Timer->BahnbetriebStarten();
    // A Qt timer of 0 ms fires on every pass of the event loop, so 0 is replaced by 10, while 25
    // is taken as it is.
    EXPECT_EQ(u.Timer->Timer3.interval(), 10);
    EXPECT_EQ(u.Timer->Timer8.interval(), 25);
    EXPECT_TRUE(u.Timer->Timer2.isActive());
    EXPECT_TRUE(u.Timer->Timer3.isActive());
    EXPECT_TRUE(Bahnbetrieb);
    // BahnbetriebStarten only queues its frames; they can be fetched once the queue has drained.
    u.SendenBisLeer();
    EXPECT_EQ(u.Abholen().size(), 4u);   // [36, unit] to lanes 1..4
    u.Timer->BahnbetriebStoppen();
    EXPECT_FALSE(u.Timer->Timer2.isActive());
    EXPECT_FALSE(u.Timer->Timer3.isActive());
    EXPECT_FALSE(Bahnbetrieb);
    WurfabfrageEin = CanEmpfangEin = false;
}

TEST(TimermodulTest, CompetitionEndsAfterItsTimeout)
{
    TBahnUmgebung u;
    u.Wettkaempfe.Offen[2] = true;
    u.Wettkaempfe.Slots[2].Art = WettkArtTraining;
    u.Wettkaempfe.Slots[2].EndeAnstehend = 1;
    u.Wettkaempfe.Offen[4] = true;
    u.Wettkaempfe.Slots[4].Art = WettkArtMannschaft;
    u.Wettkaempfe.Slots[4].EndeAnstehend = 1;
    BahnEinst.TimeoutSpielende = 2;
    // Both slots start at 1 and the timeout is 2, so the first tick ends nothing and leaves the
    // timer running, and the second ends both. Training is ended through Einzel, the team game
    // through Mannschaft.
    u.Timer->TimerWettkEndeGo();
    EXPECT_TRUE(u.Einzel.Aufrufe.isEmpty());
    EXPECT_TRUE(u.Timer->TimerWettkEnde.isActive());
    u.Timer->TimerWettkEndeGo();
    EXPECT_EQ(u.Einzel.Aufrufe, QStringList{QStringLiteral("WettkEnde(2)")});
    EXPECT_EQ(u.Mannschaft.Aufrufe, QStringList{QStringLiteral("WettkEnde(4)")});
}

TEST(TimermodulTest, AutomaticLaneChangeChecksTheLanesAtItsTimeout)
{
    TBahnUmgebung u;
    TBahnSpielDaten &d = u.SlotBinden(1, 1, WettkArtMannschaft);
    d.BahnwechselLaeuft = 1;
    d.AutomBahnwechsel = true;
    d.BahnSpielerMaske = BahnBit(2);
    Bahnen[2].Zustand = 2;   // lane 2 still plays
    // Starting from 1, eight ticks bring the counter to 9, one short of the check, so the busy
    // lane 2 has no effect yet.
    for (int i = 0; i < 8; ++i)
        u.Timer->TimerBahnWechselGo();
    EXPECT_EQ(d.BahnwechselLaeuft, 9);
    EXPECT_TRUE(u.Timer->TimerBahnWechsel.isActive());
    Bahnen[2].Zustand = 1;
    Bahnen[1].Ein = true;
    d.BahnAktiv = BahnBit(2);   // the slot moves from lane 1 to lane 2
    u.Timer->TimerBahnWechselGo();   // reaches 10: lanes checked, lane 2 is free
    EXPECT_EQ(d.BahnwechselLaeuft, 0);
    // Lane 2 now belongs to slot 1, and its bits in EinschaltenMaske and StartMaske put it into
    // the same start sequence as a lane switched on by hand.
    EXPECT_EQ(Bahnen[2].Wettk, 1);
    EXPECT_TRUE(EinschaltenMaske & BahnBit(2));
    EXPECT_TRUE(StartMaske & BahnBit(2));
    EXPECT_TRUE(u.Wettkaempfe.Aufrufe.contains(QStringLiteral("Status(1,5)")));
    EXPECT_EQ(Bahnen[1].Wettk, 0);   // the slot's old lane is released and switched off
    EXPECT_FALSE(Bahnen[1].Ein);
}

TEST(TimermodulTest, CardPollHandsTheCardOnOnceItWasInsertedAgain)
{
    struct Leser : IBahnKartenleser {
        std::vector<bool> lesen;
        int uebernommen = 0;
        bool abbruch = false;
        // Plays back the results in lesen one by one; once the list is empty it reports a card as
        // inserted. With abbruch set it throws before touching the list.
        bool KarteLesen() override
        {
            if (abbruch)
                throw std::runtime_error("Lesen abgebrochen");
            const bool r = lesen.empty() ? true : lesen.front();
            if (!lesen.empty())
                lesen.erase(lesen.begin());
            return r;
        }
        bool SpielerkarteUebernehmen() override
        {
            ++uebernommen;
            return true;
        }
    } leser;
    TBahnUmgebung u;
    u.Timer->KartenleserSetzen(&leser);
    leser.lesen = {true, false, true};
    u.Timer->Timer7Go();   // card in, not waiting: nothing
    EXPECT_EQ(leser.uebernommen, 0);
    u.Timer->Timer7Go();   // card out
    EXPECT_TRUE(u.Timer->KarteWarten);
    // KarteWarten is the memory between ticks: set when a read finds no card, it lets the next
    // good read hand the card on and is then cleared. A card that simply stays in is therefore not
    // taken over at each tick.
    u.Timer->Timer7Go();   // card in again
    EXPECT_EQ(leser.uebernommen, 1);
    EXPECT_FALSE(u.Timer->KarteWarten);
    // Timer7Go has to catch the exception itself and still set KarteWarten, so that the next good
    // read hands the card on.
    leser.abbruch = true;   // an aborted read counts as the card taken out
    EXPECT_NO_THROW(u.Timer->Timer7Go());
    EXPECT_TRUE(u.Timer->KarteWarten);
    u.Timer->KartenleserSetzen(nullptr);
}

} // namespace
