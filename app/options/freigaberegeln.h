#pragma once
// The enabling rules of the display switches and the throw-sheet switches as pure functions,
// shared by the set-up wizard and the options: from the ticks (and the box just changed) to
// the ticks after the change and which boxes are enabled. The windows apply the result
// through the boxes below.
#include <functional>

class QCheckBox;
class QWidget;

// The display switches.
struct TAnzeigeHaken {
    bool MannschAnzeige = false, NamenAnzeige = false, Punkteanzeige = false, SaPAnzeige = false,
         SaPEigene = false, SaPWand = false, MaPMannsch = false, GrossAnzeige = false;
};
enum class EAnzeigeSchalter { Keiner, MannschAnzeige, NamenAnzeige, Punkteanzeige, SaPAnzeige, SaPEigene, SaPWand };
struct TAnzeigeStandFrei {
    TAnzeigeHaken Haken;   // after the change
    bool MannschAnzahl = false, MannschStellen = false, NamenStellen = false, SaPAnzeige = false,
         MaPMannsch = false, SaPEigene = false, SaPWand = false, SaPStellen = false, GrossAnzeige = false;
};
// `geaendert` is the box the user just changed (Keiner: shown from the settings, nothing is
// cleared). Un-ticking a master switch clears what depends on it; the two set-point kinds
// exclude each other. The large display needs more than one screen, unless it is ticked.
TAnzeigeStandFrei AnzeigeRegeln(TAnzeigeHaken h, EAnzeigeSchalter geaendert, bool mehrereBildschirme);

// The throw-sheet switches and the printer switch-on pair.
struct TWurfblattHaken {
    bool DrEinschalten = false, DrOn = false, DrWurfblatt = false, DrZweiBahnen = false, DrZentral = false,
         DrSparmodus = false, DrKopf = false, DrFuss = false;
};
enum class EWurfblattSchalter { Keiner, DrEinschalten, DrWurfblatt, DrZweiBahnen, DrZentral };
struct TWurfblattStandFrei {
    TWurfblattHaken Haken;   // after the change
    bool DrOn = false, DrWurfblatt = false, DrZweiBahnen = false, DrZentral = false, DrSparmodus = false,
         DrKopf = false, DrFuss = false;
};
// `imEinsatz`: a throw-sheet printer is in use (a printer with a port or Windows printing);
// without one the six throw-sheet boxes are cleared and disabled.
TWurfblattStandFrei WurfblattRegeln(TWurfblattHaken h, EWurfblattSchalter geaendert, bool imEinsatz);

// The boxes of a window the rules govern; a box the window does not have is null.
struct TAnzeigeBoxen {
    QCheckBox *MannschAnzeige = nullptr, *NamenAnzeige = nullptr, *Punkteanzeige = nullptr, *SaPAnzeige = nullptr,
              *SaPEigene = nullptr, *SaPWand = nullptr, *MaPMannsch = nullptr, *GrossAnzeige = nullptr;
    QWidget *MannschAnzahl = nullptr, *MannschStellen = nullptr, *NamenStellen = nullptr, *SaPStellen = nullptr;
};
struct TWurfblattBoxen {
    QCheckBox *DrEinschalten = nullptr, *DrOn = nullptr, *DrWurfblatt = nullptr, *DrZweiBahnen = nullptr,
              *DrZentral = nullptr, *DrSparmodus = nullptr, *DrKopf = nullptr, *DrFuss = nullptr;
};
// Reads the ticks, applies the rules and sets ticks and enabling.
void AnzeigeRegelnAnwenden(const TAnzeigeBoxen &b, EAnzeigeSchalter geaendert);
void WurfblattRegelnAnwenden(const TWurfblattBoxen &b, EWurfblattSchalter geaendert, bool imEinsatz);
// Applies the rules on every change of a tick; `ruhig` (may be empty) holds them while a
// window shows stored values.
void AnzeigeRegelnVerbinden(const TAnzeigeBoxen &b, std::function<bool()> ruhig = {});
void WurfblattRegelnVerbinden(const TWurfblattBoxen &b, std::function<bool()> imEinsatz,
                              std::function<bool()> ruhig = {});
