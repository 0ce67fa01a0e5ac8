/*
 * Fills two table models from the competition of the current slot and handles the menu, the
 * choices and the clicks on them. ErgebnistafelFuellen rebuilds both grids and passes each filled
 * row to StarterzeileAktualisieren or ErgebniszeileAktualisieren, which share zeileSchreiben for
 * the common columns. The group and Total choices live in the competition itself, so a handler
 * stores its choice before it refills. Places are only copied by the fill, so any ranking has to
 * run before it. A hidden column ties each row to its player, and a click uses it to set the
 * global player selection.
 */
#include "competitions/teamgame/ergebnistafel.h"

#include "competitions/common/listenexport.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "data/anmeldung.h"
#include "engine/ports.h"
#include "engine/scoring/rang.h"
#include "foundation/bahnzustand.h"
#include "foundation/colors.h"
#include "foundation/helpers.h"
#include "foundation/spieltexte.h"
#include "foundation/state.h"
#include "foundation/ui/datenexport.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/wurfcodierung.h"
#include "lanes/bus/bahnspiel.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <optional>


namespace {

// Positions in SpaltenLayouts. The constructor loads with them and MSpaltenFestlegenClick saves
// with them, so both places must pair the same grid with the same position.
constexpr int kStarterLayout = 14;   // "StarterSp"
constexpr int kErgebnisLayout = 15;  // "ErgebnisSp"

const QString AlleGruppen = QStringLiteral("alle Gruppen");

// A 0 becomes an invalid QVariant, which leaves the cell blank instead of showing "0".
QVariant zahl(int n) { return n != 0 ? QVariant(n) : QVariant(); }

QString kurz(int art)
{
    QString t;
    TrainingswurfartKurz(art, t);
    return t;
}

void titelSetzen(QStandardItemModel *m, const TWettkDef &w, bool ergebnis)
{
    // The titles stand in the order of TTafelSpalte, 17 entries for columns 0 to 16. A column
    // added to the enum needs its title at the same place here, or the later headers shift.
    const QStringList titel = {ergebnis ? QStringLiteral("Startnr.") : QStringLiteral("Bahn"),
                               QStringLiteral("Name"), QStringLiteral("Gruppe"), QStringLiteral("Nation"),
                               QStringLiteral("Verein"), QStringLiteral("Mannschaft"),
                               ergebnis ? QStringLiteral("Rang") : QStringLiteral("Wurf"),
                               QStringLiteral("Satz 1"), QStringLiteral("Satz 2"), QStringLiteral("Satz 3"),
                               QStringLiteral("Satz 4"), kurz(w.Wurfwahl1), kurz(w.Wurfwahl2),
                               QStringLiteral("Fehler"), QStringLiteral("Total"), QStringLiteral("SaP"),
                               QStringLiteral("Spieler")};
    // The columns must exist first, because the model ignores header data for a column beyond its
    // count, and clear() has just removed them all.
    m->setColumnCount(tsAnzahl);
    for (int c = 0; c < tsAnzahl; ++c)
        m->setHeaderData(c, Qt::Horizontal, TextUebersetzen(QStringLiteral("Tabelle"), titel.value(c)));
}

// Cells are created on first use, since setRowCount leaves the new rows without items. An int
// stays an int in the display data, so sorting a column puts 9 before 10, which text would not.
void setzen(QStandardItemModel *m, int zeile, int spalte, const QVariant &wert)
{
    auto *item = m->item(zeile, spalte);
    if (!item) {
        item = new QStandardItem;
        m->setItem(zeile, spalte, item);
    }
    item->setData(wert, Qt::DisplayRole);
    if (wert.typeId() == QMetaType::Int)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// A header click: the clicked column none -> ascending -> descending -> none, the others none.
void sortierKlick(QTableView *grid, int spalte, int &sortSpalte, int &stufe)
{
    // Starting from (-1, 0), a first click on column 5 gives stage 1, the second 2, the third 0. A
    // click on another column starts again at 1, whatever stage the old column had reached.
    stufe = sortSpalte == spalte ? (stufe + 1) % 3 : 1;
    sortSpalte = spalte;
    auto *m = qobject_cast<QStandardItemModel *>(grid->model());
    if (stufe == 0) {
        grid->horizontalHeader()->setSortIndicatorShown(false);
        if (m)
            m->sort(tsSpieler, Qt::AscendingOrder);   // back to the fill order of start numbers
        return;
    }
    const Qt::SortOrder o = stufe == 1 ? Qt::AscendingOrder : Qt::DescendingOrder;
    grid->horizontalHeader()->setSortIndicatorShown(true);
    grid->horizontalHeader()->setSortIndicator(spalte, o);
    if (m)
        m->sort(spalte, o);
}

} // namespace

// "Summe" adds both starts, so 400 and 420 give 820, while "aktuell" takes whichever block is
// active. The texts must match the entries of CTotal exactly.
std::optional<int> AnsichtTotal(const TSpielerDef &s, const QString &ansicht)
{
    if (ansicht == QLatin1String("aktuell"))
        return s.AktiverBlock().Total;
    if (ansicht == QLatin1String("Vorstart"))
        return s.Ergebnis1.Total;
    if (ansicht == QLatin1String("Endstart"))
        return s.Ergebnis2.Total;
    if (ansicht == QLatin1String("Summe"))
        return s.Ergebnis1.Total + s.Ergebnis2.Total;
    return std::nullopt;
}

// The two fixed entries come first, so real groups start at index 2, which GruppenRangBerechnen
// relies on. Starters without a group add one empty entry, and list rows without a player are
// skipped.
QStringList GruppenAuswahl(TWettkDef &w)
{
    QStringList l = {AlleSpieler, AlleGruppen};
    for (int n = 1; n <= std::min(w.StarterAnzahl, MaxStarter); ++n)
        if (const TSpielerDef *s = w.ListenSpieler(n); s && !l.contains(s->Gruppe))
            l << s->Gruppe;
    return l;
}

void GruppenRangBerechnen(TWettkDef &w, const QString &wahl, bool training)
{
    if (w.Wertungsart == TWertungsart::DirekterVergleich)
        return;
    auto rang = [&](const QString &g) {
        if (training)
            TrainingRangBerechnen(w, 1, w.StarterAnzahl, g);
        else
            WettkampfRangBerechnen(w, 1, w.StarterAnzahl, g);
    };
    // A single group, and also "alle Spieler", goes to the ranking as it is; only "alle Gruppen"
    // is split up here.
    if (wahl != AlleGruppen) {
        rang(wahl);
        return;
    }
    // With groups A and B the list is "alle Spieler", "alle Gruppen", A, B. The loop starts at 2
    // and ranks A and B separately, so each group has its own first place.
    const QStringList l = GruppenAuswahl(w);
    for (int i = 2; i < l.size(); ++i)
        rang(l[i]);
}

TErgebnistafel::TErgebnistafel(QWidget *parent) : QWidget(parent)
{
    auto *l = new QVBoxLayout(this);
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Ergebnisse")));
    LWettkampf = new QLabel;
    kopf->addWidget(LWettkampf, 1);
    kopf->addWidget(new QLabel(QStringLiteral("Gruppe:")));
    kopf->addWidget(CGruppe = new QComboBox);
    kopf->addWidget(new QLabel(QStringLiteral("Total:")));
    kopf->addWidget(CTotal = new QComboBox);
    CTotal->addItems({QStringLiteral("aktuell"), QStringLiteral("Vorstart"), QStringLiteral("Endstart"),
                      QStringLiteral("Summe")});
    l->addLayout(kopf);
    PopupErgebnisliste = new QMenu(this);
    MListeExportieren = PopupErgebnisliste->addAction(QStringLiteral("Exportieren..."));
    MListeRang = PopupErgebnisliste->addAction(QStringLiteral("Rang neu berechnen"));
    MListeAktualisieren = PopupErgebnisliste->addAction(QStringLiteral("Aktualisieren"));
    MSpaltenFestlegen = PopupErgebnisliste->addAction(QStringLiteral("Spalten festlegen"));
    // Both grids are built and wired alike through pointers to the members. The lambdas copy the
    // grid pointer itself, because the loop variables are gone when a signal arrives.
    for (auto [grid, modell] : {std::pair{&GridStarter, &ModellStarter}, {&GridErgebnis, &ModellErgebnis}}) {
        *grid = new QTableView;
        *modell = new QStandardItemModel(0, tsAnzahl, *grid);
        (*grid)->setModel(*modell);
        (*grid)->setColumnHidden(tsSpieler, true);
        (*grid)->setEditTriggers(QAbstractItemView::NoEditTriggers);
        (*grid)->setSelectionBehavior(QAbstractItemView::SelectRows);
        (*grid)->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(*grid, &QTableView::customContextMenuRequested, this,
                [this, g = *grid](const QPoint &p) { PopupErgebnisliste->popup(g->viewport()->mapToGlobal(p)); });
        connect(*grid, &QTableView::clicked, this, [this, g = *grid](const QModelIndex &i) { ZelleGeklickt(g, i); });
        connect(*grid, &QTableView::doubleClicked, this, [this, g = *grid](const QModelIndex &i) {
            // Selects the player first, because the search below works with the AktSpielerIndex
            // that this call sets.
            ZelleGeklickt(g, i);
            TWettkDef *w = AktWettk();
            if (!w || i.column() == 0 || AktSpielerIndex < 1)
                return;
            // the player data form takes the starter's list row
            for (int n = 1; n <= std::min(w->StarterAnzahl, MaxStarter); ++n)
                if (w->Spielerliste[n] == AktSpielerIndex) {
                    // The board and the large display are refreshed only when the form returns
                    // true.
                    if (SpielerdatenFormular->Zeigen(n))
                        BtnErgAnzeigetafelClick();
                    return;
                }
        });
        l->addWidget(*grid);
    }
    GridStarter->setObjectName(QStringLiteral("GridStarter"));
    GridErgebnis->setObjectName(QStringLiteral("GridErgebnis"));
    SpaltenLaden(GridStarter, SpaltenLayouts(kStarterLayout));
    SpaltenLaden(GridErgebnis, SpaltenLayouts(kErgebnisLayout));
    for (QTableView *g : {GridStarter, GridErgebnis}) {
        SpaltenZoomen(g, UiUmgebung().FormSize);
        RasterStilSetzen(g);
    }
    GridStarter->hide();
    // Column and stage of the current sorting, kept alive by the lambda that shares them. Only the
    // result grid sorts: the lane grid must stay in lane order, since StarterzeileAktualisieren
    // computes its row from the lane number.
    auto sortSpalte = std::make_shared<std::pair<int, int>>(-1, 0);
    connect(GridErgebnis->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, sortSpalte](int c) { sortierKlick(GridErgebnis, c, sortSpalte->first, sortSpalte->second); });
    // activated comes only from a choice by the user, so the clear and setCurrentIndex calls
    // during a fill do not call the handlers again.
    connect(CGruppe, &QComboBox::activated, this, [this] { CGruppeCloseUp(CGruppe->currentText()); });
    connect(CTotal, &QComboBox::activated, this, [this] { CTotalCloseUp(CTotal->currentText()); });
    connect(MListeExportieren, &QAction::triggered, this, &TErgebnistafel::MListeExportierenClick);
    connect(MListeRang, &QAction::triggered, this, &TErgebnistafel::MListeRangClick);
    connect(MListeAktualisieren, &QAction::triggered, this, &TErgebnistafel::BtnErgAnzeigetafelClick);
    connect(MSpaltenFestlegen, &QAction::triggered, this, &TErgebnistafel::MSpaltenFestlegenClick);
}

