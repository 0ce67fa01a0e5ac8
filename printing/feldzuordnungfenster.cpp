/*
 * Lets the user edit one group's rows of either field map in a modal dialog. The model keeps a
 * copy of the rows: a cell edit goes through setData to the database first and then into the copy,
 * while new, delete and import write through the feldzuordnung functions and reload the copy
 * afterwards. Refused writes end in versuchen, which shows the reason. Gruppe and Db have to be
 * set before FormActivate, which fills the group list and loads the grid. The placeholder picker
 * holds a callback into the window, so the window must withdraw it before it goes away.
 */
#include "printing/feldzuordnungfenster.h"

#include "data/settings/einstellungen.h"
#include "foundation/datenbankfehler.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/state.h"
#include "foundation/ui/datenimport.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "printing/druckformular.h"
#include "printing/druckformularfenster.h"
#include "printing/feldzuordnung.h"
#include "printing/formularwahl.h"
#include "printing/variablenauswahl.h"
#include "printing/drucktexte.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using drucktexte::hinweis;
using drucktexte::laufzeit;

// A refused write: the reason shown, the grid reloaded by the caller.
template <class F>
bool versuchen(F f)
{
    // Only TDatenbankFehler is handled here; other exceptions pass through. The first refused
    // write leaves f, so a loop inside f skips its remaining rows. True means that f ran to its
    // end, not that it changed a row.
    try {
        f();
        return true;
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(QStringLiteral("Die Änderung konnte nicht gespeichert werden !"), QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace

// ---- model

TFeldzuordnungModell::TFeldzuordnungModell(QString tabelle, QStringList titel, QObject *parent)
    : QAbstractTableModel(parent), m_tabelle(std::move(tabelle)), m_titel(std::move(titel))
{
}

int TFeldzuordnungModell::rowCount(const QModelIndex &eltern) const
{
    // The table is flat: Qt asks with a valid parent for the children of a cell, and there are
    // none.
    return eltern.isValid() ? 0 : static_cast<int>(m_zeilen.size());
}

int TFeldzuordnungModell::columnCount(const QModelIndex &eltern) const { return eltern.isValid() ? 0 : 4; }

QVariant TFeldzuordnungModell::data(const QModelIndex &index, int rolle) const
{
    if (!index.isValid() || (rolle != Qt::DisplayRole && rolle != Qt::EditRole))
        return QVariant();
    // value() yields an empty text for a row or column outside the list instead of failing.
    // Display and edit roles share the text, so a cell editor opens with the stored value.
    return m_zeilen.value(index.row()).value(index.column());
}

QVariant TFeldzuordnungModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    // ImportierenClick reads its column titles from here as well, so the import offers the same
    // translated names as the grid. Row headers fall through to Qt's numbering.
    if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole)
        return TextNachGruppe(QStringLiteral("Tabelle"), m_titel.value(abschnitt));
    return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
}

Qt::ItemFlags TFeldzuordnungModell::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // The last two columns can be edited at any time, the identifier only while "Ändern" is
    // switched on, and the group not at all.
    if (index.column() >= 2 || (index.column() == 1 && BezeichnerAenderbar))
        f |= Qt::ItemIsEditable;
    return f;
}

bool TFeldzuordnungModell::setData(const QModelIndex &index, const QVariant &wert, int rolle)
{
    if (!index.isValid() || rolle != Qt::EditRole || index.row() >= m_zeilen.size())
        return false;
    // The change is made on a copy because the row has no key of its own: ZeileAendern finds it by
    // its four old values, which must still stand in m_zeilen. An unchanged text counts as success
    // without a write.
    QStringList neu = m_zeilen[index.row()];
    if (neu.value(index.column()) == wert.toString())
        return true;
    neu[index.column()] = wert.toString();
    bool ok = false;
    // Two results are tested: versuchen reports a refused write, ok whether a row equal to the old
    // one was changed. If either fails, the model keeps the old row and the grid goes on showing
    // it.
    if (!versuchen([&] { ok = feldzuordnung::ZeileAendern(m_db, m_tabelle, m_zeilen[index.row()], neu); }) || !ok)
        return false;
    m_zeilen[index.row()] = neu;
    emit dataChanged(index, index);
    return true;
}

