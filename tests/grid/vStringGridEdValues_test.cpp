/*
 * Checks what the grid makes of the text and values put into its cells. SetCells stores text as it
 * is, while SetStringCells finishes a cell: it applies the data type and format, logs the change
 * and reports it, unless an update lock holds that back. SetEditText stands for typing, with its
 * beeps and its effect on the automatic empty row. IsValidData then judges the stored text, and
 * the typed accessors read and write it as truth values, numbers and dates. Expected texts use a
 * decimal comma and dots for thousands, except after UseDecimalPoint.
 */
#include "vStringGridEdFixture.h"

#include "platform/core/Exception.h"

namespace {

// ---- Normalisation of finished cells

struct NormaliseCase {
    TvStringGridEdDataType type;
    const char* format;
    const char* typed;
    const char* stored;
    TvStringGridEdDataState state;
};

class Normalise : public GridTest {
protected:
    void Check(const NormaliseCase& c) {
        SCOPED_TRACE(std::string(c.typed) + " with '" + c.format + "'");
        TvStringGridEdColumn* column = grid->Columns()->Item(1);
        column->SetDataType(c.type);
        column->SetNumFormat(c.format);
        // Writing a text that the cell already holds finishes nothing, so the cell is emptied
        // first. Otherwise the text left by an earlier case could keep this one from being
        // formatted.
        grid->SetCells(1, 1, QString());
        grid->SetStringCells(1, 1, c.typed);
        EXPECT_EQ(grid->Cells(1, 1), c.stored);
        EXPECT_EQ(grid->IsValidData(1, 1), c.state);
    }
};

TEST_F(Normalise, NumbersTakeTheirFormatWithTheLocalDecimalSeparator) {
    // Text that cannot be read stays exactly as typed and is marked invalid, so the user can
    // correct it. Readable text is rewritten: "1.234,5" loses its dot, reads as 1234.5 and becomes
    // "1234,50", or "1.234,50" if the format asks for grouping. "$10" is hexadecimal and gives 16.
    // A text column ignores the format.
    const NormaliseCase cases[] = {
        {sgdNumber, "0.00", "3,5", "3,50", sdsOk},
        {sgdNumber, "0.00", "1.234,5", "1234,50", sdsOk},
        {sgdNumber, "#,##0.00", "1234,5", "1.234,50", sdsOk},
        {sgdNumber, "", "3,50", "3,5", sdsOk},
        {sgdNumber, "0.00", "-2", "-2,00", sdsOk},
        {sgdNumber, "0.00", "abc", "abc", sdsInvalid},
        {sgdNumber, "0.00", "3,5,1", "3,5,1", sdsInvalid},
        {sgdNumber, "0.00", "3.5.1", "351,00", sdsOk},  // thousands marks go before reading
        {sgdNumber, "0.00", "-", "-", sdsInvalid},
        {sgdInteger, "", "1.000", "1000", sdsOk},
        {sgdInteger, "000", "7", "007", sdsOk},
        {sgdInteger, "", "1,5", "1,5", sdsInvalid},
        {sgdDataBar, "0", "25,4", "25", sdsOk},
        {sgdStatusBar, "", "3", "3", sdsOk},
        {sgdText, "0.00", "3,5", "3,5", sdsOk},
        {sgdInteger, "", "$10", "16", sdsOk},
        {sgdNumber, "0.00", "NAN", "NAN", sdsInvalid},
        {sgdNumber, "0.00", "-INF", "-INF", sdsInvalid},
        {sgdDataBar, "0", "inf", "inf", sdsInvalid},
    };
    for (const NormaliseCase& c : cases)
        Check(c);
}

TEST_F(Normalise, NoNumberIsOutsideTheLimits) {
    grid->Columns()->Item(1)->SetMinValue(1);
    grid->Columns()->Item(1)->SetMaxValue(10);
    // Every comparison with NaN is false, so a plain test for below 1 or above 10 would let it
    // through. The expected state is invalid, not out of limit, and the same goes for INF.
    Check({sgdNumber, "", "NAN", "NAN", sdsInvalid});
    Check({sgdNumber, "", "INF", "INF", sdsInvalid});
}

TEST_F(GridTest, WritingACellFromCodeLeavesTheCurrentCellAlone) {
    grid->Columns()->Item(2)->SetDataType(sgdInteger);
    grid->Columns()->Item(2)->SetNumFormat("000");
    grid->SetCol(1);
    grid->SetRow(1);
    // Hexadecimal 10 is 16, which the format "000" turns into "016". Neither this write nor the
    // unreadable "ten" may move the current cell, unlike a failed read through NumCells or
    // IntCells.
    grid->SetStringCells(2, 3, "0x10");
    EXPECT_EQ(grid->Cells(2, 3), "016");
    grid->SetStringCells(2, 4, "ten");
    EXPECT_EQ(grid->Cells(2, 4), "ten");
    EXPECT_EQ((TGridCoord{grid->Col(), grid->Row()}), (TGridCoord{1, 1}));
}

TEST_F(Normalise, WithADecimalPointTheCommaGroupsThousands) {
    UseDecimalPoint();
    Check({sgdNumber, "0.00", "3.5", "3.50", sdsOk});
    // The comma now counts as a thousands mark and is dropped before reading, so "3,5" becomes 35
    // and not 3.5.
    Check({sgdNumber, "0.00", "3,5", "35.00", sdsOk});
}

TEST_F(Normalise, DatesAndTimesTakeTheirFormat) {
    // Short forms are filled up: "5.11.23" gains its zeros and century, and a time gains its
    // seconds. November has 30 days, so the 31st is invalid. Quick entry such as "0511" works for
    // a date but not for a date with time, and a time column refuses a date.
    const NormaliseCase cases[] = {
        {sgdDate, "", "05.11.2023", "05.11.2023", sdsOk},
        {sgdDate, "", "5.11.23", "05.11.2023", sdsOk},
        {sgdDate, "", "0511", "05.11.2024", sdsOk},  // quick entry: the rest from today
        {sgdDate, "yyyy-mm-dd", "2023-11-05", "2023-11-05", sdsOk},
        {sgdDate, "", "31.11.2023", "31.11.2023", sdsInvalid},
        {sgdDateTime, "", "05.11.2023 14:30", "05.11.2023 14:30:00", sdsOk},
        {sgdDateTime, "dd.mm.yyyy hh:nn", "5.11.2023 9:05", "05.11.2023 09:05", sdsOk},
        {sgdDateTime, "", "0511", "0511", sdsInvalid},
        {sgdTime, "", "14:30", "14:30:00", sdsOk},
        {sgdTime, "hh:nn", "9:05", "09:05", sdsOk},
        {sgdTime, "", "05.11.2023", "05.11.2023", sdsInvalid},
    };
    for (const NormaliseCase& c : cases)
        Check(c);
}

TEST_F(Normalise, LimitsApplyOnlyWhenOneIsSet) {
    TvStringGridEdColumn* column = grid->Columns()->Item(1);
    column->SetMinValue(1);
    column->SetMaxValue(10);
    // A value beyond a limit is still formatted; just its state differs. The limits themselves
    // belong to the range, as 10 against a maximum of 10 shows.
    Check({sgdNumber, "0.00", "11", "11,00", sdsOutOfLimit});
    Check({sgdNumber, "0.00", "0,5", "0,50", sdsOutOfLimit});
    Check({sgdNumber, "0.00", "10", "10,00", sdsOk});
    // With both limits at 0 there is no limit at all, so 1000 passes.
    column->SetMinValue(0);
    column->SetMaxValue(0);
    Check({sgdNumber, "0.00", "1000", "1000,00", sdsOk});
    // Dates are limited through the same two numbers, as date values. 05.11.2023 lies before the
    // minimum of 1 January 2024.
    column->SetMinValue(EncodeDate(2024, 1, 1));
    column->SetMaxValue(EncodeDate(2024, 12, 31));
    Check({sgdDate, "", "05.11.2023", "05.11.2023", sdsOutOfLimit});
}

TEST_F(Normalise, EmptyTextIsEmptyAndNonDataCellsAreNotJudged) {
    grid->Columns()->Item(1)->SetDataType(sgdNumber);
    EXPECT_EQ(grid->IsValidData(1, 2), sdsEmpty);
    grid->SetCells(1, 0, "Amount");
    grid->SetCells(0, 2, "x");
    // "x" is no number, yet cells in the title row and the fixed column count as valid whatever
    // the type of their column.
    grid->Columns()->Item(0)->SetDataType(sgdNumber);
    EXPECT_EQ(grid->IsValidData(1, 0), sdsOk);
    EXPECT_EQ(grid->IsValidData(0, 2), sdsOk);
    grid->SetStringCells(1, 0, "Total");
    EXPECT_EQ(grid->Cells(1, 0), "Total");
}

TEST_F(Normalise, PerCellEventsOverrideTheColumn) {
    grid->Columns()->Item(1)->SetDataType(sgdText);
    grid->OnGetDataType = [](QObject*, int, int row, TvStringGridEdDataType& type) {
        if (row == 2)
            type = sgdNumber;
    };
    // This format is offered for both rows, but row 1 is still text and keeps "2". Row 2 was made
    // a number by the event above and becomes "2,0".
    grid->OnGetNumFormat = [](QObject*, int, int, QString& format) { format = "0.0"; };
    grid->SetStringCells(1, 1, "2");
    grid->SetStringCells(1, 2, "2");
    EXPECT_EQ(grid->Cells(1, 1), "2");
    EXPECT_EQ(grid->Cells(1, 2), "2,0");
}

TEST_F(GridTest, InvalidInputBeepsInBeepColumnsButALoneMinusDoesNot) {
    TvStringGridEdColumn* column = grid->Columns()->Item(1);
    column->SetDataType(sgdNumber);
    column->SetInvalidDataAction(sgaBeep);
    // A lone minus may be the start of a negative number, so it passes while typing. From "-x" on,
    // each further invalid text beeps again, and "-1" is quiet because it can be read.
    grid->SetEditText(1, 1, "-");
    EXPECT_EQ(grid->beeps, 0);
    grid->SetEditText(1, 1, "-x");
    EXPECT_EQ(grid->beeps, 1);
    grid->SetEditText(1, 1, "-xy");
    EXPECT_EQ(grid->beeps, 2);
    grid->SetEditText(1, 1, "-1");
    EXPECT_EQ(grid->beeps, 2);
    column->SetInvalidDataAction(sgaHighlight);
    grid->SetEditText(1, 1, "x");
    EXPECT_EQ(grid->beeps, 2);
}

// ---- Typed access

TEST_F(GridTest, BoolCellsCompareWithTheTrueValueIgnoringLetterCase) {
    TvStringGridEdColumn* column = grid->Columns()->Item(1);
    EXPECT_FALSE(grid->BoolCells(1, 1));  // empty against "1"
    grid->SetCells(1, 1, "1");
    EXPECT_TRUE(grid->BoolCells(1, 1));
    column->SetCheckBoxTrueValue("true");
    grid->SetCells(1, 1, "TRUE");
    EXPECT_TRUE(grid->BoolCells(1, 1));
    // An empty true value is compared like any other, so here an empty cell counts as ticked.
    column->SetCheckBoxTrueValue("");
    grid->SetCells(1, 1, "");
    EXPECT_TRUE(grid->BoolCells(1, 1));
}

TEST_F(GridTest, SettingBoolCellsWritesTheColumnsValuesWithoutLogging) {
    TvStringGridEdColumn* column = grid->Columns()->Item(2);
    column->SetCheckBoxTrueValue("yes");
    column->SetCheckBoxFalseValue("no");
    grid->SetBoolCells(2, 1, true);
    EXPECT_EQ(grid->Cells(2, 1), "yes");
    grid->SetBoolCells(2, 1, false);
    EXPECT_EQ(grid->Cells(2, 1), "no");
    // Unlike SetStringCells, SetBoolCells leaves no entry in the change log.
    EXPECT_EQ(grid->ChangedCells().Count(), 0);
}

TEST_F(GridTest, BoolCellsOutsideTheGridAreRefused) {
    // Rows and columns run from 0 to 4 here, so 5 is the first index past the end. Each pair has
    // one bad index and one good one, which shows that both are checked.
    for (const auto& [col, row] : {std::pair{5, 1}, std::pair{-1, 1}, std::pair{1, 5}, std::pair{1, -1}}) {
        SCOPED_TRACE(QStringLiteral("%1, %2").arg(col).arg(row).toStdString());
        try {
            grid->SetBoolCells(col, row, true);
            // ADD_FAILURE records the error and goes on, so the remaining pairs are still tried;
            // FAIL would return from the test.
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), "Grid index out of range");
        }
    }
}

