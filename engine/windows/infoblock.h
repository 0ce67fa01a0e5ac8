#pragma once
// The 14 info lines of a slot in the club database (table INFOBLOCK, by kind "Spiel" or
// "Wettk" and the slot's short name) and the names of the info lines (table INFOFELD, by kind
// number 1 team game, 2 individual competition). Errors raise TDatenbankFehler.
#include "foundation/array1.h"

#include <QString>

class TDatenbank;

using TInfozeilen = Array1<QString, 14>;

// Rows of the kind and name into their lines, in line order; rows outside 1..14 are skipped.
void InfoblockLaden(TDatenbank &db, const QString &art, const QString &name, TInfozeilen &zeilen);
// The one rule for the lines of every writer (team game, competition, the info-block editor): a
// line longer than INFOBLOCK.WERT raises TDatenbankFehler naming it as the user sees it
// ("Infozeile 3"); inside a TexteKuerzen scope (the automatic copy) it is cut instead. Gives the
// lines as they are stored.
TInfozeilen InfozeilenPruefen(TDatenbank &db, const TInfozeilen &zeilen);
// Replaces the rows of the kind and name by 14 rows after the check, in the caller's transaction.
void InfoblockSchreiben(TDatenbank &db, const QString &art, const QString &name, const TInfozeilen &zeilen);
// InfoblockSchreiben in a transaction of its own, committed.
void InfoblockSpeichern(TDatenbank &db, const QString &art, const QString &name, const TInfozeilen &zeilen);
void InfoblockLoeschen(TDatenbank &db, const QString &art, const QString &name);
// The line names of a kind; empty names when INFOFELD does not exist.
TInfozeilen InfofeldLaden(TDatenbank &db, int art);
// Stores the 14 names of a kind (updated or appended); nothing when INFOFELD does not exist.
void InfofeldSpeichern(TDatenbank &db, int art, const TInfozeilen &namen);
