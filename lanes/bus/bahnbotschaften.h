#pragma once
// The lane-bus vocabulary: builders of every message the PC sends, builders of the lane side's
// messages (for the simulator and tests), the three routines that queue value, name and picture
// messages, a decoder that takes a lane's frame apart (receive path, tests) and one that names a
// frame for the log.
#include "foundation/bahnnachricht.h"

#include <QString>
#include <cstdint>
#include <initializer_list>

// Sub-codes of the game commands [34, c, …] from the PC.
enum TBahnBefehl : std::uint8_t {
    BefehlWurfzeit = 72,        // 'H' hi, lo
    BefehlVolle = 81,           // 'Q'
    BefehlAbraeumen = 82,       // 'R'
    BefehlZeitStop = 84,        // 'T'
    BefehlZeitfunktion = 85,    // 'U'
    BefehlZeitStart = 86,       // 'V'
    BefehlZeitStart12 = 87,     // 'W'
    BefehlZeitStop12 = 88,      // 'X'
    BefehlDurchgangEnde = 89,   // 'Y'
    BefehlProbeTaste = 90,      // 'Z'
    BefehlProbeWuerfe = 91,     // '[' n, f
    BefehlProbeZeit = 92,       // m, f
    BefehlProbeEnde = 95,       // '_'
    BefehlAufbau = 97,          // 'a' v, a, t, f
    BefehlUebertrittAus = 98,   // 'b'
    BefehlUebertrittEin = 99,   // 'c'
    BefehlUebertritt = 100,     // 'd'
    BefehlVerwarnung = 101,     // 'e'
    BefehlVerwarnungZurueck = 102, // 'f'
    BefehlLaeuft = 109,         // 'm'
    BefehlStoppt = 110,         // 'n'
    BefehlFehler = 113,         // 'q'
    BefehlUngueltig = 114,      // 'r'
    BefehlDurchlaeufer = 128,
};

// Key events [34, c, …] from a lane.
enum TBahnTaste : std::uint8_t {
    TasteAuswechslung = 66,     // 'B'
    TasteWurfzeit = 72,         // 'H'
    TasteZeitGestoppt = 84,     // 'T'
    TasteZeitLaeuft = 86,       // 'V'
    TasteRuecksetzen = 89,      // 'Y'
    TasteProbeEnde = 95,        // '_'
    TasteVerwarnung = 101,      // 'e'
    TasteVerwarnungZurueck = 102, // 'f'
    TasteFehler = 113,          // 'q'
    TasteUngueltig = 114,       // 'r'
    TasteAbbruch = 116,         // 't'
    TasteWiederherstellen = 117, // 'u'
    TasteWurfZurueck = 129,
};

// A frame of 1..8 bytes (identifier left 0).
TBahnNachricht BahnRahmen(std::initializer_list<std::uint8_t> daten);

// PC to a lane.
namespace Botschaft {
TBahnNachricht ZustandEnde();                                      // [2, 27]
TBahnNachricht Spielkennung(std::uint8_t kennung);                 // [3, k]
TBahnNachricht Spielende();                                        // [4]
TBahnNachricht Spielerinfo(const QByteArray &zeichen);             // [6, k, c1 … ck], k ≤ 6
TBahnNachricht SpielkennungFragen();                               // [10]
TBahnNachricht Spielkennung12(std::uint8_t kennung);               // [12, k]
TBahnNachricht Taste(std::uint8_t k);                              // [13, k]
TBahnNachricht Kegelbild(std::uint16_t maske);                     // [13, 176, lo, hi]
TBahnNachricht VersionFragen();                                    // [14]
TBahnNachricht SpielLaeuftBereits();                               // [29]
TBahnNachricht Aufbau30(std::uint8_t minuten, std::uint8_t wuerfe, std::uint8_t wurf1, std::uint8_t wurf2,
                        std::uint8_t wurfzeit);                    // [30, …]
TBahnNachricht Morvakbild(std::uint16_t maske);                    // [33, lo, hi]
TBahnNachricht Befehl(std::uint8_t c);                             // [34, c]
TBahnNachricht Befehl(std::uint8_t c, std::initializer_list<std::uint8_t> werte);   // [34, c, …]
TBahnNachricht Wert(std::uint8_t code, std::initializer_list<std::uint8_t> ziffern); // [35, code, …]
TBahnNachricht EinheitAnmelden(std::uint8_t einheit);             // [36, u]
TBahnNachricht EinheitAbmelden(std::uint8_t einheit);             // [37, u]
TBahnNachricht Einschalten();                                      // [38]
TBahnNachricht Ausschalten();                                      // [39]
TBahnNachricht SpielUebernehmen();                                 // [41]
TBahnNachricht StatusFragen();                                     // [42]
TBahnNachricht Sektion(std::uint8_t s);                            // [43, s]
TBahnNachricht Vorgabe44(std::uint8_t code, std::uint8_t wert);    // [44, code, v]
TBahnNachricht Kegelbild65(std::uint16_t maske);                   // [65, hi, lo]
TBahnNachricht Auswechslung(std::uint8_t s);                       // [66, s]
TBahnNachricht DruckerBeiSpielstart();                             // [75]
TBahnNachricht Bahndrucker(bool ein);                              // [76] / [77]
TBahnNachricht Spielernummer(std::uint8_t p);                      // [230, p]
TBahnNachricht MannschaftTotal(bool heim, std::uint16_t total);    // [211|212, hi, lo]
// The variant-dependent messages (variants 0, 3, 4 use the Brandel codes, 1 and 2 the Morvak ones).
TBahnNachricht Korrektur(int steuerung, std::uint8_t wurf, std::uint8_t alt, std::uint8_t neu);   // [35, 233|169, i, o, c]
TBahnNachricht Spielername(int steuerung, int teil, std::uint8_t pos, const QByteArray &sechsZeichen);   // [234+t|170+t, pos, …]
TBahnNachricht Datum(int steuerung, const QByteArray &sechsZeichen);   // [238|174, d, d, m, m, y, y]
TBahnNachricht Uhrzeit(int steuerung, const QByteArray &sechsZeichen); // [239|175, h, h, n, n, s, s]
TBahnNachricht MannschaftsanzeigeEin(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);   // [236, a, b, c, d]
TBahnNachricht MannschaftsanzeigeAus();                            // [237]
} // namespace Botschaft

