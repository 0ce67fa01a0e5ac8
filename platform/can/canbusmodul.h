#pragma once
// The QtSerialBus adapters live in the module libvarnix_canbus.so beside the program: the bus
// library and what it pulls in are mapped when a CAN adapter is first made, not at every start.
// Both sides see only these interfaces.
#include "platform/can/canadapter.h"

// Failure kinds of the last Oeffnen, so the caller can pick its status text.
enum class TCanFehlschlag { Keiner, KeinPlugin, KeinGeraet, Verbindung };

class ICanBusAdapter : public ICanAdapter {
public:
    virtual TCanFehlschlag LetzterFehlschlag() const = 0;
};

class ICanBusModul {
public:
    virtual ~ICanBusModul() = default;
    // Whether QtSerialBus offers the plugin at all (the "driver library" of this kind).
    virtual bool PluginVorhanden(const QString &plugin) = 0;
    // A closed adapter over a device of the plugin; the caller owns it.
    virtual ICanBusAdapter *AdapterErzeugen(const QString &plugin, const QString &schnittstelle) = 0;
};

// Milliseconds Oeffnen waits for a device that connects asynchronously (virtualcan).
inline constexpr int CanVerbindenWartezeitMs = 3000;

inline const QString CanBusModuldatei = QStringLiteral("libvarnix_canbus.so");
inline constexpr const char *CanBusModulFabrik = "VarnixCanBusModul";