void TFeldzuordnungModell::Laden(const QSqlDatabase &db, const QString &gruppe)
{
    beginResetModel();
    // Kept so that later cell edits go to the database the rows came from. The reset around the
    // load makes the views drop selection and focus, which may point to rows that no longer exist.
    m_db = db;
    m_zeilen = feldzuordnung::ZeilenLaden(db, m_tabelle, gruppe);
    endResetModel();
}

// ---- window

TFeldzuordnungFenster::TFeldzuordnungFenster(TArt art, QWidget *parent) : QDialog(parent), m_art(art)
{
    // The file field and its two buttons are created only for the import map. In the other window
    // they stay null, and later code tests EFormular for that.
    const bool import = art == TArt::Importfeld;
    setWindowTitle(import ? QStringLiteral("Tabellenfelder") : QStringLiteral("Formularfeld"));
    auto *l = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    l->addLayout(f);
    CGruppe = new QComboBox;
    CGruppe->setEditable(true);
    f->addRow(QStringLiteral("Gruppe:"), CGruppe);
    if (import) {
        EFormular = new QLineEdit;
        EFormular->setReadOnly(true);
        EFormularKatalog = new QPushButton(QStringLiteral("..."));
        EFormularKatalog->setToolTip(QStringLiteral("Ausgabeformulare"));
        BtnFormularOeffnen = new QPushButton(QStringLiteral("Öffnen"));
        BtnFormularOeffnen->setToolTip(QStringLiteral("Importvorlage öffnen"));
        auto *reihe = FeldMitKnopf(EFormular, EFormularKatalog);
        reihe->layout()->addWidget(BtnFormularOeffnen);
        f->addRow(QStringLiteral("Datei:"), reihe);
    }
    Modell = new TFeldzuordnungModell(
        import ? QStringLiteral("IMPORTFELD") : QStringLiteral("FORMULARFELD"),
        import ? QStringList{"Gruppe", "Bezeichner", "Tabelle", "Zelle"} : QStringList{"Gruppe", "Bezeichner", "Sendename", "Vorgabe"},
        this);
    Grid = new QTableView;
    Grid->setModel(Modell);
    Grid->setColumnHidden(0, true);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Grid row numbers are used directly as indexes into Modell->Zeilen(), by delete for example,
    // so the view has to keep the model's order.
    Grid->setSortingEnabled(false);
    Grid->horizontalHeader()->setSectionsMovable(false);
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    l->addWidget(Grid, 1);
    auto *knoepfe = new QHBoxLayout;
    BtnNeu = new QPushButton(QStringLiteral("Neu"));
    BtnLoeschen = new QPushButton(QStringLiteral("Löschen"));
    BtnVariablen = new QPushButton(QStringLiteral("Variablen"));
    BtnVariablen->setToolTip(import ? QStringLiteral("Liste mit Variablen öffnen") : QStringLiteral("Variablenliste aufrufen"));
    BtnImportieren = new QPushButton(QStringLiteral("Importieren"));
    BtnImportieren->setToolTip(QStringLiteral("Werte importieren"));
    BtnSchliessen = new QPushButton(QStringLiteral("Schließen"));
    for (QPushButton *b : {BtnNeu, BtnLoeschen, BtnVariablen, BtnImportieren})
        knoepfe->addWidget(b);
    knoepfe->addStretch();
    knoepfe->addWidget(BtnSchliessen);
    l->addLayout(knoepfe);

    PopupGrid = new QMenu(this);
    MNeu = PopupGrid->addAction(QStringLiteral("Neu"), this, [this] { NeuClick(); });
    MAendern = PopupGrid->addAction(QStringLiteral("Ändern"), this, [this] { AendernClick(); });
    MAendern->setCheckable(true);
    MLoeschen = PopupGrid->addAction(QStringLiteral("Löschen"), this, [this] { LoeschenClick(); });
    MAllesLoeschen = PopupGrid->addAction(QStringLiteral("Alles löschen"), this, [this] { AllesLoeschenClick(); });
    PopupGrid->addSeparator();
    MVariablen = PopupGrid->addAction(QStringLiteral("Variablen"), this, [this] { VariablenClick(); });
    MImportieren = PopupGrid->addAction(QStringLiteral("Importieren"), this, [this] { ImportierenClick(); });
    // In the form field window "Ändern" needs a focused row, checked each time the menu opens. In
    // the import window the entry stays enabled.
    connect(PopupGrid, &QMenu::aboutToShow, this, [this] {
        if (m_art == TArt::Formularfeld)
            MAendern->setEnabled(Grid->currentIndex().isValid());
    });
    connect(Grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupGrid->popup(Grid->viewport()->mapToGlobal(p)); });

    // The box is editable, so this fires while a name is being typed too, and the grid is reloaded
    // with the text as it stands.
    connect(CGruppe, &QComboBox::currentTextChanged, this, [this] { GruppeGewaehlt(); });
    connect(BtnNeu, &QPushButton::clicked, this, [this] { KlickSpielen(); NeuClick(); });
    connect(BtnLoeschen, &QPushButton::clicked, this, [this] { KlickSpielen(); LoeschenClick(); });
    connect(BtnVariablen, &QPushButton::clicked, this, [this] { KlickSpielen(); VariablenClick(); });
    connect(BtnImportieren, &QPushButton::clicked, this, [this] { KlickSpielen(); ImportierenClick(); });
    connect(BtnSchliessen, &QPushButton::clicked, this, [this] { KlickSpielen(); close(); });
    if (import) {
        // Db and Gruppe are read at the click, so the catalogue opens for the group chosen at that
        // moment.
        connect(EFormularKatalog, &QPushButton::clicked, this, [this] {
            TDruckformularFenster k(this);
            k.Db = Db;
            k.Gruppenfilter = Gruppe;
            k.Artfilter = laufzeit(QStringLiteral("Spielerliste"));
            k.Ausgabefilter = laufzeit(QStringLiteral("Excel Import"));
            k.Zielfeld = EFormular;
            k.UebernehmenZeigen(true);
            ModalZeigen(&k);
        });
        connect(BtnFormularOeffnen, &QPushButton::clicked, this, [this] { FormularOeffnenClick(); });
    }
    resize(560, 420);
    FensterSkalieren(this, DialogSize > 0 ? DialogSize : 100);
    // Runs last because the texts to translate must already be there. The menu entries are looked
    // up separately under "Menue"; separators carry no text.
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
    for (QAction *a : PopupGrid->actions())
        if (!a->isSeparator())
            a->setText(TextNachGruppe(QStringLiteral("Menue"), a->text()));
}

