#pragma once
// The run of an individual competition on the lanes: start, handshake, begin, set begin and
// end, the round change, the Sudden Victory per set and on the total of a duel, stop,
// continue, restore and end. Its throw events are the team game's (mannschaftsspiel.h).
void EinzelwettbewerbStarten(int slot);
void EinzelwettbewerbBeginn(int slot);
void EinzelwettbewerbFortsetzen(int slot);
void EinzelwettbewerbEnde(int slot);
void EinzelDurchgangWechseln(int slot);
void EinzelSuddenVictorySatzPruefen(int slot);
void EinzelSuddenVictoryGesamtPruefen(int slot);

void EinzelBahnBereit(int bahn);
void EinzelSatzbeginnBahn(int bahn);
void EinzelSatzendeBahn(int bahn);

// The lane's views after a step: kind 4 a throw event (the monitors' result lines of the lane,
// of its partner for duels and pairs, of every active lane for team scoring), 2 a set end,
// 8 a set begin. Every kind refreshes the lanes window, the keypads and the correction window,
// and the team display.
enum : int { AnsichtSatzende = 2, AnsichtWurf = 4, AnsichtSatzbeginn = 8 };
void EinzelBahnAnsichtenAktualisieren(int bahn, int art);
