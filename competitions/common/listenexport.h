#pragma once
// The export of a result grid into a file the user chose: an HTML page when the extension is
// "html" in any letter case, otherwise a workbook under the name with ".xlsx" (its format).
#include "foundation/ui/datenexport.h"

#include <QStandardItemModel>
#include <QString>
#include <functional>

class QTableView;
class QWidget;

// The rows of a grid model in their shown order, columns hidden in the view left out.
TExportTabelle GridTabelle(const QTableView *grid);
// The file written, empty with a reason in `fehler` when it could not be written.
QString ListeInDateiExportieren(const TExportTabelle &t, const QString &datei, QString &fehler);

// "Exportieren..." of a result grid: the save dialog (or `waehlen`, which tests set) opens in
// the export folder with `dateiname` proposed; a failed write is reported, and so is a workbook
// written under another name than the one chosen. True when written.
bool GridExportieren(QWidget *eltern, const QTableView *grid, const QString &dateiname,
                     const std::function<QString(const QString &vorschlag)> &waehlen);
