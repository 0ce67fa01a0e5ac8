#pragma once
// Python's http.server as the site of a test on 127.0.0.1: records every form post (path and
// fields in order) and answers "spielname.php" with a given text, every other script with "ok".
#include <QJsonObject>
#include <functional>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

// Starts python3 with the arguments for a free port and waits until 127.0.0.1 accepts on it;
// tries another port when the server ends first. `port` is the one that answered.
bool PythonServerStarten(QProcess &prozess, const std::function<QStringList(int)> &argumente, int &port);
// The same for any program.
bool ServerStarten(QProcess &prozess, const QString &programm, const std::function<QStringList(int)> &argumente, int &port);
// The JSON lines of a server's record file; none when it is missing.
QList<QJsonObject> JsonZeilenLesen(const QString &datei);

// php-cli's built-in web server on 127.0.0.1 serving the scripts of a folder.
class TPhpTestServer {
public:
    // False when php does not answer within the wait.
    bool Starten(const QString &wurzel);
    ~TPhpTestServer();
    QString Adresse() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_port); }

private:
    QProcess m_prozess;
    int m_port = 0;
};

class TPostTestServer {
public:
    // False when the server does not answer.
    bool Starten(const QString &antwort);
    ~TPostTestServer();
    int Port() const { return m_port; }
    // The posts so far: {"pfad", "felder": [[name, value, content type], …], "zeichensatz"}.
    QList<QJsonObject> Posts() const;
    static QStringList Namen(const QJsonObject &post);
    // The value of a field, "<fehlt>" without it.
    static QString Wert(const QJsonObject &post, const QString &name);

private:
    QTemporaryDir m_dir;
    QProcess m_prozess;
    int m_port = 0;
    QString protokoll() const { return m_dir.filePath(QStringLiteral("posts.jsonl")); }
};