TEST_F(GridTest, NumCellsReadTheLocalNumberAndAnEmptyCellAsZero) {
    grid->SetCells(1, 1, "1.234,5");
    EXPECT_DOUBLE_EQ(grid->NumCells(1, 1), 1234.5);
    EXPECT_DOUBLE_EQ(grid->NumCells(1, 2), 0);
    EXPECT_EQ(grid->IntCells(1, 2), 0);
    grid->SetCells(1, 2, "42");
    EXPECT_EQ(grid->IntCells(1, 2), 42);
}

TEST_F(GridTest, ANumberThatIsNoneRaisesAndBecomesTheCurrentCell) {
    grid->SetCells(2, 3, "word");
    grid->SetCells(3, 4, "1,5");
    ASSERT_EQ(grid->Col(), 1);
    try {
        // Reading has a side effect when it fails: the offending cell becomes the current one
        // before the exception arrives, so the user can be shown where the bad value is.
        grid->NumCells(2, 3);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "'word' is not a valid floating point value");
    }
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_THROW(grid->IntCells(3, 4), Exception);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Row(), 4);
}

TEST_F(GridTest, NumbersAndDatesAreWrittenInTheCellsFormat) {
    TvStringGridEdColumn* column = grid->Columns()->Item(1);
    column->SetNumFormat("0.000");
    grid->SetNumCells(1, 1, 2.5);
    EXPECT_EQ(grid->Cells(1, 1), "2,500");
    grid->SetIntCells(1, 2, 7);
    // The comma is the decimal separator, so this is 7 with three decimals, not seven thousand.
    EXPECT_EQ(grid->Cells(1, 2), "7,000");

    column->SetDataType(sgdDate);
    column->SetNumFormat("");
    grid->SetDateTimeCells(1, 3, EncodeDate(2023, 11, 5));
    EXPECT_EQ(grid->Cells(1, 3), "05.11.2023");
    EXPECT_DOUBLE_EQ(grid->DateTimeCells(1, 3), EncodeDate(2023, 11, 5));
    // A date that cannot be read gives today's date instead of raising, unlike the numbers in the
    // test above.
    grid->SetCells(1, 3, "nonsense");
    EXPECT_DOUBLE_EQ(grid->DateTimeCells(1, 3), EncodeDate(2024, 3, 15));  // today
    column->SetDataType(sgdTime);
    grid->SetDateTimeCells(1, 3, EncodeTime(8, 15, 0, 0));
    EXPECT_EQ(grid->Cells(1, 3), "08:15:00");
}

