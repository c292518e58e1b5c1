/*
 * Checks what a string grid holds and reports, without looking at pixels: texts, objects, sizes,
 * the current cell and the selection. The tests start from the same filled grid, change it, and
 * read it back cell by cell or through the row and column lists. The probe grid also records its
 * change hooks as strings, so a test can compare which hooks ran, in which order and with which
 * numbers. Cells are addressed column first, then row.
 */
#include "GridTestSupport.h"

#include "platform/core/Exception.h"

#include <QObject>
#include <functional>

namespace {

// A grid of 5 x 5 cells whose cell (c, r) holds "c,r" and, in row 2, an object per column.
class GridModel : public testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        // Large enough that nothing scrolls.
        grid.SetBounds(0, 0, 600, 400);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                grid.SetCells(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
        for (int c = 0; c < 5; ++c)
            grid.SetObjects(c, 2, &objects[c]);
        grid.hooks.clear();
    }
    QStringList RowTexts(int r) const { return grid.Rows(r).Lines(); }
    QStringList ColTexts(int c) const { return grid.Cols(c).Lines(); }

    TProbeGrid grid{nullptr};
    QObject objects[5];
};

TEST_F(GridModel, StartsAsTheStandardGrid) {
    TStringGrid fresh(nullptr);
    EXPECT_EQ(fresh.ColCount(), 5);
    EXPECT_EQ(fresh.RowCount(), 5);
    EXPECT_EQ(fresh.FixedCols(), 1);
    EXPECT_EQ(fresh.FixedRows(), 1);
    EXPECT_EQ(fresh.DefaultColWidth(), 64);
    EXPECT_EQ(fresh.DefaultRowHeight(), 24);
    EXPECT_EQ(fresh.Options(), goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect);
    EXPECT_EQ(fresh.Col(), 1);
    EXPECT_EQ(fresh.Row(), 1);
    EXPECT_EQ(fresh.Color(), clWindow);
    EXPECT_EQ(fresh.FixedColor(), clBtnFace);
    EXPECT_EQ(fresh.DrawingStyle(), gdsThemed);
    EXPECT_TRUE(fresh.DefaultDrawing());
    EXPECT_TRUE(fresh.TabStop());
}

TEST_F(GridModel, CellsOutsideReadEmptyAndRefuseWrites) {
    EXPECT_EQ(grid.Cells(5, 0), QString());
    EXPECT_EQ(grid.Cells(-1, 0), QString());
    EXPECT_EQ(grid.Objects(0, 7), nullptr);
    // Reading a cell text or object outside the grid is tolerated, while writing one throws.
    // Heights are stricter: even reading RowHeights(-1) throws.
    EXPECT_THROW(grid.SetCells(5, 0, "x"), Exception);
    EXPECT_THROW(grid.SetObjects(0, -1, nullptr), Exception);
    EXPECT_THROW(grid.SetColWidths(5, 10), Exception);
    EXPECT_THROW(grid.RowHeights(-1), Exception);
}

TEST_F(GridModel, RowsAndColsAreStringListsWithObjects) {
    const TStringList row = grid.Rows(2);
    EXPECT_EQ(row.Lines(), (QStringList{"0,2", "1,2", "2,2", "3,2", "4,2"}));
    EXPECT_EQ(row.Objects(3), &objects[3]);
    EXPECT_EQ(grid.Cols(1).Objects(2), &objects[1]);

    TStringList shorter(QStringList{"a", "b"});
    shorter.SetObjects(1, &objects[0]);
    // A list shorter than the row blanks the rest: cells 2 to 4 lose their texts, and the object
    // that SetUp put in column 4 goes as well.
    grid.SetRows(2, shorter);
    EXPECT_EQ(RowTexts(2), (QStringList{"a", "b", "", "", ""}));
    EXPECT_EQ(grid.Objects(1, 2), &objects[0]);
    EXPECT_EQ(grid.Objects(4, 2), nullptr);
    grid.SetCols(0, TStringList(QStringList{"x"}));
    EXPECT_EQ(ColTexts(0), (QStringList{"x", "", "", "", ""}));
}

