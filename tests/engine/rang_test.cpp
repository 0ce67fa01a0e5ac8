#include "engine/scoring/listen.h"
#include "engine/scoring/rang.h"
#include "engine/scoring/sortierung.h"
#include "foundation/state.h"
#include "slot_hilfe.h"
#include "support/engine/aufzeichnende_ports.h"

#include <gtest/gtest.h>

namespace {

TEST(Sortierung, GleicheSchluesselInDerReihenfolgeDesVerfahrens)
{
    // The places of equal keys follow this exact procedure; a stable sort would give 2,4,1,3.
    std::vector<int> key{0, 2, 1, 2, 1};
    std::vector<int> index{0, 1, 2, 3, 4};
    AufsteigendSortieren(key, index, 1, 4);
    EXPECT_EQ(index, (std::vector<int>{0, 4, 2, 1, 3}));

    std::vector<int> zahlen{0, 5, 3, 9, 3};
    ZahlenSortieren(1, 4, zahlen);
    EXPECT_EQ(zahlen, (std::vector<int>{0, 3, 3, 5, 9}));
}

TEST(Sortierung, SchluesselMischtKeineFelder)
{
    // Abr above 1023 would spill into the Total field of the packed form.
    EXPECT_LT(StarterSchluessel(100, 1100, 0), StarterSchluessel(101, 0, 0));
    // Misses above 200 must not borrow from Abr.
    EXPECT_LT(StarterSchluessel(100, 50, 250), StarterSchluessel(100, 50, 10));
    EXPECT_GT(StarterSchluessel(100, 51, 250), StarterSchluessel(100, 50, 0));
    // Within the packed range the order is the packed one.
    EXPECT_EQ(StarterSchluessel(400, 150, 5) < StarterSchluessel(400, 151, 9),
              400 * 262144 + 150 * 256 + 195 < 400 * 262144 + 151 * 256 + 191);
}

class Rang : public ::testing::Test {
protected:
    std::unique_ptr<TWettkDef> w = LeererSlot();
    TSpielerDef &s(int i) { return w->Spieler[i]; }
    // Totals of the home players 1-6 and the guest players 11-16.
    void SeitenSetzen(const int (&heim)[6], const int (&gast)[6])
    {
        for (int i = 1; i <= 6; ++i) {
            ErgebnisSetzen(s(i), heim[i - 1], 0, 0);
            ErgebnisSetzen(s(10 + i), gast[i - 1], 0, 0);
        }
    }
};

TEST_F(Rang, GleicheErgebnisseTeilenDenHoeherenPlatz)
{
    w->StarterAnzahl = 3;
    ErgebnisSetzen(s(1), 400, 150, 5);
    ErgebnisSetzen(s(2), 400, 150, 5);
    ErgebnisSetzen(s(3), 390, 150, 5);
    WettkampfRangBerechnen(*w, 1, 3, AlleSpieler);
    EXPECT_EQ(s(1).Ergebnis1.Platz, 2);
    EXPECT_EQ(s(2).Ergebnis1.Platz, 2);
    EXPECT_EQ(s(3).Ergebnis1.Platz, 3);
    EXPECT_EQ(s(1).Platz, 2);   // both blocks summed: the same ties
    EXPECT_EQ(s(3).Platz, 3);
}

TEST_F(Rang, UnfertigeTeilenDenLetztenPlatz)
{
    w->StarterAnzahl = 10;
    for (int i = 1; i <= 10; ++i)
        ErgebnisSetzen(s(i), 300 + i, 100, 3, i <= 7);
    ErgebnisSetzen(s(7), 0, 0, 0);   // finished without pins: key 200, before the unfinished
    WettkampfRangBerechnen(*w, 1, 10, AlleSpieler);
    EXPECT_EQ(s(6).Ergebnis1.Platz, 1);
    EXPECT_EQ(s(7).Ergebnis1.Platz, 7);
    for (int i = 8; i <= 10; ++i)
        EXPECT_EQ(s(i).Ergebnis1.Platz, 10);
}

TEST_F(Rang, GruppeRangiertNurIhreStarter)
{
    w->StarterAnzahl = 3;
    ErgebnisSetzen(s(1), 300, 100, 3);
    ErgebnisSetzen(s(2), 350, 100, 3);
    ErgebnisSetzen(s(3), 400, 100, 3);
    s(1).Gruppe = QStringLiteral("Damen");
    s(3).Gruppe = QStringLiteral("Damen");
    s(2).Ergebnis1.Platz = 9;
    WettkampfRangBerechnen(*w, 1, 3, QStringLiteral("Damen"));
    EXPECT_EQ(s(3).Ergebnis1.Platz, 1);
    EXPECT_EQ(s(1).Ergebnis1.Platz, 2);
    EXPECT_EQ(s(2).Ergebnis1.Platz, 9);
}

TEST_F(Rang, MannschaftenGleichenErgebnissesTeilenDenBesserenPlatz)
{
    w->MannschaftAnzahl = 4;
    const int werte[][3] = {{900, 300, 10}, {800, 300, 10}, {800, 300, 10}, {950, 300, 10}};
    for (int j = 1; j <= 4; ++j) {
        w->Mannschaften[j].Total = static_cast<quint16>(werte[j - 1][0]);
        w->Mannschaften[j].Abr = static_cast<quint16>(werte[j - 1][1]);
        w->Mannschaften[j].Fehler = static_cast<quint16>(werte[j - 1][2]);
    }
    MannschaftsrangBerechnen(*w);
    EXPECT_EQ(w->Mannschaften[4].Platz, 1);
    EXPECT_EQ(w->Mannschaften[1].Platz, 2);
    EXPECT_EQ(w->Mannschaften[2].Platz, 3);
    EXPECT_EQ(w->Mannschaften[3].Platz, 3);

    const int n = MannschaftslisteSortieren(*w, QStringLiteral("Ergebnis"), QStringLiteral("alle Gruppen"), 1, 4);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(w->Mannschaftsrangliste[1], 4);
}

TEST_F(Rang, StreichspielNimmtPlaetze7Und8AusDerWertung)
{
    TAufzeichnendePorts ports;
    w->SatzpunkteOption2 = 1;
    w->Mannschaften[1].Mitglieder = {};
    for (int i = 1; i <= 10; ++i) {
        w->Mannschaften[1].Mitglieder[i] = i;
        w->Mannschaften[2].Mitglieder[i] = 10 + i;
    }
    for (int i = 1; i <= 8; ++i) {
        ErgebnisSetzen(s(i), 400 + 10 * i, 100, 5);
        ErgebnisSetzen(s(10 + i), 400 + 10 * i, 100, 5);
    }
    MannschaftsspielRangBerechnen(*w);
    EXPECT_EQ(s(8).Platz, 1);
    EXPECT_EQ(s(1).Platz, 8);
    EXPECT_FALSE(s(1).Wertung);
    EXPECT_FALSE(s(2).Wertung);
    EXPECT_TRUE(s(3).Wertung);
    // The dropped results leave the team sum: 430 + ... + 480.
    EXPECT_EQ(w->Mannschaften[1].Total, 430 + 440 + 450 + 460 + 470 + 480);
    EXPECT_EQ(w->Mannschaften[1].TotalText.text(), QStringLiteral("2730"));
}

TEST_F(Rang, MannschaftsspielRangMitErsatzspieler)
{
    for (int i = 1; i <= 6; ++i) {
        ErgebnisSetzen(s(i), 400 + i, 100, 5);
        ErgebnisSetzen(s(10 + i), 400 + i, 100, 5);
    }
    // Player 1 was replaced by substitute 7: their sums rank first.
    ErgebnisSetzen(s(7), 200, 50, 1);
    s(1).Ersatz = 7;
    s(7).Ersetzt = 1;
    MannschaftsspielRangBerechnen(*w);
    EXPECT_EQ(s(1).Platz, 1);
    EXPECT_EQ(s(7).Platz, 1);
    EXPECT_EQ(s(6).Platz, 2);

    w->ListenOption = 1;   // places typed by hand stay
    s(1).Platz = 5;
    MannschaftsspielRangBerechnen(*w);
    EXPECT_EQ(s(1).Platz, 5);
}

TEST_F(Rang, PlatzpunkteUndSchwelle)
{
    TAufzeichnendePorts ports;
    w->SpielerJeMannschaft = 6;
    // Home players on sorted places 1, 2, 3, 10, 11 and none (0 pins): 12+11+10+3+2+0 = 38.
    const int heim[6] = {500, 490, 480, 300, 290, 0};
    const int gast[6] = {470, 460, 450, 440, 430, 420};
    SeitenSetzen(heim, gast);
    w->Mannschaften[1].Total = 2060;
    w->Mannschaften[2].Total = 2670;
    PlatzpunkteBerechnen(*w);
    EXPECT_FLOAT_EQ(s(1).Ergebnis1.MaP, 12.0f);
    EXPECT_FLOAT_EQ(s(11).Ergebnis1.MaP, 9.0f);
    EXPECT_FLOAT_EQ(s(5).Ergebnis1.MaP, 2.0f);
    EXPECT_FLOAT_EQ(s(6).Ergebnis1.MaP, 0.0f);   // no pins, no place points
    EXPECT_FLOAT_EQ(w->Mannschaften[1].MaP, 1.0f);
    EXPECT_FLOAT_EQ(w->Mannschaften[1].ErgebnisMaP, 0.0f);
    EXPECT_FLOAT_EQ(w->Mannschaften[2].TotalMaP, 2.0f);
    EXPECT_FLOAT_EQ(w->Mannschaften[1].TotalMaP, 1.0f);
}

TEST_F(Rang, PlatzpunkteGenauAufDerSchwelle)
{
    w->SpielerJeMannschaft = 6;
    // Home on sorted places 1, 4, 9, 10, 11 and 12: 12 + 9 + 4 + 3 + 2 + 1 = 31, exactly the
    // threshold of six players.
    const int heim[6] = {600, 570, 520, 510, 500, 490};
    const int gast[6] = {590, 580, 560, 550, 540, 530};
    SeitenSetzen(heim, gast);
    PlatzpunkteBerechnen(*w);
    float summe = 0;
    for (int i = 1; i <= 6; ++i)
        summe += s(i).Ergebnis1.MaP;
    EXPECT_FLOAT_EQ(summe, 31.0f);
    EXPECT_FLOAT_EQ(w->Mannschaften[1].MaP, 1.0f);
    EXPECT_FLOAT_EQ(w->Mannschaften[2].MaP, 0.0f);
}

TEST_F(Rang, GleicheHolzzahlenTeilenIhrePlatzpunkte)
{
    w->SpielerJeMannschaft = 6;
    // A home and a guest player tie on places 1-2, three players (two home, one guest) on
    // places 4-6; the sort order must not decide who gets more.
    const int heim[6] = {500, 450, 450, 400, 300, 0};
    const int gast[6] = {500, 480, 450, 390, 380, 370};
    SeitenSetzen(heim, gast);
    PlatzpunkteBerechnen(*w);
    const struct {
        int spieler;
        float punkte;
    } faelle[] = {
        {1, 11.5f}, {11, 11.5f},                // places 1-2: (12 + 11) / 2
        {12, 10.0f},                           // place 3
        {2, 8.0f}, {3, 8.0f}, {13, 8.0f},      // places 4-6: (9 + 8 + 7) / 3
        {4, 6.0f}, {14, 5.0f}, {15, 4.0f}, {16, 3.0f}, {5, 2.0f},
        {6, 0.0f},                             // no pins
    };
    float heimSumme = 0;
    for (const auto &f : faelle) {
        EXPECT_FLOAT_EQ(s(f.spieler).Ergebnis1.MaP, f.punkte) << "Spieler " << f.spieler;
        if (f.spieler <= 6)
            heimSumme += s(f.spieler).Ergebnis1.MaP;
    }
    // 11.5 + 8 + 8 + 6 + 2 = 35.5 reaches the threshold of 31.
    EXPECT_FLOAT_EQ(heimSumme, 35.5f);
    EXPECT_FLOAT_EQ(w->Mannschaften[1].MaP, 1.0f);

    // Players without pins share nothing: two of them keep 0.
    ErgebnisSetzen(s(5), 0, 0, 0);
    PlatzpunkteBerechnen(*w);
    EXPECT_FLOAT_EQ(s(5).Ergebnis1.MaP, 0.0f);
    EXPECT_FLOAT_EQ(s(6).Ergebnis1.MaP, 0.0f);
}

TEST_F(Rang, DirekterVergleich)
{
    w->ErsteBahn = 1;
    w->LetzteBahn = 4;
    w->SVictoryErgebnis = 1;
    for (int b = 1; b <= 4; ++b)
        w->BahnStarter[b] = b;
    ErgebnisSetzen(s(1), 400, 100, 2);
    ErgebnisSetzen(s(2), 400, 100, 2);
    s(1).Ergebnis1.SaP = s(2).Ergebnis1.SaP = 2.0f;
    ErgebnisSetzen(s(3), 380, 100, 2);
    ErgebnisSetzen(s(4), 420, 100, 2);
    s(3).Ergebnis1.SaP = 3.0f;
    s(4).Ergebnis1.SaP = 1.0f;
    DirekterVergleichWerten(*w);
    EXPECT_EQ(s(1).Ergebnis1.Platz, 1);   // equal set points and totals: undecided, both 1
    EXPECT_EQ(s(2).Ergebnis1.Platz, 1);
    EXPECT_EQ(s(3).Ergebnis1.Platz, 1);   // set points decide before pins
    EXPECT_EQ(s(4).Ergebnis1.Platz, 0);
}

TEST_F(Rang, Qualifikation)
{
    TSpielerDef &x = s(1);
    x.Ergebnis1.Platz = 0;
    w->QualiSpieler = 8;
    EXPECT_FALSE(QualifikationPruefen(*w, x));   // an unranked starter does not qualify
    x.Ergebnis1.Platz = 8;
    EXPECT_TRUE(QualifikationPruefen(*w, x));
    EXPECT_EQ(x.Platz, 8);
    w->QualiSpieler = 0;
    w->QualiErgebnis = 400;
    x.Ergebnis1.Total = 400;
    EXPECT_FALSE(QualifikationPruefen(*w, x));   // "besser als 400": more than 400 pins
    x.Ergebnis1.Total = 401;
    EXPECT_TRUE(QualifikationPruefen(*w, x));
    EXPECT_TRUE(x.Qualifiziert);
}

TEST_F(Rang, MannschaftWertungOrdnetDieMitglieder)
{
    w->MannschaftSpieler = 4;
    TMannschaftDef &m = w->Mannschaften[1];
    m.Mitglieder[1] = 5;
    m.Mitglieder[2] = 6;
    m.Mitglieder[4] = 7;   // place 3 empty
    ErgebnisSetzen(s(5), 300, 0, 0);
    ErgebnisSetzen(s(6), 420, 0, 0);
    ErgebnisSetzen(s(7), 350, 0, 0);
    MannschaftWertungBestimmen(*w, m);
    EXPECT_EQ(s(6).Mannschaftsplatz, 1);
    EXPECT_EQ(s(7).Mannschaftsplatz, 2);
    EXPECT_EQ(s(5).Mannschaftsplatz, 3);
    // The member places in display order, the empty place last; the rest stays free.
    EXPECT_EQ(Mannschaftsreihenfolge[1], 2);
    EXPECT_EQ(Mannschaftsreihenfolge[2], 4);
    EXPECT_EQ(Mannschaftsreihenfolge[3], 1);
    EXPECT_EQ(Mannschaftsreihenfolge[4], 3);
    EXPECT_EQ(Mannschaftsreihenfolge[5], 0);
}

TEST_F(Rang, Starterlisten)
{
    w->StarterAnzahl = 4;
    const char *namen[] = {"meier", "Zott", "Ahrens", "Zott"};
    for (int i = 1; i <= 4; ++i) {
        s(i).Name = QString::fromLatin1(namen[i - 1]);
        s(i).Startnr = static_cast<quint16>(10 - i);
    }
    s(2).Gruppe = QStringLiteral("Herren");
    EXPECT_EQ(StarterlisteSortieren(*w, QStringLiteral("Name"), AlleSpieler, 1, 4), 4);
    EXPECT_EQ(w->Rangliste[1], 3);                  // "Ahrens"
    EXPECT_EQ(w->Spieler[w->Rangliste[4]].Name, QStringLiteral("meier"));   // lower case after upper case
    EXPECT_EQ(StarterlisteSortieren(*w, QStringLiteral("Startnummer"), QStringLiteral("Herren"), 1, 4), 1);
    EXPECT_EQ(w->Rangliste[1], 2);
    w->Rangliste[1] = 77;
    EXPECT_EQ(StarterlisteSortieren(*w, QStringLiteral("Name"), QStringLiteral("Jugend"), 1, 4), 0);
    EXPECT_EQ(w->Rangliste[1], 77);                 // empty group: list unchanged
}

} // namespace
