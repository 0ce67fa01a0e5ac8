/*
 * Shows records as a table and edits them one at a time in a panel laid over the list. Reading,
 * writing and deleting records is left to Lesen, Schreiben and Entfernen, which run through
 * speicherAufruf; on a save or delete the model follows once that call has succeeded. One number,
 * the tag, serves as column index, index into Felder and position of the value in a row. NeuClick
 * and AendernClick fill and open the panel, OkClick checks, stores and closes it, and m_neu
 * remembers in between whether the record is new.
 */
#include "foundation/ui/listeneditor.h"

#include "foundation/datenbankfehler.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/datenexport.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"

#include <QContextMenuEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {
QString hinweis(const QString &t) { return TextUebersetzen(QStringLiteral("Hinweis"), t); }
QString status(const QString &t) { return TextUebersetzen(QStringLiteral("Status"), t); }
} // namespace

// ---- editor -----------------------------------------------------------------------------------

TListenEditor::TListenEditor(TListenEditorArt art, QWidget *parent) : QDialog(parent), m_art(std::move(art))
{
    setWindowTitle(m_art.Titel);
    const auto &spalten = m_art.Spalten;
    const int n = static_cast<int>(spalten.size());
    // One state per column. SortierungZuruecksetzen and KopfKlick clear all of them before they
    // set one, so at most one column counts as sorted.
    m_sortierung.assign(spalten.size(), TSortierung::Keine);

    QStringList titel;
    for (const TListenSpalte &s : spalten)
        titel << TextUebersetzen(QStringLiteral("Tabelle"), s.Titel);
    Modell = new TListenModell(titel, this);
    Liste = new QTableView;
    Liste->setModel(Modell);
    // A hidden column stays in the model, so its value still travels with the row, for example as
    // the key for deleting, and the tags do not shift.
    for (int c = 0; c < n; ++c)
        Liste->setColumnHidden(c, spalten[static_cast<std::size_t>(c)].Verborgen);
    Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    Liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Liste->horizontalHeader()->setSectionsClickable(true);
    Liste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Liste->horizontalHeader(), &QHeaderView::sectionClicked, this, &TListenEditor::KopfKlick);
    connect(Liste, &QTableView::doubleClicked, this, [this] { DoppelKlick(); });

    // The edit panel drops down over the row it edits.
    Panel = new QFrame(this);
    // The panel is a child of the dialog but in none of its layouts; that is what lets
    // panelOeffnen move it freely over the list.
    Panel->setFrameShape(QFrame::StyledPanel);
    Panel->setAutoFillBackground(true);
    auto *form = new QFormLayout(Panel);
    for (int tag = 0; tag < n; ++tag) {
        auto *e = new QLineEdit;
        // Breite limits the number of characters here, not the width on the screen.
        e->setMaxLength(spalten[static_cast<std::size_t>(tag)].Breite);
        Felder.push_back(e);
        auto *l = new QLabel(spalten[static_cast<std::size_t>(tag)].Titel + QLatin1Char(':'));
        // Each field gets a row layout of its own, so FeldErsetzen can swap the widget without
        // touching the label or the other rows.
        auto *reihe = new QHBoxLayout;
        reihe->setContentsMargins(0, 0, 0, 0);
        reihe->addWidget(e);
        m_reihen.push_back(reihe);
        form->addRow(l, reihe);
    }
    BtnOk = new QPushButton(QStringLiteral("Ok"));
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    auto *pk = new QHBoxLayout;
    pk->addWidget(BtnOk);
    pk->addWidget(BtnAbbrechen);
    form->addRow(pk);
    // Hidden explicitly, because PanelOffen asks isHidden and must answer false from the start.
    Panel->hide();
    connect(BtnOk, &QPushButton::clicked, this, &TListenEditor::OkClick);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &TListenEditor::AbbrechenClick);

    auto *knoepfe = new QHBoxLayout;
    const auto knopf = [this, knoepfe](const QString &t, const std::function<void()> &h) {
        auto *b = new QPushButton(t);
        knoepfe->addWidget(b);
        connect(b, &QPushButton::clicked, this, h);
        // The click sound hangs on pressed, so it comes before the handler, which runs on release.
        connect(b, &QPushButton::pressed, this, [] { KlickSpielen(); });
        return b;
    };
    BtnNeu = knopf(QStringLiteral("Neu"), [this] { NeuClick(); });
    BtnAendern = knopf(QStringLiteral("Ändern"), [this] { AendernClick(); });
    BtnLoeschen = knopf(QStringLiteral("Löschen"), [this] { LoeschenClick(); });
    BtnImportieren = knopf(QStringLiteral("Importieren"), [this] { ImportierenClick(); });
    BtnExportieren = knopf(QStringLiteral("Exportieren"), [this] { ExportierenClick(); });
    // The visibility of this button is also a mode switch: Popupmodus reads it, and with it the
    // double click changes its meaning.
    BtnUebernehmen = knopf(QStringLiteral("Übernehmen"), [this] { UebernehmenClick(); });
    BtnSchliessen = knopf(QStringLiteral("Schließen"), [this] { SchliessenClick(); });

    LStatus = new QLabel;
    LSortierung = new QLabel;
    auto *statusZeile = new QHBoxLayout;
    statusZeile->addWidget(LStatus);
    statusZeile->addWidget(LSortierung, 1);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Liste, 1);
    l->addLayout(knoepfe);
    l->addLayout(statusZeile);

    PopupListe = new QMenu(this);
    MNeu = Menueeintrag(QStringLiteral("Neu"), [this] { NeuClick(); }, "Ins");
    MAendern = Menueeintrag(QStringLiteral("Ändern"), [this] { AendernClick(); });
    MAusschneiden = Menueeintrag(QStringLiteral("Ausschneiden"), [this] { AusschneidenClick(); }, "Ctrl+X");
    MKopieren = Menueeintrag(QStringLiteral("Kopieren"), [this] { KopierenClick(); }, "Ctrl+C");
    MEinfuegen = Menueeintrag(QStringLiteral("Einfügen"), [this] { EinfuegenClick(); }, "Ctrl+V");
    MLoeschen = Menueeintrag(QStringLiteral("Löschen"), [this] { LoeschenClick(); }, "Del");
    MAllesLoeschen = Menueeintrag(QStringLiteral("Alles löschen"), [this] { AllesLoeschenClick(); });
    // the lists order the entries themselves
    for (QAction *a : PopupListe->actions())
        PopupListe->removeAction(a);
    MHintergrundfarbe = new QAction(TextUebersetzen(QStringLiteral("Menue"), QStringLiteral("Hintergrundfarbe...")), this);
    // The entries are enabled or greyed at the moment the menu opens, from the focus and selection
    // of that moment.
    connect(PopupListe, &QMenu::aboutToShow, this, &TListenEditor::PopupListePopup);
    connect(Liste, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupListe->exec(Liste->viewport()->mapToGlobal(p)); });
}

