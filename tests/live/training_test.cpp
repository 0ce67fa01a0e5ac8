/*
 * Plays whole training sessions against simulated lanes and checks both the frames sent and the
 * stored results. Each test creates a fresh TLiveSpiel, sets up the training in its slot, queues
 * the dialog answers and calls WettkampfStartStop, which starts, continues or stops depending on
 * the slot's state. Takt then lets the pending frames out, while Wurf and Satzende feed lane
 * events back in. Answers must be in place before the call that asks, and Verwerfen drops earlier
 * frames so that a later check cannot match them.
 */
#include "engine/live/lanehilfe.h"
#include "engine/live/training.h"
#include "engine/slots/wettkampf.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "lanes/bus/bahnspiel.h"
#include "livespiel.h"

#include <gtest/gtest.h>

namespace {

// Leaves the set open: the caller reports its end with Satzende, so a test can finish the lanes
// one after the other.
void satzSpielen(TLiveSpiel &s, int bahn)
{
    // The set bits are the fallen pins: 9 + 5 + 3 = 17 per set, and 34 after two sets.
    s.Wurf(bahn, 0x01FF);
    s.Wurf(bahn, 0x001F);
    s.Wurf(bahn, 0x0007);
}

// Returns the newest prompt, so after a second dialog the first is no longer seen. With no prompt
// it gives an empty string, which makes a text comparison fail instead of reading from an empty
// list.
QString ersteFrage(const TLiveSpiel &s)
{
    return s.Umgebung.Dialoge.Fragen.empty() ? QString() : s.Umgebung.Dialoge.Fragen.back().zeile1;
}

// Start, two rounds with a lane change by the operator, the release of the lanes and the end.
TEST(Training, RundenMitBahnwechselBisZumEnde)
{
    TLiveSpiel s;
    TWettkDef &w = s.TrainingAnlegen();
    s.Umgebung.Dialoge.Antworten = {mrJa};
    WettkampfStartStop(true);
    EXPECT_EQ(ersteFrage(s), QStringLiteral("Training starten ?"));
    s.Takt();
    const int kennung = w.Spielkennung;
    EXPECT_TRUE(FolgeEnthalten(s.Gesendet(1), {{230, 1}, {3, kennung}, {34, 97, 2, 1, 5, 0}}));
    EXPECT_TRUE(FolgeEnthalten(s.Gesendet(2), {{230, 2}, {3, kennung}, {34, 97, 2, 1, 5, 0}}));
    EXPECT_EQ(w.Durchgang, 1);
    EXPECT_EQ(w.Status, TWettkStatus::Gestartet);

    satzSpielen(s, 1);
    satzSpielen(s, 2);
    s.Satzende(1);
    // One finished lane does not end the round; the status changes only after the second Satzende.
    EXPECT_EQ(w.Status, TWettkStatus::Gestartet);
    s.Satzende(2);
    EXPECT_EQ(w.Status, TWettkStatus::Angehalten);
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Total, 17);
    EXPECT_EQ(w.Spieler[2].Ergebnis1.Fehler, 0);

    // The operator continues: the starters change lanes for their second set.
    s.Verwerfen();
    s.Umgebung.Dialoge.Antworten = {mrJa};
    WettkampfStartStop(true);
    EXPECT_EQ(ersteFrage(s), QStringLiteral("Training fortsetzen ?"));
    s.Takt();
    EXPECT_EQ(w.Durchgang, 2);
    // Starter 2 is now announced on lane 1 and starter 1 on lane 2, with the same set-up as in
    // round one.
    EXPECT_TRUE(FolgeEnthalten(s.Gesendet(1), {{230, 2}, {34, 97, 2, 1, 5, 0}}));
    EXPECT_TRUE(FolgeEnthalten(s.Gesendet(2), {{230, 1}, {34, 97, 2, 1, 5, 0}}));
    satzSpielen(s, 1);
    satzSpielen(s, 2);
    s.Satzende(1);
    s.Satzende(2);
    EXPECT_EQ(w.Status, TWettkStatus::Angehalten);
    EXPECT_EQ(w.Spieler[1].AktSatzNr, 2);
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Total, 34);
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Satz[2].Bahn, 2);

    // Nobody plays a third round: the lanes are released and the end countdown runs.
    s.Verwerfen();
    s.Umgebung.Dialoge.Antworten = {mrJa};
    WettkampfStartStop(true);
    s.Takt(2);
    for (int bahn : {1, 2}) {
        EXPECT_TRUE(FolgeEnthalten(s.Gesendet(bahn), {{34, 109}, {34, 89}, {39}, {4}})) << bahn;
        EXPECT_EQ(w.BahnAktiv[bahn], 0);
    }
    EXPECT_EQ(w.InfoanzWert, 1);
    // The countdown alone does not finish the training; the status is checked as Fertig after the
    // end timer has fired.
    s.EndeTimer();
    EXPECT_EQ(w.Status, TWettkStatus::Fertig);
    EXPECT_EQ(w.Endstart2, 1);
    EXPECT_EQ(w.Spieler[2].Ergebnis1.Total, 34);
}

