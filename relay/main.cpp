// Varlink: takes the main program's display commands and forwards them to the monitor and
// display PCs.
#include "foundation/qtuebersetzung.h"
#include "platform/net/lokaleadresse.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/hinweise.h"
#include "platform/link/varlinkrahmen.h"
#include "platform/link/varlinkserver.h"
#include "platform/link/varlinksocket.h"
#include "relay/einstellungen.h"
#include "relay/hauptfenster.h"
#include "relay/kleinefenster.h"
#include "relay/optionen.h"
#include "relay/protokollfenster.h"
#include "relay/varlinkkern.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varlink"));
    QtUebersetzungLaden();
    QApplication::setApplicationDisplayName(QStringLiteral("Varlink"));
    QApplication::setQuitOnLastWindowClosed(false);

    // One relay at a time: a running one answers on the link. A name that another user holds
    // is no relay of ours: that is said, and nothing is taken from or sent to it.
    const QString name = Varlink::Servername();
    const Varlink::Belegung belegung = Varlink::NameBelegung(name);
    if (belegung == Varlink::Belegung::Eigen)
        return 0;
    if (belegung == Varlink::Belegung::Fremd) {
        qWarning("%s", Varlink::NameFremdBelegt);
        RelayDialogeAnlegen();
        HinweisZeigen(QString::fromUtf8(Varlink::NameFremdBelegt), Varlink::Socketpfad(name));
        DialogeFreigeben();
        return 1;
    }

    const QString ordner = EinstellungsordnerErmitteln(QApplication::applicationDirPath(), GemeinsamerVarnixOrdner());
    TVarlinkKern kern(ordner, LokaleIPAdressen().value(0));

    TMain hauptfenster(kern);
    TOptionen optionen(kern, &hauptfenster);
    TFilter filter(kern.protokoll());
    TProtokoll protokoll(kern, filter);
    hauptfenster.fensterSetzen(&optionen, &protokoll);

    RelayDialogeAnlegen();
    QObject::connect(&kern, &TVarlinkKern::schreibfehler, &hauptfenster,
                     [](const QString &fehler) { HinweisZeigen(QStringLiteral("Fehler beim Senden:"), fehler); });

    hauptfenster.FormCreate();

    TVarlinkServer server;
    RelayVerdrahten(server, kern);
    if (!server.starten(name)) {
        qWarning("%s", qPrintable(server.fehlertext()));
        HinweisZeigen(server.fremdBelegt() ? QString::fromUtf8(Varlink::NameFremdBelegt)
                                           : QStringLiteral("Varlink kann keine Befehle empfangen !"),
                      server.fehlertext());
        DialogeFreigeben();
        return 1;
    }
    // exit(), not quit(): quitting would first ask every window to close, and the main window
    // answers that with the program-end question.
    QObject::connect(&kern, &TVarlinkKern::beenden, &app, [] { QApplication::exit(0); }, Qt::QueuedConnection);

    // The main program starts the relay while its user works there: the window comes up behind
    // it without taking the focus. Shown again later from the tray, it is brought forward.
    hauptfenster.setAttribute(Qt::WA_ShowWithoutActivating);
    hauptfenster.show();
    hauptfenster.lower();
    hauptfenster.setAttribute(Qt::WA_ShowWithoutActivating, false);
    const int ergebnis = app.exec();

    kern.VerbindungenSchliessen();
    server.stoppen();
    DialogeFreigeben();
    return ergebnis;
}