TEST_F(GridModel, SmallerCountsDropCellsAndKeepTheCurrentCellInside) {
    grid.FocusCell(4, 4);
    grid.SetColCount(3);
    grid.SetRowCount(2);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.Row(), 1);
    // The hook carries the counts from before each change, so the second entry already has 3
    // columns but still 5 rows.
    EXPECT_EQ(grid.hooks, (QStringList{"SizeChanged 5 5", "SizeChanged 3 5"}));
    grid.SetColCount(5);
    grid.SetRowCount(5);
    EXPECT_EQ(RowTexts(0), (QStringList{"0,0", "1,0", "2,0", "", ""}));
    EXPECT_EQ(RowTexts(3), (QStringList{"", "", "", "", ""}));
}

TEST_F(GridModel, FixedCountsStayBelowTheCounts) {
    EXPECT_THROW(grid.SetFixedCols(5), Exception);
    EXPECT_THROW(grid.SetFixedRows(-1), Exception);
    grid.SetFixedCols(3);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.LeftCol(), 3);
    // At least one column stays unfixed: with two columns the three fixed ones shrink to one.
    grid.SetColCount(2);
    EXPECT_EQ(grid.FixedCols(), 1);
    // A count of 0 is raised to 1, which leaves no room for a fixed column, so column 0 becomes
    // current.
    grid.SetColCount(0);
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_EQ(grid.Col(), 0);
}

TEST_F(GridModel, TheCurrentCellIsNeverFixed) {
    EXPECT_THROW(grid.SetCol(0), Exception);
    EXPECT_THROW(grid.SetRow(5), Exception);
    EXPECT_THROW(grid.SetSelection({0, 1, 2, 2}), Exception);
    // The rectangle is left, top, right, bottom, and its right bottom corner becomes the current
    // cell, here (3, 2).
    grid.SetSelection({1, 1, 3, 2});
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 3, 2}));
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(GridModel, SelectCellCanRefuseAMove) {
    // Refusing column 3 leaves the current cell at column 1 without an exception, unlike an index
    // that is fixed or outside.
    grid.OnSelectCell = [](QObject*, int col, int, bool& canSelect) { canSelect = col != 3; };
    grid.SetCol(3);
    EXPECT_EQ(grid.Col(), 1);
    grid.SetCol(2);
    EXPECT_EQ(grid.Col(), 2);
}

TEST_F(GridModel, RowSelectionCoversTheWholeRow) {
    grid.SetOptions(grid.Options() | goRowSelect | goAlwaysShowEditor);
    EXPECT_FALSE(grid.Options() & goAlwaysShowEditor);
    grid.SetRow(3);
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 3, 4, 3}));
}

TEST_F(GridModel, MovedColumnsTakeTextsObjectsAndWidthAlong) {
    grid.SetColWidths(1, 30);
    grid.FocusCell(1, 3);
    grid.hooks.clear();
    // Columns 2 and 3 each slide one to the left and old column 1 lands at 3, with its object and
    // its width of 30. Column 1 then has the default 64 that came with old column 2.
    grid.MoveColumn(1, 3);
    EXPECT_EQ(RowTexts(2), (QStringList{"0,2", "2,2", "3,2", "1,2", "4,2"}));
    EXPECT_EQ(grid.Objects(3, 2), &objects[1]);
    EXPECT_EQ(grid.ColWidths(3), 30);
    EXPECT_EQ(grid.ColWidths(1), 64);
    EXPECT_EQ(grid.Col(), 3) << "the current cell stays with its text";
    EXPECT_EQ(grid.hooks, (QStringList{"ColumnMoved 1 3"}));
}

