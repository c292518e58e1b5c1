/*
 * Paints a TvStringGridEd into an image and checks its pixels, cell by cell, together with the row
 * heights, hints and handler calls that go with the painting. The fixture shows a small focused
 * grid under fixed number settings; a test then sets columns, cells or options, takes a Shot and
 * reads colours at places computed from Cell. Text is found as dark pixels and coloured parts by
 * their nearness to a colour, so the tests depend on the black font and light background of the
 * fixture. Each Shot paints anew, so a state has to be set before the Shot that is to show it, and
 * Cell has to be asked after sizes change. Parameterised suites run one test body over a table of
 * cases with the expected result in each row.
 */
#include "grid/vStringGridEd.h"

#include "CaseName.h"
#include "GridPixels.h"

#include "foundation/gui/vCustomGlyphs.h"
#include "platform/core/DateTime.h"
#include "platform/core/FormatSettings.h"
#include "platform/grid/TInplaceEdit.h"
#include "platform/gui/StyleColors.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TImageList.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QStyle>
#include <QToolTip>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

namespace {

// The grid with its painting internals open to the tests.
class TPaintGrid : public TvStringGridEd {
public:
    using TvStringGridEd::CheckBoxWidth;
    using TvStringGridEd::GetCellHint;
    using TvStringGridEd::GetCellSizeNeeded;
    using TvStringGridEd::GetRowHeightNeeded;
    using TvStringGridEd::MDownCoord;
    using TvStringGridEd::MMoveCoord;
    using TvStringGridEd::TvStringGridEd;

    // The cells DrawCellExtra heard of, with their focused-row flag.
    std::vector<std::tuple<int, int, bool>> extras;

protected:
    // Only records the call and does not pass it on to the base class. The list grows with each
    // paint, so a test that counts entries clears it just before its own Shot.
    void DrawCellExtra(int ACol, int ARow, bool Focused, TColor, TGridDrawState, const TRect&) override {
        extras.emplace_back(ACol, ARow, Focused);
    }
};

// A shown and focused grid of 5 columns of 90 and 6 rows of 24 pixels without a border, in a
// decimal-comma locale ("3,4", thousands "."). The current cell is (1, 1); the tests paint in
// row 3 unless the current cell is the point.
class GridPaintTest : public ::testing::Test {
protected:
    // 5 columns of 90 make 450 and 6 rows of 24 make 144, so bounds of 470 by 160 leave 20 and 16
    // pixels for the grid lines and every cell is in view. The wait for the active window matters
    // because the look of the current cell depends on the focus.
    void SetUp() override {
        // Saved before anything that can fail: when the assertion below ends SetUp, the test body
        // is skipped but TearDown still runs and puts these settings back.
        savedSettings_ = FormatSettings();
        TFormatSettings german = TFormatSettings::Invariant();
        german.DecimalSeparator = u',';
        german.ThousandSeparator = u'.';
        // The settings are shared by the whole process, not held by the grid, hence the restoring
        // in TearDown. With them "3,4" reads as 3.4 and "1.000" as a thousand.
        SetFormatSettings(german);
        grid = std::make_unique<TPaintGrid>(nullptr);
        grid->SetBorderStyle(bsNone);
        grid->SetDefaultRowHeight(24);
        grid->SetRowCount(6);
        // Black has lightness 0 and so passes Dark; with a lighter font colour the ink counts of
        // the tests would find nothing.
        grid->Font()->SetColor(clBlack);
        grid->SetBounds(0, 0, 470, 160);
        grid->show();
        QApplication::setActiveWindow(grid.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(grid.get()));
        grid->setFocus();
    }
    // The grid goes first, so it lives its whole life under the settings it was made with.
    void TearDown() override {
        grid.reset();
        SetFormatSettings(savedSettings_);
    }

    // The index is the grid's own column number: Column(2) describes the cells that SetCells(2,
    // row) writes and Cell(2, row) locates.
    TvStringGridEdColumn* Column(int col) const { return grid->Columns()->Item(col); }
    TRect Cell(int col, int row) const { return grid->CellRect(col, row); }
    // grab() paints the widget and its visible children at once, without waiting for the event
    // loop, so changes made just before are in the image. The tests use cell coordinates directly
    // as image coordinates, which needs a device pixel ratio of 1.
    QImage Shot() const { return grid->grab().toImage(); }

    // Adds up the differences of the three channels, which lets the softened edges of letters
    // pass. Against Red with the default of 60, (255, 40, 20) passes with a sum of 60 and (255,
    // 40, 21) fails with 61. A tolerance of 0 asks for the exact colour. Both values are captured
    // by copy, so the result may outlive the call.
    static std::function<bool(QColor)> Near(QColor colour, int tolerance = 60) {
        return [colour, tolerance](QColor c) {
            return std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                       std::abs(c.blue() - colour.blue()) <=
                   tolerance;
        };
    }
    // Lightness is the mean of the largest and smallest channel, so pure red and pure blue come
    // out near 127 and do not count as dark. That lets a test tell black text from red or blue
    // text in the same cell.
    static bool Dark(QColor c) { return c.lightness() < 100; }
    // The first and last x of row y within rect whose pixel passes test; (-1, -1) when none.
    static std::pair<int, int> Span(const QImage& image, const TRect& rect, int y,
                                    const std::function<bool(QColor)>& test) {
        // Only the outermost hits are kept: pixels between them may fail the test, as the gaps
        // between letters do. The right edge of the rectangle is exclusive, so the last x looked
        // at is Right - 1.
        std::pair<int, int> span{-1, -1};
        for (int x = rect.Left; x < rect.Right; ++x)
            if (test(image.pixelColor(x, y))) {
                // A negative first marks that nothing was found yet; it is set once, while second
                // moves on with each hit.
                if (span.first < 0)
                    span.first = x;
                span.second = x;
            }
        return span;
    }