QAction *TListenEditor::Menueeintrag(const QString &text, const std::function<void()> &handler, const char *taste)
{
    QAction *a = PopupListe->addAction(TextUebersetzen(QStringLiteral("Menue"), text));
    if (taste)
        a->setShortcut(QKeySequence(QString::fromLatin1(taste)));
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The dialog holds the action as well. The constructor takes the entries out of the menu
    // again, and without this second home their shortcuts would have no widget to work in.
    addAction(a);
    connect(a, &QAction::triggered, this, handler);
    return a;
}

// Puts the entries into the menu in the standard order. It appends without clearing, so a second
// call would add the separators again.
void TListenEditor::BearbeitenMenueAufbauen()
{
    PopupListe->addAction(MNeu);
    PopupListe->addAction(MAendern);
    PopupListe->addSeparator();
    PopupListe->addAction(MAusschneiden);
    PopupListe->addAction(MKopieren);
    PopupListe->addAction(MEinfuegen);
    PopupListe->addSeparator();
    PopupListe->addAction(MLoeschen);
    PopupListe->addAction(MAllesLoeschen);
    // Drops the handler connected in the constructor; with both connected, one right click would
    // open the menu twice.
    disconnect(Liste, &QWidget::customContextMenuRequested, this, nullptr);
    connect(Liste, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        // A right click below the last row drops the selection, which greys the delete entries.
        // The current row stays, so copy, cut and change still refer to it.
        if (!Liste->indexAt(p).isValid())
            Liste->clearSelection();
        PopupListe->exec(Liste->viewport()->mapToGlobal(p));
    });
}

