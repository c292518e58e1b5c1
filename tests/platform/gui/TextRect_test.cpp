/*
 * Lays out and draws text with TCanvas on a small bitmap, then checks measurements and pixels.
 * Expected sizes come from the canvas's own TextWidth and TextHeight, so they follow the metrics
 * of the font in use. Measuring tests pass tfCalcRect, which adjusts the rectangle and draws
 * nothing; drawing tests examine single pixels, compare whole images or take the bounding box that
 * Ink finds. The TextTest fixture supplies a new bitmap for each test, and two parameterised
 * suites build on it for layout and placement.
 */
#include "platform/gui/TBitmap.h"
#include "CaseName.h"
#include "platform/gui/TCanvas.h"

#include <QFontInfo>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A white 200 × 100 bitmap writing black "DejaVu Sans" of 11 pixels on a clear brush.
class TextTest : public testing::Test {
protected:
    TextTest() {
        bitmap.SetSize(200, 100);
        canvas().Font()->SetName(QStringLiteral("DejaVu Sans"));
        canvas().Font()->SetHeight(-11);
        canvas().Font()->SetColor(clBlack);
        canvas().Brush()->SetStyle(bsClear);
    }
    void SetUp() override {
        // QFontInfo names the font really in use, while QFont would repeat the requested name even
        // after a substitution. A fatal failure in SetUp keeps the test body from running.
        ASSERT_EQ(QFontInfo(canvas().Font()->ToQFont()).family(), u"DejaVu Sans")
            << "the tests need the font DejaVu Sans (Debian package fonts-dejavu-core)";
    }
    TCanvas& canvas() { return *bitmap.Canvas(); }
    int W(const QString& text) { return canvas().TextWidth(text); }
    int LineHeight() { return canvas().TextHeight(QStringLiteral("Wg")); }
    // The smallest rectangle holding every pixel that is not white.
    TRect Ink(const QImage& image) {
        // The box starts inside out, so the first inked pixel sets all four edges. Without ink it
        // stays that way, {200, 100, 0, 0} for this bitmap.
        TRect ink{image.width(), image.height(), 0, 0};
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The mask drops alpha. Faint grey from smoothed glyph edges counts as ink too.
                if ((image.pixel(x, y) & RGB_MASK) == 0xFFFFFF)
                    continue;
                // Right and Bottom are exclusive: a lone pixel at (3, 4) gives {3, 4, 4, 5}.
                ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1),
                       std::max(ink.Bottom, y + 1)};
            }
        }
        return ink;
    }
    TRect Ink() { return Ink(bitmap.Image()); }

    TBitmap bitmap;
};

struct LayoutCase {
    const char* name;
    QString text;
    TTextFormats format;
    // The width of the rectangle, as a text whose width it is, or a number of pixels.
    QString widthOf;
    int width;
    std::vector<QString> lines;
};

// GoogleTest finds this overload by the argument's type and shows the case name in place of raw
// bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutTest : public TextTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, CalcRectMeasuresTheLinesDrawn) {
    const LayoutCase& c = GetParam();
    // A widthOf given as {} is a null string and selects the number instead.
    const int width = c.widthOf.isNull() ? c.width : W(c.widthOf);
    // The origin away from (0, 0) shows whether measuring keeps the left and top edges.
    TRect rect{10, 5, 10 + width, 95};
    int widest = 0;
    for (const QString& line : c.lines)
        widest = std::max(widest, W(line));
    const int height = canvas().TextRect(rect, c.text, c.format | tfCalcRect);
    EXPECT_EQ(height, int(c.lines.size()) * LineHeight());
    // The right edge moves to the widest line in either direction: "Hello world" grows a rectangle
    // 10 pixels wide, and wrapped text may shrink one.
    EXPECT_EQ(rect, (TRect{10, 5, 10 + widest, 5 + height}));
    EXPECT_EQ(Ink(), (TRect{200, 100, 0, 0})) << "tfCalcRect draws nothing";
}

