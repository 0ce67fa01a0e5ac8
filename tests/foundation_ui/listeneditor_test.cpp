/*
 * Checks the list model in two ways: sorted under a live table view, and alone with rows that are
 * too short, too long or out of range. The model holds two orders at once, the one on screen and
 * the record order, and sorting changes only the first.
 */
#include "foundation/ui/listeneditor.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

QStringList spalte(const TListenModell &m, int c)
{
    QStringList t;
    for (int r = 0; r < m.rowCount(); ++r)
        t << m.Zeile(r).value(c);
    return t;
}

TEST(ListenModell, SortierenBehaeltFokusUndMarkenBeiIhrenZeilen)
{
    TListenModell m({QStringLiteral("Nr"), QStringLiteral("Name")});
    m.Setzen({{"2", "Roth"}, {"10", "Abel"}, {"1", "Abel"}});
    // Goes on screen between "2" and "10", but takes the last place in the record order, which the
    // later checks rely on.
    m.Einfuegen(1, {"3", "Zorn"});
    QTableView v;
    v.setModel(&m);
    v.setSelectionBehavior(QAbstractItemView::SelectRows);
    v.setSelectionMode(QAbstractItemView::ExtendedSelection);
    v.setCurrentIndex(m.index(0, 0));   // "2" Roth
    v.selectionModel()->select(m.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);   // "3" Zorn

    m.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(spalte(m, 0), QStringList({"1", "10", "2", "3"}));   // text order
    EXPECT_EQ(m.Zeile(v.currentIndex().row()).value(1), QStringLiteral("Roth"));
    QStringList markiert;
    for (const QModelIndex &i : v.selectionModel()->selectedRows())
        markiert << m.Zeile(i.row()).value(1);
    markiert.sort();
    EXPECT_EQ(markiert, QStringList({"Roth", "Zorn"}));

    // equal names keep their order, descending too
    m.sort(1, Qt::DescendingOrder);
    // The two Abel rows come out as 1, 10, as the sort before left them, though they were loaded
    // as 10, 1.
    EXPECT_EQ(spalte(m, 0), QStringList({"3", "2", "1", "10"}));

    // the record order: loaded rows, then the inserted one
    m.InSatzfolge();
    EXPECT_EQ(spalte(m, 0), QStringList({"2", "10", "1", "3"}));
    m.sort(0);
    EXPECT_EQ(m.ZeilenInSatzfolge().value(3), QStringList({"3", "Zorn"}));
}

TEST(ListenModell, ZeilenHabenImmerAlleSpalten)
{
    TListenModell m({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // A short row is filled with empty cells and a long one cut, so "ueber" is dropped.
    m.Setzen({{"x"}, {"y", "z", "w", "ueber"}});
    EXPECT_EQ(m.Zeile(0), QStringList({"x", "", ""}));
    EXPECT_EQ(m.Zeile(1), QStringList({"y", "z", "w"}));
    EXPECT_EQ(m.Zeile(-1), QStringList({"", "", ""}));
    EXPECT_EQ(m.Zeile(2), QStringList({"", "", ""}));
    m.Entfernen(5);   // outside: nothing
    m.ZeileSetzen(7, {"q"});
    EXPECT_EQ(m.rowCount(), 2);
}

} // namespace
