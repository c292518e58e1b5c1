/*
 * Sends keys, mouse events and wheel turns to a shown grid and checks the current cell, selection,
 * sizes, order and scroll position that result. Navigation and fixed-cell clicks are tables of
 * cases run through one body each; the rest are single tests on the shared fixture. Pixel
 * positions follow from its fixed layout, with columns 65 and rows 25 pixels apart. Most options
 * are off at first, so a test turns on the one it needs, and several check the behaviour without
 * it as well.
 */
#include "GridTestSupport.h"
#include "CaseName.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace {

// ---- Keyboard navigation

struct NavigationCase {
    const char* name;
    TGridCoord start;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    TGridCoord expected;
};

// Joins the shared grid with a case from the table, so each case starts with a fresh grid.
class Navigation : public GridFixture, public testing::WithParamInterface<NavigationCase> {};

TEST_P(Navigation, MovesTheCurrentCell) {
    const NavigationCase& c = GetParam();
    // Only the Tab cases need goTabs, but it is set for all, which also shows that it leaves the
    // other keys alone.
    grid->SetOptions(grid->Options() | goTabs);
    grid->FocusCell(c.start.X, c.start.Y);
    Key(c.key, c.modifiers);
    EXPECT_EQ(Current(), c.expected);
    // A move without Shift must also shrink the selection to the cell it reaches.
    EXPECT_EQ(grid->Selection(), (TGridRect{c.expected.X, c.expected.Y, c.expected.X, c.expected.Y}));
}

// Row 0 and column 0 are fixed, so the current cell stays within columns 1 to 4 and rows 1 to 5.
// Tab from (4, 2) therefore goes on at (1, 3) and not at (0, 3), and from (4, 5) there is no next
// cell. All six rows fit the view, so a page down or up reaches past the rows there are and stops
// at 5 or 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, Navigation,
    testing::Values(
        NavigationCase{"Right", {1, 1}, Qt::Key_Right, Qt::NoModifier, {2, 1}},
        NavigationCase{"LeftStopsAtTheFixedColumn", {1, 1}, Qt::Key_Left, Qt::NoModifier, {1, 1}},
        NavigationCase{"Down", {2, 2}, Qt::Key_Down, Qt::NoModifier, {2, 3}},
        NavigationCase{"UpStopsAtTheFixedRow", {2, 1}, Qt::Key_Up, Qt::NoModifier, {2, 1}},
        NavigationCase{"DownStopsAtTheLastRow", {2, 5}, Qt::Key_Down, Qt::NoModifier, {2, 5}},
        NavigationCase{"Home", {3, 2}, Qt::Key_Home, Qt::NoModifier, {1, 2}},
        NavigationCase{"End", {2, 2}, Qt::Key_End, Qt::NoModifier, {4, 2}},
        NavigationCase{"CtrlHome", {3, 4}, Qt::Key_Home, Qt::ControlModifier, {1, 1}},
        NavigationCase{"CtrlEnd", {2, 2}, Qt::Key_End, Qt::ControlModifier, {4, 5}},
        NavigationCase{"PageDownStopsAtTheLastRow", {2, 2}, Qt::Key_PageDown, Qt::NoModifier, {2, 5}},
        NavigationCase{"PageUpStopsAtTheFirstRow", {2, 4}, Qt::Key_PageUp, Qt::NoModifier, {2, 1}},
        NavigationCase{"Tab", {2, 2}, Qt::Key_Tab, Qt::NoModifier, {3, 2}},
        NavigationCase{"TabWrapsToTheNextRow", {4, 2}, Qt::Key_Tab, Qt::NoModifier, {1, 3}},
        NavigationCase{"ShiftTabWrapsBack", {1, 3}, Qt::Key_Backtab, Qt::ShiftModifier, {4, 2}},
        NavigationCase{"TabStaysInTheLastCell", {4, 5}, Qt::Key_Tab, Qt::NoModifier, {4, 5}}),
    CaseName());

