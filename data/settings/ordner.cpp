#include "data/settings/ordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString GemeinsamerDatenordner()
{
    const QString umgebung = qEnvironmentVariable("VARNIX_DATA_ROOT");
    QString ordner = umgebung.isEmpty() ? QStringLiteral("/var/lib") : umgebung;
    while (ordner.size() > 1 && ordner.endsWith(QLatin1Char('/')))
        ordner.chop(1);
    return ordner;
}

QString ProgrammordnerErmitteln()
{
    QString ordner;
    if (QCoreApplication::instance())
        ordner = QCoreApplication::applicationDirPath();
    if (ordner.isEmpty())
        ordner = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
    while (ordner.size() > 1 && ordner.endsWith(QLatin1Char('/')))
        ordner.chop(1);
    return ordner;
}

QString PfadVerbinden(const QString &ordner, const QString &name)
{
    if (ordner.isEmpty())
        return name;
    if (ordner.endsWith(QLatin1Char('/')))
        return ordner + name;
    return ordner + QLatin1Char('/') + name;
}

TOrdnerRegel OrdnerErmitteln(const QString &programmordner, const QString &gemeinsam)
{
    TOrdnerRegel r;
    r.Programmordner = programmordner;
    r.VarnixOrdner = PfadVerbinden(gemeinsam, QStringLiteral("Varnix"));
    // A folder that cannot be created leaves the rule as derived; the users report their failures.
    r.VarnixOrdnerAngelegt = QDir().mkpath(r.VarnixOrdner);
    const bool dateiDa = QFileInfo(PfadVerbinden(r.VarnixOrdner, QStringLiteral("Varnix.inf"))).isFile();
    r.Datenordner = dateiDa ? r.VarnixOrdner : programmordner;
    return r;
}
