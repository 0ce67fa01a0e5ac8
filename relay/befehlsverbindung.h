#pragma once
// TCP line connections of the relay to the monitor and display PCs. Connecting runs in the
// background with a time-out, so the windows stay responsive; nothing is ever read from a
// target (what arrives is dropped).
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

// A target's connection, opened on demand and kept open.
class TBefehlsverbindung : public QObject {
    Q_OBJECT
public:
    explicit TBefehlsverbindung(QObject *parent = nullptr);

    bool verbunden() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    bool verbindet() const { return m_zeit.isActive(); }
    // Starts connecting (IPv4); the result comes as verbindungErgebnis.
    void verbinden(const QString &host, int port, int timeoutMs);
    // Writes the bytes and CR LF; false when the connection does not take them.
    bool zeileSchreiben(const QByteArray &text);
    // Closes at once, dropping what is buffered either way.
    void trennen();
    QString fehlertext() const { return m_socket.errorString(); }

signals:
    void verbindungErgebnis(bool verbunden);
    // An open connection was closed (by either side).
    void getrennt();

private:
    void ergebnis(bool ok);

    QTcpSocket m_socket;
    QTimer m_zeit;
    bool m_warOffen = false;
};

// One line over a connection of its own: connect, write, close (the options and log windows).
class TZeilenSender : public QObject {
    Q_OBJECT
public:
    explicit TZeilenSender(QObject *parent = nullptr);

    bool beschaeftigt() const { return m_laeuft; }
    // Starts; false when a send is still under way.
    bool senden(const QString &host, int port, int timeoutMs, const QByteArray &text);

signals:
    // Connected; the line is written right after this.
    void verbunden();
    // The end of the send: whether it connected, and the error of a failed write (empty: none).
    void fertig(bool verbunden, const QString &schreibfehler);

private:
    void abschliessen(bool verbunden, const QString &fehler);

    QTcpSocket m_socket;
    QTimer m_zeit;
    QByteArray m_zeile;
    bool m_laeuft = false;
    bool m_verbunden = false;
    QString m_fehler;
};