// `ersatz` takes the place in the layout while `feld` becomes the entry in Felder, so `ersatz` may
// be a container around `feld`. Only the length limit is carried over, and it has to be read
// before the old field is deleted; text and connections of the old field are lost. An invalid tag
// throws at the first line.
void TListenEditor::FeldErsetzen(int tag, QWidget *ersatz, QLineEdit *feld)
{
    QLineEdit *alt = Felder.at(static_cast<std::size_t>(tag));
    FeldReihe(tag)->replaceWidget(alt, ersatz);
    feld->setMaxLength(alt->maxLength());
    delete alt;
    Felder[static_cast<std::size_t>(tag)] = feld;
}

// Binds the list to a stored column layout. A number for which std::out_of_range is thrown turns
// the binding off with m_layout = -1, and LayoutSpeichern then does nothing.
void TListenEditor::LayoutSetzen(int nummer, const QString &prefix)
{
    m_layout = nummer;
    m_prefix = prefix;
    try {
        // a layout never read from the settings (all values 0) leaves the columns as built
        const TGridDef &g = SpaltenLayouts(nummer);
        bool gelesen = false;
        // Wert is read from index 1, and at most up to 31 even when the model has more columns.
        for (int c = 1; c <= std::min(31, Modell->columnCount()); ++c)
            gelesen = gelesen || g.Wert[c] != 0;
        if (gelesen)
            SpaltenLaden(Liste, g);
    } catch (const std::out_of_range &) {
        m_layout = -1;
    }
}

void TListenEditor::LayoutSpeichern()
{
    if (m_layout >= 0)
        SpaltenSpeichern(Liste, SpaltenLayouts(m_layout), m_prefix);
}

// isHidden instead of isVisible: an opened panel counts as open even while the dialog itself is
// not on the screen.
bool TListenEditor::PanelOffen() const { return !Panel->isHidden(); }

bool TListenEditor::Popupmodus() const { return !BtnUebernehmen->isHidden(); }

// -1 when the list has no current row; callers test for that before they use the number.
int TListenEditor::FokusZeilennummer() const { return Liste->currentIndex().row(); }

QStringList TListenEditor::Zeile(int zeile) const { return Modell->Zeile(zeile); }

QStringList TListenEditor::FokusZeile() const { return Zeile(FokusZeilennummer()); }

QList<int> TListenEditor::markierteZeilen() const
{
    QList<int> zeilen;
    for (const QModelIndex &i : Liste->selectionModel()->selectedRows())
        zeilen << i.row();
    // Descending, so that callers can remove rows while they walk the list: with rows 5 and 2,
    // removing 5 leaves row 2 where it was. The topmost selected row is therefore last().
    std::sort(zeilen.begin(), zeilen.end(), std::greater<>());
    return zeilen;
}

// Runs `arbeit` against the storage and reports success. A TDatenbankFehler is shown under
// `fehlertext` and becomes false; other exceptions pass through. When SpeicherBereit declines,
// `arbeit` is not run and no message is shown from here.
bool TListenEditor::speicherAufruf(const QString &fehlertext, const std::function<void()> &arbeit)
{
    if (!SpeicherBereit())
        return false;
    try {
        arbeit();
        return true;
    } catch (const TDatenbankFehler &f) {
        HinweisZeigen(hinweis(fehlertext), f.Text());
        return false;
    }
}

void TListenEditor::ListeLaden()
{
    // Emptied first, so a failed read leaves an empty list instead of the old rows.
    Modell->Setzen({});
    speicherAufruf(QStringLiteral("Die Liste konnte nicht gelesen werden."), [this] { Modell->Setzen(Lesen()); });
    // Without SortiertLaden the rows keep the order Lesen delivered, and the sort states stay as
    // they were.
    if (m_art.SortiertLaden)
        SortierungZuruecksetzen();
    StatusZeigen();
}

