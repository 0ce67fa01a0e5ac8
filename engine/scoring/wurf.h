#pragma once
// Throws of a set record on the lanes: the lane commands of a set-part kind and the replay of the
// throw log into a starter's current set (evaluation and throw-list text: foundation/satzwuerfe).
#include "engine/ports.h"
#include "foundation/records.h"
#include "foundation/satzwuerfe.h"

#include <vector>

// Marks the echo of keyed values and queues the lane commands of a set-part kind (0-8).
void TrainingswurfartSenden(int bahn, int art);

// Replays the logged throws of a lane into the starter's current set (the throw log rows in
// ascending throw number). Rows outside positions 1-100 are skipped. A team game gets its
// team sums and lead recomputed afterwards.
void WurflisteZaehlen(TWettkDef &w, TSpielerDef &s, const std::vector<TWurflisteZeile> &zeilen);
// The same with the rows of the starter's current set read through the throw-log port; nothing
// when the table is missing.
void WurflisteWiederherstellen(TWettkDef &w, int bahn, TSpielerDef &s);
// A team game whose log holds Sudden Victory throws was in that Sudden Victory: it runs again
// (`SuddenVictoryLaeuft`, its number), the lanes' records get the logged throws and the lanes
// their players. False when the log holds none.
bool WurflisteSuddenVictoryWiederherstellen(TWettkDef &w);
