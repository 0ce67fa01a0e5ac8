/*
 * Copies a grid into an export table and writes it to a file picked in a save dialog.
 * GridExportieren chains both steps, while a caller with a table of its own enters at
 * ExportierenMitDialog.
 */
#include "competitions/common/listenexport.h"

#include "foundation/state.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uebersetzung.h"

#include <QDir>
#include <QTableView>

TExportTabelle GridTabelle(const QTableView *grid)
{
    TExportTabelle t;
    const QAbstractItemModel *m = grid->model();
    // A hidden column stays in the table with its visible flag false, so the values of each row
    // line up with Spalten. Columns are counted in the model, so one moved in the view keeps its
    // model position here.
    for (int c = 0; c < m->columnCount(); ++c)
        t.Spalten.push_back({m->headerData(c, Qt::Horizontal).toString(), grid->columnWidth(c), !grid->isColumnHidden(c)});
    for (int z = 0; z < m->rowCount(); ++z) {
        QVariantList werte;
        for (int c = 0; c < m->columnCount(); ++c)
            werte << m->data(m->index(z, c));
        t.Zeilen.push_back(werte);
    }
    return t;
}

bool ExportierenMitDialog(QWidget *eltern, const TExportTabelle &t, const QString &dateiname)
{
    const QString ordner = ExportDir.isEmpty() ? QDir::currentPath() : ExportDir;
    const QString datei = ExportdateiWaehlen(eltern, QDir(ordner).filePath(dateiname));
    // No file name ends the export quietly, unlike a failed write below, which is reported with
    // its cause.
    if (datei.isEmpty())
        return false;
    QString fehler;
    const QString geschrieben = TabelleExportieren(t, datei, fehler);
    if (geschrieben.isEmpty()) {
        HinweisZeigen(TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Die Datei konnte nicht geschrieben werden !")),
                      fehler);
        return false;
    }
    AnderenDateinamenMelden(datei, geschrieben);
    return true;
}

bool GridExportieren(QWidget *eltern, const QTableView *grid, const QString &dateiname)
{
    return ExportierenMitDialog(eltern, GridTabelle(grid), dateiname);
}
