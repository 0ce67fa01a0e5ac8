#include "platform/link/varlinksender.h"

#include "foundation/cp1252.h"
#include "platform/link/varlinkrahmen.h"
#include "platform/link/varlinksocket.h"

#include <algorithm>
#include <poll.h>
#include <sys/socket.h>

bool TVarlinkSender::verbinden()
{
    const QString name = Varlink::Servername();
    if (m_socket.state() == QLocalSocket::ConnectedState && name == m_name) {
        // The relay writes only its refusals: a connection readable for anything else (its end)
        // is one whose relay has gone.
        // answers the event loop has read already
        m_abgelehnt += static_cast<int>(m_socket.readAll().count(Varlink::AntwortVoll));
        const int fd = static_cast<int>(m_socket.socketDescriptor());
        pollfd p{};
        p.fd = fd;
        p.events = POLLIN;
        if (fd >= 0 && ::poll(&p, 1, 0) == 0)
            return true;
        char antwort[64];
        const ssize_t n = fd >= 0 ? ::recv(fd, antwort, sizeof antwort, MSG_DONTWAIT) : -1;
        if (n > 0 && std::all_of(antwort, antwort + n, [](char c) { return c == Varlink::AntwortVoll; })) {
            m_abgelehnt += static_cast<int>(n);
            return true;
        }
    }
    m_socket.abort();
    m_name = name;
    QString fehler;
    const QString pfad = Varlink::Socketpfad(name, &fehler);
    if (pfad.isEmpty()) {
        melden(fehler);
        return false;
    }
    m_socket.connectToServer(pfad, QIODevice::ReadWrite);
    if (m_socket.state() != QLocalSocket::ConnectedState && !m_socket.waitForConnected(Varlink::Zeitlimit))
        return false;
    // Nothing goes to a server of another user: the commands carry the players' names.
    if (!Varlink::PeerIstEigenerBenutzer(static_cast<int>(m_socket.socketDescriptor()))) {
        m_socket.abort();
        melden(QLatin1String(Varlink::NameFremdBelegt) + QStringLiteral(" (%1)").arg(pfad));
        return false;
    }
    m_gemeldet.clear();
    return true;
}

void TVarlinkSender::melden(const QString &fehler)
{
    ++m_fremd;
    if (fehler == m_gemeldet)
        return;
    m_gemeldet = fehler;
    qWarning("%s", qPrintable(fehler));
}

TVarlinkSender::Geschrieben TVarlinkSender::schreiben(const QByteArray &rahmen)
{
    if (m_socket.write(rahmen) != rahmen.size()) {
        m_socket.abort();
        return Geschrieben::Tot;
    }
    m_socket.flush();
    while (m_socket.bytesToWrite() > 0) {
        if (!m_socket.waitForBytesWritten(Varlink::Zeitlimit)) {
            const bool tot = m_socket.state() != QLocalSocket::ConnectedState;
            // A hung relay: the command is lost, a half-written frame with the connection.
            m_socket.abort();
            return tot ? Geschrieben::Tot : Geschrieben::Zeitlimit;
        }
    }
    return Geschrieben::Ja;
}

bool TVarlinkSender::vorhanden()
{
    return verbinden();
}

bool TVarlinkSender::senden(quint32 ziel, const QString &text)
{
    return sendenBytes(ziel, cp1252::encode(text));
}

bool TVarlinkSender::sendenBytes(quint32 ziel, const QByteArray &text)
{
    // The relay keeps only the first MaxTextlaenge bytes; more than a frame may hold is not sent.
    QByteArray daten = text.left(Varlink::MaxRahmenlaenge - 1);
    daten.append('\0');
    const QByteArray rahmen = Varlink::Rahmen(ziel, daten);
    const bool warVerbunden = m_socket.state() == QLocalSocket::ConnectedState;
    if (!verbinden())
        return false;
    const Geschrieben g = schreiben(rahmen);
    if (g == Geschrieben::Ja)
        return true;
    // An old connection may have died unnoticed: one fresh attempt. A relay that did not take
    // the command in time gets none, so that nothing overtakes what it still holds.
    if (g == Geschrieben::Zeitlimit || !warVerbunden || !verbinden())
        return false;
    return schreiben(rahmen) == Geschrieben::Ja;
}

void TVarlinkSender::trennen()
{
    m_socket.abort();
}
