#pragma once
// Lane-bus frames, identifiers and send queues: the sixteen lane queues of 128 frames, the
// common queue of 256 frames with explicit identifiers, and the transmit steps of Timer8.
#include "foundation/array1.h"
#include "foundation/bahnnachricht.h"

#include <QString>
#include <array>
#include <cstdint>

inline constexpr int BahnQueueGroesse = 128;
inline constexpr int CanQueueGroesse = 256;
// Refusals of the same frame after which its queue counts as disturbed: it is named in the
// status text and no longer holds back the other queues in its tick.
inline constexpr int SendeStoerungGrenze = 50;

constexpr std::int32_t KennungVonBahn(int bahn) { return 0x208 + 8 * (bahn - 1); }
constexpr std::int32_t KennungZuBahn(int bahn, int einheit) { return 0x608 + 8 * (bahn - 1) + (einheit - 1); }
constexpr std::int32_t KennungDrucker(int bahn) { return 0x708 + 8 * (bahn - 1); }
// Lane 1..16 of an identifier from a lane, else 0.
constexpr int BahnAusKennung(std::int32_t kennung)
{
    if (kennung < 0x208 || kennung > 0x280 || (kennung - 0x208) % 8 != 0)
        return 0;
    return (kennung - 0x208) / 8 + 1;
}

struct TBahnbusGlobals {
    Array1<std::array<TBahnNachricht, BahnQueueGroesse>, 16> Bahnwarteschlange{};
    Array1<int, 16> BahnLeseIndex{};
    Array1<int, 16> BahnSchreibIndex{};
    std::uint16_t BahnSendeMaske = 0;
    Array1<TBahnNachricht, 16> BahnSendeRahmen{};
    // 1 = nothing pending or the last frame was accepted.
    Array1<std::int32_t, 16> BahnSendeStatus = [] {
        Array1<std::int32_t, 16> a;
        a.fill(1);
        return a;
    }();
    std::array<TBahnNachricht, CanQueueGroesse> CanWarteschlange{};
    int CanLeseIndex = 0;
    int CanSchreibIndex = 0;
    std::uint16_t CanSendeAnstehend = 0;
    TBahnNachricht CanSendeRahmen{};
    std::int32_t CanSendeStatus = 1;
    std::int32_t KennungMannschaftsanzeige = 0x308;
    std::int32_t KennungNamenanzeige = 0x310;
    Array1<TBahnNachricht, 16> DruckerSendeRahmen{};

    // Refused frames in a row per queue (index 0 = common queue) and frames refused because a
    // queue was full.
    std::array<int, 17> Ablehnungen{};
    std::array<std::uint32_t, 17> Verworfen{};
};

inline TBahnbusGlobals Bahnbus;
inline bool CanVerbunden = false;
inline bool &CanAktiv = CanVerbunden;   // the name the frame uses

