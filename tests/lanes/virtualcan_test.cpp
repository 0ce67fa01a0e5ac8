// The lane bus across processes: the program's adapter and lane units in a child process on
// the virtualcan transport.
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "lanes/adapters/canstart.h"
#include "lanes/bus/bahnbotschaften.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahnempfang.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/timermodul.h"
#include "platform/can/qtcanadapter.h"
#include "support/lanes/bahntest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Listening on port 0 lets the system pick an unused port. The server is a local, so it closes on
// return and the number can then be bound by the bus server.
quint16 freierPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// The tests that open an adapter in this process share this port and keep apart by the path in the
// url: can1, can0 and can2 are separate buses on one server.
quint16 prozessPort()
{
    // The plugin keeps its bus server for the life of the process: one port per process.
    static const quint16 port = freierPort();
    return port;
}

// The program's own adapter on the virtual bus at `url`, as the start-up opens it.
bool virtuellenBusOeffnen(const QString &url)
{
    // CanAdapterStarten takes no arguments and works from shared state, so the factory, the card
    // and the interface are set before the call. The result is kept in CanVerbunden as well as
    // returned.
    CanAdapterFabrikSetzen({});
    CanZustand.CanBusKarte = CanKarteVirtuell;
    CanZustand.CanInterface = url;
    CanVerbunden = CanAdapterStarten();
    return CanVerbunden;
}

TEST(VirtualcanTest, TwoAdaptersOnOneBusCarryAFrame)
{
    if (!TQtCanAdapter::PluginVorhanden(QStringLiteral("virtualcan")))
        GTEST_SKIP() << "virtualcan plugin not installed";
    const QString url = QStringLiteral("tcp://127.0.0.1:%1/can1").arg(prozessPort());
    TQtCanAdapter a(QStringLiteral("virtualcan"), url);
    TQtCanAdapter b(QStringLiteral("virtualcan"), url);
    ASSERT_TRUE(a.Oeffnen({}));
    ASSERT_TRUE(b.Oeffnen({}));
    EXPECT_EQ(a.Lage(), TCanBusLage::Aktiv);
    TBahnNachricht r = BahnRahmen({1, 7, 0, 3, 0, 12});
    r.Kennung = 0x218;
    // The server takes the second client in on its own event loop: offer the frame until it
    // arrives.
    TBahnNachricht empfangen;
    QElapsedTimer uhr;
    uhr.start();
    bool da = false;
    // Each round offers one frame and then polls for up to 20 times 5 ms, so about 50 copies go
    // out at most in the 5 seconds. The copies are identical, so it does not matter which one b
    // reads first. qWait also runs the event loop that the server and both clients need.
    while (!da && uhr.elapsed() < 5000) {
        ASSERT_TRUE(a.Schreiben(r));
        for (int i = 0; i < 20 && !da; ++i) {
            QTest::qWait(5);
            da = b.Lesen(empfangen);
        }
    }
    // If nothing arrived, empfangen still holds its initial value and differs from r, so a
    // time-out fails here without a check of da.
    EXPECT_EQ(empfangen, r);
    a.Schliessen();
    EXPECT_FALSE(a.Offen());
    // A closed adapter has to report the failed write to its caller.
    EXPECT_FALSE(a.Schreiben(r));
    EXPECT_EQ(a.Lage(), TCanBusLage::Geschlossen);
}

