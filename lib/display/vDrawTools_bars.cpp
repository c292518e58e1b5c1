/*
 * Paints small value indicators into a rectangle: a proportional bar, and a step display in
 * several shapes. DrawStatusBar prepares everything the three shape helpers rely on: it limits the
 * position, fills in default colours, sets brush and pen, and skips them when steps is not
 * positive. The helpers therefore divide by steps without checking and must not be called around
 * it. Both public functions draw one pixel inside the given rectangle.
 */
#include "display/vDrawTools.h"

#include "platform/gui/TCanvas.h"

#include <cmath>
#include <numbers>

namespace {

// Rounds ties to even, as nearbyint does in the default rounding mode.
int RoundHalfEven(double value) {
    return int(std::nearbyint(value));
}

}  // namespace

double DrawDataBar(TCanvas& canvas, const TRect& rect, TColor colorFrom, double value, double minValue,
                   double maxValue, TColor colorTo) {
    if (colorFrom == clNone)
        colorFrom = 0xF0CAA6;
    if (colorTo == clNone)
        colorTo = clWhite;
    // The upper limit is applied last, so it wins if the limits are reversed; the fraction is then
    // 1 for any ordinary value.
    const double clamped = std::min(std::max(value, minValue), maxValue);
    // Equal limits would divide by zero, so they count as 0 and no bar is drawn.
    const double fraction = minValue == maxValue ? 0 : (clamped - minValue) / (maxValue - minValue);
    if (fraction > 0) {
        TRect bar = rect.Inset(1);
        // The width is read before Right is replaced. A rect 102 wide leaves 100 inside, and a
        // fraction of 0.25 makes the bar 25 wide.
        bar.Right = bar.Left + RoundHalfEven(bar.Width() * fraction);
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(colorFrom);
        if (colorTo == colorFrom) {
            canvas.FillRect(bar);
        } else {
            GradientRect(canvas, bar, colorFrom, colorTo, false);
            DrawFrameRect(canvas, bar, colorFrom);
        }
    }
    return fraction;
}

namespace {

void DrawPie(TCanvas& canvas, const TRect& area, int position, int steps, TColor colorAll, TColor colorDone) {
    TRect square = area;
    CenterSquare(square);
    // The whole disc comes first and the reached slice goes on top. At either end the disc alone
    // is the picture; a slice there would start and stop at the same point.
    canvas.Brush()->SetColor(position < steps ? colorAll : colorDone);
    canvas.Ellipse(square);
    if (position <= 0 || position >= steps)
        return;
    // From the position counter-clockwise to twelve o'clock: the part reached so far.
    const double radius = square.Width() / 2.0;
    // Twelve o'clock is minus a quarter turn, and since y grows downwards the angle runs
    // clockwise. Position 1 of 4 gives 0, which is three o'clock.
    const double angle = 2 * std::numbers::pi * position / steps - std::numbers::pi / 2;
    canvas.Brush()->SetColor(colorDone);
    canvas.Pie(square.Left, square.Top, square.Right, square.Bottom,
               RoundHalfEven(square.Left + radius + radius * std::cos(angle)),
               RoundHalfEven(square.Top + radius + radius * std::sin(angle)),
               square.Left + square.Width() / 2, square.Top);
}

void DrawProgressBar(TCanvas& canvas, const TRect& area, int position, int steps, TColor colorAll,
                     TColor colorDone) {
    TRect part = area;
    // An area 50 wide at position 2 of 5 gets 20 done pixels. The remainder starts at this same
    // edge, so rounding leaves no gap.
    part.Right = part.Left + RoundHalfEven(double(area.Width()) * position / steps);
    canvas.Brush()->SetColor(colorDone);
    canvas.FillRect(part);
    part.Left = part.Right;
    part.Right = area.Right;
    canvas.Brush()->SetColor(colorAll);
    canvas.FillRect(part);
    DrawFrameRect(canvas, area, colorAll);
}

// One icon per step: dots, circles, ellipses or signal bars.
void DrawStepIcons(TCanvas& canvas, const TRect& area, int position, int steps, int iconType, TColor colorAll,
                   TColor colorDone) {
    // Whole pixels only: 50 pixels for 6 steps give cells of 8, and the 2 left over stay empty on
    // the right.
    const int cell = area.Width() / steps;
    for (int i = 1; i <= steps; ++i) {
        canvas.Brush()->SetColor(i <= position ? colorDone : colorAll);
        TRect icon = area;
        if (iconType == sbtSignalStrength) {
            // Bars are 2 wide and 3 apart, centred as a group: for 5 steps in 30 pixels the first
            // starts 7 in.
            icon.Left = area.Left + (area.Width() - 3 * steps) / 2 + 3 * (i - 1);
            icon.Right = icon.Left + 2;
            // Heights grow evenly up to the full area: 3, 6, 9 and 12 for 4 steps in 12 pixels.
            icon.Top = area.Bottom - area.Height() * i / steps;
            canvas.FillRect(icon);
            continue;
        }
        // Only the top and bottom of this inset survive, as the next lines set both sides from the
        // cell.
        icon = icon.Inset(1);
        icon.Left = area.Left + 1 + cell * (i - 1);
        icon.Right = icon.Left + cell - (iconType == sbtCircles ? 2 : 3);
        if (iconType == sbtDots) {
            canvas.FillRect(icon);
            continue;
        }
        if (iconType == sbtCircles)
            CenterSquare(icon);
        canvas.Ellipse(icon);
    }
}

}  // namespace

void DrawStatusBar(TCanvas& canvas, const TRect& rect, int position, int steps, int iconType, TColor colorAll,
                   TColor colorDone) {
    // Limiting to steps first and to 0 last keeps the position from going negative even when steps
    // is.
    position = std::max(0, std::min(position, steps));
    if (colorAll == clNone)
        colorAll = clSilver;
    if (colorDone == clNone)
        colorDone = clTeal;
    const TRect area = rect.Inset(1);
    canvas.Brush()->SetStyle(bsSolid);
    // The pen outlines the ellipses and the pie, so reached icons also get a border in colorAll.
    canvas.Pen()->SetColor(colorAll);
    if (steps > 0) {
        switch (iconType) {
        case sbtProgressBar: DrawProgressBar(canvas, area, position, steps, colorAll, colorDone); break;
        case sbtPie: DrawPie(canvas, area, position, steps, colorAll, colorDone); break;
        case sbtDots:
        case sbtCircles:
        case sbtEllipses:
        case sbtSignalStrength:
            DrawStepIcons(canvas, area, position, steps, iconType, colorAll, colorDone);
            break;
        // An unknown iconType draws nothing but still ends with the cleared brush below.
        default: break;
        }
    }
    canvas.Brush()->SetStyle(bsClear);
}
