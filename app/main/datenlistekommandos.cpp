/*
 * Carries out the data list's commands on the main window's grid: deleting, marking, filtering,
 * searching, arranging columns, printing, importing and exporting. DatenlisteBinden wraps a data
 * set in a TDatenmengeListe and publishes it as DatenlisteTabelle; DatenlisteNeuLaden copies its
 * rows into Main->GridModell, which the grid shows through the proxy GridSicht. Commands that
 * change the data work on the table and then bring the model into line, usually by reloading.
 * Marks lie in Main->Markierung.Marken by model row, so a row taken from the grid has to pass
 * through mapToSource first. Model column 0 is the check column, and the table's fields follow
 * from column 1.
 */
#include "app/main/datenlistekommandos.h"

#include "foundation/ui/befehlsnamen.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/datenexport.h"
#include "foundation/ui/datenimport.h"
#include "foundation/ui/filterdialog.h"
#include "foundation/ui/hinweise_programm.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "data/db/datenbank.h"
#include "data/anmeldung.h"
#include "app/main/datenlistebefehle.h"
#include "foundation/ui/befehle.h"
#include "app/main/hauptfenster.h"
#include "app/main/hauptfensterregeln.h"
#include "foundation/ui/kindfenster.h"
#include "data/settings/ableitungen.h"
#include "data/settings/register.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "printing/datenimport.h"
#include "printing/listendruck.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <exception>
#include <memory>

// Not owned. DatenlisteBinden points it at the list held in bindung(), and DatenlisteLoesen clears
// it before that list is destroyed. It may also hold another implementation, which is why
// MListeLoeschenClick compares it with GebundeneDatenliste().
IDatenlisteTabelle *DatenlisteTabelle = nullptr;
bool SpeichernWeiter = false;
// Logical column of the last mouse press in the header or the rows; -1 after a press beside the
// cells. MListeSuchenClick starts its search there.
int DatenlisteLetzteSpalte = -1;

