/*
 * Packs and unpacks the BTR0/BTR1 register pair as dialog indices and derives bit rate and sample
 * point from the same fields. Registers hold prescaler and segments minus one, so indices pass
 * through unchanged and only the calculations add one.
 */
#include "platform/can/cantiming.h"

TCanTimingWahl CanTimingAusRegistern(std::uint8_t btr0, std::uint8_t btr1)
{
    TCanTimingWahl w;
    w.Frequenzteiler = btr0 & 0x3F;
    w.Sjw = (btr0 >> 6) & 0x03;
    w.Timing1 = btr1 & 0x0F;
    w.Timing2 = (btr1 >> 4) & 0x07;
    w.Samples = (btr1 >> 7) & 0x01;
    return w;
}

void CanTimingNachRegistern(const TCanTimingWahl &w, std::uint8_t &btr0, std::uint8_t &btr1)
{
    btr0 = static_cast<std::uint8_t>(((w.Sjw & 0x03) << 6) | (w.Frequenzteiler & 0x3F));
    btr1 = static_cast<std::uint8_t>(((w.Samples & 0x01) << 7) | ((w.Timing2 & 0x07) << 4) | (w.Timing1 & 0x0F));
}

namespace {
int quantenProBit(std::uint8_t btr1)
{
    const int tseg1 = (btr1 & 0x0F) + 1;
    const int tseg2 = ((btr1 >> 4) & 0x07) + 1;
    return 1 + tseg1 + tseg2;
}
} // namespace

double CanBitrate(std::uint8_t btr0, std::uint8_t btr1)
{
    const int teiler = (btr0 & 0x3F) + 1;
    return CanTimingTakt / (teiler * quantenProBit(btr1));
}

// The sample point lies after the sync quantum and TSEG1. BTR1 0x1C gives 1 + 13 + 2 = 16 quanta
// and 14 / 16 = 87.5 %.
double CanAbtastpunkt(std::uint8_t btr0, std::uint8_t btr1)
{
    const int tseg1 = (btr1 & 0x0F) + 1;
    return 100.0 * (1 + tseg1) / quantenProBit(btr1);
}
