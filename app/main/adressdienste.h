#pragma once
// The address book behind the main window: its menu services, "Speichern und weiter" and the
// mail job of the address window.
#include "club/adressbuch.h"

void AdressdiensteInstallieren();
