/*
 * Checks the conversions between stored colour numbers, their text form and Qt colours. A plain
 * colour holds red in its low byte, while a system colour is a negative number whose index is
 * resolved through the application's palette. The tests cover text in both directions, then plain
 * colours, then the palette lookup.
 */
#include "foundation/colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

TEST(Colors, TextForm)
{
    // System colours are written as signed decimals: 0xFF00000F read as a signed 32-bit number is
    // -16777201.
    const struct {
        qint32 farbe;
        const char *text;
    } cases[] = {
        {colors::clBtnFace, "-16777201"}, {colors::cl3DLight, "-16777194"}, {0x0000FF, "255"},
        {0xDBC0B7, "14401719"},           {0, "0"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(colors::toText(c.farbe), c.text);
        // The fallback 1 equals none of the expected values, so a failed parse cannot pass
        // unnoticed.
        EXPECT_EQ(colors::fromText(c.text, 1), c.farbe) << c.text;
    }
    EXPECT_EQ(colors::fromText("$FF00000F", 1), colors::clBtnFace);
    EXPECT_EQ(colors::fromText(" 0x00FF00 ", 1), 0x00FF00);
    EXPECT_EQ(colors::fromText("rot", 7), 7);
    EXPECT_EQ(colors::fromText("", 7), 7);
}

TEST(Colors, RgbValuesHaveRedInTheLowByte)
{
    EXPECT_EQ(colors::toQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(colors::toQColor(0xFF0000), QColor(0, 0, 255));
    // Read from the top, the bytes are blue 9F, green 7A and red 64, the reverse of QColor's
    // argument order.
    EXPECT_EQ(colors::toQColor(0x9F7A64), QColor(0x64, 0x7A, 0x9F));
    EXPECT_EQ(colors::fromQColor(QColor(1, 2, 3)), 0x030201);
    EXPECT_EQ(colors::fromQColor(QColor(1, 2, 3, 10)), 0x030201);   // alpha dropped
    EXPECT_EQ(colors::fromQColor(QColor()), colors::clBlack);
    // The top byte is cut off for a value that is no system colour.
    EXPECT_EQ(colors::toRgb(0x12345678), 0x345678);
    for (qint32 v : {0x000000, 0xFFFFFF, 0x643D31, 0x2802DB})
        EXPECT_EQ(colors::fromQColor(colors::toQColor(v)), v);
}

TEST(Colors, SystemColoursFollowThePalette)
{
    // The palette comes from the running application, so without one the test stops here.
    ASSERT_NE(qGuiApp, nullptr);
    const QPalette p = QGuiApplication::palette();
    const struct {
        int index;
        QPalette::ColorRole rolle;
    } cases[] = {
        {colors::SysBtnFace, QPalette::Button},          {colors::SysWindow, QPalette::Base},
        {colors::SysWindowText, QPalette::Text},         {colors::SysHighlight, QPalette::Highlight},
        {colors::SysHighlightText, QPalette::HighlightedText}, {colors::SysBtnText, QPalette::ButtonText},
        {colors::Sys3DLight, QPalette::Midlight},        {colors::SysInfoBk, QPalette::ToolTipBase},
        {colors::SysInfoText, QPalette::ToolTipText},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(colors::toQColor(colors::systemfarbe(c.index)), p.color(QPalette::Active, c.rolle)) << c.index;
        EXPECT_EQ(colors::toRgb(colors::systemfarbe(c.index)), colors::fromQColor(p.color(QPalette::Active, c.rolle)));
    }
    EXPECT_EQ(colors::toQColor(colors::systemfarbe(1)), QColor(Qt::black));      // fixed value
    EXPECT_EQ(colors::toQColor(colors::systemfarbe(200)), QColor(Qt::black));    // unknown index
    // Grey text is taken from the disabled group, unlike the active colours in the table.
    EXPECT_EQ(colors::toQColor(colors::systemfarbe(colors::SysGrayText)), p.color(QPalette::Disabled, QPalette::Text));
}