// ---- Change log and the update lock

TEST_F(GridTest, FinishedCellsAreLoggedOnceAndReported) {
    grid->SetRowCount(10);
    std::vector<std::pair<int, int>> finished;
    grid->OnFinishCellEditing = [&](QObject* sender, int col, int row) {
        EXPECT_EQ(sender, grid.get());
        finished.emplace_back(col, row);
    };
    grid->SetStringCells(3, 7, "a");
    grid->SetStringCells(3, 7, "b");
    grid->SetStringCells(2, 7, "c");
    grid->SetStringCells(2, 7, "c");  // unchanged: nothing to finish
    // The log holds a row or cell once however often it changes, in the order of the first change,
    // with the column before the row in "3;7". The event fires for every real change, so "a", "b"
    // and the first "c" make three reports.
    EXPECT_EQ(grid->ChangedRows().Lines(), QStringList{"7"});
    EXPECT_EQ(grid->ChangedCells().Lines(), (QStringList{"3;7", "2;7"}));
    EXPECT_TRUE(grid->IsCellChanged(3, 7));
    EXPECT_FALSE(grid->IsCellChanged(7, 3));
    EXPECT_EQ(finished.size(), 3u);
    grid->ResetChangeLog();
    EXPECT_EQ(grid->ChangedRows().Count(), 0);
    EXPECT_EQ(grid->ChangedCells().Count(), 0);
}

