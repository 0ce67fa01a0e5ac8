#pragma once
// The commands of the display, lane and result menus of the main window: the lanes and the
// display feeds are called directly; configuration windows, large displays, web and output go
// through their ports (app/ports.h), and their entries are installed only while the port is,
// otherwise the refresh keeps them disabled.
#include "foundation/records_wettk.h"

#include <QString>

// The display kinds with configuration windows.
enum class TAnzeigeArt { Mannschaft, Namen, Gross, Monitor, Info };

// The page of a configuration entry ("MGrossanzLayout", …) for the current slot's kind
// (Keine: no slot); 0 for the team display, -1 for no configuration entry.
int KonfigurationSeite(const QString &eintrag, TWettkArt slotArt);
// The live-website routine for a slot kind and web update mode; empty: nothing to send.
QString WebRoutine(TWettkArt art, int modus);

// Installs the entries whose command can run now; call again after installing a port.
void AnzeigeBefehleRegistrieren();