// Back to column 0 ascending. State, row order, header arrow and status text are set together,
// since nothing else keeps them in step.
void TListenEditor::SortierungZuruecksetzen()
{
    std::fill(m_sortierung.begin(), m_sortierung.end(), TSortierung::Keine);
    if (m_sortierung.empty())
        return;
    m_sortierung[0] = TSortierung::Aufsteigend;
    sortieren(0, Qt::AscendingOrder);
    Liste->horizontalHeader()->setSortIndicatorShown(true);
    Liste->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    sortierungZeigen(0, TSortierung::Aufsteigend);
}

// Orders the rows again by the state already held, without advancing it as KopfKlick does. With no
// sorted column, the record order is restored where Satzfolge asks for it.
void TListenEditor::SortierungAnwenden()
{
    for (std::size_t c = 0; c < m_sortierung.size(); ++c)
        if (m_sortierung[c] != TSortierung::Keine) {
            sortieren(static_cast<int>(c),
                      m_sortierung[c] == TSortierung::Aufsteigend ? Qt::AscendingOrder : Qt::DescendingOrder);
            return;
        }
    if (m_art.Satzfolge)
        Modell->InSatzfolge();
}

void TListenEditor::StatusZeigen()
{
    const int n = Modell->rowCount();
    // 0 and 1 take the singular, from 2 on the plural: "1 Eintrag", "2 Einträge".
    LStatus->setText(QString::number(n) + QLatin1Char(' ') + status(n < 2 ? QStringLiteral("Eintrag") : QStringLiteral("Einträge")));
}

void TListenEditor::sortierungZeigen(int spalte, TSortierung s)
{
    if (s == TSortierung::Keine)
        LSortierung->setText(status(QStringLiteral("unsortiert")));
    else
        LSortierung->setText(status(s == TSortierung::Aufsteigend ? QStringLiteral("aufsteigend sortiert nach")
                                                                  : QStringLiteral("absteigend sortiert nach"))
                             + QLatin1Char(' ') + Modell->Titel(spalte));
}

void TListenEditor::KopfKlick(int spalte)
{
    if (spalte < 0 || spalte >= static_cast<int>(m_sortierung.size()))
        return;
    // The next state is worked out before all states are cleared. A column other than the sorted
    // one therefore starts its cycle from Keine.
    const TSortierung neu = NaechsteSortierung(m_sortierung[static_cast<std::size_t>(spalte)]);
    std::fill(m_sortierung.begin(), m_sortierung.end(), TSortierung::Keine);
    m_sortierung[static_cast<std::size_t>(spalte)] = neu;
    const Qt::SortOrder folge = neu == TSortierung::Aufsteigend ? Qt::AscendingOrder : Qt::DescendingOrder;
    if (neu != TSortierung::Keine) {
        sortieren(spalte, folge);
        Liste->horizontalHeader()->setSortIndicator(spalte, folge);
    } else if (m_art.Satzfolge) {
        Modell->InSatzfolge();
    }
    // unsorted otherwise leaves the rows where they are
    Liste->horizontalHeader()->setSortIndicatorShown(neu != TSortierung::Keine);
    sortierungZeigen(spalte, neu);
    StatusZeigen();
}

void TListenEditor::sortieren(int spalte, Qt::SortOrder folge)
{
    if (!m_art.Ortsueblich) {
        Modell->sort(spalte, folge);
        return;
    }
    const bool auf = folge == Qt::AscendingOrder;
    Modell->Ordnen([spalte, auf](const QStringList &a, const QStringList &b) {
        // Equal texts give v = 0 and so false in both directions, which a sort comparison
        // requires; !(v < 0) for descending would break that. A row too short for the column
        // compares as an empty text.
        const int v = QString::localeAwareCompare(a.value(spalte), b.value(spalte));
        return auf ? v < 0 : v > 0;
    });
}

