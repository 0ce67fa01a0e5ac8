#pragma once
// The result lists of printouts, exports and uploads: starters or teams of one group in a
// chosen order, built into the slot's print lists.
#include "foundation/records.h"

// Fills Rangliste with the starters first..last of the group ("alle Spieler": all), sorted by
// "Startnummer", "Name", "Mannschaft", "Ergebnisliste Vorstart", "Ergebnisliste Endstart" or
// "Ergebnisliste Summe"; returns the count. No starter taken: the list stays as it was.
int StarterlisteSortieren(TWettkDef &w, const QString &ordnung, const QString &gruppe, int erster, int letzter);
// The same for teams ("alle Gruppen": all) into Mannschaftsrangliste, by "Name" or "Ergebnis".
int MannschaftslisteSortieren(TWettkDef &w, const QString &ordnung, const QString &gruppe, int erster, int letzter);
