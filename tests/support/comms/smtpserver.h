#pragma once
// Debian's aiosmtpd as a local SMTP server (tests/support/comms/smtpserver.py): STARTTLS with a
// self-signed certificate for 127.0.0.1 made at start, AUTH LOGIN, every mail recorded.
#include <QJsonObject>
#include <QStringList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class TSmtpServer {
public:
    explicit TSmtpServer(bool mitTls = true);
    ~TSmtpServer();

    bool Laeuft() const { return m_port > 0; }
    int Port() const { return m_port; }
    // PEM file of the server certificate, for the client's trust store.
    QString ZertifikatDatei() const { return m_dir.filePath(QStringLiteral("zert.pem")); }
    // {"ereignisse": ["STARTTLS", "AUTH TLS", "RCPT TO:<a@b>", ...], "mails": [{von, an, daten}], "konto": [name, kennwort]}
    QJsonObject Protokoll() const;
    // One list of the record as texts.
    static QStringList Texte(const QJsonValue &liste);

private:
    QTemporaryDir m_dir;
    QProcess m_proc;
    int m_port = 0;
};
