#pragma once
// The results of one player as the player data popup shows and corrects them: which sets show
// and may be edited, the sums of the set boxes, the recount of a locked set from its throws,
// and the correction that keeps the player's totals, the lane's total and the team sums in step.
#include <array>

struct TSatzDef;
struct TSpielerDef;
struct TWettkDef;

// One set box as shown.
struct TSatzbox {
    int Wurf = 0, Volle = 0, Abr = 0, Fehler = 0, Total = 0;
    double Punkte = 0;
};
using TSatzboxen = std::array<TSatzbox, 4>;

// The display state of set k (index k - 1).
struct TSatzanzeige {
    bool Gezeigt = false, PunkteGezeigt = false, Editierbar = false, PunkteEditierbar = false;
    int Bahn = 0;
};
std::array<TSatzanzeige, 4> SatzanzeigenBestimmen(const TWettkDef &w, const TSpielerDef &s);

// Volle, Abr and Fehler of a set counted again from its throws: throws up to `wurf1` count as
// Volle, later ones as Abr, a throw without pins as Fehler; Total = Volle + Abr.
void SatzNachzaehlen(TSatzDef &t, int wurf1);

// The totals of the boxes: each box's Total first becomes its Volle + Abr; Total adds the bonus.
struct TErgebnissumme {
    int Wurf = 0, Volle = 0, Abr = 0, Fehler = 0, Total = 0;
};
TErgebnissumme BoxenSummieren(TSatzboxen &boxen, int bonus);

// The correction: editable boxes into their sets, locked shown sets recounted, the player's
// totals from the boxes with `bonus` and `platz`, the lane's total along the substitute chain
// (sent to the lane as value 227 when `anBahn` and the lane is on), and the team's sums moved by
// the differences. `spieler` is the player's list position.
void ErgebnisAusbessern(TWettkDef &w, int spieler, TSatzboxen boxen, int bonus, int platz, bool anBahn);

// The team of a player: for an individual competition his own, else the home team for
// positions 1-10 and the guest team for 11-20; 0 when there is none.
int MannschaftDesSpielers(const TWettkDef &w, int spieler);
// Ticking or clearing "Mannschaftswertung": the player's results added to or taken from the
// team's only when the flag changes.
void MannschaftswertungSetzen(TWettkDef &w, int spieler, bool wertung);
