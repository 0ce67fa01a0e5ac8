/*
 * Lets the user maintain the translation table of one language in a grid of group, text and
 * substitute, and registers the texts and windows that a fresh list is collected from. Changes go
 * straight to Uebersetzung(), and nearly every action then calls Laden, which reads the table
 * again and rebuilds the grid. m_zeilen keeps the rows in the order read, while the first cell of
 * a grid row stores its index there, so sorting never touches the data. showEvent starts the first
 * load and closes the window if there is no table.
 */
#include "foundation/ui/international.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/datenexport.h"
#include "foundation/ui/datenimport.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/filterdialog.h"
#include "foundation/ui/hinweise_programm.h"
#include "foundation/ui/info.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>
#include <set>

TInternational *InternationalFenster = nullptr;

// Creates the window on first use and returns the same one until InternationalFensterFreigeben.
// Einrichten is not called here, so zoom and translation are up to the caller.
TInternational *InternationalFensterHolen()
{
    if (!InternationalFenster)
        InternationalFenster = new TInternational;
    return InternationalFenster;
}

void InternationalFensterFreigeben()
{
    delete InternationalFenster;
    InternationalFenster = nullptr;
}

namespace {
// Translates in the group "Hinweis". The texts passed to it are listed again under that group in
// FoundationTexteRegistrieren; reword both places together, or a newly collected list holds the
// old wording.
QString hinweis(const char *text)
{
    return TextUebersetzen(QStringLiteral("Hinweis"), QString::fromUtf8(text));
}
// Start titles only: status line, export and import read the titles back from the model's header,
// so they follow whatever the header shows.
const char *const Spaltentitel[3] = {"Gruppe", "Bezeichnung", "andere Sprache"};
} // namespace

