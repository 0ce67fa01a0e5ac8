#pragma once
// The run of an individual competition on the lanes: start, handshake, begin, set begin and
// end, the round change, the Sudden Victory per set and on the total of a duel, stop,
// continue, restore and end. Its throw events are the team game's (mannschaftsspiel.h).
#include <QStringList>

struct TWettkDef;

// What a run on these rounds does its own way (the training's, training.h); the defaults are
// the individual competition's.
struct TEinzelRegeln {
    // After the set-up of a starter's first set: the lane's pin picture (none when null).
    void (*Kegelbild)(int bahn) = nullptr;
    // A duel's set end asks for the set's Sudden Victory before the round change.
    bool SuddenVictory = true;
    // The ranks after a round, given the groups of the starters who finished their set; null:
    // EinzelRangBerechnen.
    void (*Rang)(TWettkDef &w, const QStringList &gruppen) = nullptr;
};

void EinzelwettbewerbStarten(int slot);
void EinzelwettbewerbBeginn(int slot);
void EinzelwettbewerbFortsetzen(int slot);
void EinzelwettbewerbEnde(int slot);
void EinzelDurchgangWechseln(int slot, const TEinzelRegeln &regeln = {});
void EinzelSuddenVictorySatzPruefen(int slot);
void EinzelSuddenVictoryGesamtPruefen(int slot);
// The ranks after a round and at the end: duel points, or the ranks of all starters, and the
// team ranks for team and pair scoring.
void EinzelRangBerechnen(TWettkDef &w);

void EinzelBahnBereit(int bahn);
void EinzelSatzbeginnBahn(int bahn, const TEinzelRegeln &regeln = {});
void EinzelSatzendeBahn(int bahn, const TEinzelRegeln &regeln = {});

// The lane's views after a step: kind 4 a throw event (the monitors' result lines of the lane,
// of its partner for duels and pairs, of every active lane for team scoring), 2 a set end,
// 8 a set begin. Every kind refreshes the lanes window, the keypads and the correction window,
// and the team display.
enum : int { AnsichtSatzende = 2, AnsichtWurf = 4, AnsichtSatzbeginn = 8 };
void EinzelBahnAnsichtenAktualisieren(int bahn, int art);
