#pragma once
// The lane side of the lane bus: sixteen simulated lane units that answer the PC's
// frames and send throws, keys, values, status and requests on command. It speaks through a
// send function, so it runs on the loopback adapter or on a virtualcan device alike.
#include "foundation/array1.h"
#include "foundation/bahnnachricht.h"

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <vector>

class TBahnSimulator {
public:
    struct TEinheit {
        bool Antwortet = true;       // answers [38] with [38]
        bool Ein = false;
        int PcEinheit = 0;           // unit announced with [36, u]
        std::uint8_t Spielkennung = 0;   // answer to [10]
        std::array<std::uint8_t, 4> Status{};   // answer to [42]
        QByteArray Steuerversion = "ST-1.00-2026";
        QByteArray Kommversion = "KO-2.10-2026";
        std::vector<TBahnNachricht> Empfangen;  // every frame the PC sent to this lane
    };

    explicit TBahnSimulator(std::function<void(const TBahnNachricht &)> senden, int steuerung = 0);

    // A frame from the PC (any identifier; frames not for a lane are kept in `Sonstige`).
    void Empfangen(const TBahnNachricht &rahmen);

    // Lane-side events.
    void Wurf(int bahn, std::uint16_t kegel, std::uint8_t flags = 0);
    void WurfMitZeit(int bahn, std::uint16_t kegel, std::uint8_t flags, std::uint16_t zehntel);
    void SpielvorgabeAnfordern(int bahn);                   // [13, 218]
    void EinheitFragen(int bahn);                           // [36]
    void Taste(int bahn, std::uint8_t c);                   // [34, c]
    void Wert(int bahn, std::uint8_t code, std::uint8_t d1, std::uint8_t d2, std::uint8_t d3, std::uint8_t d4 = 0);
    void StatusMelden(int bahn);                            // [42, …] of the unit
    void ZustandAnfordern(int bahn);                        // [45]
    void Roh(int bahn, const TBahnNachricht &rahmen);      // any frame from the lane

    TEinheit &Einheit(int bahn) { return m_einheiten[bahn]; }
    std::vector<TBahnNachricht> Sonstige;
    int Steuerung;

private:
    void senden(int bahn, const TBahnNachricht &rahmen);
    std::function<void(const TBahnNachricht &)> m_senden;
    Array1<TEinheit, 16> m_einheiten;
};
