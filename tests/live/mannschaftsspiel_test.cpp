#include "engine/live/einzelwettbewerb.h"
#include "engine/live/mannschaftsspiel.h"
#include "foundation/wurfcodierung.h"
#include "lanes/bus/bahneinstellungen.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "engine/scoring/rang.h"
#include "lanes/bus/bahnbotschaften.h"
#include "lanes/bus/bahnempfang.h"
#include "livespiel.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

std::vector<int> aufbau(int seite) { return {34, 97, 2, 1, 5, seite}; }

// Plays one round: lane 1 throws 9, 5 and `abr`, lane 2 throws 4, a miss and 6.
void rundeSpielen(TLiveSpiel &s, int abr)
{
    s.Wurf(1, 0x01FF);
    s.Wurf(1, 0x001F);
    s.Wurf(1, static_cast<std::uint16_t>((1u << abr) - 1));
    s.Wurf(2, 0x000F);
    s.Wurf(2, 0x0000);
    s.Wurf(2, 0x003F);
    s.Satzende(1);
    s.Satzende(2);
}

TEST(Mannschaftsspiel, LaeuftVomStartBisZumEnde)
{
    TLiveSpiel s;
    TWettkDef &w = s.MannschaftsspielAnlegen();
    w.Satzpunkte = 1;
    w.WebUpdate = -1;
    w.DrWurfblatt = 1;
    MannschaftsspielStarten(1);
    s.Takt();

    // Handshake and set begin: player index, game code, set-up with the side.
    const auto b1 = s.Gesendet(1), b2 = s.Gesendet(2);
    EXPECT_TRUE(FolgeEnthalten(b1, {{230, 1}, {3, 0x11}, aufbau(1)}));
    EXPECT_TRUE(FolgeEnthalten(b2, {{230, 11}, {3, 0x11}, aufbau(2)}));
    EXPECT_EQ(w.SpielLaeuft, 1);
    EXPECT_EQ(w.Status, TWettkStatus::Gestartet);
    EXPECT_EQ(w.Phase, WettkPhase::Start);
    // Both questions were asked and answered no: the features are off for this slot.
    const auto &fragen = s.Umgebung.Dialoge.Fragen;
    ASSERT_EQ(fragen.size(), 2u);
    EXPECT_EQ(fragen[0].zeile1, QStringLiteral("Website Live aktivieren ?"));
    EXPECT_EQ(fragen[1].zeile1, QStringLiteral("Wurfblattdruck einschalten ?"));
    EXPECT_EQ(w.WebUpdate, 0);
    EXPECT_EQ(w.DrWurfblatt, 0);

    for (int runde = 1; runde <= 4; ++runde) {
        ASSERT_EQ(w.Durchgang, runde);
        ASSERT_TRUE(Bahnen[1].Spielt && Bahnen[2].Spielt) << "Runde " << runde;
        rundeSpielen(s, runde);
        EXPECT_EQ(w.Durchgang, runde + 1);
        if (runde < 4) {
            EXPECT_EQ(w.Status, TWettkStatus::Angehalten);
            s.Verwerfen();
            s.Weiter();
            // Round 2 puts the guest's second player on lane 1.
            if (runde == 1) {
                EXPECT_TRUE(FolgeEnthalten(s.Gesendet(1), {{230, 12}, aufbau(2)}));
                EXPECT_TRUE(FolgeEnthalten(s.Gesendet(2), {{230, 2}, aufbau(1)}));
            }
        }
    }
    EXPECT_EQ(w.InfoanzWert, 1);
    s.Verwerfen();
    s.EndeTimer();

    for (int bahn : {1, 2})
        EXPECT_TRUE(FolgeEnthalten(s.Gesendet(bahn), {{34, 109}, {34, 89}, {39}, {4}})) << bahn;
    EXPECT_EQ(w.Status, TWettkStatus::Fertig);
    EXPECT_EQ(w.Phase, WettkPhase::Fertig);
    EXPECT_EQ(w.Endstart2, 1);
    EXPECT_EQ(Bahnen[1].Wettk, 0);
    EXPECT_EQ(Bahnen[1].Zustand, 0);

    // Lane 1 players scored 14 + round, lane 2 players 10 with one miss.
    const int erwartet[21] = {0, 15, 10, 17, 10, 0, 0, 0, 0, 0, 0, 10, 16, 10, 18};
    for (int i : {1, 2, 3, 4, 11, 12, 13, 14}) {
        const TErgebnisDef &e = w.Spieler[i].Ergebnis1;
        EXPECT_EQ(e.Total, erwartet[i]) << i;
        EXPECT_EQ(e.Wurf, 3) << i;
        EXPECT_EQ(e.Fehler, erwartet[i] == 10 ? 1 : 0) << i;
        EXPECT_EQ(e.Satz[1].Total, erwartet[i]) << i;
        EXPECT_EQ(w.Spieler[i].Fertig, 1) << i;
    }
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Satz[1].Bahn, 1);
    EXPECT_EQ(w.Spieler[2].Ergebnis1.Satz[1].Bahn, 2);
    TMannschaftDef &heim = w.Mannschaften[1], &gast = w.Mannschaften[2];
    EXPECT_EQ(heim.Total, 52);
    EXPECT_EQ(gast.Total, 54);
    EXPECT_EQ(heim.Fehler, 2);
    EXPECT_EQ(gast.Wurf, 12);
    EXPECT_EQ(heim.Wert4, 0);
    EXPECT_EQ(gast.Wert4, 2);
    // Set points: each pair's winner gets 1; two duels each; the pins give the guest 2 more.
    EXPECT_FLOAT_EQ(w.Spieler[1].Ergebnis1.Satz[1].SaP, 1.0f);
    EXPECT_FLOAT_EQ(w.Spieler[11].Ergebnis1.Satz[1].SaP, 0.0f);
    EXPECT_FLOAT_EQ(w.Spieler[12].Ergebnis1.SaP, 1.0f);
    EXPECT_FLOAT_EQ(heim.SaP, 2.0f);
    EXPECT_FLOAT_EQ(gast.SaP, 2.0f);
    EXPECT_FLOAT_EQ(heim.MaP, 2.0f);
    EXPECT_FLOAT_EQ(gast.MaP, 2.0f);
    EXPECT_FLOAT_EQ(heim.TotalMaP, 2.0f);
    EXPECT_FLOAT_EQ(gast.TotalMaP, 4.0f);
    EXPECT_FLOAT_EQ(heim.TaP, 0.0f);
    EXPECT_FLOAT_EQ(gast.TaP, 2.0f);
}

