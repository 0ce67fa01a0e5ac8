#pragma once
// A local HTTP server on a free port of 127.0.0.1 that answers every request with one fixed
// body and records the last request. Runs on the test's event loop.
#include <QByteArray>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

class TFakeHttp : public QObject {
public:
    explicit TFakeHttp(QByteArray antwort);

    quint16 Port() const { return m_server.serverPort(); }
    QByteArray Adresse() const;   // "http://127.0.0.1:<port>"

    QByteArray Anfragezeile;   // e.g. "POST /Update/VarnixVersion.php HTTP/1.1"
    QByteArray Kopf;           // the header lines
    QByteArray Inhalt;         // the request body

private:
    void lesen(QTcpSocket *s);
    QTcpServer m_server;
    QByteArray m_antwort;
};

// A port of 127.0.0.1 on which nothing listens.
quint16 FreierPort();
