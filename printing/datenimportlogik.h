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

// What the import takes of a sheet: 65,535 rows (the 16-bit row numbers of "ab Zeile" / "bis",
// as in the list export; well above the slot's 300 starters and 64 teams) and 256 columns (the
// width of an Excel 2003 sheet; the lists have at most 31 columns, a competition sheet 13).
// Cells beyond them are not read; the readers say so (Gekuerzt, GrenzenHinweis).
constexpr int ImportZeilenMax = 65535;
constexpr int ImportSpaltenMax = 256;
// What a workbook may unpack to: each part of it at most 64 MB, at most a million shared texts,
// a cell at most 32,767 characters (a spreadsheet program's own limit). Beyond them the workbook
// is refused with a message naming the limit.
constexpr qint64 ImportEintragMax = 64LL * 1024 * 1024;
constexpr int ImportTexteMax = 1000000;
constexpr int ImportZelleMax = 32767;

// Rows of cells as read, each row as long as its last field or cell (not padded); an empty
// field is a null text. `Spalten` is the widest row.
struct TImportTabelle {
    QList<QStringList> Zeilen;
    int Spalten = 0;
    // The sheet is larger than ImportZeilenMax x ImportSpaltenMax: only that part was read.
    bool Gekuerzt = false;
    qint64 ZeilenImBlatt = 0;    // rows and columns of the whole sheet (when Gekuerzt)
    qint64 SpaltenImBlatt = 0;
};
// The German notice for a cut sheet (two lines); empty when the sheet was read whole.
QStringList GrenzenHinweis(const TImportTabelle &t);

// Splits text lines at the separator; a field in quotes may hold the separator, doubled quotes
// and line breaks. Each row keeps the fields of its line (a later, longer line widens the
// table). At most ImportZeilenMax lines and ImportSpaltenMax fields per line are taken. A field
// the text export protected from spreadsheets ("'=...") is read back without the "'".
TImportTabelle TextTabelleLesen(const QString &text, QChar trennzeichen);
QString TextfeldEntschuetzen(const QString &feld);
// A byte-order mark decides the encoding (UTF-8, UTF-16 LE/BE); without one valid UTF-8 is taken
// as such, anything else as Windows-1252.
QString TextdateiDekodieren(const QByteArray &daten);
// The file read through TextdateiDekodieren; false with the reason.
bool TextdateiLesen(const QString &datei, QChar trennzeichen, TImportTabelle &tabelle, QString &fehler);
// The cells of the first worksheet of an .xlsx workbook; a cell reference outside A1 to
// XFD1048576 refuses the workbook.
bool XlsxLesen(const QString &datei, TImportTabelle &tabelle, QString &fehler);
// The same for the first worksheet called `name` (the first worksheet when empty); false when
// the workbook has no such sheet.
bool XlsxBlattLesen(const QString &datei, const QString &name, TImportTabelle &tabelle, QString &fehler);
// Row and column (from 0) of a cell reference such as "B3" or "$B$3"; false for anything else.
bool ZellbezugLesen(const QString &bezug, int &zeile, int &spalte);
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
