/*
 * Checks how reported throw counts, corrections, warnings and lane values change a running set.
 * The fixture starts a team game, and the tests then throw on lane 1 or call the Mannschaft
 * functions directly. They compare the lane state with the set, the player's result and the team
 * sum, which mostly have to move together.
 */
#include "engine/live/mannschaftsspiel.h"
#include "data/settings/einstellungen.h"
#include "livespiel.h"

#include <gtest/gtest.h>

namespace {

// The team game running on lanes 1-2 with a preset of `w1` + `w2` throws, first set begun.
class Wurfereignisse : public ::testing::Test {
protected:
    TLiveSpiel s;
    // Members are initialised in declaration order, so s has to stand before this reference into
    // it.
    TWettkDef &w = s.w;

    void starten(int w1, int w2)
    {
        s.MannschaftsspielAnlegen();
        w.Wurf1 = w1;
        w.Wurf2 = w2;
        MannschaftsspielStarten(1);
        s.Takt();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Bahnen[1].Spielt);
        // Drops the frames of the start, so a test sees only what its own actions send.
        s.Verwerfen();
    }
    TSatzDef &satz() { return w.Spieler[1].Ergebnis1.Satz[1]; }
    void werfen(int n, std::uint16_t kegel = 0x0003)
    {
        for (int i = 0; i < n; ++i)
            s.Wurf(1, kegel);
    }
};

// The jump from 9 to 12 crosses the border of the parts: with 10 + 10 the tenth throw still ends
// part 1, and the next two open part 2.
TEST_F(Wurfereignisse, GemeldeteWurfzahlFuelltLeereWuerfeAuf)
{
    starten(10, 10);
    werfen(9);
    ASSERT_EQ(Bahnen[1].Wurfnummer, 9);
    MannschaftWurfzahlUebernehmen(1, 12);
    EXPECT_EQ(Bahnen[1].Wurfnummer, 12);
    EXPECT_EQ(satz().Wurf, 12);
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Wurf, 12);
    EXPECT_EQ(w.Mannschaften[1].Wurf, 12);
    for (int p : {10, 11, 12}) {
        EXPECT_EQ(satz().Wuerfe.Wurfbild[p], 0x6000) << p;
        EXPECT_EQ(satz().Wuerfe.Wurfstatus[p], 0x0010) << p;
    }
    EXPECT_EQ(satz().Wuerfe.Wurfbild[9], 0x4003);
    EXPECT_EQ(Bahnen[1].VolleWuerfe.text(), QStringLiteral("222222222k"));
    EXPECT_EQ(Bahnen[1].AbrWuerfe.text(), QStringLiteral("kk"));
    EXPECT_EQ(Bahnen[1].Total, 18);   // keyed empty throws carry no pins
}

// Going back from 9 to 7 takes away two throws of two pins, 18 - 4 = 14, for lane, player and team
// alike.
TEST_F(Wurfereignisse, KleinereWurfzahlEntferntWuerfe)
{
    starten(10, 10);
    werfen(9);
    MannschaftWurfzahlUebernehmen(1, 7);
    EXPECT_EQ(Bahnen[1].Wurfnummer, 7);
    EXPECT_EQ(satz().Wurf, 7);
    EXPECT_EQ(Bahnen[1].Gesamt, 14);
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Total, 14);
    EXPECT_EQ(w.Mannschaften[1].Total, 14);
    EXPECT_EQ(w.Mannschaften[1].Wurf, 7);
    EXPECT_EQ(satz().Wuerfe.Wurfbild[8], 0);
    EXPECT_EQ(Bahnen[1].VolleWuerfe.text().trimmed(), QStringLiteral("2222222"));
}

TEST_F(Wurfereignisse, WurfzahlIstAufDieVorgabeBegrenzt)
{
    starten(2, 1);
    MannschaftWurfzahlUebernehmen(1, 250);
    EXPECT_EQ(Bahnen[1].Wurfnummer, 3);
    EXPECT_EQ(satz().Wurf, 3);
}

