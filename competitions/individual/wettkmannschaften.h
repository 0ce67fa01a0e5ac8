#pragma once
// The teams of an individual competition (team scoring or pairs): at most 64, team number k
// is entry k of Mannschaftsliste; and their rows in MANNSCHDATEN (one per team, its results and
// report flags in a 22-line list). Database errors raise TDatenbankFehler.
#include "foundation/records.h"

#include <QStringList>
#include <functional>

class TDatenbank;

constexpr int MannschaftslisteZeilen = 22;

// The team record of team number k (1..64).
TMannschaftDef &WettkMannschaft(TWettkDef &w, int k);

// A new team from a starter: the record is cleared and takes the starter's team name (as name
// and display name), nation and group; its counting players are the club's preset. The starter
// is not linked.
void MannschaftVonStarterAnlegen(TMannschaftDef &m, const TSpielerDef &s);
// Appends a team (false at 64 teams): name, nation, group and counting players; returns its
// number in `nummer`.
bool MannschaftAnhaengen(TWettkDef &w, const QString &name, const QString &nation, const QString &gruppe, int spieler,
                         int *nummer = nullptr);
// Changes team k; its linked members take the new name.
void MannschaftAendern(TWettkDef &w, int k, const QString &name, const QString &nation, const QString &gruppe,
                       int spieler);
// Pair of starter number s (pairs competition): starters 2k-1 and 2k form team k. A team taken
// over in the team list (Fest) is left alone.
void PaarBilden(TWettkDef &w, int s);
// Removes team `zeile` + 1; a team with members only after "Trotzdem löschen ?" was answered
// yes, when every starter naming it loses the name. False when nothing was removed.
// `zeileAnzeigen` redraws a starter (by starter number) whose team name was cleared.
bool MannschaftEntfernen(TWettkDef &w, int zeile, const std::function<void(int)> &zeileAnzeigen = {});
// The names of teams 1..Mannschaftsanzahl in team order.
QStringList Mannschaftsnamen(TWettkDef &w);

QStringList MannschaftslisteSchreiben(const TMannschaftDef &m);
// Raises KonvertierungsFehler on a number line that does not convert.
void MannschaftslisteLesen(TMannschaftDef &m, const QStringList &zeilen);

// Replaces the stored teams of the competition `kurzname` by teams 1..Mannschaftsanzahl.
// Nothing without table MANNSCHDATEN.
void MannschaftenSpeichern(TDatenbank &db, TWettkDef &w, const QString &kurzname);
// Reads the stored teams in the order of their names into team entries 1, 2, ... (at most 64);
// with results also their lists. The number of teams is left as the parameter list gives it.
void MannschaftenLaden(TDatenbank &db, TWettkDef &w, const QString &kurzname, bool mitErgebnissen);
