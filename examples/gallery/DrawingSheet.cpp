/*
 * Draws one sheet from top to bottom on a white ground: data bars, status bars, gradients and a
 * colour table. Paint hands its canvas to each helper together with the y coordinate where that
 * band starts. A helper knows nothing of the bands below it, so one that grows taller needs the
 * later offsets in Paint moved too.
 */
#include "DrawingSheet.h"

#include "display/vDrawTools.h"

#include <algorithm>

namespace {

constexpr int kRow = 22;

}  // namespace

TDrawingSheet::TDrawingSheet(TComponent* owner) : TCustomControl(owner) {}

void TDrawingSheet::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Brush()->SetColor(clWhite);
    canvas.FillRect(TRect{0, 0, Width(), Height()});
    PaintBars(canvas, 4);
    // With rows of 22 this band starts at 48 and the gradients at 202, which leaves room for seven
    // shapes.
    PaintStatusBars(canvas, 4 + 2 * kRow);
    PaintGradients(canvas, 4 + 9 * kRow);
    PaintColorTable(canvas, 4 + 12 * kRow);
}

void TDrawingSheet::PaintBars(TCanvas& canvas, int top) {
    const double values[] = {0, 25, 50, 75, 100};
    for (int i = 0; i < 5; ++i) {
        const TRect cell{4 + i * 110, top, 4 + i * 110 + 104, top + 18};
        DrawFrameRect(canvas, cell, clSilver);
        DrawDataBar(canvas, cell, clNone, values[i], 0, 100, i % 2 ? clNone : clSkyBlue);
    }
}

void TDrawingSheet::PaintStatusBars(TCanvas& canvas, int top) {
    const int positions[] = {0, 2, 5};
    for (int type = 0; type <= int(sbtPie); ++type) {
        for (int p = 0; p < 3; ++p) {
            const TRect cell{4 + p * 90, top + type * kRow, 4 + p * 90 + 84, top + type * kRow + 20};
            DrawStatusBar(canvas, cell, positions[p], 5, type, clNone, clNone);
        }
    }
}

void TDrawingSheet::PaintGradients(TCanvas& canvas, int top) {
    GradientRect(canvas, TRect{4, top, 264, top + 2 * kRow}, clWhite, clNavy, false);
    GradientRect(canvas, TRect{274, top, 534, top + 2 * kRow}, clYellow, clMaroon, true);
}

// As many columns as fit the sheet, each as wide as the longest name needs.
void TDrawingSheet::PaintColorTable(TCanvas& canvas, int top) {
    int widest = 0;
    for (int i = 0; i < 21; ++i)
        widest = std::max(widest, canvas.TextWidth(ColorNameFromIndex(i, true)));
    const int columnWidth = 20 + widest + 8;
    // At least one column, as the layout below divides by this count. With columns of 120, a sheet
    // 560 wide holds 552 / 120 = 4, and index 6 lands in column 2 of row 1.
    const int columns = std::max(1, (Width() - 8) / columnWidth);
    for (int i = 0; i < 21; ++i) {
        const int x = 4 + (i % columns) * columnWidth, y = top + (i / columns) * kRow;
        const TColor color = ColorFromIndex(i);
        canvas.Brush()->SetColor(color == clNone ? clWhite : color);
        canvas.FillRect(TRect{x, y, x + 16, y + 16});
        DrawFrameRect(canvas, TRect{x, y, x + 16, y + 16}, clBlack);
        // Without the clear brush the name would stand on a box of the swatch's colour.
        canvas.Brush()->SetStyle(bsClear);
        canvas.TextOut(x + 20, y + 1, ColorNameFromIndex(i, true));
        canvas.Brush()->SetStyle(bsSolid);
    }
}
