/*
 * Drives a CAN adapter over a serial port with text commands that end in CR. Oeffnen clears the
 * line, sets the timing and opens the channel, waiting for an answer to each step through befehl.
 * All normal input passes through empfangen, which splits it into lines, counts answers and queues
 * received frames; Lesen hands these out one at a time. Schreiben does not wait, and its answers
 * are thrown away by Lesen.
 */
#include "platform/can/slcanadapter.h"

#include "platform/can/canbittiming.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSerialPort>

namespace {

constexpr char Cr = '\r';
constexpr char Bel = '\a';
constexpr int MaxEingang = 4096;   // a line longer than any frame is noise

// Pads with zeros on the left but never shortens: 5 with two digits gives "05", 0x123 with two
// digits gives "123".
QByteArray hex(quint32 wert, int stellen) { return QByteArray::number(wert, 16).toUpper().rightJustified(stellen, '0'); }

} // namespace

TSlcanAdapter::TSlcanAdapter(QString geraet) : m_geraet(std::move(geraet)) {}

TSlcanAdapter::~TSlcanAdapter() { Schliessen(); }

bool TSlcanAdapter::IstSeriell(const QString &schnittstelle) { return schnittstelle.startsWith(QStringLiteral("/dev/")); }

QByteArray TSlcanAdapter::RatenBefehl(std::uint32_t bitrate)
{
    // The position in the table is the digit of the command, so the order must not change. Only an
    // exact match counts.
    static const std::uint32_t raten[] = {10000, 20000, 50000, 100000, 125000, 250000, 500000, 800000, 1000000};
    for (int i = 0; i < 9; ++i)
        if (raten[i] == bitrate)
            return QByteArray("S") + QByteArray::number(i);
    return {};
}

bool TSlcanAdapter::Oeffnen(const TCanOeffnung &timing)
{
    Schliessen();
    m_fehler.clear();
    m_port = std::make_unique<QSerialPort>();
    m_port->setPortName(m_geraet);
    m_port->setBaudRate(QSerialPort::Baud115200);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port->open(QIODevice::ReadWrite)) {
        m_fehler = QStringLiteral("%1 lässt sich nicht öffnen: %2").arg(m_geraet, m_port->errorString());
        m_port.reset();
        return false;
    }
    // empty the adapter's line, close a channel left open, set the timing, open the channel
    m_port->write("\r\r\r");
    leeren();
    // The result is ignored, because an adapter whose channel is already closed may refuse the
    // command. The second leeren removes a late answer that would otherwise be taken for that of
    // the timing command.
    befehl("C");
    leeren();
    // For 0x00 and 0x1C this sends "s001C". If it is refused, the pair's 500000 bit/s is looked up
    // and "S6" is sent instead; a pair without a standard rate fails here.
    bool ok = befehl("s" + hex(timing.Btr0, 2) + hex(timing.Btr1, 2));
    if (!ok) {
        const QByteArray rate = RatenBefehl(CanKernelTiming(timing.Btr0, timing.Btr1).Bitrate);
        ok = !rate.isEmpty() && befehl(rate);
    }
    if (!ok || !befehl("O")) {
        m_fehler = QStringLiteral("Der CAN-Adapter an %1 antwortet nicht oder lehnt die Bitrate ab.").arg(m_geraet);
        m_port.reset();
        return false;
    }
    m_offen = true;
    return true;
}

bool TSlcanAdapter::befehl(const QByteArray &text)
{
    // CR and BEL answers are added together, so either kind ends the wait.
    const int vorher = m_antworten + m_fehlerAntworten;
    m_port->write(text + Cr);
    m_port->flush();
    QElapsedTimer t;
    t.start();
    // Reads in slices of up to 50 ms because an answer may arrive in pieces. Frames that come in
    // during the wait are queued, not lost.
    while (m_antworten + m_fehlerAntworten == vorher && t.elapsed() < AntwortMs) {
        m_port->waitForReadyRead(50);
        empfangen();
    }
    if (m_antworten + m_fehlerAntworten == vorher)
        return false;
    // the first answer after the command is its own
    if (m_fehlerAntworten > 0 && m_antworten == 0) {
        m_fehlerAntworten = 0;
        return false;
    }
    m_antworten = m_fehlerAntworten = 0;
    return true;
}

void TSlcanAdapter::leeren()
{
    m_port->flush();
    while (m_port->waitForReadyRead(100))
        m_port->readAll();
    m_port->readAll();
    m_eingang.clear();
    m_antworten = m_fehlerAntworten = 0;
}

