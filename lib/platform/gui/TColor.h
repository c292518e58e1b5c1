#pragma once

#include <QColor>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// A colour as $00BBGGRR (red in the low byte). A system colour is $FF0000nn, nn being the
// index of the system colour; it is resolved through the application palette.
using TColor = qint32;

namespace ColorDetail {
constexpr TColor System(int index) {
    return TColor(0xFF000000u | unsigned(index));
}
}  // namespace ColorDetail

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clMedGray = 0xA4A0A0;
// No colour of its own: whoever draws uses its default.
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

inline constexpr TColor clScrollBar = ColorDetail::System(0);
inline constexpr TColor clBackground = ColorDetail::System(1);
inline constexpr TColor clActiveCaption = ColorDetail::System(2);
inline constexpr TColor clInactiveCaption = ColorDetail::System(3);
inline constexpr TColor clMenu = ColorDetail::System(4);
inline constexpr TColor clWindow = ColorDetail::System(5);
inline constexpr TColor clWindowFrame = ColorDetail::System(6);
inline constexpr TColor clMenuText = ColorDetail::System(7);
inline constexpr TColor clWindowText = ColorDetail::System(8);
inline constexpr TColor clCaptionText = ColorDetail::System(9);
inline constexpr TColor clActiveBorder = ColorDetail::System(10);
inline constexpr TColor clInactiveBorder = ColorDetail::System(11);
inline constexpr TColor clAppWorkSpace = ColorDetail::System(12);
inline constexpr TColor clHighlight = ColorDetail::System(13);
inline constexpr TColor clHighlightText = ColorDetail::System(14);
inline constexpr TColor clBtnFace = ColorDetail::System(15);
inline constexpr TColor clBtnShadow = ColorDetail::System(16);
inline constexpr TColor clGrayText = ColorDetail::System(17);
inline constexpr TColor clBtnText = ColorDetail::System(18);
inline constexpr TColor clInactiveCaptionText = ColorDetail::System(19);
inline constexpr TColor clBtnHighlight = ColorDetail::System(20);
inline constexpr TColor cl3DDkShadow = ColorDetail::System(21);
inline constexpr TColor cl3DLight = ColorDetail::System(22);
inline constexpr TColor clInfoText = ColorDetail::System(23);
inline constexpr TColor clInfoBk = ColorDetail::System(24);
inline constexpr TColor clHotLight = ColorDetail::System(26);
inline constexpr TColor clGradientActiveCaption = ColorDetail::System(27);
inline constexpr TColor clGradientInactiveCaption = ColorDetail::System(28);
inline constexpr TColor clMenuHighlight = ColorDetail::System(29);
inline constexpr TColor clMenuBar = ColorDetail::System(30);

constexpr bool IsSystemColor(TColor color) {
    return (quint32(color) & 0xFF000000u) == 0xFF000000u;
}

// The RGB value of a system colour (from the application palette, or the classic defaults when
// there is no GUI application); any other value is returned unchanged.
TColor ColorToRGB(TColor color);

// clNone is fully transparent; anything else is opaque, system colours resolved.
QColor ToQColor(TColor color);
// Alpha is dropped.
TColor FromQColor(const QColor& color);

// The cl* names: case-insensitive lookup; false (color untouched) for an unknown name.
bool IdentToColor(QStringView name, TColor& color);
// False (name untouched) when the value has no cl* name.
bool ColorToIdent(TColor color, QString& name);