TInternational::TInternational(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("International"));
    CBSprache = new QComboBox(this);
    CBSprache->addItems({QStringLiteral("Standard"), QStringLiteral("English"), QStringLiteral("Français")});
    CBBezeichnungAendern = new QCheckBox(QStringLiteral("Bezeichnung ändern"), this);
    m_modell = new QStandardItemModel(0, 3, this);
    for (int c = 0; c < 3; ++c)
        m_modell->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(Spaltentitel[c]));
    Grid = new QTableView(this);
    Grid->setModel(m_modell);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grid->horizontalHeader()->setSectionsClickable(true);
    Grid->horizontalHeader()->setStretchLastSection(true);

    auto knopf = [this](const char *text, const char *tipp) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        if (tipp)
            b->setToolTip(QString::fromUtf8(tipp));
        // Push buttons in a QDialog are otherwise candidates for the Enter key, and Enter in an
        // entry field could set off one of these. BtnEintragOk is built without this helper and
        // stays a candidate.
        b->setAutoDefault(false);
        return b;
    };
    BtnNeu = knopf("Neu", "Neuer Eintrag");
    BtnNeueListe = knopf("Neue Liste", "Liste mit Variablen erstellen");
    BtnBereinigen = knopf("Liste bereinigen", nullptr);
    BtnLoeschen = knopf("Löschen", nullptr);
    BtnAllesLoeschen = knopf("Alles löschen", nullptr);
    BtnAusschneiden = knopf("Ausschneiden", nullptr);
    BtnKopieren = knopf("Kopieren", nullptr);
    BtnEinfuegen = knopf("Einfügen", nullptr);
    BtnExportieren = knopf("Exportieren", nullptr);
    BtnImportieren = knopf("Importieren", nullptr);
    BtnSchliessen = knopf("Schließen", nullptr);

    PanelEintrag = new QWidget(this);
    auto *pl = new QGridLayout(PanelEintrag);
    EGruppe = new QLineEdit(PanelEintrag);
    EGruppe->setMaxLength(UebersetzungGruppeBreite);
    EBezeichnung = new QLineEdit(PanelEintrag);
    EBezeichnung->setMaxLength(UebersetzungTextBreite);
    ESubst = new QLineEdit(PanelEintrag);
    ESubst->setMaxLength(UebersetzungTextBreite);
    pl->addWidget(new QLabel(QStringLiteral("Gruppe"), PanelEintrag), 0, 0);
    pl->addWidget(EGruppe, 0, 1);
    pl->addWidget(new QLabel(QStringLiteral("Bezeichnung"), PanelEintrag), 1, 0);
    pl->addWidget(EBezeichnung, 1, 1);
    pl->addWidget(new QLabel(QStringLiteral("andere Sprache"), PanelEintrag), 2, 0);
    pl->addWidget(ESubst, 2, 1);
    BtnEintragOk = new QPushButton(QStringLiteral("Ok"), PanelEintrag);
    pl->addWidget(BtnEintragOk, 3, 1, Qt::AlignRight);
    PanelEintrag->hide();

    LStatus = new QLabel(this);
    auto *oben = new QHBoxLayout;
    oben->addWidget(CBSprache);
    oben->addWidget(CBBezeichnungAendern);
    oben->addStretch();
    auto *rechts = new QVBoxLayout;
    for (QPushButton *b : {BtnNeu, BtnNeueListe, BtnBereinigen, BtnLoeschen, BtnAllesLoeschen, BtnAusschneiden,
                           BtnKopieren, BtnEinfuegen, BtnExportieren, BtnImportieren})
        rechts->addWidget(b);
    rechts->addStretch();
    rechts->addWidget(BtnSchliessen);
    auto *mitte = new QHBoxLayout;
    mitte->addWidget(Grid, 1);
    mitte->addLayout(rechts);
    auto *haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addLayout(mitte, 1);
    haupt->addWidget(PanelEintrag);
    haupt->addWidget(LStatus);
    resize(760, 520);

    // The signals are connected last. Filling the combo box already changes its index, and an
    // earlier connection would have called Laden before the grid and status label existed.
    connect(CBSprache, &QComboBox::currentIndexChanged, this, &TInternational::CBSpracheChange);
    connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &TInternational::Sortieren);
    connect(Grid, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { ZeileDoppelklick(i.row()); });
    connect(m_modell, &QStandardItemModel::itemChanged, this, [this](QStandardItem *it) { zeileGeaendert(it->row()); });
    // Whether the text column can be edited is fixed per item when Laden creates it, so switching
    // the box needs a reload.
    connect(CBBezeichnungAendern, &QCheckBox::toggled, this, [this] { Laden(); });
    connect(BtnNeu, &QPushButton::clicked, this, &TInternational::BtnNeuClick);
    connect(BtnEintragOk, &QPushButton::clicked, this, &TInternational::BtnEintragOkClick);
    connect(BtnNeueListe, &QPushButton::clicked, this, &TInternational::BtnNeueListeClick);
    connect(BtnBereinigen, &QPushButton::clicked, this, &TInternational::BtnBereinigenClick);
    connect(BtnLoeschen, &QPushButton::clicked, this, &TInternational::BtnLoeschenClick);
    connect(BtnAllesLoeschen, &QPushButton::clicked, this, &TInternational::BtnAllesLoeschenClick);
    connect(BtnAusschneiden, &QPushButton::clicked, this, &TInternational::BtnAusschneidenClick);
    connect(BtnKopieren, &QPushButton::clicked, this, &TInternational::BtnKopierenClick);
    connect(BtnEinfuegen, &QPushButton::clicked, this, &TInternational::BtnEinfuegenClick);
    connect(BtnExportieren, &QPushButton::clicked, this, &TInternational::BtnExportierenClick);
    connect(BtnImportieren, &QPushButton::clicked, this, &TInternational::BtnImportierenClick);
    connect(BtnSchliessen, &QPushButton::clicked, this, &QDialog::reject);
}

void TInternational::Einrichten()
{
    const int z = UiUmgebung().DialogSize;
    FensterSkalieren(this, z);
    // Columns are only ever widened: at 150 percent a width of 100 becomes 150, while at 100 or
    // less they stay as they are.
    if (z > 100)
        for (int c = 0; c < 3; ++c)
            Grid->setColumnWidth(c, Grid->columnWidth(c) * z / 100);
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

// The window is not rejected from inside its own show event; the zero timer does it once control
// is back in the event loop.
void TInternational::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!FormActivate())
        QTimer::singleShot(0, this, &QDialog::reject);
}

