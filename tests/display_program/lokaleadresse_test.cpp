// The PC's own address.
#include "platform/net/lokaleadresse.h"

#include <QHostAddress>
#include <gtest/gtest.h>

TEST(LokaleAdresse, NurIPv4OhneLoopback)
{
    // An empty list passes too, so the test does not fail on a PC without a network.
    for (const QString &a : LokaleIPAdressen()) {
        const QHostAddress h(a);
        EXPECT_EQ(h.protocol(), QAbstractSocket::IPv4Protocol) << a.toStdString();
        EXPECT_FALSE(h.isLoopback()) << a.toStdString();
    }
}
