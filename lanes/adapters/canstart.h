#pragma once
// Starting and closing the CAN adapter of the configured kind (CanZustand.CanBusKarte). Kinds
// 0..7 keep the list of the settings; 1..7 drive the socketcan interface CanZustand.CanInterface
// ([CanBus] CanInterface, default "can0"), kind 8 the simulated bus (virtualcan, the interface
// name being its bus URL). Starting never throws: a missing plugin leaves the link
// closed with an empty status, a missing device or a failing step leaves it closed with its
// status text in CanZustand.StatusText.
#include "platform/can/canadapter.h"
#include "platform/can/canbittiming.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

inline constexpr int CanKarteKeine = 0;
inline constexpr int CanKarteSlcan = 7;   // on a serial device (/dev/…): its own slcan protocol
inline constexpr int CanKarteVirtuell = 8;

// List texts of the adapter kinds, index = kind.
const QStringList &CanKartenListe();

inline bool CanKarteOk = false;
inline bool &CanGestartet = CanKarteOk;

// The open adapter, or nullptr.
ICanAdapter *CanAdapterAktiv();

// Creates the adapter object of a kind; tests install their own (loopback, failing adapters).
using CanAdapterFabrik = std::function<std::unique_ptr<ICanAdapter>(int kind, const QString &schnittstelle)>;
void CanAdapterFabrikSetzen(CanAdapterFabrik fabrik);   // empty: the QtSerialBus adapters
std::unique_ptr<ICanAdapter> CanAdapterErzeugen(int kind, const QString &schnittstelle);

// The netlink access the start of the socketcan kinds uses; tests install their own. Empty: rtnetlink.
using CanNetlinkFabrik = std::function<std::unique_ptr<ICanNetlink>()>;
void CanNetlinkFabrikSetzen(CanNetlinkFabrik fabrik);
// Sets BTR0/BTR1 as the interface's bit timing. When that is refused (no CAP_NET_ADMIN) and the
// interface runs at another rate, returns the notice with the command that sets it; else empty.
QString CanBittimingAnwenden(ICanNetlink &netlink, const QString &schnittstelle, std::uint8_t btr0, std::uint8_t btr1);

// Start-up step: both configured timing bytes 0 take the rate table row; then BTR0/BTR1 are set.
void CanTimingUebernehmen();
// Starts the adapter of CanZustand.CanBusKarte with BTR0/BTR1 after taking the lane settings;
// sets BoardName, StatusText and CanKarteOk. Returns CanKarteOk.
bool CanAdapterStarten();
// The start routines of the adapter makes; each starts the configured kind.
void CanVciV2Starten();
void CanVciV3Starten();
void CanPeakStarten();
void CanUsbStarten();
void CanTreiberSchliessen();

// The status text shown by the info window and the options: the start text and, after it,
// the problems of the send path.
QString CanStatusAnzeige();
