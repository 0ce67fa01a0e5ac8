/*
 * Lets the user load a spreadsheet or text file into an editable grid, name its columns and hand
 * the result to the caller. Importieren drives the whole run: it resets the one reused dialog,
 * shows it modally and collects the grid on OK. In between, a chosen file passes through
 * DateiLesen into TabelleZeigen, which refills the model. The marked columns and their anchor are
 * kept apart from the cell selection of the grid and decide whether naming and deleting act on
 * columns. Actions that insert or remove rows finish by resetting the end of the row range.
 */
#include "printing/datenimport.h"

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/sqlhilfe.h"
#include "foundation/ui/uiumgebung.h"
#include "data/settings/einstellungen.h"
#include "printing/drucktexte.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

// Outlives the single dialog run, so the next import opens in the folder used last. While it is
// empty, BtnDateiClick falls back to DatenDir.
QString LetzterImportOrdner;

namespace {

using drucktexte::hinweis;

// Empty, negative or non-numeric text counts as 0, and so does a number too large for int, such as
// "3000000000", which the digits-only validator lets through.
int ziffern(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n >= 0 ? n : 0;
}

} // namespace

TDatenImportDialog::TDatenImportDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DatenImport"));
    setWindowTitle(QStringLiteral("Daten importieren"));
    auto *l = new QGridLayout(this);
    EDatei = new QLineEdit(this);
    EDatei->setObjectName(QStringLiteral("EDatei"));
    EDatei->setReadOnly(true);
    BtnDatei = new QToolButton(this);
    BtnDatei->setObjectName(QStringLiteral("BtnDatei"));
    BtnDatei->setText(QStringLiteral("..."));
    BtnDatei->setToolTip(QStringLiteral("Importdatei"));
    LTrennzeichen = new QLabel(QStringLiteral("Trennzeichen:"), this);
    CTrennzeichen = new QComboBox(this);
    CTrennzeichen->setObjectName(QStringLiteral("CTrennzeichen"));
    // Trennzeichen maps these entries by index, so their order must match its switch.
    CTrennzeichen->addItems({QStringLiteral("Semikolon (;)"), QStringLiteral("Komma (,)"), QStringLiteral("Tab")});
    // The pattern also accepts an empty field, which Ergebnis reports as 0.
    auto *nurZiffern = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    EVon = new QLineEdit(this);
    EVon->setObjectName(QStringLiteral("EVon"));
    EVon->setValidator(nurZiffern);
    EBis = new QLineEdit(this);
    EBis->setObjectName(QStringLiteral("EBis"));
    EBis->setValidator(nurZiffern);
    CBHinzufuegen = new QCheckBox(QStringLiteral("hinzufügen"), this);
    CBHinzufuegen->setObjectName(QStringLiteral("CBHinzufuegen"));
    CSpalte = new QComboBox(this);
    CSpalte->setObjectName(QStringLiteral("CSpalte"));
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Modell = new QStandardItemModel(0, 0, Grid);
    Grid->setModel(Modell);
    Grid->horizontalHeader()->setSectionsClickable(true);
    Grid->horizontalHeader()->setDefaultSectionSize(100);
    Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    BtnOk = new QPushButton(QStringLiteral("OK"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setToolTip(QStringLiteral("Daten übernehmen"));
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    BtnAbbrechen->setObjectName(QStringLiteral("BtnAbbrechen"));
    BtnAbbrechen->setToolTip(QStringLiteral("Import abbrechen"));

    l->addWidget(new QLabel(QStringLiteral("Datei:"), this), 0, 0);
    l->addWidget(EDatei, 0, 1, 1, 5);
    l->addWidget(BtnDatei, 0, 6);
    l->addWidget(LTrennzeichen, 1, 0);
    l->addWidget(CTrennzeichen, 1, 1);
    l->addWidget(new QLabel(QStringLiteral("ab Zeile:"), this), 1, 2);
    l->addWidget(EVon, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("bis"), this), 1, 4);
    l->addWidget(EBis, 1, 5);
    l->addWidget(CBHinzufuegen, 1, 6);
    l->addWidget(new QLabel(QStringLiteral("Spalte:"), this), 2, 0);
    l->addWidget(CSpalte, 2, 1, 1, 3);
    l->addWidget(Grid, 3, 0, 1, 7);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(BtnOk);
    knoepfe->addWidget(BtnAbbrechen);
    l->addLayout(knoepfe, 4, 0, 1, 7);
    resize(720, 480);

    PopupGrid = new QMenu(this);
    connect(PopupGrid->addAction(QStringLiteral("Neu")), &QAction::triggered, this, &TDatenImportDialog::MNeuClick);
    connect(PopupGrid->addAction(QStringLiteral("Ausschneiden")), &QAction::triggered, this,
            &TDatenImportDialog::MAusschneidenClick);
    connect(PopupGrid->addAction(QStringLiteral("Kopieren")), &QAction::triggered, this, &TDatenImportDialog::MKopierenClick);
    connect(PopupGrid->addAction(QStringLiteral("Einfügen")), &QAction::triggered, this, &TDatenImportDialog::MEinfuegenClick);
    connect(PopupGrid->addAction(QStringLiteral("Löschen")), &QAction::triggered, this, &TDatenImportDialog::MLoeschenClick);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the menu position in viewport coordinates, so it is mapped from the
    // viewport; mapping from the grid would be off by the headers.
    connect(Grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupGrid->popup(Grid->viewport()->mapToGlobal(p)); });
    auto *fenstermenue = new QMenu(this);
    connect(fenstermenue->addAction(QStringLiteral("Hintergrundfarbe...")), &QAction::triggered, this,
            [this] { HintergrundfarbeWaehlen(this, ColorImport, QStringLiteral("ColorImport")); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this, fenstermenue](const QPoint &p) { fenstermenue->popup(mapToGlobal(p)); });

    connect(BtnDatei, &QToolButton::clicked, this, &TDatenImportDialog::BtnDateiClick);
    // The activated signal comes only from a choice by the user. Filling the box in Vorbereiten
    // therefore does not rename a column.
    connect(CSpalte, &QComboBox::activated, this, &TDatenImportDialog::CSpalteSelect);
    connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int s) { KopfKlick(s, QApplication::keyboardModifiers() & Qt::ShiftModifier); });
    // Clicks on cells are delivered to the viewport, not to the grid itself, so the filter has to
    // sit there.
    Grid->viewport()->installEventFilter(this);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton *b : {BtnOk, BtnAbbrechen})
        connect(b, &QPushButton::pressed, this, [] { KlickSpielen(); });

    // A replaceable function, so the file dialog can be exchanged; BtnDateiClick treats an empty
    // function like a cancelled choice.
    DateiWaehlen = [this](const QString &ordner) {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Datei importieren"), ordner,
                                            QStringLiteral("Excel 2003 (*.xls);;Excel (*.xlsx);;Texttabellen (*.csv);;"
                                                           "Text (*.txt);;alle (*)"));
    };
}

