/*
 * Writes and reads numbers, dates and times in fixed German notation, independent of the locale.
 * The parsers trim blanks through trimmedView and then require the whole remaining text to match;
 * a failure gives 0 or a null value, never a partial result. Date and time parts go through
 * parseDigits, and parseDateTime splits its text and leaves the halves to parseDate and parseTime.
 * Only two-digit years depend on the clock.
 */
#include "foundation/germanformat.h"

#include "foundation/clock.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace germanformat {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The result points into the caller's text, which must outlive it.
QStringView trimmedView(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.sliced(b, e - b);
}

// ASCII digits only, unlike QChar::isDigit; the subtraction of '0' in the parsers relies on this.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// 1 to maxDigits decimal digits, nothing else.
bool parseDigits(QStringView s, int maxDigits, int &value)
{
    // The callers' limits of 2 and 4 digits also keep the sum far from overflowing. `value` is
    // written only on success.
    if (s.isEmpty() || s.size() > maxDigits)
        return false;
    int v = 0;
    for (QChar c : s) {
        if (!isDigit(c))
            return false;
        v = v * 10 + (c.unicode() - u'0');
    }
    value = v;
    return true;
}

QString twoDigits(int v)
{
    return QString::number(v).rightJustified(2, u'0');
}

} // namespace

QString trimBlanks(QStringView text)
{
    return trimmedView(text).toString();
}

QString formatDecimal(double value, int decimals)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    QString s = QString::number(value, 'f', decimals < 0 ? QLocale::FloatingPointShortest : decimals);
    // Removes the sign from a rounded zero: -0.004 with two decimals arrives as "-0.00" and leaves
    // as "0,00", while "-0.01" keeps its minus.
    if (s.startsWith(u'-')) {
        bool allZero = true;
        for (QChar c : QStringView(s).sliced(1))
            if (c != u'0' && c != u'.') {
                allZero = false;
                break;
            }
        if (allZero)
            s.remove(0, 1);
    }
    s.replace(u'.', u',');
    return s;
}

double parseDecimal(const QString &text, bool *ok)
{
    const QStringView s = trimmedView(text);
    // [+-] digits [sep digits] [e [+-] digits], at least one mantissa digit
    qsizetype i = 0;
    const qsizetype n = s.size();
    QString plain;
    plain.reserve(n);
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        plain += s[i++];
    int mantissaDigits = 0;
    while (i < n && isDigit(s[i])) {
        plain += s[i++];
        ++mantissaDigits;
    }
    // Only one separator is taken. "1.234,5" therefore stops at the comma and is refused, whereas
    // "1.234" reads as a little more than one, not as a thousand.
    if (i < n && (s[i] == u',' || s[i] == u'.')) {
        plain += u'.';
        ++i;
        while (i < n && isDigit(s[i])) {
            plain += s[i++];
            ++mantissaDigits;
        }
    }
    bool good = mantissaDigits > 0;
    if (good && i < n && (s[i] == u'e' || s[i] == u'E')) {
        plain += u'e';
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            plain += s[i++];
        int expDigits = 0;
        while (i < n && isDigit(s[i])) {
            plain += s[i++];
            ++expDigits;
        }
        good = expDigits > 0;
    }
    double v = 0.0;
    // Anything left over after the number, such as a unit, makes the text invalid.
    if (good && i == n)
        v = plain.toDouble(&good);
    else
        good = false;
    if (good && !std::isfinite(v))
        good = false;
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}

