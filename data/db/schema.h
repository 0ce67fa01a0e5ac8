#pragma once
// The tables of both databases: for each one its create statements (one block of SQL, the
// table first, then its indexes) and how its three data-module objects read it: the data set's
// order and row key, the key by which a delete removes rows, and the read query.
#include <QString>
#include <QStringList>
#include <vector>

enum class TDbArt { Global, Club };

// Which transaction a table's table object belongs to.
enum class TTabellenTrans { ClubTable, ClubdatenTable, ModalTable };

struct TTabellenSchema {
    const char *Name;              // table name, upper case
    const char *Stamm;             // stem of Table…/DataSet…/Query…
    TDbArt Datenbank;
    TTabellenTrans TabellenTrans;
    const char *Sql;               // statements separated by ";"
    const char *Ordnung;           // order of the data set, "" for none
    const char *Schluessel;        // row key of the data set (update, refresh)
    const char *LoeschSchluessel;  // key of a delete; nullptr: the row key
    const char *DataSetBedingung;  // condition of the data set's select, nullptr: all rows
    const char *QueryBedingung;    // condition of the read query, nullptr: all rows
    const char *QueryOrdnung;      // order of the read query, "" for none
    const char *Primaerschluessel; // primary key columns, "" when none (order of the table object)
};

// All 47 tables, global ones first, in the order of their creation.
const std::vector<TTabellenSchema> &Tabellenschema();

// The table of that name (exact, upper case), nullptr for a name outside the schema.
const TTabellenSchema *SchemaTabelle(const QString &name);
const TTabellenSchema *SchemaStamm(const QString &stamm);

// The single statements of a table's block.
QStringList SchemaAnweisungen(const TTabellenSchema &t);

// Width in characters of a CHAR or VARCHAR column as the schema creates it; 0 for another column.
// A field a user types into for that column takes it as its maximum length.
int Spaltenbreite(const QString &tabelle, const QString &spalte);

// Width of ANMELDEDATEN.PASSWORT: it holds a salted hash, not the password.
inline constexpr int KennwortSpaltenbreite = 120;
