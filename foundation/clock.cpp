/*
 * Hands out date, time and a tick count from replaceable function objects, each kept in a
 * function-local static that is empty until a source is installed; an empty one means the system
 * clock.
 */
#include "foundation/clock.h"

#include <QElapsedTimer>

namespace Uhr {

namespace {

std::function<QDateTime()> &zeitQuelle()
{
    static std::function<QDateTime()> f;
    return f;
}

std::function<qint64()> &tickFunktion()
{
    static std::function<qint64()> f;
    return f;
}

} // namespace

QDateTime jetzt()
{
    const auto &f = zeitQuelle();
    return f ? f() : QDateTime::currentDateTime();
}

QDate heute()
{
    return jetzt().date();
}

qint64 tickMs()
{
    const auto &f = tickFunktion();
    if (f)
        return f();
    // A timer started just now has the present as its reference point, so that value serves as the
    // tick.
    QElapsedTimer t;
    t.start();
    return t.msecsSinceReference();
}

void setzen(std::function<QDateTime()> quelle)
{
    zeitQuelle() = std::move(quelle);
}

void tickSetzen(std::function<qint64()> quelle)
{
    tickFunktion() = std::move(quelle);
}

std::function<QDateTime()> quelle()
{
    return zeitQuelle();
}

std::function<qint64()> tickQuelle()
{
    return tickFunktion();
}

} // namespace Uhr
