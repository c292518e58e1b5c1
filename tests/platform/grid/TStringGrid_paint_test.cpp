/*
 * Paints the grid off-screen with grab() and judges the result in two ways. One fixture reads
 * pixels from the grabbed image to check colours, lines, highlight and text position; the other
 * collects the cells the draw event was raised for and compares them with a counter of drawn
 * cells. Together they pin down both how a cell looks and which cells are painted at all.
 */
#include "GridTestSupport.h"

#include "platform/gui/TCanvas.h"

#include <QImage>
#include <set>

namespace {

// The fixture in plain colours: white cells, red fixed cells, black text.
class GridPicture : public GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        grid->SetColor(clWhite);
        grid->SetFixedColor(clRed);
        grid->Font()->SetColor(clBlack);
    }
    // Every call paints the whole grid anew, so a pixel reflects the options set just before;
    // several reads of one state are cheaper from one grabbed image.
    QColor Pixel(QPoint at) { return grid->grab().toImage().pixelColor(at); }
    QColor CellColour(int col, int row) { return Pixel(Centre(col, row)); }
};

TEST_F(GridPicture, FixedCellsInTheFixedColourAndLinesWhereAsked) {
    grid->SetDrawingStyle(gdsClassic);
    EXPECT_EQ(CellColour(2, 0), QColor(Qt::red));
    EXPECT_EQ(CellColour(0, 3), QColor(Qt::red));
    EXPECT_EQ(CellColour(3, 3), QColor(Qt::white));
    // The line after column 3, beside row 3.
    EXPECT_EQ(Pixel({259, 87}), QColor(192, 192, 192));
    grid->SetOptions(grid->Options() & ~TGridOptions(goVertLine));
    EXPECT_EQ(Pixel({259, 87}), QColor(Qt::white));
}

TEST_F(GridPicture, ThemedFixedCellsLightenUnderTheMouse) {
    grid->SetOptions(grid->Options() | goFixedHotTrack);
    EXPECT_EQ(CellColour(2, 0), QColor(Qt::red));
    Hover(Centre(2, 0));
    const QColor hot = CellColour(2, 0);
    EXPECT_EQ(hot.red(), 255);
    EXPECT_GT(hot.green(), 100);
    EXPECT_EQ(CellColour(3, 0), QColor(Qt::red));
}

TEST_F(GridPicture, GradientFixedCellsRunFromStartToEndColour) {
    grid->SetDrawingStyle(gdsGradient);
    grid->SetGradientStartColor(clRed);
    grid->SetGradientEndColor(clBlue);
    const QImage image = grid->grab().toImage();
    EXPECT_EQ(image.pixelColor(Centre(2, 0).x(), 0), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(Centre(2, 0).x(), 23), QColor(Qt::blue));
}

TEST_F(GridPicture, SelectedCellsAreHighlightedButNotTheFocusedOne) {
    // The current cell becomes the corner (2, 2), the only selected cell that stays plain while
    // the grid has focus.
    grid->SetSelection({1, 1, 2, 2});
    const QColor highlight = ToQColor(clHighlight);
    EXPECT_EQ(CellColour(1, 1), highlight);
    EXPECT_EQ(CellColour(2, 1), highlight);
    EXPECT_EQ(CellColour(2, 2), QColor(Qt::white)) << "the current cell has its focus frame";
    EXPECT_EQ(CellColour(3, 3), QColor(Qt::white));
    grid->SetOptions(grid->Options() | goDrawFocusSelected);
    EXPECT_EQ(CellColour(2, 2), highlight);
}

TEST_F(GridPicture, AnUnfocusedGridHighlightsItsCurrentCell) {
    grid->clearFocus();
    ASSERT_FALSE(grid->IsActiveControl());
    EXPECT_EQ(CellColour(1, 1), ToQColor(clHighlight));
}