TEST_F(GridModel, MovedRowsTakeTextsObjectsAndHeightAlong) {
    grid.SetRowHeights(2, 40);
    grid.FocusCell(1, 1);
    grid.hooks.clear();
    grid.MoveRow(2, 4);
    EXPECT_EQ(ColTexts(0), (QStringList{"0,0", "0,1", "0,3", "0,4", "0,2"}));
    EXPECT_EQ(grid.Objects(4, 4), &objects[4]);
    EXPECT_EQ(grid.RowHeights(4), 40);
    EXPECT_EQ(grid.Row(), 1);
    // Moving the other way pushes rows 1 to 3 down by one, so the current row goes from 1 to 2.
    grid.MoveRow(4, 1);
    EXPECT_EQ(ColTexts(0), (QStringList{"0,0", "0,2", "0,1", "0,3", "0,4"}));
    EXPECT_EQ(grid.Row(), 2) << "the current row moved down with its text";
    EXPECT_EQ(grid.hooks, (QStringList{"RowMoved 2 4", "RowMoved 4 1"}));
    EXPECT_THROW(grid.MoveRow(1, 5), Exception);
}

TEST_F(GridModel, ExchangingRowsLeavesTheHeights) {
    grid.SetRowHeights(1, 40);
    // Unlike a move, an exchange leaves the height of 40 at row 1 and runs no hook.
    grid.ExchangeRows(1, 3);
    EXPECT_EQ(ColTexts(2), (QStringList{"2,0", "2,3", "2,2", "2,1", "2,4"}));
    EXPECT_EQ(grid.RowHeights(1), 40);
    EXPECT_TRUE(grid.hooks.isEmpty());
}

TEST_F(GridModel, InsertedAndDeletedRowsGoThroughMoves) {
    // An insert first adds an empty row at the end, then moves it into place: the count goes from
    // 5 to 6, then row 5 moves to 2. A delete works the other way round, moving the row to the end
    // before cutting the count.
    grid.InsertRow(2);
    EXPECT_EQ(grid.RowCount(), 6);
    EXPECT_EQ(ColTexts(1), (QStringList{"1,0", "1,1", "", "1,2", "1,3", "1,4"}));
    grid.DeleteRow(1);
    EXPECT_EQ(ColTexts(1), (QStringList{"1,0", "", "1,2", "1,3", "1,4"}));
    // Inserting at the end, index 5 of 5 rows, needs no move, so only the size change is recorded.
    grid.InsertRow(5);
    EXPECT_EQ(grid.Cells(1, 5), QString());
    EXPECT_EQ(grid.hooks, (QStringList{"SizeChanged 5 5", "RowMoved 5 2", "RowMoved 1 5", "SizeChanged 5 6",
                                       "SizeChanged 5 5"}));
    EXPECT_THROW(grid.InsertRow(7), Exception);
}

