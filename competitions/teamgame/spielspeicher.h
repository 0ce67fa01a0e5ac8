#pragma once
// A team game in the club database: its row in SPIEL (the automatic copy of a running game in
// TEMPSPIEL under the short name + "_Temp"), its info block and its 20 player rows in SPIELER.
// One save is one transaction: a failure anywhere leaves the rows of the previous save.
// Errors raise TDatenbankFehler (database) or KonvertierungsFehler (a stored list).
#include "foundation/records.h"

#include <QSqlRecord>
#include <QString>

class TDatenbank;

constexpr int SpielSpielerAnzahl = 20;   // 1-10 home, 11-20 guest; 7-10 and 17-20 substitutes

// The name a game is stored under: the short name, with "_Temp" for the copy.
QString SpielGespeicherterName(const QString &kurzname, bool kopie);

// False with the notice "Kurzname fehlt !" when the short name is empty.
bool SpieldatenPruefen(const QString &kurzname);
// Saves slot `slotNr` into SPIEL, or its copy into TEMPSPIEL.
void SpieldatenSpeichern(TDatenbank &db, int slotNr, bool kopie);
// The save of the team game window: check, ask (overwrite or save), save. False when nothing
// was saved; a database error raises after the question.
bool SpielSpeichern(TDatenbank &db, int slotNr);

// The columns of speicherhilfe::GemeinsameKopfspalten read back; the director's data follow his number.
void GemeinsameKopfspaltenLesen(TDatenbank &db, const QSqlRecord &zeile, TWettkDef &w);
// Reads a row of SPIEL or TEMPSPIEL into the slot. Returns whether the game continues (its
// list said "not finished"). Without results the date becomes today.
bool SpieldatenLesen(TDatenbank &db, const QSqlRecord &zeile, TWettkDef &w, bool mitErgebnissen);
// Reads the row `kurzname` of SPIEL (or TEMPSPIEL) into the slot; false when there is none.
bool SpieldatenLesen(TDatenbank &db, const QString &kurzname, bool kopie, TWettkDef &w, bool mitErgebnissen);
// Reads the player rows stored under `gespeicherterName` into the slot.
void SpielSpielerLesen(TDatenbank &db, const QString &gespeicherterName, TWettkDef &w, bool mitErgebnissen);
// Loads the game of a SPIEL row into the slot: the slot becomes a team game neither started nor
// finished, then its header, its info block (the previous lines cleared) and its players are read;
// with results, a points play gets its set, match and table points computed anew.
void SpielLaden(TDatenbank &db, const QSqlRecord &zeile, TWettkDef &w, bool mitErgebnissen);
// Copies the personal columns of a player row into a player (a photo that is no readable
// picture is skipped).
void SpielSpielerFelderLesen(const QSqlRecord &zeile, TSpielerDef &s);

// Copies an ADRESSEN row (personal texts, info and a readable photo) into a player.
void AdresseNachSpieler(const QSqlRecord &adresse, TSpielerDef &s);
// Looks the player up in the addresses: by pass number when given, else by name and first name
// when both are given, else by name; the first match (by NUMMER) is copied. False: none found.
bool SpielerAdresseSuchen(TDatenbank &db, const QString &passnr, const QString &name, const QString &vorname,
                          TSpielerDef &s);

// Deletes the player rows of the game stored as `kurzname`.
void SpielSpielerLoeschen(TDatenbank &db, const QString &kurzname);

bool SpielVorhanden(TDatenbank &db, const QString &kurzname);
// Position of the short name among the SPIEL rows ordered by KURZNAME (1-based); -1 absent.
int SpielDatensatznummer(TDatenbank &db, const QString &kurzname);

// Looks a game director up by number: "Vorname Name", empty when unknown. Found, the
// director record of `w` (when given) takes its data and the slot counts as changed.
QString SpielleiterLesen(TDatenbank &db, const QString &nummer, TWettkDef *w);
