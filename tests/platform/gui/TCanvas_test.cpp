/*
 * Draws on small bitmaps and reads single pixels back to pin down which ones each canvas operation
 * touches. Shape cases pair a drawing function with probes, points whose colour is known, chosen
 * on both sides of an edge. Rectangles leave out their right and bottom edges, and many probes
 * check just that. Further tests cover arcs, gradients, focus rectangles and copying from a second
 * bitmap with and without a transparent colour. The last two draw on a canvas without a device and
 * on an empty bitmap, which behave differently.
 */
#include "platform/gui/TBitmap.h"
#include "CaseName.h"
#include "platform/gui/TCanvas.h"

#include "platform/core/Exception.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A pixel and the exact colour it must have after drawing; there is no tolerance.
struct Probe {
    int x;
    int y;
    TColor color;
};

struct ShapeCase {
    const char* name;
    std::function<void(TCanvas&)> draw;
    std::vector<Probe> probes;
};

// googletest finds this through the namespace of ShapeCase and prints the name when a case fails,
// in place of the raw bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

// A white 40 × 40 bitmap with a black pen and a red brush.
class CanvasTest : public testing::Test {
protected:
    // The size comes first, since the bitmap has no pixels to draw on before that; new pixels are
    // white.
    CanvasTest() {
        bitmap.SetSize(40, 40);
        canvas().Pen()->SetColor(clBlack);
        canvas().Brush()->SetColor(clRed);
    }
    TCanvas& canvas() { return *bitmap.Canvas(); }
    TColor At(int x, int y) { return canvas().Pixels(x, y); }
    // The smallest rectangle holding every pixel that is not white (empty when there is none).
    TRect Ink() {
        const QImage& image = bitmap.Image();
        // Starts inside out, so the first pixel found sets all four sides. Right and Bottom lie
        // one past the last pixel: a single dot at (3, 4) gives {3, 4, 4, 5}. An all-white bitmap
        // keeps the starting value, whose width and height are negative.
        TRect ink{image.width(), image.height(), 0, 0};
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The mask drops the alpha byte, so only the colour decides what counts as white.
                if ((image.pixel(x, y) & RGB_MASK) == 0xFFFFFF)
                    continue;
                ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1),
                       std::max(ink.Bottom, y + 1)};
            }
        }
        return ink;
    }

    TBitmap bitmap;
};

