// Display program Anzeige.
#include "foundation/qtuebersetzung.h"
#include "display_program/anzeigestand.h"
#include "display_program/hauptfenster.h"

#include <QApplication>
#include <memory>

// Builds the main window, runs the event loop and returns its exit code. FormCreate comes before
// the window is shown, FormActivate after it, and FormDestroy once the loop has ended, while the
// window object still exists.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Anzeige"));
    QtUebersetzungLaden();
    QApplication::setApplicationDisplayName(QStringLiteral("Varscreen"));
    TMain fenster;
    // The end command and the window's close end the message loop.
    QObject::connect(&fenster, &TMain::programmEnde, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    fenster.FormCreate();
    fenster.showFullScreen();
    fenster.FormActivate();
    // Declared after the window it points to, so it is destroyed first.
    std::unique_ptr<TAnzeigeStand> stand;
    if (const QString datei = qEnvironmentVariable("VARNIX_WIDGETSTAND"); !datei.isEmpty())
        stand = std::make_unique<TAnzeigeStand>(datei, &fenster);
    const int ergebnis = app.exec();
    fenster.FormDestroy();
    return ergebnis;
}
