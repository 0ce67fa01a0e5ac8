#include "support/comms/dateitestserver.h"
#include "support/comms/ftptestserver.h"
#include "support/comms/posttestserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool TDateiTestServer::Starten()
{
    return PythonServerStarten(
        m_prozess,
        [&](int port) {
            return QStringList{QStringLiteral("-m"), QStringLiteral("http.server"), QString::number(port),
                               QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("--directory"), m_dir.path()};
        },
        m_port);
}

TDateiTestServer::~TDateiTestServer()
{
    m_prozess.kill();
    m_prozess.waitForFinished(3000);
}

void TDateiTestServer::Ablegen(const QString &pfad, const QByteArray &inhalt)
{
    const QString datei = m_dir.filePath(pfad);
    QDir().mkpath(QFileInfo(datei).absolutePath());
    QFile f(datei);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(inhalt);
}

QString TDateiTestServer::Adresse() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
