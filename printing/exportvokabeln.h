#pragma once
// The placeholders a competition export fills: the whole vocabulary of a slot for text and
// spreadsheet templates, and the small set for export file names and mail subjects. Both are
// tables in the order the replacements are made.
#include "printing/platzhalter.h"

#include <QList>

struct TWettkDef;

// Today, the site, the header, the report marks, both teams with players 1-8, their
// substitutes and the two team substitutes (home: players 1-10 of the slot, guest 11-20).
// Rebuilds the display names of the players it reads from first name and name.
QList<TPlatzhalterWert> ExportVokabeln(TWettkDef &w);

// Today and the sender; with a slot also its date, numbers, names and form kind.
QList<TPlatzhalterWert> DateinamenVokabeln(const TWettkDef *w);

// The file-name set applied to a text, each placeholder at its first occurrence; for a file
// name the values are made safe for one. An empty text gives an empty result.
QString DateinamePlatzhalterErsetzen(const QString &text, const TWettkDef *w,
                                     TErsetzungsziel ziel = TErsetzungsziel::Dateiname);