    std::unique_ptr<TPaintGrid> grid;

private:
    TFormatSettings savedSettings_;
};

const QColor Red(Qt::red);
const QColor Blue(Qt::blue);

// ---- Text and its colours

TEST_F(GridPaintTest, AnInvalidNumberIsDrawnInTheInvalidDataColourUnlessHighlighted) {
    // "WWW" is no number, so it counts as invalid in this column, while "12" in the row below is
    // the valid counterpart. Red is expected without being set, which makes it the column's
    // default for invalid data.
    Column(2)->SetDataType(sgdNumber);
    grid->SetCells(2, 3, "WWW");
    grid->SetCells(2, 4, "12");
    QImage image = Shot();
    EXPECT_GT(Count(image, Cell(2, 3), Near(Red)), 5);
    EXPECT_EQ(Count(image, Cell(2, 3), Dark), 0) << "no ink in the font colour";
    EXPECT_EQ(Count(image, Cell(2, 4), Near(Red)), 0);
    EXPECT_GT(Count(image, Cell(2, 4), Dark), 5);

    Column(2)->SetInvalidDataAction(sgaNone);
    EXPECT_EQ(Count(Shot(), Cell(2, 3), Near(Red)), 0) << "sgaNone shows invalid data plainly";
    Column(2)->SetInvalidDataAction(sgaHighlight);

    // The limits 1 to 10 turn the valid 12 into one out of range, which has a colour of its own.
    // Blue is not Dark, so the count of 0 below shows that the font colour is gone entirely.
    Column(2)->SetMinValue(1);
    Column(2)->SetMaxValue(10);
    Column(2)->SetOutOfLimitDataColor(clBlue);
    image = Shot();
    EXPECT_GT(Count(image, Cell(2, 4), Near(Blue)), 5) << "12 is above the limit";
    EXPECT_EQ(Count(image, Cell(2, 4), Dark), 0);

    // Once (2, 3) is the current cell its highlight wins over the invalid-data colour. Inset(2)
    // keeps the count off the edge, where the focused cell has its frame.
    grid->SetCol(2);
    grid->SetRow(3);
    image = Shot();
    EXPECT_EQ(Count(image, Cell(2, 3).Inset(2), Near(Red)), 0);
    EXPECT_EQ(image.pixelColor(Cell(2, 3).Left + 3, Cell(2, 3).Top + 3), ToQColor(clHighlight));
}

// The cell's own text is a thin "i" and the caption a wide "WWW", so more than 20 dark pixels can
// only come from the caption. Bold has to add ink without changing the column's title font, which
// the last check reads back.
TEST_F(GridPaintTest, TitlesShowTheirCaptionBoldWhenAsked) {
    Column(1)->SetTitleCaption("WWW");
    grid->SetCells(1, 0, "i");
    const int plain = Count(Shot(), Cell(1, 0), Dark);
    EXPECT_GT(plain, 20) << "the caption, not the cell's own text";
    grid->SetOptionsEx(dgShowTitleBold);
    EXPECT_GT(Count(Shot(), Cell(1, 0), Dark), plain + 5);
    EXPECT_EQ(Column(1)->TitleFont()->Style() & fsBold, 0) << "the column's title font stays as it is";
}

TEST_F(GridPaintTest, TitleColourAndFixedColour) {
    // The classic style paints a flat colour, so a single pixel stands for the whole background.
    // It is taken 2 pixels in, past the raised edge that this style draws.
    grid->SetDrawingStyle(gdsClassic);
    grid->SetFixedColor(clYellow);
    Column(2)->SetTitleColor(clAqua);
    const QImage image = Shot();
    EXPECT_EQ(image.pixelColor(Cell(1, 0).Left + 2, Cell(1, 0).Top + 2), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(Cell(2, 0).Left + 2, Cell(2, 0).Top + 2), QColor(Qt::cyan));
    EXPECT_EQ(image.pixelColor(Cell(0, 3).Left + 2, Cell(0, 3).Top + 2), QColor(Qt::yellow))
        << "a fixed column in the grid's colour takes the fixed colour";
}

TEST_F(GridPaintTest, FixedCellsInClassicStyleHaveARaisedInnerEdge) {
    grid->SetDrawingStyle(gdsClassic);
    const TRect title = Cell(2, 0);
    // The left pixel column is light and the right one dark, which makes the cell look raised;
    // Right is exclusive, so the dark one lies at Right - 1. Sampling 5 pixels down keeps clear of
    // the corner.
    QImage image = Shot();
    EXPECT_EQ(image.pixelColor(title.Left, title.Top + 5), ToQColor(clBtnHighlight));
    EXPECT_EQ(image.pixelColor(title.Right - 1, title.Top + 5), ToQColor(clBtnShadow));
    // Taking out goVertLine alone removes the vertical edges: the same left pixel then shows the
    // plain button face.
    grid->SetOptions(grid->Options() & ~TGridOptions(goVertLine));
    image = Shot();
    EXPECT_EQ(image.pixelColor(title.Left, title.Top + 5), ToQColor(clBtnFace));
}

// The gradient runs from top to bottom and reaches both ends exactly: the first pixel row is pure
// start colour and the last, Bottom - 1, pure end colour. The x is one pixel in, off the left
// edge.
TEST_F(GridPaintTest, GradientFixedCellsRunFromStartToEndColour) {
    grid->SetDrawingStyle(gdsGradient);
    grid->SetGradientStartColor(clRed);
    grid->SetGradientEndColor(clBlue);
    const TRect title = Cell(2, 0);
    const QImage image = Shot();
    EXPECT_EQ(image.pixelColor(title.Left + 1, title.Top), Red);
    EXPECT_EQ(image.pixelColor(title.Left + 1, title.Bottom - 1), Blue);
}

// ---- Background colours

struct BackgroundCase {
    const char* name;
    // clNone means that no colour is set, and the cell then falls back to clHighlight.
    TColor selectedCellBkColor;
    // With clNone here a cell in the range takes the selected-cell colour if there is one,
    // otherwise clHighlight.
    TColor inRangeCellsBkColor;
    // Options on top of dgSelectRange, which the test adds to each case because the range needs
    // it.
    TOptionsEx optionsEx;
    TColor currentCell;  // the expected colour of the focused cell (2, 2)
    TColor rangeCell;    // and of (1, 1) in the range (1, 1)-(2, 2)
};

class Backgrounds : public GridPaintTest, public ::testing::WithParamInterface<BackgroundCase> {};

// The current cell (2, 2) is a corner of the range, so it is both focused and in the range, while
// (1, 1) is only in the range. Cell (3, 3) lies just outside and must stay in the window colour.
// The samples are 3 pixels in, clear of the focus frame.
TEST_P(Backgrounds, SelectedAndInRangeCells) {
    const BackgroundCase& c = GetParam();
    grid->SetOptionsEx(c.optionsEx | dgSelectRange);
    grid->SetSelectedCellBkColor(c.selectedCellBkColor);
    grid->SetInRangeCellsBkColor(c.inRangeCellsBkColor);
    grid->SetCol(2);
    grid->SetRow(2);
    grid->SetSelectedRange({1, 1, 2, 2});
    const QImage image = Shot();
    EXPECT_EQ(image.pixelColor(Cell(2, 2).Left + 3, Cell(2, 2).Top + 3), ToQColor(c.currentCell));
    EXPECT_EQ(image.pixelColor(Cell(1, 1).Left + 3, Cell(1, 1).Top + 3), ToQColor(c.rangeCell));
    EXPECT_EQ(image.pixelColor(Cell(3, 3).Left + 3, Cell(3, 3).Top + 3), ToQColor(clWindow));
}

// The rows walk through the order of choice. Range cells take the range colour, then the selected
// colour, then the highlight: lime with no range colour gives lime for both cells. The current
// cell ignores the range colour unless dgSkipCellHighlight is set; then aqua covers it too. With
// that option but no range colour it still gets the highlight.
INSTANTIATE_TEST_SUITE_P(
    CellPainting, Backgrounds,
    ::testing::Values(BackgroundCase{"Highlight", clNone, clNone, {}, clHighlight, clHighlight},
                      BackgroundCase{"SelectedColour", clLime, clNone, {}, clLime, clLime},
                      BackgroundCase{"RangeColour", clNone, clAqua, {}, clHighlight, clAqua},
                      BackgroundCase{"BothColours", clLime, clAqua, {}, clLime, clAqua},
                      BackgroundCase{"SkipHighlight", clNone, clAqua, TOptionsEx(dgSkipCellHighlight), clAqua,
                                     clAqua},
                      BackgroundCase{"SkipWithoutRange", clNone, clNone, TOptionsEx(dgSkipCellHighlight),
                                     clHighlight, clHighlight}),
    CaseName());

TEST_F(GridPaintTest, ChangedCellsTakeTheirColour) {
    grid->SetOptionsEx(dgColorChangedCells);
    grid->SetChangedCellsBkColor(clYellow);
    // Writing through SetStringCells is what makes (2, 3) a changed cell here; (3, 3) is left
    // unwritten as the control.
    grid->SetStringCells(2, 3, "x");
    const QImage image = Shot();
    EXPECT_EQ(image.pixelColor(Cell(2, 3).Left + 2, Cell(2, 3).Top + 2), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(Cell(3, 3).Left + 2, Cell(3, 3).Top + 2), ToQColor(clWindow));
    // The colour depends on the option at paint time: without it the same cell is back to the
    // window colour although its text has not been set again.
    grid->SetOptionsEx({});
    EXPECT_EQ(Shot().pixelColor(Cell(2, 3).Left + 2, Cell(2, 3).Top + 2), ToQColor(clWindow));
}

TEST_F(GridPaintTest, TheApplicationChoosesColoursAndSeesTheBackground) {
    // The handler is asked for each cell and answers through the font and the background
    // reference. It touches only (3, 3), so the other cells keep what the grid had chosen.
    grid->OnGetCellParams = [](QObject*, int col, int row, TFont* font, TColor& background, bool&) {
        if (col == 3 && row == 3) {
            background = clYellow;
            font->SetColor(clBlue);
        }
    };
    std::vector<std::pair<int, int>> backgrounds;
    // The vector is captured by reference, so the handler may only run while the test body does.
    // The check below asks just whether (3, 3) was among the calls, not how often or in which
    // order.
    grid->OnDrawCellBackground = [&](QObject*, int col, int row, const TRect&, TGridDrawState) {
        backgrounds.emplace_back(col, row);
    };
    grid->SetCells(3, 3, "WWW");
    const QImage image = Shot();
    EXPECT_EQ(image.pixelColor(Cell(3, 3).Left + 2, Cell(3, 3).Top + 2), QColor(Qt::yellow));
    EXPECT_GT(Count(image, Cell(3, 3), Near(Blue)), 5);
    EXPECT_NE(std::find(backgrounds.begin(), backgrounds.end(), std::pair{3, 3}), backgrounds.end());
}

// While the lock is held a paint leaves only the grid's own colour: neither the yellow of the
// column nor the extra hook gets its turn. The same pixel turns yellow after EndUpdate, which
// shows that the lock, and not the column setting, held it back.
TEST_F(GridPaintTest, NothingIsPaintedWhileTheUpdateLockIsHeld) {
    Column(2)->SetColor(clYellow);
    grid->BeginUpdate(false);
    // Showing the grid in SetUp may already have filled the list, so it is emptied before the
    // paint that must add nothing.
    grid->extras.clear();
    EXPECT_EQ(Shot().pixelColor(Cell(2, 3).Left + 2, Cell(2, 3).Top + 2), ToQColor(grid->Color()));
    EXPECT_TRUE(grid->extras.empty());
    grid->EndUpdate();
    EXPECT_EQ(Shot().pixelColor(Cell(2, 3).Left + 2, Cell(2, 3).Top + 2), QColor(Qt::yellow));
}

TEST_F(GridPaintTest, TheFocusedCellHasAFrameAndTheExtraHookHearsOfIt) {
    Column(1)->SetColor(clYellow);
    // Without dgSelectRange this option leaves the current cell in the yellow of its column. The
    // frame is then the only thing that differs from yellow, so one pixel on the top edge is
    // enough to find it.
    grid->SetOptionsEx(dgSkipCellHighlight);
    grid->extras.clear();
    const QImage image = Shot();
    const TRect current = Cell(1, 1);
    EXPECT_NE(image.pixelColor(current.Left + 2, current.Top), QColor(Qt::yellow)) << "the frame";
    EXPECT_EQ(image.pixelColor(current.Left + 3, current.Top + 3), QColor(Qt::yellow));
    // The same edge pixel in another row of the column is yellow, so the frame belongs to the
    // current cell and not to the whole column.
    EXPECT_EQ(image.pixelColor(Cell(1, 3).Left + 2, Cell(1, 3).Top), QColor(Qt::yellow));
    int focused = 0;
    // The flag must be set for exactly one entry, that of the current cell (1, 1); the list was
    // cleared above so that one paint alone is counted.
    for (const auto& [col, row, isFocused] : grid->extras)
        if (isFocused) {
            ++focused;
            EXPECT_EQ(col, 1);
            EXPECT_EQ(row, 1);
        }
    EXPECT_EQ(focused, 1);
    // 5 columns by 6 rows make 30 cells, fixed ones included. A lower bound is used, so painting a
    // cell more than once does not fail the test.
    EXPECT_GE(grid->extras.size(), 5u * 6u);
}

TEST_F(GridPaintTest, TheCellUnderTheEditorGetsItsBackgroundHookAfterThePaint) {
    // ShowEditor needs goEditing, and the editor opens over the current cell (1, 1). The handler
    // is set only after that, so the list holds nothing but the calls of the grab below.
    grid->SetOptions(grid->Options() | goEditing);
    grid->ShowEditor();
    ASSERT_TRUE(grid->InplaceEditor() && grid->InplaceEditor()->isVisible());
    std::vector<std::pair<int, int>> backgrounds;
    grid->OnDrawCellBackground = [&](QObject*, int col, int row, const TRect&, TGridDrawState) {
        backgrounds.emplace_back(col, row);
    };
    grid->grab();
    ASSERT_FALSE(backgrounds.empty());
    // The order is the point here: the covered cell has to come last, after the calls for the
    // other cells.
    EXPECT_EQ(backgrounds.back(), (std::pair{1, 1}));
}

TEST_F(GridPaintTest, ACustomDrawnColumnGetsOnlyItsBackground) {
    Column(2)->SetColor(clYellow);
    // The column colour is still painted, but the text "WWW" is left to the application; with no
    // handler doing that the cell stays without ink.
    Column(2)->SetCustomDraw(true);
    grid->SetCells(2, 3, "WWW");
    const QImage image = Shot();
    EXPECT_EQ(Count(image, Cell(2, 3), Dark), 0);
    EXPECT_EQ(image.pixelColor(Cell(2, 3).Left + 2, Cell(2, 3).Top + 2), QColor(Qt::yellow));
}

// Works without the fixture: the grid is never shown, and GetCellStyle fills the font and brush of
// a canvas handed to it without painting. "abc" in a number column gives the invalid-data red, on
// the column's own background colour.
TEST(CellStyle, GetCellStyleSetsTheCanvasAsPaintingWould) {
    TvStringGridEd grid(nullptr);
    grid.Columns()->Item(2)->SetDataType(sgdNumber);
    grid.Columns()->Item(2)->SetColor(clAqua);
    grid.SetCells(2, 3, "abc");
    TCanvas canvas;
    grid.GetCellStyle(2, 3, &canvas);
    EXPECT_EQ(canvas.Font()->Color(), clRed);
    EXPECT_EQ(canvas.Brush()->Color(), clAqua);
    grid.SetEnabled(false);
    // The same canvas is used again, so this call has to replace the red left by the first one. A
    // disabled grid gives gray text.
    grid.GetCellStyle(2, 2, &canvas);
    EXPECT_EQ(canvas.Font()->Color(), clGrayText);
}

// ---- Text layout, row heights and the hint

TEST_F(GridPaintTest, ALongSingleLineEndsInAnEllipsis) {
    // Forty wide letters cannot fit into 90 pixels, so the text has to be shortened.
    const QString text(40, u'W');
    grid->SetCells(2, 3, text);
    const TRect cell = Cell(2, 3);
    const QImage image = Shot();
    int lastInk = -1;
    for (int x = cell.Left; x < cell.Right; ++x)
        for (int y = cell.Top; y < cell.Bottom; ++y)
            if (Dark(image.pixelColor(x, y)))
                lastInk = x;
    // Without any ink lastInk would still be -1, and the checks below would pass for an empty
    // cell.
    ASSERT_GT(lastInk, cell.Left);
    EXPECT_LT(lastInk, cell.Right - 1) << "the text stops inside its margin";
    // The dots sit on the base line; a letter cut off at the edge would reach up.
    const int middle = (cell.Top + cell.Bottom) / 2;
    // Looks at the three columns that end at lastInk, from the top of the cell down to its middle.
    // Dots leave this part empty, while a W would have ink there.
    EXPECT_EQ(Count(image, {lastInk - 2, cell.Top, lastInk + 1, middle}, Dark), 0);
}

// A cell that does not wrap shows a text with line breaks on its one line, with a mark where
// each break is, and a tab as room before what follows it.
TEST_F(GridPaintTest, LineBreaksAndTabsStayOnTheOneLineOfACellThatDoesNotWrap) {
    // A height of 60 leaves room for a second line, so a text that did break would show as a
    // taller block of ink instead of being clipped.
    grid->SetRowHeights(3, 60);
    // Paints and measures the box around the ink of a cell in row 3. It returns last minus first,
    // one less than the size in pixels. The start values are crossed over, so a cell without ink
    // gives negative numbers.
    const auto inkColumns = [this](int col) {
        const QImage image = Shot();
        const TRect cell = Cell(col, 3);
        int first = cell.Right, last = cell.Left, top = cell.Bottom, bottom = cell.Top;
        for (int y = cell.Top; y < cell.Bottom; ++y)
            for (int x = cell.Left; x < cell.Right; ++x)
                if (Dark(image.pixelColor(x, y))) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return std::tuple{last - first, bottom - top};
    };
    // Measured one after the other in the same cell: a single "i" gives the height of one line,
    // and "ii" the width without anything between the letters. The broken and the tabbed text are
    // judged against these two.
    grid->SetCells(1, 3, "i");
    const auto [letterWidth, lineHeight] = inkColumns(1);
    grid->SetCells(1, 3, "i\ni");
    const auto [broken, brokenHeight] = inkColumns(1);
    // The 3 pixels allow for a mark a little taller than the letter; a second line would add far
    // more.
    EXPECT_LE(brokenHeight, lineHeight + 3) << "one line, not two";
    grid->SetCells(1, 3, "ii");
    const auto [joined, joinedHeight] = inkColumns(1);
    EXPECT_GT(broken, joined + 3) << "the break shows as a mark between the lines";
    grid->SetCells(1, 3, "i\ti");
    const auto [tabbed, tabbedHeight] = inkColumns(1);
    EXPECT_GT(tabbed, joined + 8) << "the tab takes room";
    EXPECT_LT(tabbed, Cell(1, 3).Width() - 4) << "and the text after it shows";
    (void)letterWidth, (void)joinedHeight, (void)tabbedHeight;
    // The tab counts when the end ellipsis is placed: the text stops inside the margin.
    grid->SetCells(1, 3, "W\tWWWWWWWWW");
    const QImage image = Shot();
    const TRect cell = Cell(1, 3);
    int lastInk = -1;
    for (int x = cell.Left; x < cell.Right; ++x)
        for (int y = cell.Top; y < cell.Bottom; ++y)
            if (Dark(image.pixelColor(x, y)))
                lastInk = x;
    EXPECT_LT(lastInk, cell.Right - 2);
    const int middle = (cell.Top + cell.Bottom) / 2;
    // As in the ellipsis test, the last three columns must be empty in the upper part, so the text
    // ends in dots and not in a letter cut in two.
    EXPECT_EQ(Count(image, {lastInk - 2, cell.Top, lastInk + 1, middle - 2}, Dark), 0) << "an ellipsis";
}

// A tab in a cell that does not wrap is room up to the next stop of 8 average characters: the
// text after it shows there whole, where a tab measured as Qt's own wider stop put the end
// ellipsis at the tab and cut the rest off.
struct TabCase {
    const char* name;
    // Either part is also painted on its own, to work out where its ink has to be in the joined
    // text.
    const char* before;
    const char* after;
    // Must leave room for both parts; the test asserts this before it compares anything.
    int columnWidth;
};

class TabsInACell : public GridPaintTest, public ::testing::WithParamInterface<TabCase> {
protected:
    // The x offsets from the cell's left edge of the columns that hold ink.
    std::set<int> InkColumnsOf(const QString& text) {
        // Writes the text into the cell, paints it and collects the columns with ink. An empty
        // text gives an empty set.
        grid->SetCells(1, 3, text);
        const QImage image = Shot();
        const TRect cell = Cell(1, 3);
        std::set<int> columns;
        for (int x = cell.Left; x < cell.Right; ++x)
            for (int y = cell.Top; y < cell.Bottom; ++y)
                if (Dark(image.pixelColor(x, y)))
                    columns.insert(x - cell.Left);
        return columns;
    }
};

TEST_P(TabsInACell, TheTextAfterATabStartsAtTheNextStop) {
    const TabCase& c = GetParam();
    // Set before any measuring, as Cell(1, 3) depends on the column width.
    grid->SetColWidths(1, c.columnWidth);
    const QFontMetrics metrics(grid->Font()->ToQFont());
    // The stops are computed from the grid's font, so the test holds for whatever font the machine
    // provides.
    const int tab = 8 * metrics.averageCharWidth();
    // Whole division finds the stops already passed, and adding 1 picks the next. With an average
    // width of 7 a stop lies every 56 pixels: a text 14 wide goes on at 56 and one 84 wide at 112.
    // A text that ends exactly on 56 also moves on to 112, so a tab takes some room in each case.
    const int stop = (metrics.horizontalAdvance(QString(c.before)) / tab + 1) * tab;
    ASSERT_LT(stop + metrics.horizontalAdvance(QString(c.after)), c.columnWidth - 8)
        << "the case fits its cell";

    // The joined text must ink the columns of the first part plus those of the second moved right
    // by the stop. Each part alone starts at the same left margin, so the margin needs no term of
    // its own. Comparing whole sets also catches an ellipsis or a letter that is missing.
    std::set<int> expected = InkColumnsOf(c.before);
    for (const int x : InkColumnsOf(c.after))
        expected.insert(x + stop);
    EXPECT_EQ(InkColumnsOf(QString(c.before) + u'\t' + c.after), expected);
}

// "LeadingTab" has no text before the tab, so the stop is a full 8 characters in. The twelve
// letters of the last case are there to reach beyond the first stop, which is why its column is
// 200 wide.
INSTANTIATE_TEST_SUITE_P(CellPainting, TabsInACell,
                         ::testing::Values(TabCase{"TextBeforeAndAfter", "ab", "cd", 90},
                                           TabCase{"LeadingTab", "", "cd", 90},
                                           TabCase{"PastTheFirstStop", "abcdefghijkl", "xy", 200}),
                         CaseName());

TEST_F(GridPaintTest, WrappedTextSitsInTheMiddleOfItsCell) {
    Column(2)->SetWordWrap(true);
    // The row is far higher than one line, so text at the top or the bottom would leave clearly
    // unequal gaps.
    grid->SetRowHeights(3, 60);
    grid->SetCells(2, 3, "WW");
    const TRect cell = Cell(2, 3);
    const QImage image = Shot();
    int top = cell.Bottom, bottom = cell.Top;
    for (int y = cell.Top; y < cell.Bottom; ++y)
        if (Count(image, {cell.Left, y, cell.Right, y + 1}, Dark) > 0) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    ASSERT_LT(top, bottom);
    // Compares the gap above the ink with the one below; bottom is the last inked row, hence
    // Bottom - 1. The tolerance of 6 is there because capital letters do not fill their line
    // evenly: the room for descenders below them stays empty.
    EXPECT_LE(std::abs((top - cell.Top) - (cell.Bottom - 1 - bottom)), 6);
}

TEST_F(GridPaintTest, RightAlignedAndCentredText) {
    Column(2)->SetAlignment(taRightJustify);
    Column(3)->SetAlignment(taCenter);
    // The margin holds for both columns, but in the centred one it takes the same from either side
    // and so does not move the text.
    grid->SetInnerMargin(5);
    grid->SetCells(2, 3, "WW");
    grid->SetCells(3, 3, "WW");
    const QImage image = Shot();
    const auto right = Span(image, Cell(2, 3), (Cell(2, 3).Top + Cell(2, 3).Bottom) / 2, Dark);
    // A margin of 5 covers Right - 5 to Right - 1, so ink can reach Right - 6 at most. The lower
    // bound of Right - 10 leaves play for the shape of the letter, since only the middle pixel row
    // is looked at.
    EXPECT_GE(right.second, Cell(2, 3).Right - 10);
    EXPECT_LE(right.second, Cell(2, 3).Right - 6) << "the inner margin and a pixel of air";
    const auto centred = Span(image, Cell(3, 3), (Cell(3, 3).Top + Cell(3, 3).Bottom) / 2, Dark);
    // Left and right gaps may differ by 2 pixels, for rounding and the bearings of the letters.
    EXPECT_LE(std::abs((centred.first - Cell(3, 3).Left) - (Cell(3, 3).Right - 1 - centred.second)), 2);
}

// Text lies left, numbers right, whatever the columns' own alignment says.
TEST_F(GridPaintTest, AutomaticAlignmentPutsNumbersRight) {
    // Both columns get the same centred alignment and the same "11", so only the data type set
    // below can tell them apart. Left and right ink therefore show that the type decides, not the
    // look of the text, and that the centring is overruled.
    for (int col : {2, 3}) {
        Column(col)->SetAlignment(taCenter);
        Column(col)->SetAutoAlignment(true);
        grid->SetCells(col, 3, "11");
    }
    Column(3)->SetDataType(sgdInteger);
    const QImage image = Shot();
    const int middle = (Cell(2, 3).Top + Cell(2, 3).Bottom) / 2;
    EXPECT_LE(Span(image, Cell(2, 3), middle, Dark).first, Cell(2, 3).Left + 4);
    EXPECT_GE(Span(image, Cell(3, 3), middle, Dark).second, Cell(3, 3).Right - 5);
}

// Both titles carry the same three words and have 60 pixels of height, so the wrap setting of the
// column is the only difference. Wrapped, each word takes a line of its own.
TEST_F(GridPaintTest, TitlesWrapOnlyWhenAsked) {
    grid->SetTitleRowHeight(60);
    Column(2)->SetTitleCaption("WWWWW WWWWW WWWWW");
    Column(3)->SetTitleCaption("WWWWW WWWWW WWWWW");
    Column(3)->SetTitleWordWrap(true);
    const QImage image = Shot();
    // Counts the bands of ink from top to bottom. A line is added where an inked pixel row follows
    // an empty one: empty, ink, ink, empty, ink gives 2. It relies on letters without gaps in
    // their height, such as W.
    const auto lines = [&image](const TRect& cell) {
        int count = 0;
        bool inInk = false;
        for (int y = cell.Top; y < cell.Bottom; ++y) {
            const bool ink = Count(image, {cell.Left, y, cell.Right, y + 1}, Dark) > 0;
            count += ink && !inInk;
            inInk = ink;
        }
        return count;
    };
    EXPECT_EQ(lines(Cell(2, 0)), 1);
    EXPECT_EQ(lines(Cell(3, 0)), 3);
}

TEST_F(GridPaintTest, TheCurrentCellStaysHighlightedWithoutFocusOnlyWhenAsked) {
    grid->SetCol(2);
    grid->SetRow(3);
    // The current cell stays (2, 3); only the focus leaves the grid. The highlight has to vanish
    // with it and come back through the option alone, without the focus returning.
    grid->clearFocus();
    const QColor highlight = ToQColor(clHighlight);
    EXPECT_NE(Shot().pixelColor(Cell(2, 3).Left + 3, Cell(2, 3).Top + 3), highlight);
    grid->SetOptionsEx(dgAlwaysShowSelection);
    EXPECT_EQ(Shot().pixelColor(Cell(2, 3).Left + 3, Cell(2, 3).Top + 3), highlight);
}

TEST_F(GridPaintTest, RowsFollowTheirWrappedTextUpToTheCap) {
    grid->SetAutoRowHeight(true);
    Column(2)->SetWordWrap(true);
    grid->SetCells(2, 3, "alpha\nbeta\ngamma");
    const int line = QFontMetrics(Column(2)->Font()->ToQFont()).height();
    // The uncapped height has to be above the cap of 40 set later, or the cap would change
    // nothing. With a line height of 16 it is 3 * 16 + 2 = 50.
    ASSERT_GT(3 * line + 2, 40);
    EXPECT_EQ(grid->GetCellSizeNeeded(2, 3).height(), 3 * line + 2);
    // An empty cell asks for no room at all; its row keeps the default height, as the check of row
    // 4 shows.
    EXPECT_EQ(grid->GetCellSizeNeeded(2, 4), QSize(0, 0));
    // The test paints before it reads RowHeights, so the automatic heights have been applied by
    // then; it does so again after the cap is set.
    grid->grab();
    EXPECT_EQ(grid->RowHeights(3), 3 * line + 2);
    EXPECT_EQ(grid->RowHeights(4), grid->DefaultRowHeight());
    grid->SetAutoRowMaxHeight(40);
    grid->grab();
    EXPECT_EQ(grid->RowHeights(3), 40);
    // GetRowHeightNeeded still gives the full height of the text here: the cap limits the row
    // itself and not this measure.
    EXPECT_EQ(grid->GetRowHeightNeeded(3, false), 3 * line + 2);
    Column(2)->SetVisible(false);
    EXPECT_EQ(grid->GetRowHeightNeeded(3, false), grid->DefaultRowHeight()) << "hidden text takes no room";
}

// With horizontal grid lines the default is the line height plus 4, without them plus 2, so a line
// height of 30 gives 34 or 32. The size is changed again after the option is cleared, so that a
// font change sets the height anew.
TEST_F(GridPaintTest, AFontChangeSetsTheDefaultRowHeightForAutomaticRows) {
    grid->SetAutoRowHeight(true);
    grid->Font()->SetSize(20);
    const int line = QFontMetrics(grid->Font()->ToQFont()).height();
    EXPECT_EQ(grid->DefaultRowHeight(), line + 4);
    grid->SetOptions(grid->Options() & ~TGridOptions(goHorzLine));
    grid->Font()->SetSize(10);
    EXPECT_EQ(grid->DefaultRowHeight(), QFontMetrics(grid->Font()->ToQFont()).height() + 2);
}

TEST_F(GridPaintTest, TheHintShowsTextThatDoesNotFit) {
    const QString longText(40, u'W');
    grid->SetCells(2, 3, longText);
    grid->SetCells(2, 4, "ab");
    // The hint is the full text when it is cut off, and an empty string when the cell shows all of
    // it.
    EXPECT_EQ(grid->GetCellHint(2, 3), longText);
    EXPECT_EQ(grid->GetCellHint(2, 4), QString());
    // In a wrapping column the height counts as well: four short lines fit the width but not a row
    // of 24 pixels, which stays as it is because automatic row heights are off.
    Column(2)->SetWordWrap(true);
    grid->SetCells(2, 4, "a\nb\nc\nd");
    EXPECT_EQ(grid->GetCellHint(2, 4), "a\nb\nc\nd") << "too high for its row";

    // The handler gets the hint by reference and may replace it. Where it leaves the hint alone,
    // as for (2, 3), the one found by the grid stays.
    grid->OnGetHintText = [](QObject*, int col, int row, QString& hint) {
        if (col == 3 && row == 3)
            hint = "own";
    };
    EXPECT_EQ(grid->GetCellHint(3, 3), "own") << "the handler's hint shows even over a short text";
    EXPECT_EQ(grid->GetCellHint(2, 3), longText);
}

TEST_F(GridPaintTest, TheHintRequestShowsTheCellHint) {
    const QString longText(40, u'W');
    grid->SetCells(2, 3, longText);
    grid->SetShowHint(true);
    const QPoint at = Cell(2, 3).ToQRect().center();
    // Stands in for the event Qt sends when the mouse rests. It carries the place both in the
    // grid's and in screen coordinates. sendEvent returns after the grid has handled it, so the
    // text can be read at once and the event can live on the stack.
    QHelpEvent request(QEvent::ToolTip, at, grid->mapToGlobal(at));
    QApplication::sendEvent(grid.get(), &request);
    EXPECT_EQ(QToolTip::text(), longText);
    // The tool tip belongs to the whole application, so it is taken down here and does not remain
    // for the next test.
    QToolTip::hideText();
}

// The first column and the first row have hints of their own as every other cell.
TEST_F(GridPaintTest, TheHintRequestServesTheFirstColumnAndRow) {
    // With no fixed cells, column 0 and row 0 are ordinary cells, and index 0 must not be taken
    // for "no cell".
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    grid->SetShowHint(true);
    for (const auto& [col, row] : {std::pair{0, 3}, std::pair{2, 0}}) {
        SCOPED_TRACE(col);
        // The two cells use different letters, so a hint left from the first round could not pass
        // for that of the second.
        const QString longText(40, col == 0 ? u'W' : u'M');
        grid->SetCells(col, row, longText);
        const QPoint at = Cell(col, row).ToQRect().center();
        QHelpEvent request(QEvent::ToolTip, at, grid->mapToGlobal(at));
        QApplication::sendEvent(grid.get(), &request);
        EXPECT_EQ(QToolTip::text(), longText);
        QToolTip::hideText();
    }
}

// A hint that shows follows the mouse to the next cell with that cell's hint.
TEST_F(GridPaintTest, AShownHintMovesOnWithTheMouse) {
    grid->SetCells(2, 3, QString(40, u'W'));
    grid->SetCells(2, 4, QString(40, u'M'));
    grid->SetShowHint(true);
    // Without tracking Qt sends move events only while a button is pressed, and the grid would not
    // learn of the move to the next cell.
    grid->setMouseTracking(true);
    const QPoint first = Cell(2, 3).ToQRect().center();
    QTest::mouseMove(grid.get(), first);
    QHelpEvent request(QEvent::ToolTip, first, grid->mapToGlobal(first));
    QApplication::sendEvent(grid.get(), &request);
    ASSERT_EQ(QToolTip::text(), QString(40, u'W'));
    // No second help event is sent: the move alone has to replace the text of the visible hint.
    QTest::mouseMove(grid.get(), Cell(2, 4).ToQRect().center());
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString(40, u'M'));
    QToolTip::hideText();
}