// Needs a second widget that can take the focus, so it builds its own window instead of using the
// fixture.
TEST(GridTab, LeavesTheGridWithoutGoTabs) {
    QWidget window;
    auto* grid = new TStringGrid(nullptr, &window);
    grid->SetBounds(0, 0, 200, 100);
    // Made after the grid, which puts it next in Qt's default tab order.
    auto* next = new QLineEdit(&window);
    next->setGeometry(0, 110, 100, 20);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Tab);
    // The key must not have moved the current cell as well.
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_TRUE(next->hasFocus());
}

TEST_F(GridFixture, HiddenColumnsAndRowsAreSkipped) {
    // A size of -1 hides the column, so Right leads from 1 straight to 3, and Left leads back the
    // same way.
    grid->SetColWidths(2, -1);
    grid->SetRowHeights(2, -1);
    Key(Qt::Key_Right);
    EXPECT_EQ(Current(), (TGridCoord{3, 1}));
    Key(Qt::Key_Down);
    EXPECT_EQ(Current(), (TGridCoord{3, 3}));
    Key(Qt::Key_Left);
    Key(Qt::Key_Up);
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));
}

TEST_F(GridFixture, PagingScrollsByAPage) {
    grid->SetRowCount(100);
    const int page = grid->VisibleRowCount();
    // With a page of one row, paging could not be told from a single step.
    ASSERT_GT(page, 1);
    Key(Qt::Key_PageDown);
    // The row and the view move by the same amount, so the current cell keeps its place in the
    // window. With a page of 7, row 1 leads to row 8.
    EXPECT_EQ(grid->Row(), 1 + page);
    EXPECT_EQ(grid->TopRow(), 1 + page);
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid->Row(), 99);
    // The top row plus the whole rows shown, less one, is the last row shown whole.
    EXPECT_EQ(grid->TopRow() + grid->VisibleRowCount() - 1, 99)
        << "the last row is shown whole at the bottom";
    Key(Qt::Key_PageUp);
    EXPECT_EQ(grid->Row(), 99 - page);
}

// ---- Range selection

TEST_F(GridFixture, ShiftExtendsTheSelectionFromTheAnchor) {
    // The anchor stays at (1, 1) while the current cell goes to (2, 1), (3, 1) and (3, 2), so the
    // selection spans columns 1 to 3 and rows 1 to 2.
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 3, 2}));
    EXPECT_EQ(Current(), (TGridCoord{3, 2}));
    // Without Shift the step starts from the current cell (3, 2), not from the anchor, and gives
    // up the range.
    Key(Qt::Key_Left);
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 2, 2, 2}));
}

TEST_F(GridFixture, WithoutRangeSelectShiftOnlyMoves) {
    // goRangeSelect is on by default, so it has to be taken out here.
    grid->SetOptions(grid->Options() & ~TGridOptions(goRangeSelect));
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 1, 2, 1}));
}

TEST_F(GridFixture, DraggingSelectsARange) {
    // Dragged up and to the left: the rectangle still has its smaller column and row first, while
    // the current cell is where the button went up.
    Drag(Centre(3, 3), Centre(1, 2));
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 2, 3, 3}));
    EXPECT_EQ(Current(), (TGridCoord{1, 2}));
    // The anchor is still (3, 3), where the drag began, so the range turns to the other side and
    // drops (1, 2).
    Click(4, 4, Qt::ShiftModifier);
    EXPECT_EQ(grid->Selection(), (TGridRect{3, 3, 4, 4}));
    Click(2, 1);
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 1, 2, 1}));
}

TEST_F(GridFixture, ADragWhoseButtonWentUpUnseenEnds) {
    QTest::mousePress(grid.get(), Qt::LeftButton, Qt::NoModifier, Centre(1, 1));
    // A move without a held button after a press, as when the release went to another window. The
    // grid has to end the drag here instead of selecting on.
    Hover(Centre(3, 3));
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 1, 1}));
    EXPECT_EQ(grid->GridState(), gsNormal);
    // Gives the press its release, so that no button counts as held afterwards.
    QTest::mouseRelease(grid.get(), Qt::LeftButton, Qt::NoModifier, Centre(3, 3));
}

