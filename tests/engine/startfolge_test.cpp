/*
 * Checks how a starting order, the lanes a starter plays set by set, is built, written as text and
 * read back, and how the orders of many starters become a plan of rounds and lanes.
 * StartfolgeBilden makes the text for one starter from start kind, lane range and number of sets,
 * and StartfolgeLesen turns it into four numbers. The Durchgangsplan fixture stores these in the
 * starters, and DurchgangsbelegungBerechnen fills the table of lane and round from them. The
 * checking and message functions then judge that table, so the calculation has to run first.
 */
#include "engine/scoring/durchgangsplan.h"
#include "engine/scoring/startfolge.h"
#include "data/settings/einstellungen.h"
#include "slot_hilfe.h"

#include <gtest/gtest.h>

namespace {

// Collects the orders of starters 1 to anzahl, so that a whole kind can be compared with one list.
QStringList folgen(int art, int von, int bis, int saetze, int anzahl)
{
    QStringList r;
    for (int n = 1; n <= anzahl; ++n)
        r << StartfolgeBilden(n, art, von, bis, saetze);
    return r;
}

TEST(Startfolge, StandardfolgenDerStartarten)
{
    // The lanes are used in blocks of four. Starter 5 repeats the pattern of starter 1 with 4
    // added to each lane: 01-02-04-03 becomes 05-06-08-07.
    EXPECT_EQ(folgen(StartartClassic4, 1, 8, 4, 8),
              (QStringList{"01-02-04-03", "02-01-03-04", "03-04-02-01", "04-03-01-02", "05-06-08-07",
                           "06-05-07-08", "07-08-06-05", "08-07-05-06"}));
    // Each starter begins one lane further and wraps within his block; starter 5 opens the next
    // block.
    EXPECT_EQ(folgen(StartartZirkulaer4, 1, 8, 4, 5),
              (QStringList{"01-02-03-04", "02-03-04-01", "03-04-01-02", "04-01-02-03", "05-06-07-08"}));
    // One starter takes a whole block. Lanes 1 to 8 make two blocks, so starter 3 is back on the
    // first.
    EXPECT_EQ(folgen(StartartReihe, 1, 8, 4, 3), (QStringList{"01-02-03-04", "05-06-07-08", "01-02-03-04"}));
    // On six lanes both classic kinds must give the same list, with the pairs of lanes moving on
    // through all six.
    const QStringList sechs{"01-02-04-03", "02-01-03-04", "03-04-06-05", "04-03-05-06", "05-06-02-01", "06-05-01-02"};
    EXPECT_EQ(folgen(StartartClassic4, 1, 6, 4, 6), sechs);
    EXPECT_EQ(folgen(StartartClassic6, 1, 6, 4, 6), sechs);
    // This kind turns through the whole range and not from lane 1: starter 4 begins on 8 and goes
    // on with 5.
    EXPECT_EQ(folgen(StartartZirkulaer, 5, 8, 4, 4),
              (QStringList{"05-06-07-08", "06-07-08-05", "07-08-05-06", "08-05-06-07"}));
    EXPECT_EQ(folgen(StartartReihe, 5, 12, 4, 2), (QStringList{"05-06-07-08", "09-10-11-12"}));
    // The order ends after the number of sets, here two.
    EXPECT_EQ(folgen(StartartClassic4, 1, 8, 2, 2), (QStringList{"01-02", "02-01"}));
}

TEST(Startfolge, KeineFolgeWoDieArtNichtPasst)
{
    // Six lanes do not divide into blocks of four, so even starter 1, who would fit on lanes 1 to
    // 4, gets no order.
    EXPECT_EQ(StartfolgeBilden(1, StartartReihe, 1, 6, 4), QString());
    // The result depends on the starter as well as on the range: on the same 13 lanes starter 13
    // gets an order and starter 12 none.
    EXPECT_EQ(StartfolgeBilden(13, StartartClassic6, 1, 13, 4), QStringLiteral("13-12-08-09"));
    EXPECT_EQ(StartfolgeBilden(12, StartartClassic6, 1, 13, 4), QString());
    EXPECT_EQ(StartfolgeBilden(1, StartartClassic6, 1, 5, 4), QString());
    EXPECT_EQ(StartfolgeBilden(1, StartartClassic4, 1, 8, 1), QString());
    EXPECT_EQ(StartfolgeBilden(1, StartartFrei, 1, 8, 4), QString());
    EXPECT_EQ(StartfolgeBilden(1, StartartZirkulaer, 5, 4, 4), QString());   // empty range
    EXPECT_EQ(StartfolgeBilden(5, StartartClassic4, 1, 7, 4), QStringLiteral("05-06-08-07"));
    EXPECT_EQ(StartfolgeBilden(1, StartartReihe, 1, 3, 4), QString());       // no block of four
}

TEST(Startfolge, TextformHinUndZurueck)
{
    // A zero between two lanes is dropped, so 3 moves up from the third place to the second. Such
    // an order does not survive the way through the text.
    EXPECT_EQ(StartfolgeText({5, 0, 3, 0}), QStringLiteral("05-03"));
    EXPECT_EQ(StartfolgeText({12, 3, 0, 0}), QStringLiteral("12-03"));
    EXPECT_EQ(StartfolgeLesen(QStringLiteral("05-03-01-07")), (TStartfolge{5, 3, 1, 7}));
    // Reading is more generous than writing: single digits are accepted, missing sets become 0 and
    // a fifth lane is ignored.
    EXPECT_EQ(StartfolgeLesen(QStringLiteral("5-12")), (TStartfolge{5, 12, 0, 0}));
    EXPECT_EQ(StartfolgeLesen(QStringLiteral("01-02-03-04-05")), (TStartfolge{1, 2, 3, 4}));
    // An empty first set keeps its place through the text.
    EXPECT_EQ(StartfolgeLesen(StartfolgeText({0, 4, 0, 0})), (TStartfolge{0, 4, 0, 0}));

    // The text is kept up to the first character that breaks the pattern of two digits and a dash.
    // In 5-3 the dash stands where a second digit belongs, so 5 remains, while the unfinished
    // 05-03-0 still fits. Four lanes, 11 characters, are the most.
    EXPECT_EQ(StartfolgeBereinigen(QStringLiteral("5-3")), QStringLiteral("5"));
    EXPECT_EQ(StartfolgeBereinigen(QStringLiteral("05-03-0")), QStringLiteral("05-03-0"));
    EXPECT_EQ(StartfolgeBereinigen(QStringLiteral("05-03-01-07-09")), QStringLiteral("05-03-01-07"));
    EXPECT_EQ(StartfolgeBereinigen(QStringLiteral("05x03")), QStringLiteral("05"));
}

TEST(Startfolge, EinesStartersSetzenUndLesen)
{
    TSpielerDef s;
    StartfolgeSetzen(s, QStringLiteral("07-05-03-01"));
    EXPECT_EQ((TStartfolge{s.Startfolge[1], s.Startfolge[2], s.Startfolge[3], s.Startfolge[4]}), (TStartfolge{7, 5, 3, 1}));
    EXPECT_EQ(StartfolgeVon(s), QStringLiteral("07-05-03-01"));
    // a shorter order clears the later sets
    StartfolgeSetzen(s, QStringLiteral("02"));
    EXPECT_EQ(StartfolgeVon(s), QStringLiteral("02"));
    // The text alone would not show a leftover lane clearly, so the last place is checked
    // directly.
    EXPECT_EQ(s.Startfolge[4], 0);
}

TEST(Startfolge, Bahnbereich)
{
    struct Fall { const char *text; int von, bis; bool ok; };
    // Lanes 1 to 16 are valid. Both numbers are handed back even if the range is refused, as with
    // 0 and 4, and a text without numbers gives 0 and 0.
    const Fall faelle[] = {{"Bahn 1 bis 4", 1, 4, true},  {"Bahn 10 bis 16", 10, 16, true},
                           {"Bahn 1 und 2", 1, 2, true},  {"Bahn 3 bis 16", 3, 16, true},
                           {"Bahn 0 bis 4", 0, 4, false}, {"Bahn 1 bis 17", 1, 17, false},
                           {"", 0, 0, false},             {"Bahn", 0, 0, false}};
    for (const Fall &f : faelle) {
        // The start value -1 shows that both are written on failure too.
        int von = -1, bis = -1;
        EXPECT_EQ(BahnbereichLesen(QString::fromLatin1(f.text), von, bis), f.ok) << f.text;
        EXPECT_EQ(von, f.von) << f.text;
        EXPECT_EQ(bis, f.bis) << f.text;
    }
}

// A slot with lanes 1 to 4, four sets per change and the classic kind. A test changes these values
// before it calls starter, which builds the orders from them.
class Durchgangsplan : public ::testing::Test {
protected:
    std::unique_ptr<TWettkDef> w = LeererSlot();
    void SetUp() override
    {
        SpielerMax = 100;
        w->ErsteBahnPlan = 1;
        w->LetzteBahnPlan = 4;
        w->SaetzeProWechsel = 4;
        w->Startart = StartartClassic4;
    }
    // Makes starters 1 to anzahl ready and gives each the order of the slot's current kind and
    // range. Calling it again overwrites their orders.
    void starter(int anzahl)
    {
        w->StarterAnzahl = anzahl;
        for (int n = 1; n <= anzahl; ++n) {
            TSpielerDef &s = w->Spieler[n];
            s.Startbereit = 1;
            const TStartfolge f = StartfolgeLesen(StartfolgeBilden(n, w->Startart, w->ErsteBahnPlan, w->LetzteBahnPlan,
                                                                   w->SaetzeProWechsel));
            // The order that was read counts from 0, the starter's places from 1.
            for (int k = 1; k <= 4; ++k)
                s.Startfolge[k] = f[static_cast<std::size_t>(k - 1)];
        }
    }
};

TEST_F(Durchgangsplan, ZehnStarterAufVierBahnen)
{
    starter(10);
    // Starters 9 and 10 form the third group of four. Two groups of four rounds lie before it, so
    // its first round is 9.
    w->StarterVon = 9;
    w->Wurfzeit = 15;
    w->Wechselpause = 20;
    w->ProbeWert2 = 5;
    DurchgangsbelegungBerechnen(*w, 1, 10);
    // Ten starters on four lanes need three groups, and 3 * 4 sets make 12 rounds.
    EXPECT_EQ(w->Durchgaenge, 12);
    EXPECT_EQ(w->StartDurchgang, 9);
    // The first index is the lane, the second the round. Starter 5 stands on lane 1 in round 5
    // because the second group begins there.
    EXPECT_EQ(w->Bahnbelegung[1][1], 1);
    EXPECT_EQ(w->Bahnbelegung[2][1], 2);
    EXPECT_EQ(w->Bahnbelegung[1][5], 5);
    EXPECT_EQ(w->Bahnbelegung[1][9], 9);
    EXPECT_EQ(w->Bahnbelegung[3][9], 0);   // starters 11 and 12 are missing
    // Lanes left empty for want of starters are no fault of the plan.
    EXPECT_TRUE(DurchgangsbelegungPruefen(*w, 1, 10));
    // Round 5 begins after four sets of 15 minutes, 5 practice minutes and 20 minutes pause.
    EXPECT_NEAR(w->Spieler[5].Startzeit * 1440.0, 60 + 5 + 20, 1e-6);
}

TEST_F(Durchgangsplan, DoppeltBelegteBahnBleibtMarkiert)
{
    starter(3);
    // The orders from starter would not collide, so they are emptied and all three are put on lane
    // 2 for their first set.
    for (int n = 1; n <= 3; ++n)
        w->Spieler[n].Startfolge = {};
    for (int n = 1; n <= 3; ++n)
        w->Spieler[n].Startfolge[1] = 2;
    w->Spieler[2].Startbereit = 0;   // planned with the ready starter before him
    w->Spieler[3].Startbereit = 0;
    DurchgangsbelegungBerechnen(*w, 1, 3);
    // -1 marks a lane taken more than once. With three starters on it, the third must not put his
    // number over the mark.
    EXPECT_EQ(w->Bahnbelegung[2][1], -1);
    EXPECT_FALSE(DurchgangsbelegungPruefen(*w, 1, 3));
    EXPECT_EQ(DurchgangsbelegungFehler(*w, 1, 3), QStringLiteral("Bahn 2 ist im Durchgang 1 mehrfach belegt."));
}

TEST_F(Durchgangsplan, StarterOhneBahnIstUnbrauchbar)
{
    starter(2);
    w->Spieler[2].Startfolge = {};
    w->Spieler[2].Spielername.setText(QStringLiteral("Ute Roth"));
    DurchgangsbelegungBerechnen(*w, 1, 2);
    EXPECT_FALSE(DurchgangsbelegungPruefen(*w, 1, 2));
    EXPECT_EQ(DurchgangsbelegungFehler(*w, 1, 2), QStringLiteral("Startnummer 2 (Ute Roth) hat keine Bahn in der Startfolge."));
    // what the lane allocation says: no lanes, nobody ready, else the plan's fault
    EXPECT_EQ(BahnbelegungHinweis(*w, 1, 2), DurchgangsbelegungFehler(*w, 1, 2));
    for (int n = 1; n <= 2; ++n)
        w->Spieler[n].Startbereit = 0;
    // Starter 2 still has no lane, but the message that nobody is ready comes before the fault of
    // the plan.
    EXPECT_EQ(BahnbelegungHinweis(*w, 1, 2), QStringLiteral("Kein Spieler ist startbereit."));
    w->LetzteBahnPlan = 0;
    // Both other reasons still hold, so missing lanes are reported first of all.
    EXPECT_EQ(BahnbelegungHinweis(*w, 1, 2), QStringLiteral("Keine Bahnen gewählt."));
}

TEST_F(Durchgangsplan, BlockartenUnterVierBahnenUndLeererBereich)
{
    w->LetzteBahnPlan = 3;
    for (int art : {int(StartartZirkulaer4), int(StartartReihe)}) {
        w->Startart = art;
        starter(4);
        w->Spieler[1].Startfolge[1] = 1;
        // A leftover from an older plan, which the calculation has to clear even if it can place
        // nobody.
        w->Bahnbelegung[1][1] = 7;
        DurchgangsbelegungBerechnen(*w, 1, 4);   // no division by zero
        EXPECT_EQ(w->Durchgaenge, 0);
        EXPECT_EQ(w->Bahnbelegung[1][1], 0);
    }
    w->Startart = StartartClassic4;
    w->ErsteBahnPlan = 5;
    w->LetzteBahnPlan = 4;
    w->Durchgaenge = 3;
    DurchgangsbelegungBerechnen(*w, 1, 4);
    // With an empty range the calculation leaves the number of rounds alone, whereas three lanes
    // set it to 0 above.
    EXPECT_EQ(w->Durchgaenge, 3);
}

TEST(Startzeit, OhneSaetzeKeinGruppenzuschlag)
{
    TStartzeitVorgaben v;
    v.wurfzeit = 10;
    v.saetze = 0;
    v.pause = 20;
    // Without sets there is no group to count and the pause alone remains.
    EXPECT_EQ(StartminutenBerechnen(v, 3), 20);
    v.saetze = 2;
    v.probeWuerfe = 10;   // 0.4 minutes each, cut: 4
    // Round 3 lies one group of two sets after the start: 2 * 10 minutes, then 20 minutes pause
    // and 4 minutes practice.
    EXPECT_EQ(StartminutenBerechnen(v, 3), 20 + 24);
    v.wurfzeit = 1000;
    // The minutes wrap at midnight: 2000 + 24 = 2024, less 1440 gives 584.
    EXPECT_EQ(StartminutenBerechnen(v, 3), (2000 + 24) % 1440);
}

} // namespace
