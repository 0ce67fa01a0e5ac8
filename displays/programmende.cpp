/*
 * Builds one command text, a shutdown or Modus(0), and sends it first to the lanes in ascending
 * order, then to the info displays, which VarlinkInfoanzeige turns into targets 21 to 24.
 */
#include "displays/programmende.h"

#include "displays/infoanzeige.h"
#include "displays/monitoranzeige.h"
#include "displays/monitorbefehle.h"
#include "displays/varlink.h"
#include "foundation/dialoghook.h"
#include "lanes/bus/bahneinstellungen.h"

void AnzeigenBeiProgrammende()
{
    if (!VarlinkVorhanden())
        return;
    const int bahnen = BahnEinst.bahnenAnzahl();
    if (FrageJaNein(QStringLiteral("Monitore ausschalten ?")) == mrJa) {
        const QString aus = Monitorbefehl::ShutDown(Monitorbefehl::EShutDown::Down);
        // Only the shutdown path clears MonitorAktiv and the Aktiv marks; after a no they stay as
        // they were.
        MonitorAktiv = 0;
        for (int n = 1; n <= bahnen; ++n)
            if (MonitorBereitJeBahn[n])
                VarlinkAuftragSenden(nullptr, static_cast<quint32>(n), aus);
        // Unlike the lanes, the info displays get the command without a readiness check.
        for (int n = 1; n <= 4; ++n) {
            InfoanzeigeBelegung[n].Aktiv = false;
            VarlinkAuftragSenden(nullptr, VarlinkInfoanzeige(n), aus);
        }
        return;
    }
    const QString aus = Monitorbefehl::Modus(0);
    for (int n = 1; n <= bahnen; ++n)
        VarlinkAuftragSenden(nullptr, static_cast<quint32>(n), aus);
    for (int n = 1; n <= 4; ++n)
        VarlinkAuftragSenden(nullptr, VarlinkInfoanzeige(n), aus);
}
