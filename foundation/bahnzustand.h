#pragma once
// State of the 16 lanes: what each lane control reported and what the PC plays on it.
// Window-free; the lane subsystem fills it, the engines and windows read it.
#include "foundation/array1.h"

#include <cstdint>

struct TZeilensumme {
    FixText<3> Text;            // two digits with a leading zero
    std::uint8_t Summe = 0;
    bool operator==(const TZeilensumme &) const = default;
};

struct TBahnZustand {
    std::uint8_t Einheitkennung = 0;   // game code set at the lane unit; 0 none
    std::uint8_t Bahn = 0;             // lane number 1..16
    int Wettk = 0;                     // bound slot 1..6; 0 free lane
    int Spieler = 0;                   // index of the current player in the slot; 0 none
    std::int32_t Spielerindex = 0;     // position byte of name and value messages
    bool Ein = false;
    std::uint8_t Wartetakte = 0;
    bool Bereit = false;
    std::uint8_t Zustand = 0;          // 0 free (slot finished), 1 free, 2 plays, 3 other code, 4 asked [10]
    bool Probe = false;
    bool SatzLaeuft = false;
    bool Spielt = false;
    bool Gestoppt = false;
    bool ZeitGestoppt = false;
    bool SatzBeendet = false;
    FixText<4> VolleText;
    std::int16_t Volle = 0;
    FixText<4> AbrText;
    std::int16_t Abr = 0;
    FixText<4> FehlerText;
    std::uint8_t Fehler = 0;
    FixText<4> GesamtText;
    std::int16_t Gesamt = 0;
    FixText<5> TotalText;
    std::int16_t Total = 0;
    Array1<FixText<11>, 3> VolleZeilen;
    Array1<FixText<11>, 3> AbrZeilen;
    Array1<TZeilensumme, 3> Zeilensummen;
    std::uint8_t Wurfnummer = 0;
    FixText<4> Wurfnummertext;
    FixText<51> VolleWuerfe;
    FixText<51> AbrWuerfe;
    Array1<bool, 100> WurfGedruckt{};
    std::uint8_t Restwuerfe = 0;
    FixText<4> RestwuerfeText;
    std::uint8_t Abraeumzaehler = 0;
    std::uint8_t Satzteil = 0;
    bool Foul = false;
    bool KeinNeuerWurf = false;
    std::uint8_t StatusA = 0;
    std::uint8_t StatusB = 0;
    std::int16_t Statuswort = 0;
    Array1<bool, 28> Lampen{};
    FixText<4> GesamtZiffern;
    FixText<2> HolzZiffern;
    FixText<3> WurfZiffern;
    FixText<2> Ziffern230;
    FixText<3> VorwahlZiffern;
    std::int16_t Druckspalte = 0;
    std::int16_t Wurfspalte = 0;
    bool Wurfmarke1 = false;
    bool Wurfmarke100 = false;
    std::uint8_t Holz = 0;
    std::int16_t Kegelbild = 0;
    std::int16_t Wurfflags = 0;
    bool WurfDa = false;
    std::int32_t Wurfzeit = 0;         // tenths of a minute
    bool Wurfmarke2 = false;
    bool Ruecksetzen = false;
    bool Aktualisieren = false;
    bool FortsetzenNachProbe = false;
};

inline constexpr int BahnenMax = 16;

inline Array1<TBahnZustand, BahnenMax> Bahnen = [] {
    Array1<TBahnZustand, BahnenMax> a;
    for (int n = 1; n <= BahnenMax; ++n)
        a[n].Bahn = static_cast<std::uint8_t>(n);
    return a;
}();

// Lane masks, bit n-1 = lane n.
inline std::uint16_t EinschaltenMaske = 0;
inline std::uint16_t StartMaske = 0;
inline std::uint16_t SatzbeginnMaske = 0;
inline std::uint16_t DruckerFehlerMaske = 0;
inline std::uint16_t DruckerPruefMaske = 0;
inline std::uint16_t DruckerStatusMaske = 0;
inline Array1<std::int32_t, BahnenMax> BahnWartezeit{};
inline Array1<std::int32_t, BahnenMax> DruckerWartetakte{};
inline Array1<bool, BahnenMax> BahndruckerEin{};

// A throw of a running slot waits for Timer2; no frame is read meanwhile.
inline bool WurfWirdVerarbeitet = false;
// A training throw kind was sent; keyed values 225-227 are its echo until the next throw.
inline bool WertEchoSperre = false;

constexpr std::uint16_t BahnBit(int bahn) { return static_cast<std::uint16_t>(1u << (bahn - 1)); }
constexpr void BahnBitLoeschen(std::uint16_t &maske, int bahn) { maske = static_cast<std::uint16_t>(maske & ~BahnBit(bahn)); }

// Pins of a pin word: the low nibble of a keyed value (0x2000), else the fallen pins 1..9.
int KegelAusBild(int wurfbild);

void BahnWurfmeldungQuittieren(int bahn);
void BahnErgebnisLoeschen(int bahn);
// All 16 lanes back to their initial state, lane numbers set; masks and flags cleared.
void BahnenZuruecksetzen();

// Lanes whose start sequence runs (switch-on, start or set begin pending).
inline std::uint16_t BahnenImStart()
{
    return static_cast<std::uint16_t>(EinschaltenMaske | StartMaske | SatzbeginnMaske);
}
