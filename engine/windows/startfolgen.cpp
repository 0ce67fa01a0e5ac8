/*
 * Runs two dialogs for start orders. TSpielerfolge turns six comma lists of player numbers into a
 * grid of rounds by lanes: Aktivieren builds and fills it, drops, double clicks and the delete
 * actions change cells, and SpielerfolgeBilden reads the cells back into texts. The cell texts
 * themselves hold the state, so SpielerfolgeName and SpielerfolgeNummer must stay inverse to each
 * other for 1 to 20. TStartfolgeEditor needs Binden first; lane clicks then build a dash-separated
 * text, and Ok writes it to the bound starter.
 */
#include "engine/windows/startfolgen.h"

#include "engine/ports.h"
#include "engine/scoring/startfolge.h"
#include "foundation/records.h"
#include "foundation/ui/uiumgebung.h"
#include "data/settings/einstellungen.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString Allgemein = QStringLiteral("Allgemein");
// Both prefixes are twelve characters long, because SpielerfolgeNummer cuts either one off by the
// length of Heim. They must also differ in the first letter, which alone tells home from guest
// there.
const QString Heim = QStringLiteral("Heimspieler ");
const QString Gast = QStringLiteral("Gastspieler ");
// Rounds shown in the grid; the stored texts carry 25 numbers, one more than this.
constexpr int Durchgaenge = 24;
constexpr int Positionen = 6;

QPushButton *knopf(QWidget *w, const QString &text, const QString &hinweis)
{
    auto *b = new QPushButton(Uebersetzt(Allgemein, text), w);
    b->setToolTip(hinweis);
    return b;
}
} // namespace

// Numbers above 10 count the guests from 1 again: 13 gives "Gastspieler 3". There is no upper
// limit here, so SpielerfolgeAnzeigen blanks numbers above 20 itself.
QString SpielerfolgeName(int nummer)
{
    if (nummer <= 0)
        return QString();
    return nummer > 10 ? Gast + QString::number(nummer - 10) : Heim + QString::number(nummer);
}

// Reads the number behind the prefix and adds 10 unless the text starts with H: "Gastspieler 3"
// gives 3, then 13. An empty or unreadable text gives 0, the value of a free cell.
int SpielerfolgeNummer(const QString &text)
{
    if (text.isEmpty())
        return 0;
    const int n = text.mid(Heim.size()).toInt();
    if (n < 1 || n > 10)
        return 0;   // not a player text of the list
    return text.startsWith(QLatin1Char('H')) ? n : n + 10;
}

TSpielerfolge::TSpielerfolge(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(Uebersetzt(Allgemein, QStringLiteral("Spieler Startfolge")));
    CSpieler = new QComboBox(this);
    // The entries are not passed through Uebersetzt: they are copied into the cells, and
    // SpielerfolgeNummer reads them back by their German prefix.
    for (int n = 1; n <= 20; ++n)
        CSpieler->addItem(SpielerfolgeName(n));
    CSpieler->installEventFilter(this);
    Modell = new QStandardItemModel(0, 1, this);
    Modell->setHorizontalHeaderLabels({Uebersetzt(Allgemein, QStringLiteral("Durchgang"))});
    GridBahnbelegung = new QTableView(this);
    GridBahnbelegung->setModel(Modell);
    // Cells change only through the dialog's own methods, which keeps free text out and leaves the
    // double click to SpielerSetzen.
    GridBahnbelegung->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridBahnbelegung->setAcceptDrops(true);
    GridBahnbelegung->viewport()->setAcceptDrops(true);
    // A table view receives its drag and drop events on the viewport, so the filter has to sit
    // there and not on the view.
    GridBahnbelegung->viewport()->installEventFilter(this);
    auto *alle = knopf(this, QStringLiteral("alle Löschen"), QStringLiteral("die Startfolgen aller Spieler löschen"));
    auto *ok = knopf(this, QStringLiteral("Ok"), QStringLiteral("Änderungen speichern"));
    auto *abbrechen = knopf(this, QStringLiteral("Abbrechen"), QString());
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(Uebersetzt(Allgemein, QStringLiteral("Spieler:")), this));
    kopf->addWidget(CSpieler);
    kopf->addStretch();
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(alle);
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    auto *l = new QVBoxLayout(this);
    l->addLayout(kopf);
    l->addWidget(GridBahnbelegung);
    l->addLayout(knoepfe);
    connect(alle, &QPushButton::clicked, this, [this] { AlleLoeschen(); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridBahnbelegung, &QTableView::doubleClicked, this,
            [this](const QModelIndex &i) { SpielerSetzen(i.row(), i.column()); });
    auto *menue = new QMenu(this);
    QAction *loeschen = menue->addAction(Uebersetzt(QStringLiteral("Menue"), QStringLiteral("Löschen")), this,
                                         [this] { ZelleLoeschen(); });
    loeschen->setShortcut(QKeySequence(Qt::Key_Delete));
    // The Delete key acts only while the grid or a child of it has the focus; for this the action
    // must also be added to the grid, not just to the menu.
    loeschen->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    GridBahnbelegung->addAction(loeschen);
    menue->addAction(Uebersetzt(QStringLiteral("Menue"), QStringLiteral("alle Löschen")), this, [this] { AlleLoeschen(); });
    GridBahnbelegung->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the requested position is in viewport coordinates, hence the mapping
    // through the viewport.
    connect(GridBahnbelegung, &QWidget::customContextMenuRequested, this,
            [this, menue](const QPoint &p) { menue->popup(GridBahnbelegung->viewport()->mapToGlobal(p)); });
    HintergrundSetzen(this, ColorStartfolge);
    if (UiUmgebung().DialogSize > 100)
        FensterSkalieren(this, UiUmgebung().DialogSize);
}

