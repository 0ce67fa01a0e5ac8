#pragma once
// The lane x round plan of an individual competition or training with the planned start
// times, and its check.
#include "foundation/records.h"

// Fills Durchgaenge, Bahnbelegung, StartDurchgang and the starters' start times for the
// starters first..last (list positions). Nothing for a slot without a lane range.
void DurchgangsbelegungBerechnen(TWettkDef &w, int erster, int letzter);
// False when a ready starter has no lane or two starters meet on a lane in a round.
bool DurchgangsbelegungPruefen(const TWettkDef &w, int erster, int letzter);
// Why the plan is not usable, as a German sentence naming the first starter without a lane or
// the first cell of two starters; empty when it is usable.
QString DurchgangsbelegungFehler(const TWettkDef &w, int erster, int letzter);
// What keeps the plan of starters first..last from starting, for the lane allocation views: no
// lanes, no ready starter, or the reason above; empty when it can start.
QString BahnbelegungHinweis(const TWettkDef &w, int erster, int letzter);
// Planned begin (day count) of round d.
double StartzeitBerechnen(const TWettkDef &w, int durchgang);
