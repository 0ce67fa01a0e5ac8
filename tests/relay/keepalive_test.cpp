// The relay's keep-alive interval is the one the display program's idle close waits several
// times for.
#include "platform/net/befehlszeit.h"
#include "relay/varlinkkern.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(KeepAlive, RelaySendetInnerhalbDesLeerlaufsDerAnzeige)
{
    QTemporaryDir ordner;
    TVarlinkKern kern(ordner.path(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(kern.timerBildschirm().interval(), BefehlsverbindungKeepAliveMs);
    EXPECT_GE(BefehlsverbindungLeerlaufMs, 2 * kern.timerBildschirm().interval());
}
