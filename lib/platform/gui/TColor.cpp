/*
 * Converts colours between the integer form with red in the low byte, QColor, and cl* names.
 * System colours carry an index instead of a colour; ColorToRGB looks that index up in a table and
 * takes either the matching palette role or a fixed default. ToQColor relies on this, so drawing
 * code can pass system colours directly. The name functions search a second table from the top and
 * keep system colours symbolic.
 */
#include "platform/gui/TColor.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>
#include <optional>

namespace {

struct SystemColor {
    // Without a role the classic value is used even when a palette exists.
    std::optional<QPalette::ColorRole> role;
    QPalette::ColorGroup group;
    // Stored in TColor's byte order: 0xD77800 is blue D7, green 78 and red 00.
    TColor classic;  // the Windows default, used when there is no palette or no fitting role
};

// In the table below a row's position is its meaning: clHighlight is System(13) and must stay in
// row 13, counted from zero. A row left out would still compile, shifting the later ones and
// leaving a black entry at the end.
constexpr auto Active = QPalette::Active;

// Indexed by the system colour index.
const std::array<SystemColor, 31> kSystemColors = {{
    {std::nullopt, Active, 0xC8C8C8},                // clScrollBar
    {std::nullopt, Active, 0x000000},                // clBackground
    {std::nullopt, Active, 0xD1B499},                // clActiveCaption
    {std::nullopt, Active, 0xDBCDBF},                // clInactiveCaption
    {QPalette::Window, Active, 0xF0F0F0},            // clMenu
    {QPalette::Base, Active, 0xFFFFFF},              // clWindow
    {std::nullopt, Active, 0x646464},                // clWindowFrame
    {QPalette::WindowText, Active, 0x000000},        // clMenuText
    {QPalette::Text, Active, 0x000000},              // clWindowText
    {std::nullopt, Active, 0x000000},                // clCaptionText
    {std::nullopt, Active, 0xB4B4B4},                // clActiveBorder
    {std::nullopt, Active, 0xFCF7F4},                // clInactiveBorder
    {std::nullopt, Active, 0xABABAB},                // clAppWorkSpace
    {QPalette::Highlight, Active, 0xD77800},         // clHighlight
    {QPalette::HighlightedText, Active, 0xFFFFFF},   // clHighlightText
    {QPalette::Button, Active, 0xF0F0F0},            // clBtnFace
    {QPalette::Dark, Active, 0xA0A0A0},              // clBtnShadow
    {QPalette::Text, QPalette::Disabled, 0x6D6D6D},  // clGrayText
    {QPalette::ButtonText, Active, 0x000000},        // clBtnText
    {std::nullopt, Active, 0x000000},                // clInactiveCaptionText
    {QPalette::Light, Active, 0xFFFFFF},             // clBtnHighlight
    {QPalette::Shadow, Active, 0x696969},            // cl3DDkShadow
    {QPalette::Midlight, Active, 0xE3E3E3},          // cl3DLight
    {QPalette::ToolTipText, Active, 0x000000},       // clInfoText
    {QPalette::ToolTipBase, Active, 0xE1FFFF},       // clInfoBk
    {std::nullopt, Active, 0x000000},                // index 25 has no colour
    {QPalette::Link, Active, 0xCC6600},              // clHotLight
    {std::nullopt, Active, 0xEAD1B9},                // clGradientActiveCaption
    {std::nullopt, Active, 0xF2E4D7},                // clGradientInactiveCaption
    {QPalette::Highlight, Active, 0xFF9933},         // clMenuHighlight
    {QPalette::Window, Active, 0xF0F0F0},            // clMenuBar
}};

// The name is a view, so it must point to text that lives as long as the table, as the literals
// do.
struct ColorName {
    TColor color;
    QStringView name;
};

// The size must match the number of rows. A surplus entry would hold colour 0 and an empty name,
// and IdentToColor would then accept an empty string as black.
const std::array<ColorName, 52> kColorNames = {{
    {clBlack, u"clBlack"},
    {clMaroon, u"clMaroon"},
    {clGreen, u"clGreen"},
    {clOlive, u"clOlive"},
    {clNavy, u"clNavy"},
    {clPurple, u"clPurple"},
    {clTeal, u"clTeal"},
    {clGray, u"clGray"},
    {clSilver, u"clSilver"},
    {clRed, u"clRed"},
    {clLime, u"clLime"},
    {clYellow, u"clYellow"},
    {clBlue, u"clBlue"},
    {clFuchsia, u"clFuchsia"},
    {clAqua, u"clAqua"},
    {clWhite, u"clWhite"},
    {clMoneyGreen, u"clMoneyGreen"},
    {clSkyBlue, u"clSkyBlue"},
    {clCream, u"clCream"},
    {clMedGray, u"clMedGray"},
    {clNone, u"clNone"},
    {clDefault, u"clDefault"},
    {clScrollBar, u"clScrollBar"},
    {clBackground, u"clBackground"},
    {clActiveCaption, u"clActiveCaption"},
    {clInactiveCaption, u"clInactiveCaption"},
    {clMenu, u"clMenu"},
    {clWindow, u"clWindow"},
    {clWindowFrame, u"clWindowFrame"},
    {clMenuText, u"clMenuText"},
    {clWindowText, u"clWindowText"},
    {clCaptionText, u"clCaptionText"},
    {clActiveBorder, u"clActiveBorder"},
    {clInactiveBorder, u"clInactiveBorder"},
    {clAppWorkSpace, u"clAppWorkSpace"},
    {clHighlight, u"clHighlight"},
    {clHighlightText, u"clHighlightText"},
    {clBtnFace, u"clBtnFace"},
    {clBtnShadow, u"clBtnShadow"},
    {clGrayText, u"clGrayText"},
    {clBtnText, u"clBtnText"},
    {clInactiveCaptionText, u"clInactiveCaptionText"},
    {clBtnHighlight, u"clBtnHighlight"},
    {cl3DDkShadow, u"cl3DDkShadow"},
    {cl3DLight, u"cl3DLight"},
    {clInfoText, u"clInfoText"},
    {clInfoBk, u"clInfoBk"},
    {clHotLight, u"clHotLight"},
    {clGradientActiveCaption, u"clGradientActiveCaption"},
    {clGradientInactiveCaption, u"clGradientInactiveCaption"},
    {clMenuHighlight, u"clMenuHighlight"},
    {clMenuBar, u"clMenuBar"},
}};

}  // namespace

