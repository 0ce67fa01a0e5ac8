#pragma once
// What the start-up read derives from the values it has read: printer lane ranges, the
// function-key table, menu masks, size factors, the clock-update interval, window colours.
#include "data/settings/einstellungen.h"

#include <QColor>
#include <QFont>
#include <QKeySequence>
#include <QString>

struct TDruckerDef;
struct TFontDef;

// One function-key text ("Strg+F10", "Alt+F5", "next", ...): shift byte 4 for "Strg", 2 for
// "Alt"; "F2" … "F12" give 113 … 123, "next" 176, "previous" 177, "start" 179, tested by
// containment in that order so the last match wins; nothing found: key 0.
TFunktionstaste FunktionstasteLesen(const QString &text);
// Fills key and shift of all 13 entries of Funktionstastentabelle from their texts.
void FunktionstastentabelleAufbauen();

// The menu shortcut of an entry: its key with Ctrl for shift bit 4 and Alt for bit 2; key 0
// gives no shortcut.
QKeySequence FunktionstasteNachTastenfolge(const TFunktionstaste &taste);
// The virtual key code of a toolkit key as the table stores it (F2..F12, media next,
// previous, play/pause); 0 for any other key.
u16 VirtuellerTastencode(int qtTaste);

// Completes the ranges of the four lane printers: a last lane of 0 becomes `bahnenAnzahl`.
// Returns per lane 1..16 whether a printer driven by this PC serves it: none with `drSingle`,
// else every lane of a printer that has a port or when `winDrucker` is on.
Array1<bool, 16> DruckerbereicheVervollstaendigen(Array1<TDruckerDef, 4> &drucker, int bahnenAnzahl,
                                                  bool drSingle, bool winDrucker);

// The lane-control kind after the schema upgrade from version 300 or below: 1 becomes 0,
// every other value 1.
u8 SteuerungUmkehren(u8 steuerung);

// Number of entries each visibility mask of [Anpassen] governs (0 for an unknown key).
int MaskeEintragAnzahl(const QString &schluessel);
// Entry `eintrag` (1-based) of a mask is visible; entries beyond the mask's count are hidden.
bool MaskeSichtbar(i32 maske, int eintrag, int anzahl);

// Scale factor of a size in percent: 1.0 up to 100, else prozent / 100.
double GroessenFaktor(int prozent);

// Timer interval of the clock update in milliseconds, computed in 64 bits and bounded to
// INT32_MAX, the most a timer holds (about 596 hours); 0 or fewer hours give 0: no periodic update.
int ZeitUpdateIntervallMs(i32 stunden);
// The most hours the clock update can be set to (the interval as a 32-bit unsigned count of ms).
constexpr i32 ZeitUpdateIntervMax = 1193;

// Background colour of a window by its key of section Color ("ColorOptionen", any case);
// the button face colour for an unknown key.
QColor Fensterfarbe(const QString &schluessel);

// A settings font as the toolkit's font: face, point size (none for 0 or less), style bits.
QFont SchriftNachQFont(const TFontDef &schrift);
