/*
 * Puts files, with a signature beside them if wanted, into a temporary folder that a Python
 * process serves over HTTPS on the local host; Starten has to succeed before Adresse names a
 * usable port.
 */
#include "support/comms/dateitestserver.h"
#include "support/comms/ftptestserver.h"
#include "support/comms/posttestserver.h"
#include "support/updateschluessel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool TDateiTestServer::Starten()
{
    // The certificate comes first because its files are named on the server's command line; it is
    // made in a folder apart from the served one.
    if (!m_zertifikat.Erzeugen(m_schluessel.path()))
        return false;
    return PythonServerStarten(
        m_prozess,
        [&](int port) {
            return QStringList{QStringLiteral(VARNIX_HTTPSDATEISERVER), m_dir.path(), m_zertifikat.Zertifikat,
                               m_zertifikat.Schluessel, QString::number(port)};
        },
        m_port);
}

TDateiTestServer::~TDateiTestServer()
{
    m_prozess.kill();
    // Waits for the process to end before the members delete the folders it uses.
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

void TDateiTestServer::AblegenSigniert(const QString &pfad, const QByteArray &inhalt, const TTestUpdateschluessel &schluessel)
{
    Ablegen(pfad, inhalt);
    Ablegen(pfad + QStringLiteral(".sig"), schluessel.Signieren(inhalt));
}

QString TDateiTestServer::Adresse() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port); }
