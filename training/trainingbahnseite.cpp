// View 3 of the training window: the lane plan of the training.
#include "training/trainingfenster.h"

#include "competitions/common/belegungsgitter.h"
#include "competitions/common/listenexport.h"
#include "data/settings/einstellungen.h"
#include "engine/ports.h"
#include "engine/scoring/durchgangsplan.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "training/starterliste.h"
#include "training/trainingspieler.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

// Builds the lane plan page, shows which starter throws where, and turns clicks on the grid into a
// starter selection or a dialog. bahnseiteBauen() runs first because it creates the grid, the
// labels and the menu that the other methods use. BahnbelegungAnzeigen() then fills the member
// Belegung, and the grid, the cell clicks and the export all read that same table. A change of the
// start time or the pause therefore has to end in a new display, or clicks and export would work
// on the old plan.
void TTraining::bahnseiteBauen()
{
    auto *seite = new QWidget;
    auto *g = new QGridLayout(seite);
    LBahnbelegungBez = new QLabel;
    LBahnbelegungBez->setObjectName(QStringLiteral("LBahnbelegungBez"));
    LTrainingStatus3 = new QLabel;
    LTrainingStatus3->setObjectName(QStringLiteral("LTrainingStatus3"));
    BtnStarter1 = new QToolButton;
    BtnStarter1->setObjectName(QStringLiteral("BtnStarter1"));
    BtnStarter1->setText(QStringLiteral("..."));
    BtnStarter1->setToolTip(QStringLiteral("Starterliste"));
    GridBahnbelegung = BelegungsgitterBauen(this, Modell);
    GridBahnbelegung->verticalHeader()->hide();
    GridBahnbelegung->horizontalHeader()->setSectionsMovable(false);
    // The row of a click indexes straight into Belegung.Zeilen. Sorting would reorder the model
    // but not that table, and a click would then select the wrong starter.
    GridBahnbelegung->setSortingEnabled(false);
    g->addWidget(LBahnbelegungBez, 0, 0);
    g->addWidget(LTrainingStatus3, 0, 1);
    g->addWidget(BtnStarter1, 0, 2);
    LBelegungHinweis = new QLabel;
    LBelegungHinweis->setObjectName(QStringLiteral("LBelegungHinweis"));
    LBelegungHinweis->setStyleSheet(QStringLiteral("color: #a00000"));
    g->addWidget(LBelegungHinweis, 1, 0, 1, 3);
    g->addWidget(GridBahnbelegung, 2, 0, 1, 3);
    g->setRowStretch(3, 1);
    // The scroll area takes ownership of the page, and the layout has already made the labels, the
    // button and the grid its children.
    ScrollBahnbelegung->setWidget(seite);

    PopupBahnbelegung = new QMenu(this);
    MDrucken = PopupBahnbelegung->addAction(QStringLiteral("Drucken..."));
    MExportieren = PopupBahnbelegung->addAction(QStringLiteral("Exportieren..."));
    MStartzeit = PopupBahnbelegung->addAction(QStringLiteral("Startzeit..."));
    MPausenzeit = PopupBahnbelegung->addAction(QStringLiteral("Pausenzeit..."));
    MSpielerdatenBelegung = PopupBahnbelegung->addAction(QStringLiteral("Spielerdaten..."));
    connect(MDrucken, &QAction::triggered, this, [this] {
        if (slot())
            BefehlAusfuehren(QString::fromLatin1(Befehl::MDrucken));   // the form of the current slot
    });
    connect(MExportieren, &QAction::triggered, this, [this] { BahnbelegungExportierenClick(); });
    connect(MStartzeit, &QAction::triggered, this, [this] { StartzeitClick(); });
    connect(MPausenzeit, &QAction::triggered, this, [this] { PausenzeitClick(); });
    connect(MSpielerdatenBelegung, &QAction::triggered, this, [this] { SpielerdatenClick(); });
    // Qt emits this signal only while the grid's context menu policy is Qt::CustomContextMenu. The
    // point is relative to the viewport and is mapped to the screen for popup().
    connect(GridBahnbelegung, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupBahnbelegung->popup(GridBahnbelegung->viewport()->mapToGlobal(p)); });
    connect(GridBahnbelegung, &QTableView::clicked, this,
            [this](const QModelIndex &i) { BahnbelegungZelleKlick(i.row(), i.column()); });
    connect(GridBahnbelegung, &QTableView::doubleClicked, this,
            [this](const QModelIndex &i) { BahnbelegungDoppelklick(i.row(), i.column()); });
    connect(BtnStarter1, &QToolButton::clicked, this, [] { TrainingFensterZeigen(2); });
}

