/*
 * Checks how corrected throws, throw times and lane commands change the stored results and which
 * frames tell the lane about them. Each test puts known throws on lane 5, lets TKorrekturLogik
 * work on them, and then compares the lane state, the player's block and set, the frames from
 * Gesendet and the calls noted by TMotorProtokoll. A correction leaves as [35, 233, throw, old,
 * new], followed by display values that werte sorts by code. Gesendet empties the queue, so its
 * result has to be kept when several checks need it.
 */
#include "lanewindows_fixture.h"

#include "lanes/bus/bahneinstellungen.h"
#include "lanes/panels/fenstermotor.h"
#include "lanes/panels/korrekturlogik.h"

namespace {

// Notes the calls as text in the order they arrive, so a test can compare a whole sequence at
// once. The flag hinzu appears as 0 or 1.
class TMotorProtokoll : public TBahnfensterMotorFehlt {
public:
    QStringList Aufrufe;
    void SummeWurf(int slot, int spieler, int haelfte, bool hinzu, int holz, int fehler) override
    {
        Aufrufe << QStringLiteral("Summe(%1,%2,%3,%4,%5,%6)").arg(slot).arg(spieler).arg(haelfte).arg(hinzu).arg(holz).arg(fehler);
    }
    void SatzpunkteBahnpaarSenden(int bahn) override { Aufrufe << QStringLiteral("Satzpunkte(%1)").arg(bahn); }
    void WurfblattMarke(int bahn, int position, char zeichen) override
    {
        Aufrufe << QStringLiteral("Marke(%1,%2,%3)").arg(bahn).arg(position).arg(QLatin1Char(zeichen));
    }
};

// Display values [35, code, digits...] sent after a correction, by code.
std::map<int, std::vector<int>> werte(const std::vector<std::vector<int>> &frames)
{
    // Code 233 is left out because those frames hold a throw correction, not display digits. When
    // a code was sent more than once, the last value stays, which is what the display ends up
    // with.
    std::map<int, std::vector<int>> r;
    for (const auto &f : frames)
        if (f.size() > 2 && f[0] == 35 && f[1] != 233)
            r[f[1]] = std::vector<int>(f.begin() + 2, f.end());
    return r;
}

} // namespace

class KorrekturTest : public LaneWindowsTest {
protected:
    void SetUp() override
    {
        LaneWindowsTest::SetUp();
        BahnfensterMotor.Setzen(&Motor);
        SlotAnlegen(Bahn, TWettkArt::Mannschaftsspiel, 15, 15);
        // Seven throws with 5+9+3+8+0+6+4 = 35 pins and one miss, at throw 5. The numbers expected
        // in the tests start from here.
        VolleSetzen(Bahn, QStringLiteral("5938064"));
        // Drops whatever is queued so far, so each test sees only its own frames.
        Gesendet(Bahn);
    }
    void TearDown() override
    {
        // The global holder points at a member of this fixture, so it must let go before the
        // fixture is destroyed.
        BahnfensterMotor.Setzen(nullptr);
        LaneWindowsTest::TearDown();
    }
    TSpielerDef &Sp() { return WettkDaten(1).Spieler[1]; }
    // Lane throws "72" with the Sudden Victory record holding them, corrected to "828": the
    // first throw changed, a third one added. The frames that left.
    std::vector<std::vector<int>> SuddenVictory828(TSuddenVictoryDef &sv)
    {
        TKorrekturLogik k(Bahn);
        EXPECT_TRUE(k.SuddenVictory());
        k.SuddenVictoryKorrigieren(QStringLiteral("828"));
        const auto frames = Gesendet(Bahn);
        EXPECT_GE(frames.size(), 2u);
        // ASSERT macros cannot be used in a function that returns a value, so this check guards
        // the indexing below.
        if (frames.size() >= 2) {
            EXPECT_EQ(frames[0], (std::vector<int>{35, 233, 1, 7, 8}));
            // Throw 3 did not exist before, so its old value is sent as 0.
            EXPECT_EQ(frames[1], (std::vector<int>{35, 233, 3, 0, 8}));
        }
        // The record held 7+2 = 9; with 8+2+8 it must reach 18, so sv has to be the record that
        // the logic picks for this lane.
        EXPECT_EQ(sv.Total, 18);
        EXPECT_EQ(sv.Wurf, 3);
        EXPECT_EQ(sv.Wurfbild[3], 0x6008);
        EXPECT_EQ(Bahnen[Bahn].Gesamt, 18);
        return frames;
    }
    const int Bahn = 5;
    TMotorProtokoll Motor;
};

