#pragma once
// The register pair as the kernel's CAN bit timing, and a small rtnetlink access that sets it on
// a SocketCAN interface (down, set, up) or reads its bit rate back.
#include <QString>
#include <cstdint>
#include <memory>

struct TCanKernelTiming {
    std::uint32_t Bitrate = 0;        // bit/s, rounded
    std::uint32_t Abtastpunkt = 0;    // tenths of a percent of the bit time, as the kernel counts
    std::uint32_t Tq = 0;             // time quantum in ns
    std::uint32_t PropSeg = 0;        // PropSeg + PhaseSeg1 = TSEG1
    std::uint32_t PhaseSeg1 = 0;
    std::uint32_t PhaseSeg2 = 0;
    std::uint32_t Sjw = 0;
    std::uint32_t Brp = 0;
    bool DreifachAbtastung = false;
    bool operator==(const TCanKernelTiming &) const = default;
};

TCanKernelTiming CanKernelTiming(std::uint8_t btr0, std::uint8_t btr1);

class ICanNetlink {
public:
    virtual ~ICanNetlink() = default;
    // Sets the timing on a CAN interface: down, set, up. 0 or the errno of the refused step;
    // EOPNOTSUPP, untouched, for an interface without CAN bit timing.
    virtual int BittimingSetzen(const QString &schnittstelle, const TCanKernelTiming &timing) = 0;
    // The interface's bit rate (0 when none is set); -1 when it is no CAN interface with a bit
    // timing (virtual CAN, missing) or cannot be read.
    virtual long long BitrateLesen(const QString &schnittstelle) = 0;
};

std::unique_ptr<ICanNetlink> CanNetlinkErzeugen();

// The shell command that sets the rate by hand.
QString CanBitrateBefehl(const QString &schnittstelle, std::uint32_t bitrate);
