/*
 * Replaces the colours controls ask for with application palette colours while a process-wide flag
 * is on. The helpers at the end turn a control's state into a style element and pass it to
 * StyledFontColor or StyledColor, which test the flag and pick the palette role.
 */
#include "platform/gui/StyleColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// Switching this repaints nothing by itself; the new value counts from the next colour lookup.
bool customStyleActive = false;

// Reads the palette on each call, so a changed palette takes effect without any cache to refresh.
TColor PaletteColor(QPalette::ColorGroup group, QPalette::ColorRole role) {
    return FromQColor(QGuiApplication::palette().color(group, role));
}

}  // namespace

bool IsCustomStyleActive() {
    return customStyleActive;
}

void SetCustomStyleActive(bool active) {
    customStyleActive = active;
}

TColor StyledSysColor(TColor color) {
    // Unlike the other lookups, this keeps the caller's colour and only converts it.
    return IsCustomStyleActive() ? ColorToRGB(color) : color;
}

TColor StyledFontColor(TColor color, TStyleFont element) {
    if (!IsCustomStyleActive())
        return color;
    // Each listed element ignores the colour passed in; only a value outside the enumeration falls
    // through and gets it back.
    switch (element) {
    case sfTextLabelNormal: return PaletteColor(QPalette::Active, QPalette::WindowText);
    case sfButtonTextNormal:
    case sfGridItemFixedNormal:
    case sfGridItemFixedHot:
    case sfGridItemFixedPressed: return PaletteColor(QPalette::Active, QPalette::ButtonText);
    case sfButtonTextDisabled: return PaletteColor(QPalette::Disabled, QPalette::ButtonText);
    case sfListItemTextNormal:
    case sfGridItemNormal: return PaletteColor(QPalette::Active, QPalette::Text);
    case sfListItemTextSelected: return PaletteColor(QPalette::Active, QPalette::HighlightedText);
    }
    return color;
}

TColor StyledColor(TColor color, TStyleColor element) {
    if (!IsCustomStyleActive())
        return color;
    switch (element) {
    case scListBox: return PaletteColor(QPalette::Active, QPalette::Base);
    }
    return color;
}

TColor LabelTextColor(TColor color) {
    return StyledFontColor(color, sfTextLabelNormal);
}

TColor ButtonTextColor(TColor color, bool disabled) {
    return StyledFontColor(color, disabled ? sfButtonTextDisabled : sfButtonTextNormal);
}

TColor ListItemTextColor(TColor color, bool selected) {
    return StyledFontColor(color, selected ? sfListItemTextSelected : sfListItemTextNormal);
}

TColor GridItemTextColor(TColor color, bool fixed, bool hot, bool pressed) {
    // Hot and pressed count only for fixed cells, and pressed wins when both are set. The three
    // fixed states currently share one palette colour.
    if (!fixed)
        return StyledFontColor(color, sfGridItemNormal);
    if (pressed)
        return StyledFontColor(color, sfGridItemFixedPressed);
    return StyledFontColor(color, hot ? sfGridItemFixedHot : sfGridItemFixedNormal);
}

TColor ListBoxColor(TColor color) {
    return StyledColor(color, scListBox);
}
