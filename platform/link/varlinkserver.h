#pragma once
// Receiving side of the link, run by the relay: a local server that takes the frames of every
// connection and reports each command. Its socket lies in the user's private folder
// (varlinksocket.h); a connection of another user is closed unread. Out of descriptors it
// refuses the surplus connection and goes on listening.
#include "platform/link/varlinkrahmen.h"

#include <QHash>
#include <QObject>
#include <QTimer>

class QLocalSocket;
class QSocketNotifier;

class TVarlinkServer : public QObject {
    Q_OBJECT
public:
    explicit TVarlinkServer(QObject *parent = nullptr);
    ~TVarlinkServer() override;

    // True when a server of that name answers and runs as this user.
    static bool laeuft(const QString &name);

    // Listens under the name. A socket left behind by a relay of this user that did not end
    // properly is removed first; false when a server answers, the name belongs to another user
    // (fremdBelegt()) or cannot be taken.
    bool starten(const QString &name);
    void stoppen();
    bool aktiv() const { return m_fd >= 0; }
    bool fremdBelegt() const { return m_fremd; }
    QString pfad() const { return m_pfad; }
    int verbindungen() const { return static_cast<int>(m_leser.size()); }
    // Called by a handler of auftrag(): the command was refused for a full queue; its sender is
    // told with Varlink::AntwortVoll.
    void AuftragAbgelehnt();
    QString fehlertext() const { return m_fehler; }

signals:
    // One command: target, the first bytes of its data, the byte count as sent.
    void auftrag(quint32 ziel, const QByteArray &daten, quint32 laenge);
    // A connection announced a frame of more than Varlink::MaxRahmenlaenge bytes and was closed.
    void verbindungAbgewiesen(quint32 laenge);
    // A connection was refused unread: another user's, or one beyond the free descriptors.
    void verbindungVerweigert(const QString &grund);

private:
    void annehmen();
    void lesen(QLocalSocket *s);
    void verweigern(const QString &grund);
    bool binden(const QByteArray &datei);

    int m_fd = -1;
    int m_reserve = -1;                // a descriptor kept free to refuse with when none is left
    quint64 m_inode = 0;
    QSocketNotifier *m_notifier = nullptr;
    QTimer m_wieder;
    QString m_pfad;
    QString m_fehler;
    bool m_fremd = false;
    QHash<QString, bool> m_gemeldet;
    QHash<QLocalSocket *, TVarlinkLeser> m_leser;
    QLocalSocket *m_aktuell = nullptr;   // the sender of the command being reported
};
