/*
 * Checks a set of drawing helpers by painting on small bitmaps and reading single pixels back. The
 * first tests cover the colour table, its names and the conversion between colours and text; then
 * come frames, gradients, data bars and status bars, followed by placing, tiling, scaling and
 * recolouring bitmaps, and finally an animated move of a control. Fixtures supply a white canvas,
 * so a white pixel generally means that nothing was drawn there. The bars are table driven: a case
 * holds the arguments and a list of probes, and the test body draws once and compares the probes.
 */
#include "display/vDrawTools.h"

#include "CaseName.h"
#include "platform/core/TStringList.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TControl.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TPicture.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// ---- Colour names

TEST(ColorList, HoldsTheRequestedEntriesWithTheirIndices) {
    const struct {
        // extra adds four colours to the sixteen basic ones, custom adds the final "Custom..."
        // entry, and display selects the names written with spaces.
        bool extra, custom, display;
        int count;
        QString lastName;
    } cases[] = {
        {false, false, false, 16, "White"},  {true, false, false, 20, "MedGray"},
        {true, false, true, 20, "Med Gray"}, {false, true, false, 17, "Custom..."},
        {true, true, true, 21, "Custom..."},
    };
    for (const auto& c : cases) {
        TStringList list;
        // The list must be emptied before it is filled; otherwise the counts below would be one
        // too high.
        list.Add(QStringLiteral("old entry"));
        EXPECT_EQ(FillColorList(list, c.extra, c.custom, c.display), c.count);
        ASSERT_EQ(list.Count(), c.count);
        EXPECT_EQ(list[c.count - 1], c.lastName);
        // Position and colour index differ once entries are left out: with custom but without
        // extra, "Custom..." sits at position 16 and still has index 20. Code that needs the
        // colour has to ask for the index.
        EXPECT_EQ(ColorListItemIndex(list, c.count - 1), c.custom ? 20 : c.count - 1);
        EXPECT_EQ(ColorListItemIndex(list, 9), 9);
        EXPECT_EQ(list[9], u"Red");
    }
}

TEST(ColorTable, LooksUpByIndexColourAndName) {
    EXPECT_EQ(ColorFromIndex(16), TColor(0xC0DCC0));
    // clNone is the value of entry 20 and also the answer for indices outside the table, so the
    // result alone does not tell the two apart.
    EXPECT_EQ(ColorFromIndex(20), clNone);
    EXPECT_EQ(ColorFromIndex(21), clNone);
    EXPECT_EQ(ColorFromIndex(-1), clNone);
    EXPECT_EQ(ColorNameFromIndex(17, true), u"Sky Blue");
    EXPECT_EQ(ColorNameFromIndex(17, false), u"SkyBlue");
    EXPECT_EQ(ColorNameFromIndex(21, false), QString());
    EXPECT_EQ(IndexOfColor(clRed), 9);
    EXPECT_EQ(IndexOfColor(clNone), 20);
    EXPECT_EQ(IndexOfColor(0x123456), -1);
    // Names match with or without the space and in either case, but only as a whole: "Money" finds
    // nothing.
    EXPECT_EQ(IndexOfColorName(u"money green"), 16);
    EXPECT_EQ(IndexOfColorName(u"MONEYGREEN"), 16);
    EXPECT_EQ(IndexOfColorName(u"custom..."), 20);
    EXPECT_EQ(IndexOfColorName(u"Money"), -1);
}

