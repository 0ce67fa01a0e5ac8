/*
 * Sends switching patterns to four serial ports and keeps one device object for each. Senden sets
 * a port up through Einstellen when it has none yet and opens it when it is closed; Einstellen
 * replaces the object, so changed settings take effect with the next transmission. The handshake
 * flag is stored at the same moment and decides how Senden writes.
 */
#include "club/relaisschnittstellen.h"

#include "data/settings/einstellungen.h"
#include "lanes/printers/wurfblattdrucker.h"

TRelaisSchnittstellen::TRelaisSchnittstellen(TFabrik fabrik) : m_fabrik(std::move(fabrik))
{
    if (!m_fabrik)
        m_fabrik = [](const TSerielleEinstellung &e) { return SeriellerDrucker(e); };
}

TSerielleEinstellung TRelaisSchnittstellen::Einstellung(int port)
{
    TSerielleEinstellung e;
    e.Geraet = ComGeraetPfad(port);
    e.Baud = SchalterComBaud[port];
    e.Datenbits = SchalterComDatenbit[port];
    e.Stopbits = SchalterComStopbit[port];
    e.Paritaet = SchalterComParity[port];
    // modes 1 and 2 both mean the CTS handshake; an unknown mode leaves the port's setting
    const int modus = SchalterComMode[port];
    // For example mode 2 gives handshake 1 and mode 5 gives 3.
    e.Handshake = modus == 0 ? 0 : modus <= 2 ? 1 : 3;
    return e;
}

void TRelaisSchnittstellen::Einstellen(int port)
{
    if (port < 1 || port > 4)
        return;
    auto &p = m_ports[static_cast<size_t>(port - 1)];
    // The old object is closed before a new one for the same device is made.
    if (p)
        p->Schliessen();
    const TSerielleEinstellung e = Einstellung(port);
    m_handshake[static_cast<size_t>(port - 1)] = e.Handshake == 1;
    p = m_fabrik(e);
}

bool TRelaisSchnittstellen::Senden(int port, const QString &muster, QString *fehler)
{
    if (port < 1 || port > 4)
        return true;
    auto &p = m_ports[static_cast<size_t>(port - 1)];
    if (!p)
        Einstellen(port);
    if (!p->Offen() && !p->Oeffnen()) {
        if (fehler)
            *fehler = p->Fehlertext();
        return false;
    }
    const QByteArray bytes = muster.toLatin1();
    if (!m_handshake[static_cast<size_t>(port - 1)]) {
        p->Schreiben(bytes);
        return true;
    }
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (p->Status() & 1)
            break;   // CTS off: the rest is dropped
        if (p->Schreiben(bytes.mid(i, 1)) != 1)
            break;
    }
    return true;
}
