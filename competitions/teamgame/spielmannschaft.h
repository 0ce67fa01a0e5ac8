#pragma once
// Club teams (MANNSCHAFT, MANNSCHSPIELER) as home or guest team of a team game. `team` is 1
// (home) or 2 (guest); its members are the players its member links name, or players 1-10
// (home) and 11-20 (guest) where a link is not set.
#include "foundation/records.h"

#include <QSqlRecord>
#include <QString>

class TDatenbank;

TSpielerDef &MannschaftMitglied(TWettkDef &w, int team, int n);

// Takes a MANNSCHAFT row into the team; with settings also association, group, class and the
// team's settings list (the director is looked up by the number the list names).
void MannschaftLesen(TDatenbank &db, const QSqlRecord &zeile, TWettkDef &w, int team, bool mitEinstellungen);
// Stores the team with the game's settings and its ten members under the short name, in one
// transaction; an existing team is found by its name (its members move to the new short name).
void MannschaftSpeichern(TDatenbank &db, TWettkDef &w, int team, const QString &kurzname);
// Members 1-10 from the MANNSCHSPIELER rows of the team's short name; members without a row
// keep their data.
void MannschSpielerLesen(TDatenbank &db, const QString &kurzname, TWettkDef &w, int team);
// Rewrites the ten member rows under the short name in one transaction (joins a running one).
void MannschSpielerSpeichern(TDatenbank &db, TWettkDef &w, int team, const QString &kurzname);
// False also when the table does not exist.
bool MannschaftVorhanden(TDatenbank &db, const QString &name);
// Stores the team as a club team under the short name: a name MANNSCHAFT holds already is
// overwritten only after a yes; the name goes into the pick list "Mannschaft", the team and its
// ten members are written and the main list re-read. False when the user said no.
bool MannschaftInDatenbank(TDatenbank &db, TWettkDef &w, int team, const QString &kurzname);
