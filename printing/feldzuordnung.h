#pragma once
// The two field maps of the club database: FORMULARFELD turns a data identifier
// ("Heimmannschaft.Name") into the field name of an outside result service's post, IMPORTFELD
// into a worksheet and a cell of an import workbook. Both are kept per group.
#include <QSqlDatabase>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace TFormularfeld {
struct TSendefeld {
    QString Name, Vorgabe;   // SENDENAME, VORGABE
};
// The group's rows by their exact identifier (the first row of an identifier counts); none when
// the table is missing or the group is empty. One read for many lines.
QHash<QString, TSendefeld> SendefelderLaden(const QSqlDatabase &db, const QString &gruppe);
// SENDENAME "=" value, or SENDENAME "=" VORGABE when the value is empty; empty when no row has
// exactly that identifier.
QString SendefeldBilden(const QHash<QString, TSendefeld> &felder, const QString &bezeichner, const QString &wert);
// The same for one line, reading the group.
QString SendefeldBilden(const QSqlDatabase &db, const QString &gruppe, const QString &bezeichner, const QString &wert);
// Deletes every row of the group; nothing when the table is missing or the group is empty.
void GruppeLoeschen(const QSqlDatabase &db, const QString &gruppe);
// The same on the data module's club database.
QString SendefeldBilden(const QString &gruppe, const QString &bezeichner, const QString &wert);
void GruppeLoeschen(const QString &gruppe);
}

namespace TImportfeld {
// TABELLE and ZELLE of the row of group and identifier; both empty when there is none.
void ZelleSuchen(const QSqlDatabase &db, const QString &gruppe, const QString &bezeichner, QString &tabelle,
                 QString &zelle);
void ZelleSuchen(const QString &gruppe, const QString &bezeichner, QString &tabelle, QString &zelle);
}

// Shared by both maps (`tabelle` "FORMULARFELD" or "IMPORTFELD"). A row is its four columns
// in table order (GRUPPE, BEZEICHNER and the two of the map).
namespace feldzuordnung {
bool TabelleDa(const QSqlDatabase &db, const QString &tabelle);
QStringList Spalten(const QString &tabelle);
// The rows whose group matches `gruppe` as a pattern ("*" any text, "?" any character; every
// other character stands for itself), in the table's order. Empty for an empty group.
QList<QStringList> ZeilenLaden(const QSqlDatabase &db, const QString &tabelle, const QString &gruppe);
// One row equal to `alt` (rows may repeat) changed to `neu` / deleted; `zeile` appended.
// Raise TDatenbankFehler when the database refuses.
bool ZeileAendern(const QSqlDatabase &db, const QString &tabelle, const QStringList &alt, const QStringList &neu);
void ZeileLoeschen(const QSqlDatabase &db, const QString &tabelle, const QStringList &zeile);
void ZeileAnhaengen(const QSqlDatabase &db, const QString &tabelle, const QStringList &zeile);
// "Neu": a row (group, "Neu", empty, empty). With `einmal` nothing when the group already has
// one. False when nothing was added.
bool NeuAnlegen(const QSqlDatabase &db, const QString &tabelle, const QString &gruppe, bool einmal);
}

