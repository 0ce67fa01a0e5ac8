#pragma once
// Fixed German forms of numbers, dates and times in files and on the wire, whatever the
// machine locale: decimal comma without thousands separator, "dd.MM.yyyy", "HH:mm:ss".
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace germanformat {

// Text without the blanks and tabs around it (QString::trimmed also drops other spaces,
// such as the no-break space, which is part of a value here).
QString trimBlanks(QStringView text);

// Decimal comma, no thousands separator; decimals < 0: as many digits as the value needs
// to read back exactly. A result that rounds to zero carries no minus sign.
QString formatDecimal(double value, int decimals = -1);
// Accepts "," or "." as decimal separator, an optional sign and exponent, blanks around;
// no thousands separators. Not a finite number: 0 with *ok = false.
double parseDecimal(const QString &text, bool *ok = nullptr);
// Signed decimal, or hexadecimal after "$" or "0x" (up to 8 digits, taken as a 32-bit
// pattern: "$FF00000F" = -16777201), blanks around. Invalid or out of range: 0, *ok = false.
int parseInteger(const QString &text, bool *ok = nullptr);

QString formatDate(const QDate &date);               // "dd.MM.yyyy"
QString formatTime(const QTime &time);               // "HH:mm:ss"
QString formatTimeShort(const QTime &time);          // "HH:mm"
QString formatDateTime(const QDateTime &dateTime);   // "dd.MM.yyyy HH:mm:ss"

// "d.M.yyyy" and "dd.MM.yyyy", blanks trimmed; a one- or two-digit year lies in the
// hundred years starting 50 years before the current year (by Uhr::heute()).
// Invalid: a null QDate.
QDate parseDate(const QString &text);
// "H:mm" or "H:mm:ss", blanks trimmed. Invalid: a null QTime.
QTime parseTime(const QString &text);
// A date, optionally followed by blanks and a time; a date alone means midnight.
// Invalid: a null QDateTime.
QDateTime parseDateTime(const QString &text);
// The year a one- or two-digit year stands for in the given current year.
int expandTwoDigitYear(int year, int currentYear);

} // namespace germanformat