TEST_F(GridTest, TheUpdateLockKeepsTheLogOnlyWhenAskedAndNeverReports) {
    int reports = 0;
    grid->OnFinishCellEditing = [&](QObject*, int, int) { ++reports; };
    grid->Columns()->Item(1)->SetDataType(sgdNumber);
    grid->Columns()->Item(1)->SetNumFormat("0.00");

    // The argument says whether changes made under the lock are logged. Formatting goes on either
    // way, so "3" still becomes "3,00", while the event stays silent in both cases.
    grid->BeginUpdate(false);
    grid->SetStringCells(1, 1, "3");
    grid->EndUpdate();
    EXPECT_EQ(grid->Cells(1, 1), "3,00");
    EXPECT_EQ(grid->ChangedCells().Count(), 0);
    EXPECT_EQ(reports, 0);

    grid->BeginUpdate(true);
    grid->SetStringCells(1, 2, "4");
    grid->EndUpdate();
    EXPECT_EQ(grid->ChangedCells().Lines(), QStringList{"1;2"});
    EXPECT_EQ(reports, 0);

    grid->SetStringCells(1, 3, "5");
    // The two entries are "1;2" and "1;3". The write to row 1 was made without logging, and ending
    // the lock does not add it later.
    EXPECT_EQ(grid->ChangedCells().Count(), 2);
    EXPECT_EQ(reports, 1);
}

