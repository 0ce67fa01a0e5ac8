// The competition board of a large display board: the competition's name and the lanes,
// ranking and team grids, paged on TimerWechsel.
#include "displays/anzeigetafel.h"

#include "displays/monitorbefehle.h"
#include "displays/tafelmasse.h"
#include "foundation/bahnzustand.h"
#include "foundation/helpers.h"
#include "foundation/records.h"
#include "foundation/spieltexte.h"
#include "foundation/state.h"
#include "foundation/wurfcodierung.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

namespace {

// The position in the list is the column number that the row methods pass to setzen, so a title
// added in the middle shifts those numbers. The last, untitled column holds the starter's number
// and stays hidden.
const QStringList starterKoepfe{
    QStringLiteral("Bahn"),   QStringLiteral("Name"),   QStringLiteral("Gruppe"), QStringLiteral("Mannschaft"),
    QStringLiteral("Nation"), QStringLiteral("Wurf"),   QStringLiteral("Satz"),   QStringLiteral("Satz 1"),
    QStringLiteral("Satz 2"), QStringLiteral("Satz 3"), QStringLiteral("Satz 4"), QStringLiteral("Volle"),
    QStringLiteral("Abr"),    QStringLiteral("Fehler"), QStringLiteral("Total"),  QStringLiteral("SaP"),
    QString()};
// Gruppe has to stay at column 2, because the ranking filter in WettkampftafelAnzeigen looks
// there.
const QStringList spielerKoepfe{
    QStringLiteral("Rang"),   QStringLiteral("Name"),   QStringLiteral("Gruppe"), QStringLiteral("Mannschaft"),
    QStringLiteral("Nation"), QStringLiteral("Startnr"), QStringLiteral("Satz 1"), QStringLiteral("Satz 2"),
    QStringLiteral("Satz 3"), QStringLiteral("Satz 4"), QStringLiteral("Volle"),  QStringLiteral("Abr"),
    QStringLiteral("Fehler"), QStringLiteral("Total"),  QStringLiteral("SaP"),    QString()};
const QStringList mannschaftKoepfe{QStringLiteral("Rang"),  QStringLiteral("Mannschaft"), QStringLiteral("Gruppe"),
                                   QStringLiteral("Nation"), QStringLiteral("Wurf"),      QStringLiteral("Volle"),
                                   QStringLiteral("Abr"),   QStringLiteral("Fehler"),     QStringLiteral("Total"),
                                   QString()};

// The number columns, right-aligned.
const QStringList zahlenspalten{QStringLiteral("Wurf"),   QStringLiteral("Satz"),   QStringLiteral("Satz 1"),
                                QStringLiteral("Satz 2"), QStringLiteral("Satz 3"), QStringLiteral("Satz 4"),
                                QStringLiteral("Volle"),  QStringLiteral("Abr"),    QStringLiteral("Fehler"),
                                QStringLiteral("Total"),  QStringLiteral("SaP"),    QStringLiteral("Startnr")};

// Zero becomes an empty cell, so a value not reached yet and a real 0 look alike.
QString leer0(int wert)
{
    return wert == 0 ? QString() : QString::number(wert);
}

void setzen(QStandardItemModel *m, int zeile, int spalte, const QString &text)
{
    // Rows outside the model are ignored, so callers may pass a row worked out from a lane without
    // checking it.
    if (zeile < 0 || zeile >= m->rowCount())
        return;
    auto *item = new QStandardItem(text);
    if (zahlenspalten.contains(m->headerData(spalte, Qt::Horizontal).toString()))
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The model owns the item and deletes the one it replaces, so no pointer to an old cell may be
    // used after this.
    m->setItem(zeile, spalte, item);
}

// The total by the view text; `sonst` for any other text.
QString totalText(const TWettkDef &w, const TSpielerDef &s, const QString &sonst)
{
    // With 400 in Ergebnis1 and 420 in Ergebnis2, "Vorstart" gives 400, "Endstart" 420 and "Summe"
    // 820; "aktuell" takes whichever block is active.
    const QString &v = w.Anzeigestand;
    if (v == u"aktuell")
        return QString::number(s.AktiverBlock().Total);
    if (v == u"Vorstart")
        return QString::number(s.Ergebnis1.Total);
    if (v == u"Endstart")
        return QString::number(s.Ergebnis2.Total);
    if (v == u"Summe")
        return QString::number(s.Ergebnis1.Total + s.Ergebnis2.Total);
    return sonst;
}

// The cast holds because einzelBoardBauen puts a QSortFilterProxyModel on each of the grids. Cells
// are written to the source model behind it, so their row numbers are not affected by sorting or
// filtering.
QSortFilterProxyModel *proxy(QTableView *g)
{
    return static_cast<QSortFilterProxyModel *>(g->model());
}

} // namespace

