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