// Has to run before each showing, because the dialog object still holds the file, rows and marks
// of the previous import. The entries in auswahl become the titles that can be given to columns.
void TDatenImportDialog::Vorbereiten(const QStringList &auswahl)
{
    HintergrundSetzen(this, ColorImport);
    if (!m_eingerichtet) {   // the dialog is reused: zoom and translation once
        m_eingerichtet = true;
        FensterSkalieren(this, UiUmgebung().DialogSize);
        FensterUebersetzen(this, QStringLiteral("Allgemein"));
    }
    CTrennzeichen->setCurrentIndex(0);
    LTrennzeichen->show();
    CTrennzeichen->show();
    CBHinzufuegen->setChecked(false);
    EDatei->clear();
    CSpalte->clear();
    CSpalte->addItems(auswahl);
    CSpalte->setCurrentIndex(auswahl.isEmpty() ? -1 : 0);
    Modell->clear();
    Modell->setColumnCount(0);
    m_markiert.clear();
    m_anker = -1;
    EVon->clear();
    EBis->clear();
}

// Follows the order of the entries in the box; the semicolon also covers the case of no selection.
QChar TDatenImportDialog::Trennzeichen() const
{
    switch (CTrennzeichen->currentIndex()) {
    case 1: return u',';
    case 2: return u'\t';
    default: return u';';
    }
}

