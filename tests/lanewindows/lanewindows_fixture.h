#pragma once
// A lane bus on the loopback adapter with one slot of the foundation's records bound to a lane,
// for the windows and the window-free logic of the lane tools.
#include "foundation/bahnzustand.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"
#include "support/lanes/bahntest.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// A frame with an identifier and data bytes.
TBahnNachricht Rahmen(int kennung, std::initializer_list<int> daten);

class LaneWindowsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Slot 1 of `art` bound to lane `bahn` with player 1 in set 1, lane on; `Wurf` throws per part.
    TWettkDef &SlotAnlegen(int bahn, TWettkArt art, int wurf1, int wurf2);
    // The lane shows the throws of part 1 (digits, "k" for a filler) with all sums consistent.
    void VolleSetzen(int bahn, const QString &wuerfe);
    // Frames that left for a lane since the last call (data bytes).
    std::vector<std::vector<int>> Gesendet(int bahn);

    std::unique_ptr<TBahnUmgebung> Umgebung;
};
