#pragma once
// Python's http.server on 127.0.0.1 serving the files of a temporary folder.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class TDateiTestServer {
public:
    // False when the server does not answer within 10 s.
    bool Starten();
    ~TDateiTestServer();
    // Writes a file below the served folder (sub-folders are made).
    void Ablegen(const QString &pfad, const QByteArray &inhalt);
    QString Adresse() const;   // "http://127.0.0.1:<port>"

private:
    QTemporaryDir m_dir;
    QProcess m_prozess;
    int m_port = 0;
};
