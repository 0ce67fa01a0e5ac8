#pragma once
// The Qt Bluetooth side of the Bluetooth port lives in the module libvarnix_bluetooth.so beside
// the program: Qt Bluetooth is mapped when the options' Bluetooth page first asks, not at every
// start. Both sides see only these interfaces.
#include <QString>
#include <QStringList>
#include <functional>

class IBluetoothGeraet {
public:
    virtual ~IBluetoothGeraet() = default;
    // Called on the caller's thread from its event loop.
    std::function<void(const QString &name, const QString &adresse)> Gefunden;
    std::function<void()> Verbunden, Getrennt;
    std::function<void(const QString &text)> Fehler;

    // Looks for the paired devices of the adapter.
    virtual void Suchen() = 0;
    // Connects to the serial port service of a device (RFCOMM), or ends the connection.
    virtual void Verbinden(const QString &adresse) = 0;
    virtual void Trennen() = 0;
    virtual bool Aktiv() const = 0;
};

class IBluetoothModul {
public:
    virtual ~IBluetoothModul() = default;
    // The PC's adapter ("name (address)"); empty when it has none.
    virtual QString Adapter() = 0;
    // A new device access; the caller owns it.
    virtual IBluetoothGeraet *GeraetErzeugen() = 0;
};

inline const QString BluetoothModuldatei = QStringLiteral("libvarnix_bluetooth.so");
inline constexpr const char *BluetoothModulFabrik = "VarnixBluetoothModul";
