#pragma once
// One lane-bus frame: the entries of the lane send queues, the HTTP relay and the lane log.
#include <array>
#include <cstdint>

struct TBahnNachricht {
    std::int32_t Kennung = 0;          // CAN identifier
    std::uint8_t Flags = 0;
    std::uint8_t Laenge = 0;           // 1..8 data bytes used
    std::array<std::uint8_t, 8> Daten{}; // Daten[0] is the opcode
    bool operator==(const TBahnNachricht &) const = default;
};