// Each case ends with the lines expected. "\r\n" counts as one break, so "One\r\nTwo\nThree\rFour"
// has four lines. Wrapping takes as many words as fit: in the width of "aa bb aa", the text "aa bb
// aa bb aa" splits into "aa bb aa" and "bb aa". Prefix ampersands are removed before measuring, so
// "&File" is as wide as "File".
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutTest,
    testing::Values(
        LayoutCase{"SingleLineKeepsItsWidth", "Hello world", tfSingleLine, {}, 10, {"Hello world"}},
        LayoutCase{"LineBreaksStartNewLines",
                   "One\r\nTwo\nThree\rFour",
                   tfLeft,
                   {},
                   10,
                   {"One", "Two", "Three", "Four"}},
        LayoutCase{"WordBreakFillsEachLineGreedily",
                   "aa bb aa bb aa",
                   tfWordBreak,
                   "aa bb aa",
                   0,
                   {"aa bb aa", "bb aa"}},
        LayoutCase{"WordBreakDropsTheBlanksAtABreak", "aa   bb", tfWordBreak, "aa ", 0, {"aa", "bb"}},
        LayoutCase{"AWordWiderThanTheRectangleKeepsItsLine",
                   "a Supercalifragilistic b",
                   tfWordBreak,
                   {},
                   20,
                   {"a", "Supercalifragilistic", "b"}},
        LayoutCase{"WordBreakAlsoBreaksAtLineBreaks",
                   "one two\nthree",
                   tfWordBreak,
                   "one two three",
                   0,
                   {"one two", "three"}},
        LayoutCase{"EndEllipsisShortensToFit",
                   "Hello world",
                   tfSingleLine | tfEndEllipsis,
                   "Hello w...",
                   0,
                   {"Hello w..."}},
        LayoutCase{"EndEllipsisLeavesAFittingTextAlone",
                   "Hello",
                   tfSingleLine | tfEndEllipsis,
                   "Hello",
                   0,
                   {"Hello"}},
        LayoutCase{"PrefixIsNotShown", "&File", tfSingleLine, {}, 10, {"File"}},
        LayoutCase{"DoublePrefixShowsOneAmpersand", "A&&B", tfSingleLine, {}, 10, {"A&B"}},
        LayoutCase{"NoPrefixShowsEveryAmpersand", "&File", tfSingleLine | tfNoPrefix, {}, 10, {"&File"}},
        LayoutCase{"EmptyTextIsOneEmptyLine", "", tfLeft, {}, 10, {""}}),
    CaseName());

TEST_F(TextTest, ExpandedTabsMoveToMultiplesOfEightAverageCharacters) {
    TRect rect{0, 0, 200, 100};
    canvas().TextRect(rect, QStringLiteral("a\tb"), tfSingleLine | tfExpandTabs | tfCalcRect);
    // "a" is narrower than the first tab stop, so "b" starts at the stop and the width of "a"
    // drops out of the sum.
    const int tab = 8 * canvas().FontMetrics().averageCharWidth();
    EXPECT_EQ(rect.Width(), tab + W(QStringLiteral("b")));
}

struct PlacementCase {
    const char* name;
    TTextFormats format;
    // Where the text's cell lies in the 200 × 60 rectangle at (0, 20).
    enum { Start, Middle, End } horizontal, vertical;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class PlacementTest : public TextTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, InkLiesInsideTheExpectedCell) {
    const QString text = QStringLiteral("HIH");
    const TRect area{0, 20, 200, 80};
    // TextRect takes the rectangle by reference, so a copy is passed and area stays fit for the
    // calculations below.
    TRect rect = area;
    canvas().TextRect(rect, text, GetParam().format);
    const int w = W(text), h = LineHeight();
    // For a text 30 wide the left edge is 0, 85 or 170. The middle case leaves out area.Left,
    // which is 0 here.
    const int left = GetParam().horizontal == PlacementCase::Start    ? area.Left
                     : GetParam().horizontal == PlacementCase::Middle ? (area.Width() - w) / 2
                                                                      : area.Right - w;
    const int top = GetParam().vertical == PlacementCase::Start    ? area.Top
                    : GetParam().vertical == PlacementCase::Middle ? area.Top + (area.Height() - h) / 2
                                                                   : area.Bottom - h;
    const TRect ink = Ink();
    // Glyphs have blank margins inside their cell, so the ink is bounded by the cell and not equal
    // to it.
    EXPECT_GE(ink.Left, left);
    EXPECT_LE(ink.Right, left + w);
    EXPECT_GE(ink.Top, top);
    EXPECT_LE(ink.Bottom, top + h);
    // The four bounds above also hold for a bitmap without ink, whose inverted box has a negative
    // width; this check fails on it.
    EXPECT_GT(ink.Width(), w / 2);
}

// In the last case tfVerticalCenter without tfSingleLine has no effect, and the text stays at the
// top.
INSTANTIATE_TEST_SUITE_P(Placements, PlacementTest,
                         testing::Values(PlacementCase{"TopLeft", tfLeft, PlacementCase::Start,
                                                       PlacementCase::Start},
                                         PlacementCase{"Centre", tfCenter | tfSingleLine | tfVerticalCenter,
                                                       PlacementCase::Middle, PlacementCase::Middle},
                                         PlacementCase{"BottomRight", tfRight | tfSingleLine | tfBottom,
                                                       PlacementCase::End, PlacementCase::End},
                                         PlacementCase{"VerticalCentreNeedsSingleLine", tfVerticalCenter,
                                                       PlacementCase::Start, PlacementCase::Start}),
                         CaseName());

TEST_F(TextTest, EllipsisDrawsTheShortenedText) {
    TRect rect{0, 0, W(QStringLiteral("Hello w...")), 20};
    canvas().TextRect(rect, QStringLiteral("Hello world"), tfSingleLine | tfEndEllipsis);
    const QImage elided = bitmap.Image();
    TBitmap expected;
    expected.SetSize(200, 100);
    // Size, font and clear brush must match the fixture's, because the two images are compared
    // pixel by pixel.
    expected.Canvas()->SetFont(*canvas().Font());
    expected.Canvas()->Brush()->SetStyle(bsClear);
    expected.Canvas()->TextOut(0, 0, QStringLiteral("Hello w..."));
    EXPECT_EQ(elided, expected.Image());
}

