/*
 * Stores the info lines of a slot and the names of these lines in the club database, one row for
 * each line number from 1 to 14. The loading and saving functions send their SQL through abfrage,
 * which binds the values and runs the statement. InfoblockSchreiben leaves the transaction to its
 * caller, while InfoblockSpeichern and InfofeldSpeichern commit on success and roll back on an
 * error.
 */
#include "engine/windows/infoblock.h"
#include "foundation/ui/sqlhilfe.h"

#include "data/db/datenbank.h"
#include "data/db/wartecursor.h"
#include "foundation/datenbankfehler.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
const QString InfoblockTabelle = QStringLiteral("INFOBLOCK");
const QString InfofeldTabelle = QStringLiteral("INFOFELD");

// The values are bound by position, so their order must match the question marks in the statement.
// The query comes back executed but before its first row; a reader has to call next() first.
QSqlQuery abfrage(TDatenbank &db, const QString &sql, std::initializer_list<QVariant> werte)
{
    QSqlQuery q(db.DBClubdaten.Db());
    q.prepare(sql);
    for (const QVariant &w : werte)
        q.addBindValue(w);
    sqlhilfe::Ausfuehren(q, QStringLiteral("Der Infoblock konnte nicht bearbeitet werden"));
    return q;
}
} // namespace

// Only lines that have a row are overwritten. The others, or all of them when the table does not
// exist, keep what the caller passed in.
void InfoblockLaden(TDatenbank &db, const QString &art, const QString &name, TInfozeilen &zeilen)
{
    if (!db.TabelleVorhanden(InfoblockTabelle))
        return;
    TWarteCursor cursor;
    QSqlQuery q = abfrage(db, QStringLiteral("SELECT ZEILE, WERT FROM INFOBLOCK WHERE WETTKART = ? AND WETTKNAME = ? "
                                             "ORDER BY ZEILE"),
                          {art, name});
    while (q.next()) {
        const int z = q.value(0).toInt();
        // The row number comes from the database and is used as an array index, so it is checked
        // against the bounds first.
        if (z >= 1 && z <= 14)
            zeilen[z] = q.value(1).toString();
    }
}

TInfozeilen InfozeilenPruefen(TDatenbank &db, const TInfozeilen &zeilen)
{
    TInfozeilen r = zeilen;
    const int breite = sqlhilfe::Textbreite(db.DBClubdaten.Db(), InfoblockTabelle, QStringLiteral("WERT"));
    for (int z = 1; z <= 14; ++z) {
        // A line that AufBreite returns unchanged fits the column. A width of 0 or less switches
        // the check off for every line.
        if (breite <= 0 || sqlhilfe::AufBreite(r[z], breite) == r[z])
            continue;
        if (!sqlhilfe::TexteKuerzen::Aktiv())
            throw TDatenbankFehler(sqlhilfe::FeldZuLangText(QStringLiteral("Infozeile %1").arg(z), breite));
        r[z] = sqlhilfe::AufBreite(r[z], breite);
    }
    return r;
}

void InfoblockSchreiben(TDatenbank &db, const QString &art, const QString &name, const TInfozeilen &zeilen)
{
    // The check comes before the DELETE, so a line that is too long raises its error while the old
    // rows are still in place.
    const TInfozeilen werte = InfozeilenPruefen(db, zeilen);
    abfrage(db, QStringLiteral("DELETE FROM INFOBLOCK WHERE WETTKART = ? AND WETTKNAME = ?"), {art, name});
    // Empty lines get a row as well, so a later load also overwrites a line that was cleared.
    for (int z = 1; z <= 14; ++z)
        abfrage(db, QStringLiteral("INSERT INTO INFOBLOCK (WETTKART, WETTKNAME, ZEILE, WERT) VALUES (?, ?, ?, ?)"),
                {art, name, z, werte[z]});
}

// Commit and rollback act on the shared TransClubdaten; a caller that has other work to store in
// the same transaction uses InfoblockSchreiben instead.
void InfoblockSpeichern(TDatenbank &db, const QString &art, const QString &name, const TInfozeilen &zeilen)
{
    TWarteCursor cursor;
    try {
        InfoblockSchreiben(db, art, name, zeilen);
    } catch (...) {
        // If, say, the fifth INSERT fails, the rollback also brings back the rows removed by the
        // DELETE. The error then goes on to the caller.
        db.TransClubdaten.Rollback();
        throw;
    }
    db.TransClubdaten.Commit();
}

void InfoblockLoeschen(TDatenbank &db, const QString &art, const QString &name)
{
    db.InfoblockZeilenLoeschen(art, name);
}

TInfozeilen InfofeldLaden(TDatenbank &db, int art)
{
    TInfozeilen namen;
    if (!db.TabelleVorhanden(InfofeldTabelle))
        return namen;
    TWarteCursor cursor;
    // No sort order is needed, since ZEILE decides where each name goes.
    QSqlQuery q = abfrage(db, QStringLiteral("SELECT ZEILE, BEZEICHNUNG FROM INFOFELD WHERE ART = ?"), {art});
    while (q.next()) {
        const int z = q.value(0).toInt();
        if (z >= 1 && z <= 14)
            namen[z] = q.value(1).toString();
    }
    return namen;
}

void InfofeldSpeichern(TDatenbank &db, int art, const TInfozeilen &namen)
{
    if (!db.TabelleVorhanden(InfofeldTabelle))
        return;
    TWarteCursor cursor;
    try {
        for (int z = 1; z <= 14; ++z) {
            QSqlQuery q = abfrage(db, QStringLiteral("UPDATE INFOFELD SET BEZEICHNUNG = ? WHERE ART = ? AND ZEILE = ?"),
                                  {namen[z], art, z});
            // A line without a row is not touched by the UPDATE and is inserted instead. If a kind
            // has rows 1 to 10, these are updated and 11 to 14 are added.
            if (q.numRowsAffected() <= 0)
                abfrage(db, QStringLiteral("INSERT INTO INFOFELD (ART, ZEILE, BEZEICHNUNG) VALUES (?, ?, ?)"),
                        {art, z, namen[z]});
        }
    } catch (...) {
        db.TransClubdaten.Rollback();
        throw;
    }
    db.TransClubdaten.Commit();
}
