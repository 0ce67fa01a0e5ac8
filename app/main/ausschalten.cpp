/*
 * Asks the login manager over the system bus to power the machine off, and answers false as soon
 * as the bus, the interface or the call fails.
 */
#include "app/main/ausschalten.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QtGlobal>

bool SystemAusschaltenAnfordern()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return false;
    QDBusInterface manager(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                           QStringLiteral("org.freedesktop.login1.Manager"), bus);
    if (!manager.isValid())
        return false;
    // The call waits for the reply, so a refusal is known before returning.
    const QDBusMessage antwort = manager.call(QStringLiteral("PowerOff"), true);
    if (antwort.type() == QDBusMessage::ErrorMessage) {
        qWarning("Varnix: %s", qPrintable(antwort.errorMessage()));
        return false;
    }
    return true;
}
