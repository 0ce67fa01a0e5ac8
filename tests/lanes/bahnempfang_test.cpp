// Lane state and receive dispatch.
#include "foundation/bahnzustand.h"
#include "foundation/port.h"
#include "lanes/bus/anlagentest.h"
#include "lanes/bus/bahnbotschaften.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahnempfang.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/timermodul.h"
#include "support/lanes/bahntest.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Checks what a received frame does to the lane state, which engine it reaches and which answer it
// queues. Frames come in through the adapter or simulator and CanEmpfangen, or go straight into
// BahnNachrichtVerarbeiten. A throw on a running lane is only recorded there and sets
// WurfWirdVerarbeitet; Timer2Go later passes it to the engine of the slot kind and clears the
// flag. The engines of the environment note their calls in Aufrufe, so the tests compare both the
// calls and their order.
TEST(BahnempfangTest, ThrowOfABoundRunningLaneStopsReadingUntilTimer2HandsItOn)
{
    TBahnUmgebung u;
    u.SlotBinden(3, 1, WettkArtMannschaft);
    Bahnen[3].Spielt = true;
    Bahnen[3].SatzLaeuft = true;
    TBahnNachricht wurf = BahnRahmen({1, 0x07, 0x00, 0x00});
    wurf.Kennung = 0x218;
    u.Adapter->Einspeisen(wurf);
    // This second frame waits behind the throw and shows whether reading really stops.
    u.Simulator->Taste(3, TasteVerwarnung);

    EXPECT_TRUE(CanEmpfangen());
    // 0x07 sets three pins, hence Holz 3 below; 0x4000 is the mark added to the pin word.
    EXPECT_EQ(Bahnen[3].Kegelbild, 0x4007);
    EXPECT_EQ(Bahnen[3].Holz, 3);
    EXPECT_TRUE(Bahnen[3].WurfDa);
    EXPECT_TRUE(WurfWirdVerarbeitet);
    // False although a frame is waiting: as long as the throw is in work nothing more is read, so
    // a later frame cannot change the lane state before the engine has seen it.
    EXPECT_FALSE(CanEmpfangen());
    EXPECT_EQ(u.Adapter->Eingang.size(), 1u);

    // Hands the throw to the team engine and releases reading, so that the next call takes the key
    // frame.
    u.Timer->Timer2Go();
    EXPECT_EQ(u.Mannschaft.Aufrufe, QStringList{QStringLiteral("WurfErfassen(3)")});
    EXPECT_FALSE(WurfWirdVerarbeitet);
    EXPECT_EQ(Bahnen[3].Satzteil, 1);
    EXPECT_TRUE(CanEmpfangen());
    EXPECT_TRUE(u.Adapter->Eingang.empty());
    EXPECT_TRUE(u.Mannschaft.Aufrufe.contains(QStringLiteral("VerwarnungSpieler(3,1)")));
}

struct TWurfFall {
    int steuerung;
    std::vector<std::uint8_t> daten;
    int kegelbild;
    int holz;
    int flags;
    bool foul;
    bool wurfDa;
};

// The short frame of the last case has only three bytes, so the flag byte is read only if it is
// there.
void PrintTo(const TWurfFall &f, std::ostream *os)
{
    *os << "Steuerung " << f.steuerung << ", Flags " << int(f.daten.size() > 3 ? f.daten[3] : 0);
}

class WurfTest : public ::testing::TestWithParam<TWurfFall> {};

TEST_P(WurfTest, ThrowFrameFillsTheLaneState)
{
    const TWurfFall f = GetParam();
    TBahnUmgebung u(f.steuerung);
    u.SlotBinden(1, 1, WettkArtEinzel);
    // Zeroed first, so the bytes behind a short frame are defined; the length passed on tells how
    // many count.
    TBahnDaten d{};
    std::copy(f.daten.begin(), f.daten.end(), d.begin());
    BahnNachrichtVerarbeiten(1, static_cast<int>(f.daten.size()), d);
    EXPECT_EQ(static_cast<std::uint16_t>(Bahnen[1].Kegelbild), f.kegelbild);
    EXPECT_EQ(Bahnen[1].Holz, f.holz);
    EXPECT_EQ(Bahnen[1].Wurfflags, f.flags);
    EXPECT_EQ(Bahnen[1].Foul, f.foul);
    EXPECT_EQ(Bahnen[1].WurfDa, f.wurfDa);
}

