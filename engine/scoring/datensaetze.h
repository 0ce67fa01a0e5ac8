#pragma once
// Copying and clearing of starter, official and team records, the training programmes of a
// starter, the Sudden Victory state of a team game, the slot code and the display name.
#include "foundation/records.h"

void SpielerKopieren(TSpielerDef &ziel, const TSpielerDef &quelle);
void SpielerLoeschen(TSpielerDef &s);
void SpielerErgebnisLoeschen(TSpielerDef &s);
void TrainingsprogrammeKopieren(TSpielerDef &ziel, const TSpielerDef &quelle);
void TrainingsprogrammeZuruecksetzen(TSpielerDef &s);
void SpielleiterLoeschen(TSpielleiterDef &s);
void MannschaftLoeschen(TMannschaftDef &m);
// Clears the team game's Sudden Victory records together with their number, so a new game
// starts again with record 1.
void SuddenVictoryZuruecksetzen(TWettkDef &w);

// Slot number in bits 0-3, PC unit in bits 4-7; 0 when the record is none of the six slots.
quint8 WettkampfKennung(const TWettkDef *w);
// Number 1..6 of the slot record; 0 when it is none of them.
int SlotNummer(const TWettkDef *w);

// Writes the starter's display name in the slot's name format (cut to 30 characters).
void SpielernameBilden(const TWettkDef &w, TSpielerDef &s);
QString SpielernameText(int format, const QString &vorname, const QString &name);
