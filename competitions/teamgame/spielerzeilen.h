#pragma once
// Row commands on the player rows of a team game (rows 1-10 home, 11-20 guest): remove, insert,
// overwrite and clear a row through the player clipboard SpielerAblage[1], each undoable once
// from the undo copy SpielerAblage[2] (Rueckgaengigcode: row, 1000 + row, 2000 + row,
// 3000 + row). A command on a row whose player has started does nothing and returns false.
#include "foundation/records.h"

#include <QByteArray>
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
