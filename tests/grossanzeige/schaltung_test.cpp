// Binding competitions to the boards of their screens, on two offscreen screens, with the
// board windows replaced by a record of what was done to them.
#include "engine/ports.h"
#include "displays/grossanzeigeschaltung.h"
#include "foundation/records.h"
#include "foundation/state.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>
#include <set>

namespace {

// Answers Vorhanden and Sichtbar from what was done before: Erstellen puts a board into da but not
// into sichtbar, so it counts as hidden until Zeigen, and Freigeben takes it out of both sets. The
// vectors keep the order and repeats of the calls, which the tests compare directly.
class FakeTafeln : public IAnzeigetafeln {
public:
    bool Vorhanden(int t) override { return da.count(t) > 0; }
    bool Sichtbar(int t) override { return sichtbar.count(t) > 0; }
    // The set would swallow a second creation of the same board; the counter does not.
    void Erstellen(int t) override { da.insert(t); ++erstellt; }
    void Zeigen(int t) override { sichtbar.insert(t); }
    void Freigeben(int t) override { da.erase(t); sichtbar.erase(t); }
    void Zeichnen(int t, int slot) override { gezeichnet.push_back({t, slot}); }
    void SpielerzeileAktualisieren(int t, int s) override { zeilen.push_back({t, s}); }
    void StarterzeileAktualisieren(int t, int s) override { zeilen.push_back({t, s}); }
    // Stored with a negative sign so that a ranking row can be told from a starter's row in the
    // same vector: starter 1 on board 1 gives {1, -1}.
    void RanglistenzeileAktualisieren(int t, int s) override { zeilen.push_back({t, -s}); }
    void MannschaftszeileAktualisieren(int t, int m) override { mannschaften.push_back({t, m}); }
    std::set<int> da, sichtbar;
    int erstellt = 0;
    std::vector<std::pair<int, int>> gezeichnet, zeilen, mannschaften;
};

class SchaltungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GrossanzeigeBelegung = {};
        for (int n = 1; n <= 2; ++n) {
            WettkDaten(n) = TWettkDef{};
            // Read as a bit mask: 3 has bits 0 and 1 set. Index 0 is the primary screen, so board
            // 1 is the one that gets bound.
            WettkDaten(n).Grossanzeige.Art = 3;   // screens 1 and 2 (indexes 0 and 1)
        }
        ansicht.zaehler = &hauptfenster;
        // Starts from the ports in force and swaps the view alone; the previous set is kept for
        // TearDown.
        TEnginePorts p = EnginePorts();
        p.ansicht = &ansicht;
        vorher = EnginePortsSetzen(p);
    }
    void TearDown() override
    {
        // The installed port points at a member of this fixture, so it must be out of use before
        // the fixture is destroyed.
        EnginePortsSetzen(vorher);
        GrossanzeigeBelegung = {};
        for (int n = 1; n <= 2; ++n)
            WettkDaten(n) = TWettkDef{};
    }
    FakeTafeln tafeln;
    // Takes tafeln in its initializer, so tafeln has to be declared above it.
    TGrossanzeigeSchaltung schaltung{tafeln};
    int hauptfenster = 0;
    struct TAnsichtZaehler : TAnsichtFehlt {
        int *zaehler = nullptr;
        void HauptfensterAktualisieren() override { ++*zaehler; }
    } ansicht;
    TEnginePorts vorher;
};

TEST_F(SchaltungTest, OnlyExtraScreensCount)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    EXPECT_FALSE(ZusatzbildschirmPruefen(0));   // the primary screen
    EXPECT_TRUE(ZusatzbildschirmPruefen(1));
    EXPECT_FALSE(ZusatzbildschirmPruefen(2));
    EXPECT_FALSE(ZusatzbildschirmPruefen(-1));
}

