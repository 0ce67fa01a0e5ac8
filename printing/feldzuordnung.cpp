/*
 * Reads and edits two mapping tables of the club database, each with four text columns that start
 * with group and identifier. The editing functions use no key: a row is found by its four old
 * values, and one matching row at most is changed or deleted. Reading gives an empty result for an
 * empty group, a missing table or a failed query. The lookups and the group deletion also come in
 * short forms that use TDruckformular::ClubDb().
 */
#include "printing/feldzuordnung.h"
#include "foundation/ui/sqlhilfe.h"

#include "data/db/datenbank.h"
#include "foundation/datenbankfehler.h"
#include "engine/scoring/datensaetze.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "printing/druckformular.h"
#include "printing/xlsxvorlage.h"

#include <QDir>
#include <QFileInfo>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace feldzuordnung {

bool TabelleDa(const QSqlDatabase &db, const QString &tabelle)
{
    return db.isOpen() && db.tables().contains(tabelle, Qt::CaseInsensitive);
}

// The order is binding: a row is passed around as a plain list whose entries 0 to 3 belong to
// these columns. Any table name other than IMPORTFELD gets the second set.
QStringList Spalten(const QString &tabelle)
{
    if (tabelle == QLatin1String("IMPORTFELD"))
        return {QStringLiteral("GRUPPE"), QStringLiteral("BEZEICHNER"), QStringLiteral("TABELLE"), QStringLiteral("ZELLE")};
    return {QStringLiteral("GRUPPE"), QStringLiteral("BEZEICHNER"), QStringLiteral("SENDENAME"), QStringLiteral("VORGABE")};
}

namespace {

// The group as a LIKE pattern with "\\" as escape: "*" and "?" become its wildcards, its own
// wildcards and the escape stand for themselves.
QString muster(const QString &gruppe)
{
    // For example, "A*_1" becomes "A%\_1": the star matches any run of characters, the underline
    // only itself.
    QString m;
    for (QChar c : gruppe) {
        if (c == QLatin1Char('*'))
            m += QLatin1Char('%');
        else if (c == QLatin1Char('?'))
            m += QLatin1Char('_');
        else if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            m += QLatin1Char('\\') + QString(c);
        else
            m += c;
    }
    return m;
}

// A parameter whose null (an empty text may be bound as one) is the empty text.
QString wert(const char *praefix, int i)
{
    // wert("a", 2) gives the expression for parameter :a2. The cast gives the parameter a type of
    // its own inside COALESCE and limits it to 50 characters.
    return QStringLiteral("COALESCE(CAST(:%1%2 AS VARCHAR(50)), '')").arg(QLatin1String(praefix)).arg(i);
}

// "A = :a0 AND …" over the four columns; a null column matches an empty text.
QString gleich(const QStringList &spalten)
{
    // Both sides turn null into an empty text. In SQL a comparison with null is never true, so a
    // row with an unset column could not be found otherwise.
    QStringList t;
    for (int i = 0; i < spalten.size(); ++i)
        t << QStringLiteral("COALESCE(%1, '') = %2").arg(spalten[i], wert("a", i));
    return t.join(QStringLiteral(" AND "));
}

void binden(QSqlQuery &q, const QStringList &zeile, const char *praefix)
{
    // The prefix must be the one used in wert(). A list shorter than four entries is filled up
    // with empty texts.
    for (int i = 0; i < 4; ++i)
        q.bindValue(QStringLiteral(":%1%2").arg(QLatin1String(praefix)).arg(i), zeile.value(i));
}

void ausfuehren(QSqlQuery &q) { sqlhilfe::Ausfuehren(q); }

} // namespace

QList<QStringList> ZeilenLaden(const QSqlDatabase &db, const QString &tabelle, const QString &gruppe)
{
    QList<QStringList> zeilen;
    if (gruppe.isEmpty() || !TabelleDa(db, tabelle))
        return zeilen;
    QSqlQuery q(db);
    // A table name cannot be bound as a parameter, so it goes into the statement as text and must
    // come from the program, not from user input.
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE GRUPPE LIKE :g ESCAPE '\\'").arg(Spalten(tabelle).join(QStringLiteral(", ")), tabelle));
    q.bindValue(QStringLiteral(":g"), muster(gruppe));
    if (!q.exec())
        return zeilen;
    while (q.next())
        zeilen.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
    return zeilen;
}

// Returns false when no row with the old values exists any more, for instance because it was
// changed in the meantime.
bool ZeileAendern(const QSqlDatabase &db, const QString &tabelle, const QStringList &alt, const QStringList &neu)
{
    const QStringList s = Spalten(tabelle);
    QSqlQuery q(db);
    // The first arg() call fills markers 1 to 9 in one pass and the second fills %10 with the
    // condition. ROWS 1 keeps identical rows apart: only one of them is changed.
    q.prepare(QStringLiteral("UPDATE %1 SET %2 = %3, %4 = %5, %6 = %7, %8 = %9 WHERE %10 ROWS 1")
                  .arg(tabelle, s[0], wert("n", 0), s[1], wert("n", 1), s[2], wert("n", 2), s[3], wert("n", 3))
                  .arg(gleich(s)));
    // New and old values are bound under different prefixes, since both occur in the same
    // statement.
    binden(q, neu, "n");
    binden(q, alt, "a");
    ausfuehren(q);
    return q.numRowsAffected() > 0;
}

void ZeileLoeschen(const QSqlDatabase &db, const QString &tabelle, const QStringList &zeile)
{
    QSqlQuery q(db);
    // Of several identical rows, one is deleted and the others stay.
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 ROWS 1").arg(tabelle, gleich(Spalten(tabelle))));
    binden(q, zeile, "a");
    ausfuehren(q);
}

