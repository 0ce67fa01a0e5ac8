/*
 * Dialog for the program's logins: a table lists them, and a panel below it edits one entry at a
 * time. FormActivate loads the rows through TAnmeldedatenSpeicher; "Neu" and "Ändern" open the
 * panel, and BtnOkClick checks, stores and refreshes the row. While m_neu is set, the table holds
 * an unsaved placeholder row that cancelling removes again. Copy, cut and paste use a one-entry
 * clipboard inside the dialog. Editing and copying follow the current row, deleting follows the
 * selection.
 */
#include "app/setup/anmeldedaten.h"

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uiumgebung.h"
#include "data/db/datenbank.h"
#include "data/anmeldung.h"
#include "data/settings/einstellungen.h"
#include "app/setup/setupui.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace setupui;

namespace {

// Model columns, in the order of the header labels set in the constructor; a new column must be
// added in both places.
enum { SpName, SpClub, SpPasswort, SpNeed };
// Index into SpaltenLayouts, used for loading and for saving, so both must keep using the same
// value.
constexpr int LayoutAnmeldedaten = 20;

QString hinweis(const QString &t) { return TextNachGruppe(QStringLiteral("Hinweis"), t); }

} // namespace

TAnmeldedaten::TAnmeldedaten(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAnmeldedaten"));
    setWindowTitle(QStringLiteral("Anmeldedaten"));
    resize(520, 420);
    auto *v = new QVBoxLayout(this);
    Modell = new QStandardItemModel(0, 4, this);
    Modell->setHorizontalHeaderLabels({QStringLiteral("Anmeldename"), QStringLiteral("Club"), QStringLiteral("Passwort"),
                                       QStringLiteral("Passwort erforderlich")});
    GridView = new QTableView(this);
    GridView->setModel(Modell);
    // The column stays in the model although it is hidden, so Zeile can read the stored form back
    // from the row.
    GridView->setColumnHidden(SpPasswort, true);
    GridView->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GridView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridView->setShowGrid(false);
    GridView->verticalHeader()->setFixedWidth(20);
    GridView->setContextMenuPolicy(Qt::CustomContextMenu);
    v->addWidget(GridView, 1);

    GroupBox = new QGroupBox(this);
    auto *f = new QFormLayout(GroupBox);
    EAnmeldename = feld(GroupBox, 30);
    BtnSuchen = knopf(GroupBox, QStringLiteral("..."), QStringLiteral("Datensatz suchen"));
    EPasswort = feld(GroupBox, 20);
    EWiederholen = feld(GroupBox, 20);
    EPasswort->setEchoMode(QLineEdit::Password);
    EWiederholen->setEchoMode(QLineEdit::Password);
    CBNeedPassw = box(GroupBox, QStringLiteral("mit Namen und Passwort anmelden"));
    CClub = liste(GroupBox, {}, true);
    CClub->lineEdit()->setMaxLength(30);
    BtnOk = knopf(GroupBox, QStringLiteral("Ok"), QStringLiteral("Änderungen speichern"));
    BtnAbbrechen = knopf(GroupBox, QStringLiteral("Abbrechen"));
    f->addRow(QStringLiteral("Anmeldename:"), mitKnopf(GroupBox, EAnmeldename, BtnSuchen));
    f->addRow(QStringLiteral("Club:"), CClub);
    f->addRow(QStringLiteral("Passwort:"), EPasswort);
    f->addRow(QStringLiteral("wiederholen:"), EWiederholen);
    f->addRow(CBNeedPassw);
    auto *pk = new QHBoxLayout;
    pk->addStretch(1);
    pk->addWidget(BtnOk);
    pk->addWidget(BtnAbbrechen);
    f->addRow(pk);
    // Hidden until panelOeffnen shows it; PanelOffen takes this visibility as its state.
    GroupBox->setVisible(false);
    v->addWidget(GroupBox);

    auto *h = new QHBoxLayout;
    BtnSchliessen = knopf(this, QStringLiteral("Schließen"));
    BtnNeu = knopf(this, QStringLiteral("Neu"));
    BtnAendern = knopf(this, QStringLiteral("Ändern"));
    BtnLoeschen = knopf(this, QStringLiteral("Löschen"), QStringLiteral("markierte Einträge löschen"));
    h->addWidget(BtnNeu);
    h->addWidget(BtnAendern);
    h->addWidget(BtnLoeschen);
    h->addStretch(1);
    h->addWidget(BtnSchliessen);
    v->addLayout(h);

    PopupBearbeiten = new QMenu(this);
    MNeu = PopupBearbeiten->addAction(QStringLiteral("Neu"), this, &TAnmeldedaten::BtnNeuClick);
    MNeu->setShortcut(Qt::Key_Insert);
    PopupBearbeiten->addSeparator();
    MAusschneiden = PopupBearbeiten->addAction(QStringLiteral("Ausschneiden"), this, &TAnmeldedaten::MAusschneidenClick);
    MAusschneiden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    MKopieren = PopupBearbeiten->addAction(QStringLiteral("Kopieren"), this, &TAnmeldedaten::MKopierenClick);
    MKopieren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    MEinfuegen = PopupBearbeiten->addAction(QStringLiteral("Einfügen"), this, &TAnmeldedaten::MEinfuegenClick);
    MEinfuegen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    MLoeschen = PopupBearbeiten->addAction(QStringLiteral("Löschen"), this, &TAnmeldedaten::BtnLoeschenClick);
    MLoeschen->setShortcut(Qt::Key_Delete);
    MAllesLoeschen = PopupBearbeiten->addAction(QStringLiteral("Alles löschen"), this, &TAnmeldedaten::MAllesLoeschenClick);
    PopupBearbeiten->addSeparator();
    MAendern = PopupBearbeiten->addAction(QStringLiteral("Ändern"), this, &TAnmeldedaten::BtnAendernClick);
    PopupBearbeiten->addSeparator();
    MSpaltenFestlegen = PopupBearbeiten->addAction(QStringLiteral("Spalten festlegen"), this, &TAnmeldedaten::MSpaltenFestlegenClick);
    // Adding the actions to the table makes their shortcuts work without the menu being open.
    for (QAction *a : PopupBearbeiten->actions())
        GridView->addAction(a);
    // Limits the shortcuts to a focused table. With a wider context, Ctrl+C, Ctrl+V or Del could
    // act on logins while someone is typing in the panel's fields.
    for (QAction *a : PopupBearbeiten->actions())
        a->setShortcutContext(Qt::WidgetShortcut);

    // Sets the menu entries for the present selection before showing them. The position arrives in
    // viewport coordinates, so it is mapped through the viewport and not through the table, whose
    // headers would shift it.
    connect(GridView, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        PopupBearbeitenUp();
        PopupBearbeiten->exec(GridView->viewport()->mapToGlobal(p));
    });
    connect(GridView, &QTableView::doubleClicked, this, &TAnmeldedaten::BtnAendernClick);
    connect(BtnNeu, &QPushButton::clicked, this, &TAnmeldedaten::BtnNeuClick);
    connect(BtnAendern, &QPushButton::clicked, this, &TAnmeldedaten::BtnAendernClick);
    connect(BtnLoeschen, &QPushButton::clicked, this, &TAnmeldedaten::BtnLoeschenClick);
    connect(BtnSchliessen, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnOk, &QPushButton::clicked, this, &TAnmeldedaten::BtnOkClick);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &TAnmeldedaten::BtnAbbrechenClick);
    connect(BtnSuchen, &QPushButton::clicked, this, &TAnmeldedaten::EAnmeldenameButtonClick);
    // Tied to pressed, so the sound comes as the button goes down and not after its action has
    // run.
    for (QPushButton *b : {BtnOk, BtnAbbrechen, BtnSchliessen, BtnNeu, BtnAendern, BtnLoeschen})
        connect(b, &QPushButton::pressed, this, [] { KlickSpielen(); });
    // Comes after the model is attached, as the table has no columns to lay out before that.
    SpaltenLaden(GridView, SpaltenLayouts(LayoutAnmeldedaten));
    FensterSkalieren(this, DialogSize);
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