bool TErgebnistafel::training() const { return AktWettk() && AktWettk()->Art == TWettkArt::Training; }

void TErgebnistafel::ErgebnistafelFuellen()
{
    TWettkDef *w = AktWettk();
    if (!w)
        return;
    LWettkampf->setText(w->Bezeichnung);
    CGruppe->clear();
    CGruppe->addItems(GruppenAuswahl(*w));
    // If the stored choice is not in the list, findText gives -1 and the box shows no entry.
    CGruppe->setCurrentIndex(CGruppe->findText(w->Anzeigeauswahl));
    CTotal->setCurrentIndex(CTotal->findText(w->Anzeigestand));
    // the lane grid while the lanes are in play
    GridStarter->hide();
    ModellStarter->clear();
    titelSetzen(ModellStarter, *w, false);
    // clear() resets the header and with it the hidden state, so the player column has to be
    // hidden again after each rebuild.
    GridStarter->setColumnHidden(tsSpieler, true);
    if (w->SpielLaeuft && w->ErsteBahn >= 1 && w->LetzteBahn >= w->ErsteBahn) {
        // One row for each lane, played or not: lanes 3 to 6 give four rows, and lane 5 is row 2.
        ModellStarter->setRowCount(w->LetzteBahn - w->ErsteBahn + 1);
        // Must come before the loop, because StarterzeileAktualisieren returns at once while the
        // grid is hidden and the scores would stay blank.
        GridStarter->show();
        for (int b = w->ErsteBahn; b <= w->LetzteBahn && b <= BahnenMax; ++b) {
            // A lane that belongs to another competition counts as empty, and its row stays blank.
            const int i = Bahnen[b].Wettk == AktWettkNr ? Bahnen[b].Spieler : 0;
            if (i < 1 || i > MaxStarter)
                continue;
            const TSpielerDef &s = w->Spieler[i];
            const int z = b - w->ErsteBahn;
            setzen(ModellStarter, z, tsName, s.Spielername.text());
            setzen(ModellStarter, z, tsGruppe, s.Gruppe);
            setzen(ModellStarter, z, tsNation, s.Nation);
            setzen(ModellStarter, z, tsVerein, s.Verein);
            setzen(ModellStarter, z, tsMannschaft, s.MannschaftName);
            setzen(ModellStarter, z, tsSpieler, i);
            // Comes after the name cell is set, because the call also colours that cell.
            StarterzeileAktualisieren(s);
        }
    }
    // the finished starters of the chosen group
    ModellErgebnis->clear();
    titelSetzen(ModellErgebnis, *w, true);
    GridErgebnis->setColumnHidden(tsSpieler, true);
    // Both entries list every finished starter; they differ only in how GruppenRangBerechnen gives
    // the places.
    const bool alle = w->Anzeigeauswahl == AlleSpieler || w->Anzeigeauswahl == AlleGruppen;
    for (int n = 1; n <= std::min(w->StarterAnzahl, MaxStarter); ++n) {
        TSpielerDef *s = w->ListenSpieler(n);
        if (!s || !s->Fertig || (!alle && s->Gruppe != w->Anzeigeauswahl))
            continue;
        const int z = ModellErgebnis->rowCount();
        ModellErgebnis->setRowCount(z + 1);
        setzen(ModellErgebnis, z, tsNummer, ZahlDreistellig(s->Startnr));
        setzen(ModellErgebnis, z, tsName, s->Spielername.text());
        setzen(ModellErgebnis, z, tsGruppe, s->Gruppe);
        setzen(ModellErgebnis, z, tsNation, s->Nation);
        setzen(ModellErgebnis, z, tsVerein, s->Verein);
        setzen(ModellErgebnis, z, tsMannschaft, s->MannschaftName);
        // Stores the index into Spieler, not the list row n. It moves with the row when the grid
        // is sorted, so ZelleGeklickt still finds the right player.
        setzen(ModellErgebnis, z, tsSpieler, w->Spielerliste[n]);
        // Row and index must both be in place before the next call, which checks this index
        // against the row count.
        s->Ergebniszeile = z;
        ErgebniszeileAktualisieren(*s);
    }
}

