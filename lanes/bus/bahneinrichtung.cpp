#include "lanes/bus/bahneinrichtung.h"

#include "foundation/bahnzustand.h"
#include "data/settings/laden.h"
#include "lanes/bus/bahnbus.h"

void BahnbusEinrichten()
{
    EinstellungsHooks().BahnenZuruecksetzen = [] {
        BahnenZuruecksetzen();
        BahnbusZuruecksetzen();
    };
}