int parseInteger(const QString &text, bool *ok)
{
    const QStringView s = trimmedView(text);
    qsizetype i = 0;
    const qsizetype n = s.size();
    bool negative = false;
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        negative = s[i++] == u'-';
    bool hex = false;
    if (i < n && s[i] == u'$') {
        hex = true;
        ++i;
    } else if (i + 1 < n && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    // No digit after the sign or prefix, as in "", "-" or "$", is invalid.
    bool good = i < n;
    qint64 acc = 0;
    // With at most 8 hex or 10 decimal digits the sum fits easily into 64 bits, so the range can
    // be checked after the loop.
    const int maxDigits = hex ? 8 : 10;
    if (n - i > maxDigits) {
        // leading zeros are harmless; anything longer is out of range
        while (i < n - maxDigits && s[i] == u'0')
            ++i;
        if (n - i > maxDigits)
            good = false;
    }
    for (; good && i < n; ++i) {
        const char16_t c = s[i].unicode();
        int d;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (hex && c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (hex && c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        else {
            good = false;
            break;
        }
        acc = acc * (hex ? 16 : 10) + d;
    }
    int result = 0;
    if (good) {
        if (hex) {
            const auto bits = static_cast<quint32>(acc);
            // Negation is done unsigned, where wrapping is defined: "-$1" becomes 0xFFFFFFFF and
            // thus -1.
            result = static_cast<int>(negative ? 0u - bits : bits);
        } else {
            if (negative)
                acc = -acc;
            // Checked after the sign is applied, because -2147483648 is valid and 2147483648 is
            // not.
            if (acc < std::numeric_limits<int>::min() || acc > std::numeric_limits<int>::max())
                good = false;
            else
                result = static_cast<int>(acc);
        }
    }
    if (ok)
        *ok = good;
    return good ? result : 0;
}

QString formatDate(const QDate &date)
{
    if (!date.isValid())
        return QString();
    return twoDigits(date.day()) + u'.' + twoDigits(date.month()) + u'.'
        + QString::number(date.year()).rightJustified(4, u'0');
}

QString formatTime(const QTime &time)
{
    if (!time.isValid())
        return QString();
    return formatTimeShort(time) + u':' + twoDigits(time.second());
}

QString formatTimeShort(const QTime &time)
{
    if (!time.isValid())
        return QString();
    return twoDigits(time.hour()) + u':' + twoDigits(time.minute());
}

QString formatDateTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    return formatDate(dateTime.date()) + u' ' + formatTime(dateTime.time());
}

int expandTwoDigitYear(int year, int currentYear)
{
    // For the current year 2024 the window starts at 1974 and the base century is 1900: 74 becomes
    // 1974, while 73 gives 1973, lies before the window and moves to 2073.
    const int windowStart = currentYear - 50;
    int y = year + windowStart / 100 * 100;
    if (y < windowStart)
        y += 100;
    return y;
}

QDate parseDate(const QString &text)
{
    const QStringView s = trimmedView(text);
    const qsizetype p1 = s.indexOf(u'.');
    const qsizetype p2 = p1 < 0 ? -1 : s.indexOf(u'.', p1 + 1);
    if (p1 < 0 || p2 < 0)
        return QDate();
    // Takes everything after the second dot, so a third dot fails in parseDigits. Blanks around
    // each part are allowed, as in "1. 2. 2024".
    const QStringView yearPart = trimmedView(s.sliced(p2 + 1));
    int d, m, y;
    if (!parseDigits(trimmedView(s.first(p1)), 2, d) || !parseDigits(trimmedView(s.sliced(p1 + 1, p2 - p1 - 1)), 2, m)
        || !parseDigits(yearPart, 4, y))
        return QDate();
    // The number of digits typed decides, not the value: "24" is expanded, "0024" stays the year
    // 24.
    if (yearPart.size() <= 2)
        y = expandTwoDigitYear(y, Uhr::heute().year());
    return QDate(y, m, d);   // null when the day does not exist
}

QTime parseTime(const QString &text)
{
    const QStringView s = trimmedView(text);
    const qsizetype p1 = s.indexOf(u':');
    if (p1 < 0)
        return QTime();
    const qsizetype p2 = s.indexOf(u':', p1 + 1);
    // Seconds stay 0 when the text has only hours and minutes.
    int h, m, sec = 0;
    if (!parseDigits(s.first(p1), 2, h))
        return QTime();
    if (p2 < 0) {
        if (!parseDigits(s.sliced(p1 + 1), 2, m))
            return QTime();
    } else if (!parseDigits(s.sliced(p1 + 1, p2 - p1 - 1), 2, m) || !parseDigits(s.sliced(p2 + 1), 2, sec)) {
        return QTime();
    }
    // 24:00 and leap seconds are refused.
    if (h > 23 || m > 59 || sec > 59)
        return QTime();
    return QTime(h, m, sec);
}

QDateTime parseDateTime(const QString &text)
{
    const QStringView s = trimmedView(text);
    const qsizetype colon = s.indexOf(u':');
    if (colon < 0) {
        const QDate date = parseDate(s.toString());
        return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
    }
    // Walks back from the first colon to the blank before the hour. In "1. 2. 2024 8:05" the split
    // falls before the "8", so blanks inside the date do no harm.
    qsizetype split = colon;
    while (split > 0 && !isBlank(s[split - 1]))
        --split;
    // No blank before the hour means there is no separate date, as in "8:05" alone.
    if (split == 0)
        return QDateTime();
    const QDate date = parseDate(s.first(split).toString());
    const QTime time = parseTime(s.sliced(split).toString());
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

} // namespace germanformat
