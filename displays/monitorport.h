#pragma once
// The lane monitors and info displays behind the engine's display port and the lane views.
// The large display boards: bound, redrawn and their rows refreshed through the run-time
// switching (displays/grossanzeige.h). A feed of the display distributor: the calls for the
// lane-bus displays go to TBahnanzeigePort and are dropped here.
#include "engine/ports.h"
#include "lanes/bus/bahnspiel.h"

class TMonitorInfoPort : public TAnzeigeFehlt {
public:
    void SlotAbmelden(int slot) override;
    void MonitorAktualisieren(int bahn) override;
    void MonitoranzeigeEinschalten(int slot) override;
    void MonitorErgebnisSenden(int bahn) override;
    void MonitorSpielerinfoSenden(int bahn, bool mitFoto) override;
    void MonitoranzeigeSpielSenden(int slot) override;
    void MonitoranzeigeErgebnisseSenden(int slot) override;
    void InfoanzeigeEinschalten(int slot) override;
    void InfoanzeigeSpielSenden(int slot, bool mitKopf) override;
    void InfoanzeigeBahnSenden(int bahn) override;
    void InfoanzeigeSpielerSenden(int slot, int spieler) override;
    void SatzAnzeigen(int bahn, bool fortsetzung) override;
    void GrossanzeigeEinschalten(int slot) override;
    void GrossanzeigeAktualisieren(int slot) override;
    void GrossanzeigeZeileAktualisieren(int slot, int spieler) override;
    void GrossanzeigeRanglisteAktualisieren(int slot, int spieler) override;
    void GrossanzeigeStarterAktualisieren(int slot, int spieler) override;
};

// The lane dispatcher's monitor calls and the replay of switch-ons that waited for the relay.
class TMonitorAnsicht : public IBahnAnsicht {
public:
    void MonitorStatusSenden(int bahn) override;
    void MonitorWurfSenden(int bahn) override;
    void MonitorStart(int auftrag) override;
};

TMonitorInfoPort &MonitorInfoPort();
// Registers the lane view once; MonitoreAbmelden undoes it (tests).
void MonitoreAnmelden();
void MonitoreAbmelden();
