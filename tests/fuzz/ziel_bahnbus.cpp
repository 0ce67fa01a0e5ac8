// The lane bus's receive path: any bytes as frames from the lanes into a running team game or
// individual competition on the lane simulator (loopback adapter, real engine). Each frame is
// 10 bytes: the lane (bits 0-3) and whether the frame bypasses the lane's identifier (bit 6,
// then bytes 0-1 give any identifier), the data length (0 to 8), then 8 data bytes.
#include "fuzzziel.h"

#include "engine/live/einzelwettbewerb.h"
#include "engine/live/mannschaftsspiel.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "lanes/bus/bahnbus.h"
#include "live/livespiel.h"

#include <memory>

FUZZ_ZIEL(bahnbus)
{
    if (groesse < 1)
        return 0;
    const bool einzel = daten[0] & 1;
    TLiveSpiel s;
    if (einzel) {
        s.EinzelwettbewerbAnlegen();
        EinzelwettbewerbStarten(1);
    } else {
        s.MannschaftsspielAnlegen();
        MannschaftsspielStarten(1);
    }
    s.Takt(4);
    int rahmen = 0;
    for (std::size_t i = 1; i + 10 <= groesse && rahmen < 64; i += 10, ++rahmen) {
        const std::uint8_t *r = daten + i;
        TBahnNachricht n;
        n.Laenge = static_cast<std::uint8_t>(r[1] % 9);
        for (int k = 0; k < 8; ++k)
            n.Daten[static_cast<std::size_t>(k)] = k < n.Laenge ? r[2 + k] : 0;
        if (r[0] & 0x40) {
            n.Kennung = (r[0] & 0x07) << 8 | r[2];   // any 11-bit identifier
            s.Umgebung.Adapter->Einspeisen(n);
        } else {
            s.Umgebung.Simulator->Roh((r[0] & 0x0F) + 1, n);
        }
        s.Takt(r[0] & 0x80 ? 3 : 1);
    }
    s.Takt(2);
    s.Verwerfen();
    return 0;
}

FUZZ_SAAT(bahnbus)
{
    // throws on both lanes and the set ends, as the live tests play them
    auto rahmen = [](int bahn, std::initializer_list<int> bytes) {
        QByteArray r(10, '\0');
        r[0] = static_cast<char>(bahn - 1);
        r[1] = static_cast<char>(bytes.size());
        int k = 2;
        for (int b : bytes)
            r[k++] = static_cast<char>(b);
        return r;
    };
    auto wurf = [&](int bahn, int kegel) { return rahmen(bahn, {1, kegel & 0xFF, kegel >> 8, 0}); };
    QByteArray spiel(1, '\0');
    spiel += wurf(1, 0x01FF) + wurf(1, 0x001F) + wurf(1, 0x0003) + wurf(2, 0x000F) + wurf(2, 0) + wurf(2, 0x003F);
    spiel += rahmen(1, {34, 116}) + rahmen(2, {34, 116}) + rahmen(1, {13, 218}) + rahmen(1, {36}) + rahmen(2, {45});
    SaatSchreiben(ordner, QStringLiteral("mannschaftsspiel"), spiel);
    QByteArray einzel(1, '\1');
    einzel += wurf(1, 0x01FF) + wurf(2, 0x0007) + rahmen(1, {1, 0x3F, 0, 0, 0, 50}) + rahmen(1, {34, 116}) + rahmen(2, {34, 116});
    SaatSchreiben(ordner, QStringLiteral("einzelwettbewerb"), einzel);
}
