#pragma once
// The news and update check of the main window: the info and update labels after the program
// options' OK, the reachability of the update server, and the offer of the update label.
#include <QString>
#include <functional>

class IAktualisierung;
class TUpdatePruefung;

void UpdatePortsInstallieren();
IAktualisierung &AktualisierungKomm();
// The check of the running program (server, version and state of the last check).
TUpdatePruefung &UpdatePruefung();
// Opens a checked installer through the desktop; tests replace it.
extern std::function<void(const QString &)> InstallerOeffnen;