void TInternational::fehler(const std::exception &e)
{
    HinweisZeigen(hinweis("Fehler beim Zugriff auf die Übersetzungstabelle !"), QString::fromUtf8(e.what()));
}

// The item texts double as the language key handed to Uebersetzung(), so rewording an item would
// address other table data.
QString TInternational::Sprache() const
{
    return CBSprache->currentText();
}

// Returns false when there is no source or no table, and also when asking for it throws; no
// message appears in either case. Otherwise it goes back to ascending order by group and loads.
bool TInternational::FormActivate()
{
    TUebersetzungQuelle *q = Uebersetzung().Quelle();
    try {
        if (!q || !q->TabelleVorhanden())
            return false;
    } catch (const std::exception &) {
        return false;
    }
    if (CBSprache->currentIndex() < 0)
        CBSprache->setCurrentIndex(0);
    // Sort states of m_sortArt: 0 is the order as read, 1 ascending, 2 descending.
    m_sortSpalte = 0;
    m_sortArt = 1;
    Laden();
    return true;
}

void TInternational::CBSpracheChange()
{
    Laden();
}

// Returns the rows in grid order, so entry r belongs to grid row r. Use this rather than m_zeilen
// when starting from a selected or current row, as the two orders differ once the grid is sorted.
QList<TUebersetzungZeile> TInternational::Angezeigt() const
{
    QList<TUebersetzungZeile> r;
    for (int i = 0; i < m_modell->rowCount(); ++i)
        r << m_zeilen[m_modell->item(i, 0)->data(Qt::UserRole).toInt()];
    return r;
}

void TInternational::Laden()
{
    // Remembered as a plain row number, -1 if there is no current row. After the rebuild it is
    // limited to the rows that exist: row 9 of a list shrunk to 5 becomes row 4.
    const int pos = Grid->currentIndex().row();
    try {
        m_zeilen = Uebersetzung().Zeilen(Sprache());
    } catch (const std::exception &e) {
        // After a failed read the method carries on with no rows, so the grid ends up empty
        // instead of showing stale data.
        m_zeilen.clear();
        fehler(e);
    }
    // Sorts indices instead of the rows. For the groups "B", "A", "C" the order becomes 1, 0, 2,
    // and the first grid row then stores index 1.
    QList<int> reihe(m_zeilen.size());
    std::iota(reihe.begin(), reihe.end(), 0);
    if (m_sortArt != 0) {
        auto feld = [this](int i) -> const QString & {
            const auto &z = m_zeilen[i];
            return m_sortSpalte == 0 ? z.Gruppe : m_sortSpalte == 1 ? z.Bezeichnung : z.Subst;
        };
        // Rows that compare equal keep the order in which they were read, also in descending
        // order, because both comparisons are strict.
        std::stable_sort(reihe.begin(), reihe.end(), [&](int a, int b) {
            const int v = QString::localeAwareCompare(feld(a), feld(b));
            return m_sortArt == 1 ? v < 0 : v > 0;
        });
    }
    // Keeps itemChanged signals raised during the rebuild from being taken for user edits in
    // zeileGeaendert.
    m_laden = true;
    m_modell->removeRows(0, m_modell->rowCount());
    for (int i : reihe) {
        const auto &z = m_zeilen[i];
        QList<QStandardItem *> items{new QStandardItem(z.Gruppe), new QStandardItem(z.Bezeichnung),
                                     new QStandardItem(z.Subst)};
        // The link from the grid row to its entry in m_zeilen; Angezeigt and zeileGeaendert depend
        // on it.
        items[0]->setData(i, Qt::UserRole);
        // Group and text together identify an entry, for instance when deleting. The text can be
        // edited only while the check box is ticked; group and substitute are always open.
        items[1]->setEditable(CBBezeichnungAendern->isChecked());
        m_modell->appendRow(items);
    }
    m_laden = false;
    if (m_modell->rowCount() > 0)
        Grid->setCurrentIndex(m_modell->index(qBound(0, pos, m_modell->rowCount() - 1), 0));
    LStatus->setText(Statustext());
}

