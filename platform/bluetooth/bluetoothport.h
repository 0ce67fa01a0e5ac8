#pragma once
// The Bluetooth port of the options: the paired devices of the PC's adapter (BlueZ through Qt
// Bluetooth) and a serial link (RFCOMM, serial port profile) to the chosen one. Lane units on a
// Bluetooth serial link run through a bound /dev/rfcommN as the serial CAN adapter's device.
// Qt Bluetooth is in a module (bluetoothmodul.h), loaded at the first question; without it the PC
// counts as one without an adapter.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class IBluetoothGeraet;

class TBluetoothPort : public QObject {
    Q_OBJECT
public:
    explicit TBluetoothPort(QObject *parent = nullptr);
    ~TBluetoothPort() override;

    // The PC's adapter ("name (address)"); empty when it has none.
    static QString Adapter();
    // The shell command that binds a device's serial link as /dev/rfcomm<n>.
    static QString BindBefehl(const QString &adresse, int n = 0);

    // Looks for the paired devices again (they come through GeraeteGeaendert); false without an
    // adapter.
    bool GeraeteSuchen();
    const QStringList &Geraete() const { return m_namen; }
    QString Adresse(int index) const;
    int Geraeteindex = -1;

    // Connects to or disconnects from the device of Geraeteindex; the result comes through
    // Verbunden or Fehler.
    void AktivSetzen(bool an);
    bool Aktiv() const;

signals:
    void GeraeteGeaendert();
    void Verbunden();
    void Getrennt();
    void Fehler(const QString &text);

private:
    IBluetoothGeraet &geraet();

    std::unique_ptr<IBluetoothGeraet> m_geraet;
    QStringList m_namen, m_adressen;
};
