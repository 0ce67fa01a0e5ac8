#pragma once
// The lane runs behind the lanes window, the keypads and the correction window: start, stop
// and continue by slot kind, the keypad's game button during a lane change, the team sums,
// set points, sheet marks and throw log after a correction, the lane's views, the lane printer
// and the player data window. Trainings are run by the training subsystem, not here.
#include "foundation/port.h"
#include "lanes/panels/fenstermotor.h"

class QWidget;

// The player data window of a slot's player (address administration).
class ISpielerdatenFenster {
public:
    virtual ~ISpielerdatenFenster() = default;
    virtual void Zeigen(int slot, int spieler) = 0;
    // The same as the drop-down of the player's name field `feld`.
    virtual void Aufklappen(int slot, int spieler, QWidget *feld) = 0;
};

class TSpielerdatenFensterFehlt : public ISpielerdatenFenster {
public:
    void Zeigen(int slot, int spieler) override;
    void Aufklappen(int slot, int spieler, QWidget *) override { Zeigen(slot, spieler); }
};

inline TPort<ISpielerdatenFenster, TSpielerdatenFensterFehlt> SpielerdatenFenster{"SpielerdatenFenster"};

class TLiveBahnfensterMotor : public IBahnfensterMotor {
public:
    void Starten(int slot) override;
    void Stoppen(int slot) override;
    void Fortsetzen(int slot) override;
    void DurchgangWechseln(int slot) override;
    void SuddenVictoryPruefen(int slot) override;
    void ChildBefehl(int befehl) override;
    void SummeWurf(int slot, int spieler, int haelfte, bool hinzu, int holz, int fehler) override;
    void SatzpunkteBahnpaarSenden(int bahn) override;
    void WurfblattMarke(int bahn, int position, char zeichen) override;
    void WurflisteSpeichern(int bahn, int wurfnr, int status, std::uint16_t wurfbild) override;
    void BahnAnsichtenAktualisieren(int bahn) override;
    void BahndruckerEinschalten(int bahn) override;
    void SpielerdatenZeigen(int slot, int spieler) override;
    void SpielerdatenAufklappen(int slot, int spieler, QWidget *feld) override;
};

TLiveBahnfensterMotor &LiveBahnfensterMotor();
