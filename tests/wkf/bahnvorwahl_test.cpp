/*
 * Checks the text built for a lane range and the small editor window that keeps a list of such
 * ranges for a combo box. Each window test starts from a combo holding two ranges with the second
 * one current, binds the window to it and then calls the button handlers directly. Edits collect
 * in the window's own list, and closing the window or taking over a row brings the result to the
 * combo.
 */
#include "engine/windows/bahnvorwahl.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

TEST(Bahnvorwahl, BereichstextAusZweiBahnen)
{
    EXPECT_EQ(BahnbereichText(1, 2), QStringLiteral("Bahn 1 und 2"));
    EXPECT_EQ(BahnbereichText(1, 4), QStringLiteral("Bahn 1 bis 4"));
    // One lane alone or a reversed range gives no text, and the editor below refuses the same
    // inputs.
    EXPECT_EQ(BahnbereichText(3, 3), QString());
    EXPECT_EQ(BahnbereichText(4, 2), QString());
}

class Bahnvorwahlfenster : public ::testing::Test {
protected:
    ScriptedDialogs dialoge;
    QComboBox combo;
    TBahnVorwahl f;
    void SetUp() override
    {
        combo.addItems({QStringLiteral("Bahn 1 bis 4"), QStringLiteral("Bahn 5 und 6")});
        combo.setCurrentIndex(1);
        f.Binden(&combo);
    }
    void eingeben(const char *von, const char *bis)
    {
        f.EVon->setText(QString::fromLatin1(von));
        f.EBis->setText(QString::fromLatin1(bis));
    }
};

TEST_F(Bahnvorwahlfenster, NeuAendernUndAbgelehnteEingaben)
{
    f.NeuClick();
    eingeben("3", "3");
    // A refused input leaves the editor open, so the next pair can be typed without another
    // NeuClick.
    EXPECT_FALSE(f.EditorOk());
    eingeben("4", "2");
    EXPECT_FALSE(f.EditorOk());
    eingeben("1", "2");
    EXPECT_TRUE(f.EditorOk());
    EXPECT_EQ(f.Eintraege(), (QStringList{"Bahn 1 bis 4", "Bahn 5 und 6", "Bahn 1 und 2"}));

    f.Liste->setCurrentIndex(f.Liste->model()->index(0, 0));
    f.AendernClick();
    EXPECT_EQ(f.EVon->text(), QStringLiteral("1"));
    EXPECT_EQ(f.EBis->text(), QStringLiteral("4"));
    eingeben("1", "8");
    EXPECT_TRUE(f.EditorOk());
    EXPECT_EQ(f.Eintraege().first(), QStringLiteral("Bahn 1 bis 8"));

    f.NeuClick();
    f.AbbrechenClick();
    EXPECT_EQ(f.Eintraege().size(), 3) << "a cancelled new row goes again";
}

TEST_F(Bahnvorwahlfenster, EinfuegenAbbrechenAendertNichts)
{
    f.Liste->setCurrentIndex(f.Liste->model()->index(0, 0));
    f.KopierenClick();
    f.Liste->clearSelection();
    f.EinfuegenClick();
    EXPECT_EQ(f.EVon->text(), QStringLiteral("1"));
    EXPECT_EQ(f.EBis->text(), QStringLiteral("4"));
    f.AbbrechenClick();
    EXPECT_EQ(f.Eintraege(), (QStringList{"Bahn 1 bis 4", "Bahn 5 und 6"}));
}

TEST_F(Bahnvorwahlfenster, SchliessenNachLoeschenDesAktuellen)
{
    f.Liste->selectAll();
    // 6 confirms and 7 declines. The questions run from the last row upwards, so "Bahn 5 und 6" is
    // deleted and "Bahn 1 bis 4" stays.
    dialoge.antworten(6).antworten(7);
    f.LoeschenClick();
    EXPECT_EQ(dialoge.anfragen().front().zeile1, QStringLiteral("Datensatz Bahn 5 und 6 wirklich löschen ?"));
    f.SchliessenClick();
    EXPECT_EQ(combo.count(), 1);
    // The deleted range was the combo's current one, so nothing is selected afterwards rather than
    // the remaining row.
    EXPECT_EQ(combo.currentIndex(), -1);

    f.Binden(&combo);
    f.Liste->setCurrentIndex(f.Liste->model()->index(0, 0));
    f.UebernehmenClick();
    EXPECT_EQ(combo.currentText(), QStringLiteral("Bahn 1 bis 4"));
}

} // namespace