namespace {

// The literals contain umlauts, so they are read as UTF-8; read as Latin-1, each umlaut would turn
// into two characters.
QString hinweis(const char *text) { return TextNachGruppe(QStringLiteral("Hinweis"), QString::fromUtf8(text)); }
QString laufzeit(const char *text) { return TextUebersetzen(QStringLiteral("Laufzeit"), QString::fromUtf8(text)); }

// Gives null both without a main window and for an unknown name, so callers need just one test.
QAction *aktion(const char *name)
{
    if (!Main)
        return nullptr;
    auto a = Main->Aktionen.find(QString::fromLatin1(name));
    return a != Main->Aktionen.end() ? a->second : nullptr;
}

// A missing action, or one that was never made checkable, counts as off.
bool markiert(const char *name)
{
    const QAction *a = aktion(name);
    return a && a->isCheckable() && a->isChecked();
}

// The action is made checkable first because isChecked() stays false on one that is not.
// setChecked emits toggled but not triggered, so handlers connected to triggered do not run from
// here.
void haken(const char *name, bool an)
{
    if (QAction *a = aktion(name)) {
        a->setCheckable(true);
        a->setChecked(an);
    }
}

// What the list shows when a child window bound it to the data module.
struct TBindung {
    // Sole owner of the bound list. GebundeneDatenliste() and DatenlisteTabelle hand out plain
    // pointers to it, which end with the next bind or release and should not be kept across
    // either.
    std::unique_ptr<TDatenmengeListe> Liste;
    std::unique_ptr<TDatenliste> Ansicht;
    // Turns null when the grid is destroyed, which tells DatenlisteBinden to build the view anew.
    QPointer<QTableView> AnsichtFuer;   // the grid the columns were built on
    QStringList Titel, Felder;
};
TBindung &bindung()
{
    static TBindung b;
    return b;
}

// The look of a marked row: the list's content font on a light background.
void zeilenstil(int zeile, bool an)
{
    QStandardItemModel *m = Main->GridModell;
    const QFont schrift = an && !TabelleFont.Name.isEmpty() ? SchriftNachQFont(TabelleFont) : QFont();
    // Column 0 is left out, so the check cell keeps its look. An invalid QVariant removes the role
    // again, which returns an unmarked row to the grid's default colours and font.
    for (int s = 1; s < m->columnCount(); ++s)
        if (QStandardItem *it = m->item(zeile, s)) {
            it->setData(an ? QVariant(QColor(0xDD, 0xEB, 0xF7)) : QVariant(), Qt::BackgroundRole);
            it->setData(an && !TabelleFont.Name.isEmpty() ? QVariant(schrift) : QVariant(), Qt::FontRole);
        }
}

// The check column of every model row as the marks say.
void markenZeigen()
{
    QStandardItemModel *m = Main->GridModell;
    // Rows without an entry start unmarked and surplus entries are dropped, so the index in the
    // loop below stays within the list.
    Main->Markierung.Marken.resize(m->rowCount());
    // A check state that really changes emits itemChanged, and the handler connected in gridZiehen
    // then restyles the row; no styling is needed here.
    for (int r = 0; r < m->rowCount(); ++r)
        if (QStandardItem *it = m->item(r, 0))
            it->setCheckState(Main->Markierung.Marken[r] ? Qt::Checked : Qt::Unchecked);
}

// The key of a row of the bound table, to find its mark again after reading.
QString zeilenschluessel(const TDatenmengeListe &l, int zeile)
{
    QStringList teile;
    const QStringList &schluessel = l.Daten().Schluessel();
    // Without key fields the row position has to serve as the key, so after a reload the marks of
    // such a table belong to positions and not to records.
    if (schluessel.isEmpty())
        return QString::number(zeile);
    for (const QString &f : schluessel)
        teile << l.Wert(zeile, f).toString();
    // The separator keeps composite keys apart: "1" with "23" and "12" with "3" would both read
    // "123" if simply joined.
    return teile.join(QChar(0x1F));
}

// Filter buttons of the three windows with a filter field: the second button of EFilter shows
// while the list's filter is off.
void filterknoepfeSetzen(bool nurSichtbareSeite)
{
    if (!(AktivesFenster & (faAdressen | faSpieldaten | faWettkampfdaten)) || !Main)
        return;
    const bool sichtbar = !markiert("MListeFiltern");
    for (QLineEdit *e : Main->ScrollPanel->findChildren<QLineEdit *>(QStringLiteral("EFilter"))) {
        // With nurSichtbareSeite set, fields on hidden pages keep their button as it is, except
        // while the address window is active, where each field found is updated.
        if (nurSichtbareSeite && AktivesFenster != faAdressen && !e->isVisibleTo(Main->ScrollPanel))
            continue;
        // value(1) is the second action and gives null where a field has fewer than two.
        if (QAction *knopf = e->actions().value(1))
            knopf->setVisible(sichtbar);
    }
}

void spaltenbearbeitungBeenden()
{
    if (QAction *a = aktion("MSpaltenBearbeiten")) {
        a->setCheckable(true);
        a->setChecked(false);
        a->setText(laufzeit("Spalten bearbeiten"));
    }
    QHeaderView *h = Main->Grid->horizontalHeader();
    h->setSectionsMovable(false);
    h->setSectionResizeMode(QHeaderView::Fixed);
    // Under the default policy the header no longer emits customContextMenuRequested, so the
    // handler connected by MSpaltenBearbeitenClick may stay connected without opening its menu.
    h->setContextMenuPolicy(Qt::DefaultContextMenu);
}

void filtermenueSetzen(const QStringList &namen)
{
    // There are ten fixed entries. With three names, MFilter1 to MFilter3 show and the other seven
    // are emptied and hidden, as value() gives an empty text past the end; names beyond the tenth
    // do not appear.
    for (int n = 1; n <= 10; ++n)
        if (QAction *a = aktion(QStringLiteral("MFilter%1").arg(n).toLatin1().constData())) {
            a->setText(namen.value(n - 1));
            a->setVisible(n <= namen.size());
        }
}

void filterdialogBinden()
{
    if (!FilterDialog)
        return;
    // The dialog keeps a plain pointer to this source, so it has to outlive the call. It is
    // replaced, and the pointer renewed, at each call with a bound list.
    static std::unique_ptr<TFiltersatzSql> quelle;
    TBindung &b = bindung();
    if (b.Liste) {
        const QString verbindung = b.Liste->Datenbank().Verbindung(TDbArt::Club).Db().connectionName();
        quelle = std::make_unique<TFiltersatzSql>(verbindung);
        FilterDialog->Quelle = quelle.get();
    }
    FilterDialog->Layout = AktSpaltenLayout;
}

// Drag of rows out of the list, drops of page fields into it, and the column under the mouse.
class TGridZiehen : public QObject {
public:
    using QObject::QObject;
    // Turned off by a double click and on again when the mouse next enters the rows, so the
    // movement after a double click does not start a drag.
    bool ZiehenErlaubt = true;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (!Main)
            return false;
        // Mouse events of a scrolling view arrive at its viewport, so the rows and the header are
        // told apart by their viewports and not by the views themselves.
        QTableView *g = Main->Grid;
        QWidget *flaeche = g->viewport();
        QWidget *kopf = g->horizontalHeader()->viewport();
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto *m = static_cast<QMouseEvent *>(e);
            const QPoint p = m->position().toPoint();
            if (o == kopf) {
                DatenlisteLetzteSpalte = g->horizontalHeader()->logicalIndexAt(p);
            } else if (o == flaeche) {
                const QModelIndex i = g->indexAt(p);
                DatenlisteLetzteSpalte = i.isValid() ? i.column() : -1;
                // Arms a drag at the press position; (-1, -1) means none is armed. Column 0 is
                // left out so that using a check box cannot begin a drag.
                m_start = m->button() == Qt::LeftButton && i.isValid() && i.column() > 0 && ZiehenErlaubt ? p : QPoint(-1, -1);
            }
            break;
        }
        case QEvent::MouseMove: {
            auto *m = static_cast<QMouseEvent *>(e);
            if (o != flaeche || m_start.x() < 0 || !(m->buttons() & Qt::LeftButton))
                break;
            // Horizontal and vertical distance are added: from (100, 50) to (106, 54) makes 6 + 4
            // = 10 and starts the drag, while (105, 54) makes 9 and does not.
            if ((m->position().toPoint() - m_start).manhattanLength() < 10)
                break;
            // Disarmed first, because zeileZiehen runs a nested event loop in which further mouse
            // moves could otherwise start a second drag.
            m_start = QPoint(-1, -1);
            zeileZiehen();
            return true;
        }
        case QEvent::MouseButtonRelease:
            m_start = QPoint(-1, -1);
            break;
        case QEvent::MouseButtonDblClick:
            ZiehenErlaubt = false;
            m_start = QPoint(-1, -1);
            break;
        case QEvent::Enter:
            if (o == flaeche) {
                ZiehenErlaubt = true;
                if (Main->isActiveWindow())
                    g->setFocus();
                ArbeitsseiteFokussiert = false;
            }
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove:
            if (o == flaeche) {
                // Enter and move events both derive from QDropEvent, so one cast serves them. The
                // source is null for a drag from another program, so seitenfeld refuses it.
                // Returning true keeps the table view from deciding for itself.
                auto *d = static_cast<QDropEvent *>(e);
                if (seitenfeld(d->source()))
                    d->acceptProposedAction();
                else
                    d->ignore();
                return true;
            }
            break;
        case QEvent::Drop:
            if (o == flaeche) {
                auto *d = static_cast<QDropEvent *>(e);
                if (seitenfeld(d->source())) {
                    d->acceptProposedAction();
                    // The drop writes nothing into the grid. It only tells the child window to
                    // save its record, whatever the dragged field contained.
                    KindBefehlSenden(cbDatensatzSpeichern);
                }
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // An edit field on a page of the child-window area.
    static bool seitenfeld(QObject *quelle)
    {
        auto *w = qobject_cast<QWidget *>(quelle);
        return w && Main && Main->ScrollPanel->isAncestorOf(w) && (qobject_cast<QLineEdit *>(w) || w->inherits("QAbstractSpinBox") ||
                                                                   w->inherits("QComboBox") || w->inherits("QTextEdit"));
    }
    void zeileZiehen()
    {
        QTableView *g = Main->Grid;
        const QModelIndex i = g->currentIndex();
        auto *daten = new QMimeData;
        // The payload is the row as decimal text, counted in the grid's sorted and filtered view
        // and not in the model; -1 stands for no current row.
        daten->setData(QString::fromLatin1(DatenlisteMime), QByteArray::number(i.isValid() ? i.row() : -1));
        auto *ziehen = new QDrag(g);
        ziehen->setMimeData(daten);
        // exec returns only when the drag has ended, by a drop or by a cancel, so the child window
        // gets cbZiehenBeendet in both cases. QDrag owns the mime data.
        ziehen->exec(Qt::CopyAction | Qt::MoveAction);
        KindBefehlSenden(cbZiehenBeendet);
    }
    QPoint m_start{-1, -1};
};

// Sets up the filter and the connections once per grid. Later calls find z alive and fuer
// unchanged and connect nothing again, so no handler runs twice; a new grid gets its own object,
// owned by Main.
TGridZiehen *gridZiehen()
{
    static QPointer<TGridZiehen> z;
    static QPointer<QTableView> fuer;
    if (Main && (!z || fuer != Main->Grid)) {
        z = new TGridZiehen(Main);
        fuer = Main->Grid;
        Main->Grid->viewport()->installEventFilter(z);
        Main->Grid->horizontalHeader()->viewport()->installEventFilter(z);
        Main->Grid->viewport()->setAcceptDrops(true);
        QObject::connect(Main->Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, z,
                         [](const QModelIndex &i) {
                             TDatenmengeListe *l = GebundeneDatenliste();
                             if (!l || !i.isValid())
                                 return;
                             // Three row counts meet here: grid row to model row, model row to
                             // data set row, and from there to the position GeheZu takes, one
                             // higher. If the data set rows 2, 5 and 9 pass the filter, model row
                             // 1 gives satz 5 and GeheZu(6).
                             const int zeile = Main->GridSicht->mapToSource(i).row();
                             const int satz = l->Datensatz(zeile);
                             if (satz >= 0)
                                 l->Daten().GeheZu(satz + 1);
                         });
        // a moved column takes the sort order remembered at the last header click
        QObject::connect(Main->Grid->horizontalHeader(), &QHeaderView::sectionMoved, z, [](int spalte, int, int) {
            QHeaderView *kopf = Main->Grid->horizontalHeader();
            // Without a remembered order the proxy goes back to the order of the model, which
            // sort(-1) restores. Otherwise spalte is the logical column, which stays the same
            // however the header is rearranged.
            if (Main->GemerkteSortierung == TSortierung::Keine) {
                kopf->setSortIndicatorShown(false);
                Main->GridSicht->sort(-1);
                return;
            }
            const Qt::SortOrder o =
                Main->GemerkteSortierung == TSortierung::Aufsteigend ? Qt::AscendingOrder : Qt::DescendingOrder;
            kopf->setSortIndicatorShown(true);
            kopf->setSortIndicator(spalte, o);
            Main->GridSicht->sort(spalte, o);
        });
        // Only the check column is followed. zeilenstil changes columns from 1 on, so the signals
        // it causes fail this test and the handler does not call itself endlessly.
        QObject::connect(Main->GridModell, &QStandardItemModel::itemChanged, z, [](QStandardItem *it) {
            if (it->column() == 0)
                zeilenstil(it->row(), it->checkState() == Qt::Checked);
        });
    }
    return z;
}

void filtermenueBauen()
{
    // Safe to call repeatedly: an existing menu is kept, so both binding a list and opening the
    // menu may ask for it.
    if (!Main || (Main->Popups.count(QStringLiteral("PopupFilter")) && Main->Popups[QStringLiteral("PopupFilter")]))
        return;
    auto *m = new QMenu(Main);
    m->setObjectName(QStringLiteral("PopupFilter"));
    for (int n = 1; n <= 10; ++n) {
        QAction *a = m->addAction(QString());
        const QString name = QStringLiteral("MFilter%1").arg(n);
        a->setObjectName(name);
        a->setVisible(false);
        Main->Aktionen[name] = a;
        // The text is read at the click, not now, because filtermenueSetzen renames the entries
        // whenever the filter sets change.
        QObject::connect(a, &QAction::triggered, Main, [a] { MFilterClick(a->text()); });
    }
    m->addSeparator();
    QAction *aus = m->addAction(QStringLiteral("Filter aufheben"));
    aus->setObjectName(QStringLiteral("MFilterAufheben"));
    Main->Aktionen[QStringLiteral("MFilterAufheben")] = aus;
    QObject::connect(aus, &QAction::triggered, Main, [] { MFilterAufhebenClick(); });
    QAction *dialog = m->addAction(QStringLiteral("Filterdialog..."));
    dialog->setObjectName(QStringLiteral("MFilterdialog"));
    Main->Aktionen[QStringLiteral("MFilterdialog")] = dialog;
    QObject::connect(dialog, &QAction::triggered, Main, [] { MFilterdialogClick(); });
    Main->Popups[QStringLiteral("PopupFilter")] = m;
}

} // namespace