TEST(Mannschaftsspiel, StoppUndFortsetzenAufDenBahnen)
{
    TLiveSpiel s;
    s.MannschaftsspielAnlegen();
    MannschaftsspielStarten(1);
    s.Takt();
    s.Verwerfen();
    MannschaftsspielStoppen(1);
    s.Takt(1);
    EXPECT_TRUE(Enthalten(s.Gesendet(1), {34, 110}));
    EXPECT_EQ(s.w.Status, TWettkStatus::Gestoppt);
    EXPECT_EQ(s.w.Phase, WettkPhase::Stop);
    // A stopped lane holds its throw back until play continues.
    s.Wurf(1, 0x01FF);
    EXPECT_EQ(Bahnen[1].Wurfnummer, 0);
    MannschaftsspielFortsetzen(1);
    s.Takt(1);
    EXPECT_TRUE(Enthalten(s.Gesendet(2), {34, 109}));
    EXPECT_EQ(s.w.Status, TWettkStatus::Gestartet);
    EXPECT_EQ(Bahnen[1].Wurfnummer, 1);
    EXPECT_EQ(s.w.Spieler[1].Ergebnis1.Total, 9);
}

TEST(Mannschaftsspiel, StartAufBelegtenBahnenWirdAbgelehnt)
{
    TLiveSpiel s;
    TWettkDef &w = s.MannschaftsspielAnlegen();
    w.Status = TWettkStatus::Fortsetzen;
    Bahnen[2].Zustand = 3;
    MannschaftsspielStarten(1);
    ASSERT_EQ(s.Umgebung.Dialoge.Fragen.size(), 1u);
    EXPECT_EQ(s.Umgebung.Dialoge.Fragen[0].zeile1, QStringLiteral("Auf diesen Bahnen ist bereits ein Spiel gestartet !"));
    EXPECT_EQ(w.Bahnwechselplan, 0);
    EXPECT_EQ(w.Durchgang, 0);
    EXPECT_EQ(w.Status, TWettkStatus::Angehalten);
    EXPECT_EQ(Bahnen[1].Wettk, 0);
}

