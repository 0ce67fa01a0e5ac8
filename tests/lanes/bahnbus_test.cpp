// Lane-bus frames, identifiers and send queues.
#include "foundation/bahnzustand.h"
#include "lanes/adapters/canstart.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/timermodul.h"
#include "support/lanes/bahntest.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Checks the way of a frame from the send functions through one queue per lane, or the common
// queue, to the adapter. Sending only queues the frame and starts Timer8; each call of Timer8Go is
// one tick that offers frames to the adapter, so the tests control the pace without an event loop.
// Refusals, full queues and a closed link are provoked through the adapter and the globals, and
// then read back from the Bahnbus indexes, the status text and the log.
class TProtokollSpion : public IBahnProtokoll {
public:
    QStringList Zeilen;
    void NachrichtProtokollieren(const QString &text, const TBahnNachricht &) override { Zeilen << text; }
    void TextProtokollieren(const QString &text) override { Zeilen << text; }
};

// One unit and lane with the identifiers expected for it: the lane frame, the team display and the
// name display.
struct TKennungFall {
    int einheit;
    int bahn;
    std::int32_t zurBahn;
    std::int32_t mannschaft;
    std::int32_t namen;
};

void PrintTo(const TKennungFall &f, std::ostream *os)
{
    *os << "Einheit " << f.einheit << ", Bahn " << f.bahn;
}

class KennungTest : public ::testing::TestWithParam<TKennungFall> {};

TEST_P(KennungTest, FrameLeavesWithTheIdentifierOfItsLaneAndUnit)
{
    const TKennungFall f = GetParam();
    TBahnUmgebung u(0, f.einheit);
    // One case uses lane 16, so the lane count is raised before anything is sent.
    BahnEinst.BahnenAnzahl = 16;
    ASSERT_TRUE(BahnNachrichtSenden3(f.bahn, 34, 72, 1));
    u.SendenBisLeer();
    const auto gesendet = u.Abholen();
    ASSERT_EQ(gesendet.size(), 1u);
    // The identifier is 0x608 + 8 * (lane - 1) + (unit - 1). Unit 4 and lane 16 give 0x608 + 0x78
    // + 3 = 0x683.
    EXPECT_EQ(gesendet[0].Kennung, f.zurBahn);
    EXPECT_EQ(Bytes(gesendet[0]), (std::vector<int>{34, 72, 1}));
    EXPECT_EQ(gesendet[0].Flags, 0);
    EXPECT_EQ(Bahnbus.KennungMannschaftsanzeige, f.mannschaft);
    EXPECT_EQ(Bahnbus.KennungNamenanzeige, f.namen);
    // The printer identifier depends on the lane alone and has no unit part.
    EXPECT_EQ(Bahnbus.DruckerSendeRahmen[f.bahn].Kennung, 0x708 + 8 * (f.bahn - 1));
}

// Unit 7 is outside 1..4 and counts as unit 1.
INSTANTIATE_TEST_SUITE_P(Einheiten, KennungTest,
                         ::testing::Values(TKennungFall{1, 5, 0x628, 0x308, 0x310}, TKennungFall{2, 5, 0x629, 0x309, 0x311},
                                           TKennungFall{7, 5, 0x628, 0x308, 0x310}, TKennungFall{4, 16, 0x683, 0x30B, 0x313},
                                           TKennungFall{1, 1, 0x608, 0x308, 0x310}));

// Lanes report on 0x208 + 8 * (lane - 1), so 0x280 is lane 16. Zero means no lane: 0x209 lies
// between two steps, 0x288 would be lane 17, and 0x628 belongs to the sending direction.
TEST(BahnbusTest, LaneIdentifiersMapBackToLanes)
{
    EXPECT_EQ(BahnAusKennung(0x208), 1);
    EXPECT_EQ(BahnAusKennung(0x218), 3);
    EXPECT_EQ(BahnAusKennung(0x280), 16);
    EXPECT_EQ(BahnAusKennung(0x209), 0);
    EXPECT_EQ(BahnAusKennung(0x288), 0);
    EXPECT_EQ(BahnAusKennung(0x628), 0);
}