TEST_F(GridPicture, TextStartsTwoPixelsInAndSitsInTheMiddle) {
    grid->SetDefaultRowHeight(40);
    grid->SetCells(2, 2, "HHHH");
    const QImage image = grid->grab().toImage();
    const TRect cell = grid->CellRect(2, 2);
    // The bounds start swapped so the first dark pixel sets both. Going column by column from the
    // left makes the first hit the leftmost ink.
    int firstInk = -1, top = cell.Bottom, bottom = cell.Top;
    for (int x = cell.Left; x < cell.Right; ++x)
        for (int y = cell.Top; y < cell.Bottom; ++y)
            if (image.pixelColor(x, y).lightness() < 128) {
                if (firstInk < 0)
                    firstInk = x;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(firstInk, 0) << "no text drawn";
    EXPECT_GE(firstInk, cell.Left + 2);
    EXPECT_LE(firstInk, cell.Left + 4);
    // Bottom is exclusive, hence the - 1: in a row from 82 to 122, ink from 96 to 107 leaves 14
    // above and 14 below.
    EXPECT_LE(std::abs((top - cell.Top) - (cell.Bottom - 1 - bottom)), 6) << "as much room above as below";
}

// ---- What gets painted

class GridPaintedCells : public GridFixture {
protected:
    // The cells DrawCell was called for while the grid painted once.
    std::set<std::pair<int, int>> Painted() {
        std::set<std::pair<int, int>> cells;
        // The handler holds a reference to the local set, so it has to be removed before the
        // function returns; a handler that a test has set before is lost.
        grid->OnDrawCell = [&](QObject*, int col, int row, const TRect&, TGridDrawState) {
            cells.insert({col, row});
        };
        grid->drawnCells = 0;
        grid->grab();
        grid->OnDrawCell = nullptr;
        return cells;
    }
};

TEST_F(GridPaintedCells, OnlyCellsInViewArePainted) {
    grid->SetColCount(7);
    grid->SetRowCount(100);
    const auto small = Painted();
    const int smallCount = grid->drawnCells;
    grid->SetRowCount(100000);
    EXPECT_EQ(Painted(), small);
    EXPECT_EQ(grid->drawnCells, smallCount) << "a long grid paints a screen like a short one";
    grid->SetTopRow(99990);
    const auto scrolled = Painted();
    EXPECT_EQ(grid->drawnCells, smallCount);
    EXPECT_TRUE(scrolled.count({0, 0})) << "the fixed corner stays";
    EXPECT_TRUE(scrolled.count({1, 99990}));
    EXPECT_FALSE(scrolled.count({1, 1}));
}

TEST_F(GridPaintedCells, EveryCellInViewIsPaintedOnce) {
    grid->SetColCount(7);
    grid->SetRowCount(100);
    const auto painted = Painted();
    std::set<std::pair<int, int>> shown;
    // CellRect gives the expected set independently of painting: empty means out of view.
    for (int row = 0; row < grid->RowCount(); ++row)
        for (int col = 0; col < grid->ColCount(); ++col)
            if (!grid->CellRect(col, row).IsEmpty())
                shown.insert({col, row});
    EXPECT_EQ(painted, shown);
    // The set hides a cell painted twice; only the counter would show it.
    EXPECT_EQ(grid->drawnCells, int(shown.size()));
}

TEST_F(GridPaintedCells, HiddenColumnsAreNotPainted) {
    grid->SetColWidths(2, -1);
    for (const auto& [col, row] : Painted())
        EXPECT_NE(col, 2) << "row " << row;
}

TEST_F(GridPaintedCells, WithoutDefaultDrawingTheEventPaints) {
    grid->SetColor(clWhite);
    grid->SetCells(1, 1, "HHHH");
    grid->SetDefaultDrawing(false);
    // Besides filling one cell, the handler checks the state of every cell it gets: only column 0
    // and row 0 are fixed.
    grid->OnDrawCell = [this](QObject*, int col, int row, const TRect& rect, TGridDrawState state) {
        if (col == 2 && row == 2) {
            grid->Canvas()->Brush()->SetColor(clLime);
            grid->Canvas()->FillRect(rect);
        }
        EXPECT_EQ(bool(state & gdFixed), col < 1 || row < 1);
    };
    const QImage image = grid->grab().toImage();
    EXPECT_EQ(image.pixelColor(Centre(2, 2)), QColor(Qt::green));
    const TRect text = grid->CellRect(1, 1);
    for (int x = text.Left; x < text.Right; ++x)
        ASSERT_EQ(image.pixelColor(x, Centre(1, 1).y()), QColor(Qt::white)) << "no text of its own, x " << x;
}

}  // namespace
