/*
 * Checks that one UTF-8 umlaut decodes to a single QString character.
 */
#include <gtest/gtest.h>
#include <QString>

TEST(Smoke, QtStrings) { EXPECT_EQ(QString::fromUtf8("ä").size(), 1); }
