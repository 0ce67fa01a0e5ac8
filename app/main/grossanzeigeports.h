#pragma once
// The large display boards and the display state of the main window's menus, as the app's
// ports see them.
#include "app/ports.h"

class TGrossanzeigeTafelPort : public IGrossanzeige {
public:
    void Schalten(TWettkDef *slot, bool ein) override;
    void Aktualisieren(TWettkDef &slot) override;
};

class TAnzeigestandLauf : public IAnzeigestand {
public:
    TAnzeigeStand Stand() override;
};

// Installs both ports.
void GrossanzeigePortsInstallieren();
