/*
 * Edits the address rows of one display kind in a table with an edit panel below it. Showing the
 * window runs FormActivate, which loads the rows from the database into the table model. New and
 * change share the panel; m_bearbeitet holds the row being edited and NeuerEintrag tells whether
 * that row is still provisional, and ColMonitorCloseUp ends the edit and resets both. Closing the
 * window goes through done, which exports the database rows to Varlink.inf. Anzeigeart and
 * Bahnenanzahl must be set before the window is shown.
 */
#include "displays/monitoradressfenster.h"
#include "data/db/schema.h"
#include "displays/werkzeugbilder.h"

#include "foundation/dialoghook.h"
#include "foundation/ui/listeneditor.h"
#include "foundation/ui/uiumgebung.h"
#include "data/settings/einstellungen.h"
#include "lanes/bus/bahneinstellungen.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace {

QPushButton *knopf(QWidget *parent, const QString &text, const QString &hinweis)
{
    auto *b = new QPushButton(text, parent);
    b->setToolTip(hinweis);
    // In a QDialog, Enter in an input field would otherwise trigger an auto-default button.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::pressed, [] { KlickSpielen(); });
    return b;
}

void fehlerZeigen(const std::exception &e) { HinweisZeigen(QString::fromUtf8(e.what())); }

} // namespace

