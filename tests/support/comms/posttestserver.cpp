/*
 * Launches the child processes behind the HTTP test servers and reads back what they recorded. The
 * servers' `Starten` methods hand `ServerStarten` a function that builds the arguments for a given
 * port, because the port can change from one try to the next. Posts come back through a file of
 * JSON lines, which is read anew on every call.
 */
#include "support/comms/posttestserver.h"
#include "support/comms/ftptestserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QThread>

bool PythonServerStarten(QProcess &prozess, const std::function<QStringList(int)> &argumente, int &port)
{
    return ServerStarten(prozess, QStringLiteral("/usr/bin/python3"), argumente, port);
}

bool ServerStarten(QProcess &prozess, const QString &programm, const std::function<QStringList(int)> &argumente, int &port)
{
    // a port found free can be taken by a parallel test before the server binds it: then the
    // server ends and the next try takes another port
    for (int versuch = 0; versuch < 3; ++versuch) {
        // The arguments are built again for each candidate, as the port is part of them.
        const int kandidat = TFtpTestServer::FreierPort();
        prozess.start(programm, argumente(kandidat));
        // A program that cannot be started would fail on another port too, so no further try is
        // made.
        if (!prozess.waitForStarted(5000))
            return false;
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 20000 && prozess.state() == QProcess::Running) {
            if (TFtpTestServer::ProzessLauschtAuf(prozess.processId(), kandidat)) {
                // `port` is written on success alone; after a failure the caller's value, 0 at
                // first, stays.
                port = kandidat;
                return true;
            }
            QThread::msleep(50);
        }
        // The same QProcess is started again in the next try, which requires the previous process
        // to have ended.
        prozess.kill();
        prozess.waitForFinished(3000);
    }
    return false;
}

bool TPostTestServer::Starten(const QString &antwort)
{
    return PythonServerStarten(
        m_prozess,
        [&](int port) { return QStringList{QStringLiteral(VARNIX_POSTSERVER), QString::number(port), protokoll(), antwort}; },
        m_port);
}

bool TPhpTestServer::Starten(const QString &wurzel)
{
    return ServerStarten(
        m_prozess, QStringLiteral("php"),
        [&](int port) {
            return QStringList{QStringLiteral("-S"), QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("-t"), wurzel};
        },
        m_port);
}

TPhpTestServer::~TPhpTestServer()
{
    m_prozess.kill();
    m_prozess.waitForFinished(3000);
}

TPostTestServer::~TPostTestServer()
{
    m_prozess.kill();
    m_prozess.waitForFinished(3000);
}

QList<QJsonObject> JsonZeilenLesen(const QString &datei)
{
    QList<QJsonObject> l;
    QFile f(datei);
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &z : f.readAll().split('\n'))
            if (!z.isEmpty())
                l << QJsonDocument::fromJson(z).object();
    return l;
}

QList<QJsonObject> TPostTestServer::Posts() const { return JsonZeilenLesen(protokoll()); }

QStringList TPostTestServer::Namen(const QJsonObject &post)
{
    QStringList n;
    for (const QJsonValue &f : post[QStringLiteral("felder")].toArray())
        n << f.toArray().at(0).toString();
    return n;
}

QString TPostTestServer::Wert(const QJsonObject &post, const QString &name)
{
    // The first field of that name wins when a form sends it twice. The marker returned below
    // keeps a missing field apart from one sent empty.
    for (const QJsonValue &f : post[QStringLiteral("felder")].toArray())
        if (f.toArray().at(0).toString() == name)
            return f.toArray().at(1).toString();
    return QStringLiteral("<fehlt>");
}
