#pragma once
// Statements of the competition data functions on the club database: prepared with bound
// values, failures raised as TDatenbankFehler; their transactions are frame/db's InTransaktion.
#include "frame/db/datenbank.h"
#include "frame/db/sqlausfuehren.h"
#include "frame/db/transaktion.h"

#include <QSqlQuery>
#include <QString>

// Raises with the server's text when the statement does not prepare.
QSqlQuery SqlVorbereiten(TDatenbank &db, const QString &sql);