void TAnzeige::einzelBoardBauen()
{
    QWidget *p = PanelEinzelergebnis;
    LWettkampf = new QLabel(p);
    QFont gross(QStringLiteral("Arial"));
    gross.setPixelSize(27);
    gross.setBold(true);
    LWettkampf->setFont(gross);
    QPalette pal = LWettkampf->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    LWettkampf->setPalette(pal);
    // The model pointer is passed by reference, so the lambda fills the member itself. Model and
    // proxy are children of the grid and are deleted with it.
    auto grid = [&](QStandardItemModel *&m, const QString &name) {
        auto *g = new QTableView(p);
        g->setObjectName(name);
        m = new QStandardItemModel(g);
        auto *f = new QSortFilterProxyModel(g);
        f->setSourceModel(m);
        f->setFilterKeyColumn(-1);
        g->setModel(f);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionMode(QAbstractItemView::NoSelection);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The bar is invisible but still in use: blaettern and WettkampftafelAnzeigen scroll by
        // setting its value.
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Scrolling per item makes the bar's value a row number, which is what blaettern sets.
        g->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        g->setFrameShape(QFrame::NoFrame);
        g->setSortingEnabled(false);
        g->verticalHeader()->hide();
        g->horizontalHeader()->setSectionsClickable(false);
        g->setFocusPolicy(Qt::NoFocus);
        return g;
    };
    GridStarter = grid(ModellStarter, QStringLiteral("GridStarter"));
    GridSpieler = grid(ModellSpieler, QStringLiteral("GridSpieler"));
    GridMannschaft = grid(ModellMannschaft, QStringLiteral("GridMannschaft"));
}

