#include "support/comms/ftptestserver.h"
#include "foundation/state.h"

#include "foundation/records_wettk.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

int TFtpTestServer::FreierPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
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
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
            if (probe.waitForConnected(200)) {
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
