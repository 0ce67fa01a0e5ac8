#pragma once
// Statements of the competition data functions on the club database: prepared with bound
// values, failures raised as TDatenbankFehler, and work done in one transaction.
#include "frame/db/datenbank.h"
#include "frame/db/sqlausfuehren.h"
#include "frame/db/wartecursor.h"

#include <QSqlQuery>
#include <QString>

// Raises with the server's text when the statement does not prepare.
QSqlQuery SqlVorbereiten(TDatenbank &db, const QString &sql);

// Runs `arbeit` in one transaction of the club database, with the wait cursor; any failure
// rolls everything back and is passed on.
template <class F>
void InTransaktion(TDatenbank &db, F arbeit)
{
    TWarteCursor cursor;
    db.DBClubdaten.TransaktionStarten();
    try {
        arbeit();
        db.DBClubdaten.TransaktionCommit();
    } catch (...) {
        db.DBClubdaten.TransaktionRollback();
        throw;
    }
}