// A training scored in duels plays no Sudden Victory: a level set changes the round at once.
TEST(Training, DuellOhneSuddenVictory)
{
    TLiveSpiel s;
    TWettkDef &w = s.TrainingAnlegen();
    TLiveSpiel::DuelleSetzen(w);
    s.Umgebung.Dialoge.Antworten = {mrJa};
    WettkampfStartStop(true);
    s.Takt();
    s.Verwerfen();
    // Taken after the start prompt, so any further dialog, such as one for a Sudden Victory, would
    // raise the count.
    const size_t gefragt = s.Umgebung.Dialoge.Fragen.size();   // "Training starten ?"
    satzSpielen(s, 1);
    satzSpielen(s, 2);
    s.Satzende(1);
    s.Satzende(2);
    // Both lanes scored 17, so the duel is level. No WettkampfStartStop follows here: the tick
    // alone has to bring round 2.
    s.Takt();
    EXPECT_EQ(s.Umgebung.Dialoge.Fragen.size(), gefragt) << ersteFrage(s).toStdString();
    EXPECT_EQ(w.Spieler[1].SuddenVictorySatz, 0);
    EXPECT_EQ(w.Durchgang, 2);
    EXPECT_TRUE(FolgeEnthalten(s.Gesendet(1), {{230, 2}, {34, 97, 2, 1, 5, 0}}));
}

// Control variant 2 announces the starter after the lane code and sets up with [30, …].
TEST(Training, VorgabeMitSteuerungZwei)
{
    TLiveSpiel s(2);
    TWettkDef &w = s.TrainingAnlegen();
    s.Umgebung.Dialoge.Antworten = {mrJa};
    WettkampfStartStop(true);
    s.Takt();
    for (int bahn : {1, 2})
        EXPECT_TRUE(FolgeEnthalten(s.Gesendet(bahn), {{12, w.Spielkennung}, {230, bahn}, {30, 0, 0, 2, 1, 5, 0}})) << bahn;
    EXPECT_EQ(w.Status, TWettkStatus::Gestartet);
}

TEST(Training, StopUndFortsetzen)
{
    TLiveSpiel s;
    TWettkDef &w = s.TrainingAnlegen();
    // One answer each for the start, stop and continue prompts, which all come from the same call.
    s.Umgebung.Dialoge.Antworten = {mrJa, mrJa, mrJa};
    WettkampfStartStop(true);
    s.Takt();
    s.Verwerfen();
    WettkampfStartStop(true);
    EXPECT_EQ(ersteFrage(s), QStringLiteral("Training stoppen ?"));
    // The status changes within the call itself, while the lanes are told on the ticks that
    // follow.
    EXPECT_EQ(w.Status, TWettkStatus::Gestoppt);
    s.Takt(2);
    for (int bahn : {1, 2})
        EXPECT_TRUE(Enthalten(s.Gesendet(bahn), {34, 110})) << bahn;
    WettkampfStartStop(true);
    EXPECT_EQ(w.Status, TWettkStatus::Gestartet);
    s.Takt(2);
    for (int bahn : {1, 2})
        EXPECT_TRUE(Enthalten(s.Gesendet(bahn), {34, 109})) << bahn;
}

TEST(Training, BelegteBahnVerhindertDenStart)
{
    TLiveSpiel s;
    TWettkDef &w = s.TrainingAnlegen();
    // One occupied lane is enough to refuse the whole start: lane 2 is free but gets no frames
    // either.
    Bahnen[1].Zustand = 2;
    s.Umgebung.Dialoge.Antworten = {mrJa};
    WettkampfStartStop(true);
    EXPECT_EQ(ersteFrage(s), QStringLiteral("Auf diesen Bahnen ist bereits ein Spiel gestartet !"));
    s.Takt();
    EXPECT_TRUE(s.Gesendet(1).empty());
    EXPECT_TRUE(s.Gesendet(2).empty());
    EXPECT_EQ(w.Status, TWettkStatus::Neu);
    EXPECT_EQ(w.Durchgang, 0);
}

