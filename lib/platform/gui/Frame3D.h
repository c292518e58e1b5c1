#pragma once

#include "platform/gui/TBrush.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TColor.h"
#include "platform/gui/TRect.h"

// A one-pixel ring just inside rect: topLeft on the top and left edges, bottomRight on the
// others; raised or sunken by the choice of colours.
inline void Frame3D(TCanvas& canvas, const TRect& rect, TColor topLeft, TColor bottomRight) {
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(topLeft);
    canvas.FillRect({rect.Left, rect.Top, rect.Right, rect.Top + 1});
    canvas.FillRect({rect.Left, rect.Top, rect.Left + 1, rect.Bottom});
    canvas.Brush()->SetColor(bottomRight);
    canvas.FillRect({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom});
    canvas.FillRect({rect.Right - 1, rect.Top, rect.Right, rect.Bottom});
}