TEST_F(KorrekturTest, UnchangedTextChangesNothing)
{
    const TBahnZustand vorher = Bahnen[Bahn];
    TKorrekturLogik(Bahn).WuerfeKorrigieren(QStringLiteral("5938064"), QString(), false);
    EXPECT_EQ(Bahnen[Bahn].Gesamt, vorher.Gesamt);
    EXPECT_EQ(Bahnen[Bahn].VolleWuerfe, vorher.VolleWuerfe);
    EXPECT_TRUE(Motor.Aufrufe.isEmpty());
    // Display values may still be sent; only a correction frame would be wrong.
    for (const auto &f : Gesendet(Bahn))
        EXPECT_FALSE(f.size() == 5 && f[1] == 233) << "no throw correction expected";
}

TEST_F(KorrekturTest, SixthThrowTypedAsSeven)
{
    TKorrekturLogik(Bahn).WuerfeKorrigieren(QStringLiteral("5938074"), QString(), false);
    const auto frames = Gesendet(Bahn);
    ASSERT_FALSE(frames.empty());
    // Throw 6 goes from 6 to 7. The correction has to be the first frame, ahead of the display
    // values.
    EXPECT_EQ(frames.front(), (std::vector<int>{35, 233, 6, 6, 7}));
    const TBahnZustand &b = Bahnen[Bahn];
    EXPECT_EQ(b.Gesamt, 36);
    EXPECT_EQ(b.Total, 36);
    EXPECT_EQ(b.Volle, 36);
    // The texts are padded to a fixed width, three places for the lane sum and four for the total.
    EXPECT_EQ(b.GesamtText.text(), QStringLiteral(" 36"));
    EXPECT_EQ(b.TotalText.text(), QStringLiteral("  36"));
    EXPECT_EQ(b.VolleZeilen[1].text(), QStringLiteral("5938x74"));
    EXPECT_EQ(b.Zeilensummen[1].Text.text(), QStringLiteral("36"));
    EXPECT_EQ(Sp().AktiverBlock().Total, 36);
    EXPECT_EQ(Sp().AktiverSatz()->Volle, 36);
    EXPECT_EQ(Sp().AktiverSatz()->Wuerfe.Wurfbild[6], 0x6007);
    // Slot 1, player 1, half 1, not an added throw, one pin more and no change in misses: the
    // motor gets the difference, not the new sum.
    EXPECT_EQ(Motor.Aufrufe, QStringList{QStringLiteral("Summe(1,1,1,0,1,0)")});
    const auto w = werte(frames);
    EXPECT_EQ(w.at(232), (std::vector<int>{0, 2, 3}));   // 30 - 7
    EXPECT_EQ(w.at(227), (std::vector<int>{0, 0, 3, 6}));
}