TEST(VirtualcanTest, LaneSwitchedOnAcrossProcessesSendsItsThrows)
{
    if (!TQtCanAdapter::PluginVorhanden(QStringLiteral("virtualcan")))
        GTEST_SKIP() << "virtualcan plugin not installed";
    TBahnUmgebung u;
    const QString url = QStringLiteral("tcp://127.0.0.1:%1/can0").arg(prozessPort());
    ASSERT_TRUE(virtuellenBusOeffnen(url)) << CanZustand.StatusText.toStdString();
    EXPECT_EQ(CanZustand.StatusText, QStringLiteral("CAN Karte Ok !"));

    QProcess kind;
    // The three masks are the pictures the lane throws, one each, which is why the loop below
    // waits for three recorded throws.
    kind.start(QStringLiteral(BAHNSIMULATOR_PROZESS), {url, QStringLiteral("0"), QStringLiteral("0x007,0x1FF,0x010")});
    ASSERT_TRUE(kind.waitForStarted(5000));
    QElapsedTimer uhr;
    uhr.start();
    // The child connects to the bus server in this process, so the wait has to run the event loop.
    // A blocking wait on the child would keep it from ever getting ready.
    while (!kind.readAllStandardOutput().contains("bereit") && uhr.elapsed() < 10000)
        QTest::qWait(20);
    // The loop ends on the ready word or on the time-out, and the elapsed time tells which of the
    // two it was.
    ASSERT_LT(uhr.elapsed(), 10000) << "lane process did not connect";

    // The slot is bound and the lane marked as playing before it is switched on, so that the first
    // throw already finds a game to count in.
    u.SlotBinden(2, 1, WettkArtEinzel);
    Bahnen[2].Spielt = Bahnen[2].SatzLaeuft = true;
    BahnEinschalten(2);
    uhr.restart();
    QElapsedTimer wiederholen;
    wiederholen.start();
    // The timer steps are called by hand around the receiving, so the test sets the pace: one
    // round about every 5 ms, until the third throw or 10 seconds.
    while (u.Einzel.Erfasst < 3 && uhr.elapsed() < 10000) {
        // A lane that has not reported on is switched on again, as the start sequence does.
        if (!Bahnen[2].Ein && wiederholen.elapsed() > 500) {
            BahnEinschalten(2);
            wiederholen.restart();
        }
        u.Timer->Timer8Go();
        CanEmpfangen();
        u.Timer->Timer2Go();
        QTest::qWait(5);
    }
    EXPECT_TRUE(Bahnen[2].Ein);
    EXPECT_EQ(u.Einzel.Erfasst, 3);
    // The last mask, 0x010, has one bit set: that bit is found again in 0x4010, and the throw
    // counts 1 in Holz.
    EXPECT_EQ(Bahnen[2].Kegelbild, 0x4010);
    EXPECT_EQ(Bahnen[2].Holz, 1);

    // A failed EXPECT does not end the test, so the lane is marked on here and the switch-off
    // starts from the same state either way.
    Bahnen[2].Ein = true;
    BahnAusschalten(2);
    u.SendenBisLeer();
    // The bus server runs in this process: keep its events going while the lanes finish.
    uhr.restart();
    // Nothing terminates the child: it has to end by itself once its lane is off. The state is
    // checked as well because exitCode is also 0 for a process that is still running.
    while (kind.state() != QProcess::NotRunning && uhr.elapsed() < 10000)
        QTest::qWait(20);
    EXPECT_EQ(kind.state(), QProcess::NotRunning);
    EXPECT_EQ(kind.exitCode(), 0);
    CanTreiberSchliessen();
}

