/*
 * Checks how a lane change plan is chosen, read and refused, plus the small settings helpers
 * around it. The PlanWahl tests first fill a slot with planned lanes, set mode, players per team
 * and coordination. BahnwechselPlanWaehlen then stores a plan number in the slot, and the lookups
 * by lane and round work from that number, so they only make sense after the choice. Home players
 * carry the numbers 1 upwards, guests 11 upwards, and 0 stands for an idle lane.
 */
#include "engine/slots/bahnwechselplan.h"
#include "engine/slots/vorgaben.h"
#include "slot_hilfe.h"
#include "support/engine/aufzeichnende_ports.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Shape of every built-in table: each player of both sides plays `saetze` sets, no player
// twice in one round, and nothing beyond the table's rounds.
struct PlanForm {
    TPlan plan;
    int positionen;
    int runden;
    int spieler;
    int saetze;
};

// Walks each table cell by cell and counts how often a player appears. Plan A has 2 lanes x 4
// rounds = 8 cells for 8 players with one set each, so it is full. The L tables have 4 x 6 = 24
// cells for 10 x 2 = 20 sets, so four cells must be 0.
TEST(Bahnwechselplan, AlleTabellenSindVollstaendig)
{
    const PlanForm formen[] = {
        {TPlan::A, 2, 4, 4, 1},   {TPlan::B, 2, 6, 6, 1},   {TPlan::C, 2, 8, 4, 2},   {TPlan::D, 2, 10, 5, 2},
        {TPlan::E, 2, 12, 6, 2},  {TPlan::F, 2, 16, 4, 4},  {TPlan::G, 2, 20, 5, 4},  {TPlan::H, 2, 24, 6, 4},
        {TPlan::I, 4, 2, 4, 1},   {TPlan::J, 4, 3, 6, 1},   {TPlan::K, 4, 4, 4, 2},   {TPlan::L0, 4, 6, 5, 2},
        {TPlan::L1, 4, 6, 5, 2},  {TPlan::L2, 4, 6, 5, 2},  {TPlan::L3, 4, 6, 5, 2},  {TPlan::M, 4, 6, 6, 2},
        {TPlan::N, 4, 8, 4, 4},   {TPlan::O, 4, 12, 6, 4},  {TPlan::P, 4, 8, 4, 4},   {TPlan::Q, 4, 12, 6, 4},
        {TPlan::R, 6, 4, 6, 2},   {TPlan::S, 6, 8, 6, 4},   {TPlan::T, 6, 8, 6, 4},   {TPlan::U, 4, 16, 8, 4},
        {TPlan::V0, 6, 12, 8, 4}, {TPlan::V1, 6, 12, 8, 4}, {TPlan::V2, 6, 12, 8, 4}, {TPlan::V3, 6, 12, 8, 4},
    };
    for (const PlanForm &f : formen) {
        SCOPED_TRACE(PlanName(f.plan));
        const TPlanTabelle *t = PlanTabelle(f.plan);
        // Must stop the test here, since the table is dereferenced below.
        ASSERT_NE(t, nullptr);
        std::map<int, int> saetze;
        for (int d = 1; d <= PlanDurchgaenge; ++d) {
            std::map<int, int> inRunde;
            // Runs over the full table size and not just the plan's own, so a stray entry behind
            // the last lane or round is found.
            for (int p = 1; p <= PlanPositionen; ++p) {
                const int e = PlanEintrag(*t, p, d);
                if (p > f.positionen || d > f.runden) {
                    EXPECT_EQ(e, 0);
                    continue;
                }
                // An idle lane is legal and must not be counted as a player.
                if (e == 0)
                    continue;
                // The map is new for each round, so a player on two lanes at once reaches 2 here.
                EXPECT_EQ(++inRunde[e], 1) << "round " << d;
                ++saetze[e];
            }
        }
        // Has to come before the loop below, because operator[] inserts a missing player with 0
        // and would change the size. Together the two checks also rule out any foreign player
        // number.
        EXPECT_EQ(static_cast<int>(saetze.size()), 2 * f.spieler);
        for (int i = 1; i <= f.spieler; ++i) {
            EXPECT_EQ(saetze[i], f.saetze) << "home " << i;
            EXPECT_EQ(saetze[10 + i], f.saetze) << "guest " << i;
        }
    }
    // These two values have no built-in table; callers must expect null for them.
    EXPECT_EQ(PlanTabelle(TPlan::Keine), nullptr);
    EXPECT_EQ(PlanTabelle(TPlan::Startfolgen), nullptr);
}

class PlanWahl : public ::testing::Test {
protected:
    std::unique_ptr<TWettkDef> w = LeererSlot();
    // Sets the planned block only. ErsteBahn and LetzteBahn are separate fields, which the first
    // test checks after the plan is chosen.
    void bahnen(int von, int bis)
    {
        w->ErsteBahnPlan = static_cast<quint8>(von);
        w->LetzteBahnPlan = static_cast<quint8>(bis);
    }
    TPlan plan() const { return static_cast<TPlan>(w->Bahnwechselplan); }
};

