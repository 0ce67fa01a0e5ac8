/*
 * Checks the scoring of a points match from single sets up to table points, and the extra rounds
 * that decide a tie. SatzpunkteBerechnen turns set totals into set points, these into duel points
 * per pair, and those into team points. The lane pair functions score the running set from the
 * lane totals instead, and SuddenVictoryPruefen either starts another round or ends the match. All
 * of this works on global slot and lane state, so the fixture resets it before and after each test
 * and then opens slot 1.
 */
#include "engine/run/punkte.h"
#include "engine/scoring/datensaetze.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "slot_hilfe.h"
#include "support/engine/aufzeichnende_ports.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

// A team game of four pairs with four sets in slot 1 on lanes 1-4.
class Punkte : public ::testing::Test {
protected:
    TAufzeichnendePorts ports;
    ScriptedDialogs dialoge;
    TWettkDef &w = WettkDaten(1);

    void SetUp() override
    {
        ZustandZuruecksetzen();
        BahnenZuruecksetzen();
        // Makes list place and player number the same, so the tests can address players directly.
        for (int k = 1; k <= 20; ++k)
            w.Spielerliste[k] = k;
        w.Mannschaftsliste[1] = 1;
        w.Mannschaftsliste[2] = 2;
        w.MannschaftAnzahl = 2;
        w.Art = TWettkArt::Mannschaftsspiel;
        w.Satzpunkte = 1;
        w.SpielerJeMannschaft = 4;
        w.SaetzeProWechsel = 4;
        w.ErsteBahn = 1;
        w.LetzteBahn = 4;
        // Slot and lanes must point at each other: the lane functions find the slot through the
        // lane and ignore it when it is not marked as occupied.
        WettkBelegt[1] = 1;
        for (int b = 1; b <= 4; ++b)
            Bahnen[b].Wettk = 1;
    }
    void TearDown() override { ZustandZuruecksetzen(); }

    TSatzDef &satz(int spieler, int s) { return w.Spieler[spieler].Ergebnis1.Satz[s]; }
    // Fills one duel; the guest is always the home number plus 10. Bahn marks a set as begun and
    // Fertig closes the duel, and setting both for the home player alone is enough for the
    // scoring.
    void saetze(int heim, const std::array<int, 4> &h, const std::array<int, 4> &g)
    {
        for (int s = 1; s <= 4; ++s) {
            satz(heim, s).Total = static_cast<quint16>(h[static_cast<std::size_t>(s - 1)]);
            satz(heim, s).Bahn = 1;
            satz(heim + 10, s).Total = static_cast<quint16>(g[static_cast<std::size_t>(s - 1)]);
        }
        w.Spieler[heim].Ergebnis1.Total = static_cast<quint16>(h[0] + h[1] + h[2] + h[3]);
        w.Spieler[heim + 10].Ergebnis1.Total = static_cast<quint16>(g[0] + g[1] + g[2] + g[3]);
        w.Spieler[heim].Fertig = 1;
    }
};

TEST_F(Punkte, SatzpunkteDuelleUndTabellenpunkte)
{
    saetze(1, {100, 100, 100, 100}, {90, 90, 90, 110});        // 3 : 1
    saetze(2, {100, 90, 100, 90}, {90, 100, 90, 100});         // 2 : 2, equal pins: 0.5 each
    saetze(3, {100, 90, 100, 95}, {90, 100, 90, 100});         // 2 : 2, home more pins
    saetze(4, {90, 90, 90, 90}, {100, 100, 100, 100});         // 0 : 4
    // Set by hand, not summed from the duels. Being equal, they split the two points for the team
    // result, one to each side.
    w.Heim()->Total = 1500;
    w.Gast()->Total = 1500;
    SatzpunkteBerechnen(w);
    EXPECT_FLOAT_EQ(w.Spieler[1].Ergebnis1.SaP, 3.0f);
    EXPECT_FLOAT_EQ(w.Spieler[1].Ergebnis1.MaP, 1.0f);
    EXPECT_FLOAT_EQ(w.Spieler[12].Ergebnis1.SaP, 2.0f);
    EXPECT_FLOAT_EQ(w.Spieler[2].Ergebnis1.MaP, 0.5f);
    EXPECT_FLOAT_EQ(w.Spieler[12].Ergebnis1.MaP, 0.5f);
    EXPECT_FLOAT_EQ(w.Spieler[3].Ergebnis1.MaP, 1.0f);
    EXPECT_FLOAT_EQ(w.Spieler[14].Ergebnis1.MaP, 1.0f);
    EXPECT_FLOAT_EQ(w.Heim()->SaP, 3 + 2 + 2 + 0);
    // Duel points are 1 + 0.5 + 1 + 0 for home and 0 + 0.5 + 0 + 1 for the guests. Pair 3 goes to
    // home with 385 to 380 pins after 2 : 2 sets.
    EXPECT_FLOAT_EQ(w.Heim()->MaP, 2.5f);
    EXPECT_FLOAT_EQ(w.Gast()->MaP, 1.5f);
    EXPECT_FLOAT_EQ(w.Heim()->ErgebnisMaP, 1.0f);   // equal team totals
    EXPECT_FLOAT_EQ(w.Heim()->TotalMaP, 3.5f);
}