// Builds for example "1 Eintrag, aufsteigend sortiert nach Gruppe" or "0 Einträge, unsortiert".
// The singular is used for exactly one row.
QString TInternational::Statustext() const
{
    const int n = m_modell->rowCount();
    const QString anzahl = QString::number(n) + u' '
                           + TextUebersetzen(QStringLiteral("Status"), n == 1 ? QStringLiteral("Eintrag") : QStringLiteral("Einträge"));
    if (m_sortArt == 0)
        return anzahl + QStringLiteral(", ") + TextUebersetzen(QStringLiteral("Status"), QStringLiteral("unsortiert"));
    const QString art = m_sortArt == 1 ? QStringLiteral("aufsteigend sortiert nach") : QStringLiteral("absteigend sortiert nach");
    return anzahl + QStringLiteral(", ") + TextUebersetzen(QStringLiteral("Status"), art) + u' '
           + m_modell->headerData(m_sortSpalte, Qt::Horizontal).toString();
}

// Another column starts ascending. Repeated clicks on the same one go from 1 to 2 to 0 and back to
// 1, that is ascending, descending, unsorted.
void TInternational::Sortieren(int spalte)
{
    if (spalte != m_sortSpalte) {
        m_sortSpalte = spalte;
        m_sortArt = 1;
    } else {
        m_sortArt = (m_sortArt + 1) % 3;
    }
    Laden();
}

// Writes a cell edited in the grid to the table at once. The edited row keeps its place until the
// next Laden, even if it no longer fits the sort order.
void TInternational::zeileGeaendert(int zeile)
{
    if (m_laden)
        return;
    const int i = m_modell->item(zeile, 0)->data(Qt::UserRole).toInt();
    // A copy, not a reference: ZeileAendern needs the old values to go with the new ones, and
    // m_zeilen may take the new ones only after the write succeeded.
    const TUebersetzungZeile alt = m_zeilen[i];
    TUebersetzungZeile neu = alt;
    neu.Gruppe = m_modell->item(zeile, 0)->text();
    neu.Bezeichnung = m_modell->item(zeile, 1)->text();
    neu.Subst = m_modell->item(zeile, 2)->text();
    if (neu.Bezeichnung.isEmpty() || neu.Gruppe.isEmpty()) {
        HinweisZeigen(hinweis("Gruppe und Bezeichnung dürfen nicht leer sein !"));
        // Brings the stored values back into the grid. The reload is deferred because this runs
        // inside the model's change signal, and Laden would delete the very item that is reporting
        // the change.
        QTimer::singleShot(0, this, &TInternational::Laden);
        return;
    }
    try {
        Uebersetzung().ZeileAendern(Sprache(), alt, neu);
        m_zeilen[i] = neu;
    } catch (const std::exception &e) {
        fehler(e);
        QTimer::singleShot(0, this, &TInternational::Laden);
    }
}

// The set puts the rows in ascending order, which the selection model does not promise.
// BtnLoeschenClick relies on it to walk from bottom to top.
QList<int> TInternational::Markiert() const
{
    std::set<int> r;
    for (const QModelIndex &i : Grid->selectionModel()->selectedRows())
        r.insert(i.row());
    return QList<int>(r.begin(), r.end());
}

void TInternational::BtnNeuClick()
{
    EGruppe->clear();
    EBezeichnung->clear();
    ESubst->clear();
    PanelEintrag->show();
    EGruppe->setFocus();
}

// Fills the entry panel from the clicked row. No link to that row is kept: Ok saves what the
// fields hold, just as for a new entry.
void TInternational::ZeileDoppelklick(int zeile)
{
    if (zeile < 0 || zeile >= m_modell->rowCount())
        return;
    EGruppe->setText(m_modell->item(zeile, 0)->text());
    EBezeichnung->setText(m_modell->item(zeile, 1)->text());
    ESubst->setText(m_modell->item(zeile, 2)->text());
    PanelEintrag->show();
}