// Cuts complete lines off the front of m_eingang. An unfinished line stays there and is completed
// by a later call.
void TSlcanAdapter::empfangen()
{
    if (!m_port)
        return;
    m_eingang += m_port->readAll();
    for (;;) {
        int ende = -1;
        for (int i = 0; i < m_eingang.size(); ++i)
            if (m_eingang[i] == Cr || m_eingang[i] == Bel) {
                ende = i;
                break;
            }
        if (ende < 0)
            break;
        const QByteArray zeile = m_eingang.left(ende);
        const bool fehler = m_eingang[ende] == Bel;
        m_eingang.remove(0, ende + 1);
        // BEL ends a refusal; whatever text stood before it is not parsed.
        if (fehler) {
            ++m_fehlerAntworten;
            continue;
        }
        // "tIIILDD.." standard, "TIIIIIIIILDD.." extended, "r"/"R" remote frames; "z"/"Z" acknowledge a sent frame
        const char art = zeile.isEmpty() ? 0 : zeile[0];
        // For "t1232AABB" the identifier takes 3 digits (123), the length digit is 2, and the data
        // bytes start at positions 5 and 7. The line must then have at least 2 + 3 + 4 = 9
        // characters.
        const int idLaenge = art == 't' || art == 'r' ? 3 : art == 'T' || art == 'R' ? 8 : 0;
        // Too short for type, identifier and length digit, or no frame at all. An empty line or a
        // z/Z counts as an answer; other text is skipped without being counted.
        if (idLaenge == 0 || zeile.size() < 1 + idLaenge + 1) {
            if (zeile.isEmpty() || art == 'z' || art == 'Z')
                ++m_antworten;
            continue;
        }
        bool okId = false, okN = false, okDaten = true;
        TBahnNachricht r;
        r.Kennung = static_cast<std::int32_t>(zeile.mid(1, idLaenge).toUInt(&okId, 16));
        const int n = zeile.mid(1 + idLaenge, 1).toInt(&okN);
        if (!okId || !okN || n < 0 || n > 8)
            continue;
        r.Laenge = static_cast<std::uint8_t>(n);
        if (art == 'r' || art == 'R') {
            r.Flags = CanKeinDatenrahmen;
        } else {
            // Only a minimum is demanded, so extra characters behind the data bytes do no harm.
            if (zeile.size() < 2 + idLaenge + 2 * n)
                continue;
            for (int i = 0; i < n && okDaten; ++i)
                r.Daten[static_cast<std::size_t>(i)] =
                    static_cast<std::uint8_t>(zeile.mid(2 + idLaenge + 2 * i, 2).toUInt(&okDaten, 16));
            if (!okDaten)
                continue;
        }
        m_rahmen << r;
    }
    // The loop has already taken out the complete lines, so only an unfinished one is dropped
    // here.
    if (m_eingang.size() > MaxEingang)
        m_eingang.clear();
}

bool TSlcanAdapter::Schreiben(const TBahnNachricht &rahmen)
{
    if (!m_offen || rahmen.Laenge > 8)
        return false;
    // Identifiers above 0x7FF do not fit 11 bits and go out in the extended form with 8 digits,
    // others with 3.
    const bool erweitert = rahmen.Kennung > 0x7FF;
    QByteArray z(1, erweitert ? 'T' : 't');
    z += hex(static_cast<quint32>(rahmen.Kennung), erweitert ? 8 : 3) + QByteArray::number(rahmen.Laenge);
    for (int i = 0; i < rahmen.Laenge; ++i)
        z += hex(rahmen.Daten[static_cast<std::size_t>(i)], 2);
    // Success means the port accepted the text and its CR, not that the adapter has sent the frame
    // on the bus.
    if (m_port->write(z + Cr) != z.size() + 1)
        return false;
    m_port->flush();   // the transmit timer runs one frame per tick: out at once
    return true;
}

bool TSlcanAdapter::Lesen(TBahnNachricht &rahmen)
{
    if (!m_offen)
        return false;
    // The port is read only when the queue is empty. The wait of 0 ms fetches bytes that have
    // already arrived without blocking the caller.
    if (m_rahmen.isEmpty()) {
        if (m_port->bytesAvailable() == 0)
            m_port->waitForReadyRead(0);
        empfangen();
        // Clearing the counters also lets the next befehl start from zero.
        m_antworten = m_fehlerAntworten = 0;   // answers to sent frames
    }
    if (m_rahmen.isEmpty())
        return false;
    rahmen = m_rahmen.takeFirst();
    return true;
}

TCanBusLage TSlcanAdapter::Lage() const
{
    if (!m_offen)
        return TCanBusLage::Geschlossen;
    // a device that went away (a Bluetooth link that dropped, a USB adapter pulled)
    const QSerialPort::SerialPortError e = m_port ? m_port->error() : QSerialPort::ResourceError;
    // Only errors that mean a lost device count as bus off. Others, such as the timeout a wait
    // without data leaves behind, keep the state active.
    return e == QSerialPort::ResourceError || e == QSerialPort::PermissionError || e == QSerialPort::DeviceNotFoundError
               ? TCanBusLage::BusAus
               : TCanBusLage::Aktiv;
}

void TSlcanAdapter::Schliessen()
{
    if (m_port && m_port->isOpen()) {
        // The close command is sent only if the channel was opened, and it must be flushed before
        // the port closes or it could be lost. m_fehler is kept for the caller.
        if (m_offen)
            m_port->write("C\r");
        m_port->flush();
        m_port->close();
    }
    m_port.reset();
    m_offen = false;
    m_rahmen.clear();
    m_eingang.clear();
}

bool TSlcanAdapter::Offen() const { return m_offen; }

QString TSlcanAdapter::Kartenname() const { return QStringLiteral("slcan ") + QFileInfo(m_geraet).fileName(); }
