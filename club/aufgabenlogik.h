#pragma once
// Window-free rules of the appointments window: which rows a filter kind shows, and the
// matches read from an import.
#include "data/db/termine.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

struct TImportErgebnis;

// Filter flags of the appointments list.
enum TTerminFlag : int {
    tfAufgaben = 1,
    tfTermine = 2,
    tfErledigt = 4,
    tfUnerledigt = 8,
    tfVerstrichen = 16,
    tfKommend = 32,
};

// Whether a row passes the flags for the day `tag` (invalid: no day) at `jetzt` (to the
// minute); `folgend` lets upcoming appointments include the days after `tag`.
bool TerminSichtbar(const TTerminZeile &z, const QDate &tag, int flags, const QDateTime &jetzt, bool folgend);

// The flags of a filter kind (0 all, 1-3 appointments, 11-13 tasks), from the menu or from a
// day picked in the calendar; `aufgabeVerstrichen` adds "past" to the task kinds as set.
int TerminFlags(int art, bool ausKalender, bool aufgabeVerstrichen);
// The label of a filter kind ("alle Termine", "kommende Termine", ...).
QString TerminFilterName(int art);
// Whether a filter kind needs the day (appointments with "past" or "upcoming", tasks past).
bool TerminFilterMitTag(int art);

// The captions of the match list's columns, in list order.
QStringList SpielplanSpalten();
// The matches of the import rows Von..Bis (1-based), each list column taken from the import
// column of the same caption; a cell of a Boolean column is true for "T", "J", "Ja", "X", "1",
// "true" (any case).
QList<TSpielZeile> SpielplanAusImport(const TImportErgebnis &import);
