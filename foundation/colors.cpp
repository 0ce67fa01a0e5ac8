#include "foundation/colors.h"

#include "foundation/germanformat.h"

#include <QGuiApplication>
#include <QPalette>

namespace colors {

namespace {

struct Eintrag {
    int rolle;          // QPalette::ColorRole, or -1 for a fixed value only
    bool inaktiv;       // take the role of the disabled group
    quint32 fest;       // 0xRRGGBB when no palette is at hand
};

constexpr int kKeineRolle = -1;

// Index -> palette role and classic fixed value.
constexpr Eintrag kTabelle[31] = {
    {kKeineRolle, false, 0xC8C8C8},                 // 0 scroll bar
    {kKeineRolle, false, 0x000000},                 // 1 desktop
    {kKeineRolle, false, 0x99B4D1},                 // 2 active caption
    {kKeineRolle, false, 0xBFCDDB},                 // 3 inactive caption
    {QPalette::Window, false, 0xF0F0F0},            // 4 menu
    {QPalette::Base, false, 0xFFFFFF},              // 5 window
    {kKeineRolle, false, 0x646464},                 // 6 window frame
    {QPalette::WindowText, false, 0x000000},        // 7 menu text
    {QPalette::Text, false, 0x000000},              // 8 window text
    {kKeineRolle, false, 0x000000},                 // 9 caption text
    {kKeineRolle, false, 0xB4B4B4},                 // 10 active border
    {kKeineRolle, false, 0xF4F7FC},                 // 11 inactive border
    {QPalette::Dark, false, 0xABABAB},              // 12 application workspace
    {QPalette::Highlight, false, 0x0078D7},         // 13 highlight
    {QPalette::HighlightedText, false, 0xFFFFFF},   // 14 highlighted text
    {QPalette::Button, false, 0xF0F0F0},            // 15 button face
    {QPalette::Dark, false, 0xA0A0A0},              // 16 button shadow
    {QPalette::Text, true, 0x6D6D6D},               // 17 grey text
    {QPalette::ButtonText, false, 0x000000},        // 18 button text
    {kKeineRolle, false, 0x000000},                 // 19 inactive caption text
    {QPalette::Light, false, 0xFFFFFF},             // 20 button highlight
    {QPalette::Shadow, false, 0x696969},            // 21 3-D dark shadow
    {QPalette::Midlight, false, 0xE3E3E3},          // 22 3-D light
    {QPalette::ToolTipText, false, 0x000000},       // 23 tooltip text
    {QPalette::ToolTipBase, false, 0xFFFFE1},       // 24 tooltip background
    {kKeineRolle, false, 0x000000},                 // 25 unused
    {QPalette::Link, false, 0x0066CC},              // 26 hot-tracked item
    {kKeineRolle, false, 0xB9D1EA},                 // 27 gradient of the active caption
    {kKeineRolle, false, 0xD7E4F2},                 // 28 gradient of the inactive caption
    {QPalette::Highlight, false, 0x0078D7},         // 29 menu highlight
    {QPalette::Window, false, 0xF0F0F0},            // 30 menu bar
};

} // namespace

QColor systemQColor(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(kTabelle)))
        return QColor(Qt::black);
    const Eintrag &e = kTabelle[index];
    if (e.rolle != kKeineRolle && qGuiApp) {
        const QPalette p = QGuiApplication::palette();
        return p.color(e.inaktiv ? QPalette::Disabled : QPalette::Active,
                       static_cast<QPalette::ColorRole>(e.rolle));
    }
    return QColor(QRgb(0xFF000000u | e.fest));
}

QColor toQColor(qint32 farbe)
{
    if (istSystemfarbe(farbe))
        return systemQColor(farbe & 0xFF);
    const auto v = static_cast<quint32>(farbe);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint32 fromQColor(const QColor &c)
{
    if (!c.isValid())
        return clBlack;
    const QColor rgb = c.toRgb();
    return rgbWert(rgb.red(), rgb.green(), rgb.blue());
}

qint32 toRgb(qint32 farbe)
{
    if (istSystemfarbe(farbe))
        return fromQColor(systemQColor(farbe & 0xFF));
    return farbe & 0x00FFFFFF;
}

QString toText(qint32 farbe)
{
    return QString::number(farbe);
}

qint32 fromText(const QString &text, qint32 def, bool *ok)
{
    bool good = false;
    const int v = germanformat::parseInteger(text, &good);
    if (ok)
        *ok = good;
    return good ? v : def;
}

} // namespace colors
