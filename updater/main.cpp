// Update: installs the program parts listed in Update.inf into the installed program folder.
#include "foundation/qtuebersetzung.h"
#include "foundation/ui/hinweise.h"
#include "updater/fenster.h"
#include "updater/installation.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Update"));
    QtUebersetzungLaden();
    QApplication::setApplicationDisplayName(QStringLiteral("Update"));

    // The start folder is the current directory, so the program must be started from where
    // Update.inf lies. The window keeps a reference to this object, which therefore has to be
    // declared first.
    TInstallation installation(QDir::currentPath(), StandardRegisterPfad());
    TMain fenster(installation);
    UpdateDialogeAnlegen();

    fenster.FormCreate();
    // Queued, so the exit happens only after the click handler has returned.
    QObject::connect(&fenster, &TMain::beenden, &app, [] { QApplication::exit(0); }, Qt::QueuedConnection);
    if (QScreen *s = fenster.screen())
        fenster.move(s->availableGeometry().center() - fenster.rect().center());
    fenster.show();
    const int r = app.exec();
    // Runs while app still exists, since widgets must not outlive it.
    DialogeFreigeben();
    return r;
}
