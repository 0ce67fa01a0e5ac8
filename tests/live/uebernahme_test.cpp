#include "foundation/state.h"
#include "lanes/bus/bahnbotschaften.h"
#include "livespiel.h"
#include "lanes/simulator/bahnsimulator.h"

#include <gtest/gtest.h>

namespace {

// Lane 3 belongs to the open team game of slot 1; its unit holds a game of its own.
void bahnBinden(TLiveSpiel &s)
{
    s.MannschaftsspielAnlegen();
    Bahnen[3].Wettk = 1;
}

// A lane hands over its game ([41]): a new competition slot takes it and the lane function
// keys act on it; the lane's [3, r] then marks it running in round r.
TEST(SpielUebernahme, NeuerSlotUebernimmtDasSpielDerBahn)
{
    TLiveSpiel s;
    bahnBinden(s);
    s.Umgebung.Simulator->Roh(3, BahnRahmen({41}));
    s.Takt();
    ASSERT_EQ(LaufWettkNr, 2);
    TWettkDef &w = WettkDaten(LaufWettkNr);
    EXPECT_EQ(WettkBelegt[LaufWettkNr], 1);
    EXPECT_EQ(w.Art, TWettkArt::Einzelwettbewerb);
    EXPECT_EQ(w.SpielLaeuft, 0);
    s.Umgebung.Simulator->Roh(3, BahnRahmen({3, 2}));
    s.Takt();
    EXPECT_EQ(w.SpielLaeuft, 1);
    EXPECT_EQ(w.Durchgang, 2);
}

TEST(SpielUebernahme, OhneFreienSlotBleibtAllesBeimAlten)
{
    TLiveSpiel s;
    bahnBinden(s);
    for (int n = 1; n <= AnzahlSlots; ++n)
        WettkBelegt[n] = 1;
    s.Umgebung.Simulator->Roh(3, BahnRahmen({41}));
    s.Takt();
    EXPECT_EQ(LaufWettkNr, 0);
    // Without a taken-over slot a running report changes no slot.
    s.Umgebung.Simulator->Roh(3, BahnRahmen({3, 2}));
    s.Takt();
    for (int n = 1; n <= AnzahlSlots; ++n)
        EXPECT_EQ(WettkDaten(n).SpielLaeuft, 0) << n;
}

} // namespace
