#pragma once
// Result lists of stored players (column ERGEBNISSE of SPIELER): the 35 lines of a result block,
// the 44-line layout of a team game player and the 85-line layout of a competition starter.
#include "competitions/common/zeilenliste.h"
#include "foundation/records.h"

constexpr int SpielErgebnisZeilen = 44;
constexpr int WettkErgebnisZeilen = 85;
constexpr int WettkStartZeilen = 4;     // lines read also without results

// The six lines of a set after its lane or throw count: the digit texts, the set points and
// the throw list; the set reached through `satz`.
void SatzZeilen(std::vector<zeilenliste::Zeile<TSpielerDef>> &l, std::function<TSatzDef &(TSpielerDef &)> satz);
// The 35 lines of one result block, the block reached through `block`.
void ErgebnisblockZeilen(std::vector<zeilenliste::Zeile<TSpielerDef>> &l,
                         std::function<TErgebnisDef &(TSpielerDef &)> block);
// Number fields of a block and its sets from their texts; Total = Volle + Abr, its text
// right-aligned (4 characters for the block, 3 for a set), empty when 0.
void ErgebnisblockAbleiten(TErgebnisDef &b);

// Tenths of a minute left: the lane's clock while player `index` of slot `slotNr` is on a
// running lane and not finished, else the slot's throw time x 10.
qint32 Restwurfzeit(const TWettkDef &w, int slotNr, int index);

// Player `index` (1-20) of slot `slotNr` of game `w`; the remaining throw time is the lane's
// clock when the player is on a running lane, else the game's throw time x 10.
QStringList SpielErgebnisseSchreiben(const TWettkDef &w, int slotNr, int index);
// Raises KonvertierungsFehler on a number that does not convert. Players 1 to 10 become home
// players, all others guests.
void SpielErgebnisseLesen(TSpielerDef &s, int index, const QStringList &zeilen);

// Starter `index` of slot `slotNr` of competition `w`: start state, qualification (evaluated
// now), place, play state, then the first start's block and the final start's block.
QStringList WettkErgebnisseSchreiben(const TWettkDef &w, int slotNr, int index);
// Lines 0 to 3 always, the rest only `mitErgebnissen`; a short list is read as far as it goes.
// Block 1 is in use afterwards, block 2 for the final start (`endstart`, which also sets the
// slot's EndstartAktiv) or when the slot is already in its final start: then only qualified
// starters stay ready and keep their lanes. Raises KonvertierungsFehler on a number that does
// not convert.
void WettkErgebnisseLesen(TWettkDef &w, TSpielerDef &s, const QStringList &zeilen, bool mitErgebnissen, bool endstart);
