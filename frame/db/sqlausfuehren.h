#pragma once
// Runs a prepared statement; a failure raises TDatenbankFehler with `fehlertext`, a colon and
// the server's message.
#include "frame/db/datenbank.h"

#include <QSqlError>
#include <QSqlQuery>

inline void SqlAusfuehren(QSqlQuery &q,
                          const QString &fehlertext = QStringLiteral("Die Datenbankanweisung ist fehlgeschlagen"))
{
    if (!q.exec())
        throw TDatenbankFehler(fehlertext + QStringLiteral(":\n") + q.lastError().text());
}
