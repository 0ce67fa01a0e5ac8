#pragma once
// A Firebird server of the system's packages for one test: its own root folder with
// firebird.conf, databases.conf, security database and lock folder, listening on a free port
// of 127.0.0.1, stopped (and killed with the test process at the latest) when it goes.
//
// The test process's client library reads the same firebird.conf, so "127.0.0.1:path"
// reaches this server. The client reads its configuration once, at its first use in the
// process: `Starten` must run before anything of the process touched Firebird (ctest runs
// every test in a process of its own).
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <optional>
#include <QTemporaryDir>

class TFirebirdServer {
public:
    TFirebirdServer();
    ~TFirebirdServer();
    TFirebirdServer(const TFirebirdServer &) = delete;
    TFirebirdServer &operator=(const TFirebirdServer &) = delete;

    // Empty text when the server runs, else why not.
    QString Starten();
    void Stoppen();
    bool Laeuft() const { return m_prozess.state() == QProcess::Running; }

    quint16 Port() const { return m_port; }
    QString Kennwort() const { return m_kennwort; }   // SYSDBA's password on this server
    QString Ordner() const { return m_root.path(); }
    // The environment for a client program of this server (isql-fb, gsec).
    QProcessEnvironment Umgebung() const;

    // One statement through isql-fb over the server (no headings), its output simplified;
    // error messages follow the output.
    QString Isql(const QString &datenbank, const QString &sql, const QString &kennwort = QString()) const;

    // The system's programs; empty when not installed.
    static QString ServerProgramm();
    static QString IsqlProgramm();
    // One statement through isql-fb on a database file opened by the embedded engine (no
    // connection may hold it), its output and errors simplified.
    static QString IsqlDatei(const QString &datei, const QString &sql);

private:
    QString sicherheitsdatenbankAnlegen();
    bool portBereit(int ms) const;

    QTemporaryDir m_root;
    std::optional<QByteArray> m_firebirdVorher;   // the process's FIREBIRD before Starten
    QProcess m_prozess;
    quint16 m_port = 0;
    QString m_kennwort;
};
