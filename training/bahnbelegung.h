#pragma once
// The lane plan of a training as a table: one row per round with its planned start time, one
// column per lane of the range, each cell the starter playing there, "mehrfach belegt" for a
// conflict, or empty; and the cell styles that mark conflicts and the first cell of a
// starter's block. Export as an Excel workbook or an HTML page.
#include "foundation/records.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class TBelegungsstil { Inhalt, Hervorgehoben, Fehler };

struct TBelegungszelle {
    QString Text;
    int Position = 0;   // list position of the starter; 0 none, -1 conflict
    TBelegungsstil Stil = TBelegungsstil::Inhalt;
};

struct TBelegungszeile {
    QString Startzeit;   // "hh:mm"
    QList<TBelegungszelle> Zellen;
};

struct TBahnbelegungTabelle {
    QList<int> Bahnen;                // the lanes of the columns after "Startzeit"
    QList<TBelegungszeile> Zeilen;
    QStringList Spaltentitel() const; // "Startzeit", "Bahn 1", ...
};

// Builds the table from the slot's plan (Bahnbelegung, Durchgaenge) as it stands; `pause` is
// the program's pause minutes (VorwPause) added at each changeover.
TBahnbelegungTabelle BahnbelegungTabelle(TWettkDef &w, int pause);

// Writes the table: a name ending in ".html" (any case) as an HTML page, any other as an Excel
// workbook, whose ".xls" becomes ".xlsx". The file written, or empty with `fehler` set.
QString BahnbelegungExportieren(const TBahnbelegungTabelle &t, const QString &datei, QString &fehler);
