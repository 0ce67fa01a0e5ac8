#include "support/comms/dateitestserver.h"
#include "support/comms/ftptestserver.h"
#include "support/comms/posttestserver.h"
#include "support/updateschluessel.h"
#include "support/zertifikat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>

bool TDateiTestServer::Starten()
{
    const QString zert = m_schluessel.filePath(QStringLiteral("zert.pem")), schluessel = m_schluessel.filePath(QStringLiteral("key.pem"));
    if (!ZertifikatErzeugen(zert, schluessel))
        return false;
    m_vorher = QSslConfiguration::defaultConfiguration();
    QSslConfiguration c = m_vorher;
    c.addCaCertificates(QSslCertificate::fromPath(zert));
    QSslConfiguration::setDefaultConfiguration(c);
    m_vertraut = true;
    return PythonServerStarten(
        m_prozess,
        [&](int port) {
            return QStringList{QStringLiteral(VARNIX_HTTPSDATEISERVER), m_dir.path(), zert, schluessel, QString::number(port)};
        },
        m_port);
}

TDateiTestServer::~TDateiTestServer()
{
    m_prozess.kill();
    m_prozess.waitForFinished(3000);
    if (m_vertraut)
        QSslConfiguration::setDefaultConfiguration(m_vorher);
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