TEST_F(GridTest, EndUpdateAddsTheMissingEmptyRow) {
    grid->SetAutoAddNewRow(true);
    // The table was empty, so switching the automatic row on has already cut it to the title and
    // one row. EndUpdate has to catch up on the row check that the lock held back.
    grid->BeginUpdate(false);
    grid->SetStringCells(1, 1, "x");
    EXPECT_EQ(grid->RowCount(), 2);  // no automatic rows while locked
    grid->EndUpdate();
    EXPECT_EQ(grid->RowCount(), 3);
}

// ---- Validation of the whole table

TEST_F(GridTest, ValidationEndsOnTheFirstBadCellOfTheLastRowThatHasOne) {
    grid->SetRowCount(7);
    grid->Columns()->Item(2)->SetDataType(sgdNumber);
    grid->Columns()->Item(3)->SetDataType(sgdInteger);
    grid->Columns()->Item(3)->SetMaxValue(5);
    grid->SetCells(2, 1, "1");
    grid->SetCells(3, 1, "5");
    // The 5 in column 3 equals its maximum and passes, and the many empty cells are no error
    // either.
    EXPECT_TRUE(grid->ValidateAllData(true));
    EXPECT_EQ(grid->Row(), 1);

    grid->SetCells(2, 2, "x");
    grid->SetCells(3, 5, "6");
    grid->SetCells(2, 5, "y");
    EXPECT_FALSE(grid->ValidateAllData(false));
    EXPECT_EQ(grid->Row(), 1);
    // Only the call with true moves the current cell. Row 5 is the last row with errors, and there
    // column 2 with "y" comes before column 3, where 6 exceeds the maximum of 5.
    EXPECT_FALSE(grid->ValidateAllData(true));
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Row(), 5);
}

// ---- The automatic empty last row

class AutoRow : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        grid->SetRowCount(2);
        grid->SetAutoAddNewRow(true);
    }
};

TEST_F(AutoRow, WritingIntoTheLastRowAddsOneAndEmptyingItTakesItAway) {
    grid->SetEditText(2, 1, "a");
    EXPECT_EQ(grid->RowCount(), 3);
    // Row 1 is no longer the last row after the first write, so more typing in it adds nothing.
    grid->SetEditText(2, 1, "ab");
    EXPECT_EQ(grid->RowCount(), 3);
    grid->SetEditText(2, 1, "");
    EXPECT_EQ(grid->RowCount(), 2);
    grid->SetEditText(2, 1, "");
    EXPECT_EQ(grid->RowCount(), 2);
}