// Hooks of the higher parts; empty until they register.
class IBahnProtokoll {
public:
    virtual ~IBahnProtokoll() = default;
    virtual void NachrichtProtokollieren(const QString &text, const TBahnNachricht &rahmen) = 0;
    virtual void TextProtokollieren(const QString &text) = 0;
};
class IBahnRelais {
public:
    virtual ~IBahnRelais() = default;
    virtual bool PcSeiteAktiv() const = 0;      // outgoing frames go to the relay
    virtual bool BahnSeiteAktiv() const = 0;    // received frames go to the relay
    virtual void Weitergeben(const TBahnNachricht &rahmen) = 0;
};
// The throw-sheet printers of the lanes; every step does nothing until they register.
class IBahnDrucker {
public:
    virtual ~IBahnDrucker() = default;
    virtual bool CanDruckerAktiv(int bahn) const = 0;   // printer at the lane unit
    virtual bool PortDruckerAktiv(int bahn) const = 0;   // printer at the PC
    virtual void WurfblattCanSenden(int bahn) = 0;
    virtual void WurfblattdruckerSchreiben(int bahn) = 0;
    virtual void ZweiBahnenStarten(int bahn) = 0;
    virtual void ZentralStarten(int bahn) = 0;
    virtual bool ZentralGestartet(int slot) const = 0;
    virtual void Einschalten(int bahn) = 0;
    virtual void Ausschalten(int bahn) = 0;
    virtual void AusgabeZuruecksetzen(int bahn) = 0;
    virtual void PufferLeeren(int bahn) = 0;
    virtual void Freigeben(int bahn) = 0;
    // Closes the printers' ports (the last slot closed).
    virtual void PortsSchliessen() = 0;
};
class TBahnDruckerFehlt : public IBahnDrucker {
public:
    bool CanDruckerAktiv(int) const override { return false; }
    bool PortDruckerAktiv(int) const override { return false; }
    void WurfblattCanSenden(int) override {}
    void WurfblattdruckerSchreiben(int) override {}
    void ZweiBahnenStarten(int) override {}
    void ZentralStarten(int) override {}
    bool ZentralGestartet(int) const override { return false; }
    void Einschalten(int) override {}
    void Ausschalten(int) override {}
    void AusgabeZuruecksetzen(int) override {}
    void PufferLeeren(int) override {}
    void Freigeben(int) override {}
    void PortsSchliessen() override {}
};
struct TBahnbusHaken {
    IBahnProtokoll *Protokoll = nullptr;
    IBahnRelais *Relais = nullptr;
    IBahnDrucker *Drucker = nullptr;
    void (*Sendetimer)(bool ein) = nullptr;     // Timer8 on/off
};
inline TBahnbusHaken BahnbusHaken;

// Initial state: statuses 1, queues empty, identifiers of the configured PC unit.
void BahnbusZuruecksetzen();
void CanKennungenSetzen();

// Queueing; false when the frame was not taken (link closed, test mode, queue full, bad lane).
bool BahnNachrichtSenden(int bahn, std::initializer_list<std::uint8_t> daten);
bool BahnNachrichtSenden1(int bahn, std::uint8_t b0);
bool BahnNachrichtSenden2(int bahn, std::uint8_t b0, std::uint8_t b1);
bool BahnNachrichtSenden3(int bahn, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2);
bool BahnNachrichtSenden4(int bahn, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3);
bool BahnNachrichtSenden5(int bahn, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3,
                          std::uint8_t b4);
bool BahnNachrichtSenden6(int bahn, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3,
                          std::uint8_t b4, std::uint8_t b5);
bool BahnNachrichtSenden7(int bahn, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3,
                          std::uint8_t b4, std::uint8_t b5, std::uint8_t b6);
bool BahnNachrichtSenden8(int bahn, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3,
                          std::uint8_t b4, std::uint8_t b5, std::uint8_t b6, std::uint8_t b7);
bool BahnRahmenSenden(int bahn, const TBahnNachricht &rahmen);   // Laenge and Daten of `rahmen`

bool CanNachrichtSenden(std::int32_t kennung, std::initializer_list<std::uint8_t> daten);
bool CanNachrichtSenden1(std::int32_t kennung, std::uint8_t b0);
bool CanNachrichtSenden2(std::int32_t kennung, std::uint8_t b0, std::uint8_t b1);
bool CanNachrichtSenden3(std::int32_t kennung, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2);
bool CanNachrichtSenden8(std::int32_t kennung, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2,
                         std::uint8_t b3, std::uint8_t b4, std::uint8_t b5, std::uint8_t b6, std::uint8_t b7);

// Transmit steps; true when a frame was handed to the adapter or relay and accepted.
bool BahnWarteschlangeSenden(int bahn);
bool CanWarteschlangeSenden();
// The scheduler of Timer8; returns whether Timer8 stays on.
bool BahnbusSendetakt();

// Log texts of lanes: "In  Bahn  3", "Out Bahn 12".
QString BahnLogText(bool eingehend, int bahn);

// Problems of the send path for the status text (full queues, disturbed queues, bus off);
// empty when there are none.
QString BahnbusStoerungstext();