TEST_F(KorrekturTest, MissTakenBackAndThrowAdded)
{
    // "0" -> "3" takes one miss back everywhere; an eighth digit adds a throw.
    TKorrekturLogik(Bahn).WuerfeKorrigieren(QStringLiteral("59383644"), QString(), false);
    const auto frames = Gesendet(Bahn);
    ASSERT_GE(frames.size(), 2u);
    // An old value of 0 can mean a miss, as here, or a throw that was not there, as in the next
    // frame.
    EXPECT_EQ(frames[0], (std::vector<int>{35, 233, 5, 0, 3}));
    EXPECT_EQ(frames[1], (std::vector<int>{35, 233, 8, 0, 4}));
    const TBahnZustand &b = Bahnen[Bahn];
    EXPECT_EQ(b.Fehler, 0);
    EXPECT_EQ(Sp().AktiverBlock().Fehler, 0);
    EXPECT_EQ(Sp().AktiverSatz()->Fehler, 0);
    EXPECT_EQ(b.Wurfnummer, 8);
    EXPECT_EQ(b.Wurfnummertext.text(), QStringLiteral("  8"));
    EXPECT_EQ(Sp().AktiverSatz()->Wurf, 8);
    EXPECT_EQ(b.Gesamt, 35 + 3 + 4);
    EXPECT_EQ(b.VolleZeilen[1].text(), QStringLiteral("59383644"));
    const auto w = werte(frames);
    // Thirty throws less the eight now thrown leaves 22. Code 225 carries the throw number and 229
    // the misses.
    EXPECT_EQ(w.at(232), (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(w.at(225), (std::vector<int>{0, 0, 8}));
    EXPECT_EQ(w.at(229), (std::vector<int>{0, 0, 0}));
}

TEST_F(KorrekturTest, FillerThrowSendsNoCorrection)
{
    // Three throws but only 14 pins, and the filler is not a miss.
    VolleSetzen(Bahn, QStringLiteral("59k"));
    TKorrekturLogik(Bahn).WuerfeKorrigieren(QStringLiteral("59k"), QString(), false);
    EXPECT_EQ(Bahnen[Bahn].Fehler, 0);   // an unchanged filler stays one
    // The filler becomes a 6, so the sum rises from 14 to 20, yet no correction frame may leave
    // for it.
    TKorrekturLogik(Bahn).WuerfeKorrigieren(QStringLiteral("596"), QString(), false);
    for (const auto &f : Gesendet(Bahn))
        EXPECT_NE(f[1], 233);
    EXPECT_EQ(Bahnen[Bahn].Gesamt, 20);
}

TEST_F(KorrekturTest, LaneOffCorrectsDataOnly)
{
    Bahnen[Bahn].Ein = false;
    TKorrekturLogik(Bahn).WuerfeKorrigieren(QStringLiteral("5938074"), QString(), false);
    EXPECT_TRUE(Gesendet(Bahn).empty());
    EXPECT_EQ(Bahnen[Bahn].Gesamt, 36);
}

TEST_F(KorrekturTest, ClearingPartGoesToAbrAndItsPositions)
{
    TBahnZustand &b = Bahnen[Bahn];
    VolleSetzen(Bahn, QStringLiteral("555555555555555"));
    // Part 1 is full with 15 throws, so this single digit of part 2 is throw 16 of the set, the
    // number expected in the frame below.
    b.AbrWuerfe.setText(QStringLiteral("3"));
    b.Wurfnummer = 16;
    TKorrekturLogik(Bahn).WuerfeKorrigieren(b.VolleWuerfe.text(), QStringLiteral("4"), true);
    EXPECT_EQ(Gesendet(Bahn).front(), (std::vector<int>{35, 233, 16, 3, 4}));
    // The fixture fills only part 1 and leaves this sum at 0, so the 1 is the added difference
    // from 3 to 4, not the corrected throw.
    EXPECT_EQ(Sp().AktiverSatz()->Abr, 1);
    EXPECT_EQ(b.AbrZeilen[1].text(), QStringLiteral("4"));
    EXPECT_EQ(Motor.Aufrufe.last(), QStringLiteral("Summe(1,1,2,0,1,0)"));
}

// The sheet counts throws of the set: a part-2 mark goes to throw Wurf[1] + i + 1, whatever
// the length of part 1.
TEST_F(KorrekturTest, SheetMarksOfBothPartsAtTheirThrowNumbers)
{
    for (const int wurf1 : {15, 25, 5}) {
        SlotAnlegen(Bahn, TWettkArt::Mannschaftsspiel, wurf1, 15);
        WettkDaten(1).DrWurfblatt = 1;
        // Marks are expected with both the sheet option of the slot and the lane's printer
        // switched on.
        BahndruckerEin[Bahn] = true;
        TBahnZustand &b = Bahnen[Bahn];
        VolleSetzen(Bahn, QString(wurf1, QLatin1Char('5')));
        b.AbrWuerfe.setText(QStringLiteral("36"));
        b.Wurfnummer = static_cast<quint8>(wurf1 + 2);
        Motor.Aufrufe.clear();
        QString volle = b.VolleWuerfe.text();
        volle[1] = QLatin1Char('4');
        // One throw changes in each part: the second of part 1 from 5 to 4 and the second of part
        // 2 from 6 to 7. With 15, 25 and 5 throws in part 1 the latter belongs at 17, 27 and 7.
        TKorrekturLogik(Bahn).WuerfeKorrigieren(volle, QStringLiteral("37"), true);
        EXPECT_TRUE(Motor.Aufrufe.contains(QStringLiteral("Marke(%1,2,4)").arg(Bahn))) << wurf1;
        EXPECT_TRUE(Motor.Aufrufe.contains(QStringLiteral("Marke(%1,%2,7)").arg(Bahn).arg(wurf1 + 2)))
            << wurf1 << " " << Motor.Aufrufe.join(QLatin1Char(' ')).toStdString();
        Gesendet(Bahn);
    }
    // The printer switch is not among the things the fixture resets, so it is put back here.
    BahndruckerEin[Bahn] = false;
}

TEST_F(KorrekturTest, CodeOfMorvakControls)
{
    EXPECT_EQ(TKorrekturLogik::KorrekturCode(0), 233);
    // Kinds 1 and 2 take corrections under another code than 233, which the frame checks in the
    // other tests expect.
    EXPECT_EQ(TKorrekturLogik::KorrekturCode(1), 169);
    EXPECT_EQ(TKorrekturLogik::KorrekturCode(2), 169);
    EXPECT_EQ(TKorrekturLogik::KorrekturCode(4), 233);
}

TEST_F(KorrekturTest, LaneWithoutSlotOrSetIsLeftAlone)
{
    // Without a current set there is no record to correct, so the logic must report itself invalid
    // and ignore the call even when it is made anyway.
    Sp().AktSatz1 = 0;
    const TBahnZustand vorher = Bahnen[Bahn];
    TKorrekturLogik k(Bahn);
    EXPECT_FALSE(k.Gueltig());
    k.WuerfeKorrigieren(QStringLiteral("9999999"), QString(), false);
    EXPECT_EQ(Bahnen[Bahn].Gesamt, vorher.Gesamt);
    // Lane 7 was never bound to a slot by this fixture.
    EXPECT_FALSE(TKorrekturLogik(7).Gueltig());
}

TEST_F(KorrekturTest, ThrowTime)
{
    TKorrekturLogik k(Bahn);
    // Differs from the time entered below; an equal time would be turned down as no change.
    Bahnen[Bahn].Wurfzeit = 30;
    k.WurfzeitAnfordern();
    EXPECT_TRUE(k.WurfzeitUebernehmen(QStringLiteral("2,5")));
    // The request carries 255, 255 in place of a time. Times travel in tenths of a second as high
    // and low byte, so 2,5 becomes 0, 25.
    EXPECT_EQ(Gesendet(Bahn), (std::vector<std::vector<int>>{{34, 72, 255, 255}, {34, 72, 0, 25}}));
    EXPECT_EQ(Bahnen[Bahn].Wurfzeit, 25);
    EXPECT_TRUE(Bahnen[Bahn].Wurfmarke100);
    // Same time, empty or unreadable entry: nothing more.
    EXPECT_FALSE(k.WurfzeitUebernehmen(QStringLiteral("2.5")));
    EXPECT_FALSE(k.WurfzeitUebernehmen(QString()));
    EXPECT_FALSE(k.WurfzeitUebernehmen(QStringLiteral("zwei")));
    EXPECT_TRUE(k.WurfzeitUebernehmen(QStringLiteral("0.3")));
    EXPECT_EQ(Bahnen[Bahn].Wurfzeit, 3);
    EXPECT_TRUE(k.WurfzeitUebernehmen(QStringLiteral("30")));
    // 30 seconds are 300 tenths, and 1 * 256 + 44 = 300.
    EXPECT_EQ(Gesendet(Bahn).back(), (std::vector<int>{34, 72, 1, 44}));
}

TEST_F(KorrekturTest, LaneActions)
{
    TKorrekturLogik k(Bahn);
    k.WurfNicht();
    k.WurfNull();
    k.Verwarnung();
    k.VerwarnungLoeschen();
    k.BahnStop();
    EXPECT_TRUE(Bahnen[Bahn].Gestoppt);
    // The same call toggles: the first sent 110 and set Gestoppt, this one sends 109 to release
    // the lane.
    k.BahnStop();
    EXPECT_EQ(Gesendet(Bahn), (std::vector<std::vector<int>>{{34, 114}, {34, 113}, {34, 101}, {34, 102}, {34, 110}, {34, 109}}));
    // The four throw and warning actions are also passed on to the team logic, in call order;
    // stopping the lane is not.
    EXPECT_EQ(Umgebung->Mannschaft.Aufrufe,
              (QStringList{QStringLiteral("WurfLoeschen(5)"), QStringLiteral("WurfAlsFehler(5,0)"),
                           QStringLiteral("VerwarnungSpieler(5,1)"), QStringLiteral("VerwarnungZuruecknehmen(5)")}));
    k.ZeitStartStop(false);
    EXPECT_TRUE(Bahnen[Bahn].ZeitGestoppt);
    k.ZeitStartStop(true);
    EXPECT_EQ(Gesendet(Bahn), (std::vector<std::vector<int>>{{34, 84}, {34, 86}}));
}

TEST_F(KorrekturTest, SuddenVictoryOfATeamGameGoesToTheLaneRecord)
{
    TWettkDef &w = WettkDaten(1);
    w.SatzpunkteOption3 = 1;
    w.Zusatzwert1 = 3;
    w.TafelIndex = 1;
    VolleSetzen(Bahn, QStringLiteral("72"));
    // Set after VolleSetzen, which would overwrite it with the 9 pins of the two throws.
    Bahnen[Bahn].Total = 300;
    TSuddenVictoryDef &sv = w.Bahntafeln[1][1];
    sv.Total = 9;
    sv.Wurf = 2;
    const auto frames = SuddenVictory828(sv);
    EXPECT_EQ(Bahnen[Bahn].Total, 300);   // the lane total is only a work value here
    const auto w2 = werte(frames);
    EXPECT_EQ(w2.at(232), (std::vector<int>{0, 0, 0}));
    // The display shows 300 plus the 9 pins gained from 9 to 18, although the stored total stays
    // at 300. Code 232 reads 0 because all three allowed throws are used.
    EXPECT_EQ(w2.at(227), (std::vector<int>{0, 3, 0, 9}));
}

TEST_F(KorrekturTest, SuddenVictoryOfAnIndividualCompetitionGoesToTheSetRecord)
{
    // Throws left (232) count from the set's Sudden Victory when the player plays it, else
    // from the one on the total.
    struct Fall {
        bool satz, total;
        int rest;
    };
    for (const Fall &f : {Fall{false, true, 2}, Fall{true, false, 1}, Fall{true, true, 1}}) {
        SCOPED_TRACE(testing::Message() << "Satz " << f.satz << " Total " << f.total);
        TWettkDef &w = SlotAnlegen(Bahn, TWettkArt::Einzelwettbewerb, 15, 15);
        // With three throws made, 5 leaves 2 for the one on the total and 4 leaves 1 for the set.
        // The third case sets both flags and expects 1, so the set's takes precedence.
        w.Zusatzwert2 = 5;
        w.Zusatzwert3 = 4;
        Sp().SuddenVictorySatz = f.satz;
        Sp().SuddenVictoryTotal = f.total;
        VolleSetzen(Bahn, QStringLiteral("72"));
        TSuddenVictoryDef &sv = Sp().AktiverSatz()->Wuerfe.SuddenVictory;
        // All rounds share slot 1, and SlotAnlegen does not clear this record, so the result of
        // the previous round has to be wiped by hand.
        sv = TSuddenVictoryDef{};
        sv.Total = 9;
        sv.Wurf = 2;
        Motor.Aufrufe.clear();
        Gesendet(Bahn);

        const auto frames = SuddenVictory828(sv);
        EXPECT_EQ(sv.Wurfbild[1], 0x6008);
        EXPECT_EQ(Bahnen[Bahn].Wurfnummer, 3);
        EXPECT_EQ(Bahnen[Bahn].Total, 18);   // the lane total follows in a competition
        EXPECT_EQ(Bahnen[Bahn].VolleZeilen[1].text(), QStringLiteral("828"));
        EXPECT_EQ(Motor.Aufrufe, (QStringList{QStringLiteral("Satzpunkte(5)"), QStringLiteral("Satzpunkte(5)")}));
        const auto v = werte(frames);
        EXPECT_EQ(v.at(232), (std::vector<int>{0, 0, f.rest}));
        EXPECT_EQ(v.at(228), (std::vector<int>{0, 0, f.rest}));
        EXPECT_EQ(v.at(225), (std::vector<int>{0, 0, 3}));
        EXPECT_EQ(v.at(227), (std::vector<int>{0, 0, 1, 8}));
    }
}