void TTraining::BahnbelegungAnzeigen()
{
    TWettkDef *w = slot();
    // The model is emptied before the slot is tested, so without a slot the grid is blank instead
    // of showing the previous training. Belegung keeps its contents then, and the click and export
    // handlers test slot() before they use it.
    Modell->setRowCount(0);
    Modell->setColumnCount(1);
    if (!w)
        return;
    // Positions count from 1, so a StarterVon of 0 is raised to 1 before the hint is worked out.
    LBelegungHinweis->setText(
        TextUebersetzen(QStringLiteral("Laufzeit"), BahnbelegungHinweis(*w, std::max<int>(w->StarterVon, 1), w->StarterAnzahl)));
    Belegung = BahnbelegungTabelle(*w, VorwPause);
    BelegungsgitterFuellen(GridBahnbelegung, Modell, Belegung);
    LBahnbelegungBez->setText(w->Bezeichnung);
}

void TTraining::BahnbelegungZelleKlick(int zeile, int spalte)
{
    TWettkDef *w = slot();
    // Column 0 lies outside the cells: column 1 is Zellen[0], so a row with 4 cells accepts
    // columns 1 to 4. Anything else returns and leaves the selection as it was.
    if (!w || spalte < 1 || zeile < 0 || zeile >= Belegung.Zeilen.size() || spalte > Belegung.Zeilen[zeile].Zellen.size())
        return;
    const int p = Belegung.Zeilen[zeile].Zellen[spalte - 1].Position;
    // A cell without a starter has no position above 0; clicking it passes 0, which clears the
    // selection.
    starterliste::Waehlen(*w, AktWettkNr, p > 0 ? p : 0);
    StatusAktualisieren();
}

void TTraining::BahnbelegungDoppelklick(int zeile, int spalte)
{
    // The click handler sets AktSpielerNr, which is read below to find the starter. After an empty
    // cell it is 0, and no dialog opens.
    BahnbelegungZelleKlick(zeile, spalte);
    TWettkDef *w = slot();
    TSpielerDef *s = w && AktSpielerNr > 0 ? starterliste::Starter(*w, AktSpielerNr) : nullptr;
    if (!s)
        return;
    TrainingSpieler->Binden(w, s, nullptr);
    TrainingSpieler->Aktivieren();
    BildschirmMitte(TrainingSpieler);
    ModalZeigen(TrainingSpieler);
}

bool TTraining::BahnbelegungExportierenClick()
{
    if (!slot())
        return false;
    // Exports the table as last shown, without calculating it again. The result is that of the
    // dialog.
    return ExportierenMitDialog(this, BahnbelegungExporttabelle(Belegung), QStringLiteral("Bahnbelegung.xlsx"));
}

void TTraining::StartzeitClick()
{
    TWettkDef *w = slot();
    // When the input returns false, the slot is neither marked as changed nor recalculated.
    if (!w || !BelegungStartzeitEingeben(*w))
        return;
    w->Geaendert = 1;
    // The new start time has to pass through the calculation before the display, because
    // BahnbelegungAnzeigen() only builds its table from what the slot holds.
    DurchgangsbelegungBerechnen(*w, std::max(w->StarterVon, 1), w->StarterAnzahl);
    BahnbelegungAnzeigen();
}

void TTraining::PausenzeitClick()
{
    // The pause dialog is given no slot. Here the slot is not marked as changed and its plan is
    // not recalculated; the redraw hands VorwPause to the table again.
    if (slot() && BelegungPauseEingeben())
        BahnbelegungAnzeigen();
}
