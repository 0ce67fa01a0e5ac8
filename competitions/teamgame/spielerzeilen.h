#pragma once
// Row commands on the player rows of a team game (rows 1-10 home, 11-20 guest): remove, insert,
// overwrite and clear a row through the player clipboard SpielerAblage[1], each undoable once
// from the undo copy SpielerAblage[2] (Rueckgaengigcode: row, 1000 + row, 2000 + row,
// 3000 + row). A command on a row whose player has started does nothing and returns false.
#include "foundation/records.h"

bool SpielerZeileGesperrt(const TWettkDef &w, int zeile);
bool SpielerAusschneiden(TWettkDef &w, int zeile);
bool SpielerKopieren(TWettkDef &w, int zeile);
bool SpielerZeileLoeschen(TWettkDef &w, int zeile);
bool SpielerEinfuegen(TWettkDef &w, int zeile);
bool SpielerdatenEinfuegen(TWettkDef &w, int zeile);
bool SpielerdatenLoeschen(TWettkDef &w, int zeile);
// Undoes the last row command; the player it puts back is the undo copy.
bool SpielerRueckgaengig(TWettkDef &w);
