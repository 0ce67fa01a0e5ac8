#pragma once
// The lane-bus displays (name and team displays) behind the engine's display port and the
// lane views: the engine and the lane dispatcher reach the feeds only through these. A feed of
// the display distributor: the monitor, info and large display calls go to TMonitorInfoPort and
// are dropped here.
#include "engine/ports.h"
#include "lanes/bus/bahnspiel.h"

class TBahnanzeigePort : public TAnzeigeFehlt {
public:
    void MannschaftsanzeigenLoeschen(int ersteBahn, int letzteBahn) override;
    void NamensanzeigeLoeschen(int bahn) override;
    void SlotAbmelden(int slot) override;
    void MannschaftsanzeigenAktualisieren(int slot) override;
    void AnzeigenFreigeben() override;
    void MannschaftsanzeigeBahnAktualisieren(int bahn) override;
    void MannschaftsanzeigeEinschalten(int slot) override;
    void NamenanzeigeEinschalten(int slot) override;
};

class TBahnanzeigeAnsicht : public IBahnAnsicht {
public:
    void NamenanzeigeAktualisieren(int bahn) override;
    void NamenanzeigeZuordnen(int bahn, int slot) override;
    void MannschaftsanzeigenNachProbe(int slot) override;
    void AnzeigenEinschalten(bool mannschaft, bool namen) override;
};

// Creates both feeds and registers the lane view; the port is the one the display
// distributor forwards to. BahnanzeigenAbmelden undoes it (tests).
TBahnanzeigePort &Bahnanzeigeport();
void BahnanzeigenAnmelden();
void BahnanzeigenAbmelden();
