#pragma once
// The game report's team totals written back into the team records, and the throw counts of
// the report's statistics sheet.
#include "foundation/records.h"

#include <QString>

// Volle or Abr typed into a team total: text and number (every character a digit), then the
// total = Volle + Abr + the team's pin bonus, its text four digits (empty for 0).
void BerichtVolleSetzen(TMannschaftDef &m, const QString &text);
void BerichtAbrSetzen(TMannschaftDef &m, const QString &text);
void BerichtFehlerSetzen(TMannschaftDef &m, const QString &text);
// A total typed or shown: the team's total and the pin difference of both teams (the leading
// team's lead, 0 for the other; equal totals give 0 to both).
void BerichtTotalSetzen(TWettkDef &w, int team, const QString &text);
// The total as the total field shows it: without leading zeros, empty for 0.
QString BerichtTotalText(const TMannschaftDef &m);

// The six statistics counters of every set of the started players of a team (home rows 1..8
// or guest rows 11..18) after evaluating their throws.
void BerichtStatistikZaehlen(TWettkDef &w, bool heim);
// Evaluates every throw position of the player's sets that carries a throw.
void BerichtWuerfeAuswerten(const TWettkDef &w, TSpielerDef &s);
