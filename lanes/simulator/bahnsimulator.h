#pragma once
// The lane side of the lane bus: sixteen simulated lane units that answer the PC's
// frames and send throws, keys, values, status and requests on command. It speaks through a
// send function, so it runs on the loopback adapter or on a virtualcan device alike. With
// pictures of a set the units also play the sets the PC sets up, in every control variant.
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

    // The set a lane plays: practice first, then the throws of the set, then the set's end.
    struct TSatzlauf {
        int Probe = 0;          // practice throws left
        int ProbeTakte = 0;     // ticks of practice by time left
        int Wuerfe = 0;         // throws of the set left
        int Nummer = 0;         // throws of the set thrown
        bool Ende = false;      // the last throw is out: the set's end follows
        bool Gehalten = false;  // stopped by the PC ([34, 'n'])
        int Anlauf = 0;         // ticks until a lane without a set-up asks for it ([13, 218])
        int NachProbe = 0;      // variant 2: throws of the set that follows the practice
        bool Weiter = false;    // variant 1: runs again after its set ([34, 'm'])
        bool Eingeschaltet = false; // variant 1: switched on ([38]) since the last set began
        bool Vorgemerkt = false; // variant 1: the set-up came before the block's parameters
        int Block = 0;          // variant 1: first lane of the block whose parameters the lane plays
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

    // One tick of play: every lane that plays (switched on, not stopped) throws once, or ends
    // its practice or its set. Nothing without pictures.
    void Takt();
    bool Spielt(int bahn) const;   // the lane has practice or a set before it

    TEinheit &Einheit(int bahn) { return m_einheiten[bahn]; }
    const TSatzlauf &Satzlauf(int bahn) const { return m_saetze[bahn]; }
    std::vector<TBahnNachricht> Sonstige;
    int Steuerung;
    // The k-th throw of a set shows the k-th picture (from the first again after the last).
    std::vector<std::uint16_t> Satzbilder;
    int TaktMs = 120;      // length of a tick: a practice minute lasts a second of ticks
    int Bahnen = 16;       // lanes 1 … Bahnen play

private:
    // The parameters of a team's lane block, sent to its first lane (variant 1).
    struct TBlockvorgabe {
        int ProbeWuerfe = 0, ProbeMinuten = 0, Wurf1 = 0, Wurf2 = 0, Bahnen = 1;
        bool Gesetzt = false;   // the block's game code closed the parameters
    };

    void senden(int bahn, const TBahnNachricht &rahmen);
    void spielen(int bahn, const TBahnNachricht &r);
    void morvakSpielen(int bahn, const TBahnNachricht &r);
    void probeBeginnen(TSatzlauf &l, int wuerfe, int minuten);
    int takte(int ms) const;
    void blockBeginnen(int erste);
    void blockSatz(int bahn);
    std::function<void(const TBahnNachricht &)> m_senden;
    Array1<TEinheit, 16> m_einheiten;
    Array1<TSatzlauf, 16> m_saetze;
    Array1<TBlockvorgabe, 16> m_bloecke;
};
