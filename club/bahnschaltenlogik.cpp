/*
 * Calculations on the sixteen lane records and on run-down texts, with no access to a window or a
 * relay board. Run-down times are day fractions: text is parsed into one, the minute step counts
 * it down, and formatting turns it back into hours and minutes. When the minute step switches
 * lanes off it also names the ports concerned, and the relay pattern built for such a port
 * afterwards already shows those lanes as off.
 */
#include "club/bahnschaltenlogik.h"

#include <QRegularExpression>
#include <cmath>

namespace {
constexpr double minute = 1.0 / 1440.0;
}

QString Relaismuster(const TBahnSchaltungen &bahnen, int port, bool *benutzt)
{
    QString muster(14, QLatin1Char('0'));
    bool da = false;
    for (const TBahnSchaltungDef &b : bahnen) {
        if (b.Port != port)
            continue;
        da = true;
        // Relay 14 sits at index 13. If two lanes name the same relay on one port, the later lane
        // decides the character.
        if (b.Relais >= 1 && b.Relais <= 14)
            muster[b.Relais - 1] = b.Ein ? QLatin1Char('1') : QLatin1Char('0');
    }
    if (benutzt)
        *benutzt = da;
    return muster;
}

TAuslaufMinute AuslaufMinute(TBahnSchaltungen &bahnen)
{
    TAuslaufMinute e;
    // Indexed by port number, so slot 0 stays unused; marking here and collecting below keeps a
    // port with several expired lanes from being listed twice.
    std::array<bool, 5> markiert{};
    for (size_t i = 0; i < bahnen.size(); ++i) {
        TBahnSchaltungDef &b = bahnen[i];
        if (b.Auslauf <= 0)
            continue;
        // With two minutes left, the first call leaves about one and the lane keeps running; the
        // second leaves about zero and switches it off.
        b.Auslauf -= minute;
        // whole minutes: a rest below half a minute is the rounding of the day fraction
        if (b.Auslauf > minute / 2) {
            e.Laeuft = true;
            continue;
        }
        b.Auslauf = 0;
        b.Ein = false;
        e.Aus.push_back(static_cast<int>(i) + 1);
        if (b.Port >= 1 && b.Port <= 4)
            markiert[static_cast<size_t>(b.Port)] = true;
    }
    for (int p = 1; p <= 4; ++p)
        if (markiert[static_cast<size_t>(p)])
            e.Ports.push_back(p);
    return e;
}

bool AuslaufLaeuft(const TBahnSchaltungen &bahnen)
{
    for (const TBahnSchaltungDef &b : bahnen)
        if (b.Auslauf > 0)
            return true;
    return false;
}

double AuslaufLesen(const QString &text)
{
    static const QRegularExpression zeit(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    const QRegularExpressionMatch m = zeit.match(text.trimmed());
    if (!m.hasMatch())
        return -1;
    const int h = m.captured(1).toInt();
    const int min = m.captured(2).toInt();
    if (h > 23 || min > 59)
        return -1;
    // "01:30" gives 90 minutes, which is 0.0625 of a day.
    return (h * 60 + min) * minute;
}

QString AuslaufText(double auslauf)
{
    // Rounding is needed because 90 minutes may come back as 89.999..., which truncation would
    // show as 01:29.
    const int minuten = static_cast<int>(std::lround(auslauf / minute));
    return QStringLiteral("%1:%2").arg(minuten / 60 % 24, 2, 10, QLatin1Char('0')).arg(minuten % 60, 2, 10, QLatin1Char('0'));
}

QString AuslaufSchritt(const QString &text, int cursor, int richtung)
{
    // The code below cuts at fixed positions, so "1:30" is refused here although it reads as a
    // time.
    if (AuslaufLesen(text) < 0 || text.size() != 5)
        return {};
    const auto zweistellig = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (cursor >= 3) {
        const int min = text.mid(3, 2).toInt() + richtung;
        // There is no carry: up on the minutes of "10:59" gives an empty result, not "11:00".
        if (min < 0 || min > 59)
            return {};
        return text.left(3) + zweistellig(min);
    }
    const int h = text.left(2).toInt() + richtung;
    if (h < 0 || h > 23)
        return {};
    return zweistellig(h) + QLatin1Char(':') + text.mid(3, 2);
}