// Starts a drag from the player box and handles its arrival on the grid. Events answered with true
// go no further; the rest reach the base class.
bool TSpielerfolge::eventFilter(QObject *objekt, QEvent *e)
{
    if (objekt == CSpieler && e->type() == QEvent::MouseButtonPress) {
        // The press is only remembered and still passed on, so a plain click opens the list as
        // usual. A drag begins once the pointer has moved 10 pixels or more, counted as horizontal
        // plus vertical distance.
        m_druck = static_cast<QMouseEvent *>(e)->position().toPoint();
    } else if (objekt == CSpieler && e->type() == QEvent::MouseMove
               && (static_cast<QMouseEvent *>(e)->buttons() & Qt::LeftButton)
               && (static_cast<QMouseEvent *>(e)->position().toPoint() - m_druck).manhattanLength() >= 10) {
        // The drag takes ownership of the mime data, and exec() returns only when the drag has
        // ended.
        auto *drag = new QDrag(CSpieler);
        auto *daten = new QMimeData;
        daten->setText(CSpieler->currentText());
        drag->setMimeData(daten);
        drag->exec(Qt::CopyAction);
        return true;
    } else if (objekt == GridBahnbelegung->viewport()
               && (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove)) {
        // Enter and move events derive from QDropEvent, so one cast serves both. Without accepting
        // them here no drop event would follow.
        static_cast<QDropEvent *>(e)->acceptProposedAction();
        return true;
    } else if (objekt == GridBahnbelegung->viewport() && e->type() == QEvent::Drop) {
        // The cell takes the current entry of CSpieler, the same one the drag was started with;
        // the mime text is not read. A drop beside the cells changes nothing.
        auto *d = static_cast<QDropEvent *>(e);
        const QModelIndex i = GridBahnbelegung->indexAt(d->position().toPoint());
        if (i.isValid())
            SpielerSetzen(i.row(), i.column());
        d->acceptProposedAction();
        return true;
    }
    return QDialog::eventFilter(objekt, e);
}

void TSpielerfolge::Aktivieren(int ersteBahn, int letzteBahn, const TRotationstexte &texte)
{
    CSpieler->setCurrentIndex(0);
    Modell->setRowCount(0);
    Modell->setColumnCount(1);
    // A range of fewer than two lanes leaves the grid with the round column only and no rows;
    // SpielerfolgeBilden then returns nothing but zeros.
    if (ersteBahn >= letzteBahn)
        return;
    const int prozent = std::max(100, UiUmgebung().DialogSize);
    for (int b = ersteBahn; b <= letzteBahn; ++b) {
        // New columns are appended behind the round column, so the column is the position in the
        // range, not the lane number: lanes 3 to 6 become columns 1 to 4.
        const int c = Modell->columnCount();
        Modell->insertColumn(c);
        Modell->setHorizontalHeaderItem(c, new QStandardItem(QStringLiteral("Bahn %1").arg(b)));
        GridBahnbelegung->setColumnWidth(c, 110 * prozent / 100);
    }
    Modell->setRowCount(Durchgaenge);
    for (int r = 0; r < Durchgaenge; ++r) {
        auto *d = new QStandardItem(QString::number(r + 1));
        d->setTextAlignment(Qt::AlignCenter);
        Modell->setItem(r, 0, d);
    }
    SpielerfolgeAnzeigen(texte);
}

