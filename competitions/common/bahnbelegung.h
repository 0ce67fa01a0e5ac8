#pragma once
// The lane plan of a competition or training as a table: one row per round with its planned
// start time, one column per lane of the range, each cell the starter playing there,
// "mehrfach belegt" for a conflict, or empty; and the cell styles that mark conflicts and the
// first cell of a starter's block. Export as an Excel workbook or an HTML page.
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

// Builds the table from the slot's plan (Bahnbelegung, Durchgaenge) as it stands: empty for a
// single lane; times from the start time on, each round `Wurfzeit` minutes, and after the first
// round of every group of `SaetzeProWechsel` rounds the change pause (trial throws x 4 div 10 +
// trial minutes + `pause`, the program's VorwPause; no pause without a group size, as in the
// starters' planned start times); a starter with a fixed start time who begins on the first
// lane sets the time of his round.
TBahnbelegungTabelle BahnbelegungTabelle(TWettkDef &w, int pause);

struct TExportTabelle;
// The table as an export table: "Startzeit" and the lane columns, one record per round.
TExportTabelle BahnbelegungExporttabelle(const TBahnbelegungTabelle &t);
// Writes the table (TabelleExportieren): the file written, or empty with `fehler` set.
QString BahnbelegungExportieren(const TBahnbelegungTabelle &t, const QString &datei, QString &fehler);
