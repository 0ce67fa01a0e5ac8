// The CAN bus module: an adapter over a QtSerialBus device, "socketcan" for real interfaces
// (can0 …), "virtualcan" for a simulated bus between processes (interface "can0" or
// "tcp://host:port/can0"). It links only Qt.
#include "platform/can/canbusmodul.h"

#include "foundation/zeitspur.h"

#include <QCanBus>
#include <QCanBusDevice>
#include <QCanBusFrame>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

using Fehlschlag = TCanFehlschlag;

bool pluginVorhanden(const QString &plugin)
{
    return QCanBus::instance()->plugins().contains(plugin);
}

// Wraps one device that exists only from a successful Oeffnen until Schliessen. The error text and
// failure kind outlive the device, so the caller can still read them after a failed Oeffnen has
// dropped it.
class TQtCanGeraet : public ICanBusAdapter {
public:
    TQtCanGeraet(QString plugin, QString schnittstelle)
        : m_plugin(std::move(plugin)), m_schnittstelle(std::move(schnittstelle))
    {
    }
    ~TQtCanGeraet() override { Schliessen(); }

    bool Oeffnen(const TCanOeffnung &timing) override;
    bool Schreiben(const TBahnNachricht &rahmen) override;
    bool Lesen(TBahnNachricht &rahmen) override;
    TCanBusLage Lage() const override;
    void Schliessen() override;
    bool Offen() const override;
    QString Kartenname() const override;
    QString Fehlertext() const override { return m_fehler; }
    TCanFehlschlag LetzterFehlschlag() const override { return m_fehlschlag; }

private:
    QString m_plugin;
    QString m_schnittstelle;
    std::unique_ptr<QCanBusDevice> m_geraet;
    QString m_fehler;
    Fehlschlag m_fehlschlag = Fehlschlag::Keiner;
};

bool TQtCanGeraet::Oeffnen(const TCanOeffnung &timing)
{
    Q_UNUSED(timing); // socketcan: the interface's bit rate is the system's (ip link); virtualcan has none
    // Closing first makes a repeated Oeffnen start over with a new device. The two error fields
    // are cleared afterwards, so they describe this attempt alone.
    Schliessen();
    m_fehler.clear();
    m_fehlschlag = Fehlschlag::Keiner;
    if (!pluginVorhanden(m_plugin)) {
        m_fehlschlag = Fehlschlag::KeinPlugin;
        m_fehler = QStringLiteral("QtSerialBus-Plugin \"%1\" fehlt").arg(m_plugin);
        return false;
    }
    if (m_plugin == QLatin1String("socketcan")) {
        bool gefunden = false;
        for (const QCanBusDeviceInfo &info : QCanBus::instance()->availableDevices(m_plugin))
            gefunden = gefunden || info.name() == m_schnittstelle;
        if (!gefunden) {
            m_fehlschlag = Fehlschlag::KeinGeraet;
            m_fehler = QStringLiteral("Schnittstelle \"%1\" nicht vorhanden").arg(m_schnittstelle);
            return false;
        }
    }
    QString fehler;
    QCanBusDevice *geraet = QCanBus::instance()->createDevice(m_plugin, m_schnittstelle, &fehler);
    if (!geraet) {
        m_fehlschlag = Fehlschlag::KeinGeraet;
        m_fehler = fehler;
        return false;
    }
    m_geraet.reset(geraet);
    // True means only that connecting has begun: the device may be connected already or still be
    // in ConnectingState, which the next step waits out.
    if (!m_geraet->connectDevice()) {
        m_fehlschlag = Fehlschlag::Verbindung;
        m_fehler = m_geraet->errorString();
        m_geraet.reset();
        return false;
    }
    // The state change arrives through the event loop, so a local one runs here until the device
    // leaves ConnectingState or 3000 ms pass. Other events of this thread are handled meanwhile,
    // so callers must expect their own timers and slots to run during Oeffnen.
    if (m_geraet->state() == QCanBusDevice::ConnectingState) {
        QEventLoop warten;
        QTimer frist;
        frist.setSingleShot(true);
        QObject::connect(&frist, &QTimer::timeout, &warten, &QEventLoop::quit);
        QObject::connect(m_geraet.get(), &QCanBusDevice::stateChanged, &warten,
                         [&](QCanBusDevice::CanBusDeviceState s) {
                             if (s != QCanBusDevice::ConnectingState)
                                 warten.quit();
                         });
        frist.start(CanVerbindenWartezeitMs);
        warten.exec();
    }
    if (ZeitspurAn())
        QObject::connect(m_geraet.get(), &QCanBusDevice::framesReceived, m_geraet.get(), [] { Zeitspur("varnix_can_da"); });
    // One check covers the elapsed wait and a refused connection alike, since either leaves a
    // state other than ConnectedState. The error text has to be fetched before the device is
    // destroyed.
    if (m_geraet->state() != QCanBusDevice::ConnectedState) {
        m_fehlschlag = Fehlschlag::Verbindung;
        m_fehler = m_geraet->errorString();
        m_geraet->disconnectDevice();
        m_geraet.reset();
        return false;
    }
    return true;
}

