#pragma once
// The starter list of an individual competition, window-free: rows 1..StarterZaehler of the
// slot link to starter records (Spielerliste); moving a starter relinks rows, the records stay
// where they are and learn their new row (Nummer, Startnr). The row commands share the
// program's player clipboard (SpielerAblage 1), the undo copy (SpielerAblage 2), AblagePosition
// and Rueckgaengigcode with the other player rows.
#include "foundation/records.h"

#include <QSqlRecord>
#include <functional>

// Redraws table row k of the list when it is visible.
using TZeileAnzeigen = std::function<void(int)>;

TSpielerDef &StarterInZeile(TWettkDef &w, int k);
// Rows of the list: StarterZaehler within 12..300.
int Listenlaenge(const TWettkDef &w);
bool StarterGestartet(const TSpielerDef &s);
bool StarterSpielt(const TSpielerDef &s);

// The name of row k typed: the display name rebuilt, the rows in use raised to k (or, for the
// last row emptied, lowered to the last named row); a new name without group takes the
// competition's group; pairs rebuild the pair and redraw the partner's row.
void StarterNameSetzen(TWettkDef &w, int k, const QString &name, const QString &kopfGruppe, const TZeileAnzeigen &anzeigen);

// The row commands on row n; false when refused (no row, a started starter, a full list).
bool StarterAusschneiden(TWettkDef &w, int n, const TZeileAnzeigen &anzeigen);
bool StarterKopieren(TWettkDef &w, int n);
bool StarterEinfuegen(TWettkDef &w, int n, const TZeileAnzeigen &anzeigen);
bool StarterEntfernen(TWettkDef &w, int n, const TZeileAnzeigen &anzeigen);
bool StarterdatenEinfuegen(TWettkDef &w, int n, const TZeileAnzeigen &anzeigen);
bool StarterdatenLoeschen(TWettkDef &w, int n, const TZeileAnzeigen &anzeigen);
// The inverse of the pending row command; the undo copy brings a removed or overwritten
// starter back. False when none is pending.
bool StarterRueckgaengig(TWettkDef &w, const TZeileAnzeigen &anzeigen);
// Drag and drop: the starter of row `von` moves to row `nach`; a move is not undone.
bool StarterVerschieben(TWettkDef &w, int von, int nach, const TZeileAnzeigen &anzeigen);

// A starter with a team name that is no team of the competition (team scoring): asks
// "In die Mannschaftsliste aufnehmen ?"; yes makes the team (at most 64), no or a full table
// clears the name. A known team takes the starter (the name is cleared when it is full).
void StarterMannschaftPruefen(TWettkDef &w, int k);

// The start-number button: toggles ready unless the starter (or a later ready one) has started
// or finished; becoming not ready clears the lanes.
bool StartbereitUmschalten(TWettkDef &w, int k);
// Every named starter from row `ab` on becomes ready.
void AlleStartbereit(TWettkDef &w, int ab);
// The ready starters of rows 1..k up to row k (the starter itself included).
int StartbereitBis(TWettkDef &w, int k);
// The computed start order of row k (empty for "frei definiert").
QString StartfolgeVorschlag(TWettkDef &w, int k);
// "Berechnen ab Position": computed lanes for every ready starter from row `ab` on.
bool StartfolgenBerechnen(TWettkDef &w, int ab, const TZeileAnzeigen &anzeigen);
// "Startliste bereinigen" after the question was answered yes: removes every starter who is
// neither ready nor playing.
void StartlisteBereinigen(TWettkDef &w, const TZeileAnzeigen &anzeigen);

// An address of the data list into row n (raising the rows in use); the team name follows the
// competition's scoring.
void AdresseInZeile(TWettkDef &w, int n, const QSqlRecord &adresse);
