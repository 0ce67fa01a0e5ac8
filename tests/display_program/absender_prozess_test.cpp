// The display program as a process: senders from several loopback addresses, 127.0.0.2 standing
// in for a foreign host on the club's network and 127.0.0.3 for the relay PC.
#include "support/warten.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

quint16 freierPort()
{
    QTcpServer s;
    s.listen(QHostAddress::AnyIPv4, 0);
    return s.serverPort();
}

std::unique_ptr<QTcpSocket> verbinden(quint16 port, const char *von)
{
    auto s = std::make_unique<QTcpSocket>();
    s->bind(QHostAddress(QString::fromLatin1(von)));
    s->connectToHost(QHostAddress::LocalHost, port);
    s->waitForConnected(3000);
    return s;
}

void schreiben(QTcpSocket &s, const QByteArray &daten)
{
    s.write(daten);
    s.flush();
    s.waitForBytesWritten(1000);
}

bool offen(const QTcpSocket &s) { return s.state() == QAbstractSocket::ConnectedState; }

class AnzeigeProzess {
public:
    // Further keys of [Programm] and [Tcp] in Start.inf.
    explicit AnzeigeProzess(const QByteArray &weitere, const QByteArray &tcp = QByteArray())
    {
        programm = ordner.filePath(QStringLiteral("Anzeige"));
        if (!QFile::copy(QStringLiteral(ANZEIGE_PROGRAMM), programm))
            return;
        QFile(programm).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        port = freierPort();
        QFile f(ordner.filePath(QStringLiteral("Start.inf")));
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.write("[Programm]\r\nTimer=1\r\nDebugMode=1\r\n" + weitere + "[Tcp]\r\nPort=" + QByteArray::number(port) +
                "\r\nRelais=127.0.0.3\r\n" + tcp);
        f.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VARNIX_WIDGETSTAND"), ordner.filePath(QStringLiteral("stand.txt")));
        proc.setProcessEnvironment(env);
        proc.setProcessChannelMode(QProcess::SeparateChannels);
        proc.start(programm, {});
        if (!proc.waitForStarted(5000))
            return;
        // listening once the own PC gets a connection
        gestartet = WartenBis(
            [&] {
                QTcpSocket t;
                t.connectToHost(QHostAddress::LocalHost, port);
                return t.waitForConnected(200);
            },
            20000);
    }
    ~AnzeigeProzess()
    {
        proc.terminate();
        if (!proc.waitForFinished(5000))
            proc.kill();
        proc.waitForFinished(2000);
    }
    // The line the debug strip shows.
    QString debugzeile()
    {
        QFile f(ordner.filePath(QStringLiteral("stand.txt")));
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        for (const QByteArray &z : f.readAll().split('\n')) {
            const QList<QByteArray> t = z.split('\t');
            if (t.size() > 3 && t[1] == "text" && t[2] == "PanelDebug")
                return QString::fromUtf8(t[3]);
        }
        return QString();
    }
    QString protokoll()
    {
        log += QString::fromLocal8Bit(proc.readAllStandardError());
        return log;
    }

    QTemporaryDir ordner;
    QString programm;
    QProcess proc;
    quint16 port = 0;
    bool gestartet = false;
    QString log;
};

} // namespace

// A foreign host is refused unread and logged once: its "switch off" ends nothing. The relay's
// lines are executed.
TEST(AnzeigeProzess, FremderAbsenderAbgewiesenRelaisBedient)
{
    AnzeigeProzess anzeige("AusschaltenErlaubt=1\r\n");
    ASSERT_TRUE(anzeige.gestartet) << anzeige.protokoll().toStdString();
    for (int i = 0; i < 3; ++i) {
        auto fremd = verbinden(anzeige.port, "127.0.0.2");
        schreiben(*fremd, "16|ShutDown|Beenden\r\n");
        EXPECT_TRUE(WartenBis([&] {
            fremd->waitForReadyRead(20);
            return !offen(*fremd);
        }));
    }
    auto relais = verbinden(anzeige.port, "127.0.0.3");
    schreiben(*relais, "8|vom Relais\r\n");
    ASSERT_TRUE(WartenBis([&] { return anzeige.debugzeile() == QStringLiteral("8|vom Relais"); }, 10000))
        << anzeige.debugzeile().toStdString();
    EXPECT_EQ(anzeige.proc.state(), QProcess::Running);
    EXPECT_EQ(anzeige.protokoll().count(QStringLiteral("Absender 127.0.0.2 abgewiesen")), 1)
        << anzeige.protokoll().toStdString();
}

// Eight allowed senders that trickle a byte at a time and 200 idle connections of this PC: the
// relay still connects and its lines are executed while they all hang on; the slow ones are
// closed when their line is overdue.
TEST(AnzeigeProzess, LangsameUndStilleVerbindungenSperrenDasRelaisNichtAus)
{
    AnzeigeProzess anzeige("", "Erlaubt=127.0.0.4, 127.0.0.5\r\n");
    ASSERT_TRUE(anzeige.gestartet) << anzeige.protokoll().toStdString();
    std::vector<std::unique_ptr<QTcpSocket>> langsam, still;
    for (int i = 0; i < 8; ++i) {
        langsam.push_back(verbinden(anzeige.port, i % 2 ? "127.0.0.4" : "127.0.0.5"));
        schreiben(*langsam.back(), "8|");
    }
    for (int i = 0; i < 200; ++i)
        still.push_back(verbinden(anzeige.port, "127.0.0.1"));
    for (auto &s : langsam)
        schreiben(*s, "x");

    QElapsedTimer t;
    t.start();
    auto relais = verbinden(anzeige.port, "127.0.0.3");
    ASSERT_TRUE(offen(*relais));
    schreiben(*relais, "8|eins\r\n8|zwei\r\n8|drei\r\n");
    ASSERT_TRUE(WartenBis(
        [&] {
            for (auto &s : langsam)
                if (offen(*s))
                    schreiben(*s, "x");
            return anzeige.debugzeile() == QStringLiteral("8|drei");
        },
        10000))
        << anzeige.debugzeile().toStdString() << anzeige.protokoll().toStdString();
    const qint64 dauer = t.elapsed();
    // the relay was served while the slow senders were still at it (their line lasts 5 s)
    int nochOffen = 0;
    for (auto &s : langsam)
        nochOffen += offen(*s) ? 1 : 0;
    EXPECT_GT(nochOffen, 0);
    EXPECT_LT(dauer, 4000);   // about a second; generous for a loaded machine
    EXPECT_TRUE(offen(*relais));

    ASSERT_TRUE(WartenBis(
        [&] {
            int offene = 0;
            for (auto &s : langsam) {
                if (offen(*s)) {
                    ++offene;
                    schreiben(*s, "x");
                    s->waitForReadyRead(20);
                }
            }
            return offene == 0;
        },
        30000));
    EXPECT_TRUE(anzeige.protokoll().contains(QStringLiteral("Zeile nicht in 5000 ms beendet")))
        << anzeige.protokoll().toStdString();
    schreiben(*relais, "8|danach\r\n");
    EXPECT_TRUE(WartenBis([&] { return anzeige.debugzeile() == QStringLiteral("8|danach"); }, 10000));
}