TEST_F(Punkte, TabellenpunkteMitVorrunde)
{
    w.Heim()->TotalMaP = 4;
    w.Gast()->TotalMaP = 4;
    w.Heim()->VorTaP = 3;
    w.Gast()->VorTaP = 1;
    TabellenpunkteBerechnen(w);
    // The match is drawn 4 : 4, so each side gets 1 table point on top of its pre-round: 1 + 3 = 4
    // and 1 + 1 = 2.
    EXPECT_FLOAT_EQ(w.Heim()->TaP, 4.0f);
    EXPECT_FLOAT_EQ(w.Gast()->TaP, 2.0f);

    // With a tie-break option and equal table points the set points with the pre-round decide.
    w.SVictory2Spiele = 1;
    w.Heim()->VorTaP = w.Gast()->VorTaP = 1;
    w.Heim()->SaP = 8.5f;
    w.Heim()->VorSaP = 2;
    w.Gast()->SaP = 7.5f;
    w.Gast()->VorSaP = 2;
    TabellenpunkteBerechnen(w);
    // Both sides stand at 1 + 1 = 2 table points, and set points decide with 8.5 + 2 against 7.5 +
    // 2. The result 2 : 0 replaces the sums and is not added to them; equal set points below give
    // 1 : 1 the same way.
    EXPECT_FLOAT_EQ(w.Heim()->TaP, 2.0f);
    EXPECT_FLOAT_EQ(w.Gast()->TaP, 0.0f);
    w.Gast()->SaP = 8.5f;
    TabellenpunkteBerechnen(w);
    EXPECT_FLOAT_EQ(w.Heim()->TaP, 1.0f);
    EXPECT_FLOAT_EQ(w.Gast()->TaP, 1.0f);
}

TEST_F(Punkte, NichtBegonneneSaetzeUndSpielende)
{
    saetze(1, {100, 0, 0, 0}, {90, 0, 0, 0});
    // The helper marks all four sets as begun, so three of them are taken back here.
    for (int s = 2; s <= 4; ++s)
        satz(1, s).Bahn = 0;
    w.Spieler[1].Fertig = 0;
    w.Spieler[1].Ergebnis1.MaP = 0.25f;   // a marker: unchanged while the duel is open
    SatzpunkteBerechnen(w);
    EXPECT_FLOAT_EQ(satz(1, 1).SaP, 1.0f);
    EXPECT_FLOAT_EQ(satz(1, 2).SaP, 0.0f);
    EXPECT_FLOAT_EQ(satz(11, 2).SaP, 0.0f);
    EXPECT_FLOAT_EQ(w.Spieler[1].Ergebnis1.MaP, 0.25f);

    w.Endstart2 = 1;   // after the end every set counts; 0 : 0 sets are shared
    SatzpunkteBerechnen(w);
    EXPECT_FLOAT_EQ(satz(1, 2).SaP, 0.5f);
    // One set won plus three shared ones: 1 + 3 x 0.5 = 2.5 against 1.5, which also wins the duel,
    // although Fertig is still 0.
    EXPECT_FLOAT_EQ(w.Spieler[1].Ergebnis1.SaP, 2.5f);
    EXPECT_FLOAT_EQ(w.Spieler[1].Ergebnis1.MaP, 1.0f);
}

