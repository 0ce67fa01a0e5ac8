/*
 * Runs the periodic clock update on a single-shot timer that is armed anew for each step. starten
 * splits a delay into pieces a QTimer can hold, abgelaufen works off the rest, and only then does
 * TimerUpdateGo arm the next period and synchronise through Uhrabgleich.
 */
#include "comms/mail/tcpmodul.h"

#include "data/settings/ableitungen.h"
#include "data/settings/einstellungen.h"
#include "foundation/clock.h"
#include "foundation/delphitime.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr qint64 msStunde = 3600000;
qint64 periodeMs(int stunden) { return std::clamp<qint64>(stunden, 0, ZeitUpdateIntervMax) * msStunde; }
}  // namespace

QString DatumsanzeigeText(const QDateTime &jetzt)
{
    return jetzt.toString(QStringLiteral("dd.MM.yy")) + QStringLiteral("   ") + jetzt.toString(QStringLiteral("hh:mm"));
}

// With 24 hours and half a day gone, 12 hours remain. A rest of 2.4 hours is cut to 2 full hours,
// one of 0.5 hours gives 1,800,000 ms, and the delay is never below one second.
qint64 ZeitUpdateErsterTakt(const QDateTime &jetzt, double letzter, int stunden, bool &sofort)
{
    const qint64 periode = periodeMs(stunden);
    const double vergangen = delphitime::fromDateTime(jetzt) - letzter;   // days
    const double faellig = static_cast<double>(std::clamp(stunden, 0, ZeitUpdateIntervMax)) / 24.0;
    sofort = vergangen > faellig;
    if (sofort)
        return periode;
    const double restStunden = (faellig - vergangen) * 24.0;
    const qint64 ganze = static_cast<qint64>(restStunden);
    if (ganze > 0)
        return ganze * msStunde;
    // less than an hour left: the exact rest
    return std::max<qint64>(1000, std::llround(restStunden * msStunde));
}

TTcpModul::TTcpModul(QObject *parent) : QObject(parent)
{
    TimerUpdate.setSingleShot(true);
    connect(&TimerUpdate, &QTimer::timeout, this, &TTcpModul::abgelaufen);
}

void TTcpModul::FormCreate()
{
    // Clears any earlier timer state, so a repeated call starts afresh.
    TimerSetzen(false, 0);
    if (ZeitUpdate && ZeitUpdateInterv > 0) {
        bool sofort = false;
        const qint64 erster = ZeitUpdateErsterTakt(Uhr::jetzt(), ZeitUpdateValue, ZeitUpdateInterv, sofort);
        if (sofort)
            ZeitAbgleichen();
        // The first delay may be shorter than the period, so the period is stored separately for
        // the ticks after it.
        m_periode = periodeMs(ZeitUpdateInterv);
        starten(erster);
    }
    if (ZeitUpdateStart)
        ZeitAbgleichen();
}

// A period of 0 or less leaves the timer off even when `an` is set.
void TTcpModul::TimerSetzen(bool an, qint64 ms)
{
    TimerUpdate.stop();
    m_rest = 0;
    m_naechster = 0;
    m_periode = an ? std::clamp<qint64>(ms, 0, ZeitUpdateIntervMax * msStunde) : 0;
    if (m_periode > 0)
        starten(m_periode);
}

void TTcpModul::TimerUpdateGo()
{
    // Armed before the synchronisation, so the time that takes does not push back the next tick.
    if (m_periode > 0)
        starten(m_periode);
    ZeitAbgleichen();
}

void TTcpModul::ZeitAbgleichen()
{
    Uhrabgleich->Abgleichen();
    Uhrabgleich->DatumAnzeigen();
}

// 1,193 hours are 4,294,800,000 ms: the first step takes 2,147,483,647 and m_rest keeps
// 2,147,316,353 for the second.
void TTcpModul::starten(qint64 ms)
{
    m_naechster = ms;
    const qint64 schritt = std::min<qint64>(ms, std::numeric_limits<int>::max());
    m_rest = ms - schritt;
    TimerUpdate.start(static_cast<int>(schritt));
}

void TTcpModul::abgelaufen()
{
    if (m_rest > 0) {
        const qint64 schritt = std::min<qint64>(m_rest, std::numeric_limits<int>::max());
        m_rest -= schritt;
        TimerUpdate.start(static_cast<int>(schritt));
        return;
    }
    TimerUpdateGo();
}