void TAnzeige::gridEinrichten(QTableView *g, QStandardItemModel *m, const QStringList &koepfe, int look, int schriftlook)
{
    TWettkDef *w = slot();
    const TAnzeigeDef &a = layout();
    // The font comes from the table schriftlook, the columns further down from the table look; the
    // lane grid uses 4 and 3. An empty name falls back to Arial, a size of 0 or less to 10 points.
    const TFontDef &sf = a.Tabelle(schriftlook).ZellSchrift;
    QFont font(sf.Name.isEmpty() ? QStringLiteral("Arial") : sf.Name);
    font.setPointSize(sf.Groesse > 0 ? sf.Groesse : 10);
    g->setFont(font);
    g->horizontalHeader()->setFont(font);
    const int px = QFontMetrics(font).height();
    g->horizontalHeader()->setFixedHeight(px + 10);
    // The style's own minimum could otherwise make rows taller than the height set next, and the
    // paging would count wrongly.
    g->verticalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setDefaultSectionSize(px + 9 + 1);
    m->setColumnCount(koepfe.size());
    for (int c = 0; c < koepfe.size(); ++c) {
        QString kopf = koepfe[c];
        QString kurz;
        // If TrainingswurfartKurz knows a short text for the chosen type of throw, it replaces the
        // title Volle, and likewise Abr below. Otherwise the standard title stays.
        if (w && kopf == u"Volle" && TrainingswurfartKurz(w->Wurfwahl1, kurz))
            kopf = kurz;
        else if (w && kopf == u"Abr" && TrainingswurfartKurz(w->Wurfwahl2, kurz))
            kopf = kurz;
        auto *item = new QStandardItem(kopf);
        // Looks at the original title, since kopf may have been replaced by then. The Wurf header
        // of the team grid is the one number header kept on the left.
        const bool rechts = zahlenspalten.contains(koepfe[c]) && !(koepfe == mannschaftKoepfe && koepfe[c] == u"Wurf");
        item->setTextAlignment((rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        m->setHorizontalHeaderItem(c, item);
    }
    const TGridAnzeigeDef &l = a.Tabelle(look);
    int breite = 0;
    for (int c = 0; c < koepfe.size(); ++c) {
        const bool letzte = c == koepfe.size() - 1;
        // Layout entries count from 1, so column 0 reads entry 1, and entry 21 is the last one
        // read. The last column, an invisible one or one without a positive width gets 0 and is
        // hidden.
        const int bw = !letzte && c + 1 <= 21 && l.Sichtbar[c + 1] && l.Breite[c + 1] > 0 ? l.Breite[c + 1] : 0;
        g->setColumnHidden(c, bw == 0);
        if (bw > 0) {
            g->setColumnWidth(c, bw);
            breite += bw;
        }
    }
    // The grid is as wide as its visible columns: 50, 200 and 80 give 330. gridHoehen keeps this
    // width and sets only position and height.
    g->setFixedWidth(breite);
}

// Rebuilds the grids from the slot's data. It also assigns the row numbers that the row methods
// use later to refresh single rows, so it has to run before them. Without a slot it only switches
// the panels.
void TAnzeige::WettkampftafelAnzeigen()
{
    TWettkDef *w = slot();
    PanelErgebnis->hide();
    PanelEinzelergebnis->show();
    if (!w)
        return;
    const TAnzeigeDef &a = layout();
    TimerWechsel->setInterval(a.ListeWechselZeit > 0 ? a.ListeWechselZeit : 30000);
    if (a.ListeWechsel)
        TimerWechsel->start();
    else
        TimerWechsel->stop();
    GridStarter->verticalScrollBar()->setValue(0);
    GridStarter->setVisible(a.Spielbahnen != 0);
    // With paging on, the first rows are kept, so blaettern goes on from the page reached before a
    // redraw; without it both lists return to the top.
    if (!a.ListeWechsel) {
        SpielerErste = MannschaftErste = 0;
        GridSpieler->verticalScrollBar()->setValue(0);
        GridMannschaft->verticalScrollBar()->setValue(0);
    }
    LWettkampf->setText(w->Bezeichnung);

    if (a.Spielbahnen) {
        gridEinrichten(GridStarter, ModellStarter, starterKoepfe, 3, 4);
        if (w->SpielLaeuft) {
            // Going through 0 rows drops the old cells, so a lane without a starter of this
            // competition stays blank.
            ModellStarter->setRowCount(0);
            // One row per lane: lanes 5 to 8 give 4 rows, and lane 7 lands in row 2. A reversed
            // range gives none.
            ModellStarter->setRowCount(std::max(0, w->LetzteBahn - w->ErsteBahn + 1));
            for (int b = w->ErsteBahn; b <= w->LetzteBahn && b >= 1 && b <= BahnenMax; ++b) {
                if (Bahnen[b].Wettk != Slot)
                    continue;
                const TSpielerDef *s = ListenSpielerVon(*w, Bahnen[b].Spieler);
                if (!s)
                    continue;
                const int z = b - w->ErsteBahn;
                setzen(ModellStarter, z, 1, s->Spielername.text());
                setzen(ModellStarter, z, 2, s->Gruppe);
                setzen(ModellStarter, z, 3, s->MannschaftName);
                setzen(ModellStarter, z, 4, s->Nation);
                setzen(ModellStarter, z, 16, QString::number(s->Nummer));
                StarterzeileAktualisieren(Bahnen[b].Spieler);
            }
        }
    }

    gridEinrichten(GridSpieler, ModellSpieler, spielerKoepfe, 4, 4);
    const QString &filter = w->Anzeigeauswahl;
    const bool alle = filter.isEmpty() || filter == u"alle Spieler" || filter == u"alle Gruppen";
    proxy(GridSpieler)->setFilterKeyColumn(2);
    // The anchors demand the whole group name, so "U14" does not let "U140" through, and escaping
    // makes characters such as a bracket or plus count literally. An empty expression lets all
    // rows pass.
    proxy(GridSpieler)->setFilterRegularExpression(
        alle ? QRegularExpression() : QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(filter) + QLatin1Char('$')));
    // Counted beforehand because setzen ignores rows beyond the row count.
    int fertig = 0;
    for (int i = 1; i <= w->StarterAnzahl && i <= MaxStarter; ++i)
        if (const TSpielerDef *s = ListenSpielerVon(*w, i); s && s->Fertig)
            ++fertig;
    ModellSpieler->setRowCount(0);
    ModellSpieler->setRowCount(fertig);
    int z = 0;
    for (int i = 1; i <= w->StarterAnzahl && i <= MaxStarter; ++i) {
        // The cast is needed because the row number is written back into the starter's record
        // below.
        TSpielerDef *s = const_cast<TSpielerDef *>(ListenSpielerVon(*w, i));
        if (!s || !s->Fertig)
            continue;
        setzen(ModellSpieler, z, 1, s->Spielername.text());
        setzen(ModellSpieler, z, 2, s->Gruppe);
        setzen(ModellSpieler, z, 3, s->MannschaftName);
        setzen(ModellSpieler, z, 4, s->Nation);
        setzen(ModellSpieler, z, 5, ZahlDreistellig(s->Startnr));
        setzen(ModellSpieler, z, 15, QString::number(s->Nummer));
        // Ranglistenzeile counts from 1: the first finished starter gets 1 and stands in model row
        // 0. It must be set before the next call, which uses it to find the row.
        s->Ranglistenzeile = ++z;
        RanglistenzeileAktualisieren(i);
    }
    // The proxy compares cells as text, in which 10 comes before 2, so the order rests on how
    // ZahlDreistellig writes the rank. By Qt's default the proxy also sorts again when a rank cell
    // changes later.
    proxy(GridSpieler)->sort(0, w->Wertungsart == TWertungsart::DirekterVergleich ? Qt::DescendingOrder : Qt::AscendingOrder);

    const bool teams = w->Wertungsart == TWertungsart::Mannschaft || w->Wertungsart == TWertungsart::Paarkegeln;
    GridMannschaft->setVisible(teams);
    if (teams) {
        gridEinrichten(GridMannschaft, ModellMannschaft, mannschaftKoepfe, 5, 5);
        ModellMannschaft->setRowCount(0);
        ModellMannschaft->setRowCount(std::clamp(w->MannschaftAnzahl, 0, MaxMannschaften));
        for (int v = 1; v <= w->MannschaftAnzahl && v <= MaxMannschaften; ++v) {
            TMannschaftDef *m = w->ListenMannschaft(v);
            if (!m)
                continue;
            setzen(ModellMannschaft, v - 1, 1, m->Name);
            setzen(ModellMannschaft, v - 1, 2, m->Gruppe);
            setzen(ModellMannschaft, v - 1, 3, m->Nation);
            setzen(ModellMannschaft, v - 1, 9, QString::number(v));
            m->Listenzeile = v;
            // The row method takes the index into Mannschaften, not the list position, hence the
            // lookup in Mannschaftsliste. It finds its row through Listenzeile, so list position 3
            // is written to model row 2.
            MannschaftszeileAktualisieren(w->Mannschaftsliste[v]);
        }
        proxy(GridMannschaft)->sort(0, Qt::AscendingOrder);
    }
    // Comes last, because the heights depend on the row counts, header heights and visibility set
    // above.
    gridHoehen();
}

void TAnzeige::gridHoehen()
{
    if (!PanelEinzelergebnis || !GridSpieler)
        return;
    const int oben = 60;
    int y = oben;
    // isVisibleTo tells whether the grid would show if the panel did, so the layout is also right
    // while the panel is hidden.
    if (GridStarter->isVisibleTo(PanelEinzelergebnis)) {
        const int kopf = GridStarter->horizontalHeader()->height();
        const int zeile = GridStarter->verticalHeader()->defaultSectionSize();
        const int h = ModellStarter->rowCount() * zeile + kopf - 1;
        GridStarter->setGeometry(14, oben, GridStarter->width(), std::max(h, kopf));
        y = GridStarter->geometry().bottom() + 1;
    }
    // 20 pixels stay free at the bottom. A height of 1080 without the lane grid leaves 1080 - 20 -
    // 60 = 1000, all for the ranking or 500 each with teams.
    const int rest = std::max(0, height() - 20 - y);
    const bool teams = GridMannschaft->isVisibleTo(PanelEinzelergebnis);
    const int hs = teams ? rest / 2 : rest;
    GridSpieler->setGeometry(14, y, GridSpieler->width(), hs);
    const int kopfS = GridSpieler->horizontalHeader()->height();
    // The row height is passed without the one extra pixel that gridEinrichten adds to each row.
    SpielerPassend = PassendeZeilen(hs, kopfS, GridSpieler->verticalHeader()->defaultSectionSize() - 1);
    if (teams) {
        GridMannschaft->setGeometry(14, y + hs, GridMannschaft->width(), rest - hs);
        MannschaftPassend = PassendeZeilen(rest - hs, GridMannschaft->horizontalHeader()->height(),
                                           GridMannschaft->verticalHeader()->defaultSectionSize() - 1);
    }
}

void TAnzeige::StarterzeileAktualisieren(int starter)
{
    TWettkDef *w = slot();
    if (!w || !GridStarter->isVisibleTo(PanelEinzelergebnis))
        return;
    const TSpielerDef *s = ListenSpielerVon(*w, starter);
    if (!s)
        return;
    // The row follows from the starter's lane; a lane outside the competition's range gives a row
    // that setzen ignores.
    const int z = s->Bahn - w->ErsteBahn;
    const TErgebnisDef &e = s->AktiverBlock();
    setzen(ModellStarter, z, 0, ZahlZweistellig(s->Bahn));
    setzen(ModellStarter, z, 5, leer0(e.Wurf));
    setzen(ModellStarter, z, 6, leer0(s->AktSatzNr));
    // Sets 1 to 4 go to columns 7 to 10.
    for (int k = 1; k <= 4; ++k)
        setzen(ModellStarter, z, 6 + k, leer0(e.Satz[k].Total));
    setzen(ModellStarter, z, 11, leer0(e.Volle));
    setzen(ModellStarter, z, 12, leer0(e.Abr));
    // Misses and total stay blank until the active block has a total; from then on 0 misses is
    // written as 0.
    setzen(ModellStarter, z, 13, e.Total != 0 ? QString::number(e.Fehler) : QString());
    setzen(ModellStarter, z, 14, e.Total != 0 ? totalText(*w, *s, QString::number(e.Total)) : QString());
    setzen(ModellStarter, z, 15, PunkteText(e.SaP));
    setzen(ModellStarter, z, 16, QString::number(s->Nummer));
}

void TAnzeige::RanglistenzeileAktualisieren(int starter)
{
    TWettkDef *w = slot();
    if (!w)
        return;
    const TSpielerDef *s = ListenSpielerVon(*w, starter);
    // A starter without a ranking row, unfinished or not yet numbered by WettkampftafelAnzeigen,
    // is left out.
    if (!s || !s->Fertig || s->Ranglistenzeile < 1)
        return;
    const int z = s->Ranglistenzeile - 1;
    const TErgebnisDef &e = s->AktiverBlock();
    setzen(ModellSpieler, z, 0, e.Platz > 0 ? ZahlDreistellig(e.Platz) : QString());
    for (int k = 1; k <= 4; ++k)
        setzen(ModellSpieler, z, 5 + k, leer0(e.Satz[k].Total));
    // Unlike in the lane grid, zeros are written here, since only finished starters are listed.
    setzen(ModellSpieler, z, 10, QString::number(e.Volle));
    setzen(ModellSpieler, z, 11, QString::number(e.Abr));
    setzen(ModellSpieler, z, 12, QString::number(e.Fehler));
    // For an unknown view text the cell keeps what it showed. The text is copied before setzen
    // deletes the old item, and a row just rebuilt has no item yet, which gives an empty text.
    const QStandardItem *alt = ModellSpieler->item(z, 13);
    setzen(ModellSpieler, z, 13, totalText(*w, *s, alt ? alt->text() : QString()));
    setzen(ModellSpieler, z, 14, PunkteText(e.SaP));
    setzen(ModellSpieler, z, 15, QString::number(s->Nummer));
}

void TAnzeige::MannschaftszeileAktualisieren(int mannschaft)
{
    TWettkDef *w = slot();
    if (!w || mannschaft < 1 || mannschaft > MaxMannschaften)
        return;
    if (w->Wertungsart != TWertungsart::Mannschaft && w->Wertungsart != TWertungsart::Paarkegeln)
        return;
    const TMannschaftDef &m = w->Mannschaften[mannschaft];
    // Listenzeile below 1 means the team has no row in the grid.
    if (m.Listenzeile < 1)
        return;
    const int z = m.Listenzeile - 1;
    setzen(ModellMannschaft, z, 0, ZahlDreistellig(m.Platz));
    // Until the team's first throw the number cells are blank, while the rank is written
    // regardless; afterwards a 0 appears as 0.
    const bool geworfen = m.Wurf != 0;
    setzen(ModellMannschaft, z, 4, geworfen ? QString::number(m.Wurf) : QString());
    setzen(ModellMannschaft, z, 5, geworfen ? QString::number(m.Volle) : QString());
    setzen(ModellMannschaft, z, 6, geworfen ? QString::number(m.Abr) : QString());
    setzen(ModellMannschaft, z, 7, geworfen ? QString::number(m.Fehler) : QString());
    setzen(ModellMannschaft, z, 8, geworfen ? QString::number(m.Total) : QString());
}

void TAnzeige::blaettern(QTableView *g, int zeilen, int passend, int &erste)
{
    (void)zeilen;
    // Counts the rows of the proxy, those left after filtering: with 40 finished starters and 12
    // in the chosen group, paging runs over 12.
    const int n = g->model()->rowCount();
    const int neu = NaechsteErsteZeile(erste, n, passend);
    if (neu == erste)
        return;
    // erste refers to SpielerErste or MannschaftErste, so the new position is kept for the next
    // timer tick.
    erste = neu;
    g->verticalScrollBar()->setValue(erste);
}
