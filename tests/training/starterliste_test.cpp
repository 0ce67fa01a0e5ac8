// The starter order of a training: clipboard and undo, moves, start readiness, the count that
// follows the names, cleaning the list.
#include "foundation/state.h"
#include "training/starterliste.h"
#include "training/trainingspeicher.h"
#include "data/settings/einstellungen.h"
#include "trainingsslot.h"

#include <gtest/gtest.h>

using namespace starterliste;

namespace {

// Every test starts with S1 to S5 on positions 1 to 5. The clipboard position and the undo code
// are globals, so they are reset before and after each test; otherwise one test could undo a
// command of another.
class StarterlisteTest : public TrainingsslotTest {
protected:
    void SetUp() override
    {
        TrainingsslotTest::SetUp();
        for (int p = 1; p <= 5; ++p)
            NameSetzen(*w, p, QStringLiteral("S%1").arg(p));
        AblagePosition = 0;
        Rueckgaengigcode = 0;
    }
    void TearDown() override
    {
        TrainingsslotTest::TearDown();
        AblagePosition = 0;
        Rueckgaengigcode = 0;
    }
    // The names of positions 1..n, "" for an empty starter.
    QStringList namen(int n)
    {
        QStringList l;
        for (int p = 1; p <= n; ++p)
            l << Starter(*w, p)->Name;
        return l;
    }
    // The start number must equal the position after each reordering, also on emptied positions.
    void nummernPruefen(int n)
    {
        for (int p = 1; p <= n; ++p)
            EXPECT_EQ(Starter(*w, p)->Startnr, p) << p;
    }
};

} // namespace

TEST_F(StarterlisteTest, AusschneidenUndRueckgaengig)
{
    ASSERT_TRUE(Ausschneiden(*w, 3));
    EXPECT_EQ(namen(5), (QStringList{"S1", "S2", "S4", "S5", ""}));
    EXPECT_EQ(w->StarterAnzahl, 5);
    // The code holds command and position together: 1000 + 3 for a cut, and 2000 + 7 for the data
    // pasted in a later test. There is one level of undo, so after it the code is 0 and a second
    // call fails.
    EXPECT_EQ(Rueckgaengigcode, 1003);
    nummernPruefen(5);
    ASSERT_TRUE(Rueckgaengig(*w));
    EXPECT_EQ(namen(5), (QStringList{"S1", "S2", "S3", "S4", "S5"}));
    EXPECT_EQ(Rueckgaengigcode, 0);
    EXPECT_FALSE(Rueckgaengig(*w));
}

TEST_F(StarterlisteTest, VerschiebenDesZweitenAufZeileVier)
{
    // S2 ends up on position 4 itself, with S3 and S4 moving up. The count grows from 5 to 6 and
    // leaves an empty starter at the end.
    ASSERT_TRUE(Verschieben(*w, 2, 4));
    EXPECT_EQ(namen(6), (QStringList{"S1", "S3", "S4", "S2", "S5", ""}));
    EXPECT_EQ(w->StarterAnzahl, 6);
    EXPECT_EQ(Rueckgaengigcode, 0);   // a move cannot be undone
    nummernPruefen(6);
}

TEST_F(StarterlisteTest, EinfuegenHinterDerListeUndOhneAblage)
{
    // Position 8 lies beyond the count of 5, so the gap at 6 and 7 is filled with empty starters.
    ASSERT_TRUE(Einfuegen(*w, 8));
    EXPECT_EQ(w->StarterAnzahl, 8);
    EXPECT_EQ(namen(8), (QStringList{"S1", "S2", "S3", "S4", "S5", "", "", ""}));   // never-filled clipboard
    ASSERT_TRUE(Kopieren(*w, 1));
    ASSERT_TRUE(DatenEinfuegen(*w, 7));
    EXPECT_EQ(Starter(*w, 7)->Name, "S1");
    EXPECT_EQ(Rueckgaengigcode, 2007);
    ASSERT_TRUE(Rueckgaengig(*w));
    EXPECT_TRUE(Starter(*w, 7)->Name.isEmpty());
}

TEST_F(StarterlisteTest, BefehleAufGestartetenStarternWerdenAbgelehnt)
{
    Starter(*w, 2)->Eingewechselt = 1;
    EXPECT_FALSE(Ausschneiden(*w, 2));
    EXPECT_FALSE(DatenLoeschen(*w, 2));
    EXPECT_FALSE(AblegenErlaubt(*w, 2));
    w->StarterVon = 4;
    EXPECT_FALSE(AblegenErlaubt(*w, 3));   // before the first planned position
    EXPECT_TRUE(AblegenErlaubt(*w, 4));
    // readiness of a starter followed by a finished, start-ready one
    Starter(*w, 5)->Startbereit = 1;
    Starter(*w, 5)->Fertig = 1;
    EXPECT_FALSE(StartbereitUmschalten(*w, 3));
    Starter(*w, 5)->Fertig = 0;
    EXPECT_TRUE(StartbereitUmschalten(*w, 3));
    EXPECT_EQ(Starter(*w, 3)->Startbereit, 1);
    Starter(*w, 3)->Startfolge[1] = 4;
    // Switching readiness off again also clears the planned lane, here from 4 to 0.
    EXPECT_TRUE(StartbereitUmschalten(*w, 3));
    EXPECT_EQ(Starter(*w, 3)->Startfolge[1], 0);
}

TEST_F(StarterlisteTest, AnzahlFolgtDenNamen)
{
    // Emptying positions inside the list leaves the count at 5, because position 5 still has a
    // name.
    NameSetzen(*w, 4, QString());
    NameSetzen(*w, 3, QString());
    EXPECT_EQ(w->StarterAnzahl, 5);
    NameSetzen(*w, 5, QString());
    EXPECT_EQ(w->StarterAnzahl, 2);   // the last name emptied: down past the empty positions
    NameSetzen(*w, 9, "Neu");
    EXPECT_EQ(w->StarterAnzahl, 9);
    EXPECT_EQ(Starter(*w, 9)->Spielername.text(), "Neu");
}

TEST_F(StarterlisteTest, BereinigenBehaeltStartbereiteUndSpielende)
{
    // Positions 1, 2 and 4 stay and close up; 3 and 5 are neither start-ready nor on a lane and
    // disappear.
    Starter(*w, 1)->Startbereit = 1;
    Starter(*w, 2)->Eingewechselt = 1;   // on a lane, not start-ready
    Starter(*w, 4)->Startbereit = 1;
    Bereinigen(*w);
    EXPECT_EQ(namen(3), (QStringList{"S1", "S2", "S4"}));
    EXPECT_EQ(w->StarterAnzahl, 3);
    nummernPruefen(5);
}