TMonitoradresse::TMonitoradresse(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Monitoradresse"));
    auto *haupt = new QVBoxLayout(this);

    Modell = new TListenModell({QStringLiteral("Monitor"), QStringLiteral("Verzeichnis"), QStringLiteral("Adresse"),
                                QStringLiteral("Port")},
                               this);
    Grid = new QTableView(this);
    Grid->setModel(Modell);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be marked for deleting; change, copy and cut work on the current row only.
    Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Cells are not edited in place, so that every change passes the checks in BtnOkClick.
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->horizontalHeader()->setSectionsClickable(true);
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    haupt->addWidget(Grid);

    PanelBearbeiten = new QFrame(this);
    PanelBearbeiten->setFrameShape(QFrame::StyledPanel);
    auto *form = new QFormLayout(PanelBearbeiten);
    CMonitor = new QComboBox(PanelBearbeiten);
    form->addRow(QStringLiteral("Anzeige:"), CMonitor);
    auto *verz = new QHBoxLayout;
    EVerzeichnis = new QLineEdit(PanelBearbeiten);
    // Limits the input to the column width, because a longer text is refused when saving.
    EVerzeichnis->setMaxLength(Spaltenbreite(QStringLiteral("MONITORADRESSE"), QStringLiteral("VERZEICHNIS")));
    EVerzeichnis->setToolTip(QStringLiteral("Verzeichnis des Programms am Monitor-PC"));
    BtnVerzeichnis = AnzeigeWerkzeug(PanelBearbeiten, TWerkzeugbild::Ordner, QStringLiteral("Verzeichnis suchen"));
    verz->addWidget(EVerzeichnis);
    verz->addWidget(BtnVerzeichnis);
    form->addRow(QStringLiteral("Verzeichnis:"), verz);
    EAdresse = new QComboBox(PanelBearbeiten);
    EAdresse->setEditable(true);
    EAdresse->addItem(QStringLiteral("Automatisch"));
    EAdresse->lineEdit()->setMaxLength(Spaltenbreite(QStringLiteral("MONITORADRESSE"), QStringLiteral("ADRESSE")));
    form->addRow(QStringLiteral("Adresse:"), EAdresse);
    EPort = new QLineEdit(PanelBearbeiten);
    // Checks only for up to five digits. Empty or 99999 is accepted and stored as typed; it
    // becomes 8888 when Varlink.inf is written.
    EPort->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), EPort));
    form->addRow(QStringLiteral("Port:"), EPort);
    auto *panelKnoepfe = new QHBoxLayout;
    BtnOk = knopf(PanelBearbeiten, QStringLiteral("Ok"), QStringLiteral("Änderungen speichern"));
    BtnAbbrechen = knopf(PanelBearbeiten, QStringLiteral("Abbrechen"), QString());
    panelKnoepfe->addStretch();
    panelKnoepfe->addWidget(BtnOk);
    panelKnoepfe->addWidget(BtnAbbrechen);
    form->addRow(panelKnoepfe);
    PanelBearbeiten->hide();
    haupt->addWidget(PanelBearbeiten);

    auto *knoepfe = new QHBoxLayout;
    BtnNeu = knopf(this, QStringLiteral("Neu"), QStringLiteral("neuer Eintrag"));
    BtnAendern = knopf(this, QStringLiteral("Ändern"), QStringLiteral("Eintrag ändern"));
    BtnLoeschen = knopf(this, QStringLiteral("Löschen"), QStringLiteral("markierte Einträge löschen"));
    BtnSchliessen = knopf(this, QStringLiteral("Schließen"), QStringLiteral("Tabelle schließen"));
    knoepfe->addWidget(BtnNeu);
    knoepfe->addWidget(BtnAendern);
    knoepfe->addWidget(BtnLoeschen);
    knoepfe->addStretch();
    knoepfe->addWidget(BtnSchliessen);
    haupt->addLayout(knoepfe);

    auto *status = new QHBoxLayout;
    LAnzahl = new QLabel(this);
    LSortierung = new QLabel(this);
    status->addWidget(LAnzahl);
    status->addWidget(LSortierung, 1);
    haupt->addLayout(status);

    PopupBearbeiten = new QMenu(this);
    MNeu = PopupBearbeiten->addAction(QStringLiteral("Neu"));
    MNeu->setShortcut(QKeySequence(Qt::Key_Insert));
    MAusschneiden = PopupBearbeiten->addAction(QStringLiteral("Ausschneiden"));
    MAusschneiden->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    MKopieren = PopupBearbeiten->addAction(QStringLiteral("Kopieren"));
    MKopieren->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    MEinfuegen = PopupBearbeiten->addAction(QStringLiteral("Einfügen"));
    MEinfuegen->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    MLoeschen = PopupBearbeiten->addAction(QStringLiteral("Löschen"));
    MLoeschen->setShortcut(QKeySequence(Qt::Key_Delete));
    MAllesLoeschen = PopupBearbeiten->addAction(QStringLiteral("Alles löschen"));
    MAendern = PopupBearbeiten->addAction(QStringLiteral("Ändern"));
    for (QAction *a : PopupBearbeiten->actions()) {
        // The shortcuts work only while the table has the focus. In the panel's input fields
        // Ctrl+C and Ctrl+V keep their usual meaning for text.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        Grid->addAction(a);
    }

    connect(BtnSchliessen, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnNeu, &QPushButton::clicked, this, [this] { BtnNeuClick(); });
    connect(BtnAendern, &QPushButton::clicked, this, [this] { BtnAendernClick(); });
    connect(BtnLoeschen, &QPushButton::clicked, this, [this] { BtnLoeschenClick(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, [this] { BtnAbbrechenClick(); });
    connect(BtnVerzeichnis, &QToolButton::clicked, this, [this] {
        const QString d = QFileDialog::getExistingDirectory(this, QStringLiteral("Verzeichnis suchen"), EVerzeichnis->text());
        // The dialog returns an empty string when cancelled; the folder entered before then stays.
        if (!d.isEmpty())
            EVerzeichnis->setText(d);
    });
    connect(MNeu, &QAction::triggered, this, [this] { BtnNeuClick(); });
    connect(MAusschneiden, &QAction::triggered, this, [this] { MAusschneidenClick(); });
    connect(MKopieren, &QAction::triggered, this, [this] { MKopierenClick(); });
    connect(MEinfuegen, &QAction::triggered, this, [this] { MEinfuegenClick(); });
    connect(MLoeschen, &QAction::triggered, this, [this] { BtnLoeschenClick(); });
    connect(MAllesLoeschen, &QAction::triggered, this, [this] { MAllesLoeschenClick(); });
    connect(MAendern, &QAction::triggered, this, [this] { BtnAendernClick(); });
    connect(Grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupBearbeiten->popup(Grid->viewport()->mapToGlobal(p)); });
    connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { KopfGeklickt(c); });

    HintergrundSetzen(this, ColorAnzeige);
    FensterSkalieren(this, UiUmgebung().DialogSize);
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

// A book set in Buch takes precedence over the program's own. It is fetched anew for each access
// because Monitoradressen follows the current database.
TMonitoradressen &TMonitoradresse::buch() { return Buch ? *Buch : Monitoradressen(); }

