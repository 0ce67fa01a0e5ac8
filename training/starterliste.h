#pragma once
// The starter order of a training slot, window-free: the selection, the player clipboard with
// undo, moving starters, start readiness, the count that follows the names, and cleaning the
// list. Positions count from 1; the records stay where they are, only the list references move.
// Commands on a starter who has started are refused (false, nothing changed).
#include "foundation/records.h"

#include <QString>

namespace starterliste {

// The starter at list position p; nullptr outside 1..300.
TSpielerDef *Starter(TWettkDef &w, int p);
bool Gestartet(TWettkDef &w, int p);

// Selects position p of slot `slotNr` (AktSpielerNr and AktSpieler); 0 selects none.
void Waehlen(TWettkDef &w, int slotNr, int p);

bool Kopieren(TWettkDef &w, int p);
bool Ausschneiden(TWettkDef &w, int p);
bool Loeschen(TWettkDef &w, int p);
bool Einfuegen(TWettkDef &w, int p);
bool DatenEinfuegen(TWettkDef &w, int p);
bool DatenLoeschen(TWettkDef &w, int p);
// The inverse of the last command; false when there is nothing to undo.
bool Rueckgaengig(TWettkDef &w);
// Whether a dragged starter may be dropped on position p.
bool AblegenErlaubt(TWettkDef &w, int p);
// The starter at `von` cut and inserted at `nach` (counted after the cut); no undo.
bool Verschieben(TWettkDef &w, int von, int nach);

// Toggles the start readiness; refused for a starter who has started or finished, or when a
// later start-ready starter has.
bool StartbereitUmschalten(TWettkDef &w, int p);
// Every named position from `ab` to the count becomes start-ready.
void AbPositionStartbereit(TWettkDef &w, int ab);
// Drops the starters who are neither start-ready nor on a lane.
void Bereinigen(TWettkDef &w);

// The name or first name of position p typed: the display name is rebuilt and the count
// follows (raised to p by a name, lowered past the empty positions when the last one empties).
void NameSetzen(TWettkDef &w, int p, const QString &name);
void VornameSetzen(TWettkDef &w, int p, const QString &vorname);

// The default start order of the starter at p: his place among the start-ready starters of
// positions 1..p; empty when he is not start-ready.
QString StandardStartfolge(TWettkDef &w, int p);
// "Berechnen ab Position": the default order for every start-ready starter from p on.
void StartfolgenBerechnen(TWettkDef &w, int ab);

} // namespace starterliste