TFeldzuordnungFenster::~TFeldzuordnungFenster()
{
    // The picker can outlive this window, and its callback captures `this`. Withdrawing it here
    // keeps a later pick from calling into a destroyed window.
    if (TVariablenauswahl *v = VariablenauswahlOffen(); v && v->ZielTabelle)
        v->ZieleLoeschen();
}

// Decided anew on each call, so Db may be set after construction, as long as that happens before
// the first load.
QSqlDatabase TFeldzuordnungFenster::db() const { return Db.isValid() ? Db : TDruckformular::ClubDb(); }

QString TFeldzuordnungFenster::tabelle() const
{
    return m_art == TArt::Importfeld ? QStringLiteral("IMPORTFELD") : QStringLiteral("FORMULARFELD");
}

void TFeldzuordnungFenster::FormActivate()
{
    // Gruppe is copied and the box's signals are blocked because clearing and filling would
    // otherwise run GruppeGewaehlt and overwrite Gruppe with passing values.
    const QString gruppe = Gruppe;
    const QSignalBlocker sperre(CGruppe);
    CGruppe->clear();
    if (Werte)
        Werte->ComboBoxFuellen(m_art == TArt::Importfeld ? QStringLiteral("Formulargruppe") : QStringLiteral("Ergebnisgruppe"),
                               CGruppe);
    // A group missing from the list is treated differently. With "X" not listed, the form field
    // window selects nothing, so Gruppe becomes empty and the grid stays empty; the import window
    // keeps "X" as typed text and loads its rows.
    if (m_art == TArt::Formularfeld)
        CGruppe->setCurrentIndex(CGruppe->findText(gruppe));   // none when the list lacks it
    else
        CGruppe->setCurrentText(gruppe);
    MAendern->setChecked(false);
    Modell->BezeichnerAenderbar = false;
    // Called by hand since the blocked signals did not do it. It takes Gruppe back from the box
    // and loads the rows.
    GruppeGewaehlt();
}

