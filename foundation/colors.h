#pragma once
// Colour values as stored in the settings: 32-bit 0x00BBGGRR with red in the low byte, or
// 0xFF0000nn for the system colour nn (0xFF00000F, stored as -16777201, is the button face).
#include <QColor>
#include <QString>

namespace colors {

// Indexes of the system colours.
enum Systemfarbe : int {
    SysScrollBar = 0, SysBackground = 1, SysActiveCaption = 2, SysInactiveCaption = 3, SysMenu = 4,
    SysWindow = 5, SysWindowFrame = 6, SysMenuText = 7, SysWindowText = 8, SysCaptionText = 9,
    SysActiveBorder = 10, SysInactiveBorder = 11, SysAppWorkspace = 12, SysHighlight = 13,
    SysHighlightText = 14, SysBtnFace = 15, SysBtnShadow = 16, SysGrayText = 17, SysBtnText = 18,
    SysInactiveCaptionText = 19, SysBtnHighlight = 20, Sys3DDkShadow = 21, Sys3DLight = 22,
    SysInfoText = 23, SysInfoBk = 24, SysHotLight = 26, SysGradientActiveCaption = 27,
    SysGradientInactiveCaption = 28, SysMenuHighlight = 29, SysMenuBar = 30,
};

constexpr qint32 systemfarbe(int index)
{
    return static_cast<qint32>(0xFF000000u | static_cast<quint32>(index & 0xFF));
}
constexpr qint32 rgbWert(int r, int g, int b)
{
    return static_cast<qint32>(static_cast<quint32>(r & 0xFF) | (static_cast<quint32>(g & 0xFF) << 8)
                               | (static_cast<quint32>(b & 0xFF) << 16));
}

constexpr qint32 clBtnFace = systemfarbe(SysBtnFace);      // -16777201
constexpr qint32 cl3DLight = systemfarbe(Sys3DLight);      // -16777194
constexpr qint32 clWindow = systemfarbe(SysWindow);
constexpr qint32 clWindowText = systemfarbe(SysWindowText);
constexpr qint32 clBtnText = systemfarbe(SysBtnText);
constexpr qint32 clHighlight = systemfarbe(SysHighlight);
constexpr qint32 clHighlightText = systemfarbe(SysHighlightText);
constexpr qint32 clInfoBk = systemfarbe(SysInfoBk);
constexpr qint32 clInfoText = systemfarbe(SysInfoText);
constexpr qint32 clBlack = 0x000000;
constexpr qint32 clWhite = 0xFFFFFF;

// Negative values name a system colour by their low byte.
constexpr bool istSystemfarbe(qint32 farbe) { return farbe < 0; }

// The colour a system colour stands for: the matching role of the application palette
// while a GUI application runs, else the classic fixed value; unknown indexes are black.
QColor systemQColor(int index);
// Any colour value to a QColor (opaque).
QColor toQColor(qint32 farbe);
// A QColor to 0x00BBGGRR (alpha dropped); an invalid QColor is black.
qint32 fromQColor(const QColor &c);
// Resolves a system colour to its 0x00BBGGRR value; plain colours keep their low 24 bits.
qint32 toRgb(qint32 farbe);

// Signed decimal as in the settings file ("-16777201").
QString toText(qint32 farbe);
// Decimal, "$" or "0x" hexadecimal, blanks around; invalid: def.
qint32 fromText(const QString &text, qint32 def, bool *ok = nullptr);

} // namespace colors
