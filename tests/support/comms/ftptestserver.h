#pragma once
// Debian's pyftpdlib as the FTP server of a test, on 127.0.0.1 with one writable account.
#include <QProcess>
#include <QTemporaryDir>

struct TWettkDef;

class TFtpTestServer {
public:
    TFtpTestServer();
    ~TFtpTestServer();
    bool Laeuft() const { return m_port != 0; }
    int Port() const { return m_port; }
    QString Wurzel() const { return m_dir.path(); }
    static QString Benutzer() { return QStringLiteral("verein"); }
    static QString Kennwort() { return QStringLiteral("geheim-1"); }
    // A port nobody listens on.
    static int FreierPort();
    // True when the process itself listens on the local TCP port (not another test's server
    // that took the port first).
    static bool ProzessLauschtAuf(qint64 pid, int port);
    // The names of the files stored so far, in the order the server logged them.
    QStringList Gespeichert();
    // The server's account and the folder "web/live" as a slot's live website settings.
    void KontoEintragen(TWettkDef &w) const;
    // What the server logged so far (logins, transfers).
    QByteArray Protokoll();

private:
    QTemporaryDir m_dir;
    QProcess m_prozess;
    int m_port = 0;
    QByteArray m_protokoll;
    quint8 m_ohneTlsVorher = 0;
};