void TFeldzuordnungFenster::GruppeGewaehlt()
{
    // ZeilenLaden reads this text as a pattern: "A*" shows the rows of groups A1 and A2 together,
    // and an empty text shows none.
    Gruppe = CGruppe->currentText();
    if (EFormular)
        EFormular->setText(TDruckformular::DateiSuchen(db(), Gruppe, QStringLiteral("Spielerliste"), QStringLiteral("Excel Import")));
    neuLaden();
}

void TFeldzuordnungFenster::neuLaden() { Modell->Laden(db(), Gruppe); }

void TFeldzuordnungFenster::NeuClick()
{
    if (Gruppe.isEmpty())
        return;
    // The last argument limits form fields to one "Neu" row per group, so a second click adds
    // nothing until that row is renamed. Import fields may collect several.
    versuchen([this] { feldzuordnung::NeuAnlegen(db(), tabelle(), Gruppe, m_art == TArt::Formularfeld); });
    neuLaden();
}

void TFeldzuordnungFenster::AendernClick()
{
    // The model's flag decides. Qt has already toggled the checkable entry on the click, and
    // setting it from the flag keeps both equal.
    Modell->BezeichnerAenderbar = !Modell->BezeichnerAenderbar;
    MAendern->setChecked(Modell->BezeichnerAenderbar);
}

QList<int> TFeldzuordnungFenster::gewaehlteZeilen() const
{
    QList<int> z;
    // selectedRows() follows the order of selection, hence the sort; LoeschenClick relies on
    // ascending numbers to walk from the bottom up.
    for (const QModelIndex &i : Grid->selectionModel()->selectedRows())
        z << i.row();
    std::sort(z.begin(), z.end());
    return z;
}

void TFeldzuordnungFenster::loeschen(const QList<int> &zeilen)
{
    // Rows are deleted by their content, not their position, so the numbers stay valid during the
    // loop as long as the model is not reloaded. The callers reload afterwards.
    const QList<QStringList> alle = Modell->Zeilen();
    versuchen([&] {
        for (int r : zeilen)
            feldzuordnung::ZeileLoeschen(db(), tabelle(), alle.value(r));
    });
}

