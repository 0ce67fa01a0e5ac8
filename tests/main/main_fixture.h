#pragma once
// Shared state handling of the main-program tests: every test starts from no slots, no login,
// no child window, no installed services, and may build a main window.
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "data/anmeldung.h"
#include "app/main/dienste.h"
#include "app/main/hauptfenster.h"
#include "data/settings/einstellungen.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>
#include <memory>

inline void ProgrammzustandZuruecksetzen()
{
    for (int n = 1; n <= AnzahlSlots; ++n) {
        WettkBelegt[n] = 0;
        Zuruecksetzen(WettkDaten(n));
    }
    AktWettkNr = 0;
    LaufWettkNr = 0;
    AnzahlSpiele = AnzahlWettkaempfe = AnzahlTrainings = 0;
    AngemeldeterBenutzer = {};
    FensterZustandZuruecksetzen();
    HauptfensterDienste() = THauptfensterDienste{};
    Funktionstastentabelle = {};
    for (int n = 1; n <= BahnenMax; ++n)
        Bahnen[n].Zustand = 0;
    EinschaltenMaske = StartMaske = SatzbeginnMaske = 0;
    ::Steuerung = 0;
    ReturnTaste = false;
}

// Opens slot n of a kind in the program-wide state (as the engine does), without windows.
inline TWettkDef &SlotBelegen(int n, TWettkArt art, TWettkStatus status = TWettkStatus::Neu)
{
    WettkBelegt[n] = 1;
    TWettkDef &w = WettkDaten(n);
    w.Art = art;
    w.Status = status;
    if (art == TWettkArt::Mannschaftsspiel)
        ++AnzahlSpiele;
    else if (art == TWettkArt::Einzelwettbewerb)
        ++AnzahlWettkaempfe;
    else
        ++AnzahlTrainings;
    return w;
}

class HauptfensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgrammzustandZuruecksetzen();
        m_main = std::make_unique<TMain>();
        Main = m_main.get();
        Main->ProgrammCreate();
    }
    void TearDown() override
    {
        m_main.reset();
        ProgrammzustandZuruecksetzen();
    }
    std::unique_ptr<TMain> m_main;
};