// ---- Cell kinds

// The platform's check box, as check boxes beside the grid show it, its tick in the text colour.
TEST_F(GridPaintTest, CheckBoxesShowThePlatformsCheckBoxTickedInTheTextColour) {
    Column(2)->SetButtonStyle(sgbCheckbox);
    grid->SetCells(2, 3, "1");
    grid->SetCells(2, 4, "0");
    QImage image = Shot();
    EXPECT_EQ(grid->CheckBoxWidth(),
              grid->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, grid.get()));
    // Both cells show the same box, so the difference in dark pixels is the tick alone.
    const int checkedInk = Count(image, Cell(2, 3), Dark);
    EXPECT_GT(checkedInk, Count(image, Cell(2, 4), Dark) + 5) << "the check mark";

    Column(2)->Font()->SetColor(clBlue);
    image = Shot();
    // The tolerance of 0 counts pure black only: none may be left of the tick, while the gray
    // shades of the box do not matter.
    EXPECT_EQ(Count(image, Cell(2, 3), Near(QColor(0, 0, 0), 0)), 0);
    EXPECT_GT(Count(image, Cell(2, 3), Near(Blue)), 5) << "the tick in the text colour";
    EXPECT_EQ(Count(image, Cell(2, 4), Near(Blue)), 0) << "no tick";

    Column(2)->SetCheckboxAlignment(taLeftJustify);
    image = Shot();
    const TRect cell = Cell(2, 3);
    const int middle = (cell.Top + cell.Bottom) / 2;
    // Taken near the right edge, away from the box that now lies left. The first pixel of the row
    // that differs from it is the edge of the box.
    const QColor background = image.pixelColor(cell.Right - 3, middle);
    const auto span = Span(image, cell, middle, [&](QColor c) { return c != background; });
    EXPECT_EQ(span.first, cell.Left + 2) << "2 pixels of margin, then the edge of the box";
}

