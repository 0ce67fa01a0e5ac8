#pragma once
// Python's http.server over HTTPS on 127.0.0.1 serving the files of a temporary folder, with a
// self-signed certificate that the test process trusts while the server runs.
#include "support/comms/vertrauteszertifikat.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class TTestUpdateschluessel;

class TDateiTestServer {
public:
    // False when the server does not answer within 10 s.
    bool Starten();
    ~TDateiTestServer();
    // Writes a file below the served folder (sub-folders are made).
    void Ablegen(const QString &pfad, const QByteArray &inhalt);
    // The same with "<pfad>.sig" signed by the tests' release key (an update list).
    void AblegenSigniert(const QString &pfad, const QByteArray &inhalt, const TTestUpdateschluessel &schluessel);
    QString Adresse() const;   // "https://127.0.0.1:<port>"

private:
    QTemporaryDir m_dir, m_schluessel;
    QProcess m_prozess;
    int m_port = 0;
    TVertrautesZertifikat m_zertifikat;
};