TEST_F(PlanWahl, FuenfSpielerZweiSaetzeKoordinationRechts)
{
    bahnen(1, 4);
    w->Saetze = 2;
    w->SpielerJeMannschaft = 5;
    w->Bahnwahl = 1;
    ASSERT_TRUE(BahnwechselPlanWaehlen(*w));
    EXPECT_EQ(plan(), TPlan::L1);
    EXPECT_EQ(w->ErsteBahn, 1);
    EXPECT_EQ(w->LetzteBahn, 4);
    auto runde = [&](int d) {
        std::array<int, 4> r{};
        for (int b = 1; b <= 4; ++b)
            r[static_cast<std::size_t>(b - 1)] = BahnwechselPlanSpieler(*w, b, d);
        return r;
    };
    // The four idle cells of this plan all lie in rounds 1 and 2, on lanes 1 and 2. An even round
    // shown here repeats the round before it with the lanes of each pair swapped.
    EXPECT_EQ(runde(1), (std::array<int, 4>{0, 0, 1, 11}));
    EXPECT_EQ(runde(2), (std::array<int, 4>{0, 0, 11, 1}));
    EXPECT_EQ(runde(5), (std::array<int, 4>{4, 14, 5, 15}));
    EXPECT_EQ(runde(6), (std::array<int, 4>{14, 4, 15, 5}));
    // The lanes of the block take round 1: lanes 1 and 2 stay idle.
    w->Lanebits[5] = 7;
    // The 7 on lane 5 is a marker: the lane lies outside the block 1-4, so filling the block must
    // leave it alone.
    w->Durchgang = 1;
    EXPECT_TRUE(BahnSpielerSetzen(*w));
    EXPECT_EQ((std::array<int, 5>{w->Lanebits[1], w->Lanebits[2], w->Lanebits[3], w->Lanebits[4], w->Lanebits[5]}),
              (std::array<int, 5>{0, 0, 1, 11, 7}));
    // After the last round nobody plays; no column beyond the plan is read.
    w->Durchgang = 26;
    EXPECT_FALSE(BahnSpielerSetzen(*w));
    // Lane 3 still held player 1 from round 1, so the 0 shows that the lanes are cleared even when
    // the call returns false.
    EXPECT_EQ(w->Lanebits[3], 0);
    // No round 0, none after 25 and no lane outside the block.
    EXPECT_EQ(BahnwechselPlanSpieler(*w, 3, 0), 0);
    EXPECT_EQ(BahnwechselPlanSpieler(*w, 3, 26), 0);
    EXPECT_EQ(BahnwechselPlanSpieler(*w, 5, 1), 0);
}

TEST_F(PlanWahl, OhnePassendeTabelle)
{
    struct Fall { int von, bis, satzart, spieler, koordination; bool streich; bool ok; TPlan ergebnis; };
    // A return of true does not prove that a plan was found: three rows succeed and merely keep K.
    // The row with lanes 3 to 8 shows that the width of the block counts, six lanes here, and not
    // its first lane.
    const Fall faelle[] = {
        {1, 6, 1, 6, 0, false, false, TPlan::K},   // six lanes with "1 Satz": refused, plan kept
        {1, 4, 1, 5, 0, false, true, TPlan::K},    // five players with "1 Satz": kept, success
        {1, 3, 2, 6, 0, false, true, TPlan::K},    // three lanes: kept, success
        {1, 4, 2, 5, 7, false, true, TPlan::K},    // coordination outside 0-3: kept
        {1, 4, 0, 6, 0, false, false, TPlan::K},   // no set mode
        {1, 8, 0, 8, 0, true, false, TPlan::K},    // dropped results on eight lanes
        {1, 4, 3, 6, 0, false, true, TPlan::O},
        {3, 8, 4, 6, 0, false, true, TPlan::T},
        {1, 6, 0, 8, 2, true, true, TPlan::V2},
        {1, 2, 3, 5, 0, false, true, TPlan::G},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.von * 100 + f.bis);
        bahnen(f.von, f.bis);
        w->Saetze = f.satzart;
        w->SpielerJeMannschaft = f.spieler;
        w->Bahnwahl = f.koordination;
        w->SatzpunkteOption2 = f.streich;
        // Set again for every row, otherwise the result of the row before would pass for a kept
        // plan.
        w->Bahnwechselplan = static_cast<int>(TPlan::K);
        EXPECT_EQ(BahnwechselPlanWaehlen(*w), f.ok);
        EXPECT_EQ(plan(), f.ergebnis);
    }
}

