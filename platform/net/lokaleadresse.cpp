/*
 * Walks the system's interfaces once and collects the text of their IPv4 addresses in the order
 * found.
 */
#include "platform/net/lokaleadresse.h"

#include <QNetworkInterface>

QStringList LokaleIPAdressen()
{
    QStringList liste;
    const auto schnittstellen = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &s : schnittstellen) {
        const auto f = s.flags();
        if (!f.testFlag(QNetworkInterface::IsUp) || !f.testFlag(QNetworkInterface::IsRunning)
            || f.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &e : s.addressEntries()) {
            const QHostAddress a = e.ip();
            // A loopback address can also sit on an interface without the loopback flag, so the
            // address is tested as well.
            if (a.protocol() != QAbstractSocket::IPv4Protocol || a.isLoopback())
                continue;
            const QString text = a.toString();
            // An address found on two interfaces keeps its first place.
            if (!liste.contains(text))
                liste.append(text);
        }
    }
    return liste;
}
