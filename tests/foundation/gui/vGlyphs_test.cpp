/*
 * Checks the table of built-in glyphs and the lookup that hands them out: each table entry against
 * its bitmap resource, then the enlarged copies, the check boxes drawn in the platform style and
 * the helpers that turn a state into a glyph number. The tests share the one object GlobalGlyphs()
 * returns, so those that change its settings go through a fixture that puts them back. A lookup
 * answers with a pointer into that object, to a table entry, to ResizedBmp or to StyleBmp.
 * Enlarged lookups reuse ResizedBmp, so a picture needed later has to be copied before the next
 * one.
 */
#include "foundation/gui/vGlyphs.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The outer bytes are equal, so this is magenta whether the red or the blue byte comes first.
constexpr TColor KeyColor = TColor(0xFF00FF);

// Collects the pixel values in a set, so the size of the set is the number of different ones.
// Alpha is part of the value. An image that failed to load has no pixels and gives 0.
int ColourCount(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

TEST(BuiltInGlyphs, EachIsItsResourceWithItsSizeAndTransparency) {
    // The position of a row is the glyph number, so the rows must keep the order of BmpArray. A
    // missing row would still compile and leave a null name with a size of 0 by 0 at the end.
    const struct {
        const char* name;
        int width, height;
    } glyphs[BuiltInGlyphCount] = {
        {"VDBMARKUP", 11, 11},        {"VDBMARKDOWN", 11, 11},       {"VDBCHECKEMPTY", 11, 11},
        {"VDBCHECKED", 11, 11},       {"VDBMEMOEMPTY1", 16, 11},     {"VDBMEMOEMPTY2", 16, 11},
        {"VDBMEMOEMPTY3", 16, 11},    {"VDBMEMO1", 16, 11},          {"VDBMEMO2", 16, 11},
        {"VDBMEMO3", 16, 11},         {"VDBPICTUREEMPTY1", 16, 11},  {"VDBPICTUREEMPTY2", 16, 11},
        {"VDBPICTUREEMPTY3", 16, 11}, {"VDBPICTURE1", 16, 11},       {"VDBPICTURE2", 16, 11},
        {"VDBPICTURE3", 16, 11},      {"VDBTITLEEXSUM", 6, 11},      {"VDBTITLEEXFILTERED", 6, 11},
        {"VDBINDICBROWSE", 6, 11},    {"VDBINDICEDIT", 6, 11},       {"VDBINDICINSERT", 6, 11},
        {"VDBINDICREADONLY", 6, 11},  {"VDBINDICSELECTED", 6, 11},   {"VDBINDICSELACTIVE", 6, 11},
        {"VDBFILTERBTN", 12, 10},     {"VDBFILTERBTNA", 12, 10},     {"VDBFILTERBAR", 8, 8},
        {"VDBFILTERBARC", 8, 8},      {"VBTNCBADD12", 12, 12},       {"VBTNCBINS12", 12, 12},
        {"VBTNFORMAT10", 12, 10},     {"VBTNEDITWIN10", 12, 10},     {"VBTNSEEK16", 16, 16},
        {"VBTNERASE16", 16, 16},      {"VDBLOOKUPDETAIL12", 12, 12}, {"VDBLOOKUPSELECT12", 12, 12},
    };
    for (int index = 0; index < BuiltInGlyphCount; ++index) {
        SCOPED_TRACE(glyphs[index].name);
        const TBitmap& glyph = GlobalGlyphs().BmpArray[size_t(index)];
        EXPECT_EQ(glyph.Width(), glyphs[index].width);
        EXPECT_EQ(glyph.Height(), glyphs[index].height);
        const QImage resource(QStringLiteral(":/glyphs/%1.bmp").arg(glyphs[index].name));
        // Images of different formats compare as unequal, so the resource is first converted to
        // the format of the glyph.
        EXPECT_EQ(glyph.Image(), resource.convertToFormat(glyph.Image().format()));

        // Numbers 2 and 3 are the two check boxes, the only opaque glyphs; a key colour matters
        // just for the others.
        const bool checkBox = index == 2 || index == 3;
        EXPECT_EQ(glyph.Transparent(), !checkBox);
        if (!checkBox) {
            EXPECT_EQ(glyph.TransparentColor(), KeyColor);
        }
        // A blank picture would give 1 and an unloaded one 0.
        EXPECT_GE(ColourCount(glyph.Image()), 2) << "a picture, not just a background";
    }
}

// Restores the shared glyph settings a test changes.
class GlyphLookup : public ::testing::Test {
protected:
    // Runs after a failed assertion too. The other tests count on these values: the limit of 1.5
    // and the step of 0.5 decide which sizes they expect.
    void TearDown() override {
        glyphs_.UseStyleCheckbox = false;
        glyphs_.MinScaleRatioWhenResized = 1.5;
        glyphs_.ScaleRatioStepForResize = 0.5;
    }

    // A reference, so that a changed setting reaches the shared object and not a copy.
    TvGlyphsRec& glyphs_ = GlobalGlyphs();
};

// The ratio is cut down to a step of 0.5 before the size is computed: 2.6 becomes 2.5, and 11 *
// 2.5 = 27.5 rounds to the even 28. At 1.75 the factor is 1.5, and 11 * 1.5 = 16.5 rounds to the
// even 16.
TEST_F(GlyphLookup, EnlargesInWholeStepsRoundingHalfToEven) {
    const struct {
        int index;
        double scaleRatio;
        int width, height;
    } cases[] = {
        {3, 1.0, 11, 11}, {3, 1.25, 11, 11}, {3, 1.49, 11, 11}, {3, 1.5, 16, 16}, {3, 1.75, 16, 16},
        {3, 2.0, 22, 22}, {3, 2.6, 28, 28},  {4, 1.5, 24, 16},  {16, 1.5, 9, 16}, {26, 2.5, 20, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "glyph " << c.index << " at " << c.scaleRatio);
        const TBitmap* glyph = glyphs_.BmpFromIndex(c.index, c.scaleRatio, nullptr);
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(glyph->Width(), c.width);
        EXPECT_EQ(glyph->Height(), c.height);
        // Below the limit the table entry itself comes back, not an equal copy.
        if (c.scaleRatio < 1.5)
            EXPECT_EQ(glyph, &glyphs_.BmpArray[size_t(c.index)]);
        else
            EXPECT_EQ(glyph, &glyphs_.ResizedBmp);
    }
}

TEST_F(GlyphLookup, EnlargedGlyphKeepsItsPixelsAndTransparency) {
    // One transparent glyph and one opaque check box.
    for (const int index : {0, 2}) {
        SCOPED_TRACE(index);
        const TBitmap& original = glyphs_.BmpArray[size_t(index)];
        const TBitmap* enlarged = glyphs_.BmpFromIndex(index, 2.0, nullptr);
        ASSERT_EQ(enlarged, &glyphs_.ResizedBmp);
        EXPECT_EQ(enlarged->Transparent(), original.Transparent());
        EXPECT_EQ(enlarged->TransparentColor(), original.TransparentColor());
        // At scale 2 a source pixel becomes a block of 2 by 2, and the lower right pixel of the
        // block is compared: source (3, 4) is read at (7, 9).
        for (int y = 0; y < original.Height(); ++y)
            for (int x = 0; x < original.Width(); ++x)
                ASSERT_EQ(enlarged->Image().pixel(2 * x + 1, 2 * y + 1), original.Image().pixel(x, y))
                    << x << ", " << y;
    }
}

TEST_F(GlyphLookup, ScaleFactorFollowsTheSettings) {
    glyphs_.MinScaleRatioWhenResized = 1.25;
    glyphs_.ScaleRatioStepForResize = 0.25;
    // 1.2 lies below the limit and means no enlargement; 1.3 and 1.8 go down to the next quarter.
    // Quarters are exact in binary, so comparing with EXPECT_EQ works.
    EXPECT_EQ(glyphs_.RecalcScaleRatio(1.2), 1.0);
    EXPECT_EQ(glyphs_.RecalcScaleRatio(1.3), 1.25);
    EXPECT_EQ(glyphs_.RecalcScaleRatio(1.8), 1.75);
}

TEST_F(GlyphLookup, NumbersWithoutABuiltInGlyphGiveNone) {
    // The ellipsis has a number, 101, but no picture in the table. The other two are the first
    // number past the end and one before the start.
    for (const int index : {TvGlyphsRec::EllipsisIndex(), BuiltInGlyphCount, -1}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(glyphs_.BmpFromIndex(index, 1.0, nullptr), nullptr);
        EXPECT_EQ(glyphs_.BmpFromIndex(index, 2.0, nullptr), nullptr);
    }
}

TEST_F(GlyphLookup, StyleCheckBoxesReplaceOnlyTheCheckBoxGlyphs) {
    glyphs_.UseStyleCheckbox = true;
    const TBitmap* unchecked = glyphs_.BmpFromIndex(TvGlyphsRec::CheckIndex(false), 1.0, nullptr);
    ASSERT_EQ(unchecked, &glyphs_.StyleBmp);
    EXPECT_EQ(unchecked->Width(), 12);
    EXPECT_EQ(unchecked->Height(), 12);
    EXPECT_FALSE(unchecked->Transparent());
    // Copied now, since the next lookup may draw the checked box into the same StyleBmp that the
    // pointer refers to.
    const QImage uncheckedImage = unchecked->Image();
    const TBitmap* checked = glyphs_.BmpFromIndex(TvGlyphsRec::CheckIndex(true), 1.0, nullptr);
    EXPECT_NE(checked->Image(), uncheckedImage);

    EXPECT_EQ(glyphs_.BmpFromIndex(TvGlyphsRec::CheckIndex(true), 2.0, nullptr)->Width(), 24);
    // Glyph 0 still comes from its table entry although the setting is on.
    EXPECT_EQ(glyphs_.BmpFromIndex(0, 1.0, nullptr), &glyphs_.BmpArray[0]);
}

TEST(GlyphNumbers, HelpersNameTheBuiltInGlyphs) {
    // The memo and picture helpers add the variant, 0 to 2, to the first number of the group that
    // the flag picks: MemoIndex(true, 2) is 4 + 2 = 6 and MemoIndex(false, 2) is 7 + 2 = 9.
    const struct {
        int actual, expected;
    } cases[] = {
        {TvGlyphsRec::SortIndex(false), 0},        {TvGlyphsRec::SortIndex(true), 1},
        {TvGlyphsRec::CheckIndex(false), 2},       {TvGlyphsRec::CheckIndex(true), 3},
        {TvGlyphsRec::MemoIndex(true, 0), 4},      {TvGlyphsRec::MemoIndex(true, 2), 6},
        {TvGlyphsRec::MemoIndex(false, 0), 7},     {TvGlyphsRec::MemoIndex(false, 2), 9},
        {TvGlyphsRec::PictureIndex(true, 0), 10},  {TvGlyphsRec::PictureIndex(true, 2), 12},
        {TvGlyphsRec::PictureIndex(false, 0), 13}, {TvGlyphsRec::PictureIndex(false, 2), 15},
        {TvGlyphsRec::TitleExIndex(false), 16},    {TvGlyphsRec::TitleExIndex(true), 17},
        {TvGlyphsRec::FilterIndex(false), 24},     {TvGlyphsRec::FilterIndex(true), 25},
        {TvGlyphsRec::FilterBarIndex(false), 26},  {TvGlyphsRec::FilterBarIndex(true), 27},
        {TvGlyphsRec::EllipsisIndex(), 101},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

}  // namespace