void TInternational::BtnEintragOkClick()
{
    try {
        // EintragSpeichern takes the substitute before the text, unlike the column order of the
        // grid. All three are strings, so the compiler would not notice a swap.
        Uebersetzung().EintragSpeichern(Sprache(), EGruppe->text(), ESubst->text(), EBezeichnung->text());
    } catch (const std::exception &e) {
        fehler(e);
        // The panel stays open with the typed values after a failure, so they can be corrected or
        // saved again.
        return;
    }
    PanelEintrag->hide();
    Laden();
}

// Condition for both actions that collect texts: no open windows counted and a program language
// other than English or Français. The first condition that fails shows its notice and ends the
// check.
bool TInternational::listeErlaubt()
{
    if (OffeneFenster != 0) {
        HinweisZeigen(hinweis("Bitte alle Fenster schließen !"), QString());
        return false;
    }
    const QString programmsprache = UiUmgebung().Sprache;
    if (programmsprache == u"English" || programmsprache == u"Français") {
        HinweisZeigen(hinweis("Bitte ändern Sie die Programmsprache in Deutsch !"), QString());
        return false;
    }
    return true;
}

void TInternational::BtnNeueListeClick()
{
    // The check comes first, so the question is not even asked when the action is not permitted.
    if (!listeErlaubt() || FrageJaNein(hinweis("Alle vorhandenen Daten wirklich löschen ?")) != mrJa)
        return;
    try {
        // Removes the entries of the chosen language together with their translations before
        // collecting. If collecting fails afterwards they are not restored; Laden then shows what
        // the table holds.
        Uebersetzung().AlleLoeschen(Sprache());
        Uebersetzung().BereinigenSetzen(false);
        TexteSammeln(Uebersetzung(), Sprache());
    } catch (const std::exception &e) {
        fehler(e);
    }
    Laden();
}

// Works by marking and sweeping: all entries are set inactive, the collection runs in clean-up
// mode, and what is still inactive afterwards is deleted. Entries still in use thus keep their
// translations, unlike with BtnNeueListeClick.
void TInternational::BtnBereinigenClick()
{
    if (!listeErlaubt() || FrageJaNein(hinweis("Vorhandene Daten sollen bereinigt werden ?")) != mrJa)
        return;
    TUebersetzung &u = Uebersetzung();
    try {
        u.AktivAlleSetzen(Sprache(), false);
        u.BereinigenSetzen(true);
        TexteSammeln(u, Sprache());
        u.BereinigenSetzen(false);
        u.InaktiveLoeschen(Sprache());
    } catch (const std::exception &e) {
        // The mode belongs to the shared translation object and would outlast this call, so it is
        // switched off on the failure path too.
        u.BereinigenSetzen(false);
        fehler(e);   // nothing is deleted after a failed collection
    }
    Laden();
}

// Asks separately for each selected row, or for the current row if none is selected. Rows already
// confirmed stay deleted when the user cancels or an error ends the loop.
void TInternational::BtnLoeschenClick()
{
    QList<int> m = Markiert();
    if (m.isEmpty() && Grid->currentIndex().isValid())
        m << Grid->currentIndex().row();
    // Limits the number of questions: of 250 selected rows the upper 200 in grid order remain,
    // asked from the lowest of them upwards.
    if (m.size() > 200)
        m = m.mid(0, 200);
    // Taken before the loop, so the row numbers keep matching while entries disappear from the
    // table.
    const QList<TUebersetzungZeile> zeilen = Angezeigt();
    try {
        for (auto it = m.crbegin(); it != m.crend(); ++it) {
            const TUebersetzungZeile &z = zeilen[*it];
            const int r = MeldungZeigen(z.Bezeichnung + u' ' + hinweis("wirklich löschen ?"));
            if (r == mrAbbruch)
                break;
            if (r == mrJa)
                Uebersetzung().ZeileLoeschen(Sprache(), z.Gruppe, z.Bezeichnung);
        }
    } catch (const std::exception &e) {
        fehler(e);
    }
    Laden();
}

