#pragma once
// Row commands on the player rows of a team game (rows 1-10 home, 11-20 guest): remove, insert,
// overwrite and clear a row through the player clipboard SpielerAblage[1], each undoable once
// from the undo copy SpielerAblage[2] (Rueckgaengigcode: row, 1000 + row, 2000 + row,
// 3000 + row). A command on a row whose player has started does nothing and returns false.
#include "foundation/records.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <vector>

bool SpielerZeileGesperrt(const TWettkDef &w, int zeile);
bool SpielerAusschneiden(TWettkDef &w, int zeile);
bool SpielerKopieren(TWettkDef &w, int zeile);
bool SpielerZeileLoeschen(TWettkDef &w, int zeile);
bool SpielerEinfuegen(TWettkDef &w, int zeile);
bool SpielerdatenEinfuegen(TWettkDef &w, int zeile);
bool SpielerdatenLoeschen(TWettkDef &w, int zeile);
// Drag of row `von` onto row `nach`: cut there, paste here; nothing to undo afterwards. False
// (nothing moved) when either row is locked or both are the same.
bool SpielerVerschieben(TWettkDef &w, int von, int nach);
// Undoes the last row command; the player it puts back is the undo copy.
bool SpielerRueckgaengig(TWettkDef &w);

// The four edits of a player row.
enum class TSpielerFeld { Name, Vorname, Passnr, Gebdatum };
// Field widths of the row edits (those of the SPIELER columns).
int SpielerFeldBreite(TSpielerFeld feld);
// A typed text into player row `zeile` (1-20), cut to the field's width: the slot counts as
// changed; name and first name rebuild the display name. False for a row out of range.
bool SpielerFeldSetzen(TWettkDef &w, int zeile, TSpielerFeld feld, const QString &text);
// The birth date of row `zeile` once typed: kept when it has the form day.month.year, else the
// date it converts to, or `heute`. Returns the text kept.
QString SpielerGebdatumPruefen(TWettkDef &w, int zeile, const QDate &heute);

// The info text a player gets at the result printer of his lane, kept in "Spielerinfo.dat" in
// the data folder (one line a line, Windows-1252).
QString SpielerinfoDatei();
// The stored lines; none when the file is missing or unreadable.
QStringList SpielerinfoLaden();
// False when the file could not be written.
bool SpielerinfoSpeichern(const QStringList &zeilen);
// The lane-bus texts of the lines: per line parts of a length byte and up to six characters;
// an empty line gives none.
std::vector<QByteArray> SpielerinfoStuecke(const QStringList &zeilen);
