// The start-up window of the real program shows what its settings file says: the firm that
// Distributor names with "Tel:" and "email:", the rights notice, the logo and the card reader's
// state of a start without a reader.
#include "verdrahtung/startumgebung.h"
#include "support/db/tempdatenbank.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// "kind/name" -> text of the start-up window's lines in the widget report.
QMap<QString, QString> infoZeilen(const QString &datei)
{
    QMap<QString, QString> m;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray &z : f.readAll().split('\n')) {
        const QStringList t = QString::fromUtf8(z).split(QLatin1Char('\t'));
        if (t.size() == 9 && t[0] == QLatin1String("Info"))
            m.insert(t[1] + u'/' + t[2], t[3]);
    }
    return m;
}

} // namespace

TEST(Infofenster, ZeigtDenDistributorDerEinstellungenUndDenKartenleser)
{
    TTempDatenbanken dbs;
    const QString wurzel = dbs.ProgrammwurzelAnlegen();
    ASSERT_TRUE(EinstellungenAnhaengen(wurzel, "[Allgemein]\r\nDistributor=1\r\n[System]\r\nChipkarte=0\r\n"));

    const QString bericht = dbs.Ordner() + QStringLiteral("/widgets.txt");
    QProcessEnvironment env = Startumgebung(wurzel);
    env.remove(QStringLiteral("VARNIX_BEENDEN_NACH_ZEICHNEN"));
    env.insert(QStringLiteral("VARNIX_WIDGETSTAND"), bericht);
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(VARNIX_PROGRAMM), {});
    ASSERT_TRUE(p.waitForStarted(10000));
    // the window stands during the start and four seconds after it
    QMap<QString, QString> z;
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 60000 && p.state() == QProcess::Running) {
        z = infoZeilen(bericht);
        if (z.contains(QStringLiteral("text/LDistrName")) && z.contains(QStringLiteral("text/LKarteStatus")))
            break;
        QThread::msleep(100);
    }
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished(5000);
    }

    // Distributor 1: the maker's own contact data
    EXPECT_EQ(z.value(QStringLiteral("text/LDistrName")), QStringLiteral("Kordanek Software"));
    EXPECT_FALSE(z.value(QStringLiteral("text/LDistrAnschrift")).isEmpty());
    EXPECT_TRUE(z.value(QStringLiteral("text/LDistrTel")).startsWith(QStringLiteral("Tel: 0"))) << z.value(QStringLiteral("text/LDistrTel")).toStdString();
    EXPECT_EQ(z.value(QStringLiteral("text/LDistrEmail")), QStringLiteral("email: hotline@kordanek.de"));
    EXPECT_EQ(z.value(QStringLiteral("text/LDistrWeb")), QStringLiteral("www.kordanek.de"));
    EXPECT_TRUE(z.value(QStringLiteral("text/LCopyright1")).contains(QStringLiteral("Alle Rechte vorbehalten")));
    EXPECT_EQ(z.value(QStringLiteral("text/LVersion")), QStringLiteral("41.05.0304"));
    EXPECT_EQ(z.value(QStringLiteral("bild/Logo")), QStringLiteral("Website aufrufen"));
    EXPECT_EQ(z.value(QStringLiteral("text/LKarteStatus")), QStringLiteral("Chipkarte nicht vorhanden !"));
}