TColor ColorToRGB(TColor color) {
    // clNone and clDefault have 1F and 20 in the top byte, not FF, so they pass through unchanged.
    if (!IsSystemColor(color))
        return color;
    // Only the low byte counts: clBtnFace is 0xFF00000F and gives index 15. Indexes from 31 upward
    // have no row and become black.
    const size_t index = size_t(color & 0xFF);
    if (index >= kSystemColors.size())
        return clBlack;
    const SystemColor& entry = kSystemColors[index];
    // The cast also fails when there is no application object at all, since casting null gives
    // null. This check must come before the palette is asked for.
    if (!entry.role || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return entry.classic;
    // The palette is read on each call and nothing is cached, so a palette change takes effect the
    // next time a colour is resolved.
    return FromQColor(QGuiApplication::palette().color(entry.group, *entry.role));
}

QColor ToQColor(TColor color) {
    // This test has to come first: the low three bytes of clNone are all FF and would otherwise
    // decode to opaque white.
    if (color == clNone)
        return QColor(Qt::transparent);
    const TColor rgb = ColorToRGB(color);
    // The masks drop the top byte, so clDefault comes out as black here.
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// The result lies between 0 and 0xFFFFFF, so it is never clNone or a system colour. Converting
// clWindow to QColor and back therefore gives a plain RGB value, and a fully transparent black
// becomes clBlack.
TColor FromQColor(const QColor& color) {
    return TColor(color.red() | (color.green() << 8) | (color.blue() << 16));
}

bool IdentToColor(QStringView name, TColor& color) {
    for (const ColorName& entry : kColorNames) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0) {
            color = entry.color;
            return true;
        }
    }
    return false;
}

bool ColorToIdent(TColor color, QString& name) {
    for (const ColorName& entry : kColorNames) {
        // Values are compared unresolved, so 0xFFFFFF is named clWhite even when clWindow
        // currently looks the same.
        if (entry.color == color) {
            name = entry.name.toString();
            return true;
        }
    }
    return false;
}
