#include "engine/scoring/datensaetze.h"
#include "engine/slots/mannschaften.h"
#include "slot_hilfe.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

class Mannschaften : public ::testing::Test {
protected:
    std::unique_ptr<TWettkDef> w = LeererSlot();
    void SetUp() override
    {
        w->MannschaftAnzahl = 2;
        w->Mannschaften[1].Name = QStringLiteral("KSC");
        w->Mannschaften[2].Name = QStringLiteral("SKV");
        w->Mannschaften[2].Nation = QStringLiteral("AUT");
    }
    void starter(int anzahl, int mannschaftSpieler)
    {
        w->StarterAnzahl = anzahl;
        w->MannschaftSpieler = mannschaftSpieler;
        for (int i = 1; i <= anzahl; ++i)
            w->Spieler[i].Startbereit = 1;
    }
    std::array<int, 10> plaetze(int team) const
    {
        std::array<int, 10> p{};
        for (int i = 1; i <= 10; ++i)
            p[static_cast<std::size_t>(i - 1)] = w->Mannschaften[team].Mitglieder[i];
        return p;
    }
};

TEST_F(Mannschaften, NurDieErstenBereitenZaehlen)
{
    starter(7, 6);
    for (int i = 1; i <= 7; ++i)
        ASSERT_TRUE(SpielerMannschaftZuordnen(*w, i, QStringLiteral("KSC")));
    EXPECT_EQ(plaetze(1), (std::array<int, 10>{1, 2, 3, 4, 5, 6, 7, 0, 0, 0}));
    EXPECT_FALSE(w->Spieler[7].Startbereit);   // the seventh becomes reserve
    EXPECT_EQ(w->Spieler[7].Mannschaft, 1);
    EXPECT_EQ(w->Spieler[7].MannschaftName, QStringLiteral("KSC"));
}

TEST_F(Mannschaften, VierZaehlendeUndReserveAbSieben)
{
    starter(6, 4);
    w->Spieler[6].Fertig = 1;   // ready, beyond the four, has played: no place, stays ready
    for (int i = 1; i <= 6; ++i)
        ASSERT_TRUE(SpielerMannschaftZuordnen(*w, i, QStringLiteral("KSC")));
    // Five counts beyond the four and has not played: reserve place 7, no longer ready. Six is
    // ready beyond the four but has played: it keeps its mark and gets no place.
    EXPECT_EQ(plaetze(1), (std::array<int, 10>{1, 2, 3, 4, 0, 0, 5, 0, 0, 0}));
    EXPECT_TRUE(w->Spieler[6].Startbereit);
    EXPECT_FALSE(w->Spieler[5].Startbereit);
}

TEST_F(Mannschaften, WechselUndVolleMannschaft)
{
    starter(11, 6);
    for (int i = 1; i <= 10; ++i)
        w->Spieler[i].Startbereit = 0;   // all reserve: places 7-10, then nothing
    ScriptedDialogs dialoge;
    ASSERT_TRUE(SpielerMannschaftZuordnen(*w, 11, QStringLiteral("SKV")));
    EXPECT_EQ(w->Spieler[11].Nation, QStringLiteral("AUT"));
    for (int j = 1; j <= 10; ++j)
        w->Mannschaften[1].Mitglieder[j] = j;
    EXPECT_FALSE(SpielerMannschaftZuordnen(*w, 11, QStringLiteral("KSC")));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Diese Mannschaft ist voll belegt !"));
    EXPECT_EQ(w->Spieler[11].Mannschaft, 2);   // keeps its link but left the places of SKV
    EXPECT_EQ(plaetze(2)[0], 0);
    EXPECT_TRUE(SpielerMannschaftZuordnen(*w, 0, QStringLiteral("KSC")));
    EXPECT_TRUE(SpielerMannschaftZuordnen(*w, 11, QStringLiteral("gibt es nicht")));
}

TEST_F(Mannschaften, SummenUndTexte)
{
    w->StarterAnzahl = 3;
    for (int i = 1; i <= 3; ++i) {
        TSpielerDef &s = w->Spieler[i];
        s.Mannschaft = 1;
        s.Wertung = i != 3;   // a member without Wertung adds nothing
        s.Ergebnis1.Total = static_cast<quint16>(i == 1 ? 500 : 487);
        s.Ergebnis1.Wurf = 60;
        s.Ergebnis1.Bonus = 5;
    }
    MannschaftssummenBerechnen(*w);
    const TMannschaftDef &m = w->Mannschaften[1];
    EXPECT_EQ(m.Mitglieder[3], 3);
    EXPECT_EQ(m.Total, 987);
    EXPECT_EQ(m.TotalText.text(), QStringLiteral("0987"));
    EXPECT_EQ(m.WurfText.text(), QStringLiteral("120"));
    EXPECT_EQ(m.Wert3Text.text(), QStringLiteral("0010"));
}

TEST_F(Mannschaften, PaareBeiUngeraderZahl)
{
    w->StarterAnzahl = 7;
    PaarsummenBerechnen(*w);
    EXPECT_EQ(w->MannschaftAnzahl, 3);
    EXPECT_TRUE(w->Mannschaften[4].Flag0);   // the pair of starter 7 is marked as well
    EXPECT_FALSE(w->Mannschaften[5].Flag0);
    // Pairs whose sums were computed are left alone by pair building; a cleared team is not.
    EXPECT_TRUE(w->Mannschaften[1].Fest);
    MannschaftLoeschen(w->Mannschaften[1]);
    EXPECT_FALSE(w->Mannschaften[1].Fest);
}

} // namespace
