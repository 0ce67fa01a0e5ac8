// A player's results in the player data popup: which sets show and open for editing, the box
// sums, the recount of a locked set, the correction with lane and team, team scoring once.
#include "club/spielerergebnis.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"

#include <gtest/gtest.h>

namespace {

// Tests the result calculations behind the player dialog on plain records, without opening a
// window. The fixture empties slot 1, sets up a team game with two teams and splits each set after
// four throws. The tests build sets from throws, then check the recount, the display rules and the
// correction, which passes the new totals on to player, lane and team.
class SpielerergebnisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = &WettkDaten(1);
        Zuruecksetzen(*w);
        w->Art = TWettkArt::Mannschaftsspiel;
        w->Wurf1 = 4;
        w->Mannschaftsliste[1] = 1;
        w->Mannschaftsliste[2] = 2;
    }
    void TearDown() override
    {
        Zuruecksetzen(*w);
        Bahnen[3] = {};
    }
    // Set k of player p on lane `bahn` with these throws.
    TSatzDef &satz(int p, int k, int bahn, std::initializer_list<int> holz)
    {
        TSatzDef &t = w->Spieler[p].AktiverBlock().Satz[k];
        t.Bahn = static_cast<quint8>(bahn);
        int i = 0;
        // Sets the lowest h bits, one per fallen pin, plus 0x4000. Four pins give 0x000F | 0x4000
        // = 0x400F, a miss just 0x4000. Throws are stored from index 1, hence the pre-increment.
        for (int h : holz)
            t.Wuerfe.Wurfbild[++i] = static_cast<quint16>(((1 << h) - 1) | 0x4000);
        t.Wurf = static_cast<quint16>(i);
        return t;
    }
    TWettkDef *w = nullptr;
};

TEST_F(SpielerergebnisTest, ALockedSetIsRecountedFromItsThrowsAndTypedBoxesSumUp)
{
    // With Wurf1 at 4 the first four throws give 9 + 8 + 0 + 5 = 22 and the other three 9 + 9 + 4
    // = 22. The single 0 is the one miss.
    TSatzDef &t = satz(1, 1, 3, {9, 8, 0, 5, 9, 9, 4});
    SatzNachzaehlen(t, w->Wurf1);
    EXPECT_EQ(t.Volle, 22);
    EXPECT_EQ(t.Abr, 22);
    EXPECT_EQ(t.Fehler, 1);
    EXPECT_EQ(t.Total, 44);

    TSatzboxen boxen{};
    boxen[0] = {30, 120, 60, 2, 7, 0};   // a typed box total does not last
    // The box total of 7 is overwritten with 120 + 60 = 180; the bonus of 5 goes only into the
    // overall sum, 185.
    const TErgebnissumme s = BoxenSummieren(boxen, 5);
    EXPECT_EQ(boxen[0].Total, 180);
    EXPECT_EQ(s.Total, 185);
    EXPECT_EQ(s.Wurf, 30);
}

TEST_F(SpielerergebnisTest, SetsOpenForEditingOnlyOnceTheyArePlayedAndSubstitutesShowTheirLanes)
{
    TSpielerDef &s = w->Spieler[1];
    satz(1, 1, 3, {9});
    satz(1, 2, 4, {9});
    // Set 2 is the current one, so only set 1 counts as finished. The result array counts from 0,
    // the sets from 1.
    s.AktSatzNr = 2;
    s.Ersatz = 2;
    w->Spieler[2].AktSatzNr = 3;
    satz(2, 3, 5, {7});
    satz(2, 4, 6, {7});
    w->Satzpunkte = 1;
    const auto a = SatzanzeigenBestimmen(*w, s);
    EXPECT_TRUE(a[0].Gezeigt && a[0].Editierbar);
    EXPECT_TRUE(a[1].Gezeigt);
    EXPECT_FALSE(a[1].Editierbar);             // still being played
    EXPECT_EQ(a[2].Bahn, 5);                   // the substitute's lanes
    EXPECT_TRUE(a[2].Gezeigt && !a[2].Editierbar);
    EXPECT_EQ(a[3].Bahn, 6);
    EXPECT_TRUE(a[0].PunkteGezeigt);
    // This flag opens the current set for editing too, although AktSatzNr still points at it.
    w->Endstart2 = 1;
    EXPECT_TRUE(SatzanzeigenBestimmen(*w, s)[1].Editierbar);
}

TEST_F(SpielerergebnisTest, CorrectionStoresTotalsMovesTheTeamAndTheLaneAndTeamScoringCountsOnce)
{
    TSpielerDef &s = w->Spieler[1];
    satz(1, 1, 3, {9, 8, 0, 5, 9, 9, 4});   // locked: recounted
    s.AktSatzNr = 1;
    s.Eingewechselt = 1;
    s.Bahn = 3;
    Bahnen[3].Ein = false;
    TMannschaftDef &heim = w->Mannschaften[1];
    heim.Total = 500;

    TSatzboxen boxen{};
    boxen[0] = {7, 22, 22, 1, 44, 0};
    // The set gives 44 and the bonus 5, so player and lane come to 49 and the team to 500 + 49 =
    // 549.
    ErgebnisAusbessern(*w, 1, boxen, 5, 3, true);
    const TErgebnisDef &e = s.AktiverBlock();
    EXPECT_EQ(e.Satz[1].Total, 44);
    EXPECT_EQ(e.Total, 49);
    EXPECT_EQ(e.Bonus, 5);
    EXPECT_EQ(s.Platz, 3);
    EXPECT_EQ(Bahnen[3].Total, 49);
    EXPECT_EQ(heim.Total, 549);
    // The display text is padded to four digits.
    EXPECT_EQ(heim.TotalText.text(), QStringLiteral("0549"));

    // Set twice on purpose: 549 + 49 = 598 and no more. Taking the scoring away returns the team
    // to 549.
    MannschaftswertungSetzen(*w, 1, true);
    MannschaftswertungSetzen(*w, 1, true);
    EXPECT_EQ(heim.Total, 598);
    MannschaftswertungSetzen(*w, 1, false);
    EXPECT_EQ(heim.Total, 549);
    EXPECT_EQ(MannschaftDesSpielers(*w, 12), 2);
}

} // namespace
