/*
 * Builds command frames for the sending side and cuts a received byte stream back into them. The
 * reader is fed with hinzufuegen() and then drained by calling naechster() until it returns false.
 * A frame split over several deliveries is continued from the members, which hold its header, its
 * kept bytes and its outstanding count.
 */
#include "platform/link/varlinkrahmen.h"

#include "foundation/cp1252.h"

#include <QtEndian>

namespace {

QString &servername()
{
    static QString name = QStringLiteral("Varlink");
    return name;
}

} // namespace

namespace Varlink {

QString Servername()
{
    return servername();
}

void ServernameSetzen(const QString &name)
{
    servername() = name.isEmpty() ? QStringLiteral("Varlink") : name;
}

QByteArray Rahmen(quint32 ziel, const QByteArray &daten)
{
    QByteArray r(Kopflaenge, Qt::Uninitialized);
    qToLittleEndian<quint32>(ziel, r.data());
    // The count includes the zero that TextRahmen() appends: "ab" gives count 3 and a frame of 11
    // bytes.
    qToLittleEndian<quint32>(static_cast<quint32>(daten.size()), r.data() + 4);
    r.append(daten);
    return r;
}

QByteArray TextRahmen(quint32 ziel, const QString &text)
{
    QByteArray daten = cp1252::encode(text);
    daten.append('\0');
    return Rahmen(ziel, daten);
}

} // namespace Varlink

void TVarlinkLeser::hinzufuegen(const QByteArray &bytes)
{
    if (m_fehlerhaft)
        return;
    if (m_pos > 0 && m_pos == m_puffer.size()) {
        m_puffer.clear();
        m_pos = 0;
    }
    m_puffer.append(bytes);
}

bool TVarlinkLeser::naechster(Auftrag &auftrag)
{
    constexpr qsizetype behalten = Varlink::MaxTextlaenge + 1;
    if (m_fehlerhaft)
        return false;
    for (;;) {
        const qsizetype da = m_puffer.size() - m_pos;
        if (m_imKopf) {
            if (da < Varlink::Kopflaenge)
                break;
            const char *p = m_puffer.constData() + m_pos;
            m_aktuell = Auftrag();
            m_aktuell.ziel = qFromLittleEndian<quint32>(p);
            m_aktuell.laenge = qFromLittleEndian<quint32>(p + 4);
            // A count of 1048576 still passes; 1048577 stops the reader until zuruecksetzen().
            if (m_aktuell.laenge > Varlink::MaxRahmenlaenge) {
                // no frame boundary can be trusted after this: nothing more of this stream
                m_fehlerhaft = true;
                m_abgewiesen = m_aktuell.laenge;
                m_puffer.clear();
                m_pos = 0;
                return false;
            }
            m_offen = m_aktuell.laenge;
            m_pos += Varlink::Kopflaenge;
            m_imKopf = false;
            continue;
        }
        // A frame with count 0 skips this and is delivered at once with empty data.
        if (m_offen > 0) {
            if (da == 0)
                break;
            const qsizetype nimm = qMin<qsizetype>(da, m_offen);
            const qsizetype platz = behalten - m_aktuell.daten.size();
            if (platz > 0)
                m_aktuell.daten.append(m_puffer.constData() + m_pos, qMin(nimm, platz));
            // Advances by all bytes taken, not just those kept, so that the next header is found:
            // 3000 bytes arriving as 2000 and 1000 keep 1024 and skip 1976.
            m_pos += nimm;
            m_offen -= static_cast<quint32>(nimm);
            if (m_offen > 0)
                break;
        }
        auftrag = m_aktuell;
        m_imKopf = true;
        // Keep the buffer small: drop what was consumed once it is a good part of it.
        if (m_pos > 65536 && m_pos * 2 > m_puffer.size()) {
            m_puffer.remove(0, m_pos);
            m_pos = 0;
        }
        return true;
    }
    if (m_pos > 0 && m_pos == m_puffer.size()) {
        m_puffer.clear();
        m_pos = 0;
    }
    return false;
}

void TVarlinkLeser::zuruecksetzen()
{
    m_puffer.clear();
    m_pos = 0;
    m_imKopf = true;
    m_aktuell = Auftrag();
    m_offen = 0;
    m_fehlerhaft = false;
    m_abgewiesen = 0;
}