TEST(VirtualcanTest, BahnsimulatorServesTheAskedLanesUntilItIsStopped)
{
    if (!TQtCanAdapter::PluginVorhanden(QStringLiteral("virtualcan")))
        GTEST_SKIP() << "virtualcan plugin not installed";
    TBahnUmgebung u;
    const QString url = QStringLiteral("tcp://127.0.0.1:%1/can2").arg(prozessPort());
    ASSERT_TRUE(virtuellenBusOeffnen(url)) << CanZustand.StatusText.toStdString();

    QProcess sim;
    sim.start(QStringLiteral(BAHNSIMULATOR_PROGRAMM), {QStringLiteral("--bahnen"), QStringLiteral("2"), QStringLiteral("--bus"), url});
    ASSERT_TRUE(sim.waitForStarted(5000));
    QByteArray ausgabe;
    QElapsedTimer uhr;
    uhr.start();
    // The output is collected over the rounds, since reading empties the buffer and the whole
    // ready line is compared afterwards.
    while (!ausgabe.contains("bereit") && uhr.elapsed() < 10000) {
        QTest::qWait(20);
        ausgabe += sim.readAllStandardOutput();
    }
    ASSERT_TRUE(ausgabe.contains("Bahnsimulator: Bahnen 1 bis 2 am Bus " + url.toUtf8() + " bereit")) << ausgabe.toStdString();

    // lanes 1 and 2 answer, lane 3 is not there
    const auto einschalten = [&] {
        // Lane 3 is asked like the others, so its staying off shows that the simulator answers
        // only for the two lanes it was given. Lanes already on are left alone in later rounds.
        for (int n : {1, 2, 3})
            if (!Bahnen[n].Ein)
                BahnEinschalten(n);
        u.SendenBisLeer();
        // Gives the answers 50 times 10 ms to come in, and the inner loop takes everything that
        // has arrived by then.
        for (int i = 0; i < 50; ++i) {
            QTest::qWait(10);
            while (CanEmpfangen()) {
            }
        }
    };
    // At most five rounds, about 2.5 seconds. Lane 3 is not part of the condition, or the loop
    // would always run to its end.
    for (int i = 0; i < 5 && !(Bahnen[1].Ein && Bahnen[2].Ein); ++i)
        einschalten();
    EXPECT_TRUE(Bahnen[1].Ein);
    EXPECT_TRUE(Bahnen[2].Ein);
    EXPECT_FALSE(Bahnen[3].Ein);

    // a lane switched off does not end the simulator; SIGTERM does, cleanly
    BahnAusschalten(1);
    u.SendenBisLeer();
    // Half a second in which the simulator could end wrongly, as the lane process of the test
    // above does after its switch-off.
    QTest::qWait(500);
    EXPECT_EQ(sim.state(), QProcess::Running);
    sim.terminate();
    uhr.restart();
    while (sim.state() != QProcess::NotRunning && uhr.elapsed() < 5000)
        QTest::qWait(20);
    ASSERT_EQ(sim.state(), QProcess::NotRunning);
    // A process killed by an unhandled signal would be reported as CrashExit, so this holds only
    // if the simulator catches the signal and leaves by itself.
    EXPECT_EQ(sim.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(sim.exitCode(), 0);
    EXPECT_TRUE(sim.readAllStandardOutput().contains("Bahnsimulator beendet"));
    CanTreiberSchliessen();
}

TEST(VirtualcanTest, BahnsimulatorRefusesAWrongCommandLineInGerman)
{
    struct TFall {
        QStringList Argumente;
        const char *Meldung;
    };
    // One case for each kind of refusal: a number out of range, a list with one bad entry, which
    // is quoted whole, an option without its value and an unknown option.
    const TFall faelle[] = {
        {{QStringLiteral("--bahnen"), QStringLiteral("17")}, "Bahnsimulator: ungültiger Wert \"17\" zu --bahnen"},
        {{QStringLiteral("--bilder"), QStringLiteral("0x1FF,neun")}, "Bahnsimulator: ungültiger Wert \"0x1FF,neun\" zu --bilder"},
        {{QStringLiteral("--takt")}, "Bahnsimulator: zu --takt fehlt der Wert"},
        {{QStringLiteral("--schnell")}, "Bahnsimulator: unbekannte Angabe \"--schnell\""},
    };
    for (const TFall &f : faelle) {
        SCOPED_TRACE(f.Argumente.join(QLatin1Char(' ')).toStdString());
        QProcess sim;
        sim.start(QStringLiteral(BAHNSIMULATOR_PROGRAMM), f.Argumente);
        // A simulator that accepted the arguments would keep running, so the time-out here also
        // counts as a missing refusal.
        ASSERT_TRUE(sim.waitForFinished(5000));
        EXPECT_EQ(sim.exitCode(), 2);
        EXPECT_TRUE(QString::fromUtf8(sim.readAllStandardError()).contains(QString::fromUtf8(f.Meldung)));
    }
}

TEST(VirtualcanTest, BahnsimulatorSpieltDieSteuerungAusVarnixInf)
{
    if (!TQtCanAdapter::PluginVorhanden(QStringLiteral("virtualcan")))
        GTEST_SKIP() << "virtualcan plugin not installed";
    QTemporaryDir wurzel;
    ASSERT_TRUE(QDir(wurzel.path()).mkpath(QStringLiteral("Varnix")));
    const QString datei = wurzel.path() + QStringLiteral("/Varnix/Varnix.inf");
    // Truncate makes a second call replace the first setting. The file closes when the lambda
    // returns, so the content is on disk before the simulator starts.
    const auto schreiben = [&](const char *steuerung) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[Bahnsteuerung]\r\nSteuerung=") + steuerung + "\r\n");
    };
    // The system's variables are kept and only the data root is added, so the child can still find
    // its libraries.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("VARNIX_DATA_ROOT"), wurzel.path());
    // A port of its own: this process opens no adapter here, so the bus of the other tests stays
    // out of it.
    const QString bus = QStringLiteral("tcp://127.0.0.1:%1/can0").arg(freierPort());
    // the ready line, or the error output when the simulator ended
    const auto starten = [&](const QStringList &argumente, QProcess &sim) {
        // The caller passes the process in so that it can read the exit code afterwards. Here a
        // blocking waitForReadyRead will do, because the bus does not depend on this process's
        // event loop.
        sim.setProcessEnvironment(umgebung);
        sim.start(QStringLiteral(BAHNSIMULATOR_PROGRAMM), QStringList{QStringLiteral("--bus"), bus} + argumente);
        QByteArray ausgabe;
        QElapsedTimer uhr;
        uhr.start();
        while (!ausgabe.contains("bereit") && sim.state() != QProcess::NotRunning && uhr.elapsed() < 10000) {
            sim.waitForReadyRead(50);
            ausgabe += sim.readAllStandardOutput();
        }
        ausgabe += sim.readAllStandardOutput() + sim.readAllStandardError();
        // Has no effect on a simulator that has already refused and ended. The wait after it makes
        // the exit code valid for the caller.
        sim.terminate();
        sim.waitForFinished(5000);
        return QString::fromUtf8(ausgabe);
    };

    schreiben("1");
    {
        QProcess sim;
        const QString aus = starten({}, sim);
        EXPECT_TRUE(aus.contains(QStringLiteral("Bahnsimulator: Bahnsteuerung 1 aus ") + datei)) << aus.toStdString();
        EXPECT_TRUE(aus.contains(QStringLiteral("bereit"))) << aus.toStdString();
    }
    {
        // the command line wins over the file
        QProcess sim;
        // The file still says 1 from the run before, so the missing line shows that it was
        // overridden.
        const QString aus = starten({QStringLiteral("--steuerung"), QStringLiteral("2")}, sim);
        EXPECT_FALSE(aus.contains(QStringLiteral("Bahnsteuerung 1"))) << aus.toStdString();
        EXPECT_TRUE(aus.contains(QStringLiteral("bereit"))) << aus.toStdString();
    }
    schreiben("9");
    {
        QProcess sim;
        const QString aus = starten({}, sim);
        // A bad value in the file ends with the same code 2 as a wrong command line.
        EXPECT_EQ(sim.exitCode(), 2);
        EXPECT_TRUE(aus.contains(QStringLiteral("Bahnsimulator: ungültige Bahnsteuerung 9 in ") + datei)) << aus.toStdString();
    }
}

} // namespace