// The pin word is kept even when the throw scores nothing. Flag 0x03 is a foul: Holz is 0 and the
// stored flags gain 0x200, giving 0x203. Flag 0x01 scores 0 without a foul. Flag 0x20 updates pins
// and Holz (0x07 gives 3) but announces no throw. In variant 1, 0x7F and 0x01 give 0xFF, eight
// pins.
INSTANTIATE_TEST_SUITE_P(
    Wuerfe, WurfTest,
    ::testing::Values(TWurfFall{0, {1, 0x07, 0x00, 0x00}, 0x4007, 3, 0, false, true},
                      TWurfFall{1, {1, 0x7F, 0x01, 0x00}, 0x40FF, 8, 0, false, true},
                      TWurfFall{0, {1, 0x07, 0x00, 0x03}, 0x4007, 0, 0x203, true, true},     // foul
                      TWurfFall{0, {1, 0x07, 0x00, 0x01}, 0x4007, 0, 0x01, false, true},     // miss
                      TWurfFall{0, {1, 0x07, 0x00, 0x20}, 0x4007, 3, 0x20, false, false},    // no new throw
                      TWurfFall{0, {1, 0xFF, 0x01}, 0x41FF, 9, 0, false, true}));            // short frame

TEST(BahnempfangTest, ThrowTimeIsTakenOnlyFromALongFrame)
{
    TBahnUmgebung u;
    u.SlotBinden(1, 1, WettkArtEinzel);
    BahnNachrichtVerarbeiten(1, 6, {1, 1, 0, 0, 0x01, 0x02});
    EXPECT_EQ(Bahnen[1].Wurfzeit, 0x0102);
    BahnNachrichtVerarbeiten(1, 5, {1, 1, 0, 0, 0x07, 0x07, 0, 0});   // bytes past the length are ignored
    EXPECT_EQ(Bahnen[1].Wurfzeit, 0x0102);
}

TEST(BahnempfangTest, CorrectionFlagsCallTheEngineOfTheSlotKind)
{
    TBahnUmgebung u;
    u.SlotBinden(1, 1, WettkArtTraining);
    // 0x50 is 0x40 | 0x10 and turns the throw into a fault; 0x10 alone restores it. Both are
    // corrections of an earlier throw, so WurfDa stays false and nothing is handed on.
    BahnNachrichtVerarbeiten(1, 4, {1, 0, 0, 0x50});
    BahnNachrichtVerarbeiten(1, 4, {1, 0, 0, 0x10});
    EXPECT_EQ(u.Training.Aufrufe, (QStringList{QStringLiteral("WurfAlsFehler(1,1)"), QStringLiteral("WurfWiederherstellen(1)")}));
    EXPECT_FALSE(Bahnen[1].WurfDa);
}

TEST(BahnempfangTest, ThrowDuringPracticeChangesNothing)
{
    TBahnUmgebung u;
    u.SlotBinden(1, 1, WettkArtEinzel);
    Bahnen[1].Probe = true;
    // The state is copied before the frame, since the pin word has to stay as it was, whatever its
    // value.
    const TBahnZustand vorher = Bahnen[1];
    BahnNachrichtVerarbeiten(1, 4, {1, 0xFF, 0x01, 0});
    EXPECT_EQ(Bahnen[1].Kegelbild, vorher.Kegelbild);
    EXPECT_FALSE(Bahnen[1].WurfDa);
    EXPECT_FALSE(WurfWirdVerarbeitet);
}

TEST(BahnempfangTest, GameCodeAnswerSetsTheLaneState)
{
    TBahnUmgebung u;
    TBahnSpielDaten &d = u.SlotBinden(1, 1, WettkArtEinzel);
    // The lane answers with the game code it holds. The slot's own code gives state 2, a different
    // one state 3, and 0 for a finished slot gives state 0.
    BahnNachrichtVerarbeiten(1, 2, {10, d.Spielkennung});
    EXPECT_EQ(Bahnen[1].Zustand, 2);
    BahnNachrichtVerarbeiten(1, 2, {10, 0x33});
    EXPECT_EQ(Bahnen[1].Zustand, 3);
    u.Wettkaempfe.Slots[1].Beendet = true;
    BahnNachrichtVerarbeiten(1, 2, {10, 0});
    EXPECT_EQ(Bahnen[1].Zustand, 0);
    // Lane 5 has no slot: code 0 gives state 1, while any leftover code such as 7 gives state 3.
    BahnNachrichtVerarbeiten(5, 2, {10, 0});
    EXPECT_EQ(Bahnen[5].Zustand, 1);
    BahnNachrichtVerarbeiten(5, 2, {10, 7});
    EXPECT_EQ(Bahnen[5].Zustand, 3);
}

