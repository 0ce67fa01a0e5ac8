/*
 * Resets the lanes first, then the bus queues, statuses and identifiers.
 */
#include "lanes/bus/bahneinrichtung.h"

#include "foundation/bahnzustand.h"
#include "lanes/bus/bahnbus.h"

void TBahnbusZustand::Zuruecksetzen()
{
    BahnenZuruecksetzen();
    BahnbusZuruecksetzen();
}