void TInternational::BtnAllesLoeschenClick()
{
    const QList<int> m = Markiert();
    // Laden always makes one row current, which selects it, so a single selected row does not
    // count as a choice. Only two or more restrict the deletion; otherwise the whole language is
    // emptied.
    const bool alle = m.size() <= 1;
    if (FrageJaNein(alle ? hinweis("Alle vorhandenen Daten wirklich löschen ?")
                         : hinweis("Ausgewählte Datensätze wirklich löschen ?")) != mrJa)
        return;
    const QList<TUebersetzungZeile> zeilen = Angezeigt();
    try {
        if (alle) {
            Uebersetzung().AlleLoeschen(Sprache());
        } else {
            for (int r : m)
                Uebersetzung().ZeileLoeschen(Sprache(), zeilen[r].Gruppe, zeilen[r].Bezeichnung);
        }
    } catch (const std::exception &e) {
        fehler(e);
    }
    Laden();
}

void TInternational::BtnAusschneidenClick()
{
    BtnKopierenClick();
}

// Copies the current row, even if several are selected, into a buffer of this window, not the
// system clipboard. It is a value copy and survives reloads and a change of language.
void TInternational::BtnKopierenClick()
{
    const int r = Grid->currentIndex().row();
    if (r < 0)
        return;
    m_ablage = Angezeigt()[r];
    m_ablageVoll = true;
}

// Saves under the language chosen now, so an entry copied in one language can be pasted into
// another.
void TInternational::BtnEinfuegenClick()
{
    if (!m_ablageVoll)
        return;
    try {
        Uebersetzung().EintragSpeichern(Sprache(), m_ablage.Gruppe, m_ablage.Subst, m_ablage.Bezeichnung);
    } catch (const std::exception &e) {
        fehler(e);
    }
    Laden();
}

// Exports what the grid shows, in its present sort order and with its header titles.
void TInternational::BtnExportierenClick()
{
    QList<TExportSpalte> spalten;
    for (int c = 0; c < 3; ++c)
        spalten.append({m_modell->headerData(c, Qt::Horizontal).toString(), 150, true});
    QList<QVariantList> zeilen;
    for (const auto &z : Angezeigt())
        zeilen.append({z.Gruppe, z.Bezeichnung, z.Subst});
    ListeExportieren(spalten, zeilen);
}

void TInternational::BtnImportierenClick()
{
    // The choices offered for assigning file columns. The column titles follow at indices 1 to 3,
    // which the lookups below depend on.
    QStringList auswahl{QStringLiteral("undefiniert")};
    for (int c = 0; c < 3; ++c)
        auswahl << m_modell->headerData(c, Qt::Horizontal).toString();
    TImportErgebnis e;
    if (!DatenImportAusfuehren(auswahl, e))
        return;
    try {
        // The question comes up only when the user did not choose to add. Answering no still
        // imports, on top of the existing entries.
        if (!e.Hinzufuegen && FrageJaNein(hinweis("Alle vorhandenen Daten löschen ?")) == mrJa)
            Uebersetzung().AlleLoeschen(Sprache());
        // Finds the file column assigned to each field, -1 if there is none. With the assignment
        // "undefiniert", "Bezeichnung", "Gruppe" sb is 1, sg is 2 and ss is -1.
        const int sg = static_cast<int>(e.Spalten.indexOf(auswahl[1]));
        const int sb = static_cast<int>(e.Spalten.indexOf(auswahl[2]));
        const int ss = static_cast<int>(e.Spalten.indexOf(auswahl[3]));
        // Gives an empty text for an unassigned field and for a row that is shorter than the
        // others.
        auto zelle = [](const QStringList &z, int s) { return s >= 0 && s < z.size() ? z[s] : QString(); };
        // Von and Bis count from 1 and include both ends. With 10 rows, 0 to 99 becomes 1 to 10,
        // read as indices 0 to 9.
        for (int r = qMax(1, e.Von); r <= qMin(e.Bis, static_cast<int>(e.Zeilen.size())); ++r) {
            const QStringList &z = e.Zeilen[r - 1];
            const QString gruppe = zelle(z, sg), text = zelle(z, sb), subst = zelle(z, ss);
            // A row without the text has nothing to attach a translation to and is skipped.
            // Without a group the substitute goes to that text in all groups.
            if (text.isEmpty())
                continue;
            if (!gruppe.isEmpty())
                Uebersetzung().EintragSpeichern(Sprache(), gruppe, subst, text);
            else
                Uebersetzung().SubstAlleGruppen(Sprache(), text, subst);
        }
    } catch (const std::exception &ex) {
        fehler(ex);
    }
    Laden();
}

