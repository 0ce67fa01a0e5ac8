// The team board's column widths and the paging of the competition grids.
#include "displays/tafelmasse.h"
#include "foundation/records_anzeige.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Checks the display's measurements against literal numbers: how a window width is shared out
// among the team board's columns, which row a paged grid starts with next, and how many rows fit a
// height. No window is opened; the tests pass plain numbers and a TAnzeigeDef and compare what
// comes back.
TEST(Tafelmasse, TeamColumnsFollowTheWindowWidth)
{
    TAnzeigeDef l;
    const TTeamSpalten breit = TeamSpaltenBerechnen(1280, l);
    // Both expected boxes are half the window less 20: 1280 / 2 - 20 = 620, and 1024 / 2 - 20 =
    // 492.
    EXPECT_EQ(breit.Box, 620);
    EXPECT_EQ(breit.Satz, (std::array<int, 9>{168, 50, 55, 55, 55, 55, 70, 50, 50}));
    EXPECT_EQ(breit.Ergebnis, (std::array<int, 6>{256, 64, 68, 68, 68, 70}));

    const TTeamSpalten schmal = TeamSpaltenBerechnen(1024, l);
    EXPECT_EQ(schmal.Box, 492);
    EXPECT_EQ(schmal.Satz, (std::array<int, 9>{150, 42, 49, 49, 49, 49, 55, 38, 0}));   // MaP hidden
    EXPECT_EQ(schmal.Ergebnis[0], 190);
    EXPECT_EQ(TeamSpaltenBerechnen(800, l).Ergebnis, (std::array<int, 6>{190, 42, 60, 60, 60, 65}));
}

TEST(Tafelmasse, ManualWidthsComeFromTheGridLooksAndHiddenColumnsAreZero)
{
    TAnzeigeDef l;
    l.Manuell = 1;
    // The grid looks count columns from 1, the result arrays from 0: Breite[5] is 50, but with
    // Sichtbar[5] at 0 it arrives as 0 in Satz[4].
    for (int i = 1; i <= 9; ++i) {
        l.Satztafel.Sichtbar[i] = 1;
        l.Satztafel.Breite[i] = 10 * i;
    }
    l.Satztafel.Sichtbar[5] = 0;   // Satz3
    for (int i = 1; i <= 6; ++i) {
        l.Ergebnistafel.Sichtbar[i] = 1;
        l.Ergebnistafel.Breite[i] = 100 + i;
    }
    const TTeamSpalten s = TeamSpaltenBerechnen(1280, l);
    EXPECT_EQ(s.Satz, (std::array<int, 9>{10, 20, 30, 40, 0, 60, 70, 80, 90}));
    EXPECT_EQ(s.Ergebnis, (std::array<int, 6>{101, 102, 103, 104, 105, 106}));
}

TEST(Tafelmasse, PagingShowsTheLastFullPageThenStartsAgain)
{
    std::vector<int> erste{0};
    for (int i = 0; i < 3; ++i)
        erste.push_back(NaechsteErsteZeile(erste.back(), 10, 4));
    EXPECT_EQ(erste, (std::vector<int>{0, 4, 6, 0}));   // rows 1-4, 5-8, 7-10, 1-4
    EXPECT_EQ(NaechsteErsteZeile(0, 4, 4), 0);
    EXPECT_EQ(NaechsteErsteZeile(0, 3, 5), 0);
    // the last row is reached also when only one row is missing from the page
    EXPECT_EQ(NaechsteErsteZeile(0, 5, 4), 1);
    EXPECT_EQ(NaechsteErsteZeile(1, 5, 4), 0);
    EXPECT_EQ(NaechsteErsteZeile(4, 9, 4), 5);
}

TEST(Tafelmasse, RowsThatFit)
{
    // 100 less 26 leaves 74, room for two whole 25s; 20 less 26 is negative and gives 0.
    EXPECT_EQ(PassendeZeilen(100, 26, 25), 2);
    EXPECT_EQ(PassendeZeilen(20, 26, 25), 0);
}

} // namespace
