/*
 * Opens, keeps and closes the program's one CAN adapter and words its state for the user.
 * CanAdapterStarten takes the wanted kind, interface and timing registers from CanZustand, has
 * CanAdapterErzeugen build an adapter, applies the bit timing over netlink and, once opening
 * succeeds, hands the adapter to g_adapter. CanTimingUebernehmen derives BTR0 and BTR1 from the
 * configured bytes and belongs before a start, which does not derive them itself. The outcome is
 * left in CanKarteOk, BoardName and StatusText.
 */
#include "lanes/adapters/canstart.h"

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "data/settings/canraten.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahneinstellungen.h"
#include "platform/can/qtcanadapter.h"
#include "platform/can/slcanadapter.h"

namespace {

std::unique_ptr<ICanAdapter> g_adapter;
CanAdapterFabrik g_fabrik;
CanNetlinkFabrik g_netlinkFabrik;

// What the open adapter was opened with: a start with the same keeps it.
struct TGeoeffnet {
    int Kind = 0;
    QString Schnittstelle;
    std::uint8_t Btr0 = 0, Btr1 = 0;
    bool operator==(const TGeoeffnet &) const = default;
};
// Closing does not clear this record, so it means something only while g_adapter holds an open
// adapter; the start tests both.
TGeoeffnet g_geoeffnet;

QString laufzeit(const QString &text)
{
    return TextNachGruppe(QStringLiteral("Laufzeit"), text);
}

// A failed start step: the translated word "Fehler" directly followed by the step text.
QString fehler(const QString &schritt)
{
    return laufzeit(QStringLiteral("Fehler")) + schritt;
}

} // namespace

const QStringList &CanKartenListe()
{
    // The position is the kind, so an entry put in between would shift the numbers that
    // CanAdapterErzeugen and fehlerText test.
    static const QStringList liste{
        QStringLiteral("keine Karte"),
        QStringLiteral("PCMCIA Karte (Ixxat V2)"),
        QStringLiteral("USB Dongle (Ixxat V2)"),
        QStringLiteral("USB Dongle (Ixxat V3)"),
        QStringLiteral("PCIExpress Karte (Peak)"),
        QStringLiteral("PCI Karte (Peak)"),
        QStringLiteral("USB Dongle (Peak)"),
        QStringLiteral("USB Dongle (Lawicell)"),
        QStringLiteral("Simulation (virtueller CAN-Bus)"),
    };
    return liste;
}

ICanAdapter *CanAdapterAktiv()
{
    // g_adapter keeps ownership. The pointer dies with CanTreiberSchliessen or a start that
    // reopens the bus, so callers fetch it anew instead of storing it.
    return g_adapter && g_adapter->Offen() ? g_adapter.get() : nullptr;
}

void CanAdapterFabrikSetzen(CanAdapterFabrik fabrik)
{
    g_fabrik = std::move(fabrik);
}

std::unique_ptr<ICanAdapter> CanAdapterErzeugen(int kind, const QString &schnittstelle)
{
    // An installed factory decides for every kind, before any check of the interface name; its
    // null result is treated as a missing driver.
    if (g_fabrik)
        return g_fabrik(kind, schnittstelle);
    // the serial-line adapter on its device (a USB port or a Bluetooth serial link), else the
    // network interface slcand made of it
    if (kind == CanKarteSlcan && TSlcanAdapter::IstSeriell(schnittstelle))
        return std::make_unique<TSlcanAdapter>(schnittstelle);
    if (kind >= 1 && kind <= 7)
        return std::make_unique<TQtCanAdapter>(QStringLiteral("socketcan"), schnittstelle);
    if (kind == CanKarteVirtuell)
        return std::make_unique<TQtCanAdapter>(QStringLiteral("virtualcan"), schnittstelle);
    return nullptr;
}

void CanNetlinkFabrikSetzen(CanNetlinkFabrik fabrik)
{
    g_netlinkFabrik = std::move(fabrik);
}

QString CanBittimingAnwenden(ICanNetlink &netlink, const QString &schnittstelle, std::uint8_t btr0, std::uint8_t btr1)
{
    const TCanKernelTiming soll = CanKernelTiming(btr0, btr1);
    // The rate is read back only after a refusal. A negative reading means the rate is unknown and
    // gives no notice, as does a matching one; wanted 250000 against a running 500000 does give
    // one.
    if (netlink.BittimingSetzen(schnittstelle, soll) == 0)
        return {};
    const long long ist = netlink.BitrateLesen(schnittstelle);
    if (ist < 0 || ist == soll.Bitrate)
        return {};
    return laufzeit(QStringLiteral("%1 läuft mit %2 Bit/s statt %3 Bit/s; einstellen mit: %4"))
        .arg(schnittstelle)
        .arg(ist)
        .arg(soll.Bitrate)
        .arg(CanBitrateBefehl(schnittstelle, soll.Bitrate));
}

void CanTimingUebernehmen()
{
    // Works on copies, so the configured bytes CanBusTakt0 and CanBusTakt1 stay as they are even
    // when the rate table fills in the registers.
    std::uint8_t t0 = CanZustand.CanBusTakt0;
    std::uint8_t t1 = CanZustand.CanBusTakt1;
    CanTimingVorgeben(CanZustand.CanBusTakt, t0, t1);
    CanZustand.BTR0 = t0;
    CanZustand.BTR1 = t1;
}