void FoundationTexteRegistrieren()
{
    // Registering only stores this function; its body runs when texts are collected, so it has to
    // be registered before TexteSammeln is used.
    TexteQuelleRegistrieren([](TTextSammler &s) {
        // run-time texts; the notices translate once more in "Laufzeit"
        for (const char *t : {"Datei exportieren", "Bitte einen Namen für diesen Filter eintragen !",
                              "Die Datei konnte nicht geschrieben werden !",
                              "Der Datenimport ist in diesem Programm nicht verfügbar !",
                              "Die Einstellungsdatei konnte nicht geschrieben werden !",
                              "Das Programm zur Druckereinrichtung wurde nicht gefunden !",
                              "Fehler beim Zugriff auf die Filtersätze !", "Fehler beim Zugriff auf die Werteliste !",
                              // the pick-list kinds, shown as the window's title and root
                              "Anrede", "Gruppe", "Klasse", "Mannschaft", "Verein", "Verband", "Nation", "Probe",
                              "Spielart", "Formulargruppe", "Betreff", "Ergebnisgruppe", "Webdatengruppe",
                              "Aufgabengruppe"})
            s.Text(QStringLiteral("Laufzeit"), QString::fromUtf8(t));
        // The group given here must be the one used for the lookup at run time: these belong to
        // hinweis(), the next ones to Statustext.
        for (const char *t : {"Vorhandene Konfiguration überschreiben !", "Filter", "wirklich löschen ?", "Eintrag",
                              "Bitte einen Namen für diesen Filter eintragen !",
                              "Bitte alle Fenster schließen !", "Bitte ändern Sie die Programmsprache in Deutsch !",
                              "Alle vorhandenen Daten wirklich löschen ?", "Vorhandene Daten sollen bereinigt werden ?",
                              "Ausgewählte Datensätze wirklich löschen ?", "Alle vorhandenen Daten löschen ?",
                              "Gruppe und Bezeichnung dürfen nicht leer sein !",
                              "Fehler beim Zugriff auf die Übersetzungstabelle !"})
            s.Text(QStringLiteral("Hinweis"), QString::fromUtf8(t));
        for (const char *t : {"Eintrag", "Einträge", "aufsteigend sortiert nach", "absteigend sortiert nach", "unsortiert"})
            s.Text(QStringLiteral("Status"), QString::fromUtf8(t));
        // the windows, created hidden for the purpose
        THinweis a;
        // The windows live on the stack and are destroyed at the end of the collection. Einrichten
        // is not called, so they carry the captions from their constructors. Building
        // TInternational here reads no table, because loading starts only when it is shown.
        THinweisJa b;
        THinweisMulti c;
        THinweisOk d;
        THinweisKennwort e;
        THinweisKarte f;
        THinweisWerbung g;
        THinweisFortschritt h;
        THinweisMonitor i;
        TEingabefenster j;
        THilfe k;
        TPopup l;
        TFarbe m;
        TDatenExport n;
        TFilterDialog o;
        TWerte p;
        TInternational q;
        TInfo r;
        // A new window needs both an object above and its address in this list. "Allgemein" is the
        // group that Einrichten translates the windows with.
        for (QWidget *w : std::initializer_list<QWidget *>{&a, &b, &c, &d, &e, &f, &g, &h, &i, &j, &k, &l, &m, &n,
                                                           &o, &p, &q, &r})
            s.FormTexteSammeln(w, QStringLiteral("Allgemein"));
    });
}
