#pragma once
// The large display's configuration values as its window shows them, and where "Ok" stores
// them: the current competition's large display layout, the team window's settings, or the
// program-wide defaults with the "Grossanz" keys of the settings file.
#include "displays/infokonfiguration.h"
#include "foundation/records_anzeige.h"

#include <array>

// WERBETEXT.ANZEIGEART of the large display's text, picture and ticker adverts.
constexpr int SeitenartGrossText = 21;
constexpr int SeitenartGrossBild = 22;
constexpr int SeitenartGrossLaufschrift = 23;

struct TGrossanzWerte {
    std::array<bool, 5> Bildschirme{};   // screen index 0-4 chosen
    bool Wechsel = false;
    int WechselPosition = 80000;          // slider 10000..100000; interval 110000 - position
    bool TafelWechsel = false;
    int TafelPosition = 80000;
    bool ListeWechsel = false;
    int ListePosition = 80000;
    int Sortierung = 0;
    bool Spielbahnen = true;
    bool Manuell = false;
    std::array<TInfoSchriftWert, 4> Schriften;   // header, player names, results, totals
    TInfoSchriftWert TabHeader, Tab;
    std::array<TGridAnzeigeDef, 5> Tafeln;   // Ergebnistafel, Satztafel, Starter, Spieler, Mannschaft
    QString Werbung;
    bool WerbungOn = false;
};

// The screen mask of the chosen screens; an empty choice is screen 2 (mask 2).
quint16 GrossanzMaske(const std::array<bool, 5> &bildschirme);
// The screen mask after "Aktualisieren": the bits of the boards open now follow the marks, the
// others stay as in `maske`; an empty mask is screen 2.
quint16 GrossanzMaskeOffen(quint16 maske, const std::array<bool, 5> &offen, const std::array<bool, 5> &bildschirme);

TGrossanzWerte GrossanzWerteAusLayout(const TAnzeigeDef &d);
void GrossanzStandardMannschaft(TGrossanzWerte &w);
void GrossanzStandardEinzel(TGrossanzWerte &w);

// What "Ok" stores, by mode.
enum class TGrossanzZiel { Vorgaben, Mannschaftsspiel, Einzelwettbewerb };
// Every value of the window into the layout; for a competition only the fields of its kind
// (team fonts and grids, or the single grids with their fonts and the lanes flag). The list
// name and the adverts flag are taken only when `mitListe` (a list is chosen).
void GrossanzWerteSpeichern(const TGrossanzWerte &w, TAnzeigeDef &d, TGrossanzZiel ziel, bool mitListe);
// The values into the defaults and every "Grossanz" key into the settings file.
bool GrossanzVorgabenSpeichern(const TGrossanzWerte &w);

// The team window's four board fonts; a font the team holds without a name is the default's.
std::array<TInfoSchriftWert, 4> GrossanzMannschaftSchriften(const TAnzeigeDef &team);
// What "Ok" stores for the team window: list name, adverts flag, screen mask (an empty choice
// is screen 2) and the four fonts; nothing else of the team's record changes.
void GrossanzMannschaftSpeichern(const TGrossanzWerte &w, TAnzeigeDef &team);