TEST_F(GridFixture, RowSelectSelectsRowsAndScrollsSideways) {
    grid->SetColCount(20);
    grid->SetOptions(grid->Options() | goRowSelect);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    // The selection spans all columns that are not fixed, 1 to 19, whichever column is current.
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 19, 2}));
    Key(Qt::Key_Right);
    // With whole rows selected there is no column to move to, so Right scrolls the view and the
    // current column stays.
    EXPECT_EQ(grid->LeftCol(), 2);
    EXPECT_EQ(grid->Col(), 1);
}

// ---- Sizing and moving with the mouse

TEST_F(GridFixture, DraggingAColumnBorderSizesTheColumn) {
    // The border of column 1 is at x = 129, in the title row.
    Drag({129, 12}, {159, 12});
    EXPECT_EQ(grid->ColWidths(1), 64) << "goColSizing is off";
    grid->SetOptions(grid->Options() | goColSizing);
    grid->hooks.clear();
    // The border is gripped one pixel beside the line, and the width changes by the distance
    // moved: 64 + 30 = 94. Column 2 then starts at 65 + 94 + 1 = 160.
    Drag({130, 12}, {160, 12});
    EXPECT_EQ(grid->ColWidths(1), 94);
    EXPECT_EQ(grid->CellRect(2, 1).Left, 160);
    EXPECT_TRUE(grid->hooks.contains("ColWidthsChanged"));
    // 160 pixels to the left is more than the width of 94. The result stops at 0 and does not
    // become negative, where -1 would mean hidden.
    Drag({160, 12}, {0, 12});
    EXPECT_EQ(grid->ColWidths(1), 0) << "dragged past its left edge";
}

TEST_F(GridFixture, ColumnsAreSizedOnlyFromTheFixedRows) {
    grid->SetOptions(grid->Options() | goColSizing);
    // The same x as the border, but at the height of row 2, outside the title row. It counts as
    // part of column 1, and x = 159 lies in column 2.
    Drag({129, Centre(1, 2).y()}, {159, Centre(1, 2).y()});
    EXPECT_EQ(grid->ColWidths(1), 64);
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 2, 2, 2})) << "the drag selected instead";
}

TEST_F(GridFixture, DraggingARowBorderSizesTheRow) {
    grid->SetOptions(grid->Options() | goRowSizing);
    // The border below row 2 is at y = 74, in the fixed column.
    Drag({30, 74}, {30, 94});
    // Row 2 starts at 50 and was 24 high: 20 more make 44, and row 3 starts at 50 + 44 + 1 = 95.
    EXPECT_EQ(grid->RowHeights(2), 44);
    EXPECT_EQ(grid->CellRect(1, 3).Top, 95);
}

TEST_F(GridFixture, DraggingATitleMovesTheColumn) {
    // Columns 1 to 4 get "a" to "d", so the order after the drag can be read off row 1.
    for (int c = 1; c < 5; ++c)
        grid->SetCells(c, 1, QString(QChar('a' + c - 1)));
    // An unusual width marks the column, to show that its size travels along with its texts.
    grid->SetColWidths(1, 50);
    grid->SetOptions(grid->Options() | goColMoving);
    // The width just set has run a hook as well, which would spoil the exact comparison below.
    grid->hooks.clear();
    Drag(Centre(1, 0), Centre(3, 0));
    EXPECT_EQ(grid->Rows(1).Lines(), (QStringList{"", "b", "c", "a", "d"}));
    EXPECT_EQ(grid->ColWidths(3), 50);
    // One entry only: the column moves once on release, not at each step of the mouse.
    EXPECT_EQ(grid->hooks, (QStringList{"ColumnMoved 1 3"}));
    EXPECT_EQ(grid->GridState(), gsNormal);
}

TEST_F(GridFixture, DraggingARowHeaderMovesTheRow) {
    for (int r = 1; r < 6; ++r)
        grid->SetCells(1, r, QString::number(r));
    grid->SetOptions(grid->Options() | goRowMoving);
    // -1 is no row, so values left unchanged would show that the handler never ran.
    int from = -1, to = -1;
    grid->OnRowMoved = [&](QObject*, int f, int t) {
        from = f;
        to = t;
    };
    // Moving up puts the row at the target's index, before the row that was there: 4 lands at 1,
    // and rows 1 to 3 shift down.
    Drag(Centre(0, 4), Centre(0, 1));
    EXPECT_EQ(grid->Cols(1).Lines(), (QStringList{"", "4", "1", "2", "3", "5"}));
    EXPECT_EQ(from, 4);
    EXPECT_EQ(to, 1);
}

