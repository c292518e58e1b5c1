/*
 * Resolves a glyph number to a bitmap ready for drawing. The lookup tries the component's custom
 * set, the global set and the built-in table in that order, may put a style-drawn check box in
 * place of the result, and finally enlarges it for high densities. Style-drawn and enlarged
 * pictures go into two scratch bitmaps inside the shared record, so a caller has to draw the
 * result before asking for another glyph.
 */
#include "foundation/gui/vGlyphs.h"

#include "foundation/gui/vCustomGlyphs.h"
#include "foundation/gui/VemoCompGlobalCfg.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>

namespace {

// In glyph-index order.
constexpr const char* GlyphResourceNames[BuiltInGlyphCount] = {
    "VDBMARKUP",         "VDBMARKDOWN",      "VDBCHECKEMPTY",      "VDBCHECKED",        "VDBMEMOEMPTY1",
    "VDBMEMOEMPTY2",     "VDBMEMOEMPTY3",    "VDBMEMO1",           "VDBMEMO2",          "VDBMEMO3",
    "VDBPICTUREEMPTY1",  "VDBPICTUREEMPTY2", "VDBPICTUREEMPTY3",   "VDBPICTURE1",       "VDBPICTURE2",
    "VDBPICTURE3",       "VDBTITLEEXSUM",    "VDBTITLEEXFILTERED", "VDBINDICBROWSE",    "VDBINDICEDIT",
    "VDBINDICINSERT",    "VDBINDICREADONLY", "VDBINDICSELECTED",   "VDBINDICSELACTIVE", "VDBFILTERBTN",
    "VDBFILTERBTNA",     "VDBFILTERBAR",     "VDBFILTERBARC",      "VBTNCBADD12",       "VBTNCBINS12",
    "VBTNFORMAT10",      "VBTNEDITWIN10",    "VBTNSEEK16",         "VBTNERASE16",       "VDBLOOKUPDETAIL12",
    "VDBLOOKUPSELECT12",
};

bool IsCheckBoxGlyph(int index) {
    return index == TvGlyphsRec::CheckIndex(false) || index == TvGlyphsRec::CheckIndex(true);
}

const TBitmap* NonEmptyCustomGlyph(const TvCustomGlyphs* glyphs, int index) {
    if (!glyphs)
        return nullptr;
    const TBitmap* bitmap = glyphs->GlyphFor(index);
    return bitmap && bitmap->Width() > 0 ? bitmap : nullptr;
}

// Under the default rounding mode halves go to the even neighbour: 15 * 1.5 = 22.5 gives 22, and
// 13 * 1.5 = 19.5 gives 20.
int RoundHalfToEven(double value) {
    return int(std::nearbyint(value));
}

// The platform style's normal check box on a fresh 12 x 12 picture.
void PaintStyleCheckBox(TBitmap& target, bool checked) {
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(Qt::white);
    QStyleOptionButton option;
    option.rect = image.rect();
    option.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    QPainter painter(&image);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
    // Painting has to be finished before the image is handed on.
    painter.end();
    target.SetImage(image);
}

// Pixel-exact enlargement, so the transparent colour stays one colour.
void Enlarge(TBitmap& target, const TBitmap& source, double factor) {
    target.SetTransparent(false);
    target.SetImage(source.Image().scaled(RoundHalfToEven(source.Width() * factor),
                                          RoundHalfToEven(source.Height() * factor), Qt::IgnoreAspectRatio,
                                          Qt::FastTransformation));
    // A fixed transparent colour is carried over to the enlarged copy; in the other mode clDefault
    // is passed instead of a particular colour.
    target.SetTransparentColor(source.TransparentMode() == tmFixed ? source.TransparentColor() : clDefault);
    target.SetTransparent(source.Transparent());
}

}  // namespace

// Runs inside the initialisation of VemoCompConfig when that comes first, so it must not call
// VemoCompConfig: that would re-enter a static still being built.
TvGlyphsRec::TvGlyphsRec() {
    for (int index = 0; index < BuiltInGlyphCount; ++index) {
        TBitmap& glyph = BmpArray[size_t(index)];
        glyph.SetTransparent(!IsCheckBoxGlyph(index));
        glyph.LoadFromResource(
            QStringLiteral(":/glyphs/%1.bmp").arg(QLatin1String(GlyphResourceNames[index])));
    }
}

const TBitmap* TvGlyphsRec::BmpFromIndex(int GlyphIndex, double ScaleRatio,
                                         const TvCustomGlyphs* CustomGlyphs) {
    const TBitmap* result = NonEmptyCustomGlyph(CustomGlyphs, GlyphIndex);
    if (!result)
        result = NonEmptyCustomGlyph(VemoCompConfig().Global_CustomGlyphs, GlyphIndex);
    // Custom sets are asked before this range check, since they can answer numbers outside the
    // table, such as 101.
    if (!result && GlyphIndex >= 0 && GlyphIndex < BuiltInGlyphCount)
        result = &BmpArray[size_t(GlyphIndex)];
    // Comes after the custom lookup, so the style's check box replaces even a custom one.
    if (UseStyleCheckbox && IsCheckBoxGlyph(GlyphIndex)) {
        PaintStyleCheckBox(StyleBmp, GlyphIndex == CheckIndex(true));
        result = &StyleBmp;
    }
    const double factor = RecalcScaleRatio(ScaleRatio);
    if (!result || factor <= 1)
        return result;
    // The source may be StyleBmp but is not ResizedBmp, so the copy does not read from its own
    // target.
    Enlarge(ResizedBmp, *result, factor);
    return &ResizedBmp;
}

bool TvGlyphsRec::HasCustomGlyph(int GlyphIndex, const TvCustomGlyphs* CustomGlyphs) {
    return NonEmptyCustomGlyph(CustomGlyphs, GlyphIndex) ||
           NonEmptyCustomGlyph(VemoCompConfig().Global_CustomGlyphs, GlyphIndex);
}

double TvGlyphsRec::RecalcScaleRatio(double ScaleRatio) const {
    if (ScaleRatio < MinScaleRatioWhenResized)
        return 1;
    // With the default step 0.5, a ratio of 1.75 gives trunc(3.5) * 0.5 = 1.5 and 2.3 gives 2; 1.4
    // has already returned 1.
    return std::trunc(ScaleRatio / ScaleRatioStepForResize) * ScaleRatioStepForResize;
}

TvGlyphsRec& GlobalGlyphs() {
    static TvGlyphsRec glyphs;
    return glyphs;
}
