#pragma once
// What the start-up read of the settings file needs of the subsystems above it. Each port is
// called at its step of EinstellungenLadenAus (data/settings/laden.cpp).
#include "foundation/array1.h"
#include "foundation/port.h"

// The main program: function keys (step 4), the global database (step 9) and the switching
// schedule (step 10).
class IProgrammEinstellungen {
public:
    virtual ~IProgrammEinstellungen() = default;
    // Menu shortcuts of function keys 1 to 6 and the hints of the game-time buttons.
    virtual void FunktionstastenAnwenden() = 0;
    // Connects the global database (its file exists).
    virtual void DatenbankVerbinden() = 0;
    // Today's switching schedule and the one-minute switching timer; may throw.
    virtual void SchaltzeitenStarten() = 0;
};

class TProgrammEinstellungenFehlt : public IProgrammEinstellungen {
public:
    void FunktionstastenAnwenden() override {}
    void DatenbankVerbinden() override {}
    void SchaltzeitenStarten() override {}
};

inline TPort<IProgrammEinstellungen, TProgrammEinstellungenFehlt> ProgrammEinstellungen{"ProgrammEinstellungen"};

// Step 3, after every lane got its number: the lanes' run-time flags and send states.
class IBahnzustand {
public:
    virtual ~IBahnzustand() = default;
    virtual void Zuruecksetzen() = 0;
};

class TBahnzustandFehlt : public IBahnzustand {
public:
    void Zuruecksetzen() override {}
};

inline TPort<IBahnzustand, TBahnzustandFehlt> Bahnzustand{"Bahnzustand"};

// Steps 6 and 7: the per-lane run-time state of lane printers and lane monitors for lanes
// 1..count, and the lanes that have a printer driven by this PC.
class IBahndruckerLaufzeit {
public:
    virtual ~IBahndruckerLaufzeit() = default;
    virtual void Zuruecksetzen(int bahnenAnzahl) = 0;
    virtual void Markieren(const Array1<bool, 16> &markiert) = 0;
};

class TBahndruckerLaufzeitFehlt : public IBahndruckerLaufzeit {
public:
    void Zuruecksetzen(int) override {}
    void Markieren(const Array1<bool, 16> &) override {}
};

inline TPort<IBahndruckerLaufzeit, TBahndruckerLaufzeitFehlt> BahndruckerLaufzeit{"BahndruckerLaufzeit"};

enum class EAnzeigeArt { Mannschaft, Namen, Gross, Monitor, Info };

// Step 12: the configuration windows of the display kinds that are on.
class IAnzeigenStart {
public:
    virtual ~IAnzeigenStart() = default;
    // Creates the configuration window of the kind when it is missing.
    virtual void Erstellen(EAnzeigeArt art) = 0;
    // Run-time state of the info displays and large display screens.
    virtual void Zuruecksetzen() = 0;
};

class TAnzeigenStartFehlt : public IAnzeigenStart {
public:
    void Erstellen(EAnzeigeArt) override {}
    void Zuruecksetzen() override {}
};

inline TPort<IAnzeigenStart, TAnzeigenStartFehlt> AnzeigenStart{"AnzeigenStart"};

// Steps 13 and 14: the card readers.
class IKartenleserStart {
public:
    virtual ~IKartenleserStart() = default;
    // Opens the chip-card reader; true when an identification reader is ready.
    virtual bool ChipkarteInitialisieren(int art, int port) = 0;
    // Probes the iButton adapter; true when found.
    virtual bool IButtonPruefen() = 0;
};

class TKartenleserStartFehlt : public IKartenleserStart {
public:
    bool ChipkarteInitialisieren(int, int) override { return false; }
    bool IButtonPruefen() override { return false; }
};

inline TPort<IKartenleserStart, TKartenleserStartFehlt> KartenleserStart{"KartenleserStart"};