// An index outside the grid is refused before anything changes.
TEST_F(GridModel, MovesInsertsAndDeletesOutsideTheGridChangeNothing) {
    // With five rows the valid indexes are 0 to 4, but an insert also takes 5 to append, so 6 is
    // the first one refused.
    const struct {
        const char* name;
        std::function<void(TProbeGrid&)> change;
    } cases[] = {
        {"column from past the end", [](TProbeGrid& g) { g.MoveColumn(5, 1); }},
        {"column from before the start", [](TProbeGrid& g) { g.MoveColumn(-1, 1); }},
        {"column to past the end", [](TProbeGrid& g) { g.MoveColumn(1, 5); }},
        {"row from past the end", [](TProbeGrid& g) { g.MoveRow(5, 1); }},
        {"row to before the start", [](TProbeGrid& g) { g.MoveRow(1, -1); }},
        {"delete a row past the end", [](TProbeGrid& g) { g.DeleteRow(5); }},
        {"delete a row before the start", [](TProbeGrid& g) { g.DeleteRow(-1); }},
        {"insert a row before the start", [](TProbeGrid& g) { g.InsertRow(-1); }},
        {"insert a row past the end", [](TProbeGrid& g) { g.InsertRow(6); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.change(grid), Exception);
        EXPECT_EQ(grid.RowCount(), 5);
        EXPECT_EQ(grid.ColCount(), 5);
        EXPECT_EQ(ColTexts(1), (QStringList{"1,0", "1,1", "1,2", "1,3", "1,4"}));
        EXPECT_EQ(RowTexts(1), (QStringList{"0,1", "1,1", "2,1", "3,1", "4,1"}));
    }
}

TEST_F(GridModel, InsertedAndDeletedColumnsGoThroughMoves) {
    grid.DeleteColumn(1);
    EXPECT_EQ(RowTexts(2), (QStringList{"0,2", "2,2", "3,2", "4,2"}));
    EXPECT_EQ(grid.Objects(1, 2), &objects[2]);
    grid.InsertColumn(0);
    EXPECT_EQ(RowTexts(2), (QStringList{"", "0,2", "2,2", "3,2", "4,2"}));
    EXPECT_EQ(grid.hooks,
              (QStringList{"ColumnMoved 1 4", "SizeChanged 5 5", "SizeChanged 4 5", "ColumnMoved 4 0"}));
}

TEST_F(GridModel, DeletingTheOnlyRowEmptiesIt) {
    grid.SetFixedRows(0);
    grid.SetRowCount(1);
    // The count cannot go below one, so the last row is blanked instead of removed.
    grid.DeleteRow(0);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(RowTexts(0), (QStringList{"", "", "", "", ""}));
}

TEST_F(GridModel, HiddenColumnsHaveNoRectangleAndTakeNoRoom) {
    grid.SetBorderStyle(bsNone);
    // A width of -1 cancels the one-pixel line too. Column 1 covers 65 to 128 with its line at
    // 129, so column 3 starts at 130; with column 2 at 20 wide it starts at 130 + 20 + 1 = 151.
    grid.SetColWidths(2, -1);
    EXPECT_TRUE(grid.CellRect(2, 1).IsEmpty());
    EXPECT_EQ(grid.CellRect(3, 1), (TRect{130, 25, 194, 49}));
    EXPECT_EQ(grid.MouseCoord(130, 30), (TGridCoord{3, 1}));
    EXPECT_EQ(grid.MouseCoord(129, 30), (TGridCoord{1, 1})) << "the line after a cell belongs to it";
    grid.SetColWidths(2, 20);
    EXPECT_EQ(grid.CellRect(3, 1).Left, 151);
}

TEST_F(GridModel, NewDefaultsReplaceChangedSizes) {
    grid.SetColWidths(1, 30);
    grid.SetRowHeights(1, 30);
    grid.SetDefaultColWidth(50);
    grid.SetDefaultRowHeight(20);
    EXPECT_EQ(grid.ColWidths(1), 50);
    EXPECT_EQ(grid.RowHeights(1), 20);
    grid.ChangeScale(3, 2);
    EXPECT_EQ(grid.ColWidths(1), 75);
    EXPECT_EQ(grid.DefaultRowHeight(), 30);
}

TEST_F(GridModel, GridLinesTakeRoomOnlyWhereTheyAreDrawn) {
    grid.SetBorderStyle(bsNone);
    // Cell (1, 1) starts after one cell and one line each way: 64 + 3 = 67 and 24 + 3 = 27.
    grid.SetGridLineWidth(3);
    EXPECT_EQ(grid.CellRect(1, 1), (TRect{67, 27, 131, 51}));
    // With no vertical lines in the options, columns touch and column 1 starts at 64, while rows
    // keep their 3 pixels.
    grid.SetOptions(goFixedHorzLine | goHorzLine);
    EXPECT_EQ(grid.CellRect(1, 1), (TRect{64, 27, 128, 51}));
}

}  // namespace
