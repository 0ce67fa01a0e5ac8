#pragma once
// Sender side of the link: hands one command at a time to the relay's local server, with the
// link's time-out of 200 ms for connecting and for writing. The connection is kept for the next
// command and checked again before each one, so a relay that ended or restarted in between is
// missed or found at once. A command that cannot be handed over is dropped; nobody is told.
// A command the relay took but refused for its full queue is answered with Varlink::AntwortVoll,
// which the next command finds and counts. A server of another user gets nothing.
#include <QLocalSocket>
#include <QString>

class TVarlinkSender {
public:
    TVarlinkSender() = default;
    TVarlinkSender(const TVarlinkSender &) = delete;
    TVarlinkSender &operator=(const TVarlinkSender &) = delete;

    // True when the relay's server answers (the relay runs).
    bool vorhanden();
    // Hands the command over; false when it was dropped (no relay, time-out).
    bool senden(quint32 ziel, const QString &text);
    // The same with the text's bytes as they are (a zero is added at the end).
    bool sendenBytes(quint32 ziel, const QByteArray &text);
    void trennen();
    // Commands the relay refused so far because its send queue was full.
    int abgelehnt() const { return m_abgelehnt; }
    // Connections not used because the name or its folder belongs to another user.
    int fremd() const { return m_fremd; }

private:
    enum class Geschrieben { Ja, Tot, Zeitlimit };
    bool verbinden();
    Geschrieben schreiben(const QByteArray &rahmen);
    // Logs a refusal once until the link works again.
    void melden(const QString &fehler);

    QLocalSocket m_socket;
    QString m_name;
    int m_abgelehnt = 0;
    int m_fremd = 0;
    QString m_gemeldet;
};
