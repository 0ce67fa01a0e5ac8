// Test entry point: a headless QApplication so widgets, timers and event loops work.
#include "foundation/modul.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // A test folder may ask for offscreen screens of its own ("offscreen:configfile=…"), or a run
    // on an X display of its own (VARNIX_TEST_PLATTFORM=xcb); nothing else reaches a display.
    const QByteArray plattform = qgetenv("VARNIX_TEST_PLATTFORM");
    if (!plattform.isEmpty())
        qputenv("QT_QPA_PLATFORM", plattform);
    else if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // the desktop's session bus and its secret store stay out of the tests (the bus is also found
    // as $XDG_RUNTIME_DIR/bus); a test of the store starts a bus of its own
    // (support/schluesselbunddienst.h)
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("XDG_RUNTIME_DIR");
    QApplication app(argc, argv);
    // the program's modules are in the build's program folder, not beside the test programs
    ModulErsatzordner = QStringLiteral(VARNIX_MODULORDNER);
    // no office suite unless a test asks for it (tests/support/office.h)
    if (!qEnvironmentVariableIsSet("VARNIX_OFFICE"))
        qputenv("VARNIX_OFFICE", "/nonexistent/soffice");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
