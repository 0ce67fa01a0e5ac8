/*
 * Drives two lane-order dialogs through their widgets and public methods. The first test fills a
 * player grid, turns it into texts indexed 1 to 6 and feeds those texts to a second grid, which
 * must produce the same texts again. The second test binds an editor to a line edit and a player
 * record, clicks lanes and checks that Ok writes the sequence into the record.
 */
#include "engine/windows/startfolgen.h"
#include "foundation/records.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST(Spielerfolge, RotationstexteAusDemRaster)
{
    TSpielerfolge f;
    TRotationstexte leer;
    f.Aktivieren(1, 8, leer);
    EXPECT_EQ(f.Modell->columnCount(), 9) << "eight lane columns";
    EXPECT_EQ(f.Modell->rowCount(), 24);
    f.CSpieler->setCurrentIndex(0);                 // Heimspieler 1
    f.SpielerSetzen(0, 1);
    // The stored number is the combo index plus one: index 11 is written as 12 in the text below
    // and comes back as "Gastspieler 2".
    f.CSpieler->setCurrentIndex(11);                // Gastspieler 2
    f.SpielerSetzen(0, 2);
    f.CSpieler->setCurrentIndex(9);                 // Heimspieler 10
    f.SpielerSetzen(23, 7);                         // seventh lane: not stored
    f.SpielerSetzen(5, 0);                          // the round column keeps its number
    EXPECT_EQ(f.Modell->item(5, 0)->text(), QStringLiteral("6"));
    const TRotationstexte t = f.SpielerfolgeBilden();
    EXPECT_TRUE(t[1].startsWith(QStringLiteral("1,0,")));
    EXPECT_TRUE(t[2].startsWith(QStringLiteral("12,0,")));
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(t[k].endsWith(QStringLiteral(",0;")));
        // Each text holds 24 round values, each followed by a comma, and a closing "0;", so 24
        // commas in all.
        EXPECT_EQ(t[k].count(QLatin1Char(',')), 24);
    }
    // Also shows that the entry made on lane 7 did not spill into the sixth text.
    EXPECT_EQ(t[6], QString(QStringLiteral("0,").repeated(24) + QStringLiteral("0;")));

    TSpielerfolge g;
    g.Aktivieren(1, 8, t);
    EXPECT_EQ(g.Modell->item(0, 2)->text(), QStringLiteral("Gastspieler 2"));
    EXPECT_EQ(g.SpielerfolgeBilden(), t);
    g.AlleLoeschen();
    EXPECT_EQ(g.SpielerfolgeBilden()[1], t[6]);

    TSpielerfolge h;
    h.Aktivieren(4, 4, t);
    EXPECT_EQ(h.Modell->rowCount(), 0);
    EXPECT_EQ(h.SpielerfolgeBilden()[1], t[6]) << "no range: six texts of zeros";
}

TEST(Startfolgeeditor, KlicksBildenDieBahnfolge)
{
    TSpielerDef s;
    QLineEdit feld;
    TStartfolgeEditor f;
    int gezeichnet = 0;
    f.ZeileAnzeigen = [&](const TSpielerDef &) { ++gezeichnet; };
    f.Binden(&feld, &s, 5, 8, 2);
    // isVisibleTo is asked because the editor itself is never shown, which would make isVisible
    // false for its children.
    EXPECT_TRUE(f.ImageBahn[5]->isVisibleTo(&f));
    EXPECT_FALSE(f.ImageBahn[4]->isVisibleTo(&f));
    EXPECT_FALSE(f.LBahn[9]->isVisibleTo(&f));
    f.BahnKlicken(5);
    EXPECT_EQ(f.EStartfolge->text(), QStringLiteral("05"));
    f.BahnKlicken(3);
    EXPECT_EQ(f.EStartfolge->text(), QStringLiteral("05-03"));
    // Two lanes are already entered, so a third click starts the sequence again instead of
    // extending it.
    f.BahnKlicken(1);
    EXPECT_EQ(f.EStartfolge->text(), QStringLiteral("01"));
    f.BahnKlicken(7);
    EXPECT_TRUE(f.Ok());
    EXPECT_EQ(s.Startfolge[1], 1);
    EXPECT_EQ(s.Startfolge[2], 7);
    EXPECT_EQ(s.Startfolge[3], 0);
    // One call in total: binding and the four clicks trigger none, only Ok does.
    EXPECT_EQ(gezeichnet, 1);

    // The unreadable second part is stored as 0, replacing the 7 left by the previous Ok.
    f.EStartfolge->setText(QStringLiteral("03-x4"));
    EXPECT_TRUE(f.Ok());
    EXPECT_EQ(s.Startfolge[1], 3);
    EXPECT_EQ(s.Startfolge[2], 0);

    TStartfolgeEditor ohne;
    EXPECT_FALSE(ohne.Ok());
}

} // namespace