// Replaces the whole grid content and sets the row range to all rows, for example 1 to 250 for 250
// rows. Marks are dropped because their column indexes belonged to the old table.
void TDatenImportDialog::TabelleZeigen(const TImportTabelle &t)
{
    Grid->setUpdatesEnabled(false);
    // Filled while no view watches the model: each new cell would make the view go over its
    // rows again (seconds for a large sheet).
    QItemSelectionModel *auswahl = Grid->selectionModel();
    Grid->setModel(nullptr);
    QItemSelectionModel *leer = Grid->selectionModel();
    Modell->clear();
    Modell->setColumnCount(t.Spalten);
    Modell->setRowCount(static_cast<int>(t.Zeilen.size()));
    // Cells beyond t.Spalten are skipped, and null cells get no item, so short rows and gaps cost
    // nothing; Ergebnis reads a missing item as empty.
    for (int z = 0; z < t.Zeilen.size(); ++z)
        for (int s = 0; s < t.Zeilen[z].size() && s < t.Spalten; ++s)
            if (!t.Zeilen[z][s].isNull())
                Modell->setItem(z, s, new QStandardItem(t.Zeilen[z][s]));
    // Without an explicit title the model would answer with the column number, and Ergebnis would
    // pass "1", "2" on as names instead of "undefiniert".
    for (int s = 0; s < t.Spalten; ++s)
        Modell->setHeaderData(s, Qt::Horizontal, QString());
    Grid->setModel(Modell);
    // Each setModel call gives the view a new selection model and leaves the old one alive. Both
    // the original and the one from the empty interval are released here, otherwise they would
    // pile up with every file.
    for (QItemSelectionModel *alt : {auswahl, leer})
        if (alt && alt != Grid->selectionModel())
            alt->deleteLater();
    for (int s = 0; s < t.Spalten; ++s)
        Grid->setColumnWidth(s, 100);
    m_markiert.clear();
    m_anker = -1;
    EVon->setText(QStringLiteral("1"));
    EBis->setText(QString::number(t.Zeilen.size()));
    Grid->setUpdatesEnabled(true);
}

// The extension alone picks the reader, in any case; everything except XLSX and XLS is read as
// text with the separator chosen at that moment. On failure the grid keeps its previous content.
bool TDatenImportDialog::DateiLesen(const QString &datei)
{
    TImportTabelle t;
    QString fehler;
    bool ok;
    {
        // The inner block ends the wait cursor before a message can open.
        sqlhilfe::WarteCursor wc;
        const QString endung = QFileInfo(datei).suffix().toUpper();
        if (endung == QLatin1String("XLSX"))
            ok = XlsxLesen(datei, t, fehler);
        else if (endung == QLatin1String("XLS"))
            ok = XlsLesen(datei, t, fehler);
        else
            ok = TextdateiLesen(datei, Trennzeichen(), t, fehler);
    }
    if (!ok) {
        HinweisZeigen(hinweis("Die Datei konnte nicht gelesen werden !"), fehler);
        return false;
    }
    TabelleZeigen(t);
    // a sheet larger than the import takes: only its first rows and columns were read
    const QStringList grenzen = GrenzenHinweis(t);
    if (!grenzen.isEmpty())
        HinweisZeigen(hinweis(grenzen[0]), grenzen[1]);
    return true;
}

void TDatenImportDialog::BtnDateiClick()
{
    // Start folder in order of preference: that of the file shown, the last import folder, then
    // DatenDir.
    QString ordner = EDatei->text().isEmpty() ? QString() : QFileInfo(EDatei->text()).absolutePath();
    if (ordner.isEmpty())
        ordner = LetzterImportOrdner.isEmpty() ? DatenDir : LetzterImportOrdner;
    const QString datei = DateiWaehlen ? DateiWaehlen(ordner) : QString();
    if (datei.isEmpty())
        return;
    LetzterImportOrdner = QFileInfo(datei).absolutePath();
    EDatei->setText(datei);
    const bool mappe = IstArbeitsmappe(datei);
    // A workbook has its own cells, so the separator is offered for text files only.
    LTrennzeichen->setVisible(!mappe);
    CTrennzeichen->setVisible(!mappe);
    if (!QFileInfo::exists(datei))
        return;
    // Name and folder are already stored by now, so answering no keeps them and leaves the grid as
    // it was.
    if (FrageJaNein(hinweis("Tabelle zur Bearbeitung einlesen ?")) != mrJa)
        return;
    DateiLesen(datei);
}

QString TDatenImportDialog::Spaltentitel(int spalte) const
{
    return Modell->headerData(spalte, Qt::Horizontal).toString();
}

// Rewrites font and background of all headers from m_markiert, so it has to follow every change of
// that set. An invalid QVariant removes the highlight again; the titles stay untouched because
// they lie in another role.
void TDatenImportDialog::kopfZeigen()
{
    for (int s = 0; s < Modell->columnCount(); ++s) {
        QFont f = Grid->horizontalHeader()->font();
        f.setBold(m_markiert.contains(s));
        Modell->setHeaderData(s, Qt::Horizontal, f, Qt::FontRole);
        Modell->setHeaderData(s, Qt::Horizontal,
                              m_markiert.contains(s) ? QVariant(QApplication::palette().highlight()) : QVariant(),
                              Qt::BackgroundRole);
    }
}