// On the highlight the tick keeps the style's colour, whatever the column's font colour.
TEST_F(GridPaintTest, AHighlightedCheckBoxKeepsTheStylesTick) {
    Column(1)->SetButtonStyle(sgbCheckbox);
    Column(1)->Font()->SetColor(clBlue);
    // The current cell (1, 1) and (1, 3) are both in the range, but the pixels are read from (1,
    // 3), where no focus frame adds to the ink.
    grid->SetCells(1, 1, "1");
    grid->SetCells(1, 3, "1");
    grid->SetOptionsEx(dgSelectRange);
    grid->SetSelectedRange({1, 1, 1, 3});
    const QImage image = Shot();
    EXPECT_GT(Count(image, Cell(1, 3), Dark), 5);
    EXPECT_EQ(Count(image, Cell(1, 3), Near(Blue)), 0);
    EXPECT_EQ(Count(image, Cell(1, 4), Near(QColor(0, 0, 0), 0)), 0) << "outside the range";
}

TEST_F(GridPaintTest, AGlyphOnADarkCustomStyleStaysAsItIs) {
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Text, Qt::white);
    QApplication::setPalette(dark);
    // The palette and the custom style hold for the whole application. Both are set only for the
    // one Shot and put back before the checks, so nothing of them reaches other tests.
    SetCustomStyleActive(true);
    Column(2)->SetButtonStyle(sgbCheckbox);
    Column(2)->Font()->SetColor(clBlue);
    grid->SetCells(2, 3, "1");
    const QImage image = Shot();
    SetCustomStyleActive(false);
    QApplication::setPalette(saved);
    // Pure black is still there and pure blue is not: the glyph was not recoloured, although the
    // column's font is blue.
    EXPECT_GT(Count(image, Cell(2, 3), Near(QColor(0, 0, 0), 0)), 10);
    EXPECT_EQ(Count(image, Cell(2, 3), Near(Blue, 0)), 0);
}

