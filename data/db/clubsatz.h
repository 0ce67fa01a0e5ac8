#pragma once
// One row of the global table CLUB (25 texts and the JPEG logo) and the club databases beside
// it: creating a club's database, copying the standard club's database into it through the
// database server, and dropping it. Every value reaches the database as a bound parameter.
#include "foundation/records_programm.h"

#include <QByteArray>
#include <QString>
#include <array>

class TDatenbank;
class TDatensaetze;
class TDatenmenge;
struct TServerEinstellungen;

struct TClubSatz {
    TClubDef Club;
    QByteArray Logo;   // JPEG data; empty: NULL
};

// The 25 text columns of CLUB in table order, each with its field of the record.
struct TClubspalte {
    const char *Spalte;
    QString TClubDef::*Feld;
};
const std::array<TClubspalte, 25> &Clubspalten();

// The first missing one of number, short name and name 1 as its notice text
// ("Adressnummer fehlt !", "Kurzname fehlt !", "Name fehlt !"); empty when all are there.
QString ClubFehlt(const TClubDef &c);
// Zeros in front up to three characters; an empty number becomes "000".
QString ClubnummerAuffuellen(const QString &nummer);
// A number that may name the club's folder: letters and digits only.
bool ClubnummerGueltig(const QString &nummer);

// The current row of an open row set into a record, and a record into a data set in edit or
// insert state.
TClubSatz ClubAusZeile(const TDatensaetze &d);
void ClubInZeile(TDatenmenge &d, const TClubSatz &s);

// The row with the record's NUMMER updated, or inserted, through the data set of CLUB; the
// global transaction committed. Nothing happens without the table. Failures raise.
void ClubSpeichern(TDatenbank &db, const TClubSatz &s);
// The row with that NUMMER; false when there is none (or no table).
bool ClubLaden(TDatenbank &db, const QString &nummer, TClubSatz &s);

// The club database file of a number on this PC ("<folder>/Club007/Clubdaten.gdb"); empty
// without a database folder.
QString ClubdatenbankDatei(const TServerEinstellungen &e, const QString &nummer);

// Creates the folder and database file of a club (and the global database when missing) in the
// database folder; skipped without a database folder. The club connection, closed for that, is
// opened again on `standardNummer`'s database when it was connected.
void ClubdatenbankAnlegen(TDatenbank &db, const QString &nummer, const QString &standardNummer);

// The database of club `von` into the database of club `nach` through the server's backup and
// restore (a temporary backup in the new club's folder, removed afterwards), never as a file
// copy. The club connection is closed meanwhile and opened again on `standardNummer`'s database.
// Failures raise.
void ClubdatenbankKopieren(TDatenbank &db, const QString &von, const QString &nach, const QString &standardNummer);

// Drops a club's database and removes its folder when that is empty then; false when there was
// no database file. The database the club connection holds is refused (raises).
bool ClubdatenbankEntfernen(TDatenbank &db, const QString &nummer);
