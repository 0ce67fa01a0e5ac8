#pragma once
// Slot 1 as the current, empty individual competition: 100 starter rows and 64 team entries
// linked in order; cleared again at the end.
#include "foundation/state.h"

#include <gtest/gtest.h>

class WettkampfSlotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZustandZuruecksetzen();
        w = &WettkDaten(1);
        Zuruecksetzen(*w);
        AktWettkNr = 1;
        w->Art = TWettkArt::Einzelwettbewerb;
        w->StarterZaehler = 100;
        w->StarterErsterSichtbar = 1;
        for (int i = 1; i <= MaxStarter; ++i) {
            w->Spielerliste[i] = i;
            w->Spieler[i].Nummer = i;
            w->Spieler[i].Startnr = static_cast<quint16>(i);
        }
        for (int j = 1; j <= MaxMannschaften; ++j)
            w->Mannschaftsliste[j] = j;
    }
    void TearDown() override
    {
        Zuruecksetzen(*w);
        ZustandZuruecksetzen();
    }
    TWettkDef *w = nullptr;
};