void TListenfilterDatenliste::FilterSetzen(const QString &ausdruck, bool an)
{
    TDatenmengeListe *l = GebundeneDatenliste();
    if (!l)
        return;
    QString fehler;
    // An unreadable expression is reported and leaves everything as it was: the list keeps its old
    // filter, the layout flag stays and the rows are not read again.
    if (!l->FilterSetzen(ausdruck, an, fehler)) {
        HinweisZeigen(hinweis("Der Filter kann nicht angewendet werden !"), fehler);
        return;
    }
    if (AktSpaltenLayout)
        AktSpaltenLayout->FilterAktiv = an ? 1 : 0;
    DatenlisteNeuLaden();
}

void TListenfilterDatenliste::FiltermenueSetzen(const QStringList &namen) { filtermenueSetzen(namen); }

TDatenmengeListe *GebundeneDatenliste() { return bindung().Liste.get(); }

void DatenlisteBinden(TDatenbank &db, TDatenmenge &daten, const QStringList &titel, const QStringList &felder)
{
    if (!Main)
        return;
    TBindung &b = bindung();
    // The list keeps references to db and daten, so both must live until the next bind or until
    // DatenlisteLoesen. The old list dies in this assignment, and DatenlisteTabelle is moved to
    // the new one just below.
    b.Liste = std::make_unique<TDatenmengeListe>(db, daten);
    b.Titel = titel;
    b.Felder = felder;
    DatenlisteTabelle = b.Liste.get();
    gridZiehen();
    filtermenueBauen();
    // The view belongs to the grid and not to the table, so another table on the same grid reuses
    // it.
    if (!b.Ansicht || !b.AnsichtFuer || b.AnsichtFuer != Main->Grid) {
        b.Ansicht.reset();
        b.AnsichtFuer = Main->Grid;
        // Translates a field into its model column: the check column is 0, a field with index 3 is
        // column 4 and an unknown field is -1. The list is looked up at each call, so the function
        // stays right after another table is bound.
        b.Ansicht = std::make_unique<TDatenliste>(Main->Grid, [](const QString &feld) {
            if (feld == QLatin1String("ColCheck"))
                return 0;
            const TDatenmengeListe *l = GebundeneDatenliste();
            const int i = l ? l->Daten().FeldIndex(feld) : -1;
            return i >= 0 ? i + 1 : -1;
        });
    }
    // a new table: the marks of the old one go
    Main->GridModell->setRowCount(0);
    // Has to happen before DatenlisteNeuLaden, which carries marks over by key: a record of the
    // new table with the same key as a marked old one would otherwise appear marked.
    Main->Markierung.Marken.clear();
    Main->Markierung.LetzteZeile = -1;
    DatenlisteNeuLaden();
    filterdialogBinden();
    if (AktSpaltenLayout) {
        if (FilterDialog)
            FilterDialog->FiltermenueFuellen(AktSpaltenLayout->Name);
        Main->LTabelle->setText(TextUebersetzen(QStringLiteral("Laufzeit"), AktSpaltenLayout->Name));
    }
    Main->HauptfensterAktualisieren();
}

