#pragma once
// Window-free parts of the main window's timers: the lane switching by the day's schedule and
// the CAN start step of the login timer.
#include "club/bahnschaltenlogik.h"

#include <QDate>
#include <QString>
#include <array>
#include <vector>

// The day's switching schedule: per lane 48 switch-on and 48 switch-off times (day fractions,
// 0 = empty), the lane records, and the date the schedule was computed for.
struct TSchaltplan {
    std::array<std::array<double, 48>, 16> Ein{};
    std::array<std::array<double, 48>, 16> Aus{};
    TBahnSchaltungen Bahnen{};
    QDate Tag;
};
TSchaltplan &Schaltplan();

struct TRelaisAuftrag {
    int Port = 0;
    QString Muster;            // 14 characters "0"/"1"
    bool operator==(const TRelaisAuftrag &) const = default;
};

// One tick of TimerAutoSchalten at the time of day `jetzt` (day fraction, read afresh per
// comparison through `uhr` when given). Returns the relay patterns to send; empty when nothing
// changed.
std::vector<TRelaisAuftrag> AutoSchaltenTick(TSchaltplan &plan, double jetzt);

// The schedule of a day: times cleared (the lanes' on flags stay), filled by the club
// subsystem's booking read when it is installed, and dated.
void SchaltplanTagBerechnen(const QDate &tag);

// The relay pattern of a port from the lanes' on flags.
inline QString Relaismuster(const TSchaltplan &plan, int port, bool *benutzt = nullptr)
{
    return Relaismuster(plan.Bahnen, port, benutzt);
}

// The lanes' relay numbers and ports from the settings of section Schalter.
void SchaltungEinstellungenUebernehmen(TSchaltplan &plan);

// Login timer, CAN step 1-2: both configured timing bytes 0 take the rate table's pair, then
// the pair and the adapter kind become the ones in use.
void CanTimingVorbereiten();
// CAN step 5: intervals of 0 become 10 ms.
void CanIntervalleVorgeben();
