#pragma once
// The lane plan table of the competition and training windows.
class QObject;
class QStandardItemModel;
class QTableView;

// A read-only table "GridBahnbelegung" over a new one-column model "Startzeit" (a child of
// `modellEltern`), its context menu left to the window.
QTableView *BelegungsgitterBauen(QObject *modellEltern, QStandardItemModel *&modell);

struct TBahnbelegungTabelle;
struct TWettkDef;

// Fills that table from the plan: the lane columns 120 wide (scaled by the form size), the time
// column centred, each lane cell in the colour of its style (the style also as Qt::UserRole),
// and the table as high as its rows.
void BelegungsgitterFuellen(QTableView *gitter, QStandardItemModel *modell, const TBahnbelegungTabelle &t);

// "Startzeit...": the time input box (label "Startzeit:") at the slot's start time; after OK the
// typed time of day becomes the start time (its day stays). False when cancelled.
bool BelegungStartzeitEingeben(TWettkDef &w);
// "Pausenzeit...": the input box at the pause `VorwPause` (label "Pause:"); after OK a whole
// number of at least 0 becomes the pause for this run (the setting is not written). False when
// cancelled.
bool BelegungPauseEingeben();