TEST_F(GridFixture, WithoutMovingOptionsTitlesStayPut) {
    grid->SetCells(1, 1, "a");
    Drag(Centre(1, 0), Centre(3, 0));
    EXPECT_EQ(grid->Cells(1, 1), "a");
    // The word is part of both ColumnMoved and RowMoved, so one filter covers columns and rows.
    EXPECT_TRUE(grid->hooks.filter("Moved").isEmpty());
}

// ---- Fixed cells

struct FixedClickCase {
    const char* name;
    TGridOptions options;
    TGridCoord cell;
    bool clicked;
};

class FixedClick : public GridFixture, public testing::WithParamInterface<FixedClickCase> {};

TEST_P(FixedClick, ReportsClicksThatTheOptionsAllow) {
    const FixedClickCase& c = GetParam();
    grid->SetOptions(grid->Options() | c.options);
    // Collects the cells instead of counting, so a click reported twice or for the wrong cell
    // fails too.
    QList<TGridCoord> clicks;
    grid->OnFixedCellClick = [&](QObject*, int col, int row) { clicks << TGridCoord{col, row}; };
    Click(c.cell.X, c.cell.Y);
    EXPECT_EQ(clicks, c.clicked ? QList<TGridCoord>{c.cell} : QList<TGridCoord>{});
    EXPECT_EQ(Current(), (TGridCoord{1, 1})) << "a fixed cell never becomes current";
}

// goFixedRowClick covers the cells of the fixed row, the titles, and goFixedColClick those of the
// fixed column. Each is also tried on the other kind, where it must do nothing. The corner belongs
// to both, and one option is enough for it.
INSTANTIATE_TEST_SUITE_P(
    Options, FixedClick,
    testing::Values(FixedClickCase{"TitleWithRowClick", goFixedRowClick, {2, 0}, true},
                    FixedClickCase{"TitleWithColClick", goFixedColClick, {2, 0}, false},
                    FixedClickCase{"RowHeaderWithColClick", goFixedColClick, {0, 3}, true},
                    FixedClickCase{"RowHeaderWithRowClick", goFixedRowClick, {0, 3}, false},
                    FixedClickCase{"CornerWithEither", goFixedColClick, {0, 0}, true},
                    FixedClickCase{"NoOption", TGridOptions(), {2, 0}, false}),
    CaseName());

TEST_F(GridFixture, AFixedCellDraggedAwayIsNoClick) {
    grid->SetOptions(grid->Options() | goFixedRowClick);
    int clicks = 0;
    grid->OnFixedCellClick = [&](QObject*, int, int) { ++clicks; };
    // A click needs press and release on the same cell; here they are on titles 2 and 3.
    Drag(Centre(2, 0), Centre(3, 0));
    EXPECT_EQ(clicks, 0);
}

