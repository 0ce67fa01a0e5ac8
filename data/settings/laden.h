#pragma once
// The start-up read of the settings file. Each side effect on a later subsystem (database,
// switching schedule, display windows, card readers, main-window controls) goes through a hook
// that the subsystem installs at start-up; a hook not installed does nothing.
#include "foundation/array1.h"

#include <QString>
#include <functional>

enum class EAnzeigeArt { Mannschaft, Namen, Gross, Monitor, Info };

struct TEinstellungsHooks {
    // Step 3: no user logged in, no card reader open.
    std::function<void()> AnmeldungZuruecksetzen;
    // Step 3, after every lane got its number and the lane-printer queues were emptied: the
    // lane subsystem's own run-time flags and send states.
    std::function<void()> BahnenZuruecksetzen;
    // Step 4: fonts and sizes of [Anpassen] onto the main window's controls.
    std::function<void()> HauptfensterAnpassen;
    // Step 4: menu shortcuts of function keys 1 to 6 and the hints of the game-time buttons.
    std::function<void()> FunktionstastenAnwenden;
    // Step 6: per-lane run-time state of lane printers and monitors for lanes 1..count.
    std::function<void(int bahnenAnzahl)> BahnLaufzeitZuruecksetzen;
    // Step 7: lanes that have a printer driven by this PC.
    std::function<void(const Array1<bool, 16> &markiert)> BahndruckerMarkieren;
    // Step 9: connect the global database (its file exists).
    std::function<void()> DatenbankVerbinden;
    // Step 10: today's switching schedule and the one-minute switching timer; a failure is ignored.
    std::function<void()> SchaltzeitenStarten;
    // Step 11: the main window's active child-window bits and remembered picture filter.
    std::function<void()> FensterZustandZuruecksetzen;
    // Step 12: number of screens (the large display needs more than one); unset: the screens
    // of the running GUI application, 1 without one.
    std::function<int()> BildschirmAnzahl;
    // Step 12: create the configuration window of a display kind that is on (when missing).
    std::function<void(EAnzeigeArt art)> AnzeigeErstellen;
    // Step 12: run-time state of the info displays and large display screens.
    std::function<void()> AnzeigenZuruecksetzen;
    // Step 13: open the chip-card reader; true when an identification reader is ready.
    std::function<bool(int art, int port)> ChipkarteInitialisieren;
    // Step 14: probe the iButton adapter; true when found.
    std::function<bool()> IButtonPruefen;
};

TEinstellungsHooks &EinstellungsHooks();

// Card reader state after the read.
inline bool KartenleserBereit = false;
inline QString ChipkarteStatus;
// Operating-system version text read at start.
inline QString Systemversion;

// TMain.EinstellungenLaden: the whole start-up read, the program folder from the executable.
void EinstellungenLaden();
// The same with a given program folder (tests, tools).
void EinstellungenLadenAus(const QString &programmordner);

// Hints of the game-time buttons: the translated "Spielzeit stoppen mit" / "Spielzeit starten
// mit", a blank and the text of function key 8 / 9.
QString SpielzeitStopHinweis();
QString SpielzeitStartHinweis();


// Folder step alone: derives Programmordner and Datenordner and sets the folder variables.
void OrdnerVariablenSetzen(const QString &programmordner);
