// The reminder window: rows sorted by time, the text panel of a row.
#include "club/erinnerung.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace {

// Checks that filling the reminder window sorts its rows by time and replaces the earlier rows,
// and that a double click shows a row's text in a panel until the panel is closed.
TEST(ErinnerungFenster, RowsAreSortedByTimeAndRefilledFromEmpty)
{
    TErinnerung f;
    f.Fuellen({{QTime(11, 0), QStringLiteral("B"), QStringLiteral("b")},
               {QTime(9, 15), QStringLiteral("A"), QString()}});
    ASSERT_EQ(f.Zeilen(), 2);
    EXPECT_EQ(f.Zeile(0), (QStringList{QStringLiteral("09:15"), QStringLiteral("A"), QString()}));
    EXPECT_EQ(f.Zeile(1).at(1), QStringLiteral("B"));
    f.Fuellen({{QTime(8, 0), QStringLiteral("C"), QString()}});
    EXPECT_EQ(f.Zeilen(), 1);
}

TEST(ErinnerungFenster, DoubleClickShowsTheRowsTextAlsoWhenEmpty)
{
    TErinnerung f;
    // In Qt a child counts as visible only while its window is shown, so the panel check needs
    // this call.
    f.show();
    f.Fuellen({{QTime(9, 0), QStringLiteral("A"), QStringLiteral("Schlüssel holen")},
               {QTime(10, 0), QStringLiteral("B"), QString()}});
    f.ListeDoppelklick(0);
    EXPECT_TRUE(f.PanelTermin->isVisible());
    EXPECT_EQ(f.MText->toPlainText(), QStringLiteral("Schlüssel holen"));
    // The panel still holds the text of row 0 here, so an empty field proves that it was replaced.
    f.ListeDoppelklick(1);
    EXPECT_TRUE(f.MText->toPlainText().isEmpty());
    f.PanelSchliessen();
    EXPECT_FALSE(f.PanelTermin->isVisible());
}

} // namespace