void TFeldzuordnungFenster::LoeschenClick()
{
    QList<int> weg;
    const QList<int> zeilen = gewaehlteZeilen();
    // Asks row by row from the bottom and only collects the answers. No deselects the row; any
    // answer other than yes or no ends the questions but keeps earlier ones. With rows 1, 3 and 5
    // selected, yes for 5, no for 3 and cancel for 1 delete row 5 alone.
    for (auto it = zeilen.crbegin(); it != zeilen.crend(); ++it) {
        const int r = *it;
        const int a = MeldungZeigen(Modell->Zeilen().value(r).value(1) + QLatin1Char(' ') + hinweis("wirklich löschen ?"));
        if (a == mrJa)
            weg << r;
        else if (a == mrNein)
            Grid->selectionModel()->select(Modell->index(r, 1), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        else
            break;
    }
    // Without a confirmed row there is no reload, so the remaining selection survives.
    if (weg.isEmpty())
        return;
    loeschen(weg);
    neuLaden();
}

void TFeldzuordnungFenster::AllesLoeschenClick()
{
    QList<int> zeilen = gewaehlteZeilen();
    // A mere click already selects one row, so fewer than two selected rows mean the whole list:
    // with one of ten rows selected, all ten go after the question. From two rows on, only the
    // selection is deleted.
    if (zeilen.size() < 2) {
        if (FrageJaNein(hinweis("alle vorhandenen Daten wirklich löschen ?")) != mrJa)
            return;
        zeilen.clear();
        for (int r = 0; r < Modell->rowCount(); ++r)
            zeilen << r;
    } else if (FrageJaNein(hinweis("ausgewählte Datensätze wirklich löschen ?")) != mrJa) {
        return;
    }
    loeschen(zeilen);
    if (feldzuordnung::TabelleDa(db(), tabelle()))
        neuLaden();
}

void TFeldzuordnungFenster::VariablenClick()
{
    TVariablenauswahl &v = Variablenauswahl();
    // The picker is shared, so targets left by another window are cleared before this one
    // registers. The callback stays valid until closeEvent or the destructor withdraws it.
    v.ZieleLoeschen();
    v.ZielTabelle = [this](const QString &b) { BezeichnerUebernehmen(b); };
    v.show();
    v.raise();
}

void TFeldzuordnungFenster::BezeichnerUebernehmen(const QString &bezeichner)
{
    // An identifier the current group already has is not entered twice; the comparison is exact,
    // including case.
    for (const QStringList &z : Modell->Zeilen())
        if (z.value(0) == Gruppe && z.value(1) == bezeichner)
            return;
    if (Modell->rowCount() == 0)
        return;
    // Without a focused row the first one receives the identifier and loses its old one. An empty
    // grid was ruled out above.
    const int r = Grid->currentIndex().isValid() ? Grid->currentIndex().row() : 0;
    // taken as an edit of the identifier cell, stored like any other
    const bool vorher = Modell->BezeichnerAenderbar;
    Modell->BezeichnerAenderbar = true;
    Modell->setData(Modell->index(r, 1), bezeichner);
    Modell->BezeichnerAenderbar = vorher;
}

void TFeldzuordnungFenster::ImportierenClick()
{
    // "undefiniert" takes position 0, so table column c has its title at c + 1; the lookup below
    // depends on that shift.
    QStringList auswahl{QStringLiteral("undefiniert")};
    for (int c = 0; c < 4; ++c)
        auswahl << Modell->headerData(c, Qt::Horizontal).toString();
    TImportErgebnis e;
    if (!DatenImportAusfuehren(auswahl, e) || Gruppe.isEmpty())
        return;
    // Deleting and appending share one versuchen, so a refused delete also prevents the appending.
    // The loop may run over Modell->Zeilen() because the model is reloaded only afterwards.
    versuchen([&] {
        if (!e.Hinzufuegen)
            for (const QStringList &z : Modell->Zeilen())
                feldzuordnung::ZeileLoeschen(db(), tabelle(), z);
        // Von and Bis count from 1 and both ends are included. Von 0 and Bis 5 with three rows
        // read gives r = 1 to 3, that is Zeilen[0] to Zeilen[2].
        for (int r = std::max(1, e.Von); r <= e.Bis && r <= e.Zeilen.size(); ++r) {
            QStringList z;
            for (int c = 0; c < 4; ++c) {
                // Finds the source column that was given this title; the first counts if several
                // have it. An unassigned column or a row that is too short gives an empty text.
                const int i = static_cast<int>(e.Spalten.indexOf(auswahl[c + 1]));
                z << (i >= 0 ? e.Zeilen[r - 1].value(i).trimmed() : QString());
            }
            // a row without a group belongs to the current one
            if (z[0].isEmpty())
                z[0] = Gruppe;
            feldzuordnung::ZeileAnhaengen(db(), tabelle(), z);
        }
    });
    neuLaden();
}

void TFeldzuordnungFenster::FormularOeffnenClick()
{
    if (!EFormular || EFormular->text().isEmpty())
        return;
    // A relative file name is taken from FormularDir, an absolute one is used as it is.
    const QString datei = QFileInfo(EFormular->text()).isAbsolute() ? EFormular->text()
                                                                   : QDir(FormularDir).filePath(EFormular->text());
    ProgrammStarten(datei, QFileInfo(datei).absolutePath(), QString(), 1);
}

void TFeldzuordnungFenster::closeEvent(QCloseEvent *e)
{
    // The target is withdrawn before the picker closes. A picker without a table target is left
    // open.
    if (TVariablenauswahl *v = VariablenauswahlOffen(); v && v->ZielTabelle) {
        v->ZieleLoeschen();
        v->close();
    }
    QDialog::closeEvent(e);
}

void TFeldzuordnungFenster::keyPressEvent(QKeyEvent *e)
{
    // Function keys are offered elsewhere first; QDialog sees only what was not taken, such as
    // Escape.
    if (!FunktionstasteWeitergeben(e))
        QDialog::keyPressEvent(e);
}

namespace {
void zeigen(TFeldzuordnungFenster::TArt art, const QString &gruppe, QWidget *eltern)
{
    TFeldzuordnungFenster f(art, eltern);
    // Must come before FormActivate, which reads Gruppe to preselect the box.
    f.Gruppe = gruppe;
    f.FormActivate();
    ModalZeigen(&f);
}
} // namespace

void ImportfelderZeigen(const QString &gruppe, QWidget *eltern)
{
    zeigen(TFeldzuordnungFenster::TArt::Importfeld, gruppe, eltern);
}

void FormularfelderZeigen(const QString &gruppe, QWidget *eltern)
{
    zeigen(TFeldzuordnungFenster::TArt::Formularfeld, gruppe, eltern);
}
