#pragma once

#include "platform/gui/TColor.h"

// Font colours of styled elements.
enum TStyleFont {
    sfTextLabelNormal,
    sfButtonTextNormal,
    sfButtonTextDisabled,
    sfListItemTextNormal,
    sfListItemTextSelected,
    sfGridItemNormal,
    sfGridItemFixedNormal,
    sfGridItemFixedHot,
    sfGridItemFixedPressed,
};

// Background colours of styled elements.
enum TStyleColor { scListBox };

// Whether the application runs with a custom visual style instead of the platform's own look;
// the application switches it on. The styled colours then come from the application palette,
// which the style sets.
bool IsCustomStyleActive();
void SetCustomStyleActive(bool active);

// Each returns its colour argument unchanged without a custom style.
TColor StyledSysColor(TColor color);
TColor StyledFontColor(TColor color, TStyleFont element);
TColor StyledColor(TColor color, TStyleColor element);
TColor LabelTextColor(TColor color);
TColor ButtonTextColor(TColor color, bool disabled);
TColor ListItemTextColor(TColor color, bool selected);
TColor GridItemTextColor(TColor color, bool fixed, bool hot, bool pressed);
TColor ListBoxColor(TColor color);
