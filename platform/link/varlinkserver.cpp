#include "platform/link/varlinkserver.h"

#include <QLocalSocket>

TVarlinkServer::TVarlinkServer(QObject *parent) : QObject(parent)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.setMaxPendingConnections(64);
    connect(&m_server, &QLocalServer::newConnection, this, &TVarlinkServer::neueVerbindungen);
}

TVarlinkServer::~TVarlinkServer()
{
    stoppen();
}

bool TVarlinkServer::laeuft(const QString &name)
{
    QLocalSocket s;
    s.connectToServer(name);
    const bool da = s.state() == QLocalSocket::ConnectedState || s.waitForConnected(Varlink::Zeitlimit);
    s.abort();
    return da;
}

bool TVarlinkServer::starten(const QString &name)
{
    if (m_server.isListening())
        return true;
    // Listening with access options puts the socket in place by renaming, which would take the
    // name from a running relay: look first.
    if (laeuft(name))
        return false;
    QLocalServer::removeServer(name);
    return m_server.listen(name);
}

void TVarlinkServer::stoppen()
{
    const auto sockets = m_leser.keys();
    m_leser.clear();
    for (QLocalSocket *s : sockets) {
        s->disconnect(this);
        s->abort();
        s->deleteLater();
    }
    m_server.close();
}

void TVarlinkServer::AuftragAbgelehnt()
{
    if (m_aktuell && m_leser.contains(m_aktuell))
        m_aktuell->write(&Varlink::AntwortVoll, 1);
}

void TVarlinkServer::neueVerbindungen()
{
    while (QLocalSocket *s = m_server.nextPendingConnection()) {
        m_leser.insert(s, TVarlinkLeser());
        connect(s, &QLocalSocket::readyRead, this, [this, s] { lesen(s); });
        connect(s, &QLocalSocket::disconnected, this, [this, s] {
            lesen(s);
            m_leser.remove(s);
            s->deleteLater();
        });
        lesen(s);
    }
}

void TVarlinkServer::lesen(QLocalSocket *s)
{
    auto it = m_leser.find(s);
    if (it == m_leser.end())
        return;
    it->hinzufuegen(s->readAll());
    TVarlinkLeser::Auftrag a;
    // A handler may stop the server; the reader is looked up again after each command.
    while (true) {
        it = m_leser.find(s);
        if (it == m_leser.end() || !it->naechster(a))
            break;
        m_aktuell = s;
        emit auftrag(a.ziel, a.daten, a.laenge);
        m_aktuell = nullptr;
    }
    it = m_leser.find(s);
    if (it != m_leser.end() && it->fehlerhaft()) {
        // the frames behind such a count cannot be told apart: the connection goes
        const quint32 laenge = it->abgewiesenLaenge();
        m_leser.erase(it);
        s->disconnect(this);
        s->abort();
        s->deleteLater();
        emit verbindungAbgewiesen(laenge);
    }
}
