#include "data/settings/ordner.h"

#include "foundation/dateischreiben.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

TOrdnerRegel OrdnerErmitteln(const QString &programmordner, const QString &datenwurzel,
                             const QString &einstellungswurzel)
{
    TOrdnerRegel r;
    r.Programmordner = programmordner;
    r.Datenordner = PfadVerbinden(datenwurzel, QStringLiteral("Varnix"));
    r.Einstellungsordner = PfadVerbinden(einstellungswurzel, QStringLiteral("Varnix"));
    // A folder that cannot be created leaves the rule as derived; the users report their failures.
    // The settings folder holds secrets and is created for its owner only, unless it is the data
    // folder, whose database folder a database server of another user may have to reach.
    const bool eigenerOrdner = QFileInfo(r.Einstellungsordner).absoluteFilePath() != QFileInfo(r.Datenordner).absoluteFilePath();
    r.VarnixOrdnerAngelegt = QDir().mkpath(r.Datenordner)
        && (eigenerOrdner ? GeheimenOrdnerAnlegen(r.Einstellungsordner) : QDir().mkpath(r.Einstellungsordner));
    return r;
}
