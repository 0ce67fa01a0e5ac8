#pragma once
// A training in the club database: its row in TRAINING and one SPIELER row per starter
// (WETTKART "Training", WETTKNAME = short name, NUMMER = list position 1..n). One save is one
// transaction: a failure anywhere leaves the rows of the previous save. Errors raise
// TDatenbankFehler (database) or KonvertierungsFehler (a stored list).
#include "competitions/common/datenlistebindung.h"
#include "foundation/records.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>

class TDatenbank;

inline constexpr char TrainingWettkart[] = "Training";

// False with the notice "Trainingsbezeichnung fehlt !" or "Kurzname fehlt !".
bool TrainingEingabenPruefen(const QString &name, const QString &kurzname);

// Saves slot `slotNr` (which need not be the current one) under its short name.
void TrainingSpeichern(TDatenbank &db, int slotNr);
// Deletes the SPIELER rows of the training.
void TrainingStarterLoeschen(TDatenbank &db, const QString &kurzname);

bool TrainingVorhanden(TDatenbank &db, const QString &kurzname);
// Position of the training among the TRAINING rows ordered by KURZNAME (1-based); -1 absent.
int TrainingNummerSuchen(TDatenbank &db, const QString &kurzname);
// The name when free, else the name followed by 1, 2, 3, ... until no training has it.
QString TrainingKurznameVorschlagen(TDatenbank &db, const QString &name);

// The slot's starters made empty for a load: capacity `SpielerMax` (1..300), list position i
// on record i, each record emptied with its programmes "Standard" and start number i; the
// slot neither running nor finished.
void TrainingStarterZuruecksetzen(TWettkDef &w);
// The TRAINING row of the short name; an empty record when there is none.
QSqlRecord TrainingZeile(TDatenbank &db, const QString &kurzname);
// A TRAINING row into the slot (the ALLGEMEIN list with or without its lines 45-49).
void TrainingLaden(TDatenbank &db, const QSqlRecord &zeile, TWettkDef &w, bool mitErgebnissen);
// The training's SPIELER rows into the starters at their list positions; a row whose NUMMER
// lies outside 1..300 is skipped.
void TrainingStarterLaden(TDatenbank &db, const QString &kurzname, TWettkDef &w, bool mitErgebnissen);

// Reads a programme from TRAININGSPROG by its name; throws whose number lies outside 1..50
// are skipped. Throws without a row keep their values. Nothing without a name or table.
void TrainingsprogrammLesen(TDatenbank &db, TTrainingVorwDef &p);
// The starter's programme texts from the address book (ADRESSEN.TRAININGVORW): lines 0-3 the
// programme names (each loaded), 4-11 the training texts. Nothing for 3 lines or fewer.
void TrainingsprogrammeAusVorwahl(TDatenbank &db, const QStringList &zeilen, TSpielerDef &s);
// An ADRESSEN row into the starter: personal texts, info, photo and programmes.
void TrainingStarterAusAdresse(TDatenbank &db, const QSqlRecord &adresse, TSpielerDef &s);
// By pass number when given, else by name; the first match by NUMMER. False: none found.
bool TrainingAdresseSuchen(TDatenbank &db, const QString &passnr, const QString &name, TSpielerDef &s);
// The first four TRAININGVORW lines of the address with that pass number; empty when there is
// none or the list has 3 lines or fewer.
QStringList TrainingVorwahlnamen(TDatenbank &db, const QString &passnr);

// The main list on TRAINING (layout "Training", five columns), positioned on the short name.
TDatenlistenInhalt TrainingListe();
void TrainingslisteOeffnen(const QString &kurzname);
void TrainingslisteSuchen(const QString &kurzname);
void TrainingSpielerlisteOeffnen();
