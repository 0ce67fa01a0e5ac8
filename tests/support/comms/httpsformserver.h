#pragma once
// Python's http.server behind TLS on 127.0.0.1 with a throw-away certificate that the test's
// process trusts while the server lives: records every form post and answers each script with a
// text the test sets.
#include "support/comms/vertrauteszertifikat.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

class THttpsFormServer {
public:
    // False when no certificate could be made or the server does not come up.
    bool Starten();
    ~THttpsFormServer();
    int Port() const { return m_port; }
    // "127.0.0.1:<port>"
    QString Host() const;
    // The answers from now on, by script name ("Mannschaft_Load.php"); others get 404.
    void Antworten(const QMap<QString, QString> &texte);
    // The posts so far: {"zeile": request line, "kopf": header lines, "felder": as those of
    // TPostTestServer (its Namen and Wert read them)}.
    QList<QJsonObject> Posts() const;
    // The script the post went to ("Mannschaft_Load.php").
    static QString Skript(const QJsonObject &post);

private:
    QTemporaryDir m_dir;
    QProcess m_prozess;
    int m_port = 0;
    TVertrautesZertifikat m_zertifikat;
};
