#pragma once
// The lane plan table of the competition and training windows.
class QObject;
class QStandardItemModel;
class QTableView;

// A read-only table "GridBahnbelegung" over a new one-column model "Startzeit" (a child of
// `modellEltern`), its context menu left to the window.
QTableView *BelegungsgitterBauen(QObject *modellEltern, QStandardItemModel *&modell);
