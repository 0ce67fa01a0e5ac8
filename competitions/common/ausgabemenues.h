#pragma once
// The print, preview and form menus a competition window hands to the main window's output
// buttons while it is active: each entry runs the main window's output command for the
// current slot.
#include <functional>

class TKindFensterBasis;

enum class TAusgabemenueArt {
    Wettkampf,           // the competition window
    Mannschaftsbericht,  // the team report: "eMail...", no xls mail, no cover sheet/mail text forms
};

// Fills the window's PopupDruck, PopupVorschau and PopupFormular. `slotDa` says whether the
// window's kind of slot is current; without it an entry does nothing.
void AusgabemenuesBauen(TKindFensterBasis *fenster, TAusgabemenueArt art, std::function<bool()> slotDa);