void DatenlisteLoesen()
{
    TBindung &b = bindung();
    // Clears the public pointer only if it names this list, and does so before the list is
    // destroyed. A table set by someone else stays in place.
    if (DatenlisteTabelle == b.Liste.get())
        DatenlisteTabelle = nullptr;
    b.Liste.reset();
    if (Main) {
        Main->GridModell->setRowCount(0);
        Main->Markierung.Marken.clear();
        Main->HauptfensterAktualisieren();
    }
}

void DatenlisteNeuLaden()
{
    TDatenmengeListe *l = GebundeneDatenliste();
    if (!Main || !l)
        return;
    QStandardItemModel *m = Main->GridModell;
    // marks stay with their records
    QSet<QString> marken;
    // The keys come from the old model items and not from the table, because the data may already
    // have changed and its positions may no longer match the model rows.
    for (int r = 0; r < m->rowCount() && r < Main->Markierung.Marken.size(); ++r)
        if (Main->Markierung.Marken[r])
            if (const QStandardItem *it = m->item(r, 0))
                marken.insert(it->data(Qt::UserRole).toString());
    l->Aktualisieren();
    const QStringList &spalten = l->Daten().Spalten();
    Main->Grid->setUpdatesEnabled(false);
    // Silences the model until the function ends, so filling it does not trigger the proxy or the
    // mark handler per cell. The price is that both must be brought up to date by hand below.
    const QSignalBlocker sperre(m);
    m->setRowCount(0);
    m->setColumnCount(1 + static_cast<int>(spalten.size()));
    QList<bool> neu;
    for (int r = 0; r < l->Anzahl(); ++r) {
        QList<QStandardItem *> zeile;
        auto *mark = new QStandardItem;
        mark->setCheckable(true);
        mark->setEditable(false);
        const QString schluessel = zeilenschluessel(*l, r);
        mark->setData(schluessel, Qt::UserRole);
        const bool an = marken.contains(schluessel);
        mark->setCheckState(an ? Qt::Checked : Qt::Unchecked);
        neu << an;
        zeile << mark;
        for (const QString &s : spalten) {
            auto *it = new QStandardItem;
            it->setEditable(false);
            // The value is stored as it is and not as text, so a proxy sorting by the display role
            // puts a number 9 before 10; as texts, "10" would come first.
            it->setData(l->Wert(r, s), Qt::DisplayRole);
            zeile << it;
        }
        m->appendRow(zeile);
    }
    for (int s = 0; s < spalten.size(); ++s)
        if (m->headerData(s + 1, Qt::Horizontal).toString().isEmpty())
            m->setHeaderData(s + 1, Qt::Horizontal, spalten[s]);
    Main->Markierung.Marken = neu;
    // Styled directly, because the itemChanged signal that normally does this is blocked here.
    for (int r = 0; r < neu.size(); ++r)
        zeilenstil(r, neu[r]);
    Main->Grid->setUpdatesEnabled(true);
    // the rows were filled without signals: the view's proxy starts afresh, the layout again
    Main->GridSicht->setSourceModel(nullptr);
    Main->GridSicht->setSourceModel(m);
    TBindung &b = bindung();
    if (b.Ansicht && b.AnsichtFuer == Main->Grid && AktSpaltenLayout)
        DatenlisteAufbauen(*b.Ansicht, b.Titel, b.Felder);
    // A reload ends column editing without saving, since only MSpaltenBearbeitenClick stores the
    // layout.
    if (markiert("MSpaltenBearbeiten"))
        spaltenbearbeitungBeenden();
}

