#pragma once
// What the lanes window, the keypads and the correction window need of the engines and of the
// windows above them, beyond the kind routines of lanes/bus/bahnspiel.h. Until the engine's
// implementation is installed the inert TBahnfensterMotorFehlt drops every call.
#include "foundation/port.h"

#include <QString>
#include <cstdint>

class QWidget;

class IBahnfensterMotor {
public:
    virtual ~IBahnfensterMotor() = default;
    // Start, stop and continue of a slot (team game or individual competition by kind).
    virtual void Starten(int slot) = 0;
    virtual void Stoppen(int slot) = 0;
    virtual void Fortsetzen(int slot) = 0;
    // The keypad's game button while a lane change waits (Durchgang change / Sudden Victory).
    virtual void DurchgangWechseln(int slot) = 0;
    virtual void SuddenVictoryPruefen(int slot) = 0;
    // Child-window command 2 to the active child window.
    virtual void ChildBefehl(int befehl) = 0;
    // Team sums after a corrected throw: half 1 or 2, throw added, pin change, miss change.
    virtual void SummeWurf(int slot, int spieler, int haelfte, bool hinzu, int holz, int fehler) = 0;
    // Set points of the lane pair recomputed and sent after a Sudden Victory throw changed.
    virtual void SatzpunkteBahnpaarSenden(int bahn) = 0;
    // A mark on the lane's throw sheet at a sheet position (the printer settings decide how).
    virtual void WurfblattMarke(int bahn, int position, char zeichen) = 0;
    // The throw log of the global database (only called with WurfSichern).
    virtual void WurflisteSpeichern(int bahn, int wurfnr, int status, std::uint16_t wurfbild) = 0;
    // Views of a lane after a correction (slot window header, displays, monitors).
    virtual void BahnAnsichtenAktualisieren(int bahn) = 0;
    // The lane printer switched on from a keypad.
    virtual void BahndruckerEinschalten(int bahn) = 0;
    // The player data window, modal, for the current player.
    virtual void SpielerdatenZeigen(int slot, int spieler) = 0;
    // The same as the drop-down of the player's name field `feld`.
    virtual void SpielerdatenAufklappen(int slot, int spieler, QWidget *feld) = 0;
};
class TBahnfensterMotorFehlt : public IBahnfensterMotor {
public:
    void Starten(int) override {}
    void Stoppen(int) override {}
    void Fortsetzen(int) override {}
    void DurchgangWechseln(int) override {}
    void SuddenVictoryPruefen(int) override {}
    void ChildBefehl(int) override {}
    void SummeWurf(int, int, int, bool, int, int) override {}
    void SatzpunkteBahnpaarSenden(int) override {}
    void WurfblattMarke(int, int, char) override {}
    void WurflisteSpeichern(int, int, int, std::uint16_t) override {}
    void BahnAnsichtenAktualisieren(int) override {}
    void BahndruckerEinschalten(int) override {}
    void SpielerdatenZeigen(int, int) override {}
    void SpielerdatenAufklappen(int slot, int spieler, QWidget *) override
    {
        SpielerdatenZeigen(slot, spieler);
    }
};

inline TPort<IBahnfensterMotor, TBahnfensterMotorFehlt> BahnfensterMotor{"BahnfensterMotor"};