// isHidden looks at the panel's own flag; isVisible would also be false while the dialog itself is
// not shown.
bool TAnmeldedaten::PanelOffen() const { return !GroupBox->isHidden(); }

// Replaces all four items of a row that must already exist or be created by setItem; the model
// owns the items and deletes the old ones.
void TAnmeldedaten::zeileSetzen(int row, const TLoginZeile &z)
{
    Modell->setItem(row, SpName, new QStandardItem(z.Name));
    Modell->setItem(row, SpClub, new QStandardItem(z.Club));
    Modell->setItem(row, SpPasswort, new QStandardItem(z.Passwort));
    auto *need = new QStandardItem;
    // ItemIsUserCheckable is left out on purpose of display: the box shows the state, but a click
    // in the table cannot change it.
    need->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    need->setCheckState(z.NeedPassw ? Qt::Checked : Qt::Unchecked);
    Modell->setItem(row, SpNeed, need);
}

// Tolerates missing items: text becomes empty, and a missing check box counts as password
// required, the stricter reading.
TLoginZeile TAnmeldedaten::Zeile(int row) const
{
    auto text = [&](int sp) { return Modell->item(row, sp) ? Modell->item(row, sp)->text() : QString(); };
    const QStandardItem *need = Modell->item(row, SpNeed);
    return {text(SpName), text(SpClub), text(SpPasswort), !need || need->checkState() == Qt::Checked};
}