TEST(Mannschaftsspiel, WiederhergestellteBahnSpieltIhrenSatzWeiter)
{
    TLiveSpiel s;
    s.MannschaftsspielAnlegen();
    MannschaftsspielStarten(1);
    s.Takt();
    s.Wurf(1, 0x01FF);
    s.Wurf(1, 0x0007);
    s.Verwerfen();
    MannschaftBahnWiederherstellen(1);
    s.Takt(1);
    const auto r = s.Gesendet(1);
    EXPECT_TRUE(FolgeEnthalten(r, {{3, 0x11}, aufbau(1)}));
    EXPECT_TRUE(Enthalten(r, {35, 225, 0, 0, 2}));
    EXPECT_TRUE(Enthalten(r, {35, 226, 0, 1, 2}));
    EXPECT_TRUE(Enthalten(r, {35, 228, 0, 0, 1}));
}

// On a lane that is not "Classic" the team game and the individual competition send the throw
// kinds as the training does: part 1's with the set-up a lane asks for, part 2's before the last
// throw of part 1.
TEST(Mannschaftsspiel, WurfartenAufEinerBahnOhneClassic)
{
    for (const bool einzel : {false, true}) {
        SCOPED_TRACE(einzel);
        TLiveSpiel s;
        TWettkDef &w = einzel ? s.EinzelwettbewerbAnlegen() : s.MannschaftsspielAnlegen();
        w.Wurfwahl1 = 1;
        w.Wurfwahl2 = 3;
        BahnEinst.SektionBahn[1] = QStringLiteral("Bohle");
        s.Umgebung.Dialoge.Antworten = {mrJa};
        if (einzel)
            EinzelwettbewerbStarten(1);
        else
            MannschaftsspielStarten(1);
        s.Takt();
        s.Verwerfen();
        const std::vector<int> teil1{13, TrainingswurfartCode(1)}, seite1{13, 208, TrainingswurfartSeite(1)};
        const std::vector<int> teil2{13, TrainingswurfartCode(3)}, seite2{13, 208, TrainingswurfartSeite(3)};

        BahnNachrichtVerarbeiten(1, 2, {13, 218});
        s.Takt(1);
        EXPECT_TRUE(FolgeEnthalten(s.Gesendet(1), {teil1, seite1}));
        s.Wurf(1, 0x01FF);
        s.Verwerfen();
        s.Wurf(1, 0x01FF);   // the last throw of part 1
        EXPECT_TRUE(FolgeEnthalten(s.Gesendet(1), {teil2, seite2}));
        BahnEinst.SektionBahn[1] = QStringLiteral("Classic");
    }
}

// A lane that asks for its set again (variant 0: [13,218]; variant 2: [45]) in the clearing
// part gets the picture of the pins its clearing throws took, not a full rack.
TEST(Mannschaftsspiel, SatzWiederholungSendetDasBildDerAbraeumwuerfe)
{
    struct Fall {
        int steuerung;
        std::vector<std::uint8_t> anfrage;
        std::vector<int> bild;
    };
    for (const Fall &f : {Fall{0, {13, 218}, {13, 176, 0x07, 0x00}}, Fall{2, {45}, {65, 0x00, 0x07}}}) {
        SCOPED_TRACE(f.steuerung);
        TLiveSpiel s(f.steuerung);
        TWettkDef &w = s.MannschaftsspielAnlegen();
        w.Wurf2 = 3;
        MannschaftsspielStarten(1);
        s.Takt();
        s.Wurf(1, 0x01FF);
        s.Wurf(1, 0x01FF);
        s.Wurf(1, 0x0003);
        s.Wurf(1, 0x0004);
        ASSERT_EQ(Bahnen[1].Wurfnummer, 4);
        s.Verwerfen();
        TBahnDaten anfrage{};
        std::copy(f.anfrage.begin(), f.anfrage.end(), anfrage.begin());
        BahnNachrichtVerarbeiten(1, static_cast<int>(f.anfrage.size()), anfrage);
        s.Takt(1);
        const auto r = s.Gesendet(1);
        EXPECT_TRUE(Enthalten(r, f.bild));
        EXPECT_FALSE(Enthalten(r, {f.bild[0], f.bild[1], f.steuerung == 0 ? 0xFF : 0x01, f.steuerung == 0 ? 0x01 : 0xFF}));
    }
}

