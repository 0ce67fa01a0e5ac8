#pragma once
// Throws of a set record: evaluation of one position, the throw-list text of a set, the lane
// commands of a set-part kind and the replay of the throw log into a starter's current set.
#include "engine/ports.h"
#include "engine/scoring/wurfcodierung.h"
#include "foundation/records.h"

#include <vector>

// Derives Holz, Fehlwurf, Ungueltig and Ereignis of position n (1-100) from its two words.
void WurfAuswerten(TSatzDef &satz, int position);

// The throw list of positions 1..anzahl (at most 100): items joined by ",", ended by ";".
QString WurflisteText(const TSatzDef &satz, int anzahl);
// Reads a throw list into positions 1, 2, ...; positions the text does not reach keep theirs.
void WurflisteLesen(TSatzDef &satz, const QString &text);

// Marks the echo of keyed values and queues the lane commands of a set-part kind (0-8).
void TrainingswurfartSenden(int bahn, int art);

// Replays the logged throws of a lane into the starter's current set (the throw log rows in
// ascending throw number). Rows outside positions 1-100 are skipped. A team game gets its
// team sums and lead recomputed afterwards.
void WurflisteZaehlen(TWettkDef &w, TSpielerDef &s, const std::vector<TWurflisteZeile> &zeilen);
// The same with the rows read through the throw-log port; nothing when the table is missing.
void WurflisteWiederherstellen(TWettkDef &w, int bahn, TSpielerDef &s);
