// Start: records the PC's address in Start.inf, takes over a new program version and starts
// the monitor or display program of this PC.
#include "foundation/qtuebersetzung.h"
#include "foundation/ui/hinweise.h"
#include "launcher/hauptfenster.h"
#include "launcher/starter.h"

#include <QApplication>
#include <QSysInfo>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Start"));
    QtUebersetzungLaden();
    QApplication::setApplicationDisplayName(QStringLiteral("Start"));

    DialogeAnlegen();
    TStarter starter(QApplication::applicationDirPath(), QSysInfo::machineHostName());
    TMain fenster(starter);
    fenster.FormCreate();
    QObject::connect(&fenster, &TMain::fertig, &app, [] { QApplication::exit(0); }, Qt::QueuedConnection);
    fenster.show();
    const int ergebnis = app.exec();
    DialogeFreigeben();
    return ergebnis;
}
