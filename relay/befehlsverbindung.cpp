/*
 * Runs two kinds of outgoing TCP connection without blocking: one that stays open for many lines,
 * and one that sends a single line and closes. In both, the constructor wires timer and socket
 * signals to one reporting method, and a call only starts the attempt. The kept connection treats
 * a running timer as "attempt pending", while the one-line sender uses a busy flag that covers
 * connecting, writing and closing. Whichever event comes first clears that mark, so later ones
 * report nothing more.
 */
#include "relay/befehlsverbindung.h"

#include "foundation/zeitspur.h"

TBefehlsverbindung::TBefehlsverbindung(QObject *parent) : QObject(parent)
{
    m_zeit.setSingleShot(true);
    // A single-shot timer is already inactive here, so an error raised by the abort fails the
    // isActive test below and cannot report a second time.
    connect(&m_zeit, &QTimer::timeout, this, [this] {
        m_socket.abort();
        ergebnis(false);
    });
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        m_warOffen = true;
        if (m_zeit.isActive())
            ergebnis(true);
    });
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (m_zeit.isActive() && m_socket.state() != QAbstractSocket::ConnectedState) {
            m_socket.abort();
            ergebnis(false);
        }
    });
    // Only a connection that was really open reports getrennt; a failed attempt ends with
    // verbindungErgebnis(false) alone.
    connect(&m_socket, &QTcpSocket::disconnected, this, [this] {
        if (m_warOffen) {
            m_warOffen = false;
            emit getrennt();
        }
    });
    connect(&m_socket, &QTcpSocket::readyRead, this, [this] { m_socket.readAll(); });
}

void TBefehlsverbindung::ergebnis(bool ok)
{
    m_zeit.stop();
    emit verbindungErgebnis(ok);
}

void TBefehlsverbindung::verbinden(const QString &host, int port, int timeoutMs)
{
    // The abort comes before the flag is cleared, so replacing an open connection still emits
    // getrennt for the old one.
    m_socket.abort();
    m_warOffen = false;
    m_zeit.start(qMax(1, timeoutMs));
    // The range is checked before the cast to quint16, which would turn 65536 into 0.
    if (port < 1 || port > 65535 || host.trimmed().isEmpty()) {
        // Reported from the event loop like any other failed connect.
        QTimer::singleShot(0, this, [this] {
            if (m_zeit.isActive())
                ergebnis(false);
        });
        return;
    }
    m_socket.connectToHost(host.trimmed(), static_cast<quint16>(port), QIODevice::ReadWrite,
                           QAbstractSocket::IPv4Protocol);
}

bool TBefehlsverbindung::zeileSchreiben(const QByteArray &text)
{
    if (!verbunden())
        return false;
    QByteArray zeile = text;
    zeile.append("\r\n", 2);
    // A full count means the socket has buffered the line, not that the target has received it.
    if (m_socket.write(zeile) != zeile.size())
        return false;
    m_socket.flush();
    Zeitspur("varlink_gesendet", text.size());
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

void TBefehlsverbindung::trennen()
{
    // With the timer stopped, a pending attempt ends without any verbindungErgebnis.
    m_zeit.stop();
    m_socket.abort();
}

TZeilenSender::TZeilenSender(QObject *parent) : QObject(parent)
{
    m_zeit.setSingleShot(true);
    connect(&m_zeit, &QTimer::timeout, this, [this] {
        m_socket.abort();
        abschliessen(m_verbunden, m_verbunden ? m_socket.errorString() : QString());
    });
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        m_verbunden = true;
        emit verbunden();
        QByteArray zeile = m_zeile;
        zeile.append("\r\n", 2);
        if (m_socket.write(zeile) != zeile.size()) {
            m_fehler = m_socket.errorString();
            m_socket.abort();
            abschliessen(true, m_fehler);
            return;
        }
        // Closes only after the buffered line has been written; the disconnected handler then
        // finishes the send.
        m_socket.disconnectFromHost();
        if (m_socket.state() == QAbstractSocket::UnconnectedState)
            abschliessen(true, m_fehler);
    });
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        if (!m_laeuft)
            return;
        if (!m_verbunden) {
            m_socket.abort();
            abschliessen(false, QString());
        } else if (e != QAbstractSocket::RemoteHostClosedError) {
            // Kept until disconnected reports it. The target closing its side is no write error.
            m_fehler = m_socket.errorString();
        }
    });
    connect(&m_socket, &QTcpSocket::disconnected, this, [this] {
        if (m_laeuft)
            abschliessen(true, m_fehler);
    });
    connect(&m_socket, &QTcpSocket::readyRead, this, [this] { m_socket.readAll(); });
}

bool TZeilenSender::senden(const QString &host, int port, int timeoutMs, const QByteArray &text)
{
    if (m_laeuft)
        return false;
    m_laeuft = true;
    m_verbunden = false;
    m_fehler.clear();
    m_zeile = text;
    m_zeit.start(qMax(1, timeoutMs));
    if (port < 1 || port > 65535 || host.trimmed().isEmpty()) {
        QTimer::singleShot(0, this, [this] {
            if (m_laeuft && !m_verbunden)
                abschliessen(false, QString());
        });
        return true;
    }
    m_socket.connectToHost(host.trimmed(), static_cast<quint16>(port), QIODevice::ReadWrite,
                           QAbstractSocket::IPv4Protocol);
    return true;
}

// Timeout, error and disconnect can all lead here for one send; the first emits fertig. The busy
// flag falls before the signal, so a slot may start the next send at once.
void TZeilenSender::abschliessen(bool verbunden, const QString &fehler)
{
    if (!m_laeuft)
        return;
    m_laeuft = false;
    m_zeit.stop();
    m_zeile.clear();
    emit fertig(verbunden, fehler);
}
