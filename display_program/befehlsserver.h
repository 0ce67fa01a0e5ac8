#pragma once
// TCP command server of the display program: text lines ended by LF (a CR before it is
// dropped), each stored in the receive buffer. Runs on the window thread.
#include "display_program/empfangspuffer.h"
#include "platform/net/befehlszeit.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QTimer>

class QTcpSocket;

// The senders that may connect: single addresses and networks ("192.168.1.0/24").
class TAbsenderFilter {
public:
    // Loopback and the networks of this PC's own interfaces.
    static TAbsenderFilter Standard();
    // Entries separated by ",", ";" or blanks; an empty text gives Standard(). Entries that are
    // neither an address nor a network go to *fehler and are left out.
    static TAbsenderFilter ausText(const QString &text, QStringList *fehler = nullptr);

    void netzHinzufuegen(const QHostAddress &adresse, int praefix);
    bool erlaubt(const QHostAddress &adresse) const;
    const QList<QPair<QHostAddress, int>> &netze() const { return m_netze; }
    bool istStandard() const { return m_standard; }

private:
    static bool imNetz(const QList<QPair<QHostAddress, int>> &netze, const QHostAddress &a);
    // Loopback and the interface networks as they are now (an address may come later).
    static QList<QPair<QHostAddress, int>> eigeneNetze();

    QList<QPair<QHostAddress, int>> m_netze;
    bool m_standard = false;
};

class TBefehlsserver : public QObject {
    Q_OBJECT
public:
    // Longest line without LF a connection may send; a longer one closes the connection.
    static constexpr int MaxZeilenlaenge = 16384;
    // Open connections at most. One more from an allowed sender closes the connection that has
    // been silent longest, when it has been silent MinLeerlaufMs; else the new one is refused.
    static constexpr int MaxVerbindungen = 8;
    static constexpr int MinLeerlaufMs = 5000;
    // A connection silent this long is closed (the relay connects again for its next line).
    static constexpr int LeerlaufMs = BefehlsverbindungLeerlaufMs;

    explicit TBefehlsserver(TEmpfangspuffer &puffer, QObject *parent = nullptr);
    ~TBefehlsserver() override;

    void filterSetzen(const TAbsenderFilter &filter) { m_filter = filter; }
    const TAbsenderFilter &filter() const { return m_filter; }

    // Listens with a queue of 50; false when the address or port cannot be bound.
    bool starten(const QHostAddress &adresse, quint16 port);
    // Closes every connection (last first) and the server; true when the server is inactive.
    bool ServerStoppen();
    bool aktiv() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    QString fehlertext() const { return m_server.errorString(); }
    int verbindungen() const { return m_verbindungen.size(); }
    // Closes the connections silent for `leerlaufMs` (the check timer's handler).
    void LeerlaufPruefen(qint64 leerlaufMs = LeerlaufMs);

signals:
    void zeileGespeichert();                          // a line went into the buffer
    void absenderAbgewiesen(const QString &adresse);  // a sender not allowed was closed
    void verbindungAbgewiesen(const QString &adresse); // refused: MaxVerbindungen busy ones
    void verbindungGeschlossen(const QString &grund);

private:
    void neueVerbindungen();
    void lesen(QTcpSocket *s);
    void trennen(QTcpSocket *s, const QString &grund);

    TEmpfangspuffer &m_puffer;
    QTcpServer m_server;
    TAbsenderFilter m_filter;
    QList<QTcpSocket *> m_verbindungen;
    QHash<QTcpSocket *, QByteArray> m_rest;
    QHash<QTcpSocket *, QElapsedTimer> m_zuletzt;   // last data of each connection
    QTimer m_leerlauf;
};
