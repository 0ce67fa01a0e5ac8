#pragma once
// The foundation's statement helpers under the data module's names: a failure raises
// TDatenbankFehler with the German text, a colon and the server's message.
#include "data/db/datenbank.h"
#include "foundation/ui/sqlhilfe.h"

#include <QSqlQuery>

inline void SqlAusfuehren(QSqlQuery &q,
                          const QString &fehlertext = QStringLiteral("Die Datenbankanweisung ist fehlgeschlagen"))
{
    sqlhilfe::Ausfuehren(q, fehlertext);
}

// A statement prepared on the club database.
inline QSqlQuery SqlVorbereiten(TDatenbank &db, const QString &sql)
{
    return sqlhilfe::Vorbereiten(db.DBClubdaten.Db(), sql, QStringLiteral("Die Abfrage konnte nicht vorbereitet werden"));
}
