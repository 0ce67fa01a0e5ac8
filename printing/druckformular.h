#pragma once
// Lookups in the catalogue of output forms (table FORMULAR of the club database).
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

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
// The row with exactly that description, over all rows (its file and kind); none for an empty
// description, no such row or no table.
std::optional<TFormularZeile> FormularSuchen(const QSqlDatabase &db, const QString &bezeichnung);
// Sets DATEI of the row with exactly that description; false when none was changed.
bool DateiAendern(const QSqlDatabase &db, const QString &bezeichnung, const QString &datei);
// Writes the row over the row of its description, or appends it; nothing without the table.
// Raises TDatenbankFehler when the database refuses.
void FormularSpeichern(const QSqlDatabase &db, const TFormularZeile &z);
void FormularLoeschen(const QSqlDatabase &db, const QString &bezeichnung);
bool TabelleDa(const QSqlDatabase &db);

// A fresh catalogue: for each form kind the group lacks, a "Drucker" and a "Pdf" row of the
// shipped form of that kind (named after it). Returns the rows added.
int FormulareErgaenzen(const QSqlDatabase &db, const QString &gruppe);
// Copies the shipped forms that the forms folder lacks (none is overwritten); false when the
// folder cannot be made or a form cannot be copied (the others are still copied), with the
// reasons in *fehler, one a line.
bool MitgelieferteFormulareKopieren(const QString &quelle, const QString &ziel, QString *fehler = nullptr);

// The form kinds and channels in list order, and the file extension proposed for a new form of
// the kind and channel.
const QStringList &Formulararten();
const QStringList &Ausgabearten();
QString Dateiendung(const QString &art, const QString &ausgabe);
// The form kinds a competition offers (individual competition or other slot), translated
// (group "Laufzeit"), and the print groups of an individual competition.
QStringList Wettkampfarten(bool einzel);
QStringList Druckgruppen(const QStringList &gruppen);
// The file dialog's filter of the channel (Qt form).
QString DateiFilter(const QString &ausgabe);

// The same on the data module's club database.
QString DateiSuchen(const QString &gruppe, const QString &art, const QString &ausgabe);
QString BezeichnungSuchen(const QString &gruppe, const QString &art, const QString &ausgabe);
bool DateiAendern(const QString &bezeichnung, const QString &datei);
std::optional<TFormularZeile> FormularSuchen(const QString &bezeichnung);
QSqlDatabase ClubDb();
}
