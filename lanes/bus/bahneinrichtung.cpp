#include "lanes/bus/bahneinrichtung.h"

#include "foundation/bahnzustand.h"
#include "frame/settings/laden.h"
#include "lanes/bus/bahnbus.h"

void BahnbusEinrichten()
{
    EinstellungsHooks().BahnenZuruecksetzen = [] {
        BahnenZuruecksetzen();
        BahnbusZuruecksetzen();
    };
}
