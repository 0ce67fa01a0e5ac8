/*
 * Checks the conversion between Qt's date and time types and a double that counts days from 30
 * December 1899, with the time of day as the fraction. A table pins known pairs in both
 * directions, a sweep through one day checks the round trip by milliseconds, and the last test
 * covers values that have no valid date.
 */
#include "foundation/delphitime.h"

#include <cmath>
#include <limits>
#include <gtest/gtest.h>

TEST(DelphiTime, KnownValues)
{
    const struct {
        QDateTime dt;
        double wert;
    } cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
        {QDateTime(QDate(1899, 12, 31), QTime(0, 0)), 1.0},
        {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), 2.0},
        {QDateTime(QDate(2000, 1, 1), QTime(0, 0)), 36526.0},
        {QDateTime(QDate(2000, 1, 1), QTime(12, 0)), 36526.5},
        {QDateTime(QDate(2000, 1, 1), QTime(18, 0)), 36526.75},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},    // negative: the fraction is still the time
        {QDateTime(QDate(1899, 12, 28), QTime(18, 0)), -2.75},
        {QDateTime(QDate(9999, 12, 31), QTime(0, 0)), 2958465.0},
        {QDateTime(QDate(100, 1, 1), QTime(0, 0)), -657434.0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(delphitime::fromDateTime(c.dt), c.wert) << c.wert;
        EXPECT_EQ(delphitime::toDateTime(c.wert), c.dt) << c.wert;
        // std::trunc cuts toward zero, which suits the negative values: -1.25 gives -1, that is 29
        // December 1899, where std::floor would give -2 and so the day before.
        EXPECT_EQ(delphitime::fromDate(c.dt.date()), std::trunc(c.wert));
        EXPECT_EQ(delphitime::toDate(c.wert), c.dt.date());
        EXPECT_EQ(delphitime::toTime(c.wert), c.dt.time());
    }
}

TEST(DelphiTime, ExactToTheMillisecond)
{
    // every 997th millisecond of a day; with a date after and one before the null date
    for (int ms = 0; ms < 86400000; ms += 997) {
        const QTime t = QTime::fromMSecsSinceStartOfDay(ms);
        ASSERT_EQ(delphitime::toTime(delphitime::fromTime(t)), t) << ms;
        // 997 ends in 7, so ms is divisible by 10 at every tenth step only; the dearer date check
        // runs just there.
        if (ms % 10 != 0)
            continue;
        for (const QDate d : {QDate(2026, 12, 19), QDate(1850, 3, 1)}) {
            const QDateTime dt(d, t);
            ASSERT_EQ(delphitime::toDateTime(delphitime::fromDateTime(dt)), dt) << ms;
        }
    }
    const QDateTime letzte(QDate(9999, 12, 31), QTime(23, 59, 59, 999));
    EXPECT_EQ(delphitime::toDateTime(delphitime::fromDateTime(letzte)), letzte);
    EXPECT_DOUBLE_EQ(delphitime::fromTime(QTime(6, 0)), 0.25);
    // a value that rounds to midnight belongs to the next day
    EXPECT_EQ(delphitime::toDateTime(36526.9999999999), QDateTime(QDate(2000, 1, 2), QTime(0, 0)));
}

TEST(DelphiTime, OutOfRange)
{
    // The last two values lie one day beyond the ends 2958465 and -657434 used in KnownValues.
    for (double w : {std::nan(""), std::numeric_limits<double>::infinity(), 1e10, -1e10, 2958466.0, -657435.0}) {
        EXPECT_FALSE(delphitime::toDateTime(w).isValid()) << w;
        EXPECT_FALSE(delphitime::toDate(w).isValid()) << w;
        EXPECT_FALSE(delphitime::toTime(w).isValid()) << w;
    }
    // An invalid QDateTime becomes 0.0, which reads back as 30 December 1899, so invalidity does
    // not survive the round trip.
    EXPECT_EQ(delphitime::fromDateTime(QDateTime()), 0.0);
}
