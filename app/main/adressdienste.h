#pragma once
// The address book behind the main window: its menu services, "Speichern und weiter" and the
// mail job of the address window.
#include "club/adressbuch.h"

class TLLDrucken;

void AdressdiensteInstallieren();

// A record print of the report binding, the kind set before: the designer on the project of the
// forms folder, else print or preview (`serie`: one card per ticked row of the data list).
void DatensatzdruckAusgeben(TLLDrucken &ll, const QString &projekt, TAdressAusgabe wie, const QString &titel,
                            bool serie = false);
