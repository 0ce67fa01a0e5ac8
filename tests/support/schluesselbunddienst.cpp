/*
 * Runs a private session bus and, if asked, a keyring daemon on it, with their folders in a
 * temporary directory. The constructor starts the bus, reads the address it prints, puts it into
 * this process's environment and waits until the secret service has its name on the bus; a failed
 * step ends it early with the reason in m_fehler. Later questions go to the bus through dbus-send.
 * The destructor puts the old address back, so nested instances must end in reverse order.
 */
#include "support/schluesselbunddienst.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace {
constexpr int WarteMs = 30000;   // the service on a fully loaded machine
}

TSchluesselbundDienst::TSchluesselbundDienst(bool mitDienst)
{
    // Saved before the first early return, so the destructor can restore it after a failure too.
    // The flag tells an unset variable from an empty one.
    m_hatte = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    m_vorher = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!m_ordner.isValid()) {
        m_fehler = QStringLiteral("kein temporärer Ordner");
        return;
    }
    for (const char *o : {"laufzeit", "daten", "konfig"})
        QDir(m_ordner.path()).mkdir(QString::fromLatin1(o));
    // The XDG base directory rules ask for a runtime folder that only its owner can access.
    QFile::setPermissions(m_ordner.filePath(QStringLiteral("laufzeit")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // m_adresse is still empty here, so the bus variable is passed on as the process has it; the
    // later call for the keyring names the new bus.
    m_bus.setProcessEnvironment(Umgebung());
    // Without forking the daemon stays the direct child of m_bus, so state() and terminate() reach
    // it. The address goes to standard output, where the loop below waits for it.
    m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    // Shared by both waiting loops: if the bus needs 5 s, about 25 s remain for the keyring, its
    // start included.
    const QDeadlineTimer frist(WarteMs);
    // Waits in short slices so that a daemon that has died ends the loop early; readLine then
    // gives an empty address, which is caught below.
    while (!m_bus.canReadLine() && !frist.hasExpired() && m_bus.state() != QProcess::NotRunning)
        m_bus.waitForReadyRead(200);
    m_adresse = QString::fromUtf8(m_bus.readLine()).trimmed();
    if (m_adresse.isEmpty()) {
        m_fehler = QStringLiteral("dbus-daemon nennt keine Adresse: ") + QString::fromUtf8(m_bus.readAllStandardError());
        return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_adresse.toUtf8());
    if (!mitDienst)
        return;

    m_schluesselbund.setProcessEnvironment(Umgebung());
    m_schluesselbund.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_schluesselbund.start(QStringLiteral("gnome-keyring-daemon"),
                           {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    if (!m_schluesselbund.waitForStarted(WarteMs)) {
        m_fehler = QStringLiteral("gnome-keyring-daemon startet nicht");
        return;
    }
    m_schluesselbund.write("testkennwort");
    m_schluesselbund.waitForBytesWritten(WarteMs);
    // The daemon reads the password up to the end of its input, so it would keep waiting if the
    // channel stayed open.
    m_schluesselbund.closeWriteChannel();
    // A started process is not yet reachable: it counts as ready once it owns its name on the bus.
    while (!DienstDa()) {
        if (frist.hasExpired() || m_schluesselbund.state() == QProcess::NotRunning) {
            m_fehler = QStringLiteral("der Schlüsselbund meldet sich nicht am Bus an");
            return;
        }
        QThread::msleep(20);
    }
}

TSchluesselbundDienst::~TSchluesselbundDienst()
{
    // what the store's calls left for the main loop lets go of the bus connection
    QCoreApplication::processEvents();
    // The keyring goes first, while the bus it is connected to still runs. A process that ignores
    // terminate is killed after the wait.
    for (QProcess *p : {&m_schluesselbund, &m_bus}) {
        if (p->state() == QProcess::NotRunning)
            continue;
        p->terminate();
        if (!p->waitForFinished(WarteMs)) {
            p->kill();
            p->waitForFinished(WarteMs);
        }
    }
    if (m_hatte)
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_vorher);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

// Builds on the process environment at the time of the call, so variables a test has changed are
// passed on as well.
QProcessEnvironment TSchluesselbundDienst::Umgebung() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_ordner.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_ordner.filePath(QStringLiteral("laufzeit")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_ordner.filePath(QStringLiteral("daten")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_ordner.filePath(QStringLiteral("konfig")));
    env.remove(QStringLiteral("DISPLAY"));
    if (!m_adresse.isEmpty())
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_adresse);
    return env;
}

// Returns the printed reply, or an empty text when dbus-send doesn't start, times out or reports
// an error. A successful call prints at least the reply's header line, so empty always means
// failure.
QString TSchluesselbundDienst::busRuf(const QStringList &argumente) const
{
    QProcess p;
    p.start(QStringLiteral("dbus-send"),
            QStringList{QStringLiteral("--bus=") + m_adresse, QStringLiteral("--print-reply")} + argumente);
    if (!p.waitForFinished(WarteMs) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool TSchluesselbundDienst::DienstDa() const
{
    if (m_adresse.isEmpty())
        return false;
    // The bus itself answers NameHasOwner, and dbus-send prints the result as text, hence the
    // search for "boolean true".
    return busRuf({QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                   QStringLiteral("org.freedesktop.DBus.NameHasOwner"), QStringLiteral("string:org.freedesktop.secrets")})
        .contains(QLatin1String("boolean true"));
}

bool TSchluesselbundDienst::Sperren()
{
    const QString alias = busRuf({QStringLiteral("--dest=org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
                                  QStringLiteral("org.freedesktop.Secret.Service.ReadAlias"), QStringLiteral("string:default")});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("object path \"([^\"]+)\"")).match(alias);
    // The path "/" means that no collection has the alias. A reply with object path "/a/b" is
    // captured as "/a/b" and passed on as "array:objpath:/a/b".
    if (!m.hasMatch() || m.captured(1) == QLatin1String("/"))
        return false;
    return !busRuf({QStringLiteral("--dest=org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
                    QStringLiteral("org.freedesktop.Secret.Service.Lock"), QStringLiteral("array:objpath:") + m.captured(1)})
                .isEmpty();
}
