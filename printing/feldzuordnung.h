#pragma once
// The two field maps of the club database: FORMULARFELD turns a data identifier
// ("Heimmannschaft.Name") into the field name of an outside result service's post, IMPORTFELD
// into a worksheet and a cell of an import workbook. Both are kept per group.
#include <QSqlDatabase>
#include <QString>

namespace TFormularfeld {
// SENDENAME "=" value, or SENDENAME "=" VORGABE when the value is empty; empty when the table
// is missing, the group is empty or no row of the group has exactly that identifier.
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

// Shared by both maps (`tabelle` "FORMULARFELD" or "IMPORTFELD").
namespace feldzuordnung {
bool TabelleDa(const QSqlDatabase &db, const QString &tabelle);
// "Neu": a row (group, "Neu", empty, empty). With `einmal` nothing when the group already has
// one. False when nothing was added.
bool NeuAnlegen(const QSqlDatabase &db, const QString &tabelle, const QString &gruppe, bool einmal);
}
