#pragma once
// "Now" of the whole system; tests install a fixed or stepping clock.
#include <QDateTime>
#include <functional>

namespace Uhr {

QDateTime jetzt();                          // local date and time
QDate heute();
qint64 tickMs();                            // monotonic milliseconds (system tick counter)
// Installs a clock; an empty function restores the system clock.
void setzen(std::function<QDateTime()> quelle);
void tickSetzen(std::function<qint64()> quelle);
// The installed functions (empty: system clock), so that a helper can restore them.
std::function<QDateTime()> quelle();
std::function<qint64()> tickQuelle();

} // namespace Uhr