void TAnmeldedaten::FormActivate()
{
    // ListeLaden only appends, so the rows must be cleared first or every activation would double
    // the list.
    Modell->setRowCount(0);
    CClub->clear();
    if (Datenbank) {
        TAnmeldedatenSpeicher s(*Datenbank);
        CClub->addItems(s.ClubsLaden());
    }
    // Filling an empty combo box selects its first entry; this leaves the club blank instead.
    CClub->setCurrentIndex(-1);
    ListeLaden();
    Modell->sort(SpName, Qt::AscendingOrder);
    // Start state for each activation: no placeholder row, nothing to paste, panel closed. An
    // entry copied earlier cannot be pasted afterwards.
    m_neu = false;
    m_ablageVoll = false;
    GroupBox->setVisible(false);
}

void TAnmeldedaten::ListeLaden()
{
    // Without a database the table simply stays as it is.
    if (!Datenbank)
        return;
    TAnmeldedatenSpeicher s(*Datenbank);
    const QList<TLoginZeile> l = s.ListeLaden();
    GridView->setSortingEnabled(false);
    for (const TLoginZeile &z : l) {
        const int r = Modell->rowCount();
        Modell->insertRow(r);
        zeileSetzen(r, z);
    }
}

// Selected rows in ascending order, as selectedRows promises none. BtnNeuClick relies on first()
// being the topmost row, and the delete methods walk the list backwards.
QList<int> TAnmeldedaten::ausgewaehlt() const
{
    QList<int> r;
    for (const QModelIndex &i : GridView->selectionModel()->selectedRows())
        r << i.row();
    std::sort(r.begin(), r.end());
    return r;
}

void TAnmeldedaten::panelOeffnen()
{
    GroupBox->setVisible(true);
    EAnmeldename->setFocus();
}

// Closes the panel without saving. After "Neu" the placeholder row goes too; BtnNeuClick made it
// the current row, which is how it is found here. After "Ändern" the row stays unchanged.
void TAnmeldedaten::panelSchliessen()
{
    GroupBox->setVisible(false);
    if (m_neu) {
        const int r = GridView->currentIndex().row();
        if (r >= 0)
            Modell->removeRow(r);
    }
    m_neu = false;
}

void TAnmeldedaten::BtnNeuClick()
{
    // Drops the placeholder of an unfinished new entry. This comes before the selection is read,
    // because removing a row shifts the numbers below it.
    if (m_neu)
        panelSchliessen();
    const QList<int> sel = ausgewaehlt();
    // Inserts above the topmost selected row: with rows 3 and 5 selected the new one becomes 3 and
    // the old 3 becomes 4. Without a selection it goes to the end.
    const int r = sel.isEmpty() ? Modell->rowCount() : sel.first();
    Modell->insertRow(r);
    zeileSetzen(r, {});
    // panelSchliessen and BtnOkClick find the new row through the current index.
    GridView->setCurrentIndex(Modell->index(r, SpName));
    m_neu = true;
    EAnmeldename->clear();
    EAnmeldename->setReadOnly(false);
    CClub->setCurrentIndex(-1);
    CClub->setEditText(QString());
    EPasswort->clear();
    EWiederholen->clear();
    CBNeedPassw->setChecked(true);
    panelOeffnen();
}

