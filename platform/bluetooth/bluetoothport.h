#pragma once
// The Bluetooth port of the options: the paired devices of the PC's adapter (BlueZ through Qt
// Bluetooth) and a serial link (RFCOMM, serial port profile) to the chosen one. Lane units on a
// Bluetooth serial link run through a bound /dev/rfcommN as the serial CAN adapter's device.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QBluetoothDeviceDiscoveryAgent;
class QBluetoothSocket;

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
    std::unique_ptr<QBluetoothDeviceDiscoveryAgent> m_suche;
    std::unique_ptr<QBluetoothSocket> m_socket;
    QStringList m_namen, m_adressen;
};