TEST_F(Wurfereignisse, OhneWurfAendernKorrekturenNichts)
{
    starten(2, 1);
    MannschaftWurfAlsFehler(1);
    MannschaftWurfLoeschen(1);
    MannschaftWurfWiederherstellen(1);
    EXPECT_EQ(Bahnen[1].Wurfnummer, 0);
    EXPECT_EQ(Bahnen[1].Fehler, 0);
    EXPECT_EQ(satz().Wurf, 0);
    EXPECT_EQ(w.Mannschaften[1].Wurf, 0);
    EXPECT_TRUE(s.Gesendet(1).empty());
}

TEST_F(Wurfereignisse, VollesBildNachJedemDrittenAbraeumwurf)
{
    starten(1, 9);
    w.WurfAbr2 = 3;
    werfen(1);   // part 1
    // The picture goes low byte first: 255 + 1 * 256 = 0x1FF, all nine pins.
    const std::vector<int> voll = {13, 176, 255, 1};
    std::vector<int> nachWurf;
    for (int i = 1; i <= 7; ++i) {
        // The fifth throw clears the rack and restarts the count.
        s.Wurf(1, 0x0001, i == 5 ? 0x04 : 0x00);
        // Only this throw's frames may appear here, otherwise throws 4 to 7 would be listed too.
        if (Enthalten(s.Gesendet(1), voll))
            nachWurf.push_back(i);
    }
    EXPECT_EQ(nachWurf, (std::vector<int>{3}));
    werfen(2, 0x0001);   // part-2 throws 8 and 9: third since the cleared rack is the 8th
    // Throw 8 completes the three and the count starts over, so throw 9 leaves 1.
    EXPECT_EQ(Bahnen[1].Abraeumzaehler, 1);
}

TEST_F(Wurfereignisse, ZweiteVerwarnungMitNullwurf)
{
    starten(2, 4);
    VorwNullwurf = true;
    // Two throws fill part 1, so the third, voided by the second warning, is the only one in part
    // 2.
    werfen(3, 0x0007);
    MannschaftVerwarnungSpieler(1, true);
    EXPECT_EQ(w.Spieler[1].StartfolgeNr, 1);
    EXPECT_EQ(Bahnen[1].Gesamt, 9);
    MannschaftVerwarnungSpieler(1, true);
    EXPECT_EQ(w.Spieler[1].StartfolgeNr, 2);
    EXPECT_EQ(w.Spieler[1].Startfolgetext.text(), QStringLiteral("VV"));
    EXPECT_EQ(satz().Wuerfe.Wurfstatus[3] & 0x0280, 0x0280);
    EXPECT_EQ(Bahnen[1].Gesamt, 6);       // the third throw was voided
    EXPECT_EQ(Bahnen[1].AbrWuerfe.text(), QStringLiteral("0"));
    EXPECT_EQ(w.Mannschaften[1].Total, 6);
    EXPECT_EQ(w.Mannschaften[1].Flags1, 2);
    MannschaftVerwarnungSpieler(1, true);
    EXPECT_EQ(w.Spieler[1].StartfolgeNr, 2);
}

TEST_F(Wurfereignisse, FehlwurfUndUngueltigeNull)
{
    starten(3, 0);
    s.Wurf(1, 0x0000);          // a miss
    s.Wurf(1, 0x0000, 0x03);    // marked invalid by the lane
    // The invalid zero adds no second miss.
    EXPECT_EQ(Bahnen[1].Fehler, 1);
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Fehler, 1);
    EXPECT_EQ(Bahnen[1].VolleZeilen[1].text().left(2), QStringLiteral("x0"));
}

TEST_F(Wurfereignisse, GemeldeteWerteWaehrendDesSatzes)
{
    starten(2, 1);
    werfen(1, 0x000F);
    // The reported 9 replaces the 4 pins thrown; part 1 is still running, so it counts as Volle.
    MannschaftTotalUebernehmen(1, 9);
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Total, 9);
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Volle, 9);
    EXPECT_EQ(w.Mannschaften[1].Total, 9);
    // Unlike the Total above, this value changes the lane and leaves the player's result at 9.
    MannschaftGesamtUebernehmen(1, 7);
    EXPECT_EQ(Bahnen[1].Gesamt, 7);
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Total, 9);
    EXPECT_TRUE(Bahnen[1].Wurfmarke1);
}

} // namespace