// Goes to the next marked row below the current one, in the order shown and without starting again
// at the top. From row 4 with marks on rows 2 and 7 it moves to 7; the next call finds nothing,
// reloads the list and returns false.
bool NaechsteMarkierung()
{
    if (!Main)
        return false;
    QTableView *g = Main->Grid;
    const int von = g->currentIndex().isValid() ? g->currentIndex().row() + 1 : 0;
    for (int r = von; r < Main->GridSicht->rowCount(); ++r) {
        const int q = Main->GridSicht->mapToSource(Main->GridSicht->index(r, 0)).row();
        if (q >= 0 && q < Main->Markierung.Marken.size() && Main->Markierung.Marken[q]) {
            // The current cell keeps its column but never lands on the check column; with no
            // current cell the column is -1, and max makes it 1.
            g->setCurrentIndex(Main->GridSicht->index(r, std::max(1, g->currentIndex().column())));
            KindBefehlSenden(cbDatensatzLaden);
            return true;
        }
    }
    DatenlisteNeuLaden();
    return false;
}

void MListeLoeschenClick()
{
    if (!Main || !DatenlisteTabelle)
        return;
    // The deletion changes this copy. Main's own marks are not touched until it has succeeded, so
    // after an error the reload still finds them.
    QList<bool> marken = Main->Markierung.Marken;
    marken.resize(Main->GridModell->rowCount());
    if (!marken.contains(true) || DatenlisteTabelle->Anzahl() == 0)
        return;
    if (FrageJaNein(hinweis("markierte Datensätze löschen ?")) != mrJa)
        return;
    Main->repaint();
    THinweisFortschritt fortschritt(Main);
    // Deleting cannot be stopped halfway: the button is hidden and the progress step below returns
    // true each time.
    fortschritt.BtnAbbrechen->hide();
    fortschritt.Setzen(0, DatenlisteTabelle->Anzahl());
    BildschirmMitte(&fortschritt);
    fortschritt.show();

    // MarkierteZeilenLoeschen drops the marks of deleted rows from marken, so the model rows to
    // remove are remembered here.
    const QList<bool> vorher = marken;
    TDatenlisteSchritte s;
    s.DatensatzEntfernt = [](int zeile) {
        const QModelIndex i = Main->GridSicht->mapFromSource(Main->GridModell->index(zeile, 0));
        // NoUpdate moves the current row without altering the selection. The move comes before the
        // message, so the child window is told after the grid has changed its current row.
        Main->Grid->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
        KindBefehlSenden(cbDatensatzEntfernt, zeile);
    };
    s.Fortschritt = [&fortschritt](int erledigt, int gesamt) {
        fortschritt.Setzen(erledigt, gesamt);
        fortschritt.repaint();
        return true;
    };
    try {
        MarkierteZeilenLoeschen(*DatenlisteTabelle, marken, s);
    } catch (const std::exception &e) {
        fortschritt.close();
        HinweisZeigen(hinweis("Die Datensätze konnten nicht gelöscht werden !"), QString::fromUtf8(e.what()));
        DatenlisteNeuLaden();
        return;
    }
    // A bound list is simply read again, and marks whose keys no longer occur vanish with it.
    // Other tables have no reload here, so the model is corrected by hand.
    if (GebundeneDatenliste() && DatenlisteTabelle == GebundeneDatenliste()) {
        DatenlisteNeuLaden();
    } else {
        // Removed from the bottom up so that the remaining indices stay valid: with rows 1 and 3
        // marked, removing row 1 first would move row 3 to position 2.
        for (int r = vorher.size() - 1; r >= 0; --r)
            if (vorher[r])
                Main->GridModell->removeRow(r);
        Main->Markierung.Marken = marken;
        markenZeigen();
    }
    Main->Markierung.LetzteZeile = -1;
    fortschritt.close();
    Main->HauptfensterAktualisieren();
}

