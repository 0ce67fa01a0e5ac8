#pragma once
// Teams and pairs of an individual competition: a starter's team with its counting and reserve
// places, and the sums of teams and pairs.
#include "foundation/records.h"

// Position 1..MannschaftAnzahl in Mannschaftsliste of the team with this name; 0 when none.
int MannschaftSuchen(const TWettkDef &w, const QString &name);
// Puts the starter (record index into Spieler; 0 = none) into the team of that name and
// rebuilds its places; false only when the team is full.
bool SpielerMannschaftZuordnen(TWettkDef &w, int spieler, const QString &mannschaft);
void MannschaftssummenBerechnen(TWettkDef &w);
void PaarsummenBerechnen(TWettkDef &w);
