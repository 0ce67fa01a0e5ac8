#pragma once
// Lookups in the catalogue of output forms (table FORMULAR of the club database).
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct TFormularZeile {
    QString Bezeichnung, Formulargruppe, Formularart, Ausgabeart, Datei;
};

namespace TDruckformular {
// Rows whose group and channel match (LIKE patterns) in ascending order of description.
QList<TFormularZeile> FormulareLaden(const QSqlDatabase &db, const QString &gruppe, const QString &ausgabe);
// The first of those rows whose kind equals `art` exactly: its file / its description; empty
// when there is none, an argument is empty or the table is missing.
QString DateiSuchen(const QSqlDatabase &db, const QString &gruppe, const QString &art, const QString &ausgabe);
QString BezeichnungSuchen(const QSqlDatabase &db, const QString &gruppe, const QString &art, const QString &ausgabe);
// Sets DATEI of the row with exactly that description; false when none was changed.
bool DateiAendern(const QSqlDatabase &db, const QString &bezeichnung, const QString &datei);

// The same on the data module's club database.
QString DateiSuchen(const QString &gruppe, const QString &art, const QString &ausgabe);
QString BezeichnungSuchen(const QString &gruppe, const QString &art, const QString &ausgabe);
bool DateiAendern(const QString &bezeichnung, const QString &datei);
QSqlDatabase ClubDb();
}