QString TMonitoradresse::bezeichnung() const
{
    return Anzeigeart == AnzeigeartDisplay ? QStringLiteral("Display") : QStringLiteral("Monitor");
}

void TMonitoradresse::zeileSetzen(int row, const TMonitoradresseZeile &z)
{
    Modell->ZeileSetzen(row, {QString::number(z.Nummer), z.Verzeichnis, z.Adresse, z.Port});
}

TMonitoradresseZeile TMonitoradresse::zeile(int row) const
{
    TMonitoradresseZeile z;
    const QStringList t = Modell->Zeile(row);
    // value() yields an empty text for a missing cell, so a freshly inserted blank row reads as
    // number 0.
    z.Nummer = t.value(0).toInt();
    z.Verzeichnis = t.value(1);
    z.Adresse = t.value(2);
    z.Port = t.value(3);
    return z;
}

QList<TMonitoradresseZeile> TMonitoradresse::Zeilen() const
{
    QList<TMonitoradresseZeile> l;
    for (int r = 0; r < Modell->rowCount(); ++r)
        l << zeile(r);
    return l;
}

void TMonitoradresse::showEvent(QShowEvent *e)
{
    // Each showing reloads the table and drops an unfinished edit.
    QDialog::showEvent(e);
    FormActivate();
}

void TMonitoradresse::FormActivate()
{
    // At least 560 pixels wide, and 2.8 times DialogSize high: a DialogSize of 150 gives 420.
    resize(std::max(width(), 560), UiUmgebung().DialogSize * 280 / 100);
    Modell->Setzen({});
    CMonitor->clear();
    // The same upper limits as in VarlinkInfSchreiben. The choice does not depend on the number of
    // lanes.
    const int anzahl = Anzeigeart == AnzeigeartDisplay ? 4 : 16;
    // Entry n stands at index n - 1; BtnAendernClick and BtnOkClick convert between the two.
    for (int n = 1; n <= anzahl; ++n)
        CMonitor->addItem(bezeichnung() + QLatin1Char(' ') + QString::number(n));
    // Must come before sortierungZeigen, which takes the column title from the model.
    Modell->TitelSetzen(0, bezeichnung());
    QList<QStringList> zeilen;
    for (const TMonitoradresseZeile &z : buch().EintraegeLaden(Anzeigeart))
        zeilen << QStringList{QString::number(z.Nummer), z.Verzeichnis, z.Adresse, z.Port};
    Modell->Setzen(zeilen);
    m_sortSpalte = 0;
    m_sortArt = 1;
    sortieren();
    sortierungZeigen();
    AnzahlZeigen();
    NeuerEintrag = false;
    m_bearbeitet = -1;
    PanelBearbeiten->hide();
}

void TMonitoradresse::panelOeffnen()
{
    PanelBearbeiten->show();
    CMonitor->setFocus();
}

// Inserts a blank row at once and opens the panel for it. The row stays provisional until
// BtnOkClick accepts it; BtnAbbrechenClick removes it through ColMonitorCloseUp.
void TMonitoradresse::BtnNeuClick()
{
    // With row 2 current the new row becomes row 3; without a current row it is appended.
    const int nach = Grid->currentIndex().row();
    const int row = nach >= 0 ? nach + 1 : Modell->rowCount();
    Modell->Einfuegen(row, {});
    Grid->setCurrentIndex(Modell->index(row, 0));
    m_bearbeitet = row;
    NeuerEintrag = true;
    CMonitor->setEnabled(true);
    // No number is preselected, and BtnOkClick accepts nothing until one is chosen.
    CMonitor->setCurrentIndex(-1);
    EVerzeichnis->clear();
    EAdresse->setEditText(QString());
    EPort->setText(QStringLiteral("8888"));
    panelOeffnen();
}

void TMonitoradresse::MEinfuegenClick()
{
    // Comes first because it empties the fields that are filled next. The number is not pasted,
    // since it may occur only once per kind.
    BtnNeuClick();
    EVerzeichnis->setText(AblageVerzeichnis);
    EAdresse->setEditText(AblageAdresse);
    EPort->setText(AblagePort);
}

