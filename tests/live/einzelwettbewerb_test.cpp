/*
 * Plays single competitions on simulated lanes: a full run of duels over two rounds, a warning
 * while a Sudden Victory is open, and a start that does not go ahead. The tests set up slot 1
 * through TLiveSpiel, start it, feed throws and set ends where play is needed, then compare
 * frames, questions and the global lane and competition data. Gesendet hands out a frame once, so
 * the order of the checks matters.
 */
#include "engine/live/einzelwettbewerb.h"
#include "engine/live/mannschaftsspiel.h"
#include "foundation/dialoghook.h"
#include "livespiel.h"

#include <gtest/gtest.h>

namespace {

// Three throws fill a set of 2 + 1: 9 + 5 + 3 pins make 17. The set end is not sent here; the
// caller does that with Satzende.
void satzSpielen(TLiveSpiel &s, int bahn)
{
    s.Wurf(bahn, 0x01FF);
    s.Wurf(bahn, 0x001F);
    s.Wurf(bahn, 0x0007);
}

TEST(Einzelwettbewerb, DuelleMitSuddenVictoryImSatzUndDurchgangswechsel)
{
    TLiveSpiel s;
    TWettkDef &w = s.EinzelwettbewerbAnlegen();
    s.Umgebung.Dialoge.Antworten = {mrJa};
    EinzelwettbewerbStarten(1);
    s.Takt();
    EXPECT_TRUE(FolgeEnthalten(s.Gesendet(1), {{230, 1}, {3, 0x11}, {34, 97, 2, 1, 5, 0}}));
    EXPECT_TRUE(FolgeEnthalten(s.Gesendet(2), {{230, 2}, {3, 0x11}, {34, 97, 2, 1, 5, 0}}));
    EXPECT_EQ(w.Durchgang, 1);
    EXPECT_EQ(w.Status, TWettkStatus::Gestartet);

    // A level set: both get half a point and the pair plays a Sudden Victory.
    satzSpielen(s, 1);
    satzSpielen(s, 2);
    // The half point is there before either lane ends its set, so points follow the throws.
    EXPECT_FLOAT_EQ(w.Spieler[1].Ergebnis1.Satz[1].SaP, 0.5f);
    s.Satzende(1);
    s.Satzende(2);
    ASSERT_EQ(s.Umgebung.Dialoge.Fragen.size(), 1u);
    EXPECT_EQ(s.Umgebung.Dialoge.Fragen[0].zeile1, QStringLiteral("Sudden Victory für Satz auf Bahn 1 und 2 durchführen ?"));
    EXPECT_EQ(w.Spieler[1].SuddenVictorySatz, 1);
    s.Takt();
    EXPECT_TRUE(Enthalten(s.Gesendet(1), {34, 97, 2, 0, 5, 0}));
    s.Wurf(1, 0x01FF);
    s.Wurf(1, 0x0001);
    s.Wurf(2, 0x000F);
    s.Wurf(2, 0x0000);
    // Lane 1 throws 9 + 1 = 10 and lane 2 throws 4 + 0 = 4, so the half points become 1 and 0.
    const TSuddenVictoryDef &sv1 = w.Spieler[1].Ergebnis1.Satz[1].Wuerfe.SuddenVictory;
    EXPECT_EQ(sv1.Total, 10);
    EXPECT_EQ(sv1.Wurf, 2);
    EXPECT_EQ(w.Spieler[2].Ergebnis1.Satz[1].Wuerfe.SuddenVictory.Total, 4);
    EXPECT_FLOAT_EQ(w.Spieler[1].Ergebnis1.Satz[1].SaP, 1.0f);
    EXPECT_FLOAT_EQ(w.Spieler[2].Ergebnis1.SaP, 0.0f);
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Satz[1].Holz, 6);
    // The Sudden Victory stays out of the results.
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Total, 17);

    // Lane 1 is still held by another unit when the round changes.
    s.Satzende(1);
    // Has to be set after lane 1's set end and before lane 2's, because the second one sets off
    // the round change.
    Bahnen[1].Zustand = 3;
    s.Verwerfen();
    s.Satzende(2);
    ASSERT_EQ(s.Umgebung.Dialoge.Fragen.size(), 2u);
    EXPECT_EQ(s.Umgebung.Dialoge.Fragen[1].zeile1, QStringLiteral("Bahnen sind noch belegt !"));
    EXPECT_EQ(w.Status, TWettkStatus::Angehalten);
    EXPECT_EQ(w.Gestoppt, 1);
    EXPECT_EQ(w.Durchgang, 1);
    EXPECT_EQ(w.Spieler[1].Fertig, 1);
    EXPECT_EQ(w.Spieler[1].SuddenVictorySatz, 0);

    Bahnen[1].Zustand = 1;
    EinzelDurchgangWechseln(1);
    s.Takt();
    EXPECT_EQ(w.Durchgang, 2);
    EXPECT_TRUE(FolgeEnthalten(s.Gesendet(1), {{230, 3}, {34, 97, 2, 1, 5, 0}}));
    // Lane 2 has nobody in round 2 and is released.
    EXPECT_TRUE(FolgeEnthalten(s.Gesendet(2), {{34, 109}, {34, 89}, {39}, {4}}));
    EXPECT_EQ(w.BahnAktiv[2], 0);
    satzSpielen(s, 1);
    s.Satzende(1);
    EXPECT_EQ(w.Spieler[3].Ergebnis1.Total, 17);
    EXPECT_EQ(w.InfoanzWert, 1);
    s.EndeTimer();
    EXPECT_EQ(w.Status, TWettkStatus::Fertig);
    EXPECT_EQ(w.Endstart2, 1);
    EXPECT_FLOAT_EQ(w.Spieler[2].Ergebnis1.Satz[1].SaP, 0.0f);
    // Still two questions: starter 3 played without an opponent, so no Sudden Victory was offered.
    EXPECT_EQ(s.Umgebung.Dialoge.Fragen.size(), 2u);
}