// Text k fills column k, for at most six lane columns. Rounds missing from the text and numbers
// outside 1 to 20 become empty cells.
void TSpielerfolge::SpielerfolgeAnzeigen(const TRotationstexte &texte)
{
    const int spalten = std::min(Positionen, Modell->columnCount() - 1);
    for (int k = 1; k <= spalten; ++k) {
        // Drops the closing semicolon, which would otherwise make the last number unreadable. An
        // empty text yields one empty part, which reads as 0.
        const QStringList teile = texte[k].left(texte[k].size() - 1).split(QLatin1Char(','));
        for (int r = 0; r < Durchgaenge && r < Modell->rowCount(); ++r) {
            const int n = r < teile.size() ? teile[r].toInt() : 0;
            Modell->setItem(r, k, new QStandardItem(n > 20 ? QString() : SpielerfolgeName(n)));
        }
    }
}

// Reverse of SpielerfolgeAnzeigen. All six texts are built, those without a lane column from
// zeros. "Heimspieler 3" in round 1 and "Gastspieler 2" in round 2 give "3,12,0,...,0;".
TRotationstexte TSpielerfolge::SpielerfolgeBilden() const
{
    TRotationstexte t;
    const int spalten = std::min(Positionen, Modell->columnCount() - 1);
    for (int k = 1; k <= Positionen; ++k) {
        QStringList zahlen;
        // Runs one step past the 24 rounds, so each text ends with a 25th number that is always 0.
        for (int r = 0; r < 25; ++r) {
            const QStandardItem *i =
                k <= spalten && r < Modell->rowCount() && r < Durchgaenge ? Modell->item(r, k) : nullptr;
            zahlen << QString::number(i ? SpielerfolgeNummer(i->text()) : 0);
        }
        t[k] = zahlen.join(QLatin1Char(',')) + QLatin1Char(';');
    }
    return t;
}

void TSpielerfolge::SpielerSetzen(int zeile, int spalte)
{
    // Only the lane columns take players; the round numbers stay.
    if (zeile < 0 || spalte < 1 || zeile >= Modell->rowCount() || spalte >= Modell->columnCount())
        return;
    Modell->setItem(zeile, spalte, new QStandardItem(CSpieler->currentText()));
}

// Without a current cell the index is -1 and nothing happens; column 0 holds the round numbers and
// is spared.
void TSpielerfolge::ZelleLoeschen()
{
    const QModelIndex i = GridBahnbelegung->currentIndex();
    if (i.row() >= 0 && i.column() >= 1)
        Modell->setItem(i.row(), i.column(), new QStandardItem(QString()));
}

// Empties the grid only. The caller's texts stay as they were until the dialog is closed with Ok.
void TSpielerfolge::AlleLoeschen()
{
    for (int r = 0; r < Modell->rowCount(); ++r)
        for (int c = 1; c < Modell->columnCount(); ++c)
            Modell->setItem(r, c, new QStandardItem(QString()));
}

bool SpielerfolgeBearbeiten(int ersteBahn, int letzteBahn, TRotationstexte &texte, QWidget *parent)
{
    TSpielerfolge f(parent);
    f.Aktivieren(ersteBahn, letzteBahn, texte);
    if (f.exec() != QDialog::Accepted)
        return false;
    // Ok rebuilds the texts and reports true even when no cell was touched; after a cancel texte
    // is unchanged.
    texte = f.SpielerfolgeBilden();
    return true;
}

QString BahnText(int bahn) { return bahn >= 1 && bahn <= 9 ? QStringLiteral("0%1").arg(bahn) : QString::number(bahn); }

