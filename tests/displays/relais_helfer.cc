// The relay's queue and link server as a process of their own for the end-to-end test:
// arguments are the link name, the folder of Varlink.inf and the id of the test process. Ends on
// "Ende", and when that test is gone (killed by a time-out), so that no helper is left behind.
#include "platform/link/varlinkrahmen.h"
#include "platform/link/varlinkserver.h"
#include "relay/varlinkkern.h"

#include <QCoreApplication>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() < 3)
        return 2;
    Varlink::ServernameSetzen(a[1]);
    TVarlinkKern kern(a[2], QStringLiteral("127.0.0.1"));
    kern.EinstellungenLaden();
    TVarlinkServer link;
    RelayVerdrahten(link, kern);
    if (!link.starten(a[1]))
        return 1;
    const pid_t test = a.size() > 3 ? static_cast<pid_t>(a[3].toLongLong()) : ::getppid();
    QTimer waise;
    QObject::connect(&waise, &QTimer::timeout, &app, [test] {
        if (test <= 1 || (::kill(test, 0) != 0 && errno == ESRCH))
            QCoreApplication::exit(0);
    });
    waise.start(500);
    QObject::connect(&kern, &TVarlinkKern::beenden, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    const int ergebnis = app.exec();
    kern.VerbindungenSchliessen();
    link.stoppen();
    return ergebnis;
}