bool TListenEditor::zeileLoeschen(const QString &schluessel)
{
    return speicherAufruf(QStringLiteral("Der Eintrag konnte nicht gelöscht werden."), [&] { Entfernen(schluessel); });
}

// Adds an empty row and makes it the current one. OkClick and panelSchliessen find the new row
// again through that current row, so it must not move while the panel is open.
void TListenEditor::neueZeile()
{
    // inserted at the first selected row, else appended
    const QList<int> markiert = markierteZeilen();
    // The list is descending, so last() is the topmost: with rows 5 and 3 selected, the new row
    // becomes row 3 and the old one moves down.
    const int r = markiert.isEmpty() ? Modell->rowCount() : markiert.last();
    Modell->Einfuegen(r, QStringList());
    Liste->clearSelection();
    int spalte = 0;
    // Looks for the first visible column; if all are hidden, it stops at the last one.
    while (spalte + 1 < Modell->columnCount() && Liste->isColumnHidden(spalte))
        ++spalte;
    Liste->setCurrentIndex(Modell->index(r, spalte));
    Liste->setFocus();
}

void TListenEditor::NeuClick()
{
    // An open panel is closed while m_neu still has its old value, so a pending new row is removed
    // before the next one is added.
    if (PanelOffen())
        panelSchliessen();
    if (m_art.NeuAlsZeile)
        neueZeile();
    m_neu = true;
    // Cleared before NeuVorbereiten, so that values preset there are not wiped.
    PanelFuellen({});
    NeuVorbereiten();
    panelOeffnen(true);
}

void TListenEditor::AendernClick()
{
    if (PanelOffen())
        panelSchliessen();
    // Tested after the panel was closed, because closing may have removed the row that had the
    // focus.
    if (FokusZeilennummer() < 0)
        return;
    PanelFuellen(FokusZeile());
    m_neu = false;
    panelOeffnen(false);
}

// Places the panel at the current row and shows it. The key field is writable for a new record and
// read-only for a change; a SchluesselTag outside Felder means no field is locked.
void TListenEditor::panelOeffnen(bool schluesselSchreibbar)
{
    if (m_art.SchluesselTag >= 0 && m_art.SchluesselTag < static_cast<int>(Felder.size()))
        Felder[static_cast<std::size_t>(m_art.SchluesselTag)]->setReadOnly(!schluesselSchreibbar);
    // The position is taken from the cell in column 0, and visualRect gives an empty rectangle for
    // a hidden column.
    if (m_art.PanelUnterZeile)
        Liste->setColumnHidden(0, false);
    const int r = FokusZeilennummer();
    const QRect zelle = r >= 0 ? Liste->visualRect(Modell->index(r, 0)) : QRect();
    // Without a usable cell the panel goes to the left edge of the list, just under the header.
    QPoint ort = zelle.isValid() ? Liste->viewport()->mapTo(this, m_art.PanelUnterZeile ? zelle.bottomLeft() : zelle.topLeft())
                                 : Liste->mapTo(this, QPoint(0, Liste->horizontalHeader()->height()));
    Panel->adjustSize();
    // a panel taller than the editor makes the window room for it, so its buttons show
    if (Panel->height() > height()) {
        QWidget *w = window();
        // Grows the window by exactly the missing height: a panel of 300 in an editor of 220 adds
        // 80.
        w->resize(w->width(), w->height() + Panel->height() - height());
    }
    // Pulls the panel up until its lower edge fits: with a height of 400, a panel of 150 and a
    // cell at 350, it lands at 250. The inner max keeps the limit from going negative if the panel
    // is still taller than the editor.
    ort.setY(std::min(ort.y(), std::max(0, height() - Panel->height())));
    if (!m_art.PanelUnterZeile)
        ort.setY(std::max(0, ort.y()));
    Panel->move(ort);
    Panel->raise();
    Panel->show();
    PanelFokus()->setFocus();
}

// Closes without storing. While m_neu is set, this counts as a cancel and takes the row from
// neueZeile out again, so a caller that has stored the record must clear m_neu first.
void TListenEditor::panelSchliessen()
{
    Panel->hide();
    if (m_neu && m_art.NeuAlsZeile) {
        // a new row that was not stored goes again
        Modell->Entfernen(FokusZeilennummer());
    }
    m_neu = false;
    StatusZeigen();
}