// A plain click marks one column and makes it the anchor. A shift click marks the range from the
// anchor, which stays put: click 4, shift 2 gives 2 to 4, and a further shift 6 gives 4 to 6.
// Without an anchor, shift acts like a plain click.
void TDatenImportDialog::KopfKlick(int spalte, bool shift)
{
    if (spalte < 0 || spalte >= Modell->columnCount())
        return;
    if (shift && m_anker >= 0) {
        m_markiert.clear();
        for (int s = std::min(m_anker, spalte); s <= std::max(m_anker, spalte); ++s)
            m_markiert.insert(s);
    } else {
        m_markiert = {spalte};
        m_anker = spalte;
        Grid->selectColumn(spalte);
    }
    kopfZeigen();
}

void TDatenImportDialog::MarkierungAufheben()
{
    if (m_markiert.isEmpty())
        return;
    m_markiert.clear();
    kopfZeigen();
}

void TDatenImportDialog::CSpalteSelect(int index)
{
    if (m_markiert.isEmpty() || index < 0)
        return;
    // With several columns marked, the title goes to the leftmost one only: for 2 to 4 marked,
    // column 2 is named.
    const int erste = *std::min_element(m_markiert.begin(), m_markiert.end());
    Modell->setHeaderData(erste, Qt::Horizontal, CSpalte->itemText(index));
}

int TDatenImportDialog::Zeilen() const { return Modell->rowCount(); }

// Overwrites whatever end row the user typed, so the range again reaches the last row after a
// change.
void TDatenImportDialog::bisSetzen() { EBis->setText(QString::number(Modell->rowCount())); }

// The new row goes above the current one. Without a current cell the row index is -1, which is
// raised to 0, so it lands at the top.
void TDatenImportDialog::MNeuClick()
{
    const int z = std::max(0, Grid->currentIndex().row());
    Modell->insertRow(std::min(z, Modell->rowCount()));
    bisSetzen();
}

void TDatenImportDialog::MKopierenClick()
{
    const QModelIndexList zellen = Grid->selectionModel()->selectedIndexes();
    if (zellen.isEmpty())
        return;
    // The extreme start values let the first cell set all four bounds; the early return above
    // guarantees at least one cell.
    int z0 = INT_MAX, z1 = -1, s0 = INT_MAX, s1 = -1;
    for (const QModelIndex &i : zellen) {
        z0 = std::min(z0, i.row());
        z1 = std::max(z1, i.row());
        s0 = std::min(s0, i.column());
        s1 = std::max(s1, i.column());
    }
    QStringList zeilen;
    for (int z = z0; z <= z1; ++z) {
        QStringList felder;
        // Copies the bounding rectangle of the selection and leaves unselected cells inside it
        // empty, so columns stay aligned. With A at row 1, column 0 and B at row 2, column 2, the
        // lines are A followed by two tabs and two tabs followed by B.
        for (int s = s0; s <= s1; ++s)
            felder << (Grid->selectionModel()->isSelected(Modell->index(z, s)) ? Modell->index(z, s).data().toString()
                                                                                : QString());
        zeilen << felder.join(u'\t');
    }
    QApplication::clipboard()->setText(zeilen.join(u'\n'));
}

// The clipboard gets the selected cells, but the rows containing them are removed whole.
void TDatenImportDialog::MAusschneidenClick()
{
    MKopierenClick();
    QList<int> reihen;
    for (const QModelIndex &i : Grid->selectionModel()->selectedIndexes())
        if (!reihen.contains(i.row()))
            reihen << i.row();
    // Rows go from the bottom up, since each removal shifts the rows below it. With 2 and 5
    // selected, removing 2 first would turn the old row 5 into row 4.
    std::sort(reihen.begin(), reihen.end(), std::greater<int>());
    for (int z : reihen)
        Modell->removeRow(z);
    bisSetzen();
}

void TDatenImportDialog::TextEinfuegen(const QString &text)
{
    // The pair \r\n stands first in the pattern so that it counts as one line break, not two.
    QStringList zeilen = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // A final line break leaves an empty last piece, which would become a blank row; empty text
    // thus inserts nothing.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    int z = std::max(0, Grid->currentIndex().row());
    z = std::min(z, Modell->rowCount());
    // Every line becomes a new row above the current one, in the order of the text, and no
    // existing cell is overwritten. Fields fill from column 0 regardless of the current column,
    // and those beyond the last column are dropped.
    for (const QString &zeile : zeilen) {
        Modell->insertRow(z);
        const QStringList felder = zeile.split(u'\t');
        for (int s = 0; s < felder.size() && s < Modell->columnCount(); ++s)
            if (!felder[s].isEmpty())
                Modell->setItem(z, s, new QStandardItem(felder[s]));
        ++z;
    }
    bisSetzen();
}

