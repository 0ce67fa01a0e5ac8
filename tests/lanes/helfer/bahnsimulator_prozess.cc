// Lane units in a process of their own, on a virtualcan bus:
//   bahnsimulator_prozess <interface URL> <control variant> <throw masks, comma-separated> [lifetime ms]
//                         [pictures of a set, comma-separated] [ms between throws] [the one lane that throws]
// Prints "bereit" once connected. A lane switched on with [38] answers [38] and then throws
// the given pictures one after the other, at once or one every given number of ms; with a
// lane given only that lane throws. [39] to any lane ends the process.
// With pictures of a set the lanes play sets as the program Bahnsimulator does (apps/bahnsimulator);
// with [39] the process then keeps running.
// With BAHNSIMULATOR_PROTOKOLL set, every frame the PC sends to a lane is written to that file as
// a line "<lane>: <bytes in decimal>".
#include "apps/bahnsimulator/bahnenambus.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    TBahnenAmBusOptionen o;
    o.Bus = QString::fromLocal8Bit(argv[1]);
    o.Steuerung = QString::fromLocal8Bit(argv[2]).toInt();
    BilderLesen(QString::fromLocal8Bit(argv[3]), o.Wuerfe);
    if (argc > 5)
        BilderLesen(QString::fromLocal8Bit(argv[5]), o.Satzbilder);
    o.Abstand = argc > 6 ? QString::fromLocal8Bit(argv[6]).toInt() : 0;
    o.Werfer = argc > 7 ? QString::fromLocal8Bit(argv[7]).toInt() : 0;
    o.Protokoll = qEnvironmentVariable("BAHNSIMULATOR_PROTOKOLL");
    const int lebensdauer = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 0;

    TBahnenAmBus bahnen(o);
    QObject::connect(&bahnen, &TBahnenAmBus::Bereit, &app, [] {
        std::puts("bereit");
        std::fflush(stdout);
    });
    QObject::connect(&bahnen, &TBahnenAmBus::Getrennt, &app, [&] { app.exit(4); });
    if (o.Satzbilder.isEmpty())
        QObject::connect(&bahnen, &TBahnenAmBus::Aus39, &app, [&] { QTimer::singleShot(100, &app, [&] { app.exit(0); }); });
    QString fehler;
    if (!bahnen.Verbinden(fehler))
        return 3;
    QTimer::singleShot(lebensdauer > 0 ? lebensdauer : 30000, &app, [&] { app.exit(5); });
    return app.exec();
}
