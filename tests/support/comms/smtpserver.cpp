/*
 * Runs the SMTP test server as a Python child process that chooses its own port and reports it as
 * the first line on standard output. The constructor blocks until that line arrives; each failure
 * before it leaves `m_port` at 0, which `Laeuft` reports as not running.
 */
#include "smtpserver.h"

#include "support/zertifikat.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

TSmtpServer::TSmtpServer(bool mitTls)
{
    const QString zert = ZertifikatDatei(), schluessel = m_dir.filePath(QStringLiteral("schluessel.pem"));
    if (mitTls && !ZertifikatErzeugen(zert, schluessel))
        return;
    QStringList args{QStringLiteral(VARNIX_SMTPSERVER), m_dir.filePath(QStringLiteral("log.json")), zert, schluessel};
    if (!mitTls)
        args << QStringLiteral("--ohne-tls");
    // Error output goes to the test's own, so it cannot mix with the port line on standard output.
    m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_proc.start(QStringLiteral("/usr/bin/python3"), args);
    if (!m_proc.waitForStarted(5000))
        return;
    // Waits for a whole line, since a partial read could cut the number short. On a timeout or the
    // end of the process an empty line converts to 0.
    while (!m_proc.canReadLine() && m_proc.waitForReadyRead(30000)) {
    }
    m_port = m_proc.readLine().trimmed().toInt();
}

TSmtpServer::~TSmtpServer()
{
    if (m_proc.state() != QProcess::NotRunning) {
        m_proc.terminate();
        if (!m_proc.waitForFinished(3000)) {
            m_proc.kill();
            m_proc.waitForFinished(3000);
        }
    }
}

QJsonObject TSmtpServer::Protokoll() const
{
    QFile f(m_dir.filePath(QStringLiteral("log.json")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

QStringList TSmtpServer::Texte(const QJsonValue &liste)
{
    QStringList r;
    for (const auto &v : liste.toArray())
        r << v.toString();
    return r;
}
