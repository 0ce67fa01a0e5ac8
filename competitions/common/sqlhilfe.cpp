/*
 * Prepares statements on the club database connection and turns a failed prepare into an
 * exception.
 */
#include "competitions/common/sqlhilfe.h"

#include <QSqlError>

QSqlQuery SqlVorbereiten(TDatenbank &db, const QString &sql)
{
    QSqlQuery q(db.DBClubdaten.Db());
    if (!q.prepare(sql))
        throw TDatenbankFehler(QStringLiteral("Die Abfrage konnte nicht vorbereitet werden:\n") + q.lastError().text());
    return q;
}

