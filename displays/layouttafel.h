#pragma once
// A layout grid of the info display window: only its column heads, whose widths are set by
// dragging and whose visibility is switched in the head's menu; together they make a grid
// look. A double click switches the heads between the column names and their widths.
#include "foundation/records_anzeige.h"

#include <QStringList>
#include <QTableView>
#include <functional>

class QStandardItemModel;

class TLayoutTafel : public QTableView {
public:
    // `minima`: the smallest width per column while dragging (0: the grid's general minimum).
    TLayoutTafel(const QStringList &spalten, QList<int> minima, QWidget *parent = nullptr);

    void LookSetzen(const TGridAnzeigeDef &g);
    // The columns' visibility and widths; the fonts stay as in `basis`.
    TGridAnzeigeDef Look(const TGridAnzeigeDef &basis = {}) const;
    void BreitenModus(bool an);
    bool BreitenModusAn() const { return m_breiten; }
    // Called when a column was resized by hand.
    std::function<void()> Geaendert;
    // A double click on the grid (the window switches the heads of all its grids).
    std::function<void()> Doppelklick;
    QStandardItemModel *Modell;

private:
    void koepfe();
    QStringList m_namen;
    QList<int> m_minima;
    QList<int> m_breite;   // also of hidden columns
    bool m_breiten = false;
    bool m_setzt = false;
};