void TDatenImportDialog::MEinfuegenClick() { TextEinfuegen(QApplication::clipboard()->text()); }

// Marked columns take precedence over selected rows. With no column marked, the rows with selected
// cells go, or else the current row.
void TDatenImportDialog::MLoeschenClick()
{
    if (!m_markiert.isEmpty()) {
        // Columns are only hidden, so the indexes of the others stay valid; Ergebnis leaves hidden
        // columns out.
        for (int s : std::as_const(m_markiert))
            Grid->setColumnHidden(s, true);
        m_markiert.clear();
        kopfZeigen();
        return;
    }
    // Remembered before the removal, which moves the current cell. Afterwards the same row number
    // is current again, so deleting row 3 puts the focus on the former row 4 and the next deletion
    // can follow directly.
    const int fokus = Grid->currentIndex().row();
    const int spalte = std::max(0, Grid->currentIndex().column());
    QList<int> reihen;
    for (const QModelIndex &i : Grid->selectionModel()->selectedIndexes())
        if (!reihen.contains(i.row()))
            reihen << i.row();
    if (reihen.isEmpty() && fokus >= 0)
        reihen << fokus;
    std::sort(reihen.begin(), reihen.end(), std::greater<int>());
    for (int z : reihen)
        Modell->removeRow(z);
    if (fokus >= 0 && fokus < Modell->rowCount())
        Grid->setCurrentIndex(Modell->index(fokus, spalte));
    bisSetzen();
}

// Names and cells are gathered over the same list of visible columns, so each row has exactly as
// many entries as Spalten. All rows are returned; Von and Bis are passed on as numbers and do not
// cut the rows here.
TImportErgebnis TDatenImportDialog::Ergebnis() const
{
    TImportErgebnis e;
    e.Hinzufuegen = CBHinzufuegen->isChecked();
    e.Von = ziffern(EVon->text());
    e.Bis = ziffern(EBis->text());
    QList<int> spalten;
    for (int s = 0; s < Modell->columnCount(); ++s)
        if (!Grid->isColumnHidden(s)) {
            spalten << s;
            const QString t = Spaltentitel(s);
            e.Spalten << (t.isEmpty() ? QStringLiteral("undefiniert") : t);
        }
    for (int z = 0; z < Modell->rowCount(); ++z) {
        QStringList zeile;
        for (int s : spalten) {
            const QStandardItem *it = Modell->item(z, s);
            const QString t = it ? it->text() : QString();
            // Turns empty text into a null string, so a cell that was cleared and one that never
            // had an item look the same to the caller.
            zeile << (t.isEmpty() ? QString() : t);
        }
        e.Zeilen << zeile;
    }
    return e;
}

// Escape and Return go straight to QDialog, which closes or confirms. Other keys are first offered
// to FunktionstasteWeitergeben and end here if it takes them.
void TDatenImportDialog::keyPressEvent(QKeyEvent *e)
{
    if (e->key() != Qt::Key_Escape && e->key() != Qt::Key_Return && FunktionstasteWeitergeben(e))
        return;
    QDialog::keyPressEvent(e);
}

bool TDatenImportDialog::eventFilter(QObject *o, QEvent *e)
{
    // a click into the cells unmarks the column headers
    if (o == Grid->viewport() && e->type() == QEvent::MouseButtonPress)
        MarkierungAufheben();
    // The event is passed on, so the click still selects the cell.
    return QDialog::eventFilter(o, e);
}

// Creates the dialog on first use and returns the same one afterwards. The QPointer turns null if
// the dialog is destroyed, so a later call builds a new one instead of using a dangling pointer.
// Deletion is tied to aboutToQuit because a widget must not outlive the application object.
TDatenImportDialog *DatenImportDialog()
{
    static QPointer<TDatenImportDialog> d;
    if (!d) {
        d = new TDatenImportDialog;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, d.data(), &QObject::deleteLater);
    }
    return d;
}

// On cancel ergebnis is left untouched and the return value is false.
bool TDatenImportFenster::Importieren(const QStringList &auswahl, TImportErgebnis &ergebnis)
{
    TDatenImportDialog *d = DatenImportDialog();
    d->Vorbereiten(auswahl);
    BildschirmMitte(d);
    if (ModalZeigen(d) != QDialog::Accepted)
        return false;
    ergebnis = d->Ergebnis();
    return true;
}
