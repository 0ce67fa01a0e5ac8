#include "app/main/installationsdaten.h"

#include "data/settings/einstellungen.h"
#include "foundation/state.h"
#include "foundation/ui/info.h"

namespace {
const TDistributorDaten Vertrieb{QStringLiteral("Brandel Kegelsport GmbH"), QStringLiteral("Am Kegelplatz 4"),
                                 QStringLiteral("35390 Gießen"), QStringLiteral("0641 / 96 57 30"),
                                 QStringLiteral("service@brandel-kegelsport.de"),
                                 QStringLiteral("www.brandel-kegelsport.de")};
const TDistributorDaten Hersteller{QStringLiteral("Kordanek Software"), QStringLiteral("Lindenstraße 12"),
                                   QStringLiteral("34117 Kassel"), QStringLiteral("0561 / 73 90 41"),
                                   QStringLiteral("hotline@kordanek.de"), QStringLiteral("www.kordanek.de")};
} // namespace

void InfoDatenSetzen(TInfo &info)
{
    info.Distributoren = {Vertrieb, Hersteller};
    info.Distributor = ::Distributor;
    info.Version = Programmversion;
    info.Copyright = QStringLiteral("© 1998-2026 Kordanek Software. Alle Rechte vorbehalten.");
    info.Herstellername = QStringLiteral("Kordanek");
    info.HerstellerWeb = Hersteller.Web;
}