// A continued match rebuilds the set from the stored throws instead of beginning it.
TEST(Mannschaftsspiel, FortgesetztesSpielBautDenSatzAusDenWuerfenAuf)
{
    TLiveSpiel s;
    TWettkDef &w = s.MannschaftsspielAnlegen();
    w.Durchgang = 1;
    TSpielerDef &p = w.Spieler[1];
    p.Eingewechselt = 1;
    p.AktSatzNr = 1;
    p.AktSatz1 = 1;
    TSatzDef &satz = p.Ergebnis1.Satz[1];
    satz.Wurf = 2;
    satz.Volle = 12;
    satz.Total = 12;
    satz.Wuerfe.Wurfbild[1] = 0x41FF;
    satz.Wuerfe.Wurfbild[2] = 0x4007;
    p.Ergebnis1.Total = 12;
    MannschaftsspielStarten(1);
    s.Takt();
    EXPECT_EQ(Bahnen[1].Wurfnummer, 2);
    EXPECT_EQ(Bahnen[1].Gesamt, 12);
    EXPECT_EQ(Bahnen[1].Total, 12);
    EXPECT_EQ(Bahnen[1].VolleWuerfe.text(), QStringLiteral("93"));
    EXPECT_EQ(p.AktSatzNr, 1);
    const auto r = s.Gesendet(1);
    EXPECT_TRUE(FolgeEnthalten(r, {aufbau(1), {35, 225, 0, 0, 2}, {35, 226, 0, 1, 2}, {230, 1}}));
}

} // namespace

namespace {

// Every set ends level: the match is tied and a Sudden Victory decides it.
TEST(Mannschaftsspiel, PunktespielEndetMitSuddenVictory)
{
    TLiveSpiel s;
    TWettkDef &w = s.BisZurSuddenVictory(2);
    ASSERT_EQ(s.Umgebung.Dialoge.Fragen.size(), 1u);
    EXPECT_EQ(s.Umgebung.Dialoge.Fragen[0].zeile1, QStringLiteral("Sudden Victory durchführen ?"));
    EXPECT_FLOAT_EQ(w.Mannschaften[1].TotalMaP, w.Mannschaften[2].TotalMaP);
    EXPECT_EQ(w.TafelIndex, 1);
    EXPECT_EQ(w.SatzpunkteOption3, 1);
    EXPECT_EQ(w.InfoanzWert, 0);

    // The last round's players play it: the set-up carries the Sudden Victory throws.
    s.Takt();
    EXPECT_TRUE(FolgeEnthalten(s.Gesendet(1), {{230, 14}, {34, 97, 2, 0, 5, 0}}));
    EXPECT_TRUE(FolgeEnthalten(s.Gesendet(2), {{230, 4}, {34, 97, 2, 0, 5, 0}}));
    s.Wurf(1, 0x01FF);
    s.Wurf(1, 0x0001);
    s.Wurf(2, 0x000F);
    s.Wurf(2, 0x0000);
    s.Satzende(1);
    s.Satzende(2);
    const TSuddenVictoryDef &t1 = w.Bahntafeln[1][1], &t2 = w.Bahntafeln[2][1];
    EXPECT_EQ(t1.Spieler, 14);
    EXPECT_EQ(t1.Total, 10);
    EXPECT_EQ(t1.Wurf, 2);
    EXPECT_EQ(t2.Spieler, 4);
    EXPECT_EQ(t2.Total, 4);
    EXPECT_EQ(t2.Fehler, 1);
    EXPECT_FLOAT_EQ(t1.SaP, 1.0f);
    EXPECT_FLOAT_EQ(w.SVictoryWert2, 1.0f);
    EXPECT_FLOAT_EQ(w.SVictoryWert1, 0.0f);
    // The throws of the Sudden Victory stay out of the match results.
    EXPECT_EQ(w.Spieler[14].Ergebnis1.Total, 17);
    EXPECT_EQ(w.Mannschaften[2].Total, 68);
    EXPECT_EQ(s.Umgebung.Dialoge.Fragen.size(), 1u);
    EXPECT_EQ(w.InfoanzWert, 1);
    s.EndeTimer();
    EXPECT_EQ(w.Status, TWettkStatus::Fertig);
}

} // namespace