TEST(BahnempfangTest, TheThrowBeyondThePlannedCountIsDiscarded)
{
    TBahnUmgebung u;
    u.SlotBinden(2, 1, WettkArtEinzel);
    Bahnen[2].Spielt = Bahnen[2].SatzLaeuft = true;
    // Two parts of 25 throws are planned. With 50 already counted, the next one would be the 51st;
    // it is dropped without a call to the engine, and WurfDa is cleared.
    Bahnen[2].Wurfnummer = 50;
    BahnNachrichtVerarbeiten(2, 4, {1, 1, 0, 0});
    u.Timer->Timer2Go();
    EXPECT_EQ(u.Einzel.Erfasst, 0);
    EXPECT_FALSE(Bahnen[2].WurfDa);

    Bahnen[2].Wurfnummer = 25;   // first throw of part 2
    BahnNachrichtVerarbeiten(2, 4, {1, 1, 0, 0});
    u.Timer->Timer2Go();
    EXPECT_EQ(u.Einzel.Erfasst, 1);
    EXPECT_EQ(Bahnen[2].Satzteil, 2);
}

TEST(BahnempfangTest, SetEndWithoutThrowGoesToTheEngineAndAStoppedLaneKeepsItsThrow)
{
    TBahnUmgebung u;
    u.SlotBinden(2, 1, WettkArtEinzel);
    // The lane plays but SatzLaeuft is false, and this combination makes Timer2 report the end of
    // the set.
    Bahnen[2].Spielt = true;
    u.Timer->Timer2Go();
    EXPECT_EQ(u.Einzel.Aufrufe, QStringList{QStringLiteral("SatzendeBahn(2)")});
    Bahnen[2].SatzLaeuft = true;
    // A stopped lane neither passes its throw on nor loses it: WurfDa remains set and the engine
    // is not called.
    Bahnen[2].Gestoppt = true;
    BahnNachrichtVerarbeiten(2, 4, {1, 1, 0, 0});
    u.Timer->Timer2Go();
    EXPECT_TRUE(Bahnen[2].WurfDa);
    EXPECT_EQ(u.Einzel.Erfasst, 0);
}

TEST(BahnempfangTest, KeyedValuesAreIgnoredWhileTheirEchoIsExpected)
{
    TBahnUmgebung u;
    u.SlotBinden(1, 1, WettkArtEinzel);
    // While this flag is set, a keyed value is taken for the echo of a sent one and dropped. The
    // next throw frame clears it, and the same bytes 0, 1, 2 then reach the engine as 12.
    WertEchoSperre = true;
    BahnNachrichtVerarbeiten(1, 5, {35, 225, 0, 1, 2});
    EXPECT_TRUE(u.Einzel.Aufrufe.isEmpty());
    BahnNachrichtVerarbeiten(1, 4, {1, 1, 0, 0});
    EXPECT_FALSE(WertEchoSperre);
    BahnNachrichtVerarbeiten(1, 5, {35, 225, 0, 1, 2});
    EXPECT_EQ(u.Einzel.Aufrufe, QStringList{QStringLiteral("WurfzahlUebernehmen(1,12)")});
}

TEST(BahnempfangTest, VariantOneKeyedValuesGoToTheEngineOfTheSlotsOwnKind)
{
    TBahnUmgebung u(1);
    u.SlotBinden(1, 1, WettkArtEinzel);
    // The throw count 12 is followed by two values with the high byte first: 0x0102 = 258 and
    // 0x0304 = 772. The engine gets them in reverse order, total first and throw count last.
    BahnNachrichtVerarbeiten(1, 6, {35, 12, 0x01, 0x02, 0x03, 0x04});
    EXPECT_TRUE(u.Mannschaft.Aufrufe.isEmpty());
    EXPECT_EQ(u.Einzel.Aufrufe, (QStringList{QStringLiteral("TotalUebernehmen(1,772)"), QStringLiteral("GesamtUebernehmen(1,258)"),
                                             QStringLiteral("WurfzahlUebernehmen(1,12)")}));
}

TEST(BahnempfangTest, TeamGameSetUpReplyToTheLanesRequest)
{
    TBahnUmgebung u;
    TBahnSpielDaten &d = u.SlotBinden(3, 2, WettkArtMannschaft, 4);
    d.Spielkennung = 0x12;
    d.Uebertritt = true;
    TBahnSpielerDaten &sp = u.Wettkaempfe.Spielerliste[{2, 4}];
    sp.Heimspieler = false;
    sp.Verwarnungen = 1;
    sp.StehendeKegel = 0x0105;
    TBahnZustand &b = Bahnen[3];
    // 27 of 50 throws are done, so the reply must carry 27 under code 225 and the remaining 23
    // under code 228.
    b.Wurfnummer = 27;
    b.Gesamt = 121;
    b.Total = 417;
    b.Fehler = 2;
    b.Wurfzeit = 0x0123;
    // The simulator puts the request into the adapter's input. One read handles it and queues the
    // whole reply, and draining delivers the frames back to the simulated lane.
    u.Simulator->SpielvorgabeAnfordern(3);
    EXPECT_TRUE(CanEmpfangen());
    u.SendenBisLeer();
    const auto &empfangen = u.Simulator->Einheit(3).Empfangen;
    std::vector<std::vector<int>> folge;
    for (const auto &r : empfangen)
        folge.push_back(Bytes(r));
    const std::vector<std::vector<int>> erwartet{
        {3, 0x12},
        {34, 'a', 25, 25, 20, 2},
        {34, 'd'},
        {34, 'H', 0x01, 0x23},
        {35, 225, 0, 2, 7},
        {35, 226, 1, 2, 1},
        {35, 227, 0, 4, 1, 7},
        {35, 228, 0, 2, 3},
        {35, 229, 0, 0, 2},
        {34, 'e'},
        {13, 176, 0x05, 0x01},
    };
    // Compares the complete sequence, so a missing, additional or moved frame fails. The digits
    // carry the lane values (417 as 0, 4, 1, 7), the throw time goes high byte first, and the
    // standing pins 0x0105 go low byte first as 5, 1.
    EXPECT_EQ(folge, erwartet);
}

