#pragma once
// Result lists of stored players (column ERGEBNISSE of SPIELER): the 35 lines of a result block
// and the 44-line layout of a team game player.
#include "competitions/common/zeilenliste.h"
#include "foundation/records.h"

constexpr int SpielErgebnisZeilen = 44;

// The 35 lines of one result block, the block reached through `block`.
void ErgebnisblockZeilen(std::vector<zeilenliste::Zeile<TSpielerDef>> &l,
                         std::function<TErgebnisDef &(TSpielerDef &)> block);
// Number fields of a block and its sets from their texts; Total = Volle + Abr, its text
// right-aligned (4 characters for the block, 3 for a set), empty when 0.
void ErgebnisblockAbleiten(TErgebnisDef &b);

// Player `index` (1-20) of slot `slotNr` of game `w`; the remaining throw time is the lane's
// clock when the player is on a running lane, else the game's throw time x 10.
QStringList SpielErgebnisseSchreiben(const TWettkDef &w, int slotNr, int index);
// Raises KonvertierungsFehler on a number that does not convert. Players 1 to 10 become home
// players, all others guests.
void SpielErgebnisseLesen(TSpielerDef &s, int index, const QStringList &zeilen);
