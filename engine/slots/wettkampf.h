#pragma once
// The six competition slots: taking a slot for a new team game, competition or training,
// its defaults, the initialisation of its run fields and option copies, closing it and the
// choice of the next current slot; the run state and the start / stop / continue command.
#include "foundation/records.h"

bool MannschaftsspielNeu();
bool EinzelwettbewerbNeu();
bool TrainingNeu();
// Run fields and option copies of the current slot; shows it in the control centre.
void WettkampfVorgaben();
// The per-club web, FTP, database and ticker settings into the slot, all but the game-page lines.
void WebVorgabenSetzen(TWettkDef &w);
// Closes the current slot in run state Neu or Fertig; true when it was closed.
bool WettkampfSchliessen();

// Sets the run state (when given) and refreshes the slot's window, or the main window for a
// slot that is not current. Nothing for a null slot.
void WettkampfStatusSetzen(TWettkDef *w);
void WettkampfStatusSetzen(TWettkDef *w, TWettkStatus status);
// The start / stop / continue command of the current slot; `fragen` asks before acting.
void WettkampfStartStop(bool fragen);

// The state text of the slot's window ("starten", …; six blanks for Neu).
QString WettkampfStatusText(TWettkStatus status);
// The control-centre panel text of a phase; empty for phases without one.
QString WettkampfPhaseText(TWettkPhase phase);
