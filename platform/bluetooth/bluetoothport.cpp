#include "platform/bluetooth/bluetoothport.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QBluetoothSocket>
#include <QBluetoothUuid>

TBluetoothPort::TBluetoothPort(QObject *parent) : QObject(parent) {}

TBluetoothPort::~TBluetoothPort() = default;

QString TBluetoothPort::Adapter()
{
    const QList<QBluetoothHostInfo> l = QBluetoothLocalDevice::allDevices();
    if (l.isEmpty())
        return {};
    return QStringLiteral("%1 (%2)").arg(l.first().name(), l.first().address().toString());
}

QString TBluetoothPort::BindBefehl(const QString &adresse, int n)
{
    return QStringLiteral("rfcomm bind %1 %2").arg(n).arg(adresse);
}

bool TBluetoothPort::GeraeteSuchen()
{
    m_namen.clear();
    m_adressen.clear();
    Geraeteindex = -1;
    emit GeraeteGeaendert();
    if (Adapter().isEmpty())
        return false;
    m_suche = std::make_unique<QBluetoothDeviceDiscoveryAgent>();
    m_suche->setLowEnergyDiscoveryTimeout(5000);
    connect(m_suche.get(), &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, [this](const QBluetoothDeviceInfo &d) {
        const QBluetoothLocalDevice::Pairing p = QBluetoothLocalDevice().pairingStatus(d.address());
        const QString adresse = d.address().toString();
        if (p == QBluetoothLocalDevice::Unpaired || m_adressen.contains(adresse))
            return;
        m_namen << QStringLiteral("%1 (%2)").arg(d.name(), adresse);
        m_adressen << adresse;
        emit GeraeteGeaendert();
    });
    connect(m_suche.get(), &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
            [this] { emit Fehler(m_suche->errorString()); });
    m_suche->start(QBluetoothDeviceDiscoveryAgent::ClassicMethod);
    return true;
}

QString TBluetoothPort::Adresse(int index) const { return index >= 0 && index < m_adressen.size() ? m_adressen[index] : QString(); }

void TBluetoothPort::AktivSetzen(bool an)
{
    if (!an) {
        if (m_socket) {
            m_socket->disconnectFromService();
            m_socket.reset();
            emit Getrennt();
        }
        return;
    }
    const QString adresse = Adresse(Geraeteindex);
    if (adresse.isEmpty()) {
        emit Fehler(QStringLiteral("Kein Bluetooth-Gerät gewählt."));
        return;
    }
    m_socket = std::make_unique<QBluetoothSocket>(QBluetoothServiceInfo::RfcommProtocol);
    connect(m_socket.get(), &QBluetoothSocket::connected, this, &TBluetoothPort::Verbunden);
    connect(m_socket.get(), &QBluetoothSocket::errorOccurred, this, [this] {
        const QString text = m_socket ? m_socket->errorString() : QString();
        emit Fehler(text.isEmpty() ? QStringLiteral("Die Verbindung ist gescheitert.") : text);
    });
    m_socket->connectToService(QBluetoothAddress(adresse), QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
}

bool TBluetoothPort::Aktiv() const { return m_socket && m_socket->state() == QBluetoothSocket::SocketState::ConnectedState; }
