/*
 * Builds a private Firebird installation in a temporary root folder and runs the server from it.
 * `Starten` writes the configuration, points this process's client at the folder through FIREBIRD,
 * creates the security database without a server and then launches the server and waits for its
 * port. The isql helpers run as child processes; those meant for this server get their settings
 * from `Umgebung`. Setting FIREBIRD affects the whole process, so the destructor undoes it after
 * stopping the server.
 */
#include "support/db/firebirdserver.h"
#include "support/db/freierport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QThread>
#include <firebird/Interface.h>
#include <signal.h>
#include <sys/prctl.h>

namespace {

// The search path comes first. findExecutable with a folder list looks in those folders alone,
// hence the two calls.
QString programmSuchen(const QString &name, const QStringList &orte)
{
    const QString p = QStandardPaths::findExecutable(name);
    return p.isEmpty() ? QStandardPaths::findExecutable(name, orte) : p;
}

// The message file of the installed engine, so that errors read as text.
QString meldungsdatei()
{
    QStringList orte{QStringLiteral("/usr/share/firebird/3.0"), QStringLiteral("/opt/firebird")};
    // Distributions put the engine below an architecture folder, such as
    // /usr/lib/x86_64-linux-gnu/firebird/3.0, so each folder there is a candidate.
    for (const QFileInfo &d : QDir(QStringLiteral("/usr/lib")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        orte << d.filePath() + QStringLiteral("/firebird/3.0");
    for (const QString &o : orte)
        if (QFileInfo::exists(o + QStringLiteral("/firebird.msg")))
            return o + QStringLiteral("/firebird.msg");
    return QString();
}

QString zufallsKennwort()
{
    static const char zeichen[] = "abcdefghijkmnopqrstuvwxyz23456789";
    QString k;
    for (int i = 0; i < 12; ++i)
        k += QLatin1Char(zeichen[QRandomGenerator::global()->bounded(int(sizeof zeichen) - 1)]);
    return k;
}

bool schreiben(const QString &datei, const QByteArray &inhalt)
{
    // A short write counts as a failure too, so a truncated configuration is not taken for a good
    // one.
    QFile f(datei);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size();
}

// Runs a client program of the server to its end; its output, error text after it.
QString ausfuehren(const QString &programm, const QStringList &argumente, const QProcessEnvironment &umgebung,
                   const QByteArray &eingabe, int *rc = nullptr)
{
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programm, argumente);
    if (!p.waitForStarted(10000))
        return QStringLiteral("<%1 startet nicht>").arg(programm);
    p.write(eingabe);
    // End of input makes the client program finish even when the script has no QUIT.
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(5000);
        return QStringLiteral("<%1 hängt>").arg(programm);
    }
    // `rc` is set only when the program ended within the wait, with -1 for a crash. Callers start
    // it at -1 so that a program that did not start or hung counts as failed.
    if (rc)
        *rc = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

} // namespace

TFirebirdServer::TFirebirdServer() : m_root(QDir::tempPath() + QStringLiteral("/varnix-fbserver-XXXXXX")) {}

TFirebirdServer::~TFirebirdServer()
{
    // The server stops first, while its root folder still exists; `m_root` removes the folder when
    // the members are destroyed.
    Stoppen();
    if (m_firebirdVorher)
        qputenv("FIREBIRD", *m_firebirdVorher);
    else if (m_port != 0)
        qunsetenv("FIREBIRD");
}

QString TFirebirdServer::ServerProgramm()
{
    return QStandardPaths::findExecutable(QStringLiteral("firebird"),
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/opt/firebird/bin")});
}

QString TFirebirdServer::IsqlProgramm()
{
    return programmSuchen(QStringLiteral("isql-fb"), {QStringLiteral("/usr/lib/firebird/3.0/bin"),
                                                      QStringLiteral("/opt/firebird/bin")});
}

QString TFirebirdServer::IsqlDatei(const QString &datei, const QString &sql)
{
    QProcess p;
    p.start(IsqlProgramm(), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), datei});
    // The semicolon is added here, so `sql` comes without one. The path has no host prefix, which
    // is what makes the engine open the file directly.
    p.write((sql + QStringLiteral(";\n")).toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).simplified();
}

QProcessEnvironment TFirebirdServer::Umgebung() const
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("FIREBIRD"), Ordner());
    e.insert(QStringLiteral("FIREBIRD_LOCK"), Ordner() + QStringLiteral("/lock"));
    e.insert(QStringLiteral("FIREBIRD_TMP"), Ordner() + QStringLiteral("/tmp"));
    // Login data inherited from the caller's shell would otherwise be used by the client programs;
    // `Isql` sets its own afterwards.
    e.remove(QStringLiteral("ISC_USER"));
    e.remove(QStringLiteral("ISC_PASSWORD"));
    return e;
}

QString TFirebirdServer::sicherheitsdatenbankAnlegen()
{
    const QString datei = Ordner() + QStringLiteral("/security3.fdb");
    // Attached to itself without a server, the new database is its own security database.
    const QByteArray sql = QStringLiteral("CREATE DATABASE '%1';\n"
                                          "CREATE USER SYSDBA PASSWORD '%2' USING PLUGIN Srp;\n"
                                          "COMMIT;\nQUIT;\n")
                               .arg(datei, m_kennwort)
                               .toUtf8();
    int rc = -1;
    const QString aus = ausfuehren(IsqlProgramm(), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA")},
                                   Umgebung(), sql, &rc);
    // Both the exit code and the file are checked, as the server cannot authenticate anyone
    // without this database.
    if (rc != 0 || !QFileInfo(datei).isFile())
        return QStringLiteral("Die Sicherheitsdatenbank konnte nicht angelegt werden: ") + aus.simplified();
    return QString();
}

