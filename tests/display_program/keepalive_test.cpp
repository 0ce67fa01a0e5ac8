// A quiet connection of the relay outlives several of its keep-alive lines: the idle close
// never races a keep-alive.
#include "display_program/befehlsserver.h"
#include "platform/net/befehlszeit.h"

#include <gtest/gtest.h>

TEST(KeepAlive, LeerlaufschlussWartetMehrereKeepAlivesAb)
{
    EXPECT_GE(TBefehlsserver::LeerlaufMs, 2 * BefehlsverbindungKeepAliveMs);
}
