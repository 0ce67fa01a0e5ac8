#pragma once
// Ranges of the numeric slot fields that competition files, the stored parameter lists of games,
// teams and players and the stored throw presets carry. A value outside its range refuses the
// file or the list, so that no later computation (throw times in tenths, timer intervals in
// milliseconds, lane plans) can overflow. Where the field has a defined range it is used;
// otherwise the width of the field (byte, word, int; a real as a 32-bit float).
#include "foundation/records_wettk.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

struct TWertebereich {
    qint64 von = std::numeric_limits<qint32>::min();
    qint64 bis = std::numeric_limits<qint32>::max();
    constexpr bool enthaelt(qint64 wert) const { return wert >= von && wert <= bis; }
};

namespace Wertebereich {

// The width of an integer field.
template <typename T>
constexpr TWertebereich Breite()
{
    using U = std::remove_cv_t<std::remove_reference_t<T>>;
    if constexpr (std::is_enum_v<U>)
        return Breite<std::underlying_type_t<U>>();
    else
        return {static_cast<qint64>(std::numeric_limits<U>::min()), static_cast<qint64>(std::numeric_limits<U>::max())};
}

inline constexpr TWertebereich Ganzzahl = Breite<qint32>();
inline constexpr TWertebereich Byte = Breite<quint8>();
inline constexpr TWertebereich Wort = Breite<quint16>();

// Throw kind: index into the throw-kind list, -1 none (part 1 has ten entries).
inline constexpr TWertebereich Wurfwahl{-1, 9};
// Throws of a part of a set: the editor's three digits.
inline constexpr TWertebereich Wuerfe{0, 999};
// Clearing throws of a part: one digit, 0 never.
inline constexpr TWertebereich WurfAbr{0, 9};
// Throw time of a set in minutes: three digits.
inline constexpr TWertebereich Wurfzeit{0, 999};
// Sets before a lane change: 1, 2 or 4; 0 before a preset was taken.
inline constexpr TWertebereich SaetzeProWechsel{0, 4};
// Set mode 1 to 5, 0 none chosen.
inline constexpr TWertebereich Satzart{0, 5};
// Players per team 0 to 10; a team has ten member places.
inline constexpr TWertebereich SpielerJeMannschaft{0, 10};
// Lane-coordination choice: its item index 0 to 3, -1 none chosen.
inline constexpr TWertebereich Bahnkoordination{-1, 3};
// Start kind of an individual competition 0 to 5.
inline constexpr TWertebereich Startart{0, 5};
// Throws of a Sudden Victory: its 50 throw positions.
inline constexpr TWertebereich SuddenVictoryWuerfe{0, 50};
// Seconds before an automatic lane change: one or two digits.
inline constexpr TWertebereich Bahnwechselwarten{0, 99};
// A TCP port.
inline constexpr TWertebereich Port{0, 65535};
// Upload code of the live website and the live ticker: n >= 1 every n minutes,
// negative values by sets and player changes, 0 off. The minutes stop where a 32-bit timer
// of milliseconds ends (35,791 minutes, 24.8 days).
inline constexpr TWertebereich Aktualisierung{std::numeric_limits<qint32>::min(),
                                              std::numeric_limits<qint32>::max() / 60000};
// Modes of the web settings: live website 1-3, web report 1-2, result service
// 1-3, game fetch 1-2; 0 when never set.
inline constexpr TWertebereich WebUpdateArt{0, 3};
inline constexpr TWertebereich WebberichtArt{0, 2};
inline constexpr TWertebereich WebergebnisArt{0, 3};
inline constexpr TWertebereich WebspielArt{0, 2};
// Screens of the large display (bits of screens 1-5) and display PCs of the info display
// (bits of displays 1-4).
inline constexpr TWertebereich Grossanzeigen{0, 31};
inline constexpr TWertebereich Infoanzeigen{0, 15};
// Point size of a display font.
inline constexpr TWertebereich Schriftgroesse{0, 1000};
// An index of a starter (team substitutes, replaced and replacing starters, line-up position):
// 1 to 300, 0 none.
inline constexpr TWertebereich Starterindex{0, MaxStarter};
// A stored substitute of a team game's list: above 0 a starter index, 0 or below none (the
// reader keeps the field then).
inline constexpr TWertebereich ErsatzZeile{std::numeric_limits<qint32>::min(), MaxStarter};
// A lane of a set: 1 to 16, 0 not played.
inline constexpr TWertebereich Bahn{0, MaxBahnen};

// A throw time of `minuten` in tenths of a minute, computed in 64 bits, held in 32.
inline qint32 Zehntelminuten(qint64 minuten)
{
    const qint64 z = minuten * 10;
    return static_cast<qint32>(std::clamp<qint64>(z, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// A timer interval of `minuten` in milliseconds, computed in 64 bits: at least 1 ms, at most what
// a 32-bit timer holds.
inline int MinutenMs(qint64 minuten)
{
    return static_cast<int>(std::clamp<qint64>(minuten * 60000, 1, std::numeric_limits<int>::max()));
}

// A real field: a finite number that a 32-bit float holds.
inline bool RealErlaubt(double wert)
{
    return std::isfinite(wert) && std::fabs(wert) <= static_cast<double>(FLT_MAX);
}

} // namespace Wertebereich
