/*
 * Carries out two kinds of system request: power-off or restart through a D-Bus call, and running
 * one configured program as a child process. The program must be configured before it is started,
 * since an empty program name makes the start fail. Calls block the caller while they wait for a
 * reply or for the process.
 */
#include "display_program/systemsteuerung.h"
#include "foundation/prozessstart.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

bool TLogindSteuerung::ausschalten(bool neustart)
{
    // Cleared first, so the stored error text belongs to the latest request.
    m_fehler.clear();
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        m_fehler = QStringLiteral("Keine Verbindung zum Systembus.");
        return false;
    }
    QDBusInterface login(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                         QStringLiteral("org.freedesktop.login1.Manager"), bus);
    if (!login.isValid()) {
        m_fehler = QStringLiteral("Der Anmeldedienst ist nicht erreichbar.");
        return false;
    }
    login.setTimeout(10000);
    // The false argument declines interactive authorisation: a request that would need a password
    // prompt comes back as an error.
    const QDBusMessage antwort =
        login.call(neustart ? QStringLiteral("Reboot") : QStringLiteral("PowerOff"), false);
    if (antwort.type() == QDBusMessage::ErrorMessage) {
        m_fehler = antwort.errorMessage();
        return false;
    }
    return true;
}

TFernwartung::TFernwartung(QObject *parent) : QObject(parent) {}

TFernwartung::~TFernwartung() = default;

void TFernwartung::einstellen(const QString &befehlszeile, const QString &programmordner)
{
    m_ordner = programmordner;
    // Quotes keep spaces together: "/opt/a b/tool" -x 1 gives the program /opt/a b/tool with the
    // arguments -x and 1.
    const QStringList teile = QProcess::splitCommand(befehlszeile);
    if (teile.isEmpty()) {
        m_programm = QDir(programmordner).filePath(QStringLiteral("TeamViewerQS"));
        m_argumente.clear();
    } else {
        m_programm = teile.first();
        m_argumente = teile.mid(1);
    }
}

bool TFernwartung::laeuft() const
{
    return m_prozess && m_prozess->state() != QProcess::NotRunning;
}

bool TFernwartung::starten()
{
    if (m_programm.isEmpty() || laeuft())
        return false;
    QString programm = m_programm;
    // A bare name is looked up in PATH; one containing a slash is used as a path directly.
    if (!programm.contains(QLatin1Char('/'))) {
        const QString gefunden = QStandardPaths::findExecutable(programm);
        if (gefunden.isEmpty())
            return false;
        programm = gefunden;
    }
    const QFileInfo info(programm);
    if (!info.exists() || !info.isExecutable())
        return false;
    // Created once and reused for later starts; as parent, this object deletes it.
    if (!m_prozess) {
        m_prozess = new QProcess(this);
        m_prozess->setProcessChannelMode(QProcess::ForwardedChannels);
        ProzessAbschirmen(*m_prozess);
    }
    m_prozess->setWorkingDirectory(m_ordner);
    m_prozess->start(programm, m_argumente);
    return m_prozess->waitForStarted(5000);
}

void TFernwartung::beenden()
{
    if (!laeuft())
        return;
    // Asks the process to end, then kills it if it is still running after three seconds.
    m_prozess->terminate();
    if (!m_prozess->waitForFinished(3000))
        m_prozess->kill();
}