TEST_F(AutoRow, TheCheckTrimsEmptyRowsToOneAndNeverBelowTheFixedRowsPlusOne) {
    grid->SetAutoAddNewRow(false);
    grid->SetRowCount(6);
    grid->SetCells(1, 2, "x");
    grid->SetAutoAddNewRow(true);
    // Title, rows 1 and 2 and one empty row make 4. Row 1 is empty too, but it lies above a filled
    // row and has to stay.
    EXPECT_EQ(grid->RowCount(), 4);
    // SetCells does not trigger the row check, so the test calls it itself. The result is the
    // title and one empty row, and a further step then returns false.
    grid->SetCells(1, 2, "");
    grid->CheckAutoAddNewRow();
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_FALSE(grid->AutoAddRowStep());
}

TEST_F(AutoRow, BlankTextInTheFixedColumnLeavesTheRowEmpty) {
    grid->SetEditText(0, 1, "fixed");
    EXPECT_EQ(grid->RowCount(), 2);
    grid->SetEditText(1, 1, "  ");
    EXPECT_EQ(grid->RowCount(), 2);
}

struct EmptyRowCase {
    const char* name;
    int row;
    bool skipFixedCol;
    int columnGroup;
    bool empty;
};

TEST_F(GridTest, EmptyRows) {
    grid->SetCells(0, 1, "fixed only");
    grid->SetCells(1, 2, " \t ");
    grid->Columns()->Item(4)->SetButtonStyle(sgbCheckbox);
    grid->SetCells(4, 3, "0");
    grid->Columns()->Item(2)->SetColumnGroup(1);
    grid->Columns()->Item(3)->SetColumnGroup(2);
    grid->SetCells(3, 4, "group two");
    // Column group 0 asks about all columns, another number just about the columns of that group:
    // the text in row 4 belongs to group 2, so group 1 finds the row empty. An unticked box holds
    // "0" and counts as content. A row outside the table is simply empty and raises nothing.
    const EmptyRowCase cases[] = {
        {"text in the fixed column only", 1, true, 0, true},
        {"text in the fixed column counted", 1, false, 0, false},
        {"spaces and tabs only", 2, true, 0, true},
        {"an unticked check box", 3, true, 0, false},
        {"text in another group", 4, true, 1, true},
        {"text in the group", 4, true, 2, false},
        {"a title row", 0, false, 0, true},
        {"beyond the last row", 5, true, 0, true},
        {"a negative row", -1, true, 0, true},
    };
    for (const EmptyRowCase& c : cases)
        EXPECT_EQ(grid->IsRowEmpty(c.row, c.skipFixedCol, c.columnGroup), c.empty) << c.name;
}

TEST_F(AutoRow, ClearingTheTableLeavesTheTitlesAndOneEmptyRow) {
    grid->SetAutoAddNewRow(false);
    grid->SetRowCount(11);
    for (int r = 0; r < 11; ++r)
        FillRow(r);
    grid->SetCells(0, 4, "fixed");
    grid->SetAutoAddNewRow(true);
    grid->SetCol(3);
    grid->SetRow(6);
    grid->ClearEntireTable(false);
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Cells(2, 0), "r0c2");
    EXPECT_EQ(grid->Cells(2, 1), "");
    EXPECT_EQ(grid->Cells(0, 4), "");  // beyond the rows that are left

    grid->ClearEntireTable(true);
    EXPECT_EQ(grid->Cells(2, 0), "");
}

TEST_F(GridTest, ClearingWithoutAutomaticRowsKeepsTheRowCount) {
    grid->SetRowCount(6);
    FillRow(3);
    // The grid itself serves as the object, so clearing has to drop the pointer without deleting
    // what it points to.
    grid->SetObjects(2, 3, grid.get());
    grid->ClearEntireTable(false);
    EXPECT_EQ(grid->RowCount(), 6);
    EXPECT_EQ(grid->Cells(2, 3), "");
    EXPECT_EQ(grid->Objects(2, 3), nullptr);
}

}  // namespace
