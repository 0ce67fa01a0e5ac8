/*
 * Shows a table reduced to its column heads, lets the user drag widths and switch columns on and
 * off, and converts the result to and from a TGridAnzeigeDef. LookSetzen loads a look, the
 * header's signals keep m_breite current while the user works, and Look reads the state back.
 * m_setzt marks width changes made by the code itself, so that the resize handler ignores them.
 * The free functions at the end build and fill small controls for the pages around these grids.
 */
#include "displays/layouttafel.h"

#include "displays/infokonfiguration.h"
#include "foundation/ui/uebersetzung.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

#include <QHeaderView>
#include <QMenu>
#include <QStandardItemModel>
#include <QTreeWidget>

TLayoutTafel::TLayoutTafel(const QStringList &spalten, QList<int> minima, QWidget *parent)
    : QTableView(parent), Modell(new QStandardItemModel(1, static_cast<int>(spalten.size()), this)), m_namen(spalten),
      m_minima(std::move(minima))
{
    for (QString &n : m_namen)
        n = TextUebersetzen(QStringLiteral("Tabelle"), n);
    setModel(Modell);
    m_breite = QList<int>(Modell->columnCount(), 60);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    setFixedHeight(horizontalHeader()->sizeHint().height() + 28);
    koepfe();
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int spalte, int, int neu) {
        // A 0 stored here would lose the width that Look reports for a hidden column and that the
        // menu restores.
        if (m_setzt || neu == 0 || isColumnHidden(spalte))
            return;   // hiding a column reports width 0
        m_breite[spalte] = neu;
        const int min = spalte < m_minima.size() ? m_minima[spalte] : 0;
        // With a minimum of 40, a drag to 25 is set back to 40; m_setzt stops the nested
        // sectionResized from running this handler again.
        if (min > 0 && neu < min) {
            m_setzt = true;
            setColumnWidth(spalte, min);
            m_breite[spalte] = min;
            m_setzt = false;
        }
        if (m_breiten)
            koepfe();
        if (Geaendert)
            Geaendert();
    });
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        QMenu m(this);
        for (int i = 0; i < Modell->columnCount(); ++i) {
            QAction *a = m.addAction(m_namen.value(i));
            a->setCheckable(true);
            a->setChecked(!isColumnHidden(i));
            // Connected after setChecked, so that preparing the tick does not already switch the
            // column.
            connect(a, &QAction::toggled, this, [this, i](bool an) {
                setColumnHidden(i, !an);
                if (an)
                    setColumnWidth(i, m_breite[i] > 0 ? m_breite[i] : 60);
            });
        }
        m.exec(horizontalHeader()->mapToGlobal(p));
    });
    connect(this, &QTableView::doubleClicked, this, [this] {
        if (Doppelklick)
            Doppelklick();
        else
            BreitenModus(!m_breiten);
    });
}

void TLayoutTafel::koepfe()
{
    QStringList k;
    for (int i = 0; i < Modell->columnCount(); ++i)
        k << (m_breiten ? QString::number(columnWidth(i)) : m_namen.value(i));
    Modell->setHorizontalHeaderLabels(k);
}

void TLayoutTafel::LookSetzen(const TGridAnzeigeDef &g)
{
    // While m_setzt is set the resize handler returns at once, so loading a look neither applies
    // the minima nor calls Geaendert.
    m_setzt = true;
    for (int i = 0; i < Modell->columnCount(); ++i) {
        // The look counts columns from 1, the model from 0; negative widths become 0.
        m_breite[i] = std::max(g.Breite[i + 1], 0);
        setColumnWidth(i, m_breite[i]);
        setColumnHidden(i, !g.Sichtbar[i + 1]);
    }
    m_setzt = false;
    koepfe();
}

TGridAnzeigeDef TLayoutTafel::Look(const TGridAnzeigeDef &basis) const
{
    TGridAnzeigeDef g = basis;
    // Entries 1 to 21 are cleared first, so columns this grid does not have are reported as hidden
    // with width 0.
    for (int i = 1; i <= 21; ++i) {
        g.Sichtbar[i] = 0;
        g.Breite[i] = 0;
    }
    for (int i = 0; i < Modell->columnCount(); ++i) {
        g.Sichtbar[i + 1] = isColumnHidden(i) ? 0 : 1;
        // a hidden column keeps the width it had
        g.Breite[i + 1] = isColumnHidden(i) ? m_breite[i] : columnWidth(i);
    }
    return g;
}

void TLayoutTafel::BreitenModus(bool an)
{
    m_breiten = an;
    koepfe();
}

// Red sits in the lowest byte: 255 gives "#ff0000", 16711680 gives "#0000ff".
QString Farbname(qint32 w) { return QColor(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF).name(); }

QSlider *WechselSpur(QWidget *parent, int seitenschritt)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setRange(10000, 100000);
    s->setSingleStep(5000);
    s->setPageStep(seitenschritt);
    s->setValue(10000);
    return s;
}

QComboBox *Schriftgroessen(QWidget *parent)
{
    auto *g = new QComboBox(parent);
    g->setEditable(true);
    g->lineEdit()->setMaxLength(3);
    for (int n : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24})
        g->addItem(QString::number(n));
    return g;
}

TLayoutTafel *LayoutTafelAnfuegen(QWidget *seite, QVBoxLayout *l, const QString &titel, const QStringList &spalten,
                                  QList<int> minima)
{
    l->addWidget(new QLabel(titel, seite));
    auto *t = new TLayoutTafel(spalten, std::move(minima), seite);
    l->addWidget(t);
    return t;
}

void NurMannschaftsgruppen(QTreeWidget *baum, std::initializer_list<QGroupBox *> einzel,
                           std::initializer_list<QGroupBox *> mannschaft)
{
    for (QGroupBox *g : einzel)
        g->setEnabled(false);
    for (QGroupBox *g : mannschaft)
        g->setEnabled(true);
    // Index 6 is the seventh top-level node, so the tree must be filled before this call.
    baum->topLevelItem(6)->setDisabled(true);
}

void SchriftwahlSetzen(QFontComboBox *f, QComboBox *g, const TInfoSchriftWert &s)
{
    f->setCurrentFont(QFont(s.Name));
    // Set after the font, so that the box shows the stored name even when no such font is
    // installed.
    f->setEditText(s.Name);
    g->setEditText(s.Groesse);
}