TEST(BahnbusTest, OneFramePerTickCommonQueueFirstThenLanesInOrderAndTheTimerStops)
{
    TBahnUmgebung u;
    // Queued in mixed order on purpose: the result must follow the queue order, not the order of
    // the calls, while frames of one lane keep theirs.
    BahnNachrichtSenden2(3, 30, 1);
    BahnNachrichtSenden2(1, 10, 1);
    BahnNachrichtSenden2(3, 30, 2);
    BahnNachrichtSenden2(1, 10, 2);
    CanNachrichtSenden2(Bahnbus.KennungNamenanzeige, 236, 1);
    EXPECT_TRUE(u.Timer->Timer8.isActive());

    std::vector<std::pair<std::int32_t, std::vector<int>>> folge;
    for (int tick = 0; tick < 5; ++tick) {
        u.Timer->Timer8Go();
        const auto neu = u.Abholen();
        ASSERT_EQ(neu.size(), 1u) << "tick " << tick;
        folge.push_back({neu[0].Kennung, Bytes(neu[0])});
    }
    const std::vector<std::pair<std::int32_t, std::vector<int>>> erwartet{
        {0x310, {236, 1}}, {0x608, {10, 1}}, {0x608, {10, 2}}, {0x618, {30, 1}}, {0x618, {30, 2}}};
    EXPECT_EQ(folge, erwartet);
    // The sixth tick finds nothing left and stops the timer; the queue indexes are back at 0.
    u.Timer->Timer8Go();
    EXPECT_FALSE(u.Timer->Timer8.isActive());
    EXPECT_EQ(Bahnbus.BahnSendeMaske, 0);
    EXPECT_EQ(Bahnbus.CanSendeAnstehend, 0);
    for (int n : {1, 3}) {
        EXPECT_EQ(Bahnbus.BahnLeseIndex[n], 0);
        EXPECT_EQ(Bahnbus.BahnSchreibIndex[n], 0);
    }
}

TEST(BahnbusTest, AnySendModeOtherThanZeroSendsOneFramePerPendingQueue)
{
    TBahnUmgebung u;
    // Lanes 1 and 2 and the common queue each hold one frame, so a single tick must deliver three.
    BahnEinst.CanSendeart = 1;
    BahnNachrichtSenden1(1, 38);
    BahnNachrichtSenden1(2, 38);
    CanNachrichtSenden1(0x308, 236);
    u.Timer->Timer8Go();
    EXPECT_EQ(u.Abholen().size(), 3u);
}

TEST(BahnbusTest, RefusedFrameIsOfferedAgainUntilAcceptedAndOnlyThenTheQueueAdvances)
{
    TBahnUmgebung u;
    u.Adapter->Ablehnen = 2;
    BahnNachrichtSenden2(4, 34, 'm');
    BahnNachrichtSenden1(4, 42);
    u.Timer->Timer8Go();
    u.Timer->Timer8Go();
    // The read index is already 1 although the first frame is still being refused. Only the send
    // status, which becomes 1 after the third tick, tells that the adapter has taken it.
    EXPECT_EQ(Bahnbus.BahnLeseIndex[4], 1);
    EXPECT_NE(Bahnbus.BahnSendeStatus[4], 1);
    u.Timer->Timer8Go();
    ASSERT_EQ(u.Adapter->Versuche.size(), 3u);
    for (const auto &r : u.Adapter->Versuche)
        EXPECT_EQ(Bytes(r), (std::vector<int>{34, 'm'}));
    EXPECT_EQ(Bahnbus.BahnSendeStatus[4], 1);
    // The second frame leaves on the fourth tick, and the emptied queue starts again at index 0.
    u.Timer->Timer8Go();
    EXPECT_EQ(Bytes(u.Adapter->Gesendet.back()), (std::vector<int>{42}));
    EXPECT_EQ(Bahnbus.BahnSendeMaske, 0);
    EXPECT_EQ(Bahnbus.BahnLeseIndex[4], 0);
    EXPECT_EQ(Bahnbus.BahnSchreibIndex[4], 0);
}

TEST(BahnbusTest, NothingIsQueuedInTestModeOrWhileTheLinkIsClosed)
{
    TBahnUmgebung u;
    BahnEinst.CanTestmodus = true;
    EXPECT_FALSE(BahnNachrichtSenden1(2, 38));
    EXPECT_FALSE(CanNachrichtSenden1(0x308, 236));
    BahnEinst.CanTestmodus = false;
    CanVerbunden = false;
    EXPECT_FALSE(BahnNachrichtSenden1(2, 38));
    EXPECT_EQ(Bahnbus.BahnSchreibIndex[2], 0);
    EXPECT_EQ(Bahnbus.BahnSendeMaske, 0);
    EXPECT_EQ(Bahnbus.CanSchreibIndex, 0);
    EXPECT_FALSE(u.Timer->Timer8.isActive());
}

