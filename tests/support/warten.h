#pragma once
// Event pumping for tests that wait on sockets, processes or buses.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>

// Processes events until the condition holds or the time is up.
inline bool WartenBis(const std::function<bool()> &bedingung, int ms = 5000)
{
    QDeadlineTimer frist(ms);
    while (!bedingung()) {
        if (frist.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
