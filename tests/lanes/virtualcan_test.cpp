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

#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

quint16 freierPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

quint16 prozessPort()
{
    // The plugin keeps its bus server for the life of the process: one port per process.
    static const quint16 port = freierPort();
    return port;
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
    while (!da && uhr.elapsed() < 5000) {
        ASSERT_TRUE(a.Schreiben(r));
        for (int i = 0; i < 20 && !da; ++i) {
            QTest::qWait(5);
            da = b.Lesen(empfangen);
        }
    }
    EXPECT_EQ(empfangen, r);
    a.Schliessen();
    EXPECT_FALSE(a.Offen());
    EXPECT_FALSE(a.Schreiben(r));
    EXPECT_EQ(a.Lage(), TCanBusLage::Geschlossen);
}

TEST(VirtualcanTest, LaneSwitchedOnAcrossProcessesSendsItsThrows)
{
    if (!TQtCanAdapter::PluginVorhanden(QStringLiteral("virtualcan")))
        GTEST_SKIP() << "virtualcan plugin not installed";
    TBahnUmgebung u;
    const QString url = QStringLiteral("tcp://127.0.0.1:%1/can0").arg(prozessPort());
    CanAdapterFabrikSetzen({});
    CanZustand.CanBusKarte = CanKarteVirtuell;
    CanZustand.CanInterface = url;
    ASSERT_TRUE(CanAdapterStarten()) << CanZustand.StatusText.toStdString();
    CanVerbunden = CanKarteOk;
    EXPECT_EQ(CanZustand.StatusText, QStringLiteral("CAN Karte Ok !"));

    QProcess kind;
    kind.start(QStringLiteral(BAHNSIMULATOR_PROZESS), {url, QStringLiteral("0"), QStringLiteral("0x007,0x1FF,0x010")});
    ASSERT_TRUE(kind.waitForStarted(5000));
    QElapsedTimer uhr;
    uhr.start();
    while (!kind.readAllStandardOutput().contains("bereit") && uhr.elapsed() < 10000)
        QTest::qWait(20);
    ASSERT_LT(uhr.elapsed(), 10000) << "lane process did not connect";

    u.SlotBinden(2, 1, WettkArtEinzel);
    Bahnen[2].Spielt = Bahnen[2].SatzLaeuft = true;
    BahnEinschalten(2);
    uhr.restart();
    QElapsedTimer wiederholen;
    wiederholen.start();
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
    EXPECT_EQ(Bahnen[2].Kegelbild, 0x4010);
    EXPECT_EQ(Bahnen[2].Holz, 1);

    Bahnen[2].Ein = true;
    BahnAusschalten(2);
    u.SendenBisLeer();
    // The bus server runs in this process: keep its events going while the lanes finish.
    uhr.restart();
    while (kind.state() != QProcess::NotRunning && uhr.elapsed() < 10000)
        QTest::qWait(20);
    EXPECT_EQ(kind.state(), QProcess::NotRunning);
    EXPECT_EQ(kind.exitCode(), 0);
    CanTreiberSchliessen();
}

} // namespace
