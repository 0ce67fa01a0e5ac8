#pragma once
// Test slots made empty trainings.
#include "data/settings/einstellungen.h"
#include "foundation/state.h"
#include "training/trainingspeicher.h"

#include <gtest/gtest.h>

// Slot `nr` emptied and made a training whose starters are reset as for a load.
inline TWettkDef &LeeresTrainingsslot(int nr)
{
    TWettkDef &w = WettkDaten(nr);
    Zuruecksetzen(w);
    w.Art = TWettkArt::Training;
    TrainingStarterZuruecksetzen(w);
    return w;
}

// Slot 1 as an empty training with room for 100 starters; afterwards the slot is emptied and
// the starter capacity restored.
class TrainingsslotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_alterMax = SpielerMax;
        SpielerMax = 100;
        w = &LeeresTrainingsslot(1);
    }
    void TearDown() override
    {
        Zuruecksetzen(*w);
        SpielerMax = m_alterMax;
    }
    TWettkDef *w = nullptr;

private:
    int m_alterMax = 0;
};