// Everything except Total comes from the active block, so the chosen view changes only that cell
// here. Column 6 is the throw count in the lane grid but the place in the result grid, which the
// caller writes.
void TErgebnistafel::zeileSchreiben(QStandardItemModel *m, int z, const TSpielerDef &s, bool ergebnis, const TWettkDef &w)
{
    const TErgebnisDef &e = s.AktiverBlock();
    if (!ergebnis)
        setzen(m, z, tsWurfRang, zahl(e.Wurf));
    // Sets 1 to 4 go to columns 7 to 10, the gap the enum leaves between tsSatz1 and tsVolle.
    for (int k = 1; k <= 4; ++k)
        setzen(m, z, tsSatz1 + k - 1, zahl(e.Satz[k].Total));
    setzen(m, z, tsVolle, zahl(e.Volle));
    setzen(m, z, tsAbr, zahl(e.Abr));
    // No errors is a real result, so 0 is shown once the block has a total. The cast to int makes
    // setzen align it to the right.
    setzen(m, z, tsFehler, e.Total != 0 ? QVariant(int(e.Fehler)) : QVariant());
    if (const std::optional<int> t = AnsichtTotal(s, w.Anzeigestand))
        setzen(m, z, tsTotal, e.Total != 0 ? zahl(*t) : QVariant());
    setzen(m, z, tsSaP, PunkteText(e.SaP));
}