TEST_F(SchaltungTest, MaskBitsZeroAndOneBindOnlyBoardOne)
{
    schaltung.Einschalten(1);
    EXPECT_EQ(tafeln.da, (std::set<int>{1}));
    EXPECT_EQ(tafeln.sichtbar, (std::set<int>{1}));
    EXPECT_EQ(GrossanzeigeBelegung[1].Zeigt, 1);
    EXPECT_FALSE(GrossanzeigeBelegung[0].Belegt);
    // AufTafel counts from one and GrossanzeigeBelegung from zero: board 1 is entry 2 here and
    // entry 1 there.
    EXPECT_EQ(WettkDaten(1).Grossanzeige.AufTafel[2], 1);
    EXPECT_EQ(WettkDaten(1).Grossanzeige.AufTafel[1], 0);
    EXPECT_EQ(WettkDaten(1).GrossanzAktiv, 1);
    EXPECT_EQ(tafeln.gezeichnet, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(hauptfenster, 1);
}

TEST_F(SchaltungTest, TwoCompetitionsShareABoardAndUnbindingFreesIt)
{
    schaltung.Einschalten(1);
    schaltung.Einschalten(2);
    // The second binding finds board 1 present and creates nothing.
    EXPECT_EQ(tafeln.erstellt, 1);
    EXPECT_EQ(GrossanzeigeBelegung[1].Zeigt, 2);   // the newest is shown
    schaltung.Ausschalten(2);
    EXPECT_EQ(GrossanzeigeBelegung[1].Zeigt, 1);
    EXPECT_EQ(WettkDaten(2).GrossanzAktiv, 0);
    EXPECT_EQ(tafeln.da, (std::set<int>{1}));
    schaltung.Ausschalten(1);
    EXPECT_TRUE(tafeln.da.empty());
    EXPECT_FALSE(GrossanzeigeBelegung[1].Belegt);
    EXPECT_EQ(GrossanzeigeBelegung[1].Zeigt, 0);
}

TEST_F(SchaltungTest, AThirdCompetitionFindsNoPlace)
{
    WettkDaten(3) = TWettkDef{};
    // 2 has bit 1 alone, which is board 1; its two places are already taken by slots 1 and 2.
    WettkDaten(3).Grossanzeige.Art = 2;
    schaltung.Einschalten(1);
    schaltung.Einschalten(2);
    schaltung.Einschalten(3);
    EXPECT_EQ(GrossanzeigeBelegung[1].Zeigt, 2);
    EXPECT_EQ(WettkDaten(3).Grossanzeige.AufTafel[2], 0);
    EXPECT_EQ(WettkDaten(3).GrossanzAktiv, 0);
    // Slot 3 lies outside the fixture's loops over 1 and 2, so the test clears it itself.
    WettkDaten(3) = TWettkDef{};
}

TEST_F(SchaltungTest, RedrawsAndRowsReachOnlyVisibleBoardsOfTheSlot)
{
    schaltung.Einschalten(1);
    // Binding has already drawn once; the counts below start from nothing.
    tafeln.gezeichnet.clear();
    WettkDaten(1).Grossanzeige.Werbung = 1;
    std::vector<int> werbung;
    schaltung.WerbungStarten = [&](int s) { werbung.push_back(s); };
    schaltung.Aktualisieren(1);
    EXPECT_EQ(werbung, std::vector<int>{1});
    EXPECT_EQ(tafeln.gezeichnet.size(), 1u);
    schaltung.Aktualisieren(2);   // not on a board
    EXPECT_EQ(tafeln.gezeichnet.size(), 1u);

    // StarterAktualisieren takes a row counted from zero: 3 reaches the board as player 4, and the
    // row of that player's team 2 follows.
    WettkDaten(1).Spieler[4].Mannschaft = 2;
    schaltung.StarterAktualisieren(1, 3);
    schaltung.RanglisteAktualisieren(1, 0);
    EXPECT_EQ(tafeln.zeilen, (std::vector<std::pair<int, int>>{{1, 4}, {1, -1}}));
    EXPECT_EQ(tafeln.mannschaften, (std::vector<std::pair<int, int>>{{1, 2}}));

    // The board stays created and bound, so what stops the row is the question to Sichtbar.
    tafeln.sichtbar.clear();
    schaltung.ZeileAktualisieren(1, 3);
    EXPECT_EQ(tafeln.zeilen.size(), 2u);   // a hidden board takes no rows
}

TEST_F(SchaltungTest, ClosingAtTheEndKeepsThePlaces)
{
    schaltung.Einschalten(1);
    // Gives up the window and the Belegt mark, while Platz1 and AufTafel still name the binding
    // afterwards.
    schaltung.AnzeigetafelSchliessen(1);
    EXPECT_TRUE(tafeln.da.empty());
    EXPECT_FALSE(GrossanzeigeBelegung[1].Belegt);
    EXPECT_EQ(GrossanzeigeBelegung[1].Platz1, 1);
    EXPECT_EQ(WettkDaten(1).Grossanzeige.AufTafel[2], 1);
}

} // namespace
