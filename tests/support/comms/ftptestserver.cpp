#include "support/comms/ftptestserver.h"
#include "foundation/state.h"

#include "foundation/records_wettk.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <unistd.h>

int TFtpTestServer::FreierPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

bool TFtpTestServer::ProzessLauschtAuf(qint64 pid, int port)
{
    // the listening sockets on the port, by inode, from the kernel's tables
    QSet<QString> inodes;
    for (const char *tabelle : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile f(QString::fromLatin1(tabelle));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &zeile : f.readAll().split('\n')) {
            const QList<QByteArray> t = zeile.simplified().split(' ');
            if (t.size() < 10 || t[3] != "0A")   // 0A: listening
                continue;
            bool ok = false;
            if (t[1].mid(t[1].lastIndexOf(':') + 1).toInt(&ok, 16) == port && ok)
                inodes << QString::fromLatin1(t[9]);
        }
    }
    if (inodes.isEmpty())
        return false;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System)) {
        // a socket's link reads "socket:[inode]", which is no path to resolve
        char puffer[64] = {};
        const ssize_t n = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), puffer, sizeof puffer - 1);
        const QString ziel = QString::fromLatin1(puffer, n > 0 ? static_cast<int>(n) : 0);
        if (ziel.startsWith(QLatin1String("socket:[")) && inodes.contains(ziel.mid(8).chopped(1)))
            return true;
    }
    return false;
}

TFtpTestServer::TFtpTestServer()
{
    // pyftpdlib speaks plain FTP: the tests allow it as a user would
    m_ohneTlsVorher = FtpEinstellungen.OhneTls;
    FtpEinstellungen.OhneTls = 1;
    m_prozess.setProcessChannelMode(QProcess::MergedChannels);
    // Debian's interpreter, which has the package's module, before any other on the path
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                              : QStringLiteral("python3");
    // a port found free can be taken by a parallel test before the server binds it: then the
    // server ends (or never answers) and the next try takes another port
    for (int versuch = 0; versuch < 3 && m_port == 0; ++versuch) {
        const int port = FreierPort();
        m_prozess.start(python,
                        {QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                         QStringLiteral("-p"), QString::number(port), QStringLiteral("-w"), QStringLiteral("-d"), m_dir.path(),
                         QStringLiteral("-u"), Benutzer(), QStringLiteral("-P"), Kennwort()});
        if (!m_prozess.waitForStarted(5000))
            return;
        // the interpreter can take long to come up on a loaded machine
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 20000 && m_prozess.state() == QProcess::Running) {
            if (ProzessLauschtAuf(m_prozess.processId(), port)) {
                m_port = port;
                return;
            }
            QThread::msleep(50);
        }
        m_prozess.kill();
        m_prozess.waitForFinished(3000);
        m_prozess.readAll();
    }
}

QStringList TFtpTestServer::Gespeichert()
{
    m_prozess.waitForReadyRead(100);
    m_protokoll += m_prozess.readAll();
    QStringList namen;
    for (const QByteArray &z : m_protokoll.split('\n')) {
        const int stor = z.indexOf(" STOR ");
        const int ende = z.indexOf(" completed=1");
        if (stor >= 0 && ende > stor)
            namen << QString::fromUtf8(z.mid(stor + 6, ende - stor - 6)).section(QLatin1Char('/'), -1);
    }
    return namen;
}

TFtpTestServer::~TFtpTestServer()
{
    m_prozess.kill();
    m_prozess.waitForFinished(3000);
    FtpEinstellungen.OhneTls = m_ohneTlsVorher;
}

QByteArray TFtpTestServer::Protokoll()
{
    m_prozess.waitForReadyRead(100);
    m_protokoll += m_prozess.readAll();
    return m_protokoll;
}

void TFtpTestServer::KontoEintragen(TWettkDef &w) const
{
    w.FtpHost = QStringLiteral("127.0.0.1");
    w.FtpPort = m_port;
    w.FtpBenutzer = Benutzer();
    w.FtpPasswort = Kennwort();
    w.WebUpdatePfad = QStringLiteral("web/live");
}
