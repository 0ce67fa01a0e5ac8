#pragma once
// Bit timing of an SJA1000-type controller (8 MHz bit-time clock) in register notation:
// BTR0 = SJW-1 (bits 6-7) | prescaler-1 (bits 0-5); BTR1 = samples (bit 7) | TSEG2-1 (bits 4-6)
// | TSEG1-1 (bits 0-3).
#include <cstdint>

inline constexpr double CanTimingTakt = 8'000'000.0;

// The choices of the timing dialog, each as its list index (0-based).
struct TCanTimingWahl {
    int Frequenzteiler = 0;   // 0..7 of the list 1..8 (register bits 0-5 keep higher values)
    int Sjw = 0;              // 0..3
    int Timing1 = 0;          // 0..15
    int Timing2 = 0;          // 0..7
    int Samples = 0;          // 0: one sample, 1: three
};

TCanTimingWahl CanTimingAusRegistern(std::uint8_t btr0, std::uint8_t btr1);
void CanTimingNachRegistern(const TCanTimingWahl &w, std::uint8_t &btr0, std::uint8_t &btr1);

// Bit rate in bit/s and sample point in percent of the bit time that the registers give.
double CanBitrate(std::uint8_t btr0, std::uint8_t btr1);
double CanAbtastpunkt(std::uint8_t btr0, std::uint8_t btr1);
