// The start-up wiring installs every port, but those whose subsystem is not built yet. The real
// program starts offscreen on an empty global and club database, writes the ports of its start
// and ends after its first paint.
#include "support/db/tempdatenbank.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <gtest/gtest.h>

#include <iostream>

namespace {

// Ports whose implementation belongs to a subsystem not built yet, with the open issue that
// builds it; or to what Linux lacks (README, "Not supported on Linux").
const QMap<QString, QString> &NochNichtGebaut()
{
    static const QMap<QString, QString> m = {
        {"BahndruckerLaufzeit", "(kein Auftrag)"},
    };
    return m;
}

QMap<QString, bool> portstand(QString &fehler)
{
    TTempDatenbanken dbs;
    const QString wurzel = dbs.ProgrammwurzelAnlegen();
    if (wurzel.isEmpty()) {
        fehler = QStringLiteral("Varnix.inf nicht geschrieben");
        return {};
    }

    const QString datei = dbs.Ordner() + QStringLiteral("/ports.txt");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VARNIX_DATA_ROOT"), wurzel);
    // a program of its own: another test's program running beside it is no "other instance"
    env.insert(QStringLiteral("TMPDIR"), wurzel);
    env.insert(QStringLiteral("VARNIX_BEENDEN_NACH_ZEICHNEN"), QStringLiteral("1"));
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

TEST(Verdrahtung, JederPortIstInstalliertAusserDenenNichtGebauterTeile)
{
    QString fehler;
    const QMap<QString, bool> stand = portstand(fehler);
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    ASSERT_FALSE(stand.isEmpty());

    QStringList installiert, fehlend;
    for (auto it = stand.begin(); it != stand.end(); ++it) {
        const bool erwartetFehlend = NochNichtGebaut().contains(it.key());
        if (it.value()) {
            installiert << it.key();
            EXPECT_FALSE(erwartetFehlend) << it.key().toStdString()
                                          << " ist jetzt installiert: aus der Liste der nicht gebauten nehmen";
        } else {
            fehlend << it.key() + QLatin1Char(' ') + NochNichtGebaut().value(it.key(), QStringLiteral("?"));
            EXPECT_TRUE(erwartetFehlend) << it.key().toStdString() << " ist nicht installiert";
        }
    }
    for (auto it = NochNichtGebaut().begin(); it != NochNichtGebaut().end(); ++it)
        EXPECT_TRUE(stand.contains(it.key())) << it.key().toStdString() << " gibt es nicht mehr";

    std::cout << "Ports installiert (" << installiert.size() << "): " << installiert.join(QStringLiteral(", ")).toStdString()
              << "\nPorts noch nicht gebaut (" << fehlend.size() << "): " << fehlend.join(QStringLiteral(", ")).toStdString()
              << std::endl;
}

} // namespace
