#pragma once
// Throws of a set record: evaluation of one position and the throw-list text of a set.
#include "foundation/records.h"
#include "foundation/wurfcodierung.h"

#include <QString>

// Derives Holz, Fehlwurf, Ungueltig and Ereignis of position n (1-100) from its two words.
void WurfAuswerten(TSatzDef &satz, int position);

// The throw list of positions 1..anzahl (at most 100): items joined by ",", ended by ";".
QString WurflisteText(const TSatzDef &satz, int anzahl);
// Reads a throw list into positions 1, 2, ...; positions the text does not reach keep theirs.
void WurflisteLesen(TSatzDef &satz, const QString &text);
