#include "printing/druckformular.h"

#include "data/db/datenbank.h"

#include <QSqlQuery>
#include <optional>
#include <QVariant>

namespace {

bool tabelleDa(const QSqlDatabase &db)
{
    return db.isOpen() && db.tables().contains(QStringLiteral("FORMULAR"), Qt::CaseInsensitive);
}

// The first row of group and channel whose kind equals `art`; none for an empty argument.
std::optional<TFormularZeile> erste(const QSqlDatabase &db, const QString &gruppe, const QString &art,
                                    const QString &ausgabe)
{
    if (gruppe.isEmpty() || art.isEmpty() || ausgabe.isEmpty())
        return std::nullopt;
    for (const TFormularZeile &z : TDruckformular::FormulareLaden(db, gruppe, ausgabe))
        if (z.Formularart == art)
            return z;
    return std::nullopt;
}

} // namespace

namespace TDruckformular {

QList<TFormularZeile> FormulareLaden(const QSqlDatabase &db, const QString &gruppe, const QString &ausgabe)
{
    QList<TFormularZeile> zeilen;
    if (!tabelleDa(db))
        return zeilen;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT BEZEICHNUNG, FORMULARGRUPPE, FORMULARART, AUSGABEART, DATEI FROM FORMULAR"
                             " WHERE FORMULARGRUPPE LIKE :g AND AUSGABEART LIKE :a ORDER BY BEZEICHNUNG"));
    q.bindValue(QStringLiteral(":g"), gruppe);
    q.bindValue(QStringLiteral(":a"), ausgabe);
    if (!q.exec())
        return zeilen;
    while (q.next())
        zeilen.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                       q.value(4).toString()});
    return zeilen;
}

QString DateiSuchen(const QSqlDatabase &db, const QString &gruppe, const QString &art, const QString &ausgabe)
{
    const auto z = erste(db, gruppe, art, ausgabe);
    return z ? z->Datei : QString();
}

QString BezeichnungSuchen(const QSqlDatabase &db, const QString &gruppe, const QString &art, const QString &ausgabe)
{
    const auto z = erste(db, gruppe, art, ausgabe);
    return z ? z->Bezeichnung : QString();
}

bool DateiAendern(const QSqlDatabase &db, const QString &bezeichnung, const QString &datei)
{
    if (!tabelleDa(db) || bezeichnung.isEmpty())
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE FORMULAR SET DATEI = :d WHERE BEZEICHNUNG = :b"));
    q.bindValue(QStringLiteral(":d"), datei);
    q.bindValue(QStringLiteral(":b"), bezeichnung);
    return q.exec() && q.numRowsAffected() > 0;
}

QSqlDatabase ClubDb()
{
    return Datenbank && Datenbank->DBClubdaten.Verbunden() ? Datenbank->DBClubdaten.Db() : QSqlDatabase();
}

QString DateiSuchen(const QString &gruppe, const QString &art, const QString &ausgabe)
{
    return DateiSuchen(ClubDb(), gruppe, art, ausgabe);
}

QString BezeichnungSuchen(const QString &gruppe, const QString &art, const QString &ausgabe)
{
    return BezeichnungSuchen(ClubDb(), gruppe, art, ausgabe);
}

bool DateiAendern(const QString &bezeichnung, const QString &datei) { return DateiAendern(ClubDb(), bezeichnung, datei); }

} // namespace TDruckformular
