#pragma once
// Bus rates of the lane bus and the bit-timing register pair each one sets (SJA1000-type
// controller at 16 MHz). Shared by the start-up, the options dialog, the set-up wizard and the
// adapter drivers.
#include <array>
#include <cstdint>

struct TCanRate {
    const char *Text;    // list entry of the rate choice
    std::uint8_t Btr0;
    std::uint8_t Btr1;
};

inline constexpr std::array<TCanRate, 8> CanRatenTabelle{{
    {"1 MBaud (23)", 0x00, 0x23},
    {"1 MBaud (14)", 0x00, 0x14},
    {"800 kBaud", 0x00, 0x16},
    {"500 kBaud", 0x00, 0x2B},
    {"250 kBaud", 0x01, 0x2B},
    {"125 kBaud", 0x03, 0x2B},
    {"100 kBaud", 0x03, 0x2F},
    {"50 kBaud", 0x07, 0x2F},
}};

inline constexpr int CanRatenAnzahl = static_cast<int>(CanRatenTabelle.size());

// The timing pair of rate index `index` (0..7); any other index gives 0/0 and false.
constexpr bool CanRateTiming(int index, std::uint8_t &btr0, std::uint8_t &btr1)
{
    if (index < 0 || index >= CanRatenAnzahl) {
        btr0 = 0;
        btr1 = 0;
        return false;
    }
    btr0 = CanRatenTabelle[static_cast<std::size_t>(index)].Btr0;
    btr1 = CanRatenTabelle[static_cast<std::size_t>(index)].Btr1;
    return true;
}

// Configured timing bytes both 0: they are taken from the rate table for `takt`; otherwise a
// fine-tuned pair stays as it is. Returns whether the table was used.
constexpr bool CanTimingVorgeben(int takt, std::uint8_t &takt0, std::uint8_t &takt1)
{
    if (takt0 != 0 || takt1 != 0)
        return false;
    return CanRateTiming(takt, takt0, takt1);
}
