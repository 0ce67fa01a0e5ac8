#include "competitions/common/listenexport.h"
#include "foundation/dateischreiben.h"

#include "foundation/state.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uebersetzung.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTableView>

TExportTabelle GridTabelle(const QTableView *grid)
{
    TExportTabelle t;
    const QAbstractItemModel *m = grid->model();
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

QString ListeInDateiExportieren(const TExportTabelle &t, const QString &datei, QString &fehler)
{
    QList<int> reihenfolge;
    for (int z = 0; z < t.Zeilen.size(); ++z)
        reihenfolge << z;
    if (QFileInfo(datei).suffix().toUpper() == QLatin1String("HTML")) {
        if (!DateiSchreiben(datei, HtmlExport(t, reihenfolge), &fehler))
            return {};
        return datei;
    }
    const QString ziel = DateiMitEndung(datei, QStringLiteral("xlsx"));
    if (!XlsxExport(t, reihenfolge, ziel, fehler))
        return {};
    return ziel;
}

bool GridExportieren(QWidget *eltern, const QTableView *grid, const QString &dateiname,
                     const std::function<QString(const QString &)> &waehlen)
{
    const QString ordner = ExportDir.isEmpty() ? QDir::currentPath() : ExportDir;
    const QString vorschlag = QDir(ordner).filePath(dateiname);
    const QString datei = waehlen ? waehlen(vorschlag)
                                  : QFileDialog::getSaveFileName(eltern, QString(), vorschlag,
                                                                 QStringLiteral("Excel (*.xlsx);;Webseite (*.html)"));
    if (datei.isEmpty())
        return false;
    QString fehler;
    const QString geschrieben = ListeInDateiExportieren(GridTabelle(grid), datei, fehler);
    if (geschrieben.isEmpty()) {
        HinweisZeigen(TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Die Datei konnte nicht geschrieben werden !")),
                      fehler);
        return false;
    }
    AnderenDateinamenMelden(datei, geschrieben);
    return true;
}