TEST_F(GridFixture, HotTrackingFollowsTheMouseOverFixedCells) {
    Hover(Centre(2, 0));
    // (-1, -1) stands for no cell.
    EXPECT_EQ(grid->HotTrackCell(), (TGridCoord{-1, -1})) << "goFixedHotTrack is off";
    grid->SetOptions(grid->Options() | goFixedHotTrack);
    Hover(Centre(2, 0));
    EXPECT_EQ(grid->HotTrackCell(), (TGridCoord{2, 0}));
    Hover(Centre(0, 3));
    EXPECT_EQ(grid->HotTrackCell(), (TGridCoord{0, 3}));
    // An ordinary cell is not tracked, so moving onto one clears the title tracked before.
    Hover(Centre(2, 2));
    EXPECT_EQ(grid->HotTrackCell(), (TGridCoord{-1, -1}));
    // Tracks a cell again first, so that the leave event has something to clear.
    Hover(Centre(2, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(grid.get(), &leave);
    EXPECT_EQ(grid->HotTrackCell(), (TGridCoord{-1, -1}));
}

// ---- Scrolling

TEST_F(GridFixture, FixedCellsStayInPlaceWhileTheRestScrolls) {
    grid->SetRowCount(50);
    grid->SetColCount(30);
    grid->SetCells(0, 0, "corner");
    grid->SetCells(0, 40, "header 40");
    // Focusing a cell far off scrolls in both directions as far as needed to show it.
    grid->FocusCell(20, 40);
    EXPECT_GT(grid->TopRow(), 1);
    EXPECT_GT(grid->LeftCol(), 1);
    EXPECT_EQ(grid->CellRect(0, 0), (TRect{0, 0, 64, 24}));
    // A header moves up and down with its row but never sideways; a title does the reverse.
    EXPECT_EQ(grid->CellRect(0, 40).Left, 0);
    EXPECT_EQ(grid->CellRect(20, 0).Top, 0);
    // The first scrolled cell lies right behind the fixed ones and their line: 64 + 1 = 65 and 24
    // + 1 = 25.
    EXPECT_EQ(grid->CellRect(grid->LeftCol(), grid->TopRow()), (TRect{65, 25, 129, 49}));
    EXPECT_TRUE(grid->CellRect(1, 1).IsEmpty()) << "scrolled away";
    EXPECT_EQ(grid->MouseCoord(10, 10), (TGridCoord{0, 0}));
    // The point is 5 pixels inside that first cell, so the hit test has to take the scroll
    // position into account.
    EXPECT_EQ(grid->MouseCoord(70, 30), (TGridCoord{grid->LeftCol(), grid->TopRow()}));
    const QRect shown = grid->CellRect(20, 40).ToQRect();
    EXPECT_TRUE(grid->ClientRect().contains(shown)) << "the current cell is shown whole";
}

TEST_F(GridFixture, ScrollBarsAppearWhenNeededAndScroll) {
    QScrollBar* vert = nullptr;
    // The bars are children of the grid and are told apart by their orientation.
    for (QScrollBar* bar : grid->findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Vertical)
            vert = bar;
    ASSERT_NE(vert, nullptr);
    // Measured before the bar appears, to compare with the width while it is shown and after it is
    // gone.
    const int fullWidth = grid->ClientRect().width();
    EXPECT_FALSE(vert->isVisible());
    grid->SetRowCount(100);
    EXPECT_TRUE(vert->isVisible());
    EXPECT_LT(grid->ClientRect().width(), fullWidth);
    // The value of the bar is the top row itself, not a count of pixels.
    vert->setValue(30);
    EXPECT_EQ(grid->TopRow(), 30);
    EXPECT_TRUE(grid->hooks.contains("TopLeftChanged"));
    grid->SetScrollBars(ssNone);
    // The rows still do not fit, but without bars the grid gets the full width back.
    EXPECT_EQ(grid->ClientRect().width(), fullWidth);
}

TEST_F(GridFixture, TheWheelScrollsThreeRowsANotch) {
    grid->SetRowCount(100);
    const QPoint at = Centre(2, 2);
    // Qt counts 120 units for one notch, and a negative value turns the wheel towards the user:
    // the top row goes from 1 to 1 + 3 = 4.
    QWheelEvent wheel(at, grid->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.get(), &wheel);
    EXPECT_EQ(grid->TopRow(), 4);
    EXPECT_EQ(grid->Row(), 1) << "the current cell stays";
}

TEST_F(GridFixture, ASmallerRowCountKeepsTheViewInRange) {
    grid->SetRowCount(100);
    grid->SetTopRow(90);
    EXPECT_EQ(grid->TopRow(), 90);
    grid->SetRowCount(5);
    // All five rows fit the view, so row 1, the first below the fixed one, is the only possible
    // top row.
    EXPECT_EQ(grid->TopRow(), 1);
    // A row past the end is brought into range and not stored as given.
    grid->SetTopRow(1000);
    EXPECT_EQ(grid->TopRow(), 1);
}

}  // namespace
