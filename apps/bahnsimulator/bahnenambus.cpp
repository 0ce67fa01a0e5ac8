/*
 * Connects a lane simulator to a virtual CAN bus. Frames from the bus go through empfangen into
 * the simulator, whose answers come back through the callback senden; a timer drives the throws of
 * a set. Verbinden creates the device and Trennen drops it, and m_geraet is null outside that
 * span, which senden and empfangen check. Everything runs by signals, so an event loop is needed.
 */
#include "apps/bahnsimulator/bahnenambus.h"

#include "foundation/zeitspur.h"

#include <QCanBus>
#include <QCanBusFrame>
#include <algorithm>

// On false the list still holds the masks read before the bad one. Empty parts are skipped, so ""
// or "," gives true with an empty list.
bool BilderLesen(const QString &text, QList<std::uint16_t> &bilder)
{
    bilder.clear();
    for (const QString &t : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // Base 0 goes by the prefix: "0x1FF" gives 511, "7" gives 7, and "010" is octal and gives
        // 8.
        const uint wert = t.trimmed().toUInt(&ok, 0);
        if (!ok || wert > 0xFFFF)
            return false;
        bilder << static_cast<std::uint16_t>(wert);
    }
    return true;
}

// m_o is declared before m_sim and so is already filled when its control variant is passed on.
TBahnenAmBus::TBahnenAmBus(TBahnenAmBusOptionen optionen, QObject *parent)
    : QObject(parent), m_o(std::move(optionen)), m_sim([this](const TBahnNachricht &r) { senden(r); }, m_o.Steuerung)
{
    m_o.Bahnen = std::clamp(m_o.Bahnen, 1, 16);
    m_sim.Satzbilder.assign(m_o.Satzbilder.begin(), m_o.Satzbilder.end());
    m_sim.TaktMs = std::max(m_o.Takt, 1);
    m_sim.Bahnen = m_o.Bahnen;
    m_takt.setInterval(m_sim.TaktMs);
    connect(&m_takt, &QTimer::timeout, this, [this] { m_sim.Takt(); });
    if (!m_o.Protokoll.isEmpty()) {
        m_protokoll.setFileName(m_o.Protokoll);
        m_protokoll.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    }
}

TBahnenAmBus::~TBahnenAmBus()
{
    Trennen();
}

bool TBahnenAmBus::Verbinden(QString &fehler)
{
    m_geraet.reset(QCanBus::instance()->createDevice(QStringLiteral("virtualcan"), m_o.Bus, &fehler));
    if (!m_geraet)
        return false;
    connect(m_geraet.get(), &QCanBusDevice::stateChanged, this, [this](QCanBusDevice::CanBusDeviceState s) {
        // The connected state may be reached inside connectDevice or later. This handler and the
        // check at the end of Verbinden share the flag, so Bereit is not emitted twice for one
        // connection.
        if (s == QCanBusDevice::ConnectedState && !m_bereitGemeldet) {
            m_bereitGemeldet = true;
            emit Bereit();
        } else if (s == QCanBusDevice::UnconnectedState) {
            emit Getrennt();
        }
    });
    connect(m_geraet.get(), &QCanBusDevice::framesReceived, this, [this] { empfangen(); });
    if (!m_geraet->connectDevice()) {
        fehler = m_geraet->errorString();
        m_geraet.reset();
        return false;
    }
    // Without pictures the lanes only answer; no set is played.
    if (!m_o.Satzbilder.isEmpty())
        m_takt.start();
    if (m_geraet->state() == QCanBusDevice::ConnectedState && !m_bereitGemeldet) {
        m_bereitGemeldet = true;
        emit Bereit();
    }
    return true;
}

void TBahnenAmBus::Trennen()
{
    m_takt.stop();
    if (!m_geraet)
        return;
    // Comes before disconnectDevice, so that leaving on purpose does not emit Getrennt.
    m_geraet->disconnect(this);
    m_geraet->disconnectDevice();
    m_geraet.reset();
}

void TBahnenAmBus::senden(const TBahnNachricht &r)
{
    if (m_geraet)
        m_geraet->writeFrame(QCanBusFrame(static_cast<QCanBusFrame::FrameId>(r.Kennung),
                                          QByteArray(reinterpret_cast<const char *>(r.Daten.data()), r.Laenge)));
}

void TBahnenAmBus::empfangen()
{
    // The device is tested on each pass because a receiver of Aus39 may call Trennen in the middle
    // of the loop.
    while (m_geraet && m_geraet->framesAvailable() > 0) {
        const QCanBusFrame f = m_geraet->readFrame();
        if (f.frameType() != QCanBusFrame::DataFrame)
            continue;
        TBahnNachricht r;
        r.Kennung = static_cast<std::int32_t>(f.frameId());
        const QByteArray p = f.payload();
        r.Laenge = static_cast<std::uint8_t>(std::min<qsizetype>(p.size(), 8));
        for (int i = 0; i < r.Laenge; ++i)
            r.Daten[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(p[i]);
        // Eight identifiers belong to each lane: 0x608 to 0x60F are lane 1, 0x610 gives 8 / 8 + 1
        // = 2, and 0x680 gives 120 / 8 + 1 = 16. Anything outside becomes 0 and still reaches the
        // simulator, but is not logged.
        const int versatz = r.Kennung - 0x608;
        const int bahn = versatz >= 0 && versatz < 128 ? versatz / 8 + 1 : 0;
        if (bahn > m_o.Bahnen)
            continue;   // no unit on this lane
        // Read before the simulator handles the frame: only the change from off to on starts the
        // throws, not a repeated [38] to a running lane.
        const bool warAus = bahn > 0 && !m_sim.Einheit(bahn).Ein;
        if (bahn > 0 && m_protokoll.isOpen()) {
            QByteArray z = QByteArray::number(bahn) + ':';
            for (int i = 0; i < r.Laenge; ++i)
                z += ' ' + QByteArray::number(r.Daten[static_cast<std::size_t>(i)]);
            m_protokoll.write(z + '\n');
        }
        m_sim.Empfangen(r);
        if (bahn > 0 && r.Daten[0] == 38 && warAus && m_sim.Einheit(bahn).Ein && (m_o.Werfer == 0 || m_o.Werfer == bahn))
            wuerfeNachEinschalten(bahn);
        if (bahn > 0 && r.Daten[0] == 39)
            emit Aus39();
    }
}

void TBahnenAmBus::wuerfeNachEinschalten(int bahn)
{
    if (m_o.Abstand <= 0) {
        for (std::uint16_t w : m_o.Wuerfe)
            m_sim.Wurf(bahn, w);
        return;
    }
    // Each switching on gets its own timer and its own counter i. With two throws and 50 ms they
    // fall at about 50 and 100 ms; the timeout at 150 ms finds none left and deletes the timer.
    auto *folge = new QTimer(this);
    folge->setTimerType(Qt::PreciseTimer);
    folge->callOnTimeout(this, [this, folge, bahn, i = qsizetype(0)]() mutable {
        if (i >= m_o.Wuerfe.size()) {
            folge->deleteLater();
            return;
        }
        Zeitspur("sim_wurf", bahn);
        m_sim.Wurf(bahn, m_o.Wuerfe[i++]);
    });
    folge->start(m_o.Abstand);
}
