#pragma once
// Encoding of one throw (pin word and flag word), pin lists and masks, pin-picture tests and
// the two vocabularies of throw kinds. Pure functions; the set-record forms are in wurf.h.
#include <QString>
#include <array>
#include <cstdint>

namespace Wurfbit {
// Pin word
inline constexpr std::uint16_t KegelMaske = 0x01FF;
inline constexpr std::uint16_t Eingegeben = 0x2000;   // keyed value: bits 0-3 hold the pins
inline constexpr std::uint16_t Geworfen = 0x4000;     // position used
// Flag word
inline constexpr std::uint16_t ZaehltNicht = 0x0001;
inline constexpr std::uint16_t Uebertritt = 0x0002;
inline constexpr std::uint16_t Abgeraeumt = 0x0004;
inline constexpr std::uint16_t Korrektur = 0x0010;
inline constexpr std::uint16_t KeinWurf = 0x0020;
inline constexpr std::uint16_t Fehler = 0x0040;
inline constexpr std::uint16_t Verwarnung = 0x0080;
inline constexpr std::uint16_t ZeitGeaendert = 0x0100;
inline constexpr std::uint16_t Ungueltig = 0x0200;
} // namespace Wurfbit

// Event bits of a throw (one byte) in the order of their letters.
namespace Ereignisbit {
inline constexpr std::uint8_t F = 0x01, N = 0x02, U = 0x04, V = 0x08, A = 0x10, K = 0x20, W = 0x40, Z = 0x80;
}

// Pins of a throw: the low nibble of a keyed value, else the fallen pins 1-9.
std::uint8_t HolzAusKegelbild(std::uint16_t wurfbild);

// Derived values of one throw position.
struct TWurfwerte {
    std::uint8_t Holz = 0;
    std::uint8_t Fehlwurf = 0;
    std::uint8_t Ungueltig = 0;
    std::uint8_t Ereignis = 0;
};
TWurfwerte WurfwerteBerechnen(std::uint16_t wurfbild, std::uint16_t wurfstatus);
// The letters of the event bits, concatenated in table order ("FNÜVAKWZ").
QString EreignisText(std::uint8_t ereignis);

// One item of a throw list: "16401.0" for a thrown position, " . " otherwise.
QString WurflisteEintrag(std::uint16_t wurfbild, std::uint16_t wurfstatus);

// Pin lists such as "1-2-5".
std::array<std::uint8_t, 10> KegellisteLesen(const QString &liste);   // element n = pin n (1-9); 0 unused
std::uint16_t KegellisteMaske(const QString &liste);
QString KegelmaskeText(std::uint16_t maske);

// Alley throw on a requested side: left = pins 1 and 2, right = pins 1 and 3 fell.
bool GassenwurfPruefen(std::uint16_t wurfbild, bool links, bool rechts);
// Pin-picture test of the clearing statistics: a standing before the throw, b fallen.
bool KegelbildVergleichen(std::uint16_t a, std::uint16_t b);

// Kinds of a training throw: 0 "Volle", 1 "Abräumen", 2 "Abräumen Folgewurf".
int WurfartNummer(const QString &text);
QString WurfartText(int nummer);

// Kind of a part of a set (0-8). Outside 0-8 the text is left unchanged and false returned.
bool TrainingswurfartText(int art, QString &text);
bool TrainingswurfartKurz(int art, QString &text);
// Lane command code of a set-part kind (199 full, 198 clearing, 197 wreath) and side (0-2).
int TrainingswurfartCode(int art);
int TrainingswurfartSeite(int art);

// One per-throw row of a training programme: 50 numbers joined by ",".
QString TrainingszeileText(const std::array<std::uint16_t, 51> &werte);   // elements 1-50
void TrainingszeileLesen(const QString &text, std::array<std::uint16_t, 51> &werte);
void TrainingswerteLesen(const QString &text, std::array<std::int32_t, 9> &werte);   // elements 1-8
