#include "printing/feldzuordnung.h"

#include "data/db/datenbank.h"
#include "foundation/datenbankfehler.h"
#include "printing/druckformular.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace feldzuordnung {

bool TabelleDa(const QSqlDatabase &db, const QString &tabelle)
{
    return db.isOpen() && db.tables().contains(tabelle, Qt::CaseInsensitive);
}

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
    q.prepare(QStringLiteral("INSERT INTO %1 (GRUPPE, BEZEICHNER) VALUES (:g, 'Neu')").arg(tabelle));
    q.bindValue(QStringLiteral(":g"), gruppe);
    if (!q.exec())
        throw TDatenbankFehler(q.lastError().text());
    return true;
}

} // namespace feldzuordnung

namespace TFormularfeld {

QString SendefeldBilden(const QSqlDatabase &db, const QString &gruppe, const QString &bezeichner, const QString &wert)
{
    if (gruppe.isEmpty() || !feldzuordnung::TabelleDa(db, QStringLiteral("FORMULARFELD")))
        return QString();
    QSqlQuery q(db);
    // exact and case-sensitive: the comparison is made here, not by the database's collation
    q.prepare(QStringLiteral("SELECT BEZEICHNER, SENDENAME, VORGABE FROM FORMULARFELD WHERE GRUPPE = :g"));
    q.bindValue(QStringLiteral(":g"), gruppe);
    if (!q.exec())
        return QString();
    while (q.next())
        if (q.value(0).toString() == bezeichner)
            return q.value(1).toString() + QLatin1Char('=') + (wert.isEmpty() ? q.value(2).toString() : wert);
    return QString();
}

void GruppeLoeschen(const QSqlDatabase &db, const QString &gruppe)
{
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
    if (Datenbank && Datenbank->DBClubdaten.TransaktionAktiv())
        Datenbank->DBClubdaten.TransaktionCommit();
}

} // namespace TFormularfeld

namespace TImportfeld {

void ZelleSuchen(const QSqlDatabase &db, const QString &gruppe, const QString &bezeichner, QString &tabelle,
                 QString &zelle)
{
    tabelle.clear();
    zelle.clear();
    if (gruppe.isEmpty() || !feldzuordnung::TabelleDa(db, QStringLiteral("IMPORTFELD")))
        return;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT BEZEICHNER, TABELLE, ZELLE FROM IMPORTFELD WHERE GRUPPE = :g"));
    q.bindValue(QStringLiteral(":g"), gruppe);
    if (!q.exec())
        return;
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