// Lanes run from 1 to 16 and a frame carries one to eight data bytes, so lane 0, lane 17, an empty
// frame and one of nine bytes are refused before they reach a queue.
TEST(BahnbusTest, BadLaneOrLengthIsRefused)
{
    TBahnUmgebung u;
    EXPECT_FALSE(BahnNachrichtSenden1(0, 38));
    EXPECT_FALSE(BahnNachrichtSenden1(17, 38));
    EXPECT_FALSE(BahnNachrichtSenden(1, {}));
    EXPECT_FALSE(BahnNachrichtSenden(1, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Bahnbus.BahnSendeMaske, 0);
}

TEST(BahnbusTest, FullQueuesRefuseTheFrameAndCountTheDrop)
{
    TBahnUmgebung u;
    BahnEinst.BahnenAnzahl = 8;
    TProtokollSpion log;
    // The hook keeps a plain pointer to this local object, so it must be cleared before the object
    // goes out of scope.
    BahnbusHaken.Protokoll = &log;
    // No tick runs in between, so the queue fills to its last place and the next frame has to be
    // refused.
    for (int i = 0; i < BahnQueueGroesse; ++i)
        ASSERT_TRUE(BahnNachrichtSenden2(6, 35, static_cast<std::uint8_t>(i)));
    EXPECT_FALSE(BahnNachrichtSenden2(6, 35, 200));
    for (int i = 0; i < CanQueueGroesse; ++i)
        ASSERT_TRUE(CanNachrichtSenden1(0x310, static_cast<std::uint8_t>(i)));
    EXPECT_FALSE(CanNachrichtSenden1(0x310, 99));
    // The entries already queued are untouched: the first common frame is still frame 0.
    EXPECT_EQ(Bahnbus.CanWarteschlange[0].Daten[0], 0);
    EXPECT_EQ(Bahnbus.Bahnwarteschlange[6][127].Daten[1], 127);
    // One frame dropped from the lane queue and one from the common queue are counted together.
    EXPECT_TRUE(CanStatusAnzeige().contains(QStringLiteral("2 Nachrichten verworfen")));
    EXPECT_TRUE(log.Zeilen.contains(QStringLiteral("Bahn 6: Sendewarteschlange voll, Nachricht verworfen")));
    BahnbusHaken.Protokoll = nullptr;

    // Once drained, the lane queue takes frames again.
    u.SendenBisLeer();
    EXPECT_TRUE(BahnNachrichtSenden2(6, 35, 1));
}

TEST(BahnbusTest, AFrameRefusedAgainAndAgainShowsInTheStatusAndStopsHoldingBackTheOthers)
{
    TBahnUmgebung u;
    u.Adapter->ImmerAblehnen = true;
    CanNachrichtSenden1(0x308, 236);
    BahnNachrichtSenden1(2, 38);
    for (int i = 0; i < SendeStoerungGrenze; ++i)
        u.Timer->Timer8Go();
    EXPECT_TRUE(u.Adapter->Gesendet.empty());
    EXPECT_TRUE(CanStatusAnzeige().contains(QStringLiteral("Senden an Anzeigen gestört")));
    // The timer must go on after the fault is shown, or the waiting frames would not be offered
    // again.
    EXPECT_TRUE(u.Timer->Timer8.isActive());

    // The adapter takes lane frames again but not the display frame: lane 2 gets its turn.
    u.Adapter->ImmerAblehnen = false;
    // The one refusal hits the display frame, which is offered first. Lane 2 (0x610) must go out
    // in the same tick instead of waiting behind it.
    u.Adapter->Ablehnen = 1;
    u.Timer->Timer8Go();
    ASSERT_EQ(u.Adapter->Gesendet.size(), 1u);
    EXPECT_EQ(u.Adapter->Gesendet[0].Kennung, 0x610);
    // Once the display frame is accepted, the fault text disappears as well.
    u.Timer->Timer8Go();
    EXPECT_EQ(u.Adapter->Gesendet.back().Kennung, 0x308);
    EXPECT_FALSE(CanStatusAnzeige().contains(QStringLiteral("gestört")));
}

TEST(BahnbusTest, BusOffShowsInTheStatusText)
{
    TBahnUmgebung u;
    u.Adapter->LageWert = TCanBusLage::BusAus;
    EXPECT_EQ(CanStatusAnzeige(), QStringLiteral("CanBus VCI V2 initialisiert ! – Bus aus !"));
}

TEST(BahnbusTest, SentLaneFramesAreLoggedUnderTheLaneFilter)
{
    TBahnUmgebung u;
    TProtokollSpion log;
    BahnbusHaken.Protokoll = &log;
    // A sent frame is logged here with recording, direction and message kind switched on, and only
    // for a lane selected in CANUnit. Lane 3 is therefore sent but not logged.
    BahnEinst.CANAufzeichnen = BahnEinst.CANOut = BahnEinst.CANBahnsteuerung = true;
    BahnEinst.CANUnit[12] = true;
    BahnEinst.BahnenAnzahl = 16;
    BahnNachrichtSenden1(3, 38);
    BahnNachrichtSenden1(12, 38);
    u.SendenBisLeer();
    EXPECT_EQ(log.Zeilen, QStringList{QStringLiteral("Out Bahn 12")});
    // "In" is padded to the width of "Out" and the lane to two places, so log lines stay aligned.
    EXPECT_EQ(BahnLogText(true, 3), QStringLiteral("In  Bahn  3"));
    EXPECT_EQ(BahnLogText(false, 3), QStringLiteral("Out Bahn  3"));
    BahnbusHaken.Protokoll = nullptr;
}

} // namespace