bool TFirebirdServer::portBereit(int ms) const
{
    QDeadlineTimer frist(ms);
    while (!frist.hasExpired()) {
        // A server that has already ended will not open the port, so the rest of the wait is
        // skipped once QProcess reports it.
        if (m_prozess.state() != QProcess::Running)
            return false;
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, m_port);
        if (s.waitForConnected(200))
            return true;
        QThread::msleep(50);
    }
    return false;
}

QString TFirebirdServer::Starten()
{
    if (!m_root.isValid())
        return QStringLiteral("Kein temporärer Ordner für den Server.");
    if (ServerProgramm().isEmpty() || IsqlProgramm().isEmpty())
        return QStringLiteral("Der Firebird-Server oder isql-fb ist nicht installiert "
                              "(Pakete firebird3.0-server, firebird3.0-utils; scripts/setup).");
    const QDir root(Ordner());
    root.mkpath(QStringLiteral("lock"));
    root.mkpath(QStringLiteral("tmp"));
    const QString msg = meldungsdatei();
    // With FIREBIRD pointing at the private root, the engine looks for its messages there and not
    // in the installed folder.
    if (!msg.isEmpty())
        QFile::link(msg, root.filePath(QStringLiteral("firebird.msg")));
    const QString sicherheit = root.filePath(QStringLiteral("security3.fdb"));
    if (!schreiben(root.filePath(QStringLiteral("databases.conf")),
                   QStringLiteral("security.db = %1\n").arg(sicherheit).toUtf8()))
        return QStringLiteral("databases.conf nicht schreibbar.");

    m_port = FreierTestport();
    if (m_port == 0)
        return QStringLiteral("Kein freier Port auf 127.0.0.1.");
    // Must be set before the security database is created, because SYSDBA gets this password
    // there.
    m_kennwort = zufallsKennwort();
    const QByteArray conf = QStringLiteral("RemoteServicePort = %1\n"
                                           "RemoteBindAddress = 127.0.0.1\n"
                                           "SecurityDatabase = %2\n"
                                           "AuthServer = Srp\n"
                                           "AuthClient = Srp\n"
                                           "UserManager = Srp\n")
                                .arg(m_port)
                                .arg(sicherheit)
                                .toUtf8();
    if (!schreiben(root.filePath(QStringLiteral("firebird.conf")), conf))
        return QStringLiteral("firebird.conf nicht schreibbar.");

    // The client of this process reads the same configuration, once: it must not have read
    // another before.
    if (qEnvironmentVariableIsSet("FIREBIRD"))
        m_firebirdVorher = qgetenv("FIREBIRD");
    qputenv("FIREBIRD", QFile::encodeName(Ordner()));
    // Asking for the root directory makes the client load its configuration now. If it had loaded
    // one earlier, it still names the old root, and connections from this process would not use
    // the settings written above.
    const QString client = QDir(QString::fromUtf8(
        Firebird::fb_get_master_interface()->getConfigManager()->getRootDirectory())).absolutePath();
    if (client != QDir(Ordner()).absolutePath())
        return QStringLiteral("Der Firebird-Client dieses Prozesses las seine Einstellungen schon aus %1; "
                              "der Servertest braucht einen eigenen Prozess (wie unter ctest).").arg(client);
    // Has to come before the server's start: isql creates the file through the embedded engine,
    // and the server needs it for logins.
    if (const QString f = sicherheitsdatenbankAnlegen(); !f.isEmpty())
        return f;

    m_prozess.setProgram(ServerProgramm());
    m_prozess.setProcessEnvironment(Umgebung());
    m_prozess.setProcessChannelMode(QProcess::MergedChannels);
    // The server dies with the test process, whatever ends it.
    m_prozess.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_prozess.start();
    if (m_prozess.waitForStarted(10000) && portBereit(60000))
        return QString();
    // The merged channels bring the server's error text into the message returned to the test.
    const QString aus = QString::fromUtf8(m_prozess.readAll()).simplified();
    Stoppen();
    return QStringLiteral("Der Firebird-Server startet nicht auf Port %1: %2").arg(m_port).arg(aus);
}

void TFirebirdServer::Stoppen()
{
    // Makes a repeated call harmless, such as the destructor's after a failed start or an explicit
    // stop.
    if (m_prozess.state() == QProcess::NotRunning)
        return;
    // SIGTERM gives the server up to 15 seconds to close its databases in order before it is
    // killed.
    m_prozess.terminate();
    if (!m_prozess.waitForFinished(15000)) {
        m_prozess.kill();
        m_prozess.waitForFinished(5000);
    }
}

QString TFirebirdServer::Isql(const QString &datenbank, const QString &sql, const QString &kennwort) const
{
    QProcessEnvironment e = Umgebung();
    e.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
    // An empty `kennwort` stands for the server's own password; a test can pass another one to log
    // in with that instead.
    e.insert(QStringLiteral("ISC_PASSWORD"), kennwort.isEmpty() ? m_kennwort : kennwort);
    // The statement comes without its semicolon: "SELECT 1 FROM RDB$DATABASE" is sent with ";" and
    // QUIT after it, and the padded result is reduced to "1".
    const QByteArray eingabe = ("SET HEADING OFF;\n" + sql + ";\nQUIT;\n").toUtf8();
    return ausfuehren(IsqlProgramm(), {QStringLiteral("-q"), QStringLiteral("127.0.0.1:") + datenbank}, e, eingabe)
        .simplified();
}
