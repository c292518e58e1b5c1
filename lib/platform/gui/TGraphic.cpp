/*
 * Reports changes of a graphic to its holder through OnChange.
 */
#include "platform/gui/TGraphic.h"

void TGraphic::SetTransparent(bool value) {
    if (transparent_ == value)
        return;
    transparent_ = value;
    Changed();
}

void TGraphic::Changed() {
    if (OnChange)
        OnChange();
}