// Check glyphs of the application's own are drawn as they are, in place of the platform's box.
TEST_F(GridPaintTest, TheApplicationsCheckGlyphsStayAsTheyAre) {
    TvCustomGlyphs glyphs(nullptr);
    TBitmap red;
    // A 9 by 9 bitmap with a red square from 2 up to but not including 7, thus 5 * 5 = 25 red
    // pixels. Finding exactly 25 shows that the glyph is neither scaled nor recoloured.
    red.SetSize(9, 9);
    red.Canvas()->Brush()->SetColor(clRed);
    red.Canvas()->FillRect({2, 2, 7, 7});
    glyphs.SetCheckTrue(&red);
    glyphs.SetCheckFalse(&red);
    grid->SetCustomGlyphs(&glyphs);
    Column(2)->SetButtonStyle(sgbCheckbox);
    grid->SetCells(2, 3, "1");
    const QImage image = Shot();
    // The glyphs are a local of the test and go before the grid does, so the grid has to let go of
    // them here.
    grid->SetCustomGlyphs(nullptr);
    EXPECT_EQ(grid->CheckBoxWidth(), 9);
    EXPECT_EQ(Count(image, Cell(2, 3), Near(Red, 0)), 25);
}

struct SwatchCase {
    const char* name;
    const char* text;
    // Whether the pixel in the middle of the square has to be pure red; false covers another
    // colour as well as no colour.
    bool red;
};