TEST_F(Punkte, BahnpaarWertetDenStammspielerUndSendet)
{
    // A global switch, put back at the end of the test.
    SaPWand = true;
    w.Spieler[1].Ersatz = 7;    // home 1 was replaced by 7, who plays on lane 1
    w.Spieler[7].Ersetzt = 1;
    // The number of the running set comes from the substitute on the lane, but the point is booked
    // for the replaced player 1. Player 7 must stay at 0, or the set would count twice.
    w.Spieler[7].AktSatzNr = 2;
    Bahnen[1].Spieler = 7;
    Bahnen[2].Spieler = 11;
    Bahnen[1].Gesamt = 120;
    Bahnen[2].Gesamt = 110;
    SatzpunkteBahnpaarSenden(1);
    EXPECT_FLOAT_EQ(satz(1, 2).SaP, 1.0f);
    EXPECT_FLOAT_EQ(satz(7, 2).SaP, 0.0f);
    EXPECT_FLOAT_EQ(satz(11, 2).SaP, 0.0f);
    // One message goes out per lane of the pair, with the set points as the last value.
    EXPECT_TRUE(ports.protokoll.enthaelt(QStringLiteral("Wert 1 231 1.0")));
    EXPECT_TRUE(ports.protokoll.enthaelt(QStringLiteral("Wert 2 231 0.0")));

    w.Satzpunkte = 0;   // without points play nothing is computed or sent
    ports.protokoll.zeilen.clear();
    // Would turn the set around if it were scored, so the unchanged 1.0 below shows that nothing
    // was computed. Passing lane 2 addresses the same pair as lane 1.
    Bahnen[2].Gesamt = 130;
    SatzpunkteBahnpaarSenden(2);
    EXPECT_TRUE(ports.protokoll.zeilen.isEmpty());
    EXPECT_FLOAT_EQ(satz(1, 2).SaP, 1.0f);
    SaPWand = false;
}

TEST_F(Punkte, BahnEinesGeschlossenenSlotsZaehltNicht)
{
    SaPWand = true;
    w.Spieler[1].AktSatzNr = 1;
    Bahnen[1].Spieler = 1;
    Bahnen[2].Spieler = 11;
    Bahnen[1].Gesamt = 120;
    Bahnen[2].Gesamt = 110;
    WettkBelegt[1] = 0;   // the lanes still carry the closed slot
    SatzpunkteBahnpaarSenden(1);
    // Has to stay silent as well: no question, no lane start and no end of the match for a closed
    // slot.
    SuddenVictoryPruefen(1);
    EXPECT_FLOAT_EQ(satz(1, 1).SaP, 0.0f);
    EXPECT_TRUE(ports.protokoll.zeilen.isEmpty());

    // The same lane values score at once when the slot is open again, so only this mark held them
    // back.
    WettkBelegt[1] = 1;
    SatzpunkteBahnpaarSenden(1);
    EXPECT_FLOAT_EQ(satz(1, 1).SaP, 1.0f);
    SaPWand = false;
}

TEST_F(Punkte, SuddenVictoryWirdMitDenTafelnZurueckgesetzt)
{
    w.TafelIndex = 7;
    w.SatzpunkteOption3 = 1;
    // The record under the current number has to be cleared too, otherwise old points would count
    // when a later round uses that number again.
    w.Bahntafeln[1][7].SaP = 1;
    SuddenVictoryZuruecksetzen(w);
    EXPECT_EQ(w.TafelIndex, 0);
    EXPECT_EQ(w.SatzpunkteOption3, 0);
    EXPECT_FLOAT_EQ(w.Bahntafeln[1][7].SaP, 0.0f);
}

TEST_F(Punkte, BahnpaarImSuddenVictory)
{
    // With this option set, points go to the lane records under TafelIndex and not to the players'
    // sets.
    w.SatzpunkteOption3 = 1;
    w.TafelIndex = 2;
    w.Bahntafeln[3][2].Spieler = 2;
    w.Bahntafeln[4][2].Spieler = 12;
    Bahnen[3].Gesamt = 40;
    Bahnen[4].Gesamt = 40;
    // Called with the second lane of the pair; lanes 3 and 4 are scored together, and 40 : 40
    // gives 0.5 each.
    SatzpunkteBahnpaar(4);
    EXPECT_FLOAT_EQ(w.Bahntafeln[3][2].SaP, 0.5f);
    EXPECT_FLOAT_EQ(w.Bahntafeln[4][2].SaP, 0.5f);
    EXPECT_FLOAT_EQ(w.SVictoryWert1, 0.5f);
    EXPECT_FLOAT_EQ(w.SVictoryWert2, 0.5f);
    EXPECT_FLOAT_EQ(w.Bahntafeln[3][1].SaP, 0.0f);   // only the current number's records
}

