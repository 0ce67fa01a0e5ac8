#pragma once
// Date-time as a day count: days since 30.12.1899, the fraction being the time of day.
// For negative values the whole part is the day and the fraction is still the time of day
// (-1.25 is 29.12.1899 06:00). Conversions are exact to the millisecond.
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace delphitime {

constexpr qint64 kJulianDayNull = 2415019;     // Julian day of 30.12.1899
constexpr double kMin = -657434.0;             // 01.01.0100 00:00 (its day reaches down to -657435, exclusive)
constexpr double kMax = 2958466.0;             // 01.01.10000 (exclusive)

// A finite value within 01.01.0100 .. 31.12.9999.
bool gueltig(double wert);

double fromDate(const QDate &date);            // invalid date: 0
double fromTime(const QTime &time);            // day fraction 0 <= f < 1; invalid time: 0
double fromDateTime(const QDateTime &dt);      // local date and time fields; invalid: 0

// Out of range: null QDate/QTime/QDateTime.
QDate toDate(double wert);
QTime toTime(double wert);                     // the time of day of the value (any day part)
QDateTime toDateTime(double wert);             // local time

} // namespace delphitime
