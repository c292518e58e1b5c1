#pragma once

#include "platform/gui/TBitmap.h"

#include <array>

class TvCustomGlyphs;

constexpr int BuiltInGlyphCount = 36;

// The built-in glyphs that library components draw in cells and buttons, and the lookup that
// resolves a glyph number to the bitmap to draw.
struct TvGlyphsRec {
    // Loaded from the resources ":/glyphs/<name>.bmp"; all transparent but the check boxes.
    std::array<TBitmap, BuiltInGlyphCount> BmpArray;
    // Receives enlarged glyphs; valid only until the next enlarging lookup.
    TBitmap ResizedBmp;
    // Receives check boxes drawn by the style.
    TBitmap StyleBmp;
    double MinScaleRatioWhenResized = 1.5;
    double ScaleRatioStepForResize = 0.5;
    bool UseStyleCheckbox = false;

    TvGlyphsRec();

    // The glyph to draw for a component at ScaleRatio: a non-empty replacement from
    // CustomGlyphs, else from the global custom glyphs, else the built-in one (none above 35);
    // enlarged in steps for high densities. The caller draws it and never frees it.
    const TBitmap* BmpFromIndex(int GlyphIndex, double ScaleRatio, const TvCustomGlyphs* CustomGlyphs);
    // CustomGlyphs or the global custom glyphs replace the glyph.
    static bool HasCustomGlyph(int GlyphIndex, const TvCustomGlyphs* CustomGlyphs);
    // The enlargement factor: ScaleRatio cut down to a multiple of the step, or 1 below the
    // smallest ratio that enlarges.
    double RecalcScaleRatio(double ScaleRatio) const;

    static constexpr int CheckIndex(bool Checked) { return Checked ? 3 : 2; }
    static constexpr int EllipsisIndex() { return 101; }
    static constexpr int SortIndex(bool Desc) { return Desc ? 1 : 0; }
    static constexpr int FilterIndex(bool Active) { return Active ? 25 : 24; }
    static constexpr int FilterBarIndex(bool Active) { return Active ? 27 : 26; }
    static constexpr int TitleExIndex(bool FilterActive) { return FilterActive ? 17 : 16; }
    static constexpr int MemoIndex(bool Empty, int TypeIndex) {
        return Empty ? TypeIndex + 4 : TypeIndex + 7;
    }
    static constexpr int PictureIndex(bool Empty, int TypeIndex) {
        return Empty ? TypeIndex + 10 : TypeIndex + 13;
    }
};

// The one glyph record, loaded on first use.
TvGlyphsRec& GlobalGlyphs();
