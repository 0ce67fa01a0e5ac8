#pragma once
// A layout grid of the info display window: only its column heads, whose widths are set by
// dragging and whose visibility is switched in the head's menu; together they make a grid
// look. A double click switches the heads between the column names and their widths.
#include "foundation/records_anzeige.h"

#include <QStringList>
#include <QTableView>
#include <functional>
#include <initializer_list>

class QComboBox;
class QGroupBox;
class QTreeWidget;
class QFontComboBox;
class QSlider;
class QStandardItemModel;
class QVBoxLayout;
struct TInfoSchriftWert;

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

// Pieces of the display windows' control and layout pages.
// A colour value 0x00BBGGRR as a style sheet name.
QString Farbname(qint32 farbe);
// A speed slider 10000..100000 moved by 5000 per arrow press.
QSlider *WechselSpur(QWidget *parent, int seitenschritt);
// The editable font size box (8 to 24, up to three digits).
QComboBox *Schriftgroessen(QWidget *parent);
// A layout grid under its caption, appended to `l`.
TLayoutTafel *LayoutTafelAnfuegen(QWidget *seite, QVBoxLayout *l, const QString &titel, const QStringList &spalten,
                                  QList<int> minima = {});
void SchriftwahlSetzen(QFontComboBox *f, QComboBox *g, const TInfoSchriftWert &s);
// The team window as the settings source: the single table groups and the single table page
// (node 7) closed, the team groups open.
void NurMannschaftsgruppen(QTreeWidget *baum, std::initializer_list<QGroupBox *> einzel,
                           std::initializer_list<QGroupBox *> mannschaft);
