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
// The same for the given starters in their list order (nullptr: an empty position): the place
// of the active block and the place of both starts' sum.
void StarterPlaetzeBerechnen(const std::vector<TSpielerDef *> &starter, const QString &gruppe);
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

// The links of a substitute chain: to the player's substitute or to the player he replaced.
enum class Kettenglied { Ersatz, Ersetzt };
// Visits s and the players reached from him along `glied` (at most two links).
template <typename F>
void KetteDurchlaufen(TWettkDef &w, TSpielerDef *s, Kettenglied glied, F f)
{
    for (int n = 0; s && n < 3; ++n) {
        f(*s);
        s = ListenSpielerSicher(w, glied == Kettenglied::Ersatz ? s->Ersatz : s->Ersetzt);
    }
}
// The list position reached from nr along `glied` while the links are set (at most two links).
int KettenEnde(TWettkDef &w, int nr, Kettenglied glied);