void TErgebnistafel::StarterzeileAktualisieren(const TSpielerDef &s)
{
    const TWettkDef *w = AktWettk();
    // Besides guarding the row index, this skips players whose lane lies outside the range of the
    // competition.
    if (!w || GridStarter->isHidden() || s.Bahn < w->ErsteBahn || s.Bahn > w->LetzteBahn)
        return;
    const int z = s.Bahn - w->ErsteBahn;
    setzen(ModellStarter, z, tsNummer, ZahlZweistellig(s.Bahn));
    zeileSchreiben(ModellStarter, z, s, false, *w);
    // the name by the player's state: started, else finished, else the window text
    if (QStandardItem *name = ModellStarter->item(z, tsName))
        name->setForeground(s.Eingewechselt ? colors::toQColor(15389394)
                            : s.Fertig     ? colors::toQColor(13673122)
                                           : QBrush());
}

void TErgebnistafel::ErgebniszeileAktualisieren(TSpielerDef &s)
{
    const TWettkDef *w = AktWettk();
    if (!w || !s.Fertig || s.Ergebniszeile < 0 || s.Ergebniszeile >= ModellErgebnis->rowCount())
        return;
    const int z = s.Ergebniszeile;
    // Without pins in the active block the columns from place to SaP are emptied, so values of an
    // earlier state do not remain.
    if (s.AktiverBlock().Total == 0) {
        for (int c = tsWurfRang; c <= tsSaP; ++c)
            setzen(ModellErgebnis, z, c, QVariant());
        return;
    }
    // "Summe" shows the place over both starts; the other views show the place within the active
    // block.
    const int platz = w->Anzeigestand == QLatin1String("Summe") ? s.Platz : s.AktiverBlock().Platz;
    setzen(ModellErgebnis, z, tsWurfRang, ZahlDreistellig(platz));
    zeileSchreiben(ModellErgebnis, z, s, true, *w);
}