// Opens a new entry filled in from the clipboard; nothing is stored until Ok. The password fields
// stay empty, and the name can be edited, since one that is still stored counts as taken.
void TAnmeldedaten::MEinfuegenClick()
{
    if (!m_ablageVoll)
        return;
    const TLoginZeile z = m_ablage;
    BtnNeuClick();
    EAnmeldename->setText(z.Name);
    CClub->setEditText(z.Club);
    CBNeedPassw->setChecked(z.NeedPassw);
}

void TAnmeldedaten::BtnAendernClick()
{
    const int r = GridView->currentIndex().row();
    if (r < 0 || m_neu) {
        GroupBox->setVisible(false);
        return;
    }
    const TLoginZeile z = Zeile(r);
    EAnmeldename->setText(z.Name);
    // The name identifies the login when saving, and no old name is passed along, so it cannot be
    // changed here.
    EAnmeldename->setReadOnly(true);
    CClub->setEditText(z.Club);
    // the stored form gives no password back: a change needs it typed again
    EPasswort->clear();
    EWiederholen->clear();
    CBNeedPassw->setChecked(z.NeedPassw);
    panelOeffnen();
}

void TAnmeldedaten::EAnmeldenameButtonClick()
{
    // Applies to new entries only: a name that is already stored is cleared from the field. While
    // changing, the name is read-only and nothing happens.
    if (Datenbank && !EAnmeldename->isReadOnly() && TAnmeldedatenSpeicher(*Datenbank).NameVorhanden(EAnmeldename->text()))
        EAnmeldename->clear();
}

void TAnmeldedaten::BtnOkClick()
{
    if (!Datenbank)
        return;
    TAnmeldedatenSpeicher s(*Datenbank);
    const QString name = EAnmeldename->text().trimmed();
    // Whether the name exists matters for a new entry only; when changing, it is expected to
    // exist, and the && saves the query.
    const TLoginFehler f = LoginPruefen(m_neu, name, m_neu && s.NameVorhanden(name), CBNeedPassw->isChecked(),
                                        EPasswort->text(), EWiederholen->text());
    // Each failed check moves the focus to the field concerned and returns with the panel open and
    // m_neu unchanged, so the entry can be corrected and confirmed again.
    switch (f) {
    case TLoginFehler::NameLeer:
    case TLoginFehler::NameVorhanden:
        EAnmeldename->setFocus();
        EAnmeldename->selectAll();
        return;
    case TLoginFehler::KennwortLeer:
        EPasswort->setFocus();
        return;
    case TLoginFehler::WiederholungFalsch:
        EWiederholen->setFocus();
        return;
    case TLoginFehler::Keiner:
        break;
    }
    // The password member stays empty; the typed text goes to LoginSpeichern separately and is not
    // put into the table.
    const TLoginZeile z{name, CClub->currentText(), QString(), CBNeedPassw->isChecked()};
    try {
        s.LoginSpeichern(z, EPasswort->text());
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(hinweis(QStringLiteral("Die Anmeldedaten konnten nicht gespeichert werden !")), e.Text());
        // Returns before m_neu is reset, so another Ok tries again and cancelling still removes
        // the placeholder row.
        return;
    }
    // The placeholder is now a real entry. Hiding the panel directly, not through panelSchliessen,
    // also keeps the row. The list is then read again, because the stored form of the password
    // comes from there.
    m_neu = false;
    GroupBox->setVisible(false);
    // the row shows what is stored now
    for (const TLoginZeile &g : s.ListeLaden())
        if (g.Name == name && GridView->currentIndex().row() >= 0)
            zeileSetzen(GridView->currentIndex().row(), g);
}

void TAnmeldedaten::BtnAbbrechenClick() { panelSchliessen(); }

