// The start-up wiring installs every port. The real program starts offscreen on an empty global
// and club database, writes the ports of its start and ends after its first paint.
#include "foundation/sanitizer.h"
#include "support/db/tempdatenbank.h"
#include "verdrahtung/startumgebung.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <gtest/gtest.h>

#include <iostream>

namespace {

QMap<QString, bool> portstand(QString &fehler)
{
    TTempDatenbanken dbs;
    const QString wurzel = dbs.ProgrammwurzelAnlegen();
    if (wurzel.isEmpty()) {
        fehler = QStringLiteral("Varnix.inf nicht geschrieben");
        return {};
    }

    const QString datei = dbs.Ordner() + QStringLiteral("/ports.txt");
    QProcessEnvironment env = Startumgebung(wurzel);
    env.insert(QStringLiteral("VARNIX_PORTSTAND"), datei);
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(VARNIX_PROGRAMM), {});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        fehler = QStringLiteral("das Programm endete nicht nach dem ersten Bild");
        return {};
    }
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("keine Portliste geschrieben");
        return {};
    }
    QMap<QString, bool> stand;
    for (const QByteArray &zeile : f.readAll().split('\n')) {
        const QList<QByteArray> teile = zeile.split('\t');
        if (teile.size() == 2)
            stand.insert(QString::fromUtf8(teile[0]), teile[1] == "ja");
    }
    return stand;
}

TEST(Verdrahtung, JederPortIstInstalliert)
{
    QString fehler;
    const QMap<QString, bool> stand = portstand(fehler);
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    ASSERT_FALSE(stand.isEmpty());

    QStringList fehlend;
    for (auto it = stand.begin(); it != stand.end(); ++it)
        if (!it.value())
            fehlend << it.key();
    EXPECT_TRUE(fehlend.isEmpty()) << "nicht installiert: " << fehlend.join(QStringLiteral(", ")).toStdString();
    std::cout << "Ports installiert: " << stand.size() << std::endl;
}

// The libraries of features a start does not use are loaded at their first use: the dynamic
// linker maps none of them with the program.
TEST(Verdrahtung, DerStartLaedtKeineBibliothekEinesSpaeterenMerkmals)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VARNIX_PROGRAMM), {});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString liste = QString::fromLocal8Bit(p.readAllStandardOutput());
    ASSERT_TRUE(liste.contains(QStringLiteral("libQt6Widgets.so.6"))) << liste.toStdString();
    for (const char *spaeter : {"libcrypto.so", "libssl.so", "libcurl.so", "libcups.so", "libQt6Multimedia",
                                "libQt6SerialBus", "libQt6Bluetooth", "libQt6WebEngine"})
        EXPECT_FALSE(liste.contains(QLatin1String(spaeter))) << spaeter;
}

// The engine's look for ICU at the first attachment does not make the dynamic linker search the
// library folders for every version number: it searches only for what the program links.
TEST(Verdrahtung, DieIcuSucheDerDatenbankDurchsuchtKeineOrdner)
{
    if (MitSanitizer)
        GTEST_SKIP() << "unter den Sanitizern ist das eigene dlopen aus (sie fangen dlopen selbst ab), die Suche bleibt ungekürzt";
    TTempDatenbanken dbs;
    const QString wurzel = dbs.ProgrammwurzelAnlegen();
    ASSERT_FALSE(wurzel.isEmpty());
    QProcessEnvironment env = Startumgebung(wurzel);
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VARNIX_PROGRAMM), {});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    const QStringList zeilen = QString::fromLocal8Bit(p.readAllStandardError()).split(QLatin1Char('\n'));
    // the engine was loaded and attached the databases
    ASSERT_FALSE(zeilen.filter(QStringLiteral("calling init:")).filter(QStringLiteral("libEngine12.so")).isEmpty());
    const QStringList icu = zeilen.filter(QStringLiteral("find library=libicu"));
    EXPECT_LE(icu.size(), 3) << icu.join(QLatin1Char('\n')).left(2000).toStdString();
}

} // namespace