void MMarkierenClick()
{
    if (!Main)
        return;
    Main->Grid->setUpdatesEnabled(false);
    Main->Markierung.Marken.resize(Main->GridModell->rowCount());
    // Marks are only added, and existing ones stay. selectedRows counts only rows selected in
    // full, so single cells picked in search mode count as no selection and the rows shown are all
    // marked.
    const QModelIndexList gewaehlt = Main->Grid->selectionModel()->selectedRows();
    if (gewaehlt.isEmpty()) {
        // every row the list shows after its own filtering
        for (int r = 0; r < Main->GridSicht->rowCount(); ++r)
            Main->Markierung.Marken[Main->GridSicht->mapToSource(Main->GridSicht->index(r, 0)).row()] = true;
    } else {
        for (const QModelIndex &i : gewaehlt)
            Main->Markierung.Marken[Main->GridSicht->mapToSource(i).row()] = true;
    }
    markenZeigen();
    Main->Grid->setUpdatesEnabled(true);
}

void MMarkierungLoeschenClick()
{
    if (!Main)
        return;
    Main->Grid->setUpdatesEnabled(false);
    // Rows hidden by the proxy lose their marks too, as markenZeigen goes through the model and
    // not the view.
    Main->Markierung.AlleLoeschen();
    markenZeigen();
    Main->Grid->setUpdatesEnabled(true);
}

void MSpeichernWeiterClick()
{
    if (!Main)
        return;
    // Two menu entries show the same switch, so both checks are set from the variable instead of
    // being toggled on their own, which could let them drift apart.
    SpeichernWeiter = !SpeichernWeiter;
    haken("MSpeichernWeiter", SpeichernWeiter);
    haken("MSpeichernWeiter1", SpeichernWeiter);
}

void IFestlegenClick()
{
    if (!Main || !AktSpaltenLayout)
        return;
    // The height goes into the current layout for any user; only an administrator also writes it
    // to the settings, and only for a list that has a height key.
    AktSpaltenLayout->Hoehe = Main->Fensterhoehe;
    const QString schluessel = ListenhoeheSchluessel(AktSpaltenLayout->Name);
    if (IstAdministrator(AngemeldeterBenutzer.Name) && !schluessel.isEmpty())
        EinstellungSchreiben(QStringLiteral("Anpassen"), schluessel);
}

// ---- filter and search ----------------------------------------------------------------------

void MListeFilternClick()
{
    haken("MListeSuchen", false);
    // Acts as a switch. The empty name makes MFilterClick use the filter set stored in the current
    // layout.
    if (markiert("MListeFiltern"))
        MFilterAufhebenClick();
    else
        MFilterClick(QString());
}

void MFilterClick(const QString &satzname)
{
    if (!Main)
        return;
    haken("MListeSuchen", false);
    filterdialogBinden();
    if (FilterDialog && AktSpaltenLayout)
        FilterDialog->FiltersatzAnwenden(AktSpaltenLayout->Name,
                                         satzname.isEmpty() ? AktSpaltenLayout->Filtersatz : satzname, true);
    // The check has to be set before filterknoepfeSetzen, which reads it to decide whether the
    // buttons show.
    haken("MListeFiltern", true);
    filterknoepfeSetzen(true);
    Main->HauptfensterAktualisieren();
}

void MFilterAufhebenClick()
{
    if (!Main)
        return;
    if (TDatenmengeListe *l = GebundeneDatenliste()) {
        QString fehler;
        // This list is never left wholly unfiltered: lifting the filter returns it to a fixed
        // condition that stays active. The pattern takes values ending in "Spieler" in any case,
        // so "Gastspieler" passes and "Trainer" does not. Other lists keep their filter text and
        // only turn it off.
        if (AktSpaltenLayout && AktSpaltenLayout->Name == QLatin1String("Spielerdaten"))
            l->FilterSetzen(QStringLiteral("ADRESSART LIKE '%Spieler'"), true, fehler);
        else
            l->FilterSetzen(l->Filter(), false, fehler);
        DatenlisteNeuLaden();
    }
    if (AktSpaltenLayout)
        AktSpaltenLayout->FilterAktiv = 0;
    haken("MListeFiltern", false);
    filterknoepfeSetzen(false);
    Main->HauptfensterAktualisieren();
}

void MFilterdialogClick()
{
    if (!Main || !FilterDialog)
        return;
    filterdialogBinden();
    if (!FilterDialog->property("eingerichtet").toBool()) {   // zoom and translation once
        FilterDialog->setProperty("eingerichtet", true);
        FilterDialog->Einrichten();
    }
    BildschirmMitte(FilterDialog);
    ModalZeigen(FilterDialog);
    // Read after the dialog has closed, so the check follows what is really in force on the list,
    // whichever way the dialog was left.
    const TDatenmengeListe *l = GebundeneDatenliste();
    haken("MListeFiltern", l && l->Gefiltert());
    filterknoepfeSetzen(false);
    Main->HauptfensterAktualisieren();
}

void IFilterClick()
{
    if (!Main)
        return;
    // The menu is otherwise built at the first bind, so this makes sure it exists when the button
    // is used earlier.
    filtermenueBauen();
    QMenu *m = Main->Popups[QStringLiteral("PopupFilter")];
    const QWidget *bild = Main->Splitter->findChild<QWidget *>(QStringLiteral("IFilter"));
    // The position is reckoned in the coordinates of the splitter's parent, which is therefore the
    // widget that maps it to the screen. Without the IFilter image the menu opens at the
    // splitter's left edge.
    const QPoint p(Main->Splitter->x() + (bild ? bild->x() : 0), Main->Splitter->y() + 38);
    m->popup(Main->Splitter->parentWidget()->mapToGlobal(p));
}

