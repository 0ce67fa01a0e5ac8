/*
 * Shows a prepared match in the single result form and checks labels, throw table and pin
 * pictures, then the editing lock and the throw statistics. The match data lives in global slots
 * reached by WettkDaten, so a test fills its slot first and the form finds the data by slot
 * number. The form is driven by calling its handlers directly, and each call works on the state
 * left by the one before, such as the current table cell.
 */
#include "foundation/records.h"
#include "foundation/state.h"
#include "lanes/results/einzelergebnis.h"
#include "support/scripted_dialogs.h"

#include <QGroupBox>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Set on every throw of the test data, so a miss is this bit without any pin bits.
constexpr quint16 W = 0x4000;

// The slot is reset first because the tests share it. Five throws in each part give the ten table
// rows expected later.
void spiel(TWettkDef &w)
{
    Zuruecksetzen(w);
    w.Art = TWettkArt::Mannschaftsspiel;
    w.Wurf1 = 5;
    w.Wurf2 = 5;
    w.Spielerliste[1] = 1;
    TSpielerDef &s = w.Spieler[1];
    s.Vorname = QStringLiteral("Jörg");
    s.Name = QStringLiteral("Müller");
    s.Heimspieler = 1;
    s.Eingewechselt = 1;
    s.Fertig = 1;
    // Only sets 1 and 3 are played, so the form has to hide boxes 2 and 4. The lanes are 5 and 7,
    // which makes a mix-up of set number and lane visible.
    for (int d : {1, 3}) {
        TSatzDef &satz = s.Ergebnis1.Satz[d];
        satz.Bahn = static_cast<quint8>(d + 4);
        // The totals are plain input and not added up from the throws below; 30 + 12 is the
        // expected 42 Holz.
        satz.Volle = 30;
        satz.Abr = 12;
        satz.Fehler = 2;
        auto &b = satz.Wuerfe.Wurfbild;
        b[1] = W | 0x1FF;      // all nine: full rack alley throw
        b[2] = W | 0x003;      // pins 1, 2: left alley
        b[3] = W;              // miss
        b[4] = W | 0x005;      // pins 1, 3: right alley
        b[5] = W | 0x001;
        b[6] = W | 0x00F;      // clearing part: pins 1-4 from a full rack
        b[7] = W;              // miss
        b[8] = W | 0x0F0;      // pins 5-8 of the rest
        b[9] = 0x2000 | W | 3; // keyed in as a value
        b[10] = W | 0x100;
    }
}

TEST(Einzelergebnis, SaetzeFehlerzaehlerUndWurfbild)
{
    ScriptedDialogs dialoge;
    // A reference into the global slot, so what spiel writes is what the form reads under number
    // 2.
    TWettkDef &w = WettkDaten(2);
    spiel(w);
    TEinzelergebnis f(2, 1);
    f.FormActivate();
    EXPECT_EQ(f.Name->text(), QStringLiteral("Jörg Müller"));
    EXPECT_FALSE(f.GBBahn[1]->isHidden());
    EXPECT_TRUE(f.GBBahn[2]->isHidden());
    EXPECT_FALSE(f.GBBahn[3]->isHidden());
    EXPECT_TRUE(f.GBBahn[4]->isHidden());
    EXPECT_EQ(f.GBBahn[3]->title(), QStringLiteral("Bahn 7"));
    EXPECT_EQ(f.ErgebnisBahn[1]->text(), QStringLiteral("42 Holz"));
    ASSERT_EQ(f.Modell->rowCount(), 10);
    // misses at throws 3 and 7: the column counts them, other rows stay empty
    EXPECT_EQ(f.Modell->item(2, 1)->text(), QStringLiteral("1"));
    // Rows count from 0 and throws from 1, so throw 7 is in row 6. The column holds the running
    // number of misses, here the second.
    EXPECT_EQ(f.Modell->item(6, 1)->text(), QStringLiteral("2"));
    EXPECT_TRUE(f.Modell->item(3, 1)->text().isEmpty());
    EXPECT_EQ(f.Modell->item(0, 0)->text(), QStringLiteral("9"));

    f.SBtnFehlerClick();
    EXPECT_EQ(f.ErgebnisBahn[1]->text(), QStringLiteral("2 Fehler"));
    EXPECT_EQ(f.Modell->item(2, 3)->text(), QStringLiteral("2"));   // highlighted

    // The current cell must be set before the click, as the picture belongs to the selected throw.
    // Row 8 is throw 9, the one carrying the 0x2000 bit.
    f.GridView->setCurrentIndex(f.Modell->index(8, 0));
    f.SBtnWurfbildClick();
    EXPECT_TRUE(f.ImageBahn[1]->isHidden());   // keyed value: no pin picture
    // Row 1 is throw 2 with pins 1 and 2, so there is a picture and the label shows 2 instead of
    // the total.
    f.GridView->setCurrentIndex(f.Modell->index(1, 0));
    f.GridViewCellClick();
    EXPECT_FALSE(f.ImageBahn[1]->isHidden());
    EXPECT_EQ(f.ErgebnisBahn[1]->text(), QStringLiteral("2"));
}

TEST(Einzelergebnis, FormularTutNichtsWaehrendEinSpielLaeuft)
{
    ScriptedDialogs dialoge;
    TWettkDef &w = WettkDaten(2);
    spiel(w);
    // Counts how often the editor is opened instead of showing it.
    struct TEditor : TWurflistenformularFehlt {
        int geoeffnet = 0;
        void Bearbeiten(TWettkDef &) override { ++geoeffnet; }
    } editor;
    // Declared after editor, so the replacement ends before the object it points to is destroyed.
    TPortErsatz<decltype(Wurflistenformular), IWurflistenformular> ersatz(Wurflistenformular, &editor);
    const int &geoeffnet = editor.geoeffnet;
    // A running game in another slot is enough to block editing in slot 2. It is set back below,
    // both for the second half of the test and because the slot outlives it.
    WettkDaten(5).SpielLaeuft = 1;
    TEinzelergebnis f(2, 1);
    f.MFormularClick();
    EXPECT_EQ(geoeffnet, 0);
    WettkDaten(5).SpielLaeuft = 0;
    f.MFormularClick();
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_TRUE(dialoge.anfragen().empty());
}

TEST(Einzelergebnis, StatistikDerGastspieler)
{
    TWettkDef &w = WettkDaten(2);
    spiel(w);
    w.Spielerliste[12] = 12;
    // The guest gets the same throws as the home player, so a difference in the counters comes
    // from the side alone.
    w.Spieler[12] = w.Spieler[1];
    w.Spieler[12].Heimspieler = 0;
    // With false only the guests are evaluated.
    TEinzelergebnisLogik::StatistikBerechnen(w, false);
    const auto &z = w.Spieler[12].Ergebnis1.Satz[1].Wuerfe.Statistikzaehler;
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Satz[1].Wuerfe.Statistikzaehler[1], 0);   // home side untouched
    int summe = 0;
    // Only checks that some class was counted, not which one.
    for (int k = 1; k <= 6; ++k)
        summe += z[k];
    EXPECT_GT(summe, 0);
    EXPECT_EQ(w.Spieler[12].Ergebnis1.Satz[1].Wuerfe.Ausgewertet[1], 1);
}

} // namespace
