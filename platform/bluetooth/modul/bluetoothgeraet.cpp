// The Bluetooth port over Qt Bluetooth (BlueZ): paired devices and an RFCOMM link.
#include "platform/bluetooth/bluetoothmodul.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <memory>

namespace {

// One device access: a discovery agent for the search and a socket for the link, each created when
// needed. Results go out through the callbacks of the interface, which may be unset; calling an
// empty std::function would throw, so each is tested first.
class TBluetoothGeraet final : public IBluetoothGeraet {
public:
    void Suchen() override
    {
        // A new agent replaces the one of an earlier search, and the old agent's connections end
        // with it.
        m_suche = std::make_unique<QBluetoothDeviceDiscoveryAgent>();
        QObject::connect(m_suche.get(), &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, m_suche.get(),
                         [this](const QBluetoothDeviceInfo &d) {
                             // Discovery also reports devices that are not paired; these are
                             // dropped here.
                             if (QBluetoothLocalDevice().pairingStatus(d.address()) != QBluetoothLocalDevice::Unpaired && Gefunden)
                                 Gefunden(d.name(), d.address().toString());
                         });
        QObject::connect(m_suche.get(), &QBluetoothDeviceDiscoveryAgent::errorOccurred, m_suche.get(), [this] {
            if (Fehler)
                Fehler(m_suche->errorString());
        });
        // RFCOMM belongs to classic Bluetooth, so Low Energy devices are not searched for.
        m_suche->start(QBluetoothDeviceDiscoveryAgent::ClassicMethod);
    }
    void Verbinden(const QString &adresse) override
    {
        m_socket = std::make_unique<QBluetoothSocket>(QBluetoothServiceInfo::RfcommProtocol);
        QObject::connect(m_socket.get(), &QBluetoothSocket::connected, m_socket.get(), [this] {
            if (IBluetoothGeraet::Verbunden)
                IBluetoothGeraet::Verbunden();
        });
        QObject::connect(m_socket.get(), &QBluetoothSocket::errorOccurred, m_socket.get(), [this] {
            // Some failures may come without a text; the receiver still gets a readable message.
            const QString text = m_socket->errorString();
            if (Fehler)
                Fehler(text.isEmpty() ? QStringLiteral("Die Verbindung ist gescheitert.") : text);
        });
        m_socket->connectToService(QBluetoothAddress(adresse), QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
    }
    void Trennen() override
    {
        if (!m_socket)
            return;
        m_socket->disconnectFromService();
        // The socket is gone before Getrennt is called, so Aktiv() already answers false inside
        // the callback.
        m_socket.reset();
        if (Getrennt)
            Getrennt();
    }
    bool Aktiv() const override
    {
        // A link that is still being set up does not count as active.
        return m_socket && m_socket->state() == QBluetoothSocket::SocketState::ConnectedState;
    }

private:
    std::unique_ptr<QBluetoothDeviceDiscoveryAgent> m_suche;
    std::unique_ptr<QBluetoothSocket> m_socket;
};

class TBluetoothModul final : public IBluetoothModul {
public:
    QString Adapter() override
    {
        // With several adapters the first in Qt's list is the one named.
        const QList<QBluetoothHostInfo> l = QBluetoothLocalDevice::allDevices();
        if (l.isEmpty())
            return {};
        return QStringLiteral("%1 (%2)").arg(l.first().name(), l.first().address().toString());
    }
    IBluetoothGeraet *GeraetErzeugen() override { return new TBluetoothGeraet; }
};

} // namespace

// C linkage keeps the symbol name equal to BluetoothModulFabrik, and the default visibility
// exports it, so the loader can find it by name. The returned object is static and must not be
// deleted by the caller.
extern "C" __attribute__((visibility("default"))) IBluetoothModul *VarnixBluetoothModul()
{
    static TBluetoothModul modul;
    return &modul;
}
