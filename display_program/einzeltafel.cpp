/*
 * Draws the single board as a title, a starter grid and two ranking grids, each grid a table view
 * over a read-only model with its own copy of the computed contents. EinzelergebnisAnzeigen has
 * the contents computed into m_inhalt, hands them to the models, stacks the grids from top to
 * bottom and records how many rows fit on a page. TimerTabWechselGo pages with these sizes, so it
 * moves nothing until a block has been drawn. The row reached is kept only in the views' scroll
 * bars.
 */
#include "display_program/einzeltafel.h"

#include "foundation/colors.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>

// The reset makes an attached view drop all it knows of the old rows and columns, so the row
// count, column count and captions may change together.
void TGridModell::setzen(const TGridInhalt &inhalt)
{
    beginResetModel();
    m_inhalt = inhalt;
    endResetModel();
}

int TGridModell::rowCount(const QModelIndex &parent) const
{
    // Cells of a flat table have no children, so a valid parent reports none.
    return parent.isValid() ? 0 : static_cast<int>(m_inhalt.Zeilen.size());
}

int TGridModell::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_inhalt.spalten();
}

QVariant TGridModell::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return m_inhalt.zelle(index.row(), index.column());
    // Column 1 holds the name, in the team grid the team, and is left-aligned; the other columns
    // are centred.
    if (role == Qt::TextAlignmentRole)
        return index.column() == 1 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
    return {};
}

QVariant TGridModell::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section < m_inhalt.spalten())
        return m_inhalt.Kopf.at(section);
    return {};
}

TEinzeltafel::TEinzeltafel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelEinzelergebnis"));
    LWettkampf = new QLabel(QStringLiteral("Wettkampf"), this);
    LWettkampf->setObjectName(QStringLiteral("LWettkampf"));
    LWettkampf->setAlignment(Qt::AlignCenter);
    LWettkampf->setProperty("tag", 9);
    GridStarter = gridBauen(QStringLiteral("GridStarter"), m_starter);
    GridSpieler = gridBauen(QStringLiteral("GridSpieler"), m_spieler);
    GridMannschaft = gridBauen(QStringLiteral("GridMannschaft"), m_mannschaft);
    // The empty grids bring the captions, and with them the column count. EinzeltafelBerechnen
    // sets only visibility, widths and rows, so they must be in place before the first drawing.
    m_inhalt.Starter = StarterGridLeer();
    m_inhalt.Spieler = SpielerGridLeer();
    m_inhalt.Mannschaft = MannschaftGridLeer();
    EinstellungenAnwenden(m_e);
}

// The model is a child of its view and is deleted with it; modell refers to the member pointer,
// which is set here.
QTableView *TEinzeltafel::gridBauen(const QString &name, TGridModell *&modell)
{
    auto *g = new QTableView(this);
    g->setObjectName(name);
    modell = new TGridModell(g);
    g->setModel(modell);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    // Hidden scroll bars still keep a range and a value, which scrollen and ersteZeile use for
    // paging.
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes the scroll bar's value a row number; with scrolling by pixels the paging sums would be
    // wrong.
    g->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->hide();
    return g;
}

// Only the title font and the panel colours change at once. Grid font and columns are taken from
// m_e at the next EinzelergebnisAnzeigen.
void TEinzeltafel::EinstellungenAnwenden(const TAnzeigeEinstellungen &e)
{
    m_e = e;
    LWettkampf->setFont(AnzeigeSchrift(e.Header.Name, e.Header.Groesse));
    QPalette p = palette();
    // A default board colour of 10451556 is 0x009F7A64, that is blue 159, green 122, red 100. The
    // title label inherits this palette from its parent.
    p.setColor(QPalette::Window, colors::toQColor(e.ColorTafel));
    p.setColor(QPalette::WindowText, colors::toQColor(e.ColorTWettkampf));
    setPalette(p);
    // Without this a child widget would not paint its window colour.
    setAutoFillBackground(true);
}

void TEinzeltafel::EinzeltafelLeeren()
{
    m_inhalt.Starter.leeren();
    m_inhalt.Spieler.leeren();
    m_inhalt.Mannschaft.leeren();
    m_starter->setzen(m_inhalt.Starter);
    m_spieler->setzen(m_inhalt.Spieler);
    m_mannschaft->setzen(m_inhalt.Mannschaft);
    GridStarter->hide();
    GridSpieler->hide();
    GridMannschaft->hide();
}

// The heights follow from the font: a font height of 16 pixels gives a header of 26 and rows of
// 25. EinzelergebnisAnzeigen repeats these two sums for its layout, so both places must change
// together.
void TEinzeltafel::gridAnwenden(QTableView *grid, TGridModell *modell, const TGridInhalt &inhalt)
{
    const QFont f = AnzeigeSchrift(m_e.Tab.Name, m_e.Tab.Groesse);
    grid->setFont(f);
    grid->horizontalHeader()->setFont(f);
    const int pixel = QFontMetrics(f).height();
    grid->horizontalHeader()->setFixedHeight(10 + pixel);
    grid->verticalHeader()->setDefaultSectionSize(9 + pixel);
    grid->verticalHeader()->setMinimumSectionSize(1);
    // The contents go in before the column loop, since hiding and widths apply to columns the view
    // already has.
    modell->setzen(inhalt);
    for (int c = 0; c < inhalt.spalten(); ++c) {
        grid->setColumnHidden(c, !inhalt.Sichtbar.at(c));
        if (inhalt.Sichtbar.at(c))
            grid->setColumnWidth(c, inhalt.Breite.at(c));
    }
    // The frame counts on both sides: visible columns of 100 and 64 with a frame of 1 give 166.
    grid->setFixedWidth(inhalt.sichtbareBreite() + 2 * grid->frameWidth());
}