class ColourSwatches : public GridPaintTest, public ::testing::WithParamInterface<SwatchCase> {};

TEST_P(ColourSwatches, AColourCellShowsItsColourBeforeTheText) {
    Column(2)->SetButtonStyle(sgbDropDownColor);
    grid->SetCells(2, 3, GetParam().text);
    const TRect cell = Cell(2, 3);
    const QImage image = Shot();
    // The square is as high as the cell, one pixel in, starting after the margin.
    const QColor swatch = image.pixelColor(cell.Left + 1 + cell.Height() / 2, (cell.Top + cell.Bottom) / 2);
    EXPECT_EQ(swatch == Red, GetParam().red);
    // This pixel is still in the window colour, so the square does not start right at the corner
    // of the cell.
    EXPECT_EQ(image.pixelColor(cell.Left + 1, cell.Top + 1), ToQColor(clWindow));
    const auto ink = Span(image, cell, (cell.Top + cell.Bottom) / 2, Dark);
    // Neither red nor blue counts as Dark, so the square itself is not taken for text.
    EXPECT_GT(ink.first, cell.Left + cell.Height()) << "the text follows the square";
}

// The same red in three spellings: a TColor keeps red in its lowest byte, so $000000FF and 255 are
// one value. "no colour" names none, and its text is shown all the same.
INSTANTIATE_TEST_SUITE_P(CellPainting, ColourSwatches,
                         ::testing::Values(SwatchCase{"ColourName", "Red", true},
                                           SwatchCase{"HexValue", "$000000FF", true},
                                           SwatchCase{"Number", "255", true},
                                           SwatchCase{"OtherColour", "Blue", false},
                                           SwatchCase{"NoColour", "no colour", false}),
                         CaseName());

// A data-bar cell holding 25 with a solid bar of one colour, unless the application says
// otherwise; answer is the application's, with %1 standing for the bar's colour.
struct DataBarCase {
    const char* name;
    // The mode set at the column. An answer of the application carries its own mode, which then
    // counts instead.
    TvDataBarText textMode;
    const char* answer;  // null: no handler
    double filled;       // the part of the bar filled, -1 for no bar
    const char* text;    // what the cell writes, null for nothing
};