TStartfolgeEditor::TStartfolgeEditor(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(Uebersetzt(Allgemein, QStringLiteral("Startfolge")));
    EStartfolge = new QLineEdit(this);
    // Eleven characters hold four two-digit lanes with their dashes, as in "01-02-03-04";
    // setText() cuts anything longer.
    EStartfolge->setMaxLength(11);
    auto *leeren = new QToolButton(this);
    leeren->setText(QStringLiteral("X"));
    leeren->setToolTip(QStringLiteral("Startfolge löschen"));
    connect(leeren, &QToolButton::clicked, this, [this] { Leeren(); });
    auto *bahnen = new QGridLayout;
    for (int b = 1; b <= 16; ++b) {
        ImageBahn[b] = new QToolButton(this);
        ImageBahn[b]->setProperty("Bahn", b);
        ImageBahn[b]->setFixedSize(32, 48);
        LBahn[b] = new QLabel(QStringLiteral("Bahn %1").arg(b), this);
        // Four lanes per line, each line taking two grid rows, button above label. Lane 6 gives
        // zeile 1 and spalte 1, so its button is in row 2 and its label in row 3.
        const int zeile = (b - 1) / 4, spalte = (b - 1) % 4;
        bahnen->addWidget(ImageBahn[b], zeile * 2, spalte, Qt::AlignHCenter);
        bahnen->addWidget(LBahn[b], zeile * 2 + 1, spalte, Qt::AlignHCenter);
        connect(ImageBahn[b], &QToolButton::clicked, this, [this, b] { BahnKlicken(b); });
    }
    auto *ok = knopf(this, QStringLiteral("Ok"), QStringLiteral("Änderungen speichern"));
    auto *abbrechen = knopf(this, QStringLiteral("Abbrechen"), QString());
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(Uebersetzt(Allgemein, QStringLiteral("Startfolge:")), this));
    kopf->addWidget(EStartfolge);
    kopf->addWidget(leeren);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    auto *l = new QVBoxLayout(this);
    l->addLayout(kopf);
    l->addLayout(bahnen);
    l->addLayout(knoepfe);
    // The dialog closes whatever Ok() returns, also when no starter is bound.
    connect(ok, &QPushButton::clicked, this, [this] {
        Ok();
        accept();
    });
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    HintergrundSetzen(this, ColorStartfolge);
    if (UiUmgebung().DialogSize > 100)
        FensterSkalieren(this, UiUmgebung().DialogSize);
}

// Both pointers are kept without ownership and used again in Ok(), so field and starter must live
// until then. Either may be null.
void TStartfolgeEditor::Binden(QLineEdit *popupEdit, TSpielerDef *starter, int ersteBahn, int letzteBahn, int saetze)
{
    m_popup = popupEdit;
    m_starter = starter;
    m_erste = ersteBahn;
    m_letzte = letzteBahn;
    m_saetze = saetze;
    EStartfolge->setText(popupEdit ? popupEdit->text() : QString());
    Aktivieren();
}

// Relies on the range and field set by Binden; before that the range is 0 to 0 and no lane is
// visible.
void TStartfolgeEditor::Aktivieren()
{
    const int prozent = std::max(100, UiUmgebung().DialogSize);
    resize(width(), (m_popup ? 250 : 280) * prozent / 100);
    for (int b = 1; b <= 16; ++b) {
        const bool sichtbar = b >= m_erste && b <= m_letzte;
        ImageBahn[b]->setVisible(sichtbar);
        LBahn[b]->setVisible(sichtbar);
    }
}

// The first click of a series replaces the text, later ones append. With three sets, lanes 5, 6, 7
// give "05", "05-06", "05-06-07"; the counter then returns to 0 and a fourth click starts a new
// text.
void TStartfolgeEditor::BahnKlicken(int bahn)
{
    ++m_klicks;
    EStartfolge->setText(m_klicks == 1 ? BahnText(bahn) : EStartfolge->text() + QLatin1Char('-') + BahnText(bahn));
    if (m_klicks == m_saetze)
        m_klicks = 0;
}

void TStartfolgeEditor::Leeren()
{
    EStartfolge->clear();
    // Without the reset the next click would append to the empty text and begin it with a dash.
    m_klicks = 0;
}

bool TStartfolgeEditor::Ok()
{
    if (!m_starter)
        return false;
    // The result goes back into the edit first, so that the starter and the bound field are both
    // given the same text.
    EStartfolge->setText(StartfolgeBereinigen(EStartfolge->text()));
    StartfolgeSetzen(*m_starter, EStartfolge->text());
    // With a callback set, showing the new order is left to it; the bound field is written
    // directly only without one.
    if (ZeileAnzeigen)
        ZeileAnzeigen(*m_starter);
    else if (m_popup)
        m_popup->setText(EStartfolge->text());
    return true;
}