namespace {

// Frames of `rahmen` whose first byte is `op`.
int anzahl(const std::vector<std::vector<int>> &rahmen, int op)
{
    return static_cast<int>(std::count_if(rahmen.begin(), rahmen.end(), [op](const auto &r) { return !r.empty() && r[0] == op; }));
}

// The lane-ready handshake of every control variant: what the two lanes get before play
// begins with practice, and that play begins in each variant, also in 3 and 4, which get
// none of the handshake commands.
TEST(Mannschaftsspiel, HandshakeJeSteuerungsvariante)
{
    const std::vector<int> parameter{44, 177, 3};   // (2 + 1) throws x 1 set
    for (int v = 0; v <= 4; ++v) {
        SCOPED_TRACE(v);
        TLiveSpiel s(v);
        TWettkDef &w = s.MannschaftsspielAnlegen();
        w.ProbeWert1 = 5;
        MannschaftsspielStarten(1);
        s.Takt();
        const auto b1 = s.Gesendet(1), b2 = s.Gesendet(2);
        EXPECT_EQ(w.SpielLaeuft, 1);
        EXPECT_EQ(w.Phase, WettkPhase::Probe);
        EXPECT_TRUE(Bahnen[1].Bereit && Bahnen[2].Bereit);
        EXPECT_EQ(Bahnen[1].Spielerindex, 1);
        EXPECT_EQ(Bahnen[2].Spielerindex, 11);
        switch (v) {
        case 0:
            EXPECT_TRUE(FolgeEnthalten(b1, {{230, 1}, {3, 0x11}, {34, 91, 5, 1}}));
            EXPECT_TRUE(FolgeEnthalten(b2, {{230, 11}, {3, 0x11}, {34, 91, 5, 2}}));
            EXPECT_EQ(anzahl(b1, 234), 1);   // the name
            break;
        case 1:
            // The game code once to the first lane, the names and parameters after the last
            // lane is ready; the second lane gets none of it.
            EXPECT_EQ(anzahl(b1, 12), 1);
            EXPECT_TRUE(FolgeEnthalten(b1, {{12, 0x11}, {170, 1, 83, 112, 49, 0, 0, 0}, {170, 11, 83, 112, 49, 49, 0, 0},
                                            {44, 91, 5}, parameter, {44, 181, 2}, {44, 183, 4}, {3, 0x11}}));
            for (int op : {12, 230, 3, 44, 170})
                EXPECT_EQ(anzahl(b2, op), 0) << op;
            break;
        case 2:
            EXPECT_TRUE(FolgeEnthalten(b1, {{12, 0x11}, {230, 1}, {30, 0, 5, 2, 1, 5}}));
            EXPECT_TRUE(FolgeEnthalten(b2, {{12, 0x11}, {230, 11}, {30, 0, 5, 2, 1, 5}}));
            EXPECT_EQ(anzahl(b1, 3) + anzahl(b1, 44), 0);
            break;
        default:
            for (const auto &b : {b1, b2})
                for (int op : {12, 29, 230, 3, 44, 30, 34, 35, 170, 174, 175, 234, 238, 239})
                    EXPECT_EQ(anzahl(b, op), 0) << op;
        }
    }
}

} // namespace

TEST(Mannschaftsspiel, OhneEingeschalteteBahnWirdDerStartZurueckgenommen)
{
    TLiveSpiel s;
    TWettkDef &w = s.MannschaftsspielAnlegen();
    for (int n : {1, 2})
        s.Umgebung.Simulator->Einheit(n).Antwortet = false;
    MannschaftsspielStarten(1);
    s.Takt(30);   // both prompts "ist nicht eingeschaltet !" get "Abbrechen"
    const auto &fragen = s.Umgebung.Dialoge.Fragen;
    ASSERT_FALSE(fragen.empty());
    EXPECT_EQ(fragen.back().zeile1, QStringLiteral("Keine Bahn ist eingeschaltet, der Wettkampf wurde nicht gestartet !"));
    EXPECT_EQ(w.Status, TWettkStatus::Neu);
    EXPECT_EQ(w.SpielLaeuft, 0);
    EXPECT_EQ(w.Durchgang, 0);
    EXPECT_EQ(LaufWettkNr, 0);
    for (int n : {1, 2}) {
        EXPECT_EQ(Bahnen[n].Wettk, 0);
        EXPECT_FALSE(Bahnen[n].Spielt);
    }

    // once the lanes answer, the same game starts from its beginning
    for (int n : {1, 2})
        s.Umgebung.Simulator->Einheit(n).Antwortet = true;
    MannschaftsspielStarten(1);
    s.Takt();
    EXPECT_EQ(w.Status, TWettkStatus::Gestartet);
    EXPECT_EQ(w.Durchgang, 1);
    EXPECT_TRUE(Bahnen[1].Spielt && Bahnen[2].Spielt);
}