class DataBars : public GridPaintTest, public ::testing::WithParamInterface<DataBarCase> {
protected:
    // The cell (2, 3) painted with bars of the colour, which the application calls colourName.
    QImage ShotWithBarColour(TColor colour, const QString& colourName) {
        // The handler below copies this case and the colour name. It stays set after the function
        // returns and runs again in later Shots, when references to the arguments would be gone.
        const DataBarCase& c = GetParam();
        // Equal ends make the gradient a solid bar, so a pixel either has the bar's colour or it
        // does not.
        Column(2)->DataBar()->ColorFrom = colour;
        Column(2)->DataBar()->ColorTo = colour;
        offered.clear();
        if (c.answer)
            grid->OnGeneralEvent = [this, c, colourName](QObject*, TvStringGridEdGeneralEventType type,
                                                         TvStringGridEdGeneralEventRec& rec, bool&) {
                // One handler receives the general events of different kinds, so the others are
                // passed over untouched.
                if (type != geGetDataBarParam)
                    return;
                offered = rec.ParamValue.toString();
                EXPECT_EQ(rec.Col, 2);
                EXPECT_EQ(rec.Row, 3);
                // The offered value is replaced by the answer. arg fills both places marked %1, so
                // "0;50;1;%1;%1" with "Red" becomes "0;50;1;Red;Red". An empty answer has no such
                // place and stays empty.
                rec.ParamValue = QString::fromUtf8(c.answer).arg(colourName);
            };
        return Shot();
    }
    // Where a cell has ink, relative to its corner.
    static std::set<std::pair<int, int>> Ink(const QImage& image, const TRect& cell) {
        // Positions relative to the corner allow two different cells to be compared pixel by
        // pixel.
        std::set<std::pair<int, int>> ink;
        for (int y = cell.Top; y < cell.Bottom; ++y)
            for (int x = cell.Left; x < cell.Right; ++x)
                if (Dark(image.pixelColor(x, y)))
                    ink.insert({x - cell.Left, y - cell.Top});
        return ink;
    }
    // The parameters the grid handed to the handler in the last paint, before the answer replaced
    // them.
    QString offered;
};

TEST_P(DataBars, TheBarFillsThePartOfItsValueAndWritesTheTextAsked) {
    const DataBarCase& c = GetParam();
    Column(2)->SetDataType(sgdDataBar);
    Column(2)->DataBar()->Text = c.textMode;
    grid->SetCells(2, 3, "25");
    const TRect cell = Cell(2, 3);
    QImage image = ShotWithBarColour(clRed, "Red");
    // Scans a row just below the top edge, where the bar is but the text in the middle of the cell
    // is not. Anything other than the window colour is the bar.
    const auto bar = Span(image, cell, cell.Top + 2, [](QColor p) { return p != ToQColor(clWindow); });
    if (c.filled < 0) {
        EXPECT_EQ(bar.first, -1);
    } else {
        EXPECT_EQ(bar.first, cell.Left + 1);
        // The bar has the cell less a pixel on either side: 90 - 2 = 88. A quarter of that is 22
        // pixels and a half 44, give or take one.
        EXPECT_NEAR(bar.second - bar.first + 1, (cell.Width() - 2) * c.filled, 1.0);
    }
    if (c.answer) {
        // The offer lists the lower and upper limit, the text mode as a number and the two
        // colours, with commas between them.
        EXPECT_EQ(offered, QString("0,100,%1,Red,Red").arg(int(c.textMode)));
    }

    // On a bar in the window's colour the text looks as in a text cell of that text.
    image = ShotWithBarColour(clWhite, "White");
    // The reference is a plain text cell in the same row. A null text stands for an empty cell, so
    // "nothing written" is checked by the same comparison.
    grid->SetCells(4, 3, c.text ? QString::fromUtf8(c.text) : QString());
    const QImage reference = Shot();
    // Guards the comparison below: when a text is expected the reference must have ink, or two
    // blank cells would count as equal.
    EXPECT_FALSE(Ink(reference, Cell(4, 3)).empty() && c.text);
    EXPECT_EQ(Ink(image, cell), Ink(reference, Cell(4, 3)));
}

// The value is 25 throughout. Against the default limits 0 to 100 it fills a quarter; an answer
// with the upper limit 50 makes it a half and the text "50%". Commas and semicolons both work in
// an answer. Mode 7 writes no text, and an empty answer leaves out the bar and shows the plain
// value.
INSTANTIATE_TEST_SUITE_P(
    CellPainting, DataBars,
    ::testing::Values(DataBarCase{"Value", dbtValue, nullptr, 0.25, "25"},
                      DataBarCase{"Percent", dbtPercent, nullptr, 0.25, "25%"},
                      DataBarCase{"Nothing", dbtNothing, nullptr, 0.25, nullptr},
                      DataBarCase{"AnsweredHalf", dbtPercent, "0;50;1;%1;%1", 0.5, "50%"},
                      DataBarCase{"AnsweredNoText", dbtPercent, "0;50;7;%1;%1", 0.5, nullptr},
                      DataBarCase{"AnsweredSame", dbtPercent, "0,100,1,%1,%1", 0.25, "25%"},
                      DataBarCase{"AnsweredEmpty", dbtPercent, "", -1, "25"}),
    CaseName());

struct StatusBarCase {
    const char* name;
    const char* text;
    const char* answer;  // null: no handler
    // The number of steps in force after the answer, if there is one; 5 is what the grid offers.
    int steps;
    // The step the value is rounded to, with 0 for an indicator that is drawn but has no part
    // done.
    int reached;  // -1: no indicator
};

class StatusBars : public GridPaintTest, public ::testing::WithParamInterface<StatusBarCase> {};

TEST_P(StatusBars, TheIndicatorShowsTheRoundedStep) {
    const StatusBarCase& c = GetParam();
    Column(2)->SetDataType(sgdStatusBar);
    Column(2)->StatusBar()->IconType = sbtProgressBar;
    Column(2)->StatusBar()->ColorDone = clRed;
    Column(2)->StatusBar()->ColorAll = clBlue;
    if (c.answer)
        grid->OnGeneralEvent = [&](QObject*, TvStringGridEdGeneralEventType type,
                                   TvStringGridEdGeneralEventRec& rec, bool&) {
            if (type != geGetStatusBarParam)
                return;
            EXPECT_EQ(rec.ParamValue.toString(), "5,0,Blue,Red") << "steps, icon type, all, done";
            rec.ParamValue = QString::fromUtf8(c.answer);
        };
    grid->SetCells(2, 3, c.text);
    const TRect cell = Cell(2, 3);
    const QImage image = Shot();
    const int middle = (cell.Top + cell.Bottom) / 2;
    const auto done = Span(image, cell, middle, Near(Red, 0));
    // Without an indicator neither the "done" nor the "all" colour may show, and there is no width
    // to check.
    if (c.reached < 0) {
        EXPECT_EQ(done.first, -1);
        EXPECT_EQ(Span(image, cell, middle, Near(Blue, 0)).first, -1);
        return;
    }
    // The bar lies 1 pixel inside the cell, framed in the "all" colour.
    const int area = cell.Width() - 2;
    // Adding half the divisor rounds to the nearest pixel. In a cell 90 wide the area is 88, so 3
    // of 5 steps give (264 + 2) / 5 = 53 and 3 of 10 give (264 + 5) / 10 = 26.
    const int reachedWidth = (area * c.reached + c.steps / 2) / c.steps;
    // One of the 2 added turns the distance into a count of pixels, the other stands for the frame
    // pixel left of the red part. With no red at all the width is 0, which is right for step 0.
    EXPECT_NEAR(done.first < 0 ? 0 : done.second - done.first + 2, reachedWidth, 1);
    EXPECT_EQ(Count(image, cell, Dark), 0) << "no text over the indicator";
}

// With the decimal comma 3,4 rounds down to 3 and 3,6 up to 4. "1.000" is a thousand and stops at
// the last step. A text that is no number counts as step 0 and still shows the indicator; only the
// empty answer takes it away.
INSTANTIATE_TEST_SUITE_P(CellPainting, StatusBars,
                         ::testing::Values(StatusBarCase{"DecimalComma", "3,4", nullptr, 5, 3},
                                           StatusBarCase{"RoundsUp", "3,6", nullptr, 5, 4},
                                           StatusBarCase{"ThousandsMark", "1.000", nullptr, 5, 5},
                                           StatusBarCase{"NoNumber", "many", nullptr, 5, 0},
                                           StatusBarCase{"AnsweredSteps", "3", "10;0;Blue;Red", 10, 3},
                                           StatusBarCase{"AnsweredEmpty", "3", "", 5, -1}),
                         CaseName());

