// A window of another program for the X-session tests: titled by its first argument, it ends
// when the window manager closes it.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    const QString titel = argc > 1 ? QString::fromUtf8(argv[1]) : QStringLiteral("Fremdfenster");
    QLabel fenster(titel);
    fenster.setWindowTitle(titel);
    fenster.resize(300, 120);
    fenster.show();
    return app.exec();
}