// Deletes from the database first: if that throws, the row stays visible and the callers report
// the error. The name is read from the row, so this must happen before removeRow.
void TAnmeldedaten::zeileLoeschen(int row)
{
    if (Datenbank)
        TAnmeldedatenSpeicher(*Datenbank).LoginLoeschen(Zeile(row).Name);
    Modell->removeRow(row);
}

void TAnmeldedaten::BtnLoeschenClick()
{
    QList<int> sel = ausgewaehlt();
    try {
        // Goes from the bottom up, because removing a row moves only those below it: for 1, 3, 4
        // the order is 4, 3, 1 and each number stays valid.
        for (auto it = sel.crbegin(); it != sel.crend(); ++it) {
            const int r = *it;
            const int a = MeldungZeigen(hinweis(QStringLiteral("Name")) + QLatin1Char(' ') + Zeile(r).Name + QLatin1Char(' ')
                                        + hinweis(QStringLiteral("wirklich löschen ?")));
            // Yes deletes the row, No takes it out of the selection and goes on, and any other
            // answer stops. Rows deleted up to then stay deleted, and those not yet asked about
            // stay selected.
            if (a == mrJa)
                zeileLoeschen(r);
            else if (a == mrNein)
                GridView->selectionModel()->select(GridView->model()->index(r, 0),
                                                   QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
            else
                break;
        }
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(hinweis(QStringLiteral("Die Anmeldedaten konnten nicht gelöscht werden !")), e.Text());
    }
}

// Deletes the selected rows, not the whole list, after a single question. If the database fails
// midway, the loop ends there: with 4, 3, 1 and an error at 3, row 4 is gone while 3 and 1 remain.
void TAnmeldedaten::MAllesLoeschenClick()
{
    const QList<int> sel = ausgewaehlt();
    if (sel.isEmpty() || FrageJaNein(hinweis(QStringLiteral("ausgewählte Datensätze wirklich löschen ?"))) != mrJa)
        return;
    try {
        for (auto it = sel.crbegin(); it != sel.crend(); ++it)
            zeileLoeschen(*it);
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(hinweis(QStringLiteral("Die Anmeldedaten konnten nicht gelöscht werden !")), e.Text());
    }
}

void TAnmeldedaten::MKopierenClick()
{
    const int r = GridView->currentIndex().row();
    if (r < 0)
        return;
    // Keeps a copy of the values, not a row number, so it stays usable after the row is deleted or
    // moved.
    m_ablage = Zeile(r);
    m_ablageVoll = true;
}

void TAnmeldedaten::MAusschneidenClick()
{
    const int r = GridView->currentIndex().row();
    if (r < 0)
        return;
    // Must come before the deletion, which removes the row it reads. If deleting fails, the entry
    // is still in the clipboard and in the table.
    MKopierenClick();
    try {
        zeileLoeschen(r);
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(hinweis(QStringLiteral("Die Anmeldedaten konnten nicht gelöscht werden !")), e.Text());
    }
}

void TAnmeldedaten::MSpaltenFestlegenClick()
{
    // For other users the menu entry does nothing; the comparison ignores upper and lower case.
    if (AngemeldeterBenutzer.Name.toUpper() == QLatin1String("ADMINISTRATOR"))
        SpaltenSpeichern(GridView, SpaltenLayouts(LayoutAnmeldedaten), QStringLiteral("AnmeldedatenSp"));
}

// Called as the context menu opens. Buttons and shortcuts do not pass through here, so the
// handlers check for a missing row or an empty clipboard themselves.
void TAnmeldedaten::PopupBearbeitenUp()
{
    const bool fokus = GridView->currentIndex().row() >= 0;
    const int anzahl = static_cast<int>(ausgewaehlt().size());
    MAusschneiden->setEnabled(fokus);
    MKopieren->setEnabled(fokus);
    MAendern->setEnabled(fokus);
    MEinfuegen->setEnabled(m_ablageVoll);
    MLoeschen->setEnabled(anzahl >= 1);
    // Offered from two selected rows on; for a single one there is the normal delete entry.
    MAllesLoeschen->setEnabled(anzahl > 1);
}
