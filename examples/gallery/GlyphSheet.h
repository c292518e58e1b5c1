#pragma once

#include "platform/gui/TCustomControl.h"

// Every built-in glyph at the scale ratios 1, 1.5 and 2, one row per ratio.
class TGlyphSheet : public TCustomControl {
    Q_OBJECT
public:
    explicit TGlyphSheet(TComponent* owner);

protected:
    void Paint() override;
};