bool TQtCanGeraet::Schreiben(const TBahnNachricht &rahmen)
{
    if (!Offen())
        return false;
    // A classic CAN frame carries at most 8 data bytes, so a larger length is cut to 8 instead of
    // reading on past them.
    const int laenge = std::clamp<int>(rahmen.Laenge, 0, 8);
    QCanBusFrame f(static_cast<QCanBusFrame::FrameId>(rahmen.Kennung & 0x7FF),
                   QByteArray(reinterpret_cast<const char *>(rahmen.Daten.data()), laenge));
    return m_geraet->writeFrame(f);
}

bool TQtCanGeraet::Lesen(TBahnNachricht &rahmen)
{
    // Returns at once when nothing is queued, so it can be polled; each successful call takes one
    // frame.
    if (!Offen() || m_geraet->framesAvailable() <= 0)
        return false;
    const QCanBusFrame f = m_geraet->readFrame();
    if (!f.isValid())
        return false;
    // Resetting the whole message keeps bytes of an earlier frame from remaining behind a shorter
    // payload.
    rahmen = TBahnNachricht{};
    rahmen.Kennung = static_cast<std::int32_t>(f.frameId());
    // Anything but a data frame, such as a remote or error frame, is still delivered but marked,
    // so the caller has to look at Flags before using Daten.
    rahmen.Flags = f.frameType() == QCanBusFrame::DataFrame ? 0 : CanKeinDatenrahmen;
    const QByteArray nutz = f.payload();
    const int laenge = std::min<int>(static_cast<int>(nutz.size()), 8);
    rahmen.Laenge = static_cast<std::uint8_t>(laenge);
    for (int i = 0; i < laenge; ++i)
        rahmen.Daten[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(nutz[i]);
    return true;
}

TCanBusLage TQtCanGeraet::Lage() const
{
    if (!Offen())
        return TCanBusLage::Geschlossen;
    // A backend that cannot report a bus status counts as active while it is connected, because
    // the open check above has already passed.
    if (!m_geraet->hasBusStatus())
        return TCanBusLage::Aktiv;
    switch (m_geraet->busStatus()) {
    case QCanBusDevice::CanBusStatus::Warning: return TCanBusLage::Warnung;
    case QCanBusDevice::CanBusStatus::Error: return TCanBusLage::Passiv;
    case QCanBusDevice::CanBusStatus::BusOff: return TCanBusLage::BusAus;
    // Good and unknown states both end here, so an unknown status raises no alarm.
    default: return TCanBusLage::Aktiv;
    }
}

// May be called repeatedly and without a device; Oeffnen and the destructor both rely on that. The
// error fields stay as they are.
void TQtCanGeraet::Schliessen()
{
    if (m_geraet) {
        m_geraet->disconnectDevice();
        m_geraet.reset();
    }
}

// Asks the device for its present state instead of keeping a flag. A device that drops by itself
// therefore reads as closed, although the object remains until Schliessen or the next Oeffnen.
bool TQtCanGeraet::Offen() const
{
    return m_geraet && m_geraet->state() == QCanBusDevice::ConnectedState;
}

QString TQtCanGeraet::Kartenname() const
{
    return m_plugin + QLatin1Char(' ') + m_schnittstelle;
}

class TCanBusModul : public ICanBusModul {
public:
    bool PluginVorhanden(const QString &plugin) override { return pluginVorhanden(plugin); }
    ICanBusAdapter *AdapterErzeugen(const QString &plugin, const QString &schnittstelle) override
    {
        return new TQtCanGeraet(plugin, schnittstelle);
    }
};

} // namespace

// C linkage keeps the symbol name unmangled, so it matches the string in CanBusModulFabrik, and
// default visibility keeps it exported. Renaming one requires renaming the other.
extern "C" __attribute__((visibility("default"))) ICanBusModul *VarnixCanBusModul()
{
    // One instance serves the whole process and is built on the first call. The caller must not
    // delete it, unlike the adapters it hands out.
    static TCanBusModul modul;
    return &modul;
}