TEST_F(TextTest, PrefixUnderlinesTheNextCharacterOnly) {
    const QFontMetrics metrics = canvas().FontMetrics();
    // "H" has no descender, so in this row below the baseline the underline is the only ink.
    const int underlineRow = metrics.ascent() + metrics.underlinePos();
    TRect rect{0, 0, 200, 20};
    canvas().TextRect(rect, QStringLiteral("H&H"), tfSingleLine);
    const QImage image = bitmap.Image();
    const int firstEnd = W(QStringLiteral("H"));
    const TRect row = Ink(image.copy(0, underlineRow, 200, 1));
    // The second "H" spans firstEnd to 2 * firstEnd, with one pixel of tolerance at both ends.
    EXPECT_GE(row.Left, firstEnd - 1);
    EXPECT_LE(row.Right, 2 * firstEnd + 1);
    EXPECT_GT(row.Width(), firstEnd / 2);
}

TEST_F(TextTest, TextIsClippedToTheRectangleUnlessNoClip) {
    TRect rect{0, 0, 20, 20};
    canvas().TextRect(rect, QStringLiteral("WWWWWWWW"), tfSingleLine);
    EXPECT_LE(Ink().Right, 20);
    // The first text stays on the bitmap but ends by column 20, so ink beyond column 40 must come
    // from this one.
    TRect below{0, 40, 20, 60};
    canvas().TextRect(below, QStringLiteral("WWWWWWWW"), tfSingleLine | tfNoClip);
    EXPECT_GT(Ink().Right, 40);
}

TEST_F(TextTest, WrappedLinesAreDrawnOneBelowTheOther) {
    TRect rect{0, 0, W(QStringLiteral("HH")), 100};
    const int height = canvas().TextRect(rect, QStringLiteral("HH HH HH"), tfWordBreak);
    EXPECT_EQ(height, 3 * LineHeight());
    const TRect ink = Ink();
    // Ink below the second line shows that the third was drawn as well as counted.
    EXPECT_GT(ink.Bottom, 2 * LineHeight());
    EXPECT_LE(ink.Bottom, 3 * LineHeight());
    EXPECT_LE(ink.Right, rect.Right);
}

TEST_F(TextTest, SolidBrushFillsTheTextCell) {
    // Setting the colour also turns the fixture's clear brush solid, so no style is set.
    canvas().Brush()->SetColor(clYellow);
    // A blank leaves no ink, so the pixels checked show the fill alone.
    canvas().TextOut(10, 10, QStringLiteral(" "));
    const int w = W(QStringLiteral(" ")), h = LineHeight();
    EXPECT_EQ(canvas().Pixels(10, 10), clYellow);
    EXPECT_EQ(canvas().Pixels(10 + w - 1, 10 + h - 1), clYellow);
    EXPECT_EQ(canvas().Pixels(10 + w, 10), clWhite);
    EXPECT_EQ(canvas().Pixels(10, 10 + h), clWhite);
    // TextOut leaves the pen at the right end of the text, still at its top edge.
    EXPECT_EQ(canvas().PenPos(), (TPoint{10 + w, 10}));
}

TEST_F(TextTest, TextRectAtAPointFillsTheWholeRectangleAndClips) {
    canvas().Brush()->SetColor(clYellow);
    // The text starts at (0, 0), outside the rectangle, yet the fill covers 5 to 24 across and 5
    // to 29 down, and the overlong text is cut at column 25.
    canvas().TextRect(TRect{5, 5, 25, 30}, 0, 0, QStringLiteral("WWWWWWWW"));
    EXPECT_EQ(canvas().Pixels(24, 29), clYellow);
    EXPECT_EQ(canvas().Pixels(25, 10), clWhite);
    EXPECT_EQ(canvas().Pixels(4, 4), clWhite);
}

TEST_F(TextTest, OrientationRotatesTextCounterClockwise) {
    // Orientation counts tenths of a degree, so 900 is a quarter turn.
    canvas().Font()->SetOrientation(900);
    const QString text = QStringLiteral("HHHH");
    canvas().TextOut(20, 90, text);
    const TRect ink = Ink();
    // Running upwards from (20, 90), the cell's top edge on the left.
    EXPECT_GE(ink.Left, 20);
    EXPECT_LE(ink.Right, 20 + LineHeight());
    EXPECT_LE(ink.Bottom, 90);
    EXPECT_GE(ink.Top, 90 - W(text));
    // Unrotated text would be one line high, so this height proves the turn and also rules out a
    // blank bitmap.
    EXPECT_GT(ink.Height(), W(text) / 2);
}

}  // namespace
