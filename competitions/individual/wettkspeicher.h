#pragma once
// An individual competition in the club database: its row in WETTKAMPF (the automatic copy of
// a running competition in TEMPWETTK under the short name + "_Temp"), its info block and one
// SPIELER row per starter (kind "Wettk"), its four value lists in LISTEN and its teams in
// MANNSCHDATEN. Errors raise TDatenbankFehler (database) or KonvertierungsFehler (a stored list).
#include "foundation/records.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>

class TDatenbank;

// False with the notice "Wettkampfnummer fehlt !" (also when the short name is empty too), or
// "Kurzname fehlt !".
bool WettkampfdatenPruefen(const QString &nummer, const QString &kurzname);

// Saves slot `slotNr` into WETTKAMPF (the copy into TEMPWETTK): the row with its parameter
// list, the info block and the starter rows, in one transaction. The value lists and the teams
// are not part of it.
void WettkampfdatenSpeichern(TDatenbank &db, int slotNr, bool kopie);
// The save of the competition window: check, ask (overwrite or save), then the row, the value
// lists and, with team scoring or pairs, the teams, all in one transaction. False when nothing
// was saved; a database error raises after the question.
bool WettkampfInDatenbankSpeichern(TDatenbank &db, int slotNr);

bool WettkampfVorhanden(TDatenbank &db, const QString &kurzname);
// Position among the WETTKAMPF rows ordered by short name (1-based); -1 absent.
int WettkDatensatznummer(TDatenbank &db, const QString &kurzname);

// The columns of a WETTKAMPF / TEMPWETTK row and its parameter list into the slot. Returns
// whether the competition continues. Without results the date becomes today.
bool WettkampfdatenLesen(TDatenbank &db, const QSqlRecord &zeile, TWettkDef &w, bool mitErgebnissen, bool endstart);
// The starter rows stored under `gespeicherterName`; the team link follows the team name.
void WettkampfSpielerLesen(TDatenbank &db, const QString &gespeicherterName, TWettkDef &w, bool mitErgebnissen,
                           bool endstart);
void WettkampfSpielerLoeschen(TDatenbank &db, const QString &gespeicherterName);
void WettkSpielerFelderLesen(const QSqlRecord &zeile, TSpielerDef &s);

// LISTEN rows of kind "Wettk": `art` "Gruppe", "Verein", "Verband" or "Nation".
QStringList WettkampfListeLesen(TDatenbank &db, const QString &kurzname, const QString &art);
// Replaces the stored lists by the slot's four; nothing when all four are empty.
void WettkampfListenSpeichern(TDatenbank &db, const TWettkDef &w, const QString &kurzname);

// Loads the competition of a WETTKAMPF row into the slot, as the load question chose: the
// starters and teams cleared, the row, info block, lists, teams and starters read, the sums and
// places computed and the starters put into their teams.
void WettkampfLaden(TDatenbank &db, const QSqlRecord &zeile, TWettkDef &w, bool mitErgebnissen, bool endstart);
// The auto-saved copy "<short name>_Temp" of TEMPWETTK into a freshly opened slot, with results
// and without final start; lists and teams come from the competition's own short name. False
// when there is no such row.
bool WettkampfSicherungLesen(TDatenbank &db, const QString &zeile, TWettkDef &w);

// Copies an ADRESSEN row into a starter (a photo only when it is a readable picture).
void AdresseNachStarter(const QSqlRecord &adresse, TSpielerDef &s);
// By pass number when given, else by name; false when nothing was found or there are no addresses.
bool StarterAdresseSuchen(TDatenbank &db, const QString &passnr, const QString &name, TSpielerDef &s);
