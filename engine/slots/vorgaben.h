#pragma once
// Presets of a slot: the lane-rotation plan of a team game, the practice preset and the
// contents of the preset choices of the team game window.
#include "engine/slots/bahnwechselplan.h"
#include "foundation/records.h"

#include <QStringList>

// Sets ErsteBahn/LetzteBahn from the lane range and chooses the plan; false when none fits
// (the plan then stays as it was). `vorwahl` names the preset whose own rotation set mode 5
// reads (the preset shown in the window; the slot's own preset when empty).
bool BahnwechselPlanWaehlen(TWettkDef &w, const QString &vorwahl = QString());
// The start's check: chooses the plan and refuses, with a notice, a start without a plan that
// fits; the slot then holds no plan.
bool BahnwechselPlanFuerStart(TWettkDef &w);
// Player index (0 idle, 1-10 home, 11-20 guest) of lane `bahn` in round `durchgang`;
// 0 outside the slot's block, outside rounds 1-25 or without a plan.
int BahnwechselPlanSpieler(const TWettkDef &w, int bahn, int durchgang);
// BahnSpieler (Lanebits) of every lane of the slot's block from the plan for the current round
// (Durchgang); true when a lane of the block has a player in it.
bool BahnSpielerSetzen(TWettkDef &w);

// ProbeWert1 (practice throws) and ProbeWert2 (practice minutes) from the practice text.
void ProbevorwahlLesen(TWettkDef &w);

// The lane-coordination choice of the team game window: its items and whether it is enabled.
struct TBahnkoordinationWahl {
    QStringList eintraege;
    bool aktiv = false;
};
TBahnkoordinationWahl BahnkoordinationEintraege(const TWettkDef &w);

// Player count by the item of the players-per-team choice (0: 4, 1: 5, 2: 6; 8 with dropped
// results). Sets SpielerJeMannschaft; returns the visible player rows (4, 5, 6 or 8), or 0
// for an item that changes nothing.
int SpielerzeilenSichtbar(TWettkDef &w, int auswahl);
