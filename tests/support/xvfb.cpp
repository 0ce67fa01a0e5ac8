/*
 * Runs a gtest test a second time in a child process that has an X server to itself, and starts
 * openbox for such a session. XSitzungUnterXvfb brings up Xvfb, reads the display number from its
 * output, starts this same executable filtered to the one test and judges it by exit code and
 * output. An environment variable marks the child; XSitzungInnen looks for it, so the test body
 * runs there instead of starting yet another Xvfb.
 */
#include "support/xvfb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

#include <iostream>

const char *const XSitzungInnenVariable = "VARNIX_XSITZUNG_INNEN";

QString OpenboxStarten(QProcess &wm)
{
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (programm.isEmpty())
        return QStringLiteral("openbox fehlt: scripts/setup");
    wm.setProcessChannelMode(QProcess::ForwardedChannels);
    wm.start(programm, {QStringLiteral("--sm-disable")});
    if (!wm.waitForStarted(5000))
        return QStringLiteral("openbox startet nicht");
    QElapsedTimer uhr;
    uhr.start();
    // A started process does not manage the windows yet, so the root window is asked until it
    // names a window manager; the loop also ends early when openbox exits.
    while (uhr.elapsed() < 60000 && wm.state() == QProcess::Running) {
        QProcess p;
        p.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        if (p.waitForFinished(5000) && p.readAllStandardOutput().contains("window id"))
            return QString();
        QThread::msleep(100);
    }
    return QStringLiteral("openbox läuft nicht: %1").arg(QString::fromLocal8Bit(wm.readAllStandardError()));
}

bool XSitzungInnen() { return qEnvironmentVariableIsSet(XSitzungInnenVariable); }

std::string XSitzungTestname()
{
    const testing::TestInfo *t = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(t->test_suite_name()) + '.' + t->name();
}

void XSitzungUnterXvfb(const char *test, int ms)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "Xvfb ist nicht installiert (Debian-Paket xvfb, scripts/setup installiert es)";
    // a display of its own: Xvfb takes the first free number and names it (-displayfd), so
    // sessions started side by side never share one
    QProcess x;
    x.setProcessChannelMode(QProcess::SeparateChannels);
    x.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(x.waitForStarted(10000)) << "Xvfb startet nicht";
    QByteArray nummer;
    QElapsedTimer uhr;
    uhr.start();
    // The number may arrive in pieces; only the newline proves it complete, else ":1" could be
    // taken for ":12".
    while (!nummer.contains('\n') && x.state() == QProcess::Running && uhr.elapsed() < 30000) {
        x.waitForReadyRead(100);
        nummer += x.readAllStandardOutput();
    }
    ASSERT_TRUE(nummer.contains('\n')) << "Xvfb nennt keine Anzeige: " << x.readAllStandardError().toStdString();
    const QString anzeige = QLatin1Char(':') + QString::fromLatin1(nummer.trimmed());

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(XSitzungInnenVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("DISPLAY"), anzeige);
    // An inherited authority file belongs to the outer display, not to this one.
    env.remove(QStringLiteral("XAUTHORITY"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + QString::fromLatin1(test)});
    ASSERT_TRUE(p.waitForStarted(10000));
    const bool fertig = p.waitForFinished(ms);
    const QByteArray ausgabe = p.readAll();
    if (!fertig) {
        p.kill();
        p.waitForFinished(5000);
    }
    x.terminate();
    if (!x.waitForFinished(5000)) {
        x.kill();
        x.waitForFinished(5000);
    }
    std::cout << ausgabe.toStdString();
    EXPECT_TRUE(fertig);
    EXPECT_EQ(p.exitCode(), 0) << ausgabe.toStdString();
    // gtest also exits with 0 when the filter matches nothing or the test is skipped; only this
    // line proves that one test ran and passed.
    EXPECT_TRUE(ausgabe.contains("[  PASSED  ] 1 test")) << ausgabe.toStdString();
}
