/*
 * Checks that a fixed clock replaces the time and tick source while it is in scope and puts the
 * earlier source back afterwards.
 */
#include "foundation/clock.h"

#include "support/fixed_clock.h"

#include <gtest/gtest.h>

TEST(Clock, FixedClockSetsAndRestores)
{
    const QDateTime fest(QDate(2026, 12, 19), QTime(10, 0));
    {
        FixedClock uhr(fest, 5000);
        EXPECT_EQ(Uhr::jetzt(), fest);
        EXPECT_EQ(Uhr::heute(), QDate(2026, 12, 19));
        EXPECT_EQ(Uhr::tickMs(), 5000);
        // 5,400,001 ms move both the time of day and the tick count.
        uhr.vorstellen(90 * 60 * 1000 + 1);
        EXPECT_EQ(Uhr::jetzt(), QDateTime(QDate(2026, 12, 19), QTime(11, 30, 0, 1)));
        EXPECT_EQ(Uhr::tickMs(), 5000 + 90 * 60 * 1000 + 1);
        {
            FixedClock innen(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
            EXPECT_EQ(Uhr::heute(), QDate(2000, 1, 1));
        }
        // Ending the inner clock returns to the outer one, not to the system time.
        EXPECT_EQ(Uhr::heute(), QDate(2026, 12, 19));
    }
    EXPECT_FALSE(Uhr::quelle());
    EXPECT_LE(qAbs(Uhr::jetzt().secsTo(QDateTime::currentDateTime())), 5);
    const qint64 a = Uhr::tickMs();
    EXPECT_GE(Uhr::tickMs(), a);
}
