// The relay helper of the tests across processes ends by itself when the test that started it
// is gone, so a test killed by its time-out leaves no helper behind.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

bool lebt(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray s = stat.readAll();
    const qsizetype klammer = s.lastIndexOf(')');
    return klammer > 0 && s.mid(klammer + 2, 1) != "Z";   // a zombie has ended
}

} // namespace

TEST(RelaisHelfer, EndetMitDemTestDerIhnStartete)
{
    QTemporaryDir dir;
    // a shell stands in for the test: it starts the helper, says its id and ends
    QProcess eltern;
    eltern.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("\"$0\" \"$1\" \"$2\" $$ >/dev/null 2>&1 & echo $!"),
                  QStringLiteral(RELAIS_HELFER), QStringLiteral("VarlinkWaise-%1").arg(QCoreApplication::applicationPid()),
                  dir.path()});
    ASSERT_TRUE(eltern.waitForFinished(5000));
    const qint64 helfer = eltern.readAllStandardOutput().trimmed().toLongLong();
    ASSERT_GT(helfer, 0);
    QElapsedTimer uhr;
    uhr.start();
    while (lebt(helfer) && uhr.elapsed() < 10000)
        QThread::msleep(50);
    const bool nochDa = lebt(helfer);
    if (nochDa)
        ::kill(static_cast<pid_t>(helfer), SIGKILL);
    EXPECT_FALSE(nochDa);
}
