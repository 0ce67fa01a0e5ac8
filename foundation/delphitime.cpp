/*
 * Converts between Qt date and time values and a signed day count. On the way back, zerlegen
 * checks the range and splits the number into day and milliseconds, from which toDate, toTime and
 * toDateTime build their results. zusammensetzen is its counterpart for a day and a time together.
 */
#include "foundation/delphitime.h"

#include <cmath>

namespace delphitime {

namespace {

constexpr qint64 kMsProTag = 86400000;

// Splits a value into its day number and the milliseconds of its time of day, the
// milliseconds rounded and a full day carried into the day number.
bool zerlegen(double wert, qint64 &tag, qint64 &ms)
{
    if (!gueltig(wert))
        return false;
    const double ganz = std::trunc(wert);
    tag = static_cast<qint64>(ganz);
    // The fraction counts forward in time even below zero, so its sign is dropped: -1.25 gives day
    // -1 and 21600000 ms, which is 06:00.
    ms = std::llround(std::fabs(wert - ganz) * double(kMsProTag));
    if (ms >= kMsProTag) {
        ms -= kMsProTag;
        ++tag;
    }
    return true;
}

double zusammensetzen(qint64 tag, qint64 ms)
{
    const double f = double(ms) / double(kMsProTag);
    // Below day 0 the time is subtracted, so that truncation finds the same day again: day -1 at
    // 06:00 becomes -1.25, not -0.75.
    return tag >= 0 ? double(tag) + f : double(tag) - f;
}

} // namespace

bool gueltig(double wert)
{
    return std::isfinite(wert) && wert > kMin - 1.0 && wert < kMax;
}

double fromDate(const QDate &date)
{
    if (!date.isValid())
        return 0.0;
    return double(date.toJulianDay() - kJulianDayNull);
}

double fromTime(const QTime &time)
{
    if (!time.isValid())
        return 0.0;
    return double(time.msecsSinceStartOfDay()) / double(kMsProTag);
}

double fromDateTime(const QDateTime &dt)
{
    if (!dt.isValid())
        return 0.0;
    return zusammensetzen(dt.date().toJulianDay() - kJulianDayNull, dt.time().msecsSinceStartOfDay());
}

QDate toDate(double wert)
{
    qint64 tag, ms;
    if (!zerlegen(wert, tag, ms))
        return QDate();
    return QDate::fromJulianDay(tag + kJulianDayNull);
}

QTime toTime(double wert)
{
    qint64 tag, ms;
    if (!zerlegen(wert, tag, ms))
        return QTime();
    return QTime::fromMSecsSinceStartOfDay(int(ms));
}

QDateTime toDateTime(double wert)
{
    qint64 tag, ms;
    if (!zerlegen(wert, tag, ms))
        return QDateTime();
    return QDateTime(QDate::fromJulianDay(tag + kJulianDayNull), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

} // namespace delphitime
