#pragma once
// Places and points: the ranking of an individual competition or training, the teams of a
// competition, the members of a competition team, the sides of a team game with their place
// points and team sums, the duels of a head-to-head competition and the qualification.
#include "engine/scoring/sortierung.h"
#include "foundation/records.h"

inline const QString AlleSpieler = QStringLiteral("alle Spieler");

// Places of the starters first..last (list positions) of the group ("alle Spieler": all).
void WettkampfRangBerechnen(TWettkDef &w, int erster, int letzter, const QString &gruppe);
void TrainingRangBerechnen(TWettkDef &w, int erster, int letzter, const QString &gruppe);
void MannschaftsrangBerechnen(TWettkDef &w);
void MannschaftWertungBestimmen(TWettkDef &w, TMannschaftDef &m);
void MannschaftsspielRangBerechnen(TWettkDef &w);
void PlatzpunkteBerechnen(TWettkDef &w);
void MannschaftsdifferenzBerechnen(TWettkDef &w);
void DirekterVergleichWerten(TWettkDef &w);
bool QualifikationPruefen(TWettkDef &w, TSpielerDef &s);

// The ranking key of a result block (no Fertig test).
TRangschluessel BlockSchluessel(const TErgebnisDef &e);
// The starter at list position n, following a substitute link; nullptr for 0 or a position
// outside the list.
TSpielerDef *ListenSpielerSicher(TWettkDef &w, int n);
