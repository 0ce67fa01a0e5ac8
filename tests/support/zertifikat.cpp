/*
 * Has the openssl program write a key and a certificate valid for two days; -nodes leaves the key
 * unencrypted, so a server loads it without a passphrase.
 */
#include "zertifikat.h"

#include <QProcess>

bool ZertifikatErzeugen(const QString &zertifikat, const QString &schluessel)
{
    QProcess openssl;
    openssl.setStandardOutputFile(QProcess::nullDevice());
    openssl.setStandardErrorFile(QProcess::nullDevice());
    openssl.start(QStringLiteral("openssl"), {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                                              "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                                              schluessel, "-out", zertifikat});
    // A program that never started also ends here as false.
    return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}
