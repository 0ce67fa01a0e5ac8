// Lane units in a process of their own, on a virtualcan bus:
//   bahnsimulator_prozess <interface URL> <control variant> <throw masks, comma-separated> [lifetime ms]
//                         [pictures of a set, comma-separated] [ms between throws] [the one lane that throws]
// Prints "bereit" once connected. A lane switched on with [38] answers [38] and then throws
// the given pictures one after the other, at once or one every given number of ms; with a
// lane given only that lane throws. [39] to any lane ends the process.
// With pictures of a set the lanes play as a lane unit does: a set-up of the PC ([34, 'a', …]
// in variants 0 and 3-4, [30, …] in variant 2) is played throw by throw, the k-th throw of the
// set showing the k-th picture (cycled); practice by throws is thrown and ended with [34, '_'],
// practice by time ends after one second per minute; after the last throw of a set the lane
// reports the set's end ([34, 't']); [34, 'n'] holds the lane, [34, 'm'] lets it go on,
// [34, 'Y'], [4] and [39] end the set. With [39] the process then keeps running.
// With BAHNSIMULATOR_PROTOKOLL set, every frame the PC sends to a lane is written to that file as
// a line "<lane>: <bytes in decimal>".
#include "foundation/zeitspur.h"
#include "support/lanes/bahnsimulator.h"

#include <QCanBus>
#include <QCanBusDevice>
#include <QCanBusFrame>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

// The set a lane plays: throws still to come, practice throws first.
struct TSatzlauf {
    int Probe = 0;        // practice throws left
    bool ProbeZeit = false;
    int Wuerfe = 0;       // throws of the set left
    int Nummer = 0;       // throws of the set thrown
    bool Ende = false;    // the last throw is out: the set's end follows
    bool Gehalten = false;
};

QList<std::uint16_t> masken(const char *arg)
{
    QList<std::uint16_t> l;
    for (const QString &t : QString::fromLocal8Bit(arg).split(QLatin1Char(','), Qt::SkipEmptyParts))
        l << static_cast<std::uint16_t>(t.toUInt(nullptr, 0));
    return l;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString url = QString::fromLocal8Bit(argv[1]);
    const int steuerung = QString::fromLocal8Bit(argv[2]).toInt();
    const QList<std::uint16_t> wuerfe = masken(argv[3]);
    const QList<std::uint16_t> satzbilder = argc > 5 ? masken(argv[5]) : QList<std::uint16_t>();
    QFile protokoll(qEnvironmentVariable("BAHNSIMULATOR_PROTOKOLL"));
    if (!protokoll.fileName().isEmpty())
        protokoll.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    const int lebensdauer = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 0;
    const int abstand = argc > 6 ? QString::fromLocal8Bit(argv[6]).toInt() : 0;
    const int werfer = argc > 7 ? QString::fromLocal8Bit(argv[7]).toInt() : 0;

    QString fehler;
    std::unique_ptr<QCanBusDevice> geraet(QCanBus::instance()->createDevice(QStringLiteral("virtualcan"), url, &fehler));
    if (!geraet || !geraet->connectDevice())
        return 3;

    auto senden = [&](const TBahnNachricht &r) {
        geraet->writeFrame(QCanBusFrame(static_cast<QCanBusFrame::FrameId>(r.Kennung),
                                        QByteArray(reinterpret_cast<const char *>(r.Daten.data()), r.Laenge)));
    };
    TBahnSimulator sim(senden, steuerung);
    std::array<TSatzlauf, 17> saetze{};

    // one throw every 120 ms on every lane that plays
    QTimer takt;
    takt.setInterval(120);
    QObject::connect(&takt, &QTimer::timeout, &app, [&] {
        for (int bahn = 1; bahn <= 16; ++bahn) {
            TSatzlauf &l = saetze[static_cast<std::size_t>(bahn)];
            if (l.Gehalten || !sim.Einheit(bahn).Ein)
                continue;
            if (l.Probe > 0) {
                sim.Wurf(bahn, 0x1FF);
                if (--l.Probe == 0)
                    sim.Taste(bahn, 95);   // practice ended
            } else if (l.Wuerfe > 0) {
                sim.Wurf(bahn, satzbilder[l.Nummer % satzbilder.size()]);
                ++l.Nummer;
                l.Ende = --l.Wuerfe == 0;
            } else if (l.Ende) {
                l.Ende = false;
                sim.Taste(bahn, 116);   // the set is over on the lane
            }
        }
    });
    auto satzAufbau = [&](int bahn, int volle, int abr) {
        TSatzlauf &l = saetze[static_cast<std::size_t>(bahn)];
        l.Wuerfe = volle + abr;
        l.Nummer = 0;
    };
    // a set-up or command of the PC to a lane playing sets
    auto spielen = [&](int bahn, const TBahnNachricht &r) {
        TSatzlauf &l = saetze[static_cast<std::size_t>(bahn)];
        const auto d = [&](int i) { return i < r.Laenge ? static_cast<int>(r.Daten[static_cast<std::size_t>(i)]) : 0; };
        if (r.Daten[0] == 34) {
            switch (d(1)) {
            case 'a': satzAufbau(bahn, d(2), d(3)); break;
            case 91: l.Probe = d(2); break;   // practice by throws
            case 92:                          // practice by time
                QTimer::singleShot(1000 * std::max(d(2), 1), &app, [&sim, bahn] { sim.Taste(bahn, 95); });
                break;
            case 'n': l.Gehalten = true; break;
            case 'm': l.Gehalten = false; break;
            case 'Y': l = TSatzlauf{}; break;
            default: break;
            }
        } else if (r.Daten[0] == 30 && steuerung == 2) {
            if (d(1) > 0)
                QTimer::singleShot(1000 * d(1), &app, [&sim, bahn] { sim.Taste(bahn, 95); });
            l.Probe = d(2);
            satzAufbau(bahn, d(3), d(4));
        } else if (r.Daten[0] == 4 || r.Daten[0] == 39) {
            l = TSatzlauf{};
        }
    };
    if (!satzbilder.isEmpty())
        takt.start();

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
            if (bahn > 0 && protokoll.isOpen()) {
                QByteArray z = QByteArray::number(bahn) + ':';
                for (int i = 0; i < r.Laenge; ++i)
                    z += ' ' + QByteArray::number(r.Daten[static_cast<std::size_t>(i)]);
                protokoll.write(z + '\n');
            }
            sim.Empfangen(r);
            if (bahn > 0 && !satzbilder.isEmpty())
                spielen(bahn, r);
            if (bahn > 0 && r.Daten[0] == 38 && warAus && sim.Einheit(bahn).Ein && (werfer == 0 || werfer == bahn)) {
                if (abstand <= 0) {
                    for (std::uint16_t w : wuerfe)
                        sim.Wurf(bahn, w);
                } else {
                    auto *folge = new QTimer(&app);
                    folge->setTimerType(Qt::PreciseTimer);
                    folge->callOnTimeout(&app, [&sim, &wuerfe, folge, bahn, i = qsizetype(0)]() mutable {
                        if (i >= wuerfe.size()) {
                            folge->stop();
                            return;
                        }
                        Zeitspur("sim_wurf", bahn);
                        sim.Wurf(bahn, wuerfe[i++]);
                    });
                    folge->start(abstand);
                }
            }
            if (bahn > 0 && r.Daten[0] == 39 && satzbilder.isEmpty())
                QTimer::singleShot(100, &app, [&] { app.exit(0); });
        }
    });
    QTimer::singleShot(lebensdauer > 0 ? lebensdauer : 30000, &app, [&] { app.exit(5); });
    return app.exec();
}