TEST_F(Punkte, SuddenVictorySummenNachSeite)
{
    w.SatzpunkteOption3 = 1;
    w.TafelIndex = 1;
    w.Bahntafeln[1][1].Spieler = 10;   // 0-10 count for the home side
    w.Bahntafeln[1][1].SaP = 1.0f;
    w.Bahntafeln[2][1].Spieler = 11;
    w.Bahntafeln[2][1].SaP = 0.5f;
    w.Bahntafeln[3][1].Spieler = 0;
    w.Bahntafeln[3][1].SaP = 0.5f;
    MannschaftspunkteBerechnen(w);
    // Home gets 1.0 from player 10 and 0.5 from the lane with player 0. A lane without a player
    // number therefore adds to the home sum.
    EXPECT_FLOAT_EQ(w.SVictoryWert1, 1.5f);
    EXPECT_FLOAT_EQ(w.SVictoryWert2, 0.5f);
}

TEST_F(Punkte, SuddenVictoryBeiGleichstand)
{
    w.SVictory1Spiel = 1;
    // A tie in match points is what brings up the question.
    w.Heim()->TotalMaP = w.Gast()->TotalMaP = 4;
    w.Lanebits[1] = 1;
    w.Lanebits[2] = 11;
    // Each scripted answer serves one question, so it has to be queued before the call that asks.
    dialoge.antworten(mrJa);
    SuddenVictoryPruefen(1);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Sudden Victory durchführen ?"));
    EXPECT_EQ(w.TafelIndex, 1);
    EXPECT_EQ(w.SatzpunkteOption3, 1);
    // One start for each lane of the block 1-4, and no end timer while the match goes on.
    EXPECT_EQ(ports.protokoll.anzahl(QStringLiteral("BahnStarten")), 4);
    EXPECT_EQ(ports.protokoll.anzahl(QStringLiteral("EndeTimer")), 0);
    EXPECT_EQ(w.Lanebits[1], 1);   // the first one keeps the lanes

    // A second one swaps each pair's lanes.
    dialoge.antworten(mrJa);
    SuddenVictoryPruefen(1);
    EXPECT_EQ(w.TafelIndex, 2);
    EXPECT_EQ(w.Lanebits[1], 11);
    EXPECT_EQ(w.Lanebits[2], 1);

    // Answered no: the match ends.
    dialoge.antworten(mrNein);
    SuddenVictoryPruefen(1);
    EXPECT_EQ(w.InfoanzWert, 1);
    // The count covers the whole test, so the two rounds before did not end the match.
    EXPECT_EQ(ports.protokoll.anzahl(QStringLiteral("EndeTimer")), 1);
}

TEST_F(Punkte, KeinSuddenVictoryUeberDenZehnten)
{
    w.SVictory1Spiel = 1;
    w.SatzpunkteOption3 = 1;
    w.TafelIndex = 10;
    // No answer is queued. A hint takes the place of the question, the number stays at 10 and the
    // match ends.
    SuddenVictoryPruefen(1);   // no question: the records hold ten
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::FrageJaNein), 0);
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(w.TafelIndex, 10);
    EXPECT_EQ(ports.protokoll.anzahl(QStringLiteral("EndeTimer")), 1);
    EXPECT_EQ(ports.protokoll.anzahl(QStringLiteral("BahnStarten")), 0);
}

TEST_F(Punkte, OhnePunktespielKeinSuddenVictory)
{
    w.Satzpunkte = 0;
    // The option alone is not enough: without points play the match ends straight away, without
    // any dialog, and the monitor message names the lane passed in.
    w.SVictory1Spiel = 1;
    SuddenVictoryPruefen(3);
    EXPECT_EQ(dialoge.anfragen().size(), 0u);
    EXPECT_TRUE(ports.protokoll.enthaelt(QStringLiteral("Monitor 3")));
    EXPECT_EQ(w.InfoanzWert, 1);
}

} // namespace
