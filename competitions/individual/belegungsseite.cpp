// Page 3 of the competition window: the lane allocation grid with its times, export and inputs.
#include "competitions/individual/wettkampfdatenfenster.h"

#include "competitions/common/belegungsgitter.h"
#include "competitions/common/listenexport.h"
#include "data/settings/einstellungen.h"
#include "engine/scoring/durchgangsplan.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

void TWettkampfdaten::seiteBelegungBauen()
{
    auto *s = new QWidget;
    auto *v = new QVBoxLayout(s);
    LBahnbelegungBez = new QLabel;
    LBahnbelegungBez->setObjectName(QStringLiteral("LBahnbelegungBez"));
    LBahnbelegungBez->setStyleSheet(QStringLiteral("font-weight: bold"));
    v->addWidget(LBahnbelegungBez);
    LBelegungHinweis = new QLabel;
    LBelegungHinweis->setObjectName(QStringLiteral("LBelegungHinweis"));
    LBelegungHinweis->setStyleSheet(QStringLiteral("color: #a00000"));
    v->addWidget(LBelegungHinweis);
    GridBahnbelegung = BelegungsgitterBauen(this, Modell);
    v->addWidget(GridBahnbelegung, 1);
    LWettkStatus3 = new QLabel;
    LWettkStatus3->setObjectName(QStringLiteral("LWettkStatus3"));
    BtnStarter2 = new QPushButton(QStringLiteral("Starterliste"));
    auto *unten = new QHBoxLayout;
    unten->addWidget(BtnStarter2);
    unten->addWidget(LWettkStatus3, 1);
    v->addLayout(unten);
    ScrollBahnbelegung = SeiteHinzufuegen(QStringLiteral("Einzelkegeln - Bahnbelegung"), QStringLiteral("Einzelkegeln"),
                                          QStringLiteral("Bahnbelegung"), 0x10);
    // The page is built without a parent; the scroll area takes ownership of it here.
    ScrollBahnbelegung->setWidget(s);
    connect(BtnStarter2, &QPushButton::clicked, this, [this] { AnsichtZeigen(2); });
    connect(GridBahnbelegung, &QTableView::clicked, this,
            [this](const QModelIndex &i) { BelegungZelleKlick(i.row(), i.column()); });
    connect(GridBahnbelegung, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        // The cell is selected first, because the check below asks for the current starter. A cell
        // without one opens nothing.
        BelegungZelleKlick(i.row(), i.column());
        if (AktSpielerZeile() > 0)
            MSpielerdaten->trigger();
    });
    // The position arrives in viewport coordinates, so the viewport and not the grid has to map it
    // to the screen.
    connect(GridBahnbelegung, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupBahnbelegung->popup(GridBahnbelegung->viewport()->mapToGlobal(p)); });
}

// ---- page 3 ---------------------------------------------------------------------------------

void TWettkampfdaten::BahnbelegungAnzeigen()
{
    TWettkDef *w = slot();
    // The grid is emptied before the slot is checked, so no old rows stay visible when there is no
    // competition.
    Modell->setRowCount(0);
    Modell->setColumnCount(1);
    if (!w)
        return;
    // Runs before the hint and the table are built, since it gets the slot they are both made
    // from.
    DurchgangsbelegungBerechnen(*w, w->StarterVon, w->StarterAnzahl);
    LBelegungHinweis->setText(TextUebersetzen(QStringLiteral("Laufzeit"), BahnbelegungHinweis(*w, w->StarterVon, w->StarterAnzahl)));
    // Kept as a member because clicks and the export read this table instead of the grid's text.
    // It has to be replaced together with the grid's content.
    Belegung = BahnbelegungTabelle(*w, VorwPause);
    BelegungsgitterFuellen(GridBahnbelegung, Modell, Belegung);
}

void TWettkampfdaten::BelegungZelleKlick(int zeile, int spalte)
{
    TWettkDef *w = slot();
    // Column 0 is not a lane cell: grid column 3 belongs to Zellen[2]. The cell count is checked
    // per row, after the row itself is known to exist.
    if (!w || spalte < 1 || zeile < 0 || zeile >= Belegung.Zeilen.size() || spalte > Belegung.Zeilen[zeile].Zellen.size())
        return;
    // A negative position is passed on as 0, so such a cell selects no starter.
    starterWaehlen(*w, std::max(Belegung.Zeilen[zeile].Zellen[spalte - 1].Position, 0));
    StatusAktualisieren();
}

bool TWettkampfdaten::BahnbelegungExportierenClick()
{
    if (!slot())
        return false;
    // Exports the table last shown and does not compute a new one.
    return ExportierenMitDialog(this, BahnbelegungExporttabelle(Belegung), QStringLiteral("Bahnbelegung.xlsx"));
}

void TWettkampfdaten::StartzeitClick()
{
    TWettkDef *w = slot();
    if (!w || !BelegungStartzeitEingeben(*w))
        return;
    // Reached just after a completed input, so a cancelled one neither marks the competition as
    // changed nor redraws the grid.
    geaendert();
    BahnbelegungAnzeigen();
}

void TWettkampfdaten::PausenzeitClick()
{
    // The slot is tested first, so no question appears without a competition. The input is not
    // given the slot, and unlike the start time it does not mark the competition as changed.
    if (slot() && BelegungPauseEingeben())
        BahnbelegungAnzeigen();
}
