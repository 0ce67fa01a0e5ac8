#pragma once
// The print, preview and form menus a competition window hands to the main window's output
// buttons while it is active. Each window kind has one table of entries: the competition window
// and the team report run the main window's output commands and preview on each entry's own
// channel, the team game windows the team game's output services.
#include <functional>

class TKindFensterBasis;
struct TWettkDef;

enum class TAusgabemenueArt {
    Wettkampf,           // the competition window
    Mannschaftsbericht,  // the team report: "eMail...", no xls mail, no cover sheet/mail text forms
    Spieldaten,          // the team game window: cover sheet and mail text also in the form menu
    Spielbericht,        // the game report window: its mail text follows the word-processor setting
};

// Fills the window's PopupDruck, PopupVorschau and PopupFormular. `slot` gives the window's
// current slot; without one an entry does nothing.
void AusgabemenuesBauen(TKindFensterBasis *fenster, TAusgabemenueArt art, std::function<TWettkDef *()> slot);