TEST_F(PlanWahl, EigeneRotationDerWurfvorwahl)
{
    TAufzeichnendePorts ports;
    TWurfvorwahlZeile z;
    z.Bezeichnung = QStringLiteral("Frei");
    // Entry 0 belongs to the first lane of the block and entry 1 to the second. Lane 5 in round 3
    // therefore reads the third number of "1,11,2,12;", which is 2, and lane 6 in round 4 the
    // fourth of "11,1,12,2;", also 2.
    z.Startfolge[0] = QStringLiteral("1,11,2,12;");
    z.Startfolge[1] = QStringLiteral("11,1,12,2;");
    ports.wurfvorwahlen.zeilen.push_back(z);
    bahnen(5, 6);
    w->Saetze = 5;
    w->Wurfvorwahl = QStringLiteral("Frei");
    ASSERT_TRUE(BahnwechselPlanWaehlen(*w));
    EXPECT_EQ(plan(), TPlan::Startfolgen);
    EXPECT_EQ(BahnwechselPlanSpieler(*w, 5, 3), 2);
    EXPECT_EQ(BahnwechselPlanSpieler(*w, 6, 4), 2);

    w->Wurfvorwahl = QStringLiteral("frei");   // exact name only
    EXPECT_FALSE(BahnwechselPlanWaehlen(*w));
}

TEST_F(PlanWahl, StartOhnePlanWirdAbgelehnt)
{
    TAufzeichnendePorts ports;
    ScriptedDialogs dialoge;
    // Three lanes keep an earlier plan of four lanes: the start must not run on it.
    bahnen(1, 3);
    w->Saetze = 2;
    w->SpielerJeMannschaft = 6;
    w->Bahnwechselplan = static_cast<int>(TPlan::M);
    // Choosing a plan for three lanes reports success and keeps M, so the start check cannot rely
    // on that result alone. It clears the plan to 0 and shows one hint.
    EXPECT_FALSE(BahnwechselPlanFuerStart(*w));
    EXPECT_EQ(w->Bahnwechselplan, 0);
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);

    // Five players with "1 Satz" have no table; the plan of six players must not be used.
    bahnen(1, 4);
    w->Saetze = 1;
    w->SpielerJeMannschaft = 5;
    // Planted again because the first refusal left 0, which would hide a plan that is wrongly
    // kept.
    w->Bahnwechselplan = static_cast<int>(TPlan::J);
    EXPECT_FALSE(BahnwechselPlanFuerStart(*w));
    EXPECT_EQ(w->Bahnwechselplan, 0);
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 2);

    // The block is still lanes 1-4 and the plan is 0, so M can only come from a new choice. The
    // hint count stays at 2.
    w->Saetze = 2;
    w->SpielerJeMannschaft = 6;
    EXPECT_TRUE(BahnwechselPlanFuerStart(*w));
    EXPECT_EQ(plan(), TPlan::M);
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 2);
}

TEST(Probevorwahl, ZahlUndArt)
{
    auto w = LeererSlot();
    struct Fall { const char *text; int wuerfe; int minuten; };
    // A number goes to the throws or to the minutes depending on the text behind it. "120 Wurf"
    // gives 12, the first two digits.
    const Fall faelle[] = {{"5 min.", 0, 5}, {"10 Wurf", 10, 0}, {"120 Wurf", 12, 0}, {"frei", 0, 0}, {"Wurf", 0, 0}};
    for (const Fall &f : faelle) {
        w->Probe = QString::fromLatin1(f.text);
        // The 99 shows that both values are written on each call, also when the text holds no
        // number.
        w->ProbeWert1 = w->ProbeWert2 = 99;
        ProbevorwahlLesen(*w);
        EXPECT_EQ(w->ProbeWert1, f.wuerfe) << f.text;
        EXPECT_EQ(w->ProbeWert2, f.minuten) << f.text;
    }
}

TEST(Bahnkoordination, EintraegeNachSpielern)
{
    auto w = LeererSlot();
    w->ErsteBahnPlan = 1;
    w->LetzteBahnPlan = 4;
    w->SpielerJeMannschaft = 5;
    TBahnkoordinationWahl k = BahnkoordinationEintraege(*w);
    ASSERT_EQ(k.eintraege.size(), 4);
    // Entry 1 is the text for the value 1 in Bahnwahl, the one that leads to plan L1 above.
    EXPECT_EQ(k.eintraege[1], QStringLiteral("2 Bahnen rechts bei Spielbeginn"));
    EXPECT_TRUE(k.aktiv);
    w->SpielLaeuft = 1;
    EXPECT_FALSE(BahnkoordinationEintraege(*w).aktiv);
    w->SpielerJeMannschaft = 6;
    EXPECT_TRUE(BahnkoordinationEintraege(*w).eintraege.isEmpty());

    // The call returns the number of visible rows for a list index and also writes it to the slot:
    // index 1 turns the 6 into 5. An index without an entry returns 0 and leaves the 5 in place.
    EXPECT_EQ(SpielerzeilenSichtbar(*w, 1), 5);
    EXPECT_EQ(w->SpielerJeMannschaft, 5);
    EXPECT_EQ(SpielerzeilenSichtbar(*w, 7), 0);
    EXPECT_EQ(w->SpielerJeMannschaft, 5);
    w->SatzpunkteOption2 = 1;
    EXPECT_EQ(SpielerzeilenSichtbar(*w, 0), 8);
}

} // namespace
