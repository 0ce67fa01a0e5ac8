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
#include <QSet>
#include <QTcpServer>
#include <QTimer>
#include <functional>

class QTcpSocket;

// The senders that may connect: this PC's loopback (127.0.0.1, ::1), the relay's addresses
// and further addresses or networks ("192.168.1.0/24"). Loopback and the relay's addresses have
// precedence: each has connection places of its own that no other sender can take.
class TAbsenderFilter {
public:
    // Loopback only.
    static TAbsenderFilter Standard();
    // Loopback and the entries of `text`, separated by ",", ";" or blanks. Entries that are
    // neither an address nor a network go to *fehler and are left out.
    static TAbsenderFilter ausText(const QString &text, QStringList *fehler = nullptr);
    // The relay's addresses (the same form), allowed with precedence.
    void relaisSetzen(const QString &text, QStringList *fehler = nullptr);

    bool erlaubt(const QHostAddress &adresse) const;
    bool vorrang(const QHostAddress &adresse) const;

private:
    using Netze = QList<QPair<QHostAddress, int>>;
    static void lesen(const QString &text, Netze &netze, QStringList *fehler);
    static bool imNetz(const Netze &netze, const QHostAddress &a);

    Netze m_netze;
    Netze m_relais;
};

class TBefehlsserver : public QObject {
    Q_OBJECT
public:
    // Longest line without LF a connection may send; a longer one closes the connection.
    static constexpr int MaxZeilenlaenge = 16384;
    // A line begun must end within this time; a slower sender is closed.
    static constexpr int ZeilenfristMs = 5000;
    // Open connections of the senders without precedence, in all and per address. One more
    // closes the connection that has been silent longest, when it has been silent MinLeerlaufMs;
    // else the new one is refused.
    static constexpr int MaxVerbindungen = 8;
    static constexpr int MaxJeAbsender = 4;
    static constexpr int MinLeerlaufMs = 5000;
    // Connections of each sender with precedence: they count apart from the others; one more
    // replaces that sender's oldest.
    static constexpr int MaxRelaisVerbindungen = 4;
    // A connection silent this long is closed (the relay connects again for its next line).
    static constexpr int LeerlaufMs = BefehlsverbindungLeerlaufMs;

    explicit TBefehlsserver(TEmpfangspuffer &puffer, QObject *parent = nullptr);
    ~TBefehlsserver() override;

    void filterSetzen(const TAbsenderFilter &filter) { m_filter = filter; }
    const TAbsenderFilter &filter() const { return m_filter; }
    // Called before new connections are checked, so that a changed sender setting counts at once.
    void filterquelleSetzen(std::function<void()> aktualisieren) { m_filterquelle = std::move(aktualisieren); }

    // Listens with a queue of 50; false when the address or port cannot be bound.
    bool starten(const QHostAddress &adresse, quint16 port);
    // Closes every connection (last first) and the server; true when the server is inactive.
    bool ServerStoppen();
    bool aktiv() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    QString fehlertext() const { return m_server.errorString(); }
    int verbindungen() const { return static_cast<int>(m_verbindungen.size()); }
    // Closes the connections silent for `leerlaufMs` (the check timer's handler).
    void LeerlaufPruefen(qint64 leerlaufMs = LeerlaufMs);
    // Closes the connections whose begun line is older than `fristMs`.
    void ZeilenfristPruefen(qint64 fristMs = ZeilenfristMs);

signals:
    void zeileGespeichert();                          // a line went into the buffer
    void absenderAbgewiesen(const QString &adresse);  // a sender not allowed was closed
    void verbindungAbgewiesen(const QString &adresse); // refused: the sender's places are busy
    void verbindungGeschlossen(const QString &grund);

private:
    struct Verbindung {
        quint64 id = 0;              // its lines' source in the receive buffer
        QString absender;
        bool vorrang = false;
        QByteArray rest;
        QElapsedTimer zuletzt;       // last data
        QElapsedTimer zeilenbeginn;  // first byte of the line not yet ended
    };
    void neueVerbindungen();
    // Makes room for one more connection of the sender; false when it is to be refused.
    bool platzFuer(const QString &absender, bool vorrang);
    void lesen(QTcpSocket *s);
    void trennen(QTcpSocket *s, const QString &grund);
    // Logs each address once for each reason.
    void einmalMelden(const QString &art, const QString &adresse, const QString &text);

    TEmpfangspuffer &m_puffer;
    QTcpServer m_server;
    TAbsenderFilter m_filter;
    std::function<void()> m_filterquelle;
    QList<QTcpSocket *> m_verbindungen;
    QHash<QTcpSocket *, Verbindung> m_daten;
    QSet<QString> m_gemeldet;
    quint64 m_naechsteId = 0;
    QTimer m_leerlauf;
    QTimer m_frist;
    QTimer m_wiederAnnehmen;   // after the accept failed for want of descriptors
};
