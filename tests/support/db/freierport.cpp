/*
 * Tries up to 200 random ports from 20000 to 31999 by listening briefly on localhost; the probing
 * socket closes on return.
 */
#include "support/db/freierport.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>

quint16 FreierTestport()
{
    for (int versuch = 0; versuch < 200; ++versuch) {
        const auto port = static_cast<quint16>(QRandomGenerator::global()->bounded(20000, 32000));
        QTcpServer s;
        if (s.listen(QHostAddress::LocalHost, port))
            return port;
    }
    return 0;
}