void CanTreiberSchliessen()
{
    CanKarteOk = false;
    if (g_adapter) {
        try {
            // An exception while closing is swallowed so that the adapter is still released and a
            // restart can go on.
            g_adapter->Schliessen();
        } catch (...) {
        }
        g_adapter.reset();
    }
}

namespace {

QString fehlerText(int kind, bool keinGeraet)
{
    switch (kind) {
    case 1:
    case 2:
        return keinGeraet ? laufzeit(QStringLiteral("CAN Karte nicht gefunden !")) : fehler(QStringLiteral(" VCI_InitCan !"));
    case 3:
        return keinGeraet ? laufzeit(QStringLiteral("Device nicht gefunden !"))
                          : fehler(QStringLiteral(" VCI_CanChannel open !"));
    default:
        return laufzeit(QStringLiteral("CAN Karte nicht gefunden !"));
    }
}

QString erfolgText(int kind)
{
    if (kind == 1 || kind == 2)
        return laufzeit(QStringLiteral("CanBus VCI V2 initialisiert !"));
    if (kind == 3)
        return laufzeit(QStringLiteral("CanBus VCI V3 initialisiert !"));
    return laufzeit(QStringLiteral("CAN Karte Ok !"));
}

} // namespace

bool CanAdapterStarten()
{
    // Runs on every start, also on one that then keeps the open adapter.
    BahnEinstellungenUebernehmen();   // PC unit of the identifiers
    TCanState &z = CanZustand;
    const int kind = z.CanBusKarte;
    const TGeoeffnet gewuenscht{kind, z.CanInterface, z.BTR0, z.BTR1};
    // the bus stays open as long as nothing about it changed
    if (kind != CanKarteKeine && CanKarteOk && g_adapter && g_adapter->Offen() && g_geoeffnet == gewuenscht) {
        z.AdapterInBetrieb = kind;
        // Set again although the bus stays open, because the lane settings taken above may have
        // changed the identifiers.
        CanKennungenSetzen();
        return true;
    }
    z.BoardName.clear();
    z.StatusText.clear();
    // The old adapter is released before the new one opens, so the two never compete for the
    // interface. This also clears CanKarteOk, which the early returns below rely on.
    CanTreiberSchliessen();
    z.AdapterInBetrieb = kind;
    if (kind == CanKarteKeine)
        return false;
    try {
        std::unique_ptr<ICanAdapter> adapter = CanAdapterErzeugen(kind, z.CanInterface);
        if (!adapter)
            return false;   // no driver for this kind: link closed, no status
        QString hinweis;
        // A serial device is no network interface, so netlink is skipped for it. The timing is
        // applied before opening, and its notice is appended to the success and the failure text
        // alike.
        if (kind >= 1 && kind <= 7 && !TSlcanAdapter::IstSeriell(z.CanInterface)) {
            std::unique_ptr<ICanNetlink> netlink = g_netlinkFabrik ? g_netlinkFabrik() : CanNetlinkErzeugen();
            if (netlink)
                hinweis = CanBittimingAnwenden(*netlink, z.CanInterface, z.BTR0, z.BTR1);
        }
        const auto mitHinweis = [&](const QString &text) {
            return hinweis.isEmpty() ? text : text + QStringLiteral(" – ") + hinweis;
        };
        if (!adapter->Oeffnen(TCanOeffnung{z.BTR0, z.BTR1})) {
            const auto *qt = dynamic_cast<const TQtCanAdapter *>(adapter.get());
            if (qt && qt->LetzterFehlschlag() == TQtCanAdapter::Fehlschlag::KeinPlugin)
                return false;   // the plugin is the driver library: no status text
            // Only a connection failure reported by the Qt adapter counts as a failed step; any
            // other adapter class is worded as a missing device.
            const bool keinGeraet = !qt || qt->LetzterFehlschlag() != TQtCanAdapter::Fehlschlag::Verbindung;
            z.StatusText = mitHinweis(fehlerText(kind, keinGeraet));
            return false;
        }
        z.BoardName = adapter->Kartenname();
        CanKennungenSetzen();
        // Ownership passes over only after a successful opening; until then every exit destroys
        // the local adapter and leaves g_adapter empty.
        g_adapter = std::move(adapter);
        g_geoeffnet = gewuenscht;
        z.StatusText = mitHinweis(erfolgText(kind));
        CanKarteOk = true;
    } catch (...) {
        CanKarteOk = false;
        g_adapter.reset();
        if (z.StatusText.isEmpty())
            z.StatusText = fehlerText(kind, true);
    }
    return CanKarteOk;
}

// These four drop the result; callers read CanKarteOk and StatusText instead.
void CanVciV2Starten() { CanAdapterStarten(); }
void CanVciV3Starten() { CanAdapterStarten(); }
void CanPeakStarten() { CanAdapterStarten(); }
void CanUsbStarten() { CanAdapterStarten(); }

QString CanStatusAnzeige()
{
    const QString stoerung = BahnbusStoerungstext();
    if (stoerung.isEmpty())
        return CanZustand.StatusText;
    if (CanZustand.StatusText.isEmpty())
        return stoerung;
    return CanZustand.StatusText + QStringLiteral(" – ") + stoerung;
}
