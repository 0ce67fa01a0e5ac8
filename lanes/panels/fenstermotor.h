#pragma once
// What the lanes window, the keypads and the correction window need of the engines and of the
// windows above them, beyond the kind routines of lanes/bus/bahnspiel.h. Until the engine's
// implementation is installed every call does nothing.
#include "foundation/port.h"

#include <QString>
#include <cstdint>

class QWidget;

class IBahnfensterMotor {
public:
    virtual ~IBahnfensterMotor() = default;
    // Start, stop and continue of a slot (team game or individual competition by kind).
    virtual void Starten(int slot) { (void)slot; }
    virtual void Stoppen(int slot) { (void)slot; }
    virtual void Fortsetzen(int slot) { (void)slot; }
    // The keypad's game button while a lane change waits (Durchgang change / Sudden Victory).
    virtual void DurchgangWechseln(int slot) { (void)slot; }
    virtual void SuddenVictoryPruefen(int slot) { (void)slot; }
    // Child-window command 2 to the active child window.
    virtual void ChildBefehl(int befehl) { (void)befehl; }
    // Team sums after a corrected throw: half 1 or 2, throw added, pin change, miss change.
    virtual void SummeWurf(int slot, int spieler, int haelfte, bool hinzu, int holz, int fehler)
    {
        (void)slot; (void)spieler; (void)haelfte; (void)hinzu; (void)holz; (void)fehler;
    }
    // Set points of the lane pair recomputed and sent after a Sudden Victory throw changed.
    virtual void SatzpunkteBahnpaarSenden(int bahn) { (void)bahn; }
    // A mark on the lane's throw sheet at a sheet position (the printer settings decide how).
    virtual void WurfblattMarke(int bahn, int position, char zeichen) { (void)bahn; (void)position; (void)zeichen; }
    // The throw log of the global database (only called with WurfSichern).
    virtual void WurflisteSpeichern(int bahn, int wurfnr, int status, std::uint16_t wurfbild)
    {
        (void)bahn; (void)wurfnr; (void)status; (void)wurfbild;
    }
    // Views of a lane after a correction (slot window header, displays, monitors).
    virtual void BahnAnsichtenAktualisieren(int bahn) { (void)bahn; }
    // The lane printer switched on from a keypad.
    virtual void BahndruckerEinschalten(int bahn) { (void)bahn; }
    // The player data window, modal, for the current player.
    virtual void SpielerdatenZeigen(int slot, int spieler) { (void)slot; (void)spieler; }
    // The same as the drop-down of the player's name field `feld`.
    virtual void SpielerdatenAufklappen(int slot, int spieler, QWidget *feld)
    {
        (void)feld;
        SpielerdatenZeigen(slot, spieler);
    }
};

class TBahnfensterMotorFehlt : public IBahnfensterMotor {};

inline TPort<IBahnfensterMotor, TBahnfensterMotorFehlt> BahnfensterMotor{"BahnfensterMotor"};