TEST_F(GridPaintTest, ButtonsAreRaisedUntilPressed) {
    Column(3)->SetButtonStyle(sgbButton);
    grid->SetCells(3, 3, "Go");
    const TRect cell = Cell(3, 3);
    const int middle = (cell.Top + cell.Bottom) / 2;
    QImage image = Shot();
    EXPECT_EQ(image.pixelColor(cell.Left, cell.Top), ToQColor(cl3DLight));
    EXPECT_EQ(image.pixelColor(cell.Right - 1, cell.Bottom - 1), ToQColor(cl3DDkShadow));
    EXPECT_EQ(image.pixelColor(cell.Left + 3, cell.Top + 3), ToQColor(clBtnFace));
    // Collects the ink of all pixel rows, since a single row need not touch the outermost edges of
    // the letters. The gaps on both sides are then compared.
    int inkLeft = cell.Right, inkRight = cell.Left;
    for (int y = cell.Top; y < cell.Bottom; ++y) {
        const auto ink = Span(image, cell, y, Dark);
        if (ink.first >= 0) {
            inkLeft = std::min(inkLeft, ink.first);
            inkRight = std::max(inkRight, ink.second);
        }
    }
    ASSERT_LT(inkLeft, inkRight);
    EXPECT_LE(std::abs((inkLeft - cell.Left) - (cell.Right - 1 - inkRight)), 2) << "centred";

    // A button looks pressed when the cell where the mouse went down and the one it is over now
    // are both its own. The two coordinates are set directly, so no mouse events are needed.
    grid->MDownCoord = {3, 3};
    grid->MMoveCoord = {3, 3};
    image = Shot();
    EXPECT_EQ(image.pixelColor(cell.Left, cell.Top), ToQColor(clBtnShadow));
    // With the mouse over the neighbour the button shows its raised state again, although the
    // press began on it.
    grid->MMoveCoord = {2, 3};
    const auto released = Span(Shot(), cell, middle, Dark);
    grid->MMoveCoord = {3, 3};
    // The pressed text sits one pixel further right and down. Reading one row lower therefore
    // meets the same part of the letter, and its x has to be larger by 1.
    EXPECT_EQ(Span(Shot(), cell, middle + 1, Dark).first, released.first + 1)
        << "the text moves with the press";

    // The coordinates still describe a press on (3, 3), so only the refusal can bring back the
    // light edge.
    grid->OnCanEdit = [](QObject*, int, int, bool& canEdit) { canEdit = false; };
    EXPECT_EQ(Shot().pixelColor(cell.Left, cell.Top), ToQColor(cl3DLight))
        << "a refused button is not pressed";
}

TEST_F(GridPaintTest, TheFocusedButtonHasAFocusRectangleInside) {
    Column(1)->SetButtonStyle(sgbButton);
    const TRect cell = Cell(1, 1);
    const QImage image = Shot();
    EXPECT_EQ(image.pixelColor(cell.Left, cell.Top), ToQColor(cl3DLight)) << "no frame around a button";
    // The dotted rectangle leaves out every other pixel.
    const auto dotted = [&](const QImage& shot) {
        return shot.pixelColor(cell.Left + 3, cell.Top + 3) != ToQColor(clBtnFace) ||
               shot.pixelColor(cell.Left + 4, cell.Top + 3) != ToQColor(clBtnFace);
    };
    EXPECT_TRUE(dotted(image));
    // The rectangle goes with the focus while the cell stays the current one.
    grid->clearFocus();
    EXPECT_FALSE(dotted(Shot()));
}

TEST_F(GridPaintTest, ACustomStyleDrawsItsOwnPushButton) {
    Column(3)->SetButtonStyle(sgbButton);
    grid->SetCells(3, 3, "Go");
    SetCustomStyleActive(true);
    const QImage image = Shot();
    // Switched off right after the Shot, because the setting is shared with the other tests.
    SetCustomStyleActive(false);
    const TRect cell = Cell(3, 3);
    EXPECT_GT(Count(image, cell, [](QColor c) { return c != ToQColor(clWindow); }), cell.Width() * 2)
        << "a button face";
    EXPECT_GT(Count(image, cell, Dark), 5) << "its caption";
}

// Adds an image list with a single image, a red square of 16 by 16 at index 0, and gives it to
// column 3.
class DataImages : public GridPaintTest {
protected:
    void SetUp() override {
        // Comes first, because the column that receives the list belongs to the grid made there.
        GridPaintTest::SetUp();
        images = new TImageList(nullptr);
        TBitmap red;
        red.SetSize(16, 16);
        red.Canvas()->Brush()->SetColor(clRed);
        red.Canvas()->FillRect({0, 0, 16, 16});
        images->Add(red);
        Column(3)->SetDataImageList(images);
    }
    void TearDown() override {
        delete images;
        GridPaintTest::TearDown();
    }
    // Made without a parent, so TearDown has to delete it. It starts as null, so that delete does
    // nothing if the list was never made.
    TImageList* images = nullptr;
};

TEST_F(DataImages, AnImageCellShowsTheImageOfItsIndex) {
    Column(3)->SetButtonStyle(sgbDropDownDataImage);
    grid->SetCells(3, 3, "0");
    grid->SetCells(3, 4, "7");
    const QImage image = Shot();
    const TRect cell = Cell(3, 3);
    EXPECT_EQ(image.pixelColor(cell.ToQRect().center()), Red);
    // All 256 pixels are found in pure red, so the image is drawn in its own size and not clipped
    // or blended.
    EXPECT_EQ(Count(image, cell, Near(Red, 0)), 16 * 16);
    EXPECT_EQ(Count(image, cell, Dark), 0) << "no text beside the image";
    EXPECT_EQ(Count(image, Cell(3, 4), Near(Red, 0)), 0);
    EXPECT_GT(Count(image, Cell(3, 4), Dark), 0) << "an index outside the list shows as text";
}

TEST_F(DataImages, TheApplicationPlacesAnImageAndText) {
    // The handler answers for the whole of row 3 and picks the alignment by column: "A" in column
    // 3 and "L" in the others. The rows it returns from early keep the grid's own choice.
    grid->OnGetCellParamsEx = [](QObject*, int col, int row, TFont*, TColor&, bool&, TDataImageDef& def) {
        if (row != 3)
            return;
        def.UseDataImage = true;
        def.ImageIndex = 0;
        def.ImageAlignment = col == 3 ? "A" : "L";
        def.ShowText = "+";
    };
    grid->SetCells(3, 3, "WW");
    grid->SetCells(4, 3, "WW");
    Column(4)->SetDataImageList(images);
    // Right-aligned text leaves the left side to the image, which has to start at the very edge of
    // the cell and be 16 pixels wide.
    Column(4)->SetAlignment(taRightJustify);
    const QImage image = Shot();
    const int middle = (Cell(3, 3).Top + Cell(3, 3).Bottom) / 2;
    const auto automatic = Span(image, Cell(3, 3), middle, Near(Red, 0));
    EXPECT_EQ(automatic.second, Cell(3, 3).Right - 1) << "opposite the left-aligned text";
    EXPECT_GT(Count(image, Cell(3, 3), Dark), 0) << "the cell's own text";
    const auto left = Span(image, Cell(4, 3), middle, Near(Red, 0));
    EXPECT_EQ(left.first, Cell(4, 3).Left);
    EXPECT_EQ(left.second - left.first + 1, 16);
}

// The flag is set for each cell, but only (2, 3) is given a text here, so that is where missing
// ink means something.
TEST_F(DataImages, SkippedTextDrawingLeavesTheCellEmpty) {
    grid->OnGetCellParamsEx = [](QObject*, int, int, TFont*, TColor&, bool&, TDataImageDef& def) {
        def.SkipTextDrawing = true;
    };
    grid->SetCells(2, 3, "WW");
    EXPECT_EQ(Count(Shot(), Cell(2, 3), Dark), 0);
}

}  // namespace