void TMonitoradresse::BtnAendernClick()
{
    const int row = Grid->currentIndex().row();
    if (row < 0)
        return;
    const TMonitoradresseZeile z = zeile(row);
    m_bearbeitet = row;
    NeuerEintrag = false;
    CMonitor->setCurrentIndex(z.Nummer - 1);
    // The number is part of the key. Saving under another one would add a second database row and
    // leave the old one in place.
    CMonitor->setEnabled(false);
    EVerzeichnis->setText(z.Verzeichnis);
    EAdresse->setEditText(z.Adresse);
    EPort->setText(z.Port);
    panelOeffnen();
}

// Checks the input, closes the panel, then updates the table row and the database. A missing
// number, a blank address or a number already taken leaves the panel open.
void TMonitoradresse::BtnOkClick()
{
    if (CMonitor->currentIndex() < 0 || EAdresse->currentText().trimmed().isEmpty()) {
        CMonitor->setFocus();
        return;
    }
    const int nummer = CMonitor->currentIndex() + 1;
    if (NeuerEintrag) {
        // Only new entries are checked, because saving would silently overwrite the existing row.
        // A changed entry is meant to replace its own.
        if (buch().EintragVorhanden(Anzeigeart, nummer)) {
            CMonitor->setFocus();
            return;
        }
        // Must be reset before ColMonitorCloseUp, which would otherwise remove the row just
        // accepted.
        NeuerEintrag = false;
    }
    const TMonitoradresseZeile z{nummer, EVerzeichnis->text(), EAdresse->currentText().trimmed(), EPort->text()};
    // Kept in a local because ColMonitorCloseUp sets m_bearbeitet to -1.
    const int row = m_bearbeitet;
    ColMonitorCloseUp();
    if (row >= 0 && row < Modell->rowCount())
        zeileSetzen(row, z);
    try {
        buch().EintragSpeichern(Anzeigeart, z);
    } catch (const std::exception &e) {
        fehlerZeigen(e);
    }
    AnzahlZeigen();
}

void TMonitoradresse::BtnAbbrechenClick()
{
    ColMonitorCloseUp();
    AnzahlZeigen();
}

// The common end of an edit, for Ok and for cancel. It removes the row only while NeuerEintrag is
// still set, so a cancelled change leaves the table as it was.
void TMonitoradresse::ColMonitorCloseUp()
{
    PanelBearbeiten->hide();
    CMonitor->setEnabled(true);
    if (NeuerEintrag && m_bearbeitet >= 0 && m_bearbeitet < Modell->rowCount())
        Modell->Entfernen(m_bearbeitet);
    NeuerEintrag = false;
    m_bearbeitet = -1;
    AnzahlZeigen();
}

namespace {

QList<int> markierteZeilen(QTableView *g)
{
    QList<int> l;
    for (const QModelIndex &i : g->selectionModel()->selectedRows())
        l << i.row();
    // The selection does not come in row order. The callers need it ascending, to take the topmost
    // row or to delete from the bottom up.
    std::sort(l.begin(), l.end());
    return l;
}

} // namespace

