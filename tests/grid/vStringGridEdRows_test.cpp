/*
 * Inserts, deletes and moves rows and columns and checks what travels with them. Each cell starts
 * with text that names its original place, so a shift can be read from the contents afterwards.
 * The tests also follow the current cell, row heights, attached objects, column settings and the
 * change log. Inserting and deleting renumber the log, while moving leaves it as it is. Indexes
 * and counts outside the data are clamped or ignored, and a data row and a data column remain
 * after the largest deletion.
 */
#include "vStringGridEdFixture.h"

namespace {

// A grid of 5 columns (one fixed) and 10 rows (one fixed); cell (c, r) holds "r<r>c<c>".
class RowOps : public GridTest {
protected:
    // The base set-up comes first because the lines after it already use the grid.
    void SetUp() override {
        GridTest::SetUp();
        grid->SetRowCount(10);
        for (int r = 0; r < grid->RowCount(); ++r)
            FillRow(r);
    }
    // Cuts the text of column 1 at the first "c", so "r5c1" gives "r5". An empty cell gives an
    // empty string, and so does a logged cell, because "changed 6" begins with that letter.
    QString RowTag(int row) const { return grid->Cells(1, row).section(u'c', 0, 0); }
    // The change log as the finishing of cells writes it.
    void Log(int col, int row) { grid->SetStringCells(col, row, QStringLiteral("changed %1").arg(row)); }
};

TEST_F(RowOps, InsertedRowsArriveEmptyAndTheFormerCurrentRowStaysCurrent) {
    grid->SetRow(5);
    // Rows from 3 on move down by two: "r3" lands in row 5, "r9" in row 11, and the current row
    // goes from 5 to 7 with its contents.
    grid->InsertRowEx(3, 2, false);
    EXPECT_EQ(grid->RowCount(), 12);
    EXPECT_EQ(grid->Cells(1, 3), "");
    EXPECT_EQ(grid->Cells(4, 4), "");
    EXPECT_EQ(RowTag(2), "r2");
    EXPECT_EQ(RowTag(5), "r3");
    EXPECT_EQ(RowTag(11), "r9");
    EXPECT_EQ(grid->Row(), 7);
    EXPECT_EQ(RowTag(grid->Row()), "r5");
}

TEST_F(RowOps, RowsInsertedAtTheCurrentRowPushItDown) {
    grid->SetRow(5);
    // Inserting exactly at the current row counts as inserting before it, so the selection follows
    // "r5" instead of staying on the new empty row.
    grid->InsertRowEx(5, 2, false);
    EXPECT_EQ(grid->Row(), 7);
    EXPECT_EQ(RowTag(grid->Row()), "r5");
    EXPECT_EQ(grid->Cells(1, 5), "");
}

TEST_F(RowOps, AnActivatedInsertMakesTheFirstNewRowCurrent) {
    grid->SetRow(5);
    // With the last argument true the selection goes to the insert position and does not follow
    // its former row to 7.
    grid->InsertRowEx(3, 2, true);
    EXPECT_EQ(grid->Row(), 3);
}

TEST_F(RowOps, InsertingBeforeTheFixedRowsInsertsAfterThem) {
    // Row 0 is fixed, so the position is raised to 1 and the title row keeps its place.
    grid->InsertRowEx(0, 1, true);
    EXPECT_EQ(grid->Cells(1, 0), "r0c1");
    EXPECT_EQ(grid->Cells(1, 1), "");
    EXPECT_EQ(RowTag(2), "r1");
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(RowOps, InsertingPastTheEndAppends) {
    // The position is limited to the end: the two new rows become 10 and 11, and no gap arises up
    // to row 50.
    grid->InsertRowEx(50, 2, false);
    EXPECT_EQ(grid->RowCount(), 12);
    EXPECT_EQ(RowTag(9), "r9");
    EXPECT_EQ(grid->Cells(1, 11), "");
}

TEST_F(RowOps, RowsMoveWithTheirHeightsAndObjects) {
    grid->SetRowHeights(4, 40);
    // The grid's own address merely serves as a pointer that can be recognised after the move.
    grid->SetObjects(2, 4, grid.get());
    // The target is the final index. Row 4 ends at 8 and rows 5 to 8 close up by one, which puts
    // "r5" in row 4.
    grid->MoveRowEx(4, 8);
    EXPECT_EQ(RowTag(8), "r4");
    EXPECT_EQ(RowTag(4), "r5");
    EXPECT_EQ(grid->RowHeights(8), 40);
    EXPECT_EQ(grid->Objects(2, 8), grid.get());
}

TEST_F(RowOps, DeletedRowsGoAndTheCurrentRowKeepsItsNumber) {
    grid->SetRow(6);
    // Rows 2, 3 and 4 go, so "r5" moves up to 2 and "r9" to 6. The current row stays 6 although it
    // now shows other data.
    grid->DeleteRowEx(2, 3);
    EXPECT_EQ(grid->RowCount(), 7);
    EXPECT_EQ(RowTag(1), "r1");
    EXPECT_EQ(RowTag(2), "r5");
    EXPECT_EQ(RowTag(6), "r9");
    EXPECT_EQ(grid->Row(), 6);
    grid->DeleteRowEx(5, 99);  // limited to the rows that exist
    EXPECT_EQ(grid->RowCount(), 5);
    // Rows 5 and 6 were the last ones, so the current row falls back to the new last row, 4.
    EXPECT_EQ(grid->Row(), 4);
}

TEST_F(RowOps, DeletingEveryDataRowLeavesOneEmptyRow) {
    // All nine data rows are named, yet one emptied row remains below the titles, so the count is
    // 2 and not 1.
    grid->DeleteRowEx(1, 9);
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Cells(1, 0), "r0c1");
    EXPECT_TRUE(grid->IsRowEmpty(1, false, 0));
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(RowOps, DeletingRowsKeepsTheAutomaticEmptyRow) {
    grid->SetAutoAddNewRow(true);
    // Switching the option on has added an empty row 10 below the data. After row 9 is deleted it
    // moves up to 9, and "r8" above it still has text.
    ASSERT_EQ(grid->RowCount(), 11);
    grid->DeleteRowEx(9, 1);
    EXPECT_EQ(grid->RowCount(), 10);
    EXPECT_TRUE(grid->IsRowEmpty(9, true, 0));
    EXPECT_FALSE(grid->IsRowEmpty(8, true, 0));
}

TEST_F(RowOps, NothingChangesForCountsBelowOneOrRowsOutsideTheData) {
    // One entry is logged first, so that a wrongly shifted or cleared log would show in the
    // comparison below.
    Log(1, 2);
    const TStringList rows = grid->ChangedRows();
    grid->InsertRowEx(2, 0, true);
    grid->InsertRowEx(2, -3, true);
    grid->DeleteRowEx(2, 0);
    // Row 0 and column 0 are fixed and row 10 is one past the end, so these deletions are ignored,
    // not moved to the nearest data row.
    grid->DeleteRowEx(0, 1);
    grid->DeleteRowEx(10, 1);
    grid->InsertColumnEx(1, 0, true);
    grid->DeleteColumnEx(1, -1);
    grid->DeleteColumnEx(0, 1);
    EXPECT_EQ(grid->RowCount(), 10);
    EXPECT_EQ(grid->ColCount(), 5);
    EXPECT_EQ(grid->Cells(2, 2), "r2c2");
    EXPECT_EQ(grid->ChangedRows().Lines(), rows.Lines());
    EXPECT_EQ(grid->ChangedCells().Lines(), QStringList{"1;2"});
}

TEST_F(RowOps, TheChangeLogFollowsInsertedAndDeletedRows) {
    Log(1, 2);
    Log(1, 6);
    // The log entry for row 6 moves to 8, while row 2 lies above the insert position and keeps its
    // number.
    grid->InsertRowEx(4, 2, false);
    // The extra parentheses keep the commas of the list from splitting the macro's arguments.
    EXPECT_EQ(grid->ChangedRows().Lines(), (QStringList{"2", "8"}));
    EXPECT_EQ(grid->ChangedCells().Lines(), (QStringList{"1;2", "1;8"}));
    EXPECT_TRUE(grid->IsCellChanged(1, 8));
    EXPECT_EQ(grid->Cells(1, 8), "changed 6");
    // Deleting row 2 removes its own entry and draws the later one from 8 up to 7.
    grid->DeleteRowEx(2, 1);
    EXPECT_EQ(grid->ChangedRows().Lines(), QStringList{"7"});
    EXPECT_EQ(grid->ChangedCells().Lines(), QStringList{"1;7"});
    EXPECT_EQ(grid->Cells(1, 7), "changed 6");
}

TEST_F(RowOps, TheChangeLogFollowsColumnsAndKeepsRowsForColumnShifts) {
    Log(1, 3);
    Log(3, 3);
    // Entries read "column;row". The new column 2 pushes 3 to 4; deleting column 1 below then
    // drops its entry and brings 4 back to 3. The row list stays at 3 throughout.
    grid->InsertColumnEx(2, 1, false);
    EXPECT_EQ(grid->ChangedCells().Lines(), (QStringList{"1;3", "4;3"}));
    EXPECT_EQ(grid->ChangedRows().Lines(), QStringList{"3"});
    grid->DeleteColumnEx(1, 1);
    EXPECT_EQ(grid->ChangedCells().Lines(), QStringList{"3;3"});
    EXPECT_EQ(grid->ChangedRows().Lines(), QStringList{"3"});
}

TEST_F(RowOps, MovingRowsLeavesTheLogAlone) {
    Log(1, 2);
    grid->MoveRowEx(2, 5);
    grid->MoveColumnEx(1, 3);
    // The logged cell has since moved to column 3 and row 5, but its entry still names the old
    // place.
    EXPECT_EQ(grid->ChangedCells().Lines(), QStringList{"1;2"});
}

// ---- Columns

TEST_F(RowOps, ColumnSettingsTravelWithTheirColumn) {
    TvStringGridEdColumns* columns = grid->Columns();
    // Captions and widths carry the column number, so width 53 identifies the former column 3
    // wherever it ends up.
    for (int c = 0; c < 5; ++c) {
        columns->Item(c)->SetTitleCaption(QStringLiteral("T%1").arg(c));
        columns->Item(c)->SetWidth(50 + c);
    }
    columns->Item(3)->SetButtonStyle(sgbCheckbox);
    grid->MoveColumnEx(3, 1);
    EXPECT_EQ(grid->Cells(1, 2), "r2c3");
    EXPECT_EQ(columns->Item(1)->TitleCaption(), "T3");
    EXPECT_EQ(columns->Item(1)->ButtonStyle(), sgbCheckbox);
    EXPECT_EQ(columns->Item(1)->Width(), 53);
    // The width is held by the column's settings and read from the grid as well; both must agree
    // after a move.
    EXPECT_EQ(grid->ColWidths(1), 53);
    EXPECT_EQ(columns->Item(2)->TitleCaption(), "T1");
}

TEST_F(RowOps, DeletingAColumnTakesItsSettingsAway) {
    TvStringGridEdColumns* columns = grid->Columns();
    for (int c = 0; c < 5; ++c) {
        columns->Item(c)->SetTitleCaption(QStringLiteral("T%1").arg(c));
        columns->Item(c)->SetWidth(50 + c);
    }
    columns->Item(3)->SetButtonStyle(sgbDropDown);
    grid->SetCol(4);
    grid->DeleteColumnEx(2, 1);
    ASSERT_EQ(grid->ColCount(), 4);
    ASSERT_EQ(columns->Count(), 4);
    EXPECT_EQ(grid->Cells(2, 1), "r1c3");
    EXPECT_EQ(grid->Cells(3, 1), "r1c4");
    EXPECT_EQ(columns->Item(2)->TitleCaption(), "T3");
    EXPECT_EQ(columns->Item(2)->ButtonStyle(), sgbDropDown);
    EXPECT_EQ(columns->Item(2)->Width(), 53);
    EXPECT_EQ(grid->ColWidths(2), 53);
    EXPECT_EQ(columns->Item(3)->TitleCaption(), "T4");
    EXPECT_EQ(grid->ColWidths(3), 54);
    // The current column was 4 and lies behind the deleted one, so it moves to 3 and stays on the
    // same data.
    EXPECT_EQ(grid->Col(), 3);
}

TEST_F(RowOps, InsertedColumnsAreEmptyWithDefaultSettings) {
    grid->SetColCount(3);
    grid->Columns()->Item(1)->SetTitleCaption("first");
    grid->Columns()->Item(1)->SetWidth(120);
    // Two columns arrive at 1 and 2 and push the old column 1 to 3. They get the default width of
    // 90, not the 120 of their neighbour.
    grid->InsertColumnEx(1, 2, true);
    ASSERT_EQ(grid->ColCount(), 5);
    for (int c : {1, 2}) {
        EXPECT_EQ(grid->Cells(c, 3), "");
        EXPECT_EQ(grid->Columns()->Item(c)->TitleCaption(), "");
        EXPECT_EQ(grid->Columns()->Item(c)->Width(), 90);
    }
    EXPECT_EQ(grid->Cells(3, 3), "r3c1");
    EXPECT_EQ(grid->Columns()->Item(3)->TitleCaption(), "first");
    EXPECT_EQ(grid->ColWidths(3), 120);
    EXPECT_EQ(grid->Col(), 1);
}

TEST_F(RowOps, DeletingEveryDataColumnLeavesOne) {
    grid->SetCells(0, 3, "fixed");
    // Ten columns are asked for but four data columns exist. One of them stays, emptied, and the
    // fixed column keeps its text.
    grid->DeleteColumnEx(1, 10);
    EXPECT_EQ(grid->ColCount(), 2);
    EXPECT_EQ(grid->Columns()->Count(), 2);
    EXPECT_EQ(grid->Cells(1, 3), "");
    EXPECT_EQ(grid->Cells(0, 3), "fixed");
}

TEST_F(RowOps, ShiftingTheLogDropsTheDeletedRange) {
    for (int row : {1, 3, 4, 5, 9})
        Log(2, row);
    // Calls the shift directly for rows: from row 3 on, two rows go. Entries 3 and 4 are dropped,
    // 5 becomes 3, 9 becomes 7, and 1 lies before the range.
    grid->ShiftChangeLog(true, 3, -2);
    EXPECT_EQ(grid->ChangedRows().Lines(), (QStringList{"1", "3", "7"}));
    EXPECT_EQ(grid->ChangedCells().Lines(), (QStringList{"2;1", "2;3", "2;7"}));
}

}  // namespace
