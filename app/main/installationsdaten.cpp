#include "app/main/installationsdaten.h"

#include "data/settings/einstellungen.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "foundation/ui/info.h"

#include <QDir>

namespace {
// section of each firm: index 0 the distributing firm, 1 the maker itself
const char *const Abschnitte[2] = {"Vertrieb", "Hersteller"};

TDistributorDaten firmaLesen(const IniFile &ini, const QString &abschnitt, const QString &pfad)
{
    TDistributorDaten d;
    d.Name = ini.readString(abschnitt, QStringLiteral("Name")).trimmed();
    // The name is the one required field: without it the other keys are not read, and a notice
    // with the file's path takes the place of the address.
    if (!ini.exists() || d.Name.isEmpty()) {
        d.Name = QStringLiteral("Kontaktdaten fehlen !");
        d.Anschrift = QStringLiteral("Datei %1 fehlt oder ist fehlerhaft.").arg(QDir::toNativeSeparators(pfad));
        return d;
    }
    d.Anschrift = ini.readString(abschnitt, QStringLiteral("Anschrift")).trimmed();
    d.Ort = ini.readString(abschnitt, QStringLiteral("Ort")).trimmed();
    d.Tel = ini.readString(abschnitt, QStringLiteral("Tel")).trimmed();
    d.Email = ini.readString(abschnitt, QStringLiteral("Email")).trimmed();
    d.Web = ini.readString(abschnitt, QStringLiteral("Web")).trimmed();
    return d;
}
} // namespace

QString DistributorenDatei()
{
    return QStringLiteral("Distributoren.inf");
}

void InfoDatenSetzen(TInfo &info)
{
    const QString pfad = QDir(Programmordner).filePath(DistributorenDatei());
    const IniFile ini(pfad);
    for (int i = 0; i < 2; ++i)
        info.Distributoren[i] = firmaLesen(ini, QString::fromLatin1(Abschnitte[i]), pfad);
    info.Distributor = ::Distributor;
    info.Version = Programmversion;
    info.Copyright = QStringLiteral("© 1998-2026 Kordanek Software. Alle Rechte vorbehalten.");
    info.Herstellername = QStringLiteral("Kordanek");
    // Index 1 is the "Hersteller" section, so this must follow the loop.
    info.HerstellerWeb = info.Distributoren[1].Web;
}
