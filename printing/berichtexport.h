#pragma once
// The export formats of a print: "PDF", "PICTURE_JPEG", "PICTURE_BMP" (a picture per page),
// "TXT", "HTML", "XML" and "XLS" (an .xlsx workbook) through the list writers.
#include "platform/report/berichtdruck.h"

#include <QString>
#include <QStringList>

struct TBerichtExport {
    int Seiten = 0;          // pages drawn (PDF, pictures); rows written for the tables
    QStringList Dateien;     // the files written
    QString Fehler;          // German reason when nothing was written
};

// "%02d" in a picture file name stands for the page number; without it the number goes in
// front of the extension. "XLS" writes ".xlsx" (the name's extension is changed to it).
TBerichtExport BerichtExportieren(const TBerichtProjekt &projekt, const TBerichtWerte &werte,
                                  const QString &format, const QString &datei, const QString &titel = QString());

// The columns of the table formats: the names the project shows per row (lists) or per record.
QStringList BerichtSpalten(const TBerichtProjekt &projekt);

// The formats by the names the callers use.
QStringList BerichtExportformate();