void ZeileAnhaengen(const QSqlDatabase &db, const QString &tabelle, const QStringList &zeile)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3, %4, %5, %6)")
                  .arg(tabelle, Spalten(tabelle).join(QStringLiteral(", ")), wert("n", 0), wert("n", 1), wert("n", 2), wert("n", 3)));
    binden(q, zeile, "n");
    ausfuehren(q);
}

// With einmal set, a group that already has a row named "Neu" gets no second one. A failed count
// also returns false, whereas a failed insert throws.
bool NeuAnlegen(const QSqlDatabase &db, const QString &tabelle, const QString &gruppe, bool einmal)
{
    if (gruppe.isEmpty() || !TabelleDa(db, tabelle))
        return false;
    QSqlQuery q(db);
    if (einmal) {
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE GRUPPE = :g AND BEZEICHNER = 'Neu'").arg(tabelle));
        q.bindValue(QStringLiteral(":g"), gruppe);
        if (!q.exec() || !q.next() || q.value(0).toInt() > 0)
            return false;
    }
    // The other two columns are not set and may be null, which is why gleich() treats null and
    // empty text alike.
    q.prepare(QStringLiteral("INSERT INTO %1 (GRUPPE, BEZEICHNER) VALUES (:g, 'Neu')").arg(tabelle));
    q.bindValue(QStringLiteral(":g"), gruppe);
    if (!q.exec())
        throw TDatenbankFehler(q.lastError().text());
    return true;
}

} // namespace feldzuordnung

namespace TFormularfeld {

QHash<QString, TSendefeld> SendefelderLaden(const QSqlDatabase &db, const QString &gruppe)
{
    QHash<QString, TSendefeld> felder;
    if (gruppe.isEmpty() || !feldzuordnung::TabelleDa(db, QStringLiteral("FORMULARFELD")))
        return felder;
    QSqlQuery q(db);
    // exact and case-sensitive: the comparison is made here, not by the database's collation
    q.prepare(QStringLiteral("SELECT BEZEICHNER, SENDENAME, VORGABE FROM FORMULARFELD WHERE GRUPPE = :g"));
    q.bindValue(QStringLiteral(":g"), gruppe);
    if (!q.exec())
        return felder;
    // If an identifier occurs more than once, the first row read wins and later ones are ignored.
    while (q.next())
        if (const QString b = q.value(0).toString(); !felder.contains(b))
            felder.insert(b, {q.value(1).toString(), q.value(2).toString()});
    return felder;
}

QString SendefeldBilden(const QHash<QString, TSendefeld> &felder, const QString &bezeichner, const QString &wert)
{
    // An unknown identifier gives an empty text. For a known one with name "nr" and default "0",
    // an empty value gives "nr=0" and the value 7 gives "nr=7".
    const auto f = felder.constFind(bezeichner);
    if (f == felder.constEnd())
        return QString();
    return f->Name + QLatin1Char('=') + (wert.isEmpty() ? f->Vorgabe : wert);
}

QString SendefeldBilden(const QSqlDatabase &db, const QString &gruppe, const QString &bezeichner, const QString &wert)
{
    // Loads the whole group for a single field; for several fields, load the hash once and use the
    // overload above.
    return SendefeldBilden(SendefelderLaden(db, gruppe), bezeichner, wert);
}

void GruppeLoeschen(const QSqlDatabase &db, const QString &gruppe)
{
    // An empty group deletes nothing. This overload does not commit; that is left to the caller.
    if (gruppe.isEmpty() || !feldzuordnung::TabelleDa(db, QStringLiteral("FORMULARFELD")))
        return;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM FORMULARFELD WHERE GRUPPE = :g"));
    q.bindValue(QStringLiteral(":g"), gruppe);
    if (!q.exec())
        throw TDatenbankFehler(q.lastError().text());
}

QString SendefeldBilden(const QString &gruppe, const QString &bezeichner, const QString &wert)
{
    return SendefeldBilden(TDruckformular::ClubDb(), gruppe, bezeichner, wert);
}

void GruppeLoeschen(const QString &gruppe)
{
    GruppeLoeschen(TDruckformular::ClubDb(), gruppe);
    // Commits the deletion if a transaction is open on the club data. Datenbank may be null, so it
    // is tested first.
    if (Datenbank && Datenbank->DBClubdaten.TransaktionAktiv())
        Datenbank->DBClubdaten.TransaktionCommit();
}

} // namespace TFormularfeld

namespace TImportfeld {

void ZelleSuchen(const QSqlDatabase &db, const QString &gruppe, const QString &bezeichner, QString &tabelle,
                 QString &zelle)
{
    // Both results are cleared first, so any return without a match leaves them empty and no
    // earlier value can pass for a hit.
    tabelle.clear();
    zelle.clear();
    if (gruppe.isEmpty() || !feldzuordnung::TabelleDa(db, QStringLiteral("IMPORTFELD")))
        return;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT BEZEICHNER, TABELLE, ZELLE FROM IMPORTFELD WHERE GRUPPE = :g"));
    q.bindValue(QStringLiteral(":g"), gruppe);
    if (!q.exec())
        return;
    // The identifier is compared here, exactly and with case, and the first matching row ends the
    // search.
    while (q.next())
        if (q.value(0).toString() == bezeichner) {
            tabelle = q.value(1).toString();
            zelle = q.value(2).toString();
            return;
        }
}

void ZelleSuchen(const QString &gruppe, const QString &bezeichner, QString &tabelle, QString &zelle)
{
    ZelleSuchen(TDruckformular::ClubDb(), gruppe, bezeichner, tabelle, zelle);
}

} // namespace TImportfeld

