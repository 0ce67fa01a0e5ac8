#pragma once
// The program state the slot tests start from: no slots, presets "100 Wurf" (25 + 25 throws,
// four sets, lanes 1 to 4) and "5 min." practice, 100 starter records, eight lanes.
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "support/engine/aufzeichnende_ports.h"

inline void SlotUmgebungSetzen(TAufzeichnendePorts &ports)
{
    ZustandZuruecksetzen();
    BahnenZuruecksetzen();
    VorwWurf = QStringLiteral("100 Wurf");
    VorwProbe = QStringLiteral("5 min.");
    SpielerMax = 100;
    BahnenAnzahl = 8;
    WurfzeitBahn = false;
    TWurfvorwahlZeile z;
    z.Bezeichnung = QStringLiteral("100 Wurf");
    z.Wurf1 = z.Wurf2 = 25;
    z.Wurfzeit = 20;
    z.Saetze = QStringLiteral("4");
    z.Bahnwahl = QStringLiteral("Bahn 1 bis 4");
    ports.wurfvorwahlen.zeilen.push_back(z);
}