void TErgebnistafel::NeuAnordnen() {}

void TErgebnistafel::CGruppeCloseUp(const QString &text)
{
    TWettkDef *w = AktWettk();
    if (!w)
        return;
    // Storing, ranking and filling must keep this order, as the fill reads both the choice and the
    // places.
    w->Anzeigeauswahl = text;
    GruppenRangBerechnen(*w, text, training());
    ErgebnistafelFuellen();
}

void TErgebnistafel::CTotalCloseUp(const QString &text)
{
    if (TWettkDef *w = AktWettk()) {
        w->Anzeigestand = text;
        ErgebnistafelFuellen();
    }
}

void TErgebnistafel::MListeRangClick()
{
    if (TWettkDef *w = AktWettk()) {
        GruppenRangBerechnen(*w, CGruppe->currentText(), false);
        ErgebnistafelFuellen();
    }
}

bool TErgebnistafel::MListeExportierenClick()
{
    return AktWettk() && GridExportieren(this, GridErgebnis, QStringLiteral("Einzelergebnisliste.xlsx"));
}

void TErgebnistafel::BtnErgAnzeigetafelClick()
{
    ErgebnistafelFuellen();
    if (TWettkDef *w = AktWettk(); w && w->GrossanzAktiv)
        EnginePorts().anzeige->GrossanzeigeAktualisieren(AktWettkNr);
}

void TErgebnistafel::MSpaltenFestlegenClick()
{
    // The name is compared without regard to case. For other users the menu entry does nothing and
    // gives no message.
    if (AngemeldeterBenutzer.Name.toUpper() != QLatin1String("ADMINISTRATOR"))
        return;
    SpaltenSpeichern(GridStarter, SpaltenLayouts(kStarterLayout), QStringLiteral("StarterSp"));
    SpaltenSpeichern(GridErgebnis, SpaltenLayouts(kErgebnisLayout), QStringLiteral("ErgebnisSp"));
}

void TErgebnistafel::ZelleGeklickt(QTableView *grid, const QModelIndex &i)
{
    TWettkDef *w = AktWettk();
    if (!w || !i.isValid() || i.column() == 0)
        return;
    // A lane row without a player has no value here, toInt gives 0, and the previous selection
    // stays.
    const int nr = grid->model()->data(grid->model()->index(i.row(), tsSpieler)).toInt();
    if (nr >= 1 && nr <= MaxStarter) {
        // Slot, index and start number describe one player together and must be changed together.
        AktSpielerSlot = AktWettkNr;
        AktSpielerIndex = nr;
        AktSpielerNr = w->Spieler[nr].Startnr;
    }
}
