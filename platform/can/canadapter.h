#pragma once
// One CAN adapter of the lane bus: open with bit timing, write a frame, read one frame, status,
// close. The lane subsystem drives exactly one of these at a time.
#include "foundation/bahnnachricht.h"

#include <QString>
#include <cstdint>

struct TCanOeffnung {
    std::uint8_t Btr0 = 0;          // bit timing, SJA1000 register notation
    std::uint8_t Btr1 = 0;
};

// Bus state as the adapter reports it.
enum class TCanBusLage { Geschlossen, Aktiv, Warnung, Passiv, BusAus };

class ICanAdapter {
public:
    virtual ~ICanAdapter() = default;
    // Opens the adapter; false with Fehlertext() set when it cannot. Never throws.
    virtual bool Oeffnen(const TCanOeffnung &timing) = 0;
    // Hands one frame to the adapter; true when accepted.
    virtual bool Schreiben(const TBahnNachricht &rahmen) = 0;
    // Takes one received frame; false when none is waiting. `Flags` is 0 for a data frame.
    virtual bool Lesen(TBahnNachricht &rahmen) = 0;
    virtual TCanBusLage Lage() const = 0;
    virtual void Schliessen() = 0;
    virtual bool Offen() const = 0;
    // The adapter's name and the reason of the last failure (empty when none).
    virtual QString Kartenname() const = 0;
    virtual QString Fehlertext() const = 0;
};

// Flag value of a frame that is not a data frame (remote or error frame); the receive path skips it.
inline constexpr std::uint8_t CanKeinDatenrahmen = 0x80;