namespace {

// The lanes play on their own: each step one simulator tick and one tick of the program; the
// operator continues after each round and the end timer fires when the game ends.
void vomSimulatorSpielen(TLiveSpiel &s, TWettkDef &w, std::vector<std::vector<int>> &erste)
{
    for (int i = 0; i < 3000 && w.Status != TWettkStatus::Fertig; ++i) {
        s.Umgebung.Simulator->Takt();
        s.Takt(1);
        for (const auto &r : s.Gesendet(1))
            erste.push_back(r);
        if (w.InfoanzWert != 0)
            s.EndeTimer();
        else if (w.Status == TWettkStatus::Angehalten)
            s.Weiter();
    }
    for (const auto &r : s.Gesendet(1))
        erste.push_back(r);
}

} // namespace

TEST(Mannschaftsspiel, DerSimulatorSpieltJedeSteuerungsvarianteBisZumEnde)
{
    // Lanes without a set-up of their own (variant 1 after the lane change, variants 3 and 4)
    // ask for it with their key 218; practice before each player's first set.
    struct Fall {
        int steuerung;
        int probe;
    };
    for (const Fall f : {Fall{0, 2}, Fall{1, 2}, Fall{1, 0}, Fall{2, 2}, Fall{3, 2}, Fall{4, 0}}) {
        SCOPED_TRACE(testing::Message() << "Steuerung " << f.steuerung << ", Probe " << f.probe);
        TLiveSpiel s(f.steuerung);
        s.Umgebung.Simulator->Satzbilder = {0x01FF, 0x0007};
        TWettkDef &w = s.MannschaftsspielAnlegen();
        w.ProbeWert1 = static_cast<quint8>(f.probe);
        MannschaftsspielStarten(1);
        std::vector<std::vector<int>> erste;
        vomSimulatorSpielen(s, w, erste);

        ASSERT_EQ(w.Status, TWettkStatus::Fertig);
        EXPECT_EQ(w.Durchgang, 5);
        // 9 + 3 + 9: practice throws do not count
        const int total = 21;
        for (int i : {1, 2, 3, 4, 11, 12, 13, 14}) {
            EXPECT_EQ(w.Spieler[i].Ergebnis1.Total, total) << i;
            EXPECT_EQ(w.Spieler[i].Ergebnis1.Wurf, 3) << i;
        }
        EXPECT_EQ(w.Mannschaften[1].Total, 4 * total);
        EXPECT_EQ(w.Mannschaften[2].Total, 4 * total);
        if (f.steuerung == 1) {
            // the block's parameters went to its first lane, closed by the game code
            EXPECT_TRUE(FolgeEnthalten(erste, {{44, f.probe > 0 ? 91 : 92, f.probe}, {44, 177, 3}, {44, 178, 2},
                                               {44, 179, 1}, {44, 180, 5}, {44, 181, 2}, {44, 183, 4}, {3, 0x11}}));
            // without practice the printer state comes with every set; the lane runs again at
            // each lane change; the block's game ends on its first lane
            EXPECT_EQ(anzahl(erste, 197), f.probe > 0 ? 0 : 4);
            EXPECT_TRUE(FolgeEnthalten(erste, {{34, 109}, {38}, {34, 109}, {38}, {34, 109}, {38}, {34, 109}, {4}}));
        }
    }
}

// The throw time keyed at the lane goes into the current set of the lane's player.
TEST(Mannschaftsspiel, DieAnDerBahnGetippteWurfzeitGehtInDenSatzDesSpielers)
{
    TLiveSpiel s;
    TWettkDef &w = s.MannschaftsspielAnlegen();
    MannschaftsspielStarten(1);
    s.Takt();
    const int spieler = Bahnen[1].Spieler;
    ASSERT_GT(spieler, 0);
    TSpielerDef *sp = ListenSpielerSicher(w, spieler);
    ASSERT_NE(sp, nullptr);
    ASSERT_NE(sp->AktiverSatz(), nullptr);

    BahnNachrichtVerarbeiten(1, 4, {34, TasteWurfzeit, 0x01, 0x2C});
    EXPECT_EQ(sp->AktiverSatz()->Wuerfe.Wurfzeit, 300);
}
