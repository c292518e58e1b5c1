/*
 * Paints a table of glyphs straight from the global glyph set, one row per scale ratio and one
 * column per glyph index, with the ratio written at the left.
 */
#include "GlyphSheet.h"

#include "foundation/gui/vGlyphs.h"
#include "platform/gui/TBitmap.h"

namespace {

constexpr int kCell = 36;
constexpr int kLabelWidth = 40;
constexpr double kRatios[] = {1.0, 1.5, 2.0};

}  // namespace

TGlyphSheet::TGlyphSheet(TComponent* owner) : TCustomControl(owner) {}

void TGlyphSheet::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Brush()->SetColor(clWhite);
    canvas.FillRect(TRect{0, 0, Width(), Height()});
    for (int row = 0; row < 3; ++row) {
        // Rows start at 0, 44 and 88; columns stay 36 apart at every ratio.
        const int top = row * (kCell + 8);
        canvas.TextOut(4, top + 8, QStringLiteral("x%1").arg(kRatios[row]));
        for (int index = 0; index < BuiltInGlyphCount; ++index) {
            // The enlarged glyph is shared, so it is drawn before the next lookup.
            const TBitmap* glyph = GlobalGlyphs().BmpFromIndex(index, kRatios[row], nullptr);
            // An index without a glyph leaves its cell blank.
            if (glyph)
                canvas.Draw(kLabelWidth + index * kCell, top + 4, *glyph);
        }
    }
}