// Each case gets a fixture of its own, so a pen style, brush style or clip set by one case cannot
// reach the next.
class ShapeTest : public CanvasTest, public testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeTest, CoversExactlyTheDesignsPixels) {
    GetParam().draw(canvas());
    for (const Probe& probe : GetParam().probes)
        EXPECT_EQ(At(probe.x, probe.y), probe.color) << "at " << probe.x << "," << probe.y;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    testing::Values(
        ShapeCase{"FillRectLeavesRightAndBottomOut",
                  [](TCanvas& c) {
                      // Covers x from 2 to 7 and y from 2 to 5. The probes sit on both sides of
                      // the right and bottom edges.
                      c.FillRect({2, 2, 8, 6});
                  },
                  {{2, 2, clRed}, {7, 5, clRed}, {8, 5, clWhite}, {7, 6, clWhite}, {1, 2, clWhite}}},
        ShapeCase{"FillRectWithAClearBrushDrawsNothing",
                  [](TCanvas& c) {
                      c.Brush()->SetStyle(bsClear);
                      c.FillRect({2, 2, 8, 6});
                  },
                  {{4, 4, clWhite}}},
        ShapeCase{"FillRectOfAnInvertedRectangleDrawsNothing",
                  [](TCanvas& c) {
                      // Left is 8 and Right is 2. The sides are not swapped into order, so nothing
                      // is filled.
                      c.FillRect({8, 2, 2, 6});
                  },
                  {{4, 4, clWhite}}},
        ShapeCase{"FrameRectIsOnePixelOfBrush",
                  [](TCanvas& c) {
                      // The frame takes the brush's colour, not the pen's: columns 2 and 7 and
                      // rows 2 and 5 turn red, and the inside stays white.
                      c.FrameRect({2, 2, 8, 6});
                  },
                  {{2, 2, clRed},
                   {7, 5, clRed},
                   {5, 2, clRed},
                   {2, 4, clRed},
                   {4, 4, clWhite},
                   {8, 5, clWhite},
                   {7, 6, clWhite}}},
        ShapeCase{"RectangleOutlinesWithThePenAndFillsWithTheBrush",
                  [](TCanvas& c) { c.Rectangle(2, 2, 8, 6); },
                  {{2, 2, clBlack}, {7, 5, clBlack}, {4, 4, clRed}, {8, 5, clWhite}, {7, 6, clWhite}}},
        ShapeCase{"RectangleWithoutPenFillsOnePixelLess",
                  [](TCanvas& c) {
                      // With no outline the fill does not grow into its place on the right and
                      // bottom: it covers x from 2 to 6 and y from 2 to 4, one less each way than
                      // FillRect with the same numbers.
                      c.Pen()->SetStyle(psClear);
                      c.Rectangle(2, 2, 8, 6);
                  },
                  {{2, 2, clRed}, {6, 4, clRed}, {7, 4, clWhite}, {6, 5, clWhite}}},
        ShapeCase{"LineToLeavesOutItsLastPixel",
                  [](TCanvas& c) {
                      // The first line stops at x = 7. Pixel (8, 5) is black only because the
                      // second line starts there, and that line in turn leaves out its own end (8,
                      // 9).
                      c.MoveTo(2, 5);
                      c.LineTo(8, 5);
                      c.LineTo(8, 9);
                  },
                  {{2, 5, clBlack},
                   {7, 5, clBlack},
                   {8, 5, clBlack},
                   {8, 8, clBlack},
                   {8, 9, clWhite},
                   {1, 5, clWhite}}},
        ShapeCase{"EllipseFillsItsMiddleButNotItsCorners",
                  [](TCanvas& c) { c.Ellipse(0, 0, 20, 20); },
                  {{10, 10, clRed}, {1, 1, clWhite}, {18, 18, clWhite}}},
        ShapeCase{"PieFromThreeToTwelveOClockIsTheTopRightQuarter",
                  [](TCanvas& c) {
                      // After the bounds come a point on the starting radial and one on the ending
                      // radial, and the pie runs counterclockwise between them. From (40, 20) on
                      // the right to (20, 0) at the top that is a quarter. The clear pen keeps
                      // outline pixels out of the probes.
                      c.Pen()->SetStyle(psClear);
                      c.Pie(0, 0, 41, 41, 40, 20, 20, 0);
                  },
                  {{30, 10, clRed}, {10, 10, clWhite}, {10, 30, clWhite}, {30, 30, clWhite}}},
        ShapeCase{"PieFromTwelveToThreeOClockIsThreeQuarters",
                  [](TCanvas& c) {
                      // The same two points swapped: counterclockwise from the top, past left and
                      // bottom, to the right, which leaves only the top-right quarter white.
                      c.Pen()->SetStyle(psClear);
                      c.Pie(0, 0, 41, 41, 20, 0, 40, 20);
                  },
                  {{30, 10, clWhite}, {10, 10, clRed}, {10, 30, clRed}, {30, 30, clRed}}},
        ShapeCase{"PieWithEqualRadialsIsTheWholeEllipse",
                  [](TCanvas& c) {
                      c.Pen()->SetStyle(psClear);
                      c.Pie(0, 0, 41, 41, 20, 0, 20, 0);
                  },
                  {{30, 10, clRed}, {10, 10, clRed}, {10, 30, clRed}, {30, 30, clRed}}},
        ShapeCase{"PolygonIsFilledAndOutlined",
                  [](TCanvas& c) {
                      // The slanted side runs along x + y = 20, so (5, 5) is inside and (15, 15)
                      // is outside.
                      c.Polygon({{0, 0}, {20, 0}, {0, 20}});
                  },
                  {{5, 5, clRed}, {0, 0, clBlack}, {15, 15, clWhite}}},
        ShapeCase{"SetPixelsWritesOnePixel",
                  [](TCanvas& c) { c.SetPixels(3, 4, clBlue); },
                  {{3, 4, clBlue}, {4, 4, clWhite}, {3, 3, clWhite}}},
        ShapeCase{"ClippingKeepsDrawingInside",
                  [](TCanvas& c) {
                      c.SetClipRect({0, 0, 5, 5});
                      c.FillRect({0, 0, 40, 40});
                  },
                  {{4, 4, clRed}, {5, 4, clWhite}, {4, 5, clWhite}}},
        ShapeCase{"ResetClipDrawsEverywhereAgain",
                  [](TCanvas& c) {
                      c.SetClipRect({0, 0, 5, 5});
                      // Without this call the fill would stop at x = 4 and y = 4, and the probe in
                      // the far corner would stay white.
                      c.ResetClip();
                      c.FillRect({0, 0, 40, 40});
                  },
                  {{39, 39, clRed}}}),
    CaseName());

