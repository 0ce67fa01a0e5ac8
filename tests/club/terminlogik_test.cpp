// The calendar's month sheet and the time buttons' quarter-hour steps.
#include "club/terminlogik.h"

#include <gtest/gtest.h>

namespace {

// Cells as "kind:day" texts of one week row (0..5).
std::string woche(const TMonatsblatt &b, int reihe)
{
    std::string s;
    for (int i = reihe * 7; i < reihe * 7 + 7; ++i)
        s += std::to_string(b.Art[i]) + ":" + std::to_string(b.Tag[i]) + " ";
    return s;
}

TEST(Kalender, MonthSheetsFillSixWeeksMondayFirst)
{
    // February 2027 starts on a Monday: no days before, March 1-14 after.
    const TMonatsblatt feb = MonatAufbauen(2, 2027);
    EXPECT_EQ(woche(feb, 0), "2:1 2:2 2:3 2:4 2:5 2:6 2:7 ");
    EXPECT_EQ(woche(feb, 3), "2:22 2:23 2:24 2:25 2:26 2:27 2:28 ");
    EXPECT_EQ(woche(feb, 4), "3:1 3:2 3:3 3:4 3:5 3:6 3:7 ");
    EXPECT_EQ(woche(feb, 5), "3:8 3:9 3:10 3:11 3:12 3:13 3:14 ");

    // March 2026 starts on a Sunday: six February days, then up to April 5.
    const TMonatsblatt maerz = MonatAufbauen(3, 2026);
    EXPECT_EQ(woche(maerz, 0), "1:23 1:24 1:25 1:26 1:27 1:28 2:1 ");
    EXPECT_EQ(woche(maerz, 5), "2:30 2:31 3:1 3:2 3:3 3:4 3:5 ");

    // January shows the end of December of the year before (1 January 2026 is a Thursday).
    EXPECT_EQ(woche(MonatAufbauen(1, 2026), 0), "1:29 1:30 1:31 2:1 2:2 2:3 2:4 ");
}

TEST(Kalender, APickedCellNamesItsOwnMonthAcrossTheYearEnd)
{
    const TMonatsblatt dez = MonatAufbauen(12, 2026);   // 1 December 2026 is a Tuesday
    EXPECT_EQ(KalenderTag(dez, 12, 2026, 0), QDate(2026, 11, 30));
    EXPECT_EQ(KalenderTag(dez, 12, 2026, 1), QDate(2026, 12, 1));
    EXPECT_EQ(KalenderTag(dez, 12, 2026, 41), QDate(2027, 1, 10));
    EXPECT_EQ(KalenderTag(MonatAufbauen(1, 2027), 1, 2027, 0), QDate(2026, 12, 28));
    EXPECT_FALSE(KalenderTag(dez, 12, 2026, 42).isValid());
    EXPECT_FALSE(KalenderTag(dez, 12, 2026, -1).isValid());
}

TEST(Zeitknoepfe, FirstStepSnapsToQuarterHours)
{
    struct Fall {
        QTime Von;
        bool Hoch;
        QTime Nach;
    };
    const Fall faelle[] = {
        {QTime(9, 50), true, QTime(10, 0)},   {QTime(23, 50), true, QTime(0, 0)},
        {QTime(9, 45), false, QTime(9, 30)},  {QTime(9, 45, 30), true, QTime(10, 0)},
        {QTime(9, 1), true, QTime(9, 15)},    {QTime(9, 14), false, QTime(9, 0)},
        {QTime(9, 31), false, QTime(9, 30)},  {QTime(0, 0), false, QTime(23, 45)},
        {QTime(0, 10), false, QTime(0, 0)},   {QTime(23, 45), true, QTime(0, 0)},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Von.toString().toStdString() + (f.Hoch ? " hoch" : " runter"));
        EXPECT_EQ(ZeitSchritt(f.Von, f.Hoch), f.Nach);
    }
}

} // namespace
