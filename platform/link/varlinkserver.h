#pragma once
// Receiving side of the link, run by the relay: a local server that takes the frames of every
// connection and reports each command. The server is reachable only by the user it runs as.
#include "platform/link/varlinkrahmen.h"

#include <QHash>
#include <QLocalServer>
#include <QObject>

class QLocalSocket;

class TVarlinkServer : public QObject {
    Q_OBJECT
public:
    explicit TVarlinkServer(QObject *parent = nullptr);
    ~TVarlinkServer() override;

    // True when a server of that name answers.
    static bool laeuft(const QString &name);

    // Listens under the name. A socket left behind by a relay that did not end properly is
    // removed first; false when another server answers or the name cannot be taken.
    bool starten(const QString &name);
    void stoppen();
    bool aktiv() const { return m_server.isListening(); }
    // Called by a handler of auftrag(): the command was refused for a full queue; its sender is
    // told with Varlink::AntwortVoll.
    void AuftragAbgelehnt();
    QString fehlertext() const { return m_server.errorString(); }

signals:
    // One command: target, the first bytes of its data, the byte count as sent.
    void auftrag(quint32 ziel, const QByteArray &daten, quint32 laenge);
    // A connection announced a frame of more than Varlink::MaxRahmenlaenge bytes and was closed.
    void verbindungAbgewiesen(quint32 laenge);

private:
    void neueVerbindungen();
    void lesen(QLocalSocket *s);

    QLocalServer m_server;
    QHash<QLocalSocket *, TVarlinkLeser> m_leser;
    QLocalSocket *m_aktuell = nullptr;   // the sender of the command being reported
};
