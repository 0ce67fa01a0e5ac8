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
// Replaces the rows of the kind and name by 14 rows and commits.
void InfoblockSpeichern(TDatenbank &db, const QString &art, const QString &name, const TInfozeilen &zeilen);
void InfoblockLoeschen(TDatenbank &db, const QString &art, const QString &name);
// The line names of a kind; empty names when INFOFELD does not exist.
TInfozeilen InfofeldLaden(TDatenbank &db, int art);
// Stores the 14 names of a kind (updated or appended); nothing when INFOFELD does not exist.
void InfofeldSpeichern(TDatenbank &db, int art, const TInfozeilen &namen);