TEST_F(CanvasTest, LineToMovesThePenPosition) {
    canvas().MoveTo(1, 2);
    canvas().LineTo(9, 7);
    // The position is the end point itself, although LineTo does not paint that pixel.
    EXPECT_EQ(canvas().PenPos(), (TPoint{9, 7}));
}

TEST_F(CanvasTest, ArcDrawsOnlyItsPartOfTheOutline) {
    // The same points as in the quarter pie, so the ink must stay in the top-right quarter. A full
    // outline would reach column 0 and row 40; the limits leave a pixel or so for the pen around
    // the centre at 20.
    canvas().Arc(0, 0, 41, 41, 40, 20, 20, 0);
    const TRect ink = Ink();
    EXPECT_GE(ink.Left, 19);
    EXPECT_LE(ink.Bottom, 22);
    EXPECT_GE(ink.Width(), 19);
    EXPECT_GE(ink.Height(), 19);
}

TEST_F(CanvasTest, PixelsOutsideTheDeviceAreNone) {
    EXPECT_EQ(At(-1, 0), clNone);
    // Column 40 is the first one outside a bitmap 40 wide; reading there gives clNone and does not
    // throw.
    EXPECT_EQ(At(40, 0), clNone);
    EXPECT_EQ(At(39, 39), clWhite);
}

TEST_F(CanvasTest, DrawFocusRectTwiceRestoresThePixels) {
    canvas().FillRect({0, 0, 20, 20});
    // A QImage copy shares its pixels until one side is changed, so this keeps the state before
    // the focus rectangle is drawn.
    const QImage before = bitmap.Image();
    canvas().DrawFocusRect({2, 2, 12, 9});
    const QImage once = bitmap.Image();
    // Every other pixel of the border is inverted, the inside is not touched.
    EXPECT_NE(once.pixel(2, 2), once.pixel(3, 2));
    EXPECT_EQ(once.pixel(5, 5), before.pixel(5, 5));
    // Inverting the same pixels again restores them, so a focus rectangle is removed by drawing it
    // once more with the same bounds.
    canvas().DrawFocusRect({2, 2, 12, 9});
    EXPECT_EQ(bitmap.Image(), before);
}

TEST_F(CanvasTest, GradientRunsFromTheFirstToTheLastPixel) {
    // The rectangle is 11 pixels wide, so the steps run from 0 to 10 and pixel 5 is exactly
    // halfway: red and blue are each near 255 / 2. Both end pixels must have the exact colours
    // given.
    canvas().GradientFill({0, 0, 11, 3}, clRed, clBlue, gdHorizontal);
    EXPECT_EQ(At(0, 1), clRed);
    EXPECT_EQ(At(10, 1), clBlue);
    const QColor middle = ToQColor(At(5, 1));
    EXPECT_NEAR(middle.red(), 128, 2);
    EXPECT_NEAR(middle.blue(), 128, 2);
    EXPECT_EQ(At(11, 1), clWhite);

    canvas().GradientFill({20, 0, 23, 11}, clLime, clBlack, gdVertical);
    EXPECT_EQ(At(21, 0), clLime);
    EXPECT_EQ(At(21, 10), clBlack);
    EXPECT_NEAR(ToQColor(At(21, 5)).green(), 128, 2);
}

