#pragma once
// A fixed "now" and tick counter for a test; both move only when the test says so.
// Restores the clock that was installed before on destruction.
#include "foundation/clock.h"

#include <functional>

class FixedClock {
public:
    explicit FixedClock(const QDateTime &jetzt, qint64 tick = 1000000);
    ~FixedClock();
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;

    void setzen(const QDateTime &jetzt);
    // Moves time and tick counter forward together.
    void vorstellen(qint64 ms);
    QDateTime jetzt() const { return m_jetzt; }
    qint64 tick() const { return m_tick; }

private:
    QDateTime m_jetzt;
    qint64 m_tick;
    std::function<QDateTime()> m_vorherZeit;
    std::function<qint64()> m_vorherTick;
};
