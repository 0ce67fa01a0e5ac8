#pragma once
// The lane allocation view of an individual competition: one column per lane, one row per heat
// with its begin, the starter planned in each cell and the cell's look; and its export.
#include "foundation/records.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class TBelegungStil { Inhalt, Fehler, Markiert };

struct TBelegungZelle {
    QString Text;
    int Zeile = 0;               // list position of the starter; 0 none, -1 more than one
    TBelegungStil Stil = TBelegungStil::Inhalt;
};

struct TBahnbelegungsplan {
    QList<int> Bahnen;           // the lanes of the columns
    QStringList Zeiten;          // begin of each heat, "hh:mm"
    QList<QList<TBelegungZelle>> Zellen;   // [heat][lane column]
};

// The plan from the slot's lane x heat table: empty for a single lane; times from the start
// time on, each heat `Wurfzeit` minutes, and after the first heat of every group of sets the
// change pause (trial throws x 4 div 10 + trial minutes + `pause`); a starter with a fixed
// start time who begins on the first lane sets the time of his heat.
TBahnbelegungsplan BahnbelegungBerechnen(TWettkDef &w, int pause);

// Writes the plan as an .xlsx workbook, or as an HTML page when the extension is ".html" (any
// case). False with the reason when the file cannot be written.
bool BahnbelegungExportieren(const TBahnbelegungsplan &plan, const QString &datei, QString &fehler);