TEST(BahnempfangTest, SetUpRequestDuringPracticeStartsPracticeByTime)
{
    TBahnUmgebung u;
    TBahnSpielDaten &d = u.SlotBinden(1, 1, WettkArtMannschaft);
    d.ProbeMinuten = 5;
    u.Wettkaempfe.Spielerliste[{1, 1}].Heimspieler = true;
    // With practice active, the request for the set-up is answered by the practice command
    // carrying the 5 minutes of the slot, not by the full sequence of a running game.
    Bahnen[1].Probe = true;
    BahnNachrichtVerarbeiten(1, 2, {13, 218});
    u.SendenBisLeer();
    const auto g = u.Abholen();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(Bytes(g[1]), (std::vector<int>{34, 92, 5, 1}));
}

TEST(BahnempfangTest, SetUpRequestOfAStoppedSlotIsIgnored)
{
    TBahnUmgebung u;
    // The lane is bound, but its slot is not running, so the request must leave the send queues
    // empty.
    u.SlotBinden(1, 1, WettkArtMannschaft).Laeuft = false;
    BahnNachrichtVerarbeiten(1, 2, {13, 218});
    EXPECT_EQ(Bahnbus.BahnSendeMaske, 0);
}

TEST(BahnempfangTest, FramesOfFreeOrOrphanedLanesAreHandledSafely)
{
    TBahnUmgebung u;
    // Free lane: a throw is only recorded; no engine is called, reading goes on.
    BahnNachrichtVerarbeiten(4, 4, {1, 0x03, 0, 0});
    EXPECT_EQ(Bahnen[4].Holz, 2);
    EXPECT_FALSE(WurfWirdVerarbeitet);
    // Bound to a slot that is gone, and a bound lane without a player.
    Bahnen[5].Wettk = 6;
    BahnNachrichtVerarbeiten(5, 2, {34, TasteVerwarnung});
    BahnNachrichtVerarbeiten(5, 1, {45});
    u.SlotBinden(6, 2, WettkArtMannschaft, 9);
    // Lane 6 keeps its slot while the player entry is gone. The frames below go through the paths
    // that would need the player: set-up, keys, values and corrections.
    u.Wettkaempfe.Spielerliste.clear();
    // Code 13 needs 218 as its second byte to count as a request; the other codes get the
    // substitution key.
    for (std::uint8_t op : {13, 34, 35, 45})
        BahnNachrichtVerarbeiten(6, 2, {op, op == 13 ? std::uint8_t(218) : std::uint8_t(TasteAuswechslung)});
    for (std::uint8_t taste : {TasteVerwarnung, TasteFehler, TasteUngueltig, TasteWurfZurueck})
        BahnNachrichtVerarbeiten(6, 2, {34, taste});
    BahnNachrichtVerarbeiten(6, 6, {35, 225, 0, 1, 2, 0});
    BahnNachrichtVerarbeiten(6, 4, {1, 0x01, 0, 0x50});   // correction flags
    Bahnen[6].Spielt = Bahnen[6].SatzLaeuft = true;
    BahnEinst.BahnenAnzahl = 8;
    BahnNachrichtVerarbeiten(6, 4, {1, 0x07, 0, 0});
    // Called directly instead of through Timer2Go. The throw has no player to be credited to, so
    // it is removed and the engine is not called.
    BahnWuerfeUeberwachen();   // the throw of a lane without player is dropped
    EXPECT_FALSE(Bahnen[6].WurfDa);
    WurfWirdVerarbeitet = false;
    BahnEinst.Steuerung = 2;
    BahnNachrichtVerarbeiten(6, 1, {45});
    // Out-of-range lanes and empty frames do nothing.
    BahnNachrichtVerarbeiten(0, 1, {38});
    BahnNachrichtVerarbeiten(17, 1, {38});
    BahnNachrichtVerarbeiten(1, 0, {38});
    EXPECT_FALSE(Bahnen[1].Ein);
    EXPECT_TRUE(u.Mannschaft.Aufrufe.isEmpty());
    // Without the slot access everything counts as free.
    BahnWettkaempfe.Setzen(nullptr);
    BahnNachrichtVerarbeiten(6, 1, {38});
    EXPECT_TRUE(Bahnen[6].Ein);
}