// PC to the name and team displays.
namespace Anzeigebotschaft {
TBahnNachricht Text(int einheit, int offset, const QByteArray &sechsZeichen);   // [234, (u·16 | (o+1)) & 0xFF, …]
TBahnNachricht Ein(std::uint8_t einheit);                          // [236, u]
TBahnNachricht Aus(std::uint8_t einheit);                          // [237, u]
TBahnNachricht Aufbau(std::uint8_t anzahl, std::uint8_t breite);   // [238, n, w]
TBahnNachricht Helligkeit(std::uint8_t h);                         // [239, h]
} // namespace Anzeigebotschaft

// Lane to the PC (the lane side of the simulator).
namespace Meldung {
TBahnNachricht Wurf(std::uint8_t lo, std::uint8_t hi, std::uint8_t flags);                 // [1, lo, hi, f]
TBahnNachricht Wurf(std::uint8_t lo, std::uint8_t hi, std::uint8_t flags, std::uint16_t zeit); // + th, tl
TBahnNachricht UebernommenLaeuft(std::uint8_t runde);              // [3, r]
TBahnNachricht Spielkennung(std::uint8_t kennung);                 // [10, code]
TBahnNachricht Einstellanfrage();                                  // [13, 218]
TBahnNachricht Version(std::uint8_t teil, const QByteArray &sechsZeichen);   // [14, part, …]
TBahnNachricht Taste(std::uint8_t c);                              // [34, c]
TBahnNachricht Taste(std::uint8_t c, std::uint8_t hi, std::uint8_t lo);
TBahnNachricht Wert(std::uint8_t code, std::uint8_t d1, std::uint8_t d2, std::uint8_t d3, std::uint8_t d4 = 0);
TBahnNachricht Einheitfrage();                                     // [36]
TBahnNachricht Ein();                                              // [38]
TBahnNachricht Aus();                                              // [39]
TBahnNachricht Uebergabe();                                        // [41]
TBahnNachricht Status(std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4);   // [42, …]
TBahnNachricht Zustandsfrage();                                    // [45]
TBahnNachricht DruckerFehler();                                    // [74]
TBahnNachricht Drucker(bool ein);                                  // [76] / [77]
TBahnNachricht Uebernahmedaten(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);   // [230, a, b, c, d]
} // namespace Meldung

// A lane's frame with its values taken apart as the PC reads them in a control variant.
struct TBahnMeldungWerte {
    int Opcode = 0;
    int Untercode = -1;             // [13, k], [14, part], [34, c], [35, code]; -1 none
    std::uint16_t Kegelbild = 0;    // throw: pin word with 0x4000
    std::uint8_t Wurfflags = 0;     // throw: flag byte
    int Wurfzeit = -1;              // throw, [34, 'H']: tenths of a minute; -1 not sent
    int Wert = -1;                  // [10, code], [3, r], [35, …] in its variant's digits
    int Gesamt = -1, Total = -1;    // variant 1: [35, count, gh, gl, th, tl]
    QByteArray Zeichen;             // [14, part, 6 characters]
    std::uint8_t Status[4] = {};    // [42, b1 … b4], [230, a … d]
};
TBahnMeldungWerte BahnMeldungZerlegen(const TBahnNachricht &rahmen, int steuerung);

// Queue routines of the catalogue (control variant and PC unit from the settings).
void BahnWertSenden(int bahn, std::uint8_t code, const QString &text);
void SpielernameSenden(int bahn);
void BahnVollesBildStellen(int bahn);

// The pin word of a throw [1, lo, hi, …] in the given control variant, with 0x4000 set.
std::uint16_t WurfbildAusBytes(int steuerung, std::uint8_t lo, std::uint8_t hi);

// A German name of the message for the log and the tests: "Wurf", "Bahn ein", … `vonBahn`
// tells lane-to-PC frames from PC-to-lane frames.
QString BahnNachrichtBezeichnung(const TBahnNachricht &rahmen, bool vonBahn);
