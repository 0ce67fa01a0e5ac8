/*
 * Takes requests on the loopback interface through the event loop: a new connection ties its
 * socket to lesen, which gathers bytes until header and body are complete, stores the request's
 * parts and sends the fixed body. The next request overwrites those parts, so a test reads them
 * before it sends another.
 */
#include "support/options/fakehttp.h"

#include <QTcpSocket>

TFakeHttp::TFakeHttp(QByteArray antwort) : m_antwort(std::move(antwort))
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = m_server.nextPendingConnection()) {
            s->setParent(this);
            connect(s, &QTcpSocket::readyRead, this, [this, s] { lesen(s); });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

QByteArray TFakeHttp::Adresse() const
{
    return "http://127.0.0.1:" + QByteArray::number(Port());
}

void TFakeHttp::lesen(QTcpSocket *s)
{
    QByteArray puffer = s->property("puffer").toByteArray() + s->readAll();
    // The unfinished request is kept on the socket itself, so parallel connections don't mix their
    // bytes and lesen can go on at the next readyRead.
    s->setProperty("puffer", puffer);
    const qsizetype ende = puffer.indexOf("\r\n\r\n");
    if (ende < 0)
        return;
    const QByteArray kopf = puffer.left(ende);
    qsizetype laenge = 0;
    for (const QByteArray &zeile : kopf.split('\n'))
        if (zeile.toLower().startsWith("content-length:"))
            laenge = zeile.mid(15).trimmed().toLongLong();
    // The 4 counts the blank line's CRLFCRLF: with ende 100 and laenge 20 the request is complete
    // at 124 bytes. Without a Content-Length the body counts as empty.
    if (puffer.size() < ende + 4 + laenge)
        return;
    const qsizetype erste = kopf.indexOf("\r\n");
    Anfragezeile = kopf.left(erste);
    Kopf = kopf.mid(erste + 2);
    Inhalt = puffer.mid(ende + 4, laenge);
    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
             + QByteArray::number(m_antwort.size()) + "\r\n\r\n" + m_antwort);
    // Closes only after the pending answer has been written.
    s->disconnectFromHost();
}

quint16 FreierPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();   // closed again when `s` goes
}
