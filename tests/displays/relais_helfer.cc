// The relay's queue and link server as a process of their own for the end-to-end test:
// arguments are the link name and the folder of Varlink.inf. Ends on "Ende".
#include "platform/link/varlinkrahmen.h"
#include "platform/link/varlinkserver.h"
#include "relay/varlinkkern.h"

#include <QCoreApplication>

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
    QObject::connect(&link, &TVarlinkServer::auftrag, &kern, &TVarlinkKern::AuftragEinreihen);
    if (!link.starten(a[1]))
        return 1;
    QObject::connect(&kern, &TVarlinkKern::beenden, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    const int ergebnis = app.exec();
    kern.VerbindungenSchliessen();
    link.stoppen();
    return ergebnis;
}
