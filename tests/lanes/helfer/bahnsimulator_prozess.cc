// Lane units in a process of their own, on a virtualcan bus:
//   bahnsimulator_prozess <interface URL> <control variant> <throw masks, comma-separated> [lifetime ms]
//                         [ms between throws] [the one lane that throws]
// Prints "bereit" once connected. A lane switched on with [38] answers [38] and then throws
// the given pictures one after the other, at once or one every given number of ms; with a
// lane given only that lane throws. [39] to any lane ends the process.
#include "foundation/zeitspur.h"
#include "support/lanes/bahnsimulator.h"

#include <QCanBus>
#include <QCanBusDevice>
#include <QCanBusFrame>
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString url = QString::fromLocal8Bit(argv[1]);
    const int steuerung = QString::fromLocal8Bit(argv[2]).toInt();
    QList<std::uint16_t> wuerfe;
    for (const QString &t : QString::fromLocal8Bit(argv[3]).split(QLatin1Char(','), Qt::SkipEmptyParts))
        wuerfe << static_cast<std::uint16_t>(t.toUInt(nullptr, 0));

    const int lebensdauer = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 0;
    const int abstand = argc > 5 ? QString::fromLocal8Bit(argv[5]).toInt() : 0;
    const int werfer = argc > 6 ? QString::fromLocal8Bit(argv[6]).toInt() : 0;

    QString fehler;
    std::unique_ptr<QCanBusDevice> geraet(QCanBus::instance()->createDevice(QStringLiteral("virtualcan"), url, &fehler));
    if (!geraet || !geraet->connectDevice())
        return 3;

    auto senden = [&](const TBahnNachricht &r) {
        geraet->writeFrame(QCanBusFrame(static_cast<QCanBusFrame::FrameId>(r.Kennung),
                                        QByteArray(reinterpret_cast<const char *>(r.Daten.data()), r.Laenge)));
    };
    TBahnSimulator sim(senden, steuerung);

    QObject::connect(geraet.get(), &QCanBusDevice::stateChanged, &app, [&](QCanBusDevice::CanBusDeviceState s) {
        if (s == QCanBusDevice::ConnectedState) {
            std::puts("bereit");
            std::fflush(stdout);
        } else if (s == QCanBusDevice::UnconnectedState) {
            app.exit(4);
        }
    });
    if (geraet->state() == QCanBusDevice::ConnectedState) {
        std::puts("bereit");
        std::fflush(stdout);
    }
    QObject::connect(geraet.get(), &QCanBusDevice::framesReceived, &app, [&] {
        while (geraet->framesAvailable() > 0) {
            const QCanBusFrame f = geraet->readFrame();
            if (f.frameType() != QCanBusFrame::DataFrame)
                continue;
            TBahnNachricht r;
            r.Kennung = static_cast<std::int32_t>(f.frameId());
            const QByteArray p = f.payload();
            r.Laenge = static_cast<std::uint8_t>(std::min<qsizetype>(p.size(), 8));
            for (int i = 0; i < r.Laenge; ++i)
                r.Daten[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(p[i]);
            const int versatz = r.Kennung - 0x608;
            const int bahn = versatz >= 0 && versatz < 128 ? versatz / 8 + 1 : 0;
            const bool warAus = bahn > 0 && !sim.Einheit(bahn).Ein;
            sim.Empfangen(r);
            if (bahn > 0 && r.Daten[0] == 38 && warAus && sim.Einheit(bahn).Ein && (werfer == 0 || werfer == bahn)) {
                if (abstand <= 0) {
                    for (std::uint16_t w : wuerfe)
                        sim.Wurf(bahn, w);
                } else {
                    auto *takt = new QTimer(&app);
                    takt->setTimerType(Qt::PreciseTimer);
                    takt->callOnTimeout(&app, [&sim, &wuerfe, takt, bahn, i = qsizetype(0)]() mutable {
                        if (i >= wuerfe.size()) {
                            takt->stop();
                            return;
                        }
                        Zeitspur("sim_wurf", bahn);
                        sim.Wurf(bahn, wuerfe[i++]);
                    });
                    takt->start(abstand);
                }
            }
            if (bahn > 0 && r.Daten[0] == 39)
                QTimer::singleShot(100, &app, [&] { app.exit(0); });
        }
    });
    QTimer::singleShot(lebensdauer > 0 ? lebensdauer : 30000, &app, [&] { app.exit(5); });
    return app.exec();
}
