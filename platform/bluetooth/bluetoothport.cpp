/*
 * Keeps the list of found devices and passes connection events of the loaded Bluetooth module on
 * as Qt signals. The module is loaded once on first use, and the device access is created at the
 * first search or connection. GeraeteSuchen fills the list, Geraeteindex selects from it, and
 * AktivSetzen connects to the selected entry.
 */
#include "platform/bluetooth/bluetoothport.h"

#include "foundation/modul.h"
#include "platform/bluetooth/bluetoothmodul.h"

namespace {

IBluetoothModul *modul()
{
    // The static keeps the result of the first attempt, a failure too: the warning appears once
    // and later calls get null without loading again.
    static IBluetoothModul *const m = [] {
        QString fehler;
        IBluetoothModul *geladen = ModulLaden<IBluetoothModul>(BluetoothModuldatei, BluetoothModulFabrik, &fehler);
        if (!geladen)
            qWarning("Bluetooth: %s", qUtf8Printable(fehler));
        return geladen;
    }();
    return m;
}

} // namespace

TBluetoothPort::TBluetoothPort(QObject *parent) : QObject(parent) {}

TBluetoothPort::~TBluetoothPort() = default;

QString TBluetoothPort::Adapter()
{
    IBluetoothModul *m = modul();
    return m ? m->Adapter() : QString();
}

QString TBluetoothPort::BindBefehl(const QString &adresse, int n)
{
    return QStringLiteral("rfcomm bind %1 %2").arg(n).arg(adresse);
}

// Callers must have made sure that modul() is not null, since it is used here unchecked.
IBluetoothGeraet &TBluetoothPort::geraet()
{
    if (!m_geraet) {
        m_geraet.reset(modul()->GeraetErzeugen());
        m_geraet->Gefunden = [this](const QString &name, const QString &adresse) {
            // A device reported twice is listed once. Both lists grow together, so one index fits
            // name and address.
            if (m_adressen.contains(adresse))
                return;
            m_namen << QStringLiteral("%1 (%2)").arg(name, adresse);
            m_adressen << adresse;
            emit GeraeteGeaendert();
        };
        m_geraet->Verbunden = [this] { emit Verbunden(); };
        m_geraet->Getrennt = [this] { emit Getrennt(); };
        m_geraet->Fehler = [this](const QString &text) { emit Fehler(text); };
    }
    return *m_geraet;
}

bool TBluetoothPort::GeraeteSuchen()
{
    m_namen.clear();
    m_adressen.clear();
    // The old index would point at a different device in the new list.
    Geraeteindex = -1;
    emit GeraeteGeaendert();
    if (Adapter().isEmpty())
        return false;
    geraet().Suchen();
    return true;
}

QString TBluetoothPort::Adresse(int index) const { return index >= 0 && index < m_adressen.size() ? m_adressen[index] : QString(); }

void TBluetoothPort::AktivSetzen(bool an)
{
    if (!an) {
        if (m_geraet)
            m_geraet->Trennen();
        return;
    }
    const QString adresse = Adresse(Geraeteindex);
    if (adresse.isEmpty() || !modul()) {
        emit Fehler(QStringLiteral("Kein Bluetooth-Gerät gewählt."));
        return;
    }
    geraet().Verbinden(adresse);
}

bool TBluetoothPort::Aktiv() const { return m_geraet && m_geraet->Aktiv(); }