// The scroll bar limits the value to its range, so a row too far down ends at the last possible
// position.
void TEinzeltafel::scrollen(QTableView *grid, int ersteZeile)
{
    grid->verticalScrollBar()->setValue(ersteZeile);
}

int TEinzeltafel::ersteZeile(QTableView *grid) const
{
    return grid->verticalScrollBar()->value();
}

// A cell outside the grid gives an invalid index and so an empty text.
QString TEinzeltafel::zelle(QTableView *grid, int zeile, int spalte) const
{
    return grid->model()->index(zeile, spalte).data().toString();
}

int TEinzeltafel::zeilen(QTableView *grid) const
{
    return grid->model()->rowCount();
}

int TEinzeltafel::links(const QTableView *grid) const
{
    // centred; a grid wider than the board starts at its left edge
    return qMax(0, (width() - grid->width()) / 2);
}

void TEinzeltafel::EinzelergebnisAnzeigen(TAnzeigeDaten &b, bool scrollAlle)
{
    EinzeltafelBerechnen(b, m_e, m_inhalt);
    LWettkampf->setText(m_inhalt.Titel);
    const int titelHoehe = 70;
    // The label covers 4 to 66 of the 70 pixels, which leaves 4 free above and below.
    LWettkampf->setGeometry(0, 4, width(), titelHoehe - 8);

    const QFont f = AnzeigeSchrift(m_e.Tab.Name, m_e.Tab.Groesse);
    const int pixel = QFontMetrics(f).height();
    const int kopf = 10 + pixel;
    const int zeile = 9 + pixel;

    int oben = titelHoehe;
    GridStarter->setVisible(m_inhalt.Starter.Gezeigt);
    if (m_inhalt.Starter.Gezeigt) {
        gridAnwenden(GridStarter, m_starter, m_inhalt.Starter);
        // Each row is counted one pixel taller than its section. With 4 rows, a header of 26, rows
        // of 25 and a frame of 1 this makes 4 * 26 + 26 - 1 + 2 = 131.
        const int hoehe = static_cast<int>(m_inhalt.Starter.Zeilen.size()) * (zeile + 1) + kopf - 1
                          + 2 * GridStarter->frameWidth();
        GridStarter->setGeometry(links(GridStarter), oben, GridStarter->width(), hoehe);
        oben += hoehe;
    }
    scrollen(GridStarter, 0);
    // Without scrollAlle the rankings keep the page they had reached, as is wanted while two
    // blocks alternate.
    if (scrollAlle) {
        scrollen(GridSpieler, 0);
        scrollen(GridMannschaft, 0);
    }

    gridAnwenden(GridSpieler, m_spieler, m_inhalt.Spieler);
    GridSpieler->show();
    // 20 pixels stay free at the bottom; on a window too low for the starter grid the rest is 0,
    // not negative.
    int hoehe = qMax(0, height() - 20 - oben);
    if (m_inhalt.Mannschaft.Gezeigt) {
        gridAnwenden(GridMannschaft, m_mannschaft, m_inhalt.Mannschaft);
        // The rankings share the rest, and an odd pixel goes to the team grid: 801 gives 400 and
        // 401.
        const int halb = hoehe / 2;
        GridMannschaft->setGeometry(links(GridMannschaft), oben + halb, GridMannschaft->width(),
                                    hoehe - halb);
        GridMannschaft->show();
        // Whole rows only: a height of 401 with a frame of 1, a header of 26 and rows of 25 gives
        // 373 / 26 = 14.
        m_mannschaftenProSeite = (GridMannschaft->height() - 2 * GridMannschaft->frameWidth() - kopf) / (zeile + 1);
        hoehe = halb;
    } else {
        GridMannschaft->hide();
    }
    GridSpieler->setGeometry(links(GridSpieler), oben, GridSpieler->width(), hoehe);
    m_spielerProSeite = (hoehe - 2 * GridSpieler->frameWidth() - kopf) / (zeile + 1);
}

void TEinzeltafel::TimerTabWechselGo(const TAnzeigeDaten &b)
{
    scrollen(GridSpieler, NaechsteErsteZeile(ersteZeile(GridSpieler), b.Spielerzahl, m_spielerProSeite));
    // Asks whether the team grid itself is hidden, so the answer does not depend on the board
    // being on screen.
    if (GridMannschaft->isVisibleTo(this))
        scrollen(GridMannschaft,
                 NaechsteErsteZeile(ersteZeile(GridMannschaft), b.Mannschaftszahl, m_mannschaftenProSeite));
}