void MListeSuchenClick()
{
    if (!Main)
        return;
    haken("MListeFiltern", false);
    Main->GridSicht->setFilterFixedString(QString());   // the grid's own criteria, not the table's filter
    const bool an = !markiert("MListeSuchen");
    haken("MListeSuchen", an);
    QTableView *g = Main->Grid;
    if (an) {
        g->setSelectionBehavior(QAbstractItemView::SelectItems);
        // The check column (0) and no column (-1) both lead to column 1.
        const int spalte = DatenlisteLetzteSpalte > 0 ? DatenlisteLetzteSpalte : 1;
        // Without a current cell row() is -1, which max turns into the first row.
        const int zeile = std::max(0, g->currentIndex().row());
        if (Main->GridSicht->rowCount() > 0 && spalte < Main->GridSicht->columnCount())
            g->setCurrentIndex(Main->GridSicht->index(zeile, spalte));
        g->setFocus();
    } else {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    Main->HauptfensterAktualisieren();
}

// ---- columns, print, import -----------------------------------------------------------------

void MSpaltenBearbeitenClick()
{
    if (!Main)
        return;
    // The first click opens editing and the second closes it and saves, so the entry's text
    // changes with the state.
    const bool an = !markiert("MSpaltenBearbeiten");
    QHeaderView *h = Main->Grid->horizontalHeader();
    if (an) {
        haken("MSpaltenBearbeiten", true);
        if (QAction *a = aktion("MSpaltenBearbeiten"))
            a->setText(laufzeit("Spalten festlegen"));
        h->setSectionsMovable(true);
        h->setSectionResizeMode(QHeaderView::Interactive);
        // hiding and showing through the header's menu
        h->setContextMenuPolicy(Qt::CustomContextMenu);
        // Each start of editing connects a handler. Without removing the earlier one, the second
        // round would open the menu twice for one right click.
        QObject::disconnect(h, &QWidget::customContextMenuRequested, nullptr, nullptr);
        QObject::connect(h, &QWidget::customContextMenuRequested, h, [h](const QPoint &p) {
            QMenu m;
            QAbstractItemModel *modell = h->model();
            // Starts at 1, so the check column is not offered and cannot be hidden. Columns
            // without a title are skipped, as their entry would be blank.
            for (int s = 1; s < modell->columnCount(); ++s) {
                const QString titel = modell->headerData(s, Qt::Horizontal).toString();
                if (titel.isEmpty())
                    continue;
                QAction *a = m.addAction(titel);
                a->setCheckable(true);
                a->setChecked(!h->isSectionHidden(s));
                QObject::connect(a, &QAction::toggled, h, [h, s](bool sichtbar) { h->setSectionHidden(s, !sichtbar); });
            }
            m.exec(h->mapToGlobal(p));
        });
        return;
    }
    spaltenbearbeitungBeenden();
    TBindung &b = bindung();
    // Only an administrator's arrangement is stored, and only if the view still belongs to this
    // grid. An empty prefix means the list keeps no layout.
    if (IstAdministrator(AngemeldeterBenutzer.Name) && AktSpaltenLayout && b.Ansicht && b.AnsichtFuer == Main->Grid) {
        const QString prefix = SpaltenPrefix(AktSpaltenLayout->Name);
        if (!prefix.isEmpty())
            DatenlisteSpaltenSpeichern(*b.Ansicht, prefix);
    }
}

namespace {

void listeAusgeben(TListenAusgabe art)
{
    if (!Main || !AktSpaltenLayout)
        return;
    QDir::setCurrent(FormularDir);
    // The proxy is handed over and not the model, so the output gets the rows as the list filters
    // and sorts them. The working directory set above stays changed afterwards.
    ListeAusgeben(AktSpaltenLayout->Name, Main->GridSicht, art, Main, Main->Grid);
}

} // namespace

void MListePrintClick() { listeAusgeben(TListenAusgabe::Drucker); }
void MListeVorschauClick() { listeAusgeben(TListenAusgabe::Vorschau); }
void MListeFormularClick() { listeAusgeben(TListenAusgabe::Formular); }

void MListeImportierenClick()
{
    if (!Main || !DatenlisteTabelle)
        return;
    TImportAuftrag auftrag;
    // Entry 0 means no field, so choice i matches Titel[i] and Feld[i], which are read from 1 on.
    // auftrag.Layout has no such entry, so there the same column sits at i - 1.
    QStringList auswahl{QStringLiteral("undefiniert")};
    if (AktSpaltenLayout)
        for (int i = 1; i <= std::min(31, static_cast<int>(AktSpaltenLayout->Spaltenzahl)); ++i) {
            auswahl << AktSpaltenLayout->Titel[i];
            auftrag.Layout.append({AktSpaltenLayout->Titel[i], AktSpaltenLayout->Feld[i]});
        }
    TImportErgebnis e;
    if (!DatenImportAusfuehren(auswahl, e))
        return;
    Main->repaint();
    auftrag.Spalten = e.Spalten;
    auftrag.Zeilen = e.Zeilen;
    auftrag.Von = e.Von;
    auftrag.Bis = e.Bis;
    auftrag.Hinzufuegen = e.Hinzufuegen;

    THinweisFortschritt fortschritt(Main);
    bool gezeigt = false;
    TDatenlisteSchritte s;
    s.DatensatzEntfernt = [](int zeile) { KindBefehlSenden(cbDatensatzEntfernt, zeile); };
    s.Fortschritt = [&](int erledigt, int gesamt) {
        // The window appears with the first progress step, so an import that ends before any step
        // never shows it. The grid stops redrawing at the same moment.
        if (!gezeigt) {
            gezeigt = true;
            fortschritt.Setzen(0, gesamt);
            BildschirmMitte(&fortschritt);
            fortschritt.show();
            Main->Grid->setUpdatesEnabled(false);
        }
        fortschritt.Setzen(erledigt, gesamt);
        // Lets the click on the cancel button arrive while the import holds the thread, for about
        // a millisecond per step. Closing the window counts as a cancel as well.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        return !fortschritt.Abgebrochen() && fortschritt.isVisible();
    };
    TImportBericht bericht;
    try {
        bericht = DatenImportieren(
            *DatenlisteTabelle, auftrag, [] { return FrageJaNein(hinweis("vorhandene Daten löschen ?")) == mrJa; }, s);
    } catch (const std::exception &fehler) {
        // The progress step may have stopped redrawing, so it is turned on again here as well as
        // after a normal end; otherwise the grid would stay frozen after an error.
        Main->Grid->setUpdatesEnabled(true);
        fortschritt.close();
        HinweisZeigen(hinweis("Die Daten konnten nicht importiert werden !"), QString::fromUtf8(fehler.what()));
        DatenlisteNeuLaden();
        return;
    }
    Main->Grid->setUpdatesEnabled(true);
    fortschritt.close();
    // Nothing was imported in this case, so the list needs no reload.
    if (bericht.Ergebnis == TImportAusgang::KeineAdressgruppe) {
        HinweisZeigen(hinweis("Adressgruppe ist nicht vorhanden !"), hinweis("Daten werden nicht importiert !"));
        return;
    }
    // Also reached after a cancel, because an appending import keeps the rows it had inserted by
    // then.
    DatenlisteNeuLaden();
    Main->HauptfensterAktualisieren();
}

// ---- export ---------------------------------------------------------------------------------


QString DatenlisteExportieren(const QAbstractItemModel &sicht, const QString &datei, QString &fehler)
{
    // Copies the view row by row, so sorting and filtering carry over, while the columns follow
    // the model's order and not the order they were dragged into. The check column is left out.
    // Returns the name of the file written, empty on failure with the reason in fehler.
    TExportTabelle t;
    const QHeaderView *kopf = Main ? Main->Grid->horizontalHeader() : nullptr;
    for (int s = 1; s < sicht.columnCount(); ++s) {
        TExportSpalte sp;
        sp.Titel = sicht.headerData(s, Qt::Horizontal).toString();
        // A hidden column is flagged, not dropped, so that the cells of each row still line up
        // with the columns. Without a main window all columns count as visible.
        sp.Sichtbar = !kopf || !kopf->isSectionHidden(s);
        t.Spalten << sp;
    }
    for (int r = 0; r < sicht.rowCount(); ++r) {
        QVariantList zeile;
        for (int s = 1; s < sicht.columnCount(); ++s)
            zeile << sicht.data(sicht.index(r, s));
        t.Zeilen << zeile;
    }
    return TabelleExportieren(t, datei, fehler);
}

void MListeExportierenClick()
{
    if (!Main)
        return;
    const QString name = DatenlisteTabelle ? DatenlisteTabelle->Name() : QStringLiteral("Datenliste");
    const QString datei = ExportdateiWaehlen(Main, QDir(ExportDir).filePath(name + QStringLiteral(".xlsx")));
    if (datei.isEmpty())
        return;
    QString fehler;
    // The written name can differ from the chosen one, so both are passed on below.
    const QString geschrieben = DatenlisteExportieren(*Main->GridSicht, datei, fehler);
    if (geschrieben.isEmpty())
        HinweisZeigen(hinweis("Die Datei konnte nicht geschrieben werden !"), fehler);
    else
        AnderenDateinamenMelden(datei, geschrieben);
}

// Several names share one handler, so those entries behave alike. The ten filter set entries are
// missing here because filtermenueBauen connects them directly, each passing its own text.
void DatenlisteBefehleRegistrieren()
{
    BefehlRegistrieren(Befehl::MListeExportieren, MListeExportierenClick);
    BefehlRegistrieren(Befehl::MSpeichernWeiter, MSpeichernWeiterClick);
    BefehlRegistrieren(Befehl::MSpeichernWeiter1, MSpeichernWeiterClick);
    BefehlRegistrieren(Befehl::IFestlegen, IFestlegenClick);
    for (const char *e : {Befehl::MListeLoeschen, Befehl::ILoeschen})
        BefehlRegistrieren(QString::fromLatin1(e), MListeLoeschenClick);
    BefehlRegistrieren(Befehl::MMarkieren, MMarkierenClick);
    BefehlRegistrieren(Befehl::MMarkierungLoeschen, MMarkierungLoeschenClick);
    BefehlRegistrieren(Befehl::MListeFiltern, MListeFilternClick);
    BefehlRegistrieren(Befehl::MFilterAufheben, MFilterAufhebenClick);
    BefehlRegistrieren(Befehl::MFilterdialog, MFilterdialogClick);
    BefehlRegistrieren(Befehl::IFilter, IFilterClick);
    BefehlRegistrieren(Befehl::MListeSuchen, MListeSuchenClick);
    BefehlRegistrieren(Befehl::MSpaltenBearbeiten, MSpaltenBearbeitenClick);
    for (const char *e : {Befehl::MListeDrucken, Befehl::IPrint})
        BefehlRegistrieren(QString::fromLatin1(e), MListePrintClick);
    BefehlRegistrieren(Befehl::MListeDruckvorschau, MListeVorschauClick);
    for (const char *e : {Befehl::MListeFormular, Befehl::IFormular})
        BefehlRegistrieren(QString::fromLatin1(e), MListeFormularClick);
    BefehlRegistrieren(Befehl::MListeImportieren, MListeImportierenClick);
}