TEST(ColorToText, GivesTableNamesElseTheRgbValueInHex) {
    // A TColor keeps red in its lowest byte, which is why 0x0000FF is "Red". A colour outside the
    // table is written with eight hex digits. clScrollBar is first resolved to its RGB value,
    // whereas clDefault is written as it stands.
    const struct {
        TColor color;
        bool display;
        QString text;
    } cases[] = {
        {0x0000FF, false, "Red"},          {clNone, false, "Custom..."},    {0xC0DCC0, true, "Money Green"},
        {0xC0DCC0, false, "MoneyGreen"},   {0x123456, false, "$00123456"},  {0xABCDEF, false, "$00ABCDEF"},
        {clScrollBar, false, "$00C8C8C8"}, {clDefault, false, "$20000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorToText(c.color, c.display), c.text) << std::hex << c.color;
}

TEST(TextToColor, ReadsNamesAndNumbers) {
    // After the dollar sign only hex digits count. Qt's own number parsing would also take a 0x
    // prefix, a sign or leading blanks, so these cases have to be refused separately. Nine digits
    // no longer fit into 32 bits. Text that cannot be read gives clNone, the same value as
    // "Custom...", so a caller cannot distinguish them by the result.
    const struct {
        QString text;
        TColor color;
    } cases[] = {
        {"money green", 0xC0DCC0},
        {"RED", clRed},
        {"Custom...", clNone},
        {"$00FF00", 0x00FF00},
        {"$ff", 0xFF},
        {"$FF00000F", clBtnFace},
        {"255", 255},
        {"-2", -2},
        {"abc", clNone},
        {"", clNone},
        {"$", clNone},
        {"12abc", clNone},
        {"$0x10", clNone},
        {"$+10", clNone},
        {"$ 10", clNone},
        {"$123456789", clNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToColor(c.text), c.color) << c.text.toStdString();
}

TEST(ColorsSimilar, ComparesTheDistanceWithTheAllowedShare) {
    // The similarity has to be strictly greater than the given percentage. Equal colours reach 100
    // and so pass at 99 but fail at 100; black and white reach 0 and pass only at -1. For the grey
    // pair it is about 100 - 3.9 = 96.1, which lies between the two limits tested.
    const struct {
        TColor a, b;
        int percent;
        bool similar;
    } cases[] = {
        {clRed, clRed, 99, true},
        {clRed, clRed, 100, false},
        {clBlack, clWhite, 0, false},
        {clBlack, clWhite, -1, true},
        // Distance 10·√3 ≈ 3.9 % of the largest.
        {0x000000, 0x0A0A0A, 96, true},
        {0x000000, 0x0A0A0A, 97, false},
        {clRed, clBlue, 50, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorsSimilar(c.a, c.b, c.percent), c.similar)
            << std::hex << c.a << " " << c.b << std::dec << " " << c.percent;
}

// ---- Fonts, frames and squares

TEST(CenterSquare, ShrinksTheLongerSideAroundTheCentre) {
    // The surplus of the longer side is halved and rounded down for the left or top edge: for 4 x
    // 9 it is 5, so the square starts at 2 and ends at 2 + 4 = 6. A rectangle that is already
    // square stays as it is.
    const struct {
        TRect in, out;
    } cases[] = {
        {{0, 0, 10, 4}, {3, 0, 7, 4}},
        {{0, 0, 4, 9}, {0, 2, 4, 6}},
        {{5, 5, 10, 7}, {6, 5, 8, 7}},
        {{1, 1, 6, 6}, {1, 1, 6, 6}},
    };
    for (const auto& c : cases) {
        TRect rect = c.in;
        CenterSquare(rect);
        EXPECT_EQ(rect, c.out);
    }
}

TEST(SetFontAngle, KeepsTheRestOfTheFont) {
    TFont font;
    font.SetName(QStringLiteral("DejaVu Sans"));
    font.SetStyle(fsBold);
    font.SetHeight(-15);
    // The angle arrives in Orientation unconverted. Name, style and height are set beforehand to
    // show that they survive the change.
    SetFontAngle(font, 900);
    EXPECT_EQ(font.Orientation(), 900);
    EXPECT_EQ(font.Name(), u"DejaVu Sans");
    EXPECT_EQ(font.Style(), fsBold);
    EXPECT_EQ(font.Height(), -15);
}

// A white bitmap to draw on.
class DrawTest : public testing::Test {
protected:
    // The size has to be set before anything is drawn, because a bitmap without pixels has nothing
    // to paint on or read back.
    explicit DrawTest(int width = 60, int height = 60) { bitmap.SetSize(width, height); }
    TCanvas& canvas() { return *bitmap.Canvas(); }
    TColor At(int x, int y) { return canvas().Pixels(x, y); }

    TBitmap bitmap;
};

TEST_F(DrawTest, DrawFrameRectSetsTheBrushColourUnlessNone) {
    DrawFrameRect(canvas(), {2, 2, 10, 8}, clBlue);
    // The frame is one pixel thick and lies inside the rectangle. Right and bottom are exclusive,
    // so its last corner is (9, 7).
    EXPECT_EQ(At(2, 2), clBlue);
    EXPECT_EQ(At(9, 7), clBlue);
    EXPECT_EQ(At(5, 5), clWhite);
    EXPECT_EQ(canvas().Brush()->Color(), clBlue);
    // clNone keeps the brush colour of the call before, so this frame comes out blue as well. The
    // test depends on the order of the two calls.
    DrawFrameRect(canvas(), {20, 20, 30, 30}, clNone);
    EXPECT_EQ(At(20, 25), clBlue);
}

TEST_F(DrawTest, RightToLeftCanvasFramesTheSameRectangle) {
    canvas().SetCanvasOrientation(coRightToLeft);
    DrawFrameRect(canvas(), {2, 2, 10, 8}, clRed);
    EXPECT_EQ(At(2, 2), clRed);
    EXPECT_EQ(At(9, 7), clRed);
    // Catches a frame that has slipped one pixel to the right on the mirrored canvas.
    EXPECT_EQ(At(10, 7), clWhite);
}

TEST_F(DrawTest, DrawFocusFrameTwiceRestoresThePicture) {
    // A QImage shares its pixels until one copy is written to, so this one keeps the old picture
    // while the bitmap is drawn on.
    const QImage before = bitmap.Image();
    DrawFocusFrame(canvas(), {2, 2, 20, 20});
    EXPECT_NE(bitmap.Image(), before);
    // Drawing the same rectangle again undoes the first frame. A caller can thus remove a focus
    // frame without saving what was beneath it, provided the rectangle is the same.
    DrawFocusFrame(canvas(), {2, 2, 20, 20});
    EXPECT_EQ(bitmap.Image(), before);
}

TEST_F(DrawTest, GradientRectRunsSidewaysOrDownwards) {
    GradientRect(canvas(), {0, 0, 21, 5}, clBlack, clWhite, false);
    // The first and the last pixel must have exactly the two end colours. The comparison of rows 0
    // and 4 shows that the colour does not change across the direction of the gradient.
    EXPECT_EQ(At(0, 2), clBlack);
    EXPECT_EQ(At(20, 2), clWhite);
    EXPECT_EQ(At(10, 0), At(10, 4));
    GradientRect(canvas(), {30, 0, 35, 21}, clBlack, clWhite, true);
    EXPECT_EQ(At(32, 0), clBlack);
    EXPECT_EQ(At(32, 20), clWhite);
    EXPECT_EQ(At(30, 10), At(34, 10));
}

// ---- Data bar and status bar

struct Probe {
    // Canvas coordinates, not relative to the rectangle of the bar.
    int x, y;
    TColor color;
};

struct DataBarCase {
    const char* name;
    double value, minValue, maxValue;
    TColor from, to;
    // The expected return value, which is the exact share and not the one rounded to pixels.
    double fraction;
    std::vector<Probe> probes;
};

// GoogleTest finds this function through the namespace of its argument. Without it a failing case
// would be reported as raw bytes instead of by its name.
void PrintTo(const DataBarCase& c, std::ostream* os) {
    *os << c.name;
}

class DataBarTest : public DrawTest, public testing::WithParamInterface<DataBarCase> {
protected:
    // Slightly larger than the cell of 102 x 10, so pixels just outside it can be probed too.
    DataBarTest() : DrawTest(110, 20) {}
};

// The cell is (0, 0)-(102, 10): 100 inner pixels from x = 1.
TEST_P(DataBarTest, FillsTheShareOfTheInnerRectangle) {
    const DataBarCase& c = GetParam();
    EXPECT_DOUBLE_EQ(DrawDataBar(canvas(), {0, 0, 102, 10}, c.from, c.value, c.minValue, c.maxValue, c.to),
                     c.fraction);
    for (const Probe& probe : c.probes)
        EXPECT_EQ(At(probe.x, probe.y), probe.color) << probe.x << "," << probe.y;
}

// A share of 0.25 fills 25 of the 100 inner pixels, x = 1 to 25, and leaves 26 white. Halves go to
// the even neighbour: 12.5 fills 12 pixels and 13.5 fills 14. Values outside the limits are cut to
// 0 or 1. Equal limits give 0, since the range they span cannot be divided by. In the gradient
// case the black at (50, 5) and (25, 1) belongs to the frame, not to the gradient.
INSTANTIATE_TEST_SUITE_P(
    DataBars, DataBarTest,
    testing::Values(
        DataBarCase{"AQuarter",
                    25,
                    0,
                    100,
                    clRed,
                    clRed,
                    0.25,
                    {{0, 5, clWhite}, {1, 1, clRed}, {25, 8, clRed}, {26, 5, clWhite}, {1, 9, clWhite}}},
        DataBarCase{"GradientWithAFrameInTheStartColour",
                    50,
                    0,
                    100,
                    clBlack,
                    clWhite,
                    0.5,
                    {{1, 5, clBlack}, {50, 5, clBlack}, {25, 1, clBlack}, {51, 5, clWhite}}},
        DataBarCase{"NoneMeansSkyBlue",
                    100,
                    0,
                    100,
                    clNone,
                    clNone,
                    1.0,
                    {{1, 1, 0xF0CAA6}, {100, 8, 0xF0CAA6}, {101, 5, clWhite}}},
        DataBarCase{"TiesRoundToEven", 12.5, 0, 100, clRed, clRed, 0.125, {{12, 5, clRed}, {13, 5, clWhite}}},
        DataBarCase{
            "TiesRoundToEvenUpwards", 13.5, 0, 100, clRed, clRed, 0.135, {{14, 5, clRed}, {15, 5, clWhite}}},
        DataBarCase{"BelowTheMinimumDrawsNothing", -5, 0, 100, clRed, clRed, 0.0, {{1, 5, clWhite}}},
        DataBarCase{"AboveTheMaximumIsFull", 150, 0, 100, clRed, clRed, 1.0, {{100, 5, clRed}}},
        DataBarCase{"EqualLimitsDrawNothing", 5, 5, 5, clRed, clRed, 0.0, {{1, 5, clWhite}}}),
    CaseName());

struct StatusBarCase {
    const char* name;
    TRect rect;
    int position, steps;
    // Selects the shape; position and steps mean the same for each shape in the table.
    TvStatusBarType type;
    std::vector<Probe> probes;
};

// Has the same purpose as the function for DataBarCase: a readable name in the reports.
void PrintTo(const StatusBarCase& c, std::ostream* os) {
    *os << c.name;
}

class StatusBarTest : public DrawTest, public testing::WithParamInterface<StatusBarCase> {};

TEST_P(StatusBarTest, DrawsReachedStepsInTheDoneColour) {
    const StatusBarCase& c = GetParam();
    // clNone for both colours selects the defaults, which the probes below expect to be teal and
    // silver.
    DrawStatusBar(canvas(), c.rect, c.position, c.steps, c.type, clNone, clNone);
    for (const Probe& probe : c.probes)
        EXPECT_EQ(At(probe.x, probe.y), probe.color) << probe.x << "," << probe.y;
    // A drawing call leaves the brush clear. This is checked for the case without steps as well,
    // so the early end must not skip it.
    EXPECT_EQ(canvas().Brush()->Style(), bsClear);
}

constexpr TColor Done = clTeal;
// Marks the steps not reached yet, not the whole bar.
constexpr TColor All = clSilver;
constexpr TColor None = clWhite;
// A 50 × 10 inner rectangle from (1, 1): steps of 10 pixels.
constexpr TRect Strip{0, 0, 52, 12};
// A 40 × 40 inner square from (1, 1) with its centre at (21, 21).
constexpr TRect Square{0, 0, 42, 42};

// In the strip, step n covers ten pixels from x = 10n - 9. A dot leaves one pixel free on its left
// and two on its right, so the first runs from 2 to 8. The progress bar ignores the steps and
// fills 50 * 3 / 5 = 30 pixels up to x = 30; with 1 of 4 steps, 12.5 becomes 12. Signal bars are
// two pixels wide with a gap of one, and grow by two pixels per step, from 2 to 10. The pie starts
// at the top and runs clockwise, so a quarter fills only the upper right.
INSTANTIATE_TEST_SUITE_P(
    StatusBars, StatusBarTest,
    testing::Values(
        StatusBarCase{"DotsThreeOfFive",
                      Strip,
                      3,
                      5,
                      sbtDots,
                      {{2, 2, Done},
                       {8, 9, Done},
                       {9, 5, None},
                       {10, 5, None},
                       {25, 5, Done},
                       {35, 5, All},
                       {45, 5, All},
                       {48, 9, All},
                       {49, 5, None},
                       {45, 1, None},
                       {45, 10, None}}},
        StatusBarCase{"PositionBeyondTheStepsIsAllDone", Strip, 7, 5, sbtDots, {{45, 5, Done}}},
        StatusBarCase{"NegativePositionIsNoneDone", Strip, -2, 5, sbtDots, {{5, 5, All}}},
        StatusBarCase{"CirclesOfEightPixels",
                      Strip,
                      1,
                      5,
                      sbtCircles,
                      {{6, 6, Done}, {16, 6, All}, {2, 2, None}, {11, 6, None}}},
        StatusBarCase{"EllipsesOfSevenByEightPixels",
                      Strip,
                      4,
                      5,
                      sbtEllipses,
                      {{35, 6, Done}, {45, 6, All}, {42, 2, None}}},
        StatusBarCase{"ProgressBarThreeFifths",
                      Strip,
                      3,
                      5,
                      sbtProgressBar,
                      {{1, 1, All},
                       {2, 5, Done},
                       {30, 5, Done},
                       {31, 5, All},
                       {49, 5, All},
                       {50, 10, All},
                       {51, 5, None}}},
        StatusBarCase{
            "ProgressBarTiesRoundToEven", Strip, 1, 4, sbtProgressBar, {{12, 5, Done}, {13, 5, All}}},
        StatusBarCase{"SignalBarsRiseToTheRight",
                      Strip,
                      2,
                      5,
                      sbtSignalStrength,
                      {{18, 10, Done},
                       {19, 9, Done},
                       {18, 8, None},
                       {20, 10, None},
                       {21, 7, Done},
                       {21, 6, None},
                       {24, 5, All},
                       {30, 1, All},
                       {31, 1, All},
                       {32, 1, None},
                       {17, 10, None}}},
        StatusBarCase{"PieAllDoneIsAFullDoneCircle",
                      Square,
                      5,
                      5,
                      sbtPie,
                      {{21, 21, Done}, {11, 11, Done}, {31, 31, Done}, {1, 1, None}}},
        StatusBarCase{"PieNothingDoneIsAFullCircle",
                      Square,
                      0,
                      5,
                      sbtPie,
                      {{21, 21, All}, {31, 11, All}, {1, 1, None}}},
        StatusBarCase{"PieQuarterFromTwelveOClock",
                      Square,
                      1,
                      4,
                      sbtPie,
                      {{31, 11, Done}, {11, 11, All}, {11, 31, All}, {31, 31, All}}},
        StatusBarCase{"PieThreeQuarters",
                      Square,
                      3,
                      4,
                      sbtPie,
                      {{31, 11, Done}, {31, 31, Done}, {11, 31, Done}, {11, 11, All}}},
        StatusBarCase{"NoStepsDrawNothing", Strip, 0, 0, sbtDots, {{5, 5, None}, {1, 1, None}}}),
    CaseName());

// ---- Bitmaps and pictures

// A bitmap whose pixel (x, y) has red 5x and green 5y, so every pixel tells where it came from.
QImage Coordinates(int width, int height) {
    // The blue part stays 0, so no pixel can be mistaken for the white canvas. The factor 5 keeps
    // neighbours apart and fits into a byte up to coordinate 51.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(5 * x, 5 * y, 0));
    }
    return image;
}

TColor SourcePixel(int x, int y) {
    // Must produce the same colour as Coordinates does, in TColor order: red in the low byte,
    // green one byte higher. Pixel (1, 1) gives 0x0505.
    return TColor((5 * x) | (5 * y) << 8);
}

class BitmapDrawTest : public DrawTest {
protected:
    // Some tests replace this image with a smaller one, so the size of 40 x 40 holds only where
    // they do not.
    BitmapDrawTest() { source.SetImage(Coordinates(40, 40)); }
    TBitmap source;
};

TEST_F(BitmapDrawTest, DrawBitmapRectShowsTheMiddleOfALargerBitmap) {
    // The rectangle shows 20 of 40 pixels each way, so (40 - 20) / 2 = 10 are cut off on every
    // side. Source and canvas coordinates happen to be equal because the rectangle also starts at
    // 10.
    DrawBitmapRect(canvas(), {10, 10, 30, 30}, source, false);
    EXPECT_EQ(At(10, 10), SourcePixel(10, 10));
    EXPECT_EQ(At(29, 29), SourcePixel(29, 29));
    EXPECT_EQ(At(9, 9), clWhite);
    EXPECT_EQ(At(30, 30), clWhite);
}

TEST_F(BitmapDrawTest, DrawBitmapRectCentresASmallerBitmap) {
    source.SetImage(Coordinates(4, 6));
    // The free space is halved and rounded down: (21 - 4) / 2 = 8 across and (20 - 6) / 2 = 7
    // down. The last pixel of the bitmap therefore lands on (11, 12).
    DrawBitmapRect(canvas(), {0, 0, 21, 20}, source, false);
    EXPECT_EQ(At(8, 7), SourcePixel(0, 0));
    EXPECT_EQ(At(11, 12), SourcePixel(3, 5));
    EXPECT_EQ(At(7, 7), clWhite);
    EXPECT_EQ(At(12, 12), clWhite);
}

TEST_F(BitmapDrawTest, DrawBitmapRectStretchesToTheRectangle) {
    source.SetImage(Coordinates(2, 2));
    DrawBitmapRect(canvas(), {0, 0, 10, 10}, source, true);
    EXPECT_EQ(At(0, 0), SourcePixel(0, 0));
    EXPECT_EQ(At(9, 9), SourcePixel(1, 1));
}

TEST_F(BitmapDrawTest, DrawBitmapRectNeedsMoreThanTwoPixels) {
    // One call is too narrow and the other too low; neither may draw anything, whether stretched
    // or not.
    DrawBitmapRect(canvas(), {10, 10, 12, 30}, source, false);
    DrawBitmapRect(canvas(), {10, 10, 30, 12}, source, true);
    EXPECT_EQ(At(10, 10), clWhite);
}

TEST_F(BitmapDrawTest, DrawBitmapRectLeavesOutTheTransparentColour) {
    source.SetImage(Coordinates(4, 4));
    source.SetTransparent(true);
    // Here the colour set on the bitmap is the one left out, unlike in BlitBitmapCentered below.
    source.SetTransparentColor(SourcePixel(1, 1));
    DrawBitmapRect(canvas(), {0, 0, 4, 4}, source, false);
    EXPECT_EQ(At(1, 1), clWhite);
    EXPECT_EQ(At(2, 1), SourcePixel(2, 1));
}

TEST_F(BitmapDrawTest, DrawBitmapAlignedMovesToAnEdge) {
    source.SetImage(Coordinates(4, 4));
    // With a margin of 2 the left edge is 2, or 40 - 4 - 2 = 34 on the right. Centred it is (40 -
    // 4) / 2 = 18, where the margin plays no part. In height the bitmap is centred in all three
    // cases: (10 - 4) / 2 = 3.
    const struct {
        TAlignment alignment;
        int left;
    } cases[] = {{taLeftJustify, 2}, {taRightJustify, 34}, {taCenter, 18}};
    for (const auto& c : cases) {
        // Going through an empty size discards the pixels of the previous case, so the next one
        // starts on white again.
        bitmap.SetSize(0, 0);
        bitmap.SetSize(60, 60);
        DrawBitmapAligned(canvas(), {0, 0, 40, 10}, source, c.alignment, 2);
        EXPECT_EQ(At(c.left, 3), SourcePixel(0, 0)) << c.alignment;
        EXPECT_EQ(At(c.left - 1, 3), clWhite) << c.alignment;
    }
}

TEST_F(BitmapDrawTest, BlitBitmapCenteredIsNotClipped) {
    // The bitmap is larger than the rectangle and shares its centre at 30, so it covers 10 to 49
    // and spills over on every side. A caller that needs it confined has to use DrawBitmapRect or
    // clip the canvas.
    BlitBitmapCentered(canvas(), {20, 20, 40, 40}, source, false);
    EXPECT_EQ(At(10, 10), SourcePixel(0, 0));
    EXPECT_EQ(At(49, 49), SourcePixel(39, 39));
    EXPECT_EQ(At(9, 9), clWhite);
}

TEST_F(BitmapDrawTest, BlitBitmapCenteredTransparentLeavesOutTheBottomLeftColour) {
    // Set to show that it has no effect: (1, 1) is still drawn, while the colour of the
    // bottom-left pixel (0, 39) is left out.
    source.SetTransparentColor(SourcePixel(1, 1));
    BlitBitmapCentered(canvas(), {0, 0, 40, 40}, source, true);
    EXPECT_EQ(At(0, 39), clWhite);
    EXPECT_EQ(At(1, 1), SourcePixel(1, 1));
}

TEST_F(BitmapDrawTest, TilePictureCoversTheRectangleAndBeyond) {
    TPicture picture;
    source.SetImage(Coordinates(4, 3));
    picture.SetGraphic(&source);
    // Tiles are drawn whole and start at x = 0, 4, 8 and y = 0, 3, 6. The last one ends at 12 and
    // 9, past the rectangle of 10 x 7. Pixel (5, 4) lies in the tile at (4, 3), one pixel in from
    // its corner.
    TilePicture(canvas(), {0, 0, 10, 7}, picture, false);
    EXPECT_EQ(At(0, 0), SourcePixel(0, 0));
    EXPECT_EQ(At(5, 4), SourcePixel(1, 1));
    EXPECT_EQ(At(11, 8), SourcePixel(3, 2));
    EXPECT_EQ(At(12, 8), clWhite);
    EXPECT_EQ(At(11, 9), clWhite);
}

TEST_F(BitmapDrawTest, TilePictureTransparentLeavesOutTheBottomLeftColourOfEveryTile) {
    TPicture picture;
    QImage image = Coordinates(4, 3);
    // The bottom-left pixel decides the transparent colour, and a second pixel gets the same one
    // to show that it is left out wherever it occurs. Its blue part of 9 makes it differ from the
    // rest of the image.
    image.setPixel(0, 2, qRgb(9, 9, 9));
    image.setPixel(2, 0, qRgb(9, 9, 9));
    source.SetImage(image);
    picture.SetGraphic(&source);
    TilePicture(canvas(), {0, 0, 10, 7}, picture, true);
    for (const TPoint tile : {TPoint{0, 0}, TPoint{4, 3}, TPoint{8, 6}}) {
        EXPECT_EQ(At(tile.X, tile.Y + 2), clWhite) << tile.X << "," << tile.Y;
        EXPECT_EQ(At(tile.X + 2, tile.Y), clWhite) << tile.X << "," << tile.Y;
        EXPECT_EQ(At(tile.X + 1, tile.Y + 1), SourcePixel(1, 1)) << tile.X << "," << tile.Y;
    }
}

TEST_F(BitmapDrawTest, DrawPictureCentresAPicture) {
    TPicture picture;
    // A picture without a graphic draws nothing and must not fail.
    DrawPicture(canvas(), {0, 0, 40, 40}, picture, false, false);
    EXPECT_EQ(At(20, 20), clWhite);
    source.SetImage(Coordinates(4, 4));
    picture.SetGraphic(&source);
    // The 4 x 4 picture starts at (40 - 4) / 2 = 18, so its bottom-left pixel is at (18, 21).
    DrawPicture(canvas(), {0, 0, 40, 40}, picture, true, false);
    EXPECT_EQ(At(18, 18), SourcePixel(0, 0));
    EXPECT_EQ(At(18, 21), clWhite) << "the bottom-left colour is left out";
}

TEST(ResizeBitmap, ScalesProportionally) {
    // A limit of 0 means that this direction is not limited. With both given, the tighter one
    // decides: 200 x 100 within 50 x 20 would be 50 x 25 by width, which is too high, so it
    // becomes 40 x 20. Sides are rounded to whole pixels: 20 * 20 / 30 = 13.3 gives 13. Smaller
    // bitmaps grow only when enlarge is set.
    const struct {
        int width, height, maxWidth, maxHeight;
        bool enlarge;
        int newWidth, newHeight;
    } cases[] = {
        {200, 100, 50, 0, false, 50, 25}, {200, 100, 0, 50, false, 100, 50},
        {20, 10, 50, 0, false, 20, 10},   {20, 10, 50, 0, true, 50, 25},
        {20, 10, 0, 50, true, 100, 50},   {200, 100, 50, 20, false, 40, 20},
        {30, 20, 20, 0, false, 20, 13},   {100, 60, 0, 80, false, 100, 60},
    };
    for (const auto& c : cases) {
        TBitmap bitmap;
        bitmap.SetSize(c.width, c.height);
        ResizeBitmap(bitmap, c.maxWidth, c.maxHeight, c.enlarge);
        EXPECT_EQ(bitmap.Width(), c.newWidth) << c.width << "x" << c.height;
        EXPECT_EQ(bitmap.Height(), c.newHeight) << c.width << "x" << c.height;
    }
}

TEST(ResampleBitmap, InterpolatesBetweenNeighbours) {
    TBitmap source, target;
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(1, 0, qRgb(200, 100, 40));
    source.SetImage(image);
    // The size of the target is an input: it determines how far the source is scaled. Its pixel
    // format is not kept, as the check after the call shows.
    target.SetSize(4, 2);
    target.SetPixelFormat(pf32bit);
    ResampleBitmap(source, target);
    EXPECT_EQ(target.PixelFormat(), pf24bit);
    ASSERT_EQ(target.Width(), 4);
    // Steps of a quarter of the source: 0, ¼, ½ and ¾ of the way.
    const TColor expected[] = {0x000000, 0x0A1932, 0x143264, 0x1E4B96};
    // A quarter of (200, 100, 40) is (50, 25, 10), or 0x0A1932 as a TColor. The last column stops
    // at three quarters and does not reach the right source pixel. The source has a single row, so
    // both target rows are equal.
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(target.Canvas()->Pixels(x, 0), expected[x]) << x;
        EXPECT_EQ(target.Canvas()->Pixels(x, 1), expected[x]) << x;
    }
}

TEST(ResampleBitmap, EqualSizesCopy) {
    TBitmap source, target;
    source.SetImage(Coordinates(5, 3));
    target.SetSize(5, 3);
    ResampleBitmap(source, target);
    EXPECT_EQ(target.Image(), source.Image());
}

TEST(ResampleBitmap, ShrinkingKeepsAPlainColour) {
    TBitmap source, target;
    source.SetSize(30, 30);
    source.Canvas()->Brush()->SetColor(clTeal);
    source.Canvas()->FillRect({0, 0, 30, 30});
    // Neither side divides 30 evenly, so target pixels fall between source pixels. Blending equal
    // colours must still give exactly that colour, up to the last corner.
    target.SetSize(7, 11);
    ResampleBitmap(source, target);
    EXPECT_EQ(target.Canvas()->Pixels(6, 10), clTeal);
    EXPECT_EQ(target.Canvas()->Pixels(3, 5), clTeal);
}

TEST(ReplaceBitmapColor, ReplacesOneColourAndKeepsTransparency) {
    TBitmap source;
    source.SetSize(3, 1);
    source.Canvas()->SetPixels(0, 0, clRed);
    // The third pixel is left white on purpose: it must stay white even when white is the new
    // colour.
    source.Canvas()->SetPixels(1, 0, clBlue);
    source.SetTransparent(true);
    const struct {
        TColor newColor;
        // White as the new colour is stored as 0xDCDCDC; lime is stored unchanged.
        TColor replaced;
    } cases[] = {{clLime, clLime}, {clWhite, 0xDCDCDC}};
    for (const auto& c : cases) {
        TBitmap target;
        ReplaceBitmapColor(source, target, c.newColor, clRed);
        ASSERT_EQ(target.Width(), 3);
        EXPECT_EQ(target.Canvas()->Pixels(0, 0), c.replaced);
        EXPECT_EQ(target.Canvas()->Pixels(1, 0), clBlue);
        EXPECT_EQ(target.Canvas()->Pixels(2, 0), clWhite);
        EXPECT_TRUE(target.Transparent());
    }
    // The result goes to the target alone, which also takes over size and transparency. The source
    // still has its red pixel after both rounds.
    EXPECT_EQ(source.Canvas()->Pixels(0, 0), clRed);
}

// ---- Animation

TEST(AnimateBounds, MovesInTenRoundedStepsWithAPauseEach) {
    TControl control(nullptr);
    control.SetBounds(0, 0, 100, 50);
    std::vector<TRect> steps;
    std::vector<int> pauses;
    // The callback stands in for the waiting, so the test takes no real time. It runs after the
    // control has moved, which is why the tenth recorded rectangle is already the final one.
    AnimateBounds(control, {5, 10, 105, 30}, [&](int milliseconds) {
        steps.push_back(TRect::FromQRect(control.BoundsRect()));
        pauses.push_back(milliseconds);
    });
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(pauses, std::vector<int>(10, 10));
    // Left moves by 0.5 a step: ties go to the even neighbour.
    const int lefts[] = {0, 1, 2, 2, 2, 3, 4, 4, 4, 5};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(steps[i].Left, lefts[i]) << "step " << i + 1;
    // Halfway the edges are 2.5, 5, 102.5 and 40, and both halves round down to the even number.
    EXPECT_EQ(steps[4], (TRect{2, 5, 102, 40}));
    EXPECT_EQ(steps[9], (TRect{5, 10, 105, 30}));
}

}  // namespace
