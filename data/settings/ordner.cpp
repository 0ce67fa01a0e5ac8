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
    // Both folders are created for their owner only (the club's records, the settings' secrets).
    r.VarnixOrdnerAngelegt = GeheimenOrdnerAnlegen(r.Datenordner) && GeheimenOrdnerAnlegen(r.Einstellungsordner);
    return r;
}
