#pragma once
// Team-game points: set points of a lane pair and of all sets, match points, table points,
// and the end-of-match decision with its Sudden Victory.
#include "foundation/records.h"

// Highest number of Sudden Victories of one team game (the records held per lane position).
inline constexpr int SuddenVictoryMax = 10;

void SatzpunkteBahnpaar(int bahn);
void SatzpunkteBahnpaarSenden(int bahn);
void SatzpunkteBerechnen(TWettkDef &w);
// The set points of the current Sudden Victory from its records' pins, pair by pair, and the
// Sudden Victory sums (a restored game, whose lanes hold no pins yet).
void SuddenVictoryPunkteBerechnen(TWettkDef &w);
void MannschaftspunkteBerechnen(TWettkDef &w);
void TabellenpunkteBerechnen(TWettkDef &w);
void SuddenVictoryPruefen(int bahn);

// The partner lane of a lane pair counted from the slot's first lane.
int PartnerBahn(const TWettkDef &w, int bahn);
// The open slot of a lane and, in `partner`, its partner lane; nullptr when the lane has no open
// slot or the partner lies outside the lanes.
TWettkDef *Bahnpaar(int bahn, int &partner);
// The points of one side of a pair from both sides' pins: more 1.0, equal 0.5, fewer 0.
float Paarpunkte(int eigen, int fremd);
