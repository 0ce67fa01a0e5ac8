/*
 * Builds, reads and formats start orders, the lanes of a starter's sets 1 to 4, and works out lane
 * ranges and start minutes. StartfolgeBilden derives a lane pattern from the starter's position
 * and the lane range and passes it through alsText to StartfolgeText; StartfolgeLesen turns such
 * text back into lanes. Lane 0 means no lane throughout. The functions share no state.
 */
#include "engine/scoring/startfolge.h"

#include "foundation/records.h"

#include <QStringList>

namespace {
// Reads a number of at most two characters; a blank as second character ends it.
int zweiZiffern(const QString &text, int ab)
{
    QString t = text.mid(ab, 2);
    if (t.size() == 2 && t[1] == QLatin1Char(' '))
        t.truncate(1);
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    // Unreadable digits become 0, which the 1-16 test in BahnbereichLesen then rejects.
    return ok ? v : 0;
}
} // namespace

bool BahnbereichLesen(const QString &text, int &von, int &bis)
{
    von = 0;
    bis = 0;
    if (text.isEmpty())
        return false;
    const int blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return false;
    von = zweiZiffern(text, blank + 1);
    // Starting at blank + 4 skips a first number of one or two digits and the blank behind it. In
    // "Bahn 1 bis 4" the first blank is at 4, the search starts at 8 and finds the blank at 10,
    // before the 4.
    const int zweites = text.indexOf(QLatin1Char(' '), blank + 4);
    if (zweites >= 0)
        bis = zweiZiffern(text, zweites + 1);
    return von >= 1 && von <= 16 && bis >= 1 && bis <= 16;
}

namespace {
using Bahnen4 = std::array<int, 4>;

Bahnen4 classic6(int f, int l, int p, int r, bool &leer)
{
    leer = false;
    // The starter who fills the range is counted back from the last lane, whatever the range size:
    // lanes 1 to 6 give 6, 5, 1, 2, and lanes 1 to 8 give 8, 7, 3, 4. This test must precede the
    // one for 12 and above, since r is 0 here.
    if (r == 0)
        return {l, l - 1, l - 5, l - 4};
    if (r >= 12) {
        leer = true;
        return {};
    }
    // Start of the starter's block of six: p = 7 on lanes 1 to 12 gives b = 7 and case 1, so lanes
    // 8, 7, 9, 10.
    const int b = f + 6 * (p / 6);
    switch (p % 6) {
    case 0: return {b, b + 1, b + 3, b + 2};
    case 1: return {b + 1, b, b + 2, b + 3};
    case 2: return {b + 2, b + 3, b + 5, b + 4};
    case 3: return {b + 3, b + 2, b + 4, b + 5};
    case 4: return {b + 4, b + 5, b + 1, b};
    default: return {b + 5, b + 4, b, b + 1};
    }
}

QString alsText(const Bahnen4 &b, int anzahl)
{
    // Sets from `anzahl` on stay 0 and vanish from the text, as does a lane that is not within
    // 1-255.
    TStartfolge s{};
    for (int k = 0; k < anzahl; ++k)
        s[static_cast<std::size_t>(k)] = (b[static_cast<std::size_t>(k)] >= 1 && b[static_cast<std::size_t>(k)] <= 255)
                                             ? static_cast<std::uint8_t>(b[static_cast<std::size_t>(k)])
                                             : 0;
    return StartfolgeText(s);
}
} // namespace