// Missing values become empty texts, so an empty list clears the whole panel.
void TListenEditor::PanelFuellen(const QStringList &zeile)
{
    for (std::size_t i = 0; i < Felder.size(); ++i)
        Felder[i]->setText(zeile.value(static_cast<int>(i)));
}

// Needs at least one column; front() on an empty Felder is undefined.
QWidget *TListenEditor::PanelFokus() const { return Felder.front(); }

QStringList TListenEditor::PanelLesen() const
{
    QStringList w;
    for (const QLineEdit *e : Felder)
        w << e->text();
    return w;
}

void TListenEditor::feldMarkieren(int tag)
{
    if (tag < 0 || tag >= static_cast<int>(Felder.size()))
        return;
    Felder[static_cast<std::size_t>(tag)]->setFocus();
    Felder[static_cast<std::size_t>(tag)]->selectAll();
}

// Check, store, then show: PanelPruefen returns the tag of the field to correct or a negative
// number, and the list is touched after the storage accepted the values.
void TListenEditor::OkClick()
{
    const int fehlt = PanelPruefen(m_neu);
    if (fehlt >= 0) {
        feldMarkieren(fehlt);
        return;
    }
    const QStringList werte = PanelLesen();
    if (!speicherAufruf(QStringLiteral("Der Eintrag konnte nicht gespeichert werden."), [&] { Schreiben(werte); }))
        return;   // the panel keeps what was typed
    // With NeuAlsZeile the row already stands in the list as the current one and is filled in
    // place, like a changed row; otherwise a new record is appended at the end.
    if (m_neu && !m_art.NeuAlsZeile)
        Modell->Einfuegen(Modell->rowCount(), werte);
    else
        Modell->ZeileSetzen(FokusZeilennummer(), werte);
    // Cleared before closing, or panelSchliessen would remove the row just stored.
    m_neu = false;
    panelSchliessen();
}

void TListenEditor::AbbrechenClick() { panelSchliessen(); }

