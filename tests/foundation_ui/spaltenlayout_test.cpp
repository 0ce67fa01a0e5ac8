/*
 * Checks how column layouts are decoded from packed numbers, applied to a table header and written
 * back to the settings file. A number is width * 100 + position, and a minus sign means
 * right-aligned. DatenlistePlan works out the visible columns without a view, TDatenliste applies
 * such a layout to a data list, and SpaltenLaden and SpaltenSpeichern do it for a plain table
 * view. The two kinds differ in what a hidden column stores: 0 in the data list, the bare position
 * in the plain view.
 */
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "foundation/ui/spaltenlayout.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Stands in for font metrics: 7 pixels a character, so the expected widths don't depend on the
// machine's fonts.
int breite7(const QString &t)
{
    return static_cast<int>(t.size()) * 7;
}

// The settings file of one test.
struct Einstellungen {
    QTemporaryDir dir;
    QString alt = Einstellungsdatei;
    // The path is a global, so alt takes the old value before this body runs and the destructor
    // puts it back.
    Einstellungen() { Einstellungsdatei = dir.filePath(QStringLiteral("Varnix.inf")); }
    ~Einstellungen() { Einstellungsdatei = alt; }
    // -99 tells a key that was never written from one written as 0.
    int wert(const QString &key) { return IniFile(Einstellungsdatei).readInt(QStringLiteral("Anpassen"), key, -99); }
};

} // namespace

TEST(Datenliste, PlanNachPositionBreiteUndAusrichtung)
{
    TGridDef g;
    g.Wert[1] = -1512;   // right, position 12, width 15
    g.Wert[2] = 20001;   // position 1, width 200
    g.Wert[3] = 0;       // hidden
    g.Wert[4] = 5002;
    QStringList titel, felder;
    for (int i = 1; i <= 12; ++i) {
        titel << QStringLiteral("Spalte%1").arg(i);
        felder << QStringLiteral("F%1").arg(i);
    }
    g.Wert[12] = 10003;
    // Spalte4 asks for 50 but its caption needs 7 * 7 + 20 = 69, so 69 wins; Spalte2 keeps its
    // 200. Breite still holds the stored 15 for column 1, as the widening goes into the plan
    // alone.
    const auto plan = DatenlistePlan(g, titel, felder, breite7);
    EXPECT_EQ(g.Spaltenzahl, 12);
    EXPECT_EQ(g.Position[1], 12);
    EXPECT_EQ(g.Breite[1], 15);
    EXPECT_EQ(g.Rechts[1], 1);
    ASSERT_EQ(plan.size(), 4);
    EXPECT_EQ(plan[0], (TListenspalte{2, "Spalte2", "F2", 200, false}));
    EXPECT_EQ(plan[1], (TListenspalte{4, "Spalte4", "F4", 7 * 7 + 20, false}));   // widened to the caption
    EXPECT_EQ(plan[2].Nr, 12);
    EXPECT_EQ(plan[3], (TListenspalte{1, "Spalte1", "F1", 7 * 7 + 20, true}));

    TGridDef leer;
    EXPECT_TRUE(DatenlistePlan(leer, titel, felder, breite7).isEmpty());   // all keys missing
}

TEST(Datenliste, AufbauenUndSpeichern)
{
    Einstellungen e;
    QStandardItemModel m(0, 4);
    QTableView v;
    const QStringList felder{"ColCheck", "NAME", "ORT", "PLZ"};
    // Gives the model column of a field, or -1 for an unknown one. ColCheck is column 0, so NAME
    // is model column 1 and also g.Wert[1].
    TDatenliste liste(&v, [&](const QString &f) { return static_cast<int>(felder.indexOf(f)); });
    v.setModel(&m);
    TGridDef g;
    g.Wert[1] = 30002;    // NAME second
    g.Wert[2] = -12001;   // ORT first, right
    g.Wert[3] = 0;        // PLZ hidden
    EXPECT_EQ(liste.Aufbauen(g, {"Name", "Ort", "PLZ"}, {"NAME", "ORT", "PLZ"}), QStringLiteral("NAME"));
    QHeaderView *h = v.horizontalHeader();
    EXPECT_EQ(h->visualIndex(0), 0);   // mark column first
    EXPECT_EQ(h->sectionSize(0), 20);
    EXPECT_EQ(h->visualIndex(2), 1);
    EXPECT_EQ(h->visualIndex(1), 2);
    EXPECT_TRUE(h->isSectionHidden(3));
    EXPECT_EQ(h->sectionSize(1), 300);

    h->resizeSection(1, 250);
    h->setSectionHidden(2, true);
    liste.SpaltenSpeichern(g, QStringLiteral("AdresseSp"));
    // Width 250 at visual index 2; the mark column takes index 0, so the index equals the position
    // counted from 1. The keys count from 0: g.Wert[1] goes to AdresseSp0.
    EXPECT_EQ(g.Wert[1], 25002);
    EXPECT_EQ(g.Wert[2], 0);   // hidden in the data list: 0
    EXPECT_EQ(e.wert(QStringLiteral("AdresseSp0")), 25002);
    EXPECT_EQ(e.wert(QStringLiteral("AdresseSp1")), 0);
    EXPECT_EQ(e.wert(QStringLiteral("AdresseSp2")), -99);   // not shown before: not written
}

TEST(Tabellenansicht, LadenUndSpeichern)
{
    Einstellungen e;
    QStandardItemModel m(0, 3);
    QTableView v;
    v.setModel(&m);
    QHeaderView *h = v.horizontalHeader();
    for (int c = 0; c < 3; ++c)
        h->resizeSection(c, 77);
    TGridDef g;
    // -1 leaves a column as it is, unlike 0 in the data list, which hides it.
    for (int i = 1; i <= 31; ++i)
        g.Wert[i] = -1;   // missing keys
    SpaltenLaden(&v, g);
    for (int c = 0; c < 3; ++c) {
        EXPECT_FALSE(h->isSectionHidden(c));
        EXPECT_EQ(h->sectionSize(c), 77);
        EXPECT_EQ(h->visualIndex(c), c);
    }
    g.Wert[1] = 12002;   // to index 2, width 120
    g.Wert[2] = 1;       // index 1, width 0: hidden
    SpaltenLaden(&v, g);
    EXPECT_EQ(h->visualIndex(0), 2);
    EXPECT_EQ(h->sectionSize(0), 120);
    EXPECT_TRUE(h->isSectionHidden(1));

    SpaltenSpeichern(&v, g, QStringLiteral("StarterSp"));
    EXPECT_EQ(g.Wert[1], 12002);
    EXPECT_EQ(g.Wert[2], h->visualIndex(1));   // hidden: the plain tag
    EXPECT_EQ(e.wert(QStringLiteral("StarterSp1")), h->visualIndex(1));
    // g.Wert[3] is still -1 here, yet saving writes the column's real width and place.
    EXPECT_EQ(e.wert(QStringLiteral("StarterSp2")), 77 * 100 + h->visualIndex(2));
}
