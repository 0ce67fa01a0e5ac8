#pragma once
// The data import without its window: reading a separated text file or a workbook into rows of
// cells, telling a team game sheet from a competition sheet, and filling a slot from the rows.
#include "foundation/ui/datenimport.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct TWettkDef;

// Rows of cells as read; an empty field is a null text. `Spalten` is the widest row.
struct TImportTabelle {
    QList<QStringList> Zeilen;
    int Spalten = 0;
};

// Splits text lines at the separator, without quoting; the first line gives the column count
// (a later, longer line widens the table, nothing is dropped). Lines keep their full length.
TImportTabelle TextTabelleLesen(const QString &text, QChar trennzeichen);
// The file as Windows-1252 text (valid UTF-8 is taken as such); false with the reason.
bool TextdateiLesen(const QString &datei, QChar trennzeichen, TImportTabelle &tabelle, QString &fehler);
// The first worksheet of an .xlsx workbook up to its last used row and column.
bool XlsxLesen(const QString &datei, TImportTabelle &tabelle, QString &fehler);
// The first worksheet of an old .xls workbook (through the system's spreadsheet reader).
bool XlsLesen(const QString &datei, TImportTabelle &tabelle, QString &fehler);
// By the file's extension: ".xls" / ".xlsx" (any case) are workbooks, anything else text.
bool IstArbeitsmappe(const QString &datei);

// "MSpiel" when the first cell of any row is "Heimmannschaft" or "Gastmannschaft", else empty.
QString ImportartErmitteln(const QList<QStringList> &zeilen);

// What the two competition imports need of the engine; the defaults call the engine itself.
struct TImportSlot {
    std::function<bool()> MannschaftsspielNeu;
    std::function<bool()> EinzelwettbewerbNeu;
    std::function<void()> WettkampfVorgaben;
    std::function<TWettkDef *()> Aktuell;   // the current slot, nullptr when none
};
TImportSlot EngineImportSlot();

// A new team game: teams from the "Heimmannschaft" / "Gastmannschaft" rows, player n (1..16)
// from the "Spieler" n rows (name, first name, pass number, birth date in columns 2 to 5).
// False when no team game could be opened.
bool MannschaftsspielImportieren(const TImportErgebnis &daten, const TImportSlot &slot);
// Starters into a new competition "importierter Wettkampf", or behind the current slot's last
// starter with "hinzufügen". The first row names the columns. Rows beyond 300 starters and
// teams beyond 64 are dropped. False when nothing could be imported.
bool WettkampfImportieren(const TImportErgebnis &daten, const TImportSlot &slot);