// Asks for each selected row, from the bottom up. Yes deletes it, No deselects it and goes on, any
// other answer ends the run, as does a failed delete; rows deleted before that stay deleted.
void TListenEditor::LoeschenClick()
{
    // Without a key column (negative tag), the value of column 0 identifies the record.
    const int schluesselTag = std::max(0, m_art.SchluesselTag);
    for (int r : markierteZeilen()) {
        const QString schluessel = Zeile(r).value(schluesselTag);
        const int a = MeldungZeigen(hinweis(m_art.Loeschwort) + QLatin1Char(' ') + schluessel + QLatin1Char(' ')
                                    + hinweis(QStringLiteral("wirklich löschen ?")));
        if (a == mrJa) {
            if (!zeileLoeschen(schluessel))
                break;
            Modell->Entfernen(r);
        } else if (a == mrNein) {
            Liste->selectionModel()->select(Modell->index(r, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        } else {
            break;
        }
    }
    StatusZeigen();
}

// Despite its name this deletes the selected rows, not the whole list, after one question for all
// of them. It stops at the first failure.
void TListenEditor::AllesLoeschenClick()
{
    const QList<int> zeilen = markierteZeilen();
    if (zeilen.isEmpty() || FrageJaNein(hinweis(QStringLiteral("ausgewählte Datensätze wirklich löschen ?"))) != mrJa)
        return;
    const int schluesselTag = std::max(0, m_art.SchluesselTag);
    for (int r : zeilen) {
        if (!zeileLoeschen(Zeile(r).value(schluesselTag)))
            break;
        Modell->Entfernen(r);
    }
    StatusZeigen();
}

void TListenEditor::AblageLeeren()
{
    m_ablage.clear();
    m_ablageVoll = false;
}

// Copies into a buffer of this editor, not the system clipboard. m_ablageVoll marks it as filled,
// so EinfuegenClick does not depend on the content.
void TListenEditor::KopierenClick()
{
    if (FokusZeilennummer() < 0)
        return;
    m_ablage = FokusZeile();
    m_ablageVoll = true;
}

void TListenEditor::AusschneidenClick()
{
    const int r = FokusZeilennummer();
    if (r < 0)
        return;
    // Copied before deleting: the key is then read from the buffer, and the copy remains even if
    // the delete fails. There is no question first, unlike in LoeschenClick.
    KopierenClick();
    if (zeileLoeschen(m_ablage.value(std::max(0, m_art.SchluesselTag))))
        Modell->Entfernen(r);
    StatusZeigen();
}

void TListenEditor::EinfuegenClick()
{
    if (!m_ablageVoll)
        return;
    // NeuClick has to come first, since it clears and presets the fields; the copied row then
    // overwrites them. Nothing is stored until Ok.
    NeuClick();
    PanelFuellen(m_ablage);
}

void TListenEditor::ExportierenClick()
{
    std::unique_ptr<TDatenExport> eigen;
    // The shared export dialog is used unless the editor wants its own or none exists; an own one
    // lives until the end of this method, past the modal call.
    TDatenExport *d = m_art.EigenerExport ? nullptr : DatenExport;
    if (!d) {
        eigen = std::make_unique<TDatenExport>(this);
        eigen->Einrichten();
        d = eigen.get();
    }
    // The shared dialog may still hold the columns and rows of an earlier export.
    d->Leeren();
    for (int c = 0; c < Modell->columnCount(); ++c)
        d->SpalteHinzufuegen(Modell->Titel(c), 100);
    QList<QStringList> zeilen;
    // With Satzfolge the export ignores the sorting on the screen. In both cases hidden columns
    // are exported too.
    if (m_art.Satzfolge)
        zeilen = Modell->ZeilenInSatzfolge();
    else
        for (int r = 0; r < Modell->rowCount(); ++r)
            zeilen << Zeile(r);
    for (const QStringList &z : zeilen) {
        QVariantList werte;
        for (const QString &t : z)
            werte << t;
        d->ZeileHinzufuegen(werte);
    }
    ModalZeigen(d);
}

bool TListenEditor::UebernehmenMoeglich() const { return FokusZeilennummer() >= 0; }

void TListenEditor::UebernehmenClick()
{
    if (!UebernehmenMoeglich())
        return;
    // The row is handed over before accept(), so the values are in place when the caller sees the
    // dialog accepted.
    Uebernehmen(FokusZeile());
    accept();
}

void TListenEditor::SchliessenClick() { reject(); }

void TListenEditor::DoppelKlick()
{
    if (Popupmodus())
        UebernehmenClick();
    else
        DialogDoppelklick();
}

// Cut, copy and change depend on the current row, the delete entries on the selection: one row for
// deleting, two for the collective delete.
void TListenEditor::PopupListePopup()
{
    const bool fokus = FokusZeilennummer() >= 0;
    const int markiert = static_cast<int>(Liste->selectionModel()->selectedRows().size());
    MAusschneiden->setEnabled(fokus);
    MKopieren->setEnabled(fokus);
    MAendern->setEnabled(fokus);
    MEinfuegen->setEnabled(m_ablageVoll);
    MLoeschen->setEnabled(markiert >= 1);
    MAllesLoeschen->setEnabled(markiert >= 2);
}

void TListenEditor::keyPressEvent(QKeyEvent *e)
{
    // The first Escape closes just the panel; passed on to QDialog, it would reject the whole
    // dialog along with what was typed.
    if (e->key() == Qt::Key_Escape && PanelOffen()) {
        AbbrechenClick();
        return;
    }
    // the main window's function keys work in the dialog too
    if (FunktionstasteWeitergeben(e))
        return;
    QDialog::keyPressEvent(e);
}

// Right clicks on the list do not arrive here, because its custom policy turns them into a signal
// with a menu of its own.
void TListenEditor::contextMenuEvent(QContextMenuEvent *e)
{
    // the dialog's background: its colour
    QMenu m(this);
    m.addAction(MHintergrundfarbe);
    m.exec(e->globalPos());
}
