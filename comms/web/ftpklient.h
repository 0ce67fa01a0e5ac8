#pragma once
// FTP client of the web uploads over libcurl: one login, a change of folder per path part,
// binary STOR of each file, explicit TLS; without TLS only when the user allows plain FTP.
#include "comms/web/ftpliste.h"
#include "comms/web/webauftrag.h"
#include "foundation/records_programm.h"

#include <QList>
#include <QString>
#include <functional>

class TFtpKlient {
public:
    TFtpKlient();
    ~TFtpKlient();
    TFtpKlient(const TFtpKlient &) = delete;
    TFtpKlient &operator=(const TFtpKlient &) = delete;

    // Time-out, passive mode and proxy.
    void Einstellen(const TFtpDef &def);
    // The read time-out in ms: 0 means 30 s.
    int TimeoutMs() const;

    // Status texts for the status bars.
    std::function<void(const QString &)> Status;

    // Logs in with the job's account; false without host, user or password, when already
    // connected or when the login fails (the error is not shown; a server without TLS while
    // plain FTP is not allowed reports OhneTlsText as status). Sets the busy flag.
    bool FtpVerbinden(const TWebAuftrag &auftrag);
    void FtpTrennen();
    bool Verbunden() const { return m_curl != nullptr; }

    struct TDatei {
        QString Lokal;
        QString Name;                // name on the server
    };
    // Stores the files in the remote folder below the login folder; throws TWebFehler.
    void Speichern(const QString &ordner, const QList<TDatei> &dateien);

    // LIST and NLST of a folder below the login folder; throws TWebFehler.
    TFtpListe Auflisten(const QString &ordner);

    // Fetches a file of the folder into a local file (replaced); throws TWebFehler.
    void Holen(const QString &ordner, const QString &name, const QString &lokal);
    // Raw commands in the folder ("MKD x", "RNFR a" + "RNTO b", "DELE f", "RMD d"); throws
    // TWebFehler with the server's reply.
    void Befehle(const QString &ordner, const QStringList &befehle);

    // The folder's parts without the empty ones.
    static QStringList Pfadteile(const QString &ordner);

    static inline const QString OhneTlsText = QStringLiteral(
        "Der FTP-Server bietet keine Verschlüsselung an: Benutzer und Passwort werden nicht unverschlüsselt "
        "gesendet (FTP Einstellungen: \"unverschlüsseltes FTP zulassen\")");

private:
    void *m_curl = nullptr;
    QString m_basis;                 // ftp://host:port/
    TFtpDef m_def;
    void melden(const QString &text) const;
    void grundeinstellungen();
    QString ordnerUrl(const QString &ordner) const;
    // One request on the open connection: the error text, empty on success.
    QString ausfuehren(const QByteArray &url);
    QByteArray lesen(const QString &url, bool nurNamen);
};

// The upload of a job's files into its remote folder with connection and disconnection;
// returns false when it was skipped (busy, no account, no connection); throws TWebFehler.
bool FtpHochladen(TFtpKlient &klient, const TWebAuftrag &auftrag, const QList<TFtpKlient::TDatei> &dateien);
