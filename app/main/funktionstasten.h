#pragma once
// The function keys of the main window and the dialogs, window-free: matching a key against
// Funktionstastentabelle, the functions 7 to 13, the game-time command and the choice of the
// slot the lane function keys act on.
#include <QString>
#include <vector>

class QKeyEvent;
class QWidget;

// The Windows virtual key number of a toolkit key (0 for a key without one): F1..F24 112..135,
// the media keys 176..179, letters and digits by their upper-case character, the keys of
// editing and navigation, the number pad.
int WindowsTastennummer(int qtTaste);

// The Windows key number and shift byte (1 Shift, 2 Alt, 4 Ctrl) of a toolkit key event.
struct TTastendruck {
    int Taste = 0;
    int Shift = 0;
};
TTastendruck TastendruckAus(int qtTaste, Qt::KeyboardModifiers modifier);

// Entries 1..13 that match the key, in order (a key code 0 never matches).
std::vector<int> PassendeFunktionstasten(const TTastendruck &t);
bool Tasten8und9Gleich();

// ProgrammKeyDown: entries 1..13 without asking, 8 and 9 whatever the number of slots. Entries 1
// to 6 are the main window's entries "neues Mannschaftsspiel", "neuer Einzelwettbewerb",
// "Wettkampf anzeigen", "Bahnen anzeigen", "Filtern" and "Suchen"; 13 starts the slot while
// the main window's start button is enabled.
void ProgrammTasteAusfuehren(const TTastendruck &t);
// TMain.FunktionstasteAusfuehren: entries 7..13 with asking, 8..11 only with at most two slots.
void FunktionstasteAusfuehren(const TTastendruck &t);

// Entries 10 (tiefer = true) and 11: the first slot in play whose first lane is lower / higher
// than that of the lane-key slot becomes it.
void TastenWettkWechseln(bool tiefer);
// TMain.SpielzeitStartStop: 0 toggle, 1 start, 2 stop, for the lane-key slot.
void SpielzeitStartStop(int modus);
// BtnZeitStartClick / BtnZeitStopClick: the same for the current slot.
void SpielzeitAktuellerSlot(bool starten);

int OffeneSlots();

// TMain.NaechstesFeld / VorigesFeld within a page: the next control that takes the focus, has
// tab stop and is not a button; wraps around. Nothing while ReturnTaste is off.
void NaechstesFeld(QWidget *seite, bool vorwaerts);