// A warning during a Sudden Victory on the total counts apart from the set's warnings.
TEST(Einzelwettbewerb, VerwarnungImSuddenVictoryAufDasGesamtergebnis)
{
    TLiveSpiel s;
    TWettkDef &w = s.EinzelwettbewerbAnlegen();
    w.AutomBahnw = 0;
    EinzelwettbewerbStarten(1);
    s.Takt();
    TSpielerDef &p = w.Spieler[1];
    // Set by hand instead of playing to a tie; the throw of 3 pins then shows in Anzeige1 while
    // Ergebnis1 stays 0.
    p.SuddenVictoryTotal = 1;
    s.Wurf(1, 0x0007);
    MannschaftVerwarnungSpieler(1, true);
    EXPECT_EQ(p.SVVerwarnungen, 1);
    EXPECT_EQ(p.SVVerwarnung.text(), QStringLiteral("V"));
    EXPECT_EQ(p.StartfolgeNr, 0);
    EXPECT_EQ(p.Anzeige1.Wurf, 1);
    EXPECT_EQ(p.Anzeige1.Total, 3);
    EXPECT_EQ(p.Anzeige1.Wurfstatus[1] & 0x0080, 0x0080);
    EXPECT_EQ(p.Ergebnis1.Total, 0);
    MannschaftVerwarnungZuruecknehmen(1);
    EXPECT_EQ(p.SVVerwarnungen, 0);
    EXPECT_EQ(p.Anzeige1.Wurfstatus[1] & 0x0080, 0);
}

TEST(Einzelwettbewerb, FehlendeBahnbelegungWirdErfragt)
{
    TLiveSpiel s;
    TWettkDef &w = s.EinzelwettbewerbAnlegen();
    // With one starter lane 2 has nobody, so the start stops at the question: the round stays 0
    // and lane 1 is not assigned.
    w.StarterAnzahl = 1;
    EinzelwettbewerbStarten(1);
    ASSERT_EQ(s.Umgebung.Dialoge.Fragen.size(), 1u);
    EXPECT_EQ(s.Umgebung.Dialoge.Fragen[0].zeile1, QStringLiteral("Es fehlen Bahnbelegungen !"));
    EXPECT_EQ(w.Durchgang, 0);
    EXPECT_EQ(Bahnen[1].Wettk, 0);
}

} // namespace