// A 4 × 4 fuchsia bitmap with a green 2 × 2 middle.
class DrawGraphicTest : public CanvasTest {
protected:
    // Painted with the source's own canvas and brush. The border includes the bottom-left pixel,
    // so fuchsia is the colour that automatic transparency leaves out.
    DrawGraphicTest() {
        source.SetSize(4, 4);
        source.Canvas()->Brush()->SetColor(clFuchsia);
        source.Canvas()->FillRect({0, 0, 4, 4});
        source.Canvas()->Brush()->SetColor(clLime);
        source.Canvas()->FillRect({1, 1, 3, 3});
    }
    TBitmap source;
};

TEST_F(DrawGraphicTest, OpaqueBitmapCoversItsWholeArea) {
    // The source covers x and y from 2 to 5, so (3, 3) shows its pixel (1, 1), and (6, 6) is just
    // outside.
    canvas().Draw(2, 2, source);
    EXPECT_EQ(At(2, 2), clFuchsia);
    EXPECT_EQ(At(3, 3), clLime);
    EXPECT_EQ(At(6, 6), clWhite);
}

TEST_F(DrawGraphicTest, TransparentBitmapLeavesOutItsBottomLeftColour) {
    source.SetTransparent(true);
    canvas().Draw(2, 2, source);
    EXPECT_EQ(At(2, 2), clWhite);
    EXPECT_EQ(At(5, 5), clWhite);
    EXPECT_EQ(At(3, 3), clLime);
}

TEST_F(DrawGraphicTest, FixedTransparentColourIsLeftOutInstead) {
    source.SetTransparent(true);
    // Choosing a colour also switches the mode to tmFixed, so the fuchsia border is drawn and the
    // green middle is left out.
    source.SetTransparentColor(clLime);
    EXPECT_EQ(source.TransparentMode(), tmFixed);
    canvas().Draw(2, 2, source);
    EXPECT_EQ(At(2, 2), clFuchsia);
    EXPECT_EQ(At(3, 3), clWhite);
}

TEST_F(DrawGraphicTest, StretchDrawScalesToTheRectangle) {
    // Each source pixel becomes a 4 x 4 block, so the green middle covers 4 to 11 in both
    // directions. The probes lie inside the blocks, away from their borders.
    canvas().StretchDraw({0, 0, 16, 16}, source);
    EXPECT_EQ(At(1, 1), clFuchsia);
    EXPECT_EQ(At(6, 6), clLime);
    EXPECT_EQ(At(9, 9), clLime);
    EXPECT_EQ(At(14, 14), clFuchsia);
    EXPECT_EQ(At(16, 16), clWhite);
}

TEST_F(DrawGraphicTest, CopyRectCopiesPartOfAnotherCanvas) {
    canvas().CopyRect({10, 10, 12, 12}, *source.Canvas(), {1, 1, 3, 3});
    EXPECT_EQ(At(10, 10), clLime);
    EXPECT_EQ(At(11, 11), clLime);
    EXPECT_EQ(At(12, 12), clWhite);
}

TEST_F(DrawGraphicTest, CopyRectTransparentLeavesOutTheGivenColour) {
    // The colour to leave out is an argument here; the source bitmap's own Transparent setting is
    // not turned on.
    canvas().CopyRectTransparent({0, 0, 4, 4}, *source.Canvas(), {0, 0, 4, 4}, clFuchsia);
    EXPECT_EQ(At(0, 0), clWhite);
    EXPECT_EQ(At(1, 1), clLime);
}

TEST(TCanvas, DrawingWithoutADeviceThrowsButMeasuringWorks) {
    TCanvas canvas;
    // Text can be measured with no device attached, while FillRect needs one and throws.
    EXPECT_GT(canvas.TextWidth(QStringLiteral("abc")), 0);
    EXPECT_THROW(canvas.FillRect({0, 0, 5, 5}), Exception);
}

TEST(TCanvas, DrawingOnAnEmptyBitmapDoesNothing) {
    TBitmap empty;
    // An empty bitmap does supply a canvas, so drawing on it is ignored and does not throw, and it
    // gives the bitmap no size.
    empty.Canvas()->FillRect({0, 0, 5, 5});
    EXPECT_TRUE(empty.Empty());
}

}  // namespace