TEST(BahnempfangTest, UntilAnEngineRegistersTheThrowOfARunningLaneIsDiscarded)
{
    TBahnUmgebung u;
    // Takes the engine away while the slot kind stays valid, so the call has no receiver.
    EinzelwettbewerbBahn.Setzen(nullptr);
    u.SlotBinden(2, 1, WettkArtEinzel);
    Bahnen[2].Spielt = Bahnen[2].SatzLaeuft = true;
    BahnNachrichtVerarbeiten(2, 4, {1, 0x07, 0, 0});
    EXPECT_TRUE(WurfWirdVerarbeitet);
    // The flag has to be released even without an engine; otherwise CanEmpfangen would read
    // nothing more. The throw is dropped uncounted, so Wurfnummer stays 0.
    u.Timer->Timer2Go();
    EXPECT_FALSE(Bahnen[2].WurfDa);
    EXPECT_FALSE(WurfWirdVerarbeitet);
    EXPECT_EQ(Bahnen[2].Wurfnummer, 0);
    EXPECT_EQ(BahnSpielVonArt(3), nullptr);
}

TEST(BahnempfangTest, SubstitutionKeyBringsInTheNextFreeSubstitute)
{
    TBahnUmgebung u;
    u.SlotBinden(1, 1, WettkArtMannschaft, 2);
    u.Wettkaempfe.Spielerliste[{1, 2}].Heimspieler = true;
    // Player 7 has already been brought in and 8 is a fresh entry, so the key must pass over 7 and
    // choose 8.
    u.Wettkaempfe.Spielerliste[{1, 7}].Eingewechselt = true;
    u.Wettkaempfe.Spielerliste[{1, 8}] = {};
    BahnNachrichtVerarbeiten(1, 2, {34, TasteAuswechslung});
    EXPECT_EQ(u.Mannschaft.Aufrufe, QStringList{QStringLiteral("AuswechslungSpieler(1,8)")});

    u.SlotBinden(2, 2, WettkArtEinzel, 3);
    TBahnSpielerDaten &sp = u.Wettkaempfe.Spielerliste[{2, 3}];
    sp.HatMannschaft = true;
    // For singles the candidates come from the member list. 3 and 4 are marked Startbereit and are
    // skipped, which leaves 5.
    sp.Mitglieder = {3, 4, 5};
    u.Wettkaempfe.Spielerliste[{2, 3}].Startbereit = true;
    u.Wettkaempfe.Spielerliste[{2, 4}].Startbereit = true;
    u.Wettkaempfe.Spielerliste[{2, 5}] = {};
    BahnNachrichtVerarbeiten(2, 2, {34, TasteAuswechslung});
    EXPECT_EQ(u.Einzel.Aufrufe, QStringList{QStringLiteral("AuswechslungSpieler(2,5)")});
}

TEST(BahnempfangTest, StatusBytesOfBothVariantFamilies)
{
    TBahnUmgebung u(0);
    // Five bits are set in the four bytes, two of them in 0x09, and five lamps are expected to be
    // on. Lamp 6 is checked as one that must stay off.
    BahnNachrichtVerarbeiten(1, 5, {42, 0x09, 0x10, 0x04, 0x01});
    EXPECT_TRUE(Bahnen[1].Lampen[18]);
    EXPECT_TRUE(Bahnen[1].Lampen[7]);
    EXPECT_TRUE(Bahnen[1].Lampen[1]);
    EXPECT_TRUE(Bahnen[1].Lampen[11]);
    EXPECT_TRUE(Bahnen[1].Lampen[20]);
    EXPECT_FALSE(Bahnen[1].Lampen[6]);
    EXPECT_TRUE(Bahnen[1].Gestoppt);
    BahnEinst.Steuerung = 1;
    // In this family the first two bytes form one word with the high byte first, 0x490A, from
    // which practice, the two status numbers and the stop are taken.
    BahnNachrichtVerarbeiten(2, 5, {42, 0x49, 0x0A, 0, 0});   // bits 14, 11, 8, 3, 1
    EXPECT_TRUE(Bahnen[2].Probe);
    EXPECT_EQ(Bahnen[2].StatusA, 2);
    EXPECT_EQ(Bahnen[2].StatusB, 2);
    EXPECT_TRUE(Bahnen[2].Gestoppt);
}