// Asks for each marked row separately, from top to bottom. Answer 6 deletes the row, 2 ends the
// whole run, and any other answer skips to the next row.
void TMonitoradresse::BtnLoeschenClick()
{
    for (;;) {
        // Read again on each pass because a removal shifts the rows below: of rows 1 and 3, the
        // second is row 2 once the first is gone.
        const QList<int> markiert = markierteZeilen(Grid);
        if (markiert.isEmpty())
            break;
        const int row = markiert.first();
        const TMonitoradresseZeile z = zeile(row);
        const int antwort = MeldungZeigen(bezeichnung() + QLatin1Char(' ') + QString::number(z.Nummer) +
                                          QLatin1Char(' ') + QStringLiteral("wirklich löschen ?"));
        if (antwort == 2)
            break;
        // Unmarked before the answer is evaluated; a row that is kept would otherwise be found
        // first again and the loop would not end.
        Grid->selectionModel()->select(Grid->model()->index(row, 0),
                                       QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        if (antwort != 6)
            continue;
        try {
            // The database comes first, so a row that could not be deleted there stays visible in
            // the table.
            buch().EintragLoeschen(Anzeigeart, z.Nummer);
        } catch (const std::exception &e) {
            fehlerZeigen(e);
            break;
        }
        Modell->Entfernen(row);
        AnzahlZeigen();
    }
}

// Deletes the marked rows after a single question, not the whole table. An error stops the run;
// rows deleted before it stay deleted.
void TMonitoradresse::MAllesLoeschenClick()
{
    const QList<int> markiert = markierteZeilen(Grid);
    if (markiert.isEmpty() || FrageJaNein(QStringLiteral("ausgewählte Datensätze wirklich löschen ?")) != 6)
        return;
    // From the bottom up, so that the remaining indices stay valid: with rows 1 and 3, removing 3
    // does not move 1.
    for (auto it = markiert.crbegin(); it != markiert.crend(); ++it) {
        try {
            buch().EintragLoeschen(Anzeigeart, zeile(*it).Nummer);
        } catch (const std::exception &e) {
            fehlerZeigen(e);
            break;
        }
        Modell->Entfernen(*it);
    }
    AnzahlZeigen();
}

// Fills the window's own clipboard fields, not the system clipboard. The number is left out, as
// MEinfuegenClick has a new one chosen.
void TMonitoradresse::MKopierenClick()
{
    const int row = Grid->currentIndex().row();
    if (row < 0)
        return;
    const TMonitoradresseZeile z = zeile(row);
    AblageVerzeichnis = z.Verzeichnis;
    AblageAdresse = z.Adresse;
    AblagePort = z.Port;
}

void TMonitoradresse::MAusschneidenClick()
{
    const int row = Grid->currentIndex().row();
    if (row < 0)
        return;
    // Has to precede the removal, because it reads the current row.
    MKopierenClick();
    Modell->Entfernen(row);
    AnzahlZeigen();
}

void TMonitoradresse::KopfGeklickt(int spalte)
{
    if (spalte != m_sortSpalte) {
        m_sortSpalte = spalte;
        m_sortArt = 1;
    } else {
        // Further clicks on the same column go from ascending (1) to descending (2) to unsorted
        // (0) and back to 1.
        m_sortArt = (m_sortArt + 1) % 3;
    }
    // State 0 leaves the rows in the order they have; it does not bring back the order of loading.
    if (m_sortArt != 0)
        sortieren();
    sortierungZeigen();
}

void TMonitoradresse::sortieren()
{
    // the number column by value, the others by text
    const int s = m_sortSpalte;
    const bool auf = m_sortArt == 1;
    Modell->Ordnen([s, auf](const QStringList &a, const QStringList &b) {
        // By value 2 comes before 10. Ports are compared as text, so 10000 comes before 8888.
        const bool vor = s == 0 ? a.value(0).toInt() < b.value(0).toInt() : a.value(s) < b.value(s);
        // Descending order swaps the operands instead of negating the result. Equal rows then
        // compare false both ways, which a sort comparison requires.
        const bool nach = s == 0 ? b.value(0).toInt() < a.value(0).toInt() : b.value(s) < a.value(s);
        return auf ? vor : nach;
    });
}

void TMonitoradresse::sortierungZeigen()
{
    const QString titel = Modell->Titel(m_sortSpalte);
    switch (m_sortArt) {
    case 1: LSortierung->setText(QStringLiteral("aufsteigend sortiert nach ") + titel); break;
    case 2: LSortierung->setText(QStringLiteral("absteigend sortiert nach ") + titel); break;
    default: LSortierung->setText(QStringLiteral("unsortiert")); break;
    }
}

void TMonitoradresse::AnzahlZeigen()
{
    const int n = Modell->rowCount();
    LAnzahl->setText(QString::number(n) + QLatin1Char(' ') +
                     (n < 2 ? QStringLiteral("Eintrag") : QStringLiteral("Einträge")));
}

void TMonitoradresse::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TMonitoradresse::FormClose()
{
    const QString pfad = VarlinkInf.isEmpty() ? VarlinkInfPfad() : VarlinkInf;
    if (!buch().VarlinkInfSchreiben(pfad, Bahnenanzahl))
        HinweisZeigen(QStringLiteral("Die Datei Varlink.inf konnte nicht geschrieben werden !"), pfad);
}

void MonitoradresseZeigen(QWidget *parent, int anzeigeart)
{
    TMonitoradresse d(parent);
    d.Anzeigeart = anzeigeart;
    d.Bahnenanzahl = BahnEinst.bahnenAnzahl();
    ModalZeigen(&d);
}
