#pragma once
// A self-signed certificate for 127.0.0.1 that the test process trusts while the object lives
// (the TLS test servers' own).
#include "support/zertifikat.h"

#include <QDir>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>

class TVertrautesZertifikat {
public:
    // Writes certificate and key into `ordner` and trusts the certificate; false when that failed.
    bool Erzeugen(const QString &ordner)
    {
        Zertifikat = QDir(ordner).filePath(QStringLiteral("zert.pem"));
        Schluessel = QDir(ordner).filePath(QStringLiteral("schluessel.pem"));
        if (!ZertifikatErzeugen(Zertifikat, Schluessel))
            return false;
        m_vorher = QSslConfiguration::defaultConfiguration();
        QSslConfiguration c = m_vorher;
        c.addCaCertificates(QSslCertificate::fromPath(Zertifikat));
        QSslConfiguration::setDefaultConfiguration(c);
        m_vertraut = true;
        return true;
    }
    ~TVertrautesZertifikat()
    {
        if (m_vertraut)
            QSslConfiguration::setDefaultConfiguration(m_vorher);
    }
    QString Zertifikat, Schluessel;

private:
    QSslConfiguration m_vorher;
    bool m_vertraut = false;
};
