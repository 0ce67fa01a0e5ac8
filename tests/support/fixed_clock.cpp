/*
 * Replaces the sources of Uhr with functions that read this object's members, so changes show at
 * once. The earlier sources are fetched beforehand and put back by the destructor.
 */
#include "fixed_clock.h"

FixedClock::FixedClock(const QDateTime &jetzt, qint64 tick)
    : m_jetzt(jetzt), m_tick(tick), m_vorherZeit(Uhr::quelle()), m_vorherTick(Uhr::tickQuelle())
{
    Uhr::setzen([this] { return m_jetzt; });
    Uhr::tickSetzen([this] { return m_tick; });
}

FixedClock::~FixedClock()
{
    Uhr::setzen(m_vorherZeit);
    Uhr::tickSetzen(m_vorherTick);
}

void FixedClock::setzen(const QDateTime &jetzt)
{
    m_jetzt = jetzt;
}

void FixedClock::vorstellen(qint64 ms)
{
    m_jetzt = m_jetzt.addMSecs(ms);
    m_tick += ms;
}
