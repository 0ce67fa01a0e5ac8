#pragma once
// The export of a result grid into a file the user chose (TabelleExportieren).
#include "foundation/ui/datenexport.h"

#include <QStandardItemModel>
#include <QString>

class QTableView;
class QWidget;

// The rows of a grid model in their shown order, columns hidden in the view left out.
TExportTabelle GridTabelle(const QTableView *grid);

// "Exportieren..." of a table: the save dialog opens in the export folder with `dateiname`
// proposed; a failed write is reported, and so is a workbook written under another name than
// the one chosen. True when written.
bool ExportierenMitDialog(QWidget *eltern, const TExportTabelle &t, const QString &dateiname);
// The same for a result grid.
bool GridExportieren(QWidget *eltern, const QTableView *grid, const QString &dateiname);
