#include "foundation/datenwurzel.h"

#include <QDir>

namespace {

QString ohneSchraegstrich(QString ordner)
{
    while (ordner.size() > 1 && ordner.endsWith(QLatin1Char('/')))
        ordner.chop(1);
    return ordner;
}

// The data root, else the XDG folder named by `variable`, else `vorgabe` below the home folder.
QString wurzel(const char *variable, const char *vorgabe)
{
    const QString umgebung = qEnvironmentVariable("VARNIX_DATA_ROOT");
    if (!umgebung.isEmpty())
        return ohneSchraegstrich(umgebung);
    const QString xdg = qEnvironmentVariable(variable);
    // the XDG rules ignore a relative path
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return ohneSchraegstrich(xdg);
    return ohneSchraegstrich(QDir::homePath() + QLatin1Char('/') + QString::fromLatin1(vorgabe));
}

} // namespace

QString VarnixDatenwurzel()
{
    return wurzel("XDG_DATA_HOME", ".local/share");
}

QString VarnixEinstellungswurzel()
{
    return wurzel("XDG_CONFIG_HOME", ".config");
}

QString VarnixDatenordner()
{
    return VarnixDatenwurzel() + QStringLiteral("/Varnix");
}

QString VarnixEinstellungsordner()
{
    return VarnixEinstellungswurzel() + QStringLiteral("/Varnix");
}