QString StartfolgeBilden(int n, int startart, int f, int l, int saetze)
{
    const int c = l - f + 1;
    // A reversed range is refused here, which also keeps the divisions by c below valid.
    if (c < 1 || n < 1)
        return {};
    // Starters beyond the number of lanes begin again at the front: with six lanes, starter 7 has
    // p = 0 and r = 1.
    const int p = (n - 1) % c;
    const int r = n % c;
    const int anzahl = saetze == 4 ? 4 : saetze == 2 ? 2 : 0;

    switch (startart) {
    case StartartClassic4: {
        if (anzahl == 0)
            return {};
        if (c == 6) {
            bool leer = false;
            const Bahnen4 b = classic6(f, l, p, r, leer);
            return leer ? QString() : alsText(b, anzahl);
        }
        if (r == 0)
            return alsText({l, l - 1, l - 3, l - 2}, anzahl);
        const int b = f + 4 * (p / 4);
        switch (p % 4) {
        case 0: return alsText({b, b + 1, b + 3, b + 2}, anzahl);
        case 1: return alsText({b + 1, b, b + 2, b + 3}, anzahl);
        case 2: return alsText({b + 2, b + 3, b + 1, b}, anzahl);
        default: return alsText({b + 3, b + 2, b, b + 1}, anzahl);
        }
    }
    case StartartClassic6: {
        if (c < 6)
            return {};
        bool leer = false;
        const Bahnen4 b = classic6(f, l, p, r, leer);
        // Four lanes are written here and for StartartReihe, whatever `saetze` says.
        return leer ? QString() : alsText(b, 4);
    }
    case StartartZirkulaer: {
        if (anzahl == 0)
            return {};
        Bahnen4 b{};
        // Wraps around the whole range: starter 3 on lanes 1 to 4 gets 3, 4, 1, 2.
        for (int k = 0; k < 4; ++k)
            b[static_cast<std::size_t>(k)] = f + ((p + k) % c);
        return alsText(b, anzahl);
    }
    case StartartZirkulaer4: {
        if (anzahl == 0)
            return {};
        if (r == 0)
            return alsText({l, l - 3, l - 2, l - 1}, anzahl);
        const int b0 = f + 4 * (p / 4);
        const int q = p % 4;
        Bahnen4 b{};
        // Wraps within the block of four instead: starter 6 on lanes 1 to 8 has b0 = 5 and q = 1,
        // so 6, 7, 8, 5.
        for (int k = 0; k < 4; ++k)
            b[static_cast<std::size_t>(k)] = b0 + ((q + k) % 4);
        return alsText(b, anzahl);
    }
    case StartartReihe: {
        if (c != 4 && c != 8 && c != 12 && c != 16)
            return {};
        // Starters take whole blocks of four in turn: on lanes 1 to 8, starter 1 gets 1 to 4,
        // starter 2 gets 5 to 8 and starter 3 gets 1 to 4 again.
        const int k = (n - 1) % (c / 4);
        return alsText({f + 4 * k, f + 4 * k + 1, f + 4 * k + 2, f + 4 * k + 3}, 4);
    }
    default:
        return {};
    }
}

QString StartfolgeText(const TStartfolge &bahnen)
{
    // A leading "-" stands for an empty first set, so the text reads back to the same lanes.
    QString t;
    for (std::size_t k = 0; k < bahnen.size(); ++k) {
        if (bahnen[k] == 0)
            continue;
        if (k > 0)
            t += QLatin1Char('-');
        t += QStringLiteral("%1").arg(bahnen[k], 2, 10, QLatin1Char('0'));
    }
    return t;
}

TStartfolge StartfolgeLesen(const QString &text)
{
    TStartfolge s{};
    // Eleven characters hold four two-digit lanes and three dashes. Parts that are absent or
    // unreadable give 0, so an empty text clears the four lanes.
    const QStringList teile = text.left(11).split(QLatin1Char('-'));
    for (int k = 0; k < 4 && k < teile.size(); ++k) {
        bool ok = false;
        const int v = teile[k].trimmed().toInt(&ok);
        s[static_cast<std::size_t>(k)] = (ok && v >= 0 && v <= 255) ? static_cast<std::uint8_t>(v) : 0;
    }
    return s;
}

QString StartfolgeBereinigen(const QString &text)
{
    // Padding makes the indexes 0 to 10 valid for short input, and a blank fails both tests below,
    // ending the valid part: "05-3x" gives "05-3".
    const QString t = text.left(11).leftJustified(11, QLatin1Char(' '));
    int gueltig = 0;
    for (; gueltig < 11; ++gueltig) {
        const bool strich = (gueltig % 3) == 2;
        const QChar ch = t[gueltig];
        if (strich ? ch != QLatin1Char('-') : !(ch >= QLatin1Char('0') && ch <= QLatin1Char('9')))
            break;
    }
    return t.left(gueltig);
}

int StartminutenBerechnen(const TStartzeitVorgaben &v, int d)
{
    // Five rounds in, with 12 minutes per set, 4 rounds per group, 10 trial throws and a pause of
    // 5: 4 x 12 = 48, plus one group change of 10 * 4 / 10 + 0 + 5 = 9, gives 57.
    long long minuten = static_cast<long long>(v.wurfzeit) * (d - 1);
    if (v.saetze > 0)
        minuten += static_cast<long long>((d - 1) / v.saetze) * (v.probeWuerfe * 4 / 10 + v.probeMinuten + v.pause);
    // Keeps the result within one day; a round below 1 can make the remainder negative, hence the
    // correction.
    long long m = minuten % 1440;
    if (m < 0)
        m += 1440;
    return static_cast<int>(m);
}

QString StartfolgeVon(const TSpielerDef &s)
{
    return StartfolgeText({s.Startfolge[1], s.Startfolge[2], s.Startfolge[3], s.Startfolge[4]});
}

void StartfolgeSetzen(TSpielerDef &s, const QString &text)
{
    const TStartfolge f = StartfolgeLesen(text);
    for (int i = 1; i <= 4; ++i)
        s.Startfolge[i] = f[static_cast<std::size_t>(i - 1)];
}