TEST(BahnempfangTest, LaneAskingForItsUnitIsAnsweredAndARunningSlotSwitchesItOn)
{
    TBahnUmgebung u(0, 2);
    u.SlotBinden(1, 1, WettkArtEinzel);
    BahnNachrichtVerarbeiten(1, 1, {36});
    // Lane 2 has no slot and gets only the unit number. Lane 1 has a running slot and is switched
    // on as well, which makes three frames in all.
    BahnNachrichtVerarbeiten(2, 1, {36});
    u.SendenBisLeer();
    const auto g = u.Abholen();
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(Bytes(g[0]), (std::vector<int>{36, 2}));
    EXPECT_EQ(Bytes(g[1]), (std::vector<int>{38}));
    // Lane 2 seen from unit 2: 0x608 + 8 + 1.
    EXPECT_EQ(g[2].Kennung, 0x611);
    EXPECT_TRUE(Bahnen[1].Ein);
}

TEST(BahnempfangTest, LaneSwitchingQueuesItsSequences)
{
    TBahnUmgebung u(0);
    BahnEinst.SektionBahn[2] = QStringLiteral("Schere");
    BahnEinschalten(2);
    // Switching on leaves the lane marked in the mask with Timer9 running; Ein is not yet set by
    // the call.
    EXPECT_TRUE(EinschaltenMaske & BahnBit(2));
    EXPECT_TRUE(u.Timer->Timer9.isActive());
    u.SendenBisLeer();
    auto g = u.Abholen();
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(Bytes(g[2]), (std::vector<int>{43, 1}));
    // Set by hand because the lane's report is not read in this test; without it, switching off
    // would do nothing, as the last call shows.
    Bahnen[2].Ein = true;
    BahnAusschalten(2);
    u.SendenBisLeer();
    g = u.Abholen();
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(Bytes(g[0]), (std::vector<int>{34, 'Y'}));
    // Before the lane goes off, the first name frame is sent with zeros to blank the display.
    EXPECT_EQ(Bytes(g[2]), (std::vector<int>{234, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Bytes(g[3]), (std::vector<int>{39}));
    BahnAusschalten(2);   // already off: nothing
    EXPECT_EQ(Bahnbus.BahnSendeMaske, 0);
}

TEST(BahnempfangTest, RoundEndResetsTheSetPartButKeepsTheTotal)
{
    TBahnUmgebung u;
    u.SlotBinden(1, 1, WettkArtEinzel);
    Bahnen[1].Volle = 80;
    Bahnen[1].Wurfnummer = 12;
    Bahnen[1].Total = 417;
    BahnNachrichtVerarbeiten(1, 2, {34, TasteRuecksetzen});
    EXPECT_EQ(Bahnen[1].Volle, 0);
    EXPECT_EQ(Bahnen[1].Wurfnummer, 0);
    // The display texts are reset together with the numbers and keep their widths: three places
    // for Volle, two for the throw number and five blanks for a line.
    EXPECT_EQ(Bahnen[1].VolleText.text(), QStringLiteral("  0"));
    EXPECT_EQ(Bahnen[1].Wurfnummertext.text(), QStringLiteral(" 0"));
    EXPECT_EQ(Bahnen[1].VolleZeilen[3].text(), QStringLiteral("     "));
    EXPECT_EQ(Bahnen[1].Total, 417);
    EXPECT_FALSE(Bahnen[1].Ruecksetzen);
}

// While the installation test runs, the version parts become the two worded lines of the
// service page instead of their raw bytes; other answers stay raw.
TEST(BahnempfangTest, VersionPartsMakeTheServiceLine)
{
    struct Spion : IAnlagentestAnzeige {
        QStringList zeilen;
        void Antwort(int bahn, int, const TBahnDaten &d) override { zeilen << QStringLiteral("roh %1 %2").arg(bahn).arg(d[0]); }
        void Zeile(const QString &z) override { zeilen << z; }
    } spion;
    // Swaps the display port for the spy as long as this object lives, so the spy must be declared
    // before it.
    TPortErsatz<decltype(AnlagentestAnzeige), IAnlagentestAnzeige> ersatz(AnlagentestAnzeige, &spion);
    TBahnUmgebung u;
    AnlagentestAktiv = true;
    // Two requests with different answers: the version parts are joined into worded lines, while
    // the answer to 38 is passed through as raw bytes.
    BahnNachrichtSenden1(2, 14);
    BahnNachrichtSenden1(2, 38);
    u.SendenBisLeer();
    // The body is empty because the condition does the work: each call handles one frame until
    // none is left.
    while (CanEmpfangen()) {
    }
    // The flag is global, so it is reset here and does not divert the answers of later tests.
    AnlagentestAktiv = false;
    EXPECT_EQ(spion.zeilen, (QStringList{QStringLiteral("Bahn 2   Steuerung ST-1.00-2026"),
                                         QStringLiteral("Bahn 2   Kommunikation KO-2.10-2026"),
                                         QStringLiteral("roh 2 38")}));
}

TEST(BahnempfangTest, ReceivedFramesAreLoggedByKindUnderTheLaneFilter)
{
    struct Log : IBahnProtokoll {
        QStringList zeilen;
        void NachrichtProtokollieren(const QString &t, const TBahnNachricht &r) override
        {
            zeilen << t + QLatin1Char(':') + QString::number(r.Daten[0]);
        }
        void TextProtokollieren(const QString &) override {}
    } log;
    TBahnUmgebung u;
    BahnbusHaken.Protokoll = &log;
    // Only incoming throws are selected at first; the key frame of lane 3 is read but not logged.
    BahnEinst.CANAufzeichnen = BahnEinst.CANIn = BahnEinst.CANWuerfe = true;
    BahnEinst.CANUnit[3] = true;
    u.Simulator->Wurf(3, 1);
    u.Simulator->Taste(3, TasteVerwarnung);   // lane-control messages are not selected
    u.Simulator->Wurf(4, 1);                  // lane 4 is filtered out
    while (CanEmpfangen()) {
    }
    BahnEinst.BahnenAnzahl = 16;
    u.Simulator->Roh(12, BahnRahmen({38}));
    // Switched on after the frame was put in but before it is read. The filter is applied on
    // reading, so the frame of lane 12 still appears in the log.
    BahnEinst.CANUnit[12] = BahnEinst.CANBahnsteuerung = true;
    while (CanEmpfangen()) {
    }
    BahnbusHaken.Protokoll = nullptr;
    EXPECT_EQ(log.zeilen, (QStringList{QStringLiteral("In  Bahn  3:1"), QStringLiteral("In  Bahn 12:38")}));
}

TEST(BahnempfangTest, OtherIdentifiersAndNonDataFramesAreSkipped)
{
    TBahnUmgebung u;
    TBahnNachricht r = BahnRahmen({38});
    // Three frames, each skipped for one reason: an identifier that belongs to no lane, then lane
    // 1 with a flag for a non-data frame, then lane 1 with length 0.
    r.Kennung = 0x309;
    u.Adapter->Einspeisen(r);
    r.Kennung = 0x208;
    r.Flags = CanKeinDatenrahmen;
    u.Adapter->Einspeisen(r);
    r.Flags = 0;
    r.Laenge = 0;
    u.Adapter->Einspeisen(r);
    // A skipped frame also returns true, because it was taken from the input. Only the empty input
    // gives false, so a read loop does not stop at a foreign frame.
    EXPECT_TRUE(CanEmpfangen());
    EXPECT_TRUE(CanEmpfangen());
    EXPECT_TRUE(CanEmpfangen());
    EXPECT_FALSE(CanEmpfangen());
    EXPECT_FALSE(Bahnen[1].Ein);
}

TEST(BahnempfangTest, VariantTwoReplaysTheLaneStateOnRequest)
{
    TBahnUmgebung u(2);
    TBahnSpielDaten &d = u.SlotBinden(1, 1, WettkArtMannschaft, 3);
    d.Ersatz = {7, 8, 17, 18};
    TBahnSpielerDaten &sp = u.Wettkaempfe.Spielerliste[{1, 3}];
    sp.SatzVolle = 300;
    Bahnen[1].Total = 0x0102;
    u.Simulator->ZustandAnfordern(1);
    EXPECT_TRUE(CanEmpfangen());
    u.SendenBisLeer();
    std::vector<std::vector<int>> folge;
    for (const auto &r : u.Simulator->Einheit(1).Empfangen)
        folge.push_back(Bytes(r));
    // Must be an ASSERT, because entries up to index 19 are read below.
    ASSERT_EQ(folge.size(), 20u);
    EXPECT_EQ(folge[0], (std::vector<int>{36, 1}));
    EXPECT_EQ(folge[1], (std::vector<int>{38}));
    EXPECT_EQ(folge[2], (std::vector<int>{12, d.Spielkennung}));
    EXPECT_EQ(folge[3], (std::vector<int>{230, 3}));
    // Values are binary with the high byte first: 300 is 1 * 256 + 44. The total 0x0102 follows in
    // the same way as 1, 2 behind code 57.
    EXPECT_EQ(folge[4], (std::vector<int>{49, 1, 44, 3}));
    EXPECT_EQ(folge[12], (std::vector<int>{57, 1, 2}));
    EXPECT_EQ(folge[17], (std::vector<int>{30, 0, 0, 25, 25, 20}));
    EXPECT_EQ(folge[18], (std::vector<int>{67, 7, 8, 17, 18}));
    EXPECT_EQ(folge[19], (std::vector<int>{2, 27}));
}

TEST(BahnempfangTest, LanePrinterMessagesFollowThePrinterSettings)
{
    TBahnUmgebung u;
    TBahnSpielDaten &d = u.SlotBinden(3, 1, WettkArtEinzel);
    d.DrWurfblatt = d.DrZweiBahnen = true;
    BahnNachrichtVerarbeiten(3, 1, {76});
    EXPECT_FALSE(BahndruckerEin[3]);   // the lane sends no printer status
    BahnEinst.DrStatus = true;
    // The printer report of lane 3 counts only with DrStatus on and the lane's bit in this mask,
    // as the first call without them shows.
    DruckerStatusMaske = BahnBit(3);
    BahnNachrichtVerarbeiten(3, 1, {76});
    EXPECT_TRUE(BahndruckerEin[3]);
    // DrZweiBahnen makes lanes 3 and 4 share a printer, so switching on and off must act on both.
    EXPECT_TRUE(BahndruckerEin[4]);    // partner lane of a two-lane printer
    EXPECT_EQ(DruckerWartetakte[3], 5);
    BahnNachrichtVerarbeiten(3, 1, {77});
    EXPECT_FALSE(BahndruckerEin[4]);
    // The fault is kept as a bit for the lane, and Timer9 is started with it.
    BahnNachrichtVerarbeiten(3, 1, {74});
    EXPECT_TRUE(DruckerFehlerMaske & BahnBit(3));
    EXPECT_TRUE(u.Timer->Timer9.isActive());
}

TEST(BahnempfangTest, PracticeEndOnTheLastLaneStartsTheSetOnEveryActiveLaneOfTheBlock)
{
    TBahnUmgebung u(0);
    TBahnSpielDaten &d = u.SlotBinden(1, 2, WettkArtMannschaft, 1);
    u.SlotBinden(2, 2, WettkArtMannschaft, 11);
    d.ErsteBahn = 1;
    d.LetzteBahn = 2;
    d.DrOn = true;
    u.Wettkaempfe.Spielerliste[{2, 1}].Heimspieler = true;
    Bahnen[1].Probe = true;
    Bahnen[2].Probe = true;
    // Makes the two lanes differ after practice: lane 1 starts its set anew, lane 2 has one to
    // continue.
    Bahnen[2].FortsetzenNachProbe = true;

    // The end of practice takes effect only when no lane of the block practises any more. Until
    // then there is no phase change and no frame.
    BahnNachrichtVerarbeiten(1, 2, {34, TasteProbeEnde});   // lane 2 still practises
    EXPECT_FALSE(u.Wettkaempfe.Aufrufe.contains(QStringLiteral("Phase(2,16)")));
    EXPECT_EQ(Bahnbus.BahnSendeMaske, 0);

    BahnNachrichtVerarbeiten(2, 2, {34, TasteProbeEnde});
    EXPECT_TRUE(u.Wettkaempfe.Aufrufe.contains(QStringLiteral("Phase(2,16)")));
    EXPECT_TRUE(u.Wettkaempfe.Aufrufe.contains(QStringLiteral("Panel(2)")));
    // Only lane 2 goes to the engine for continuing; lane 1 gets the set-up command with its 25,
    // 25 and 20 instead.
    EXPECT_EQ(u.Mannschaft.Aufrufe, QStringList{QStringLiteral("BahnSatzFortsetzen(2,0)")});
    u.SendenBisLeer();
    const auto g = u.Abholen();
    ASSERT_EQ(g.size(), 2u);   // lane 1 is set up anew, lane 2 continues its set
    EXPECT_EQ(g[0].Kennung, 0x608);
    EXPECT_EQ(Bytes(g[0]), (std::vector<int>{34, 'a', 25, 25, 20, 1}));
    EXPECT_EQ(Bytes(g[1]), (std::vector<int>{75}));
}

TEST(BahnempfangTest, ThrowKindOfPartTwoGoesOutBeforeTheLastThrowOfPartOneOnAnOtherSection)
{
    TBahnUmgebung u(0);
    TBahnSpielDaten &d = u.SlotBinden(1, 1, WettkArtTraining);
    d.Wurfwahl[2] = 3;
    BahnEinst.SektionBahn[1] = QStringLiteral("Schere");
    Bahnen[1].Spielt = Bahnen[1].SatzLaeuft = true;
    // 24 throws are counted, so the frame below is the 25th and last of part 1.
    Bahnen[1].Wurfnummer = 24;
    BahnNachrichtVerarbeiten(1, 4, {1, 1, 0, 0});
    u.Timer->Timer2Go();
    // The order matters: the throw kind for part 2, here Wurfwahl[2] = 3, must be sent before the
    // engine records the throw that ends part 1.
    EXPECT_EQ(u.Training.Aufrufe,
              (QStringList{QStringLiteral("TrainingswurfartSenden(1,3)"), QStringLiteral("WurfErfassen(1)")}));
}

} // namespace