// The programmed picture of the next throw, by its kind and the previous throw's flags.
TEST(Training, ProgrammiertesKegelbild)
{
    struct TFall {
        int wurfart;
        std::uint16_t bild;
        std::uint8_t flags;   // of throw 1
        std::vector<std::vector<int>> erwartet;
    };
    // Kind 0 sends 81 and kind 1 sends 82 before the picture. Kind 2 sends nothing unless throw 1
    // carried flag 0x04, and then uses 82. The picture goes low byte first, so 0x0113 becomes
    // 0x13, 1. An empty picture sends nothing.
    const TFall faelle[] = {
        {0, 0x0013, 0, {{13, 81}, {13, 176, 19, 0}}},
        {1, 0x0013, 0, {{13, 82}, {13, 176, 19, 0}}},
        {2, 0x0013, 0, {}},
        {2, 0x0113, 0x04, {{13, 82}, {13, 176, 0x13, 1}}},
        {0, 0, 0, {}},
    };
    for (const TFall &f : faelle) {
        TLiveSpiel s;
        TWettkDef &w = s.TrainingAnlegen();
        TTrainingVorwDef &p = w.Spieler[1].Training.Programme[1].Programm;
        // Entry 2 belongs to the second throw, so its picture is due once throw 1 has been
        // recorded.
        p.Wurfart[2] = static_cast<quint16>(f.wurfart);
        p.Kegelbild[2] = f.bild;
        s.Umgebung.Dialoge.Antworten = {mrJa};
        WettkampfStartStop(true);
        s.Takt();
        s.Verwerfen();
        s.Wurf(1, 0x01FF, f.flags);
        // Only picture frames are kept, and the list is compared as a whole, so a repeated or
        // extra one fails too.
        std::vector<std::vector<int>> bilder;
        for (const auto &r : s.Gesendet(1))
            if (!r.empty() && r[0] == 13 && r.size() >= 2 && (r[1] == 81 || r[1] == 82 || r[1] == 176))
                bilder.push_back(r);
        EXPECT_EQ(bilder, f.erwartet) << f.wurfart << " " << f.bild;
    }
}

// The first throw's picture follows the set-up of a first set without practice.
TEST(Training, KegelbildDesErstenWurfsNachDerVorgabe)
{
    TLiveSpiel s;
    TWettkDef &w = s.TrainingAnlegen();
    TTrainingVorwDef &p = w.Spieler[2].Training.Programme[1].Programm;
    p.Wurfart[1] = 1;
    p.Kegelbild[1] = 0x0001;
    s.Umgebung.Dialoge.Antworten = {mrJa};
    WettkampfStartStop(true);
    s.Takt();
    EXPECT_TRUE(FolgeEnthalten(s.Gesendet(2), {{34, 97, 2, 1, 5, 0}, {13, 82}, {13, 176, 1, 0}}));
    // Starter 1 has no programmed picture, so lane 1 must get neither 81 nor 82.
    const auto bahn1 = s.Gesendet(1);
    EXPECT_FALSE(Enthalten(bahn1, {13, 82}) || Enthalten(bahn1, {13, 81}));
}

TEST(Training, UebernommeneWurfzahlFuelltBeideTeile)
{
    TLiveSpiel s;
    TWettkDef &w = s.TrainingAnlegen();
    w.Wurf1 = 20;
    w.Wurf2 = 5;
    s.Umgebung.Dialoge.Antworten = {mrJa};
    WettkampfStartStop(true);
    s.Takt();
    for (int i = 0; i < 3; ++i)
        s.Wurf(1, 0x0003);
    // Raises the count from 3 to 25, filling throws 4 to 25: the rest of the 20 in part 1 and all
    // 5 of part 2.
    TrainingBahn->WurfzahlUebernehmen(1, 25);
    const TSatzDef &satz = w.Spieler[1].Ergebnis1.Satz[1];
    EXPECT_EQ(Bahnen[1].Wurfnummer, 25);
    EXPECT_EQ(satz.Wurf, 25);
    for (int p = 1; p <= 25; ++p) {
        const char erwartet = p <= 3 ? '2' : 'k';
        EXPECT_EQ(Live::Wurfzeichen(1, p, 20), erwartet) << p;
        if (p > 3) {
            // None of the nine pin bits is set in 0x6000, so the filled throws add no pins and the
            // total stays 3 x 2 = 6.
            EXPECT_EQ(satz.Wuerfe.Wurfbild[p], 0x6000) << p;
            EXPECT_EQ(satz.Wuerfe.Wurfstatus[p], 16) << p;
        }
    }
    EXPECT_EQ(Bahnen[1].AbrWuerfe.text(), QStringLiteral("kkkkk"));
    EXPECT_EQ(satz.Total, 6);
}

// A foul counts as a warning in the Abräumen part only.
TEST(Training, UebertrittNurImAbraeumen)
{
    TLiveSpiel s;
    TWettkDef &w = s.TrainingAnlegen();
    s.Umgebung.Dialoge.Antworten = {mrJa};
    WettkampfStartStop(true);
    s.Takt();
    s.Wurf(1, 0x0003, 0x02);
    s.Wurf(1, 0x0003, 0x02);
    // The first two throws belong to part 1, where the foul flag 0x02 leaves the count at 0; the
    // third is the clearing throw and raises it to 1.
    EXPECT_EQ(w.Spieler[1].StartfolgeNr, 0);
    s.Wurf(1, 0x0003, 0x02);
    EXPECT_EQ(w.Spieler[1].StartfolgeNr, 1);
    EXPECT_EQ(w.Spieler[1].Startfolgetext.text(), QStringLiteral("V"));
}

} // namespace
