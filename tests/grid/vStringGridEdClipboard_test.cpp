/*
 * Exercises copying, pasting, clearing and file exchange of the string grid and compares the cell
 * texts afterwards. The Bulk fixture switches on editing and range selection and can read or fill
 * a row from column 1; TableFile adds a temporary folder on top. A copy or a clearing works on the
 * selected range, while a paste starts at the current cell, so tests set one or the other before
 * the call. Copied text also lands on the shared Clipboard, and a paste reads it from there unless
 * the test passes the text itself.
 */
#include "vStringGridEdFixture.h"

#include "platform/core/Exception.h"
#include "platform/gui/Clipboard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A grid of one fixed row and column, 4 data columns and 3 data rows, editable.
class Bulk : public GridTest {
protected:
    // The base SetUp has to run first, since the following lines already use grid. Options are
    // added with | so that those the grid starts with stay on.
    void SetUp() override {
        GridTest::SetUp();
        grid->SetColCount(5);
        grid->SetRowCount(4);
        grid->SetOptions(grid->Options() | goEditing);
        grid->SetOptionsEx(grid->OptionsEx() | dgSelectRange);
    }
    // Both corners belong to the range: 1, 1, 2, 2 selects two columns by two rows.
    void Select(int left, int top, int right, int bottom) {
        grid->SetSelectedRange(TGridRect{left, top, right, bottom});
    }
    // The list runs to the last column whatever its content, so with five columns a row gives four
    // entries and empty cells show up as empty strings.
    QStringList Row(int row, int from = 1) const {
        QStringList cells;
        for (int c = from; c < grid->ColCount(); ++c)
            cells.append(grid->Cells(c, row));
        return cells;
    }
    // Writes only as many cells as the list holds; cells to the right keep their text.
    void SetRow(int row, const QStringList& cells, int from = 1) {
        for (int i = 0; i < cells.size(); ++i)
            grid->SetCells(from + i, row, cells[i]);
    }
};

TEST_F(Bulk, CopiesTheRangeAsTableTextAndPastesItBack) {
    SetRow(1, {"a", "b"});
    SetRow(2, {"x\"y", ""});
    Select(1, 1, 2, 2);
    const QString text = grid->CopySelRange();
    // The quote inside x"y makes the whole cell quoted and is doubled. The empty cell leaves
    // nothing after its tab, and no line break follows the last row.
    EXPECT_EQ(text, "a\tb\r\n\"x\"\"y\"\t");
    EXPECT_EQ(Clipboard::AsText(), text);

    // From column 3, row 2 the two by two block ends exactly in the last column and row, so
    // nothing is dropped although the paste may not grow the grid.
    grid->SetCol(3);
    grid->SetRow(2);
    SetRow(3, {"", "", "old", "old"});
    grid->PasteSelRange(false);
    EXPECT_EQ(Row(2), QStringList({"x\"y", "", "a", "b"}));
    // The empty cell of the copied block overwrites "old" in column 4; an empty field is pasted
    // like any other.
    EXPECT_EQ(Row(3), QStringList({"", "", "x\"y", ""}));
    // The pasted block becomes the selected range.
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{3, 2, 4, 3}));
}

TEST_F(Bulk, CellsWithTabsAndLineBreaksRoundTrip) {
    // A tab, a line break and a lone quote would each break the table text if written bare, so
    // these cells depend on quoting; "plain" does not.
    SetRow(1, {"tab\there", "two\r\nlines", "\"", "plain"});
    grid->SetCol(1);
    grid->SetRow(1);
    Select(1, 1, 4, 1);
    const QString text = grid->CopySelRange();
    // The row is emptied first, so the texts found afterwards can only come from the paste.
    grid->ClearSelRange();
    EXPECT_EQ(Row(1), QStringList({"", "", "", ""}));
    grid->PasteSelRange(false, text);
    EXPECT_EQ(Row(1), QStringList({"tab\there", "two\r\nlines", "\"", "plain"}));
}

TEST_F(Bulk, PastesWhatASpreadsheetCopies) {
    // Rows end in CR LF, the last one too; a cell with a line break is quoted with an LF inside.
    grid->SetCol(1);
    grid->SetRow(1);
    // The bare LF inside the quoted cell is stored as CR LF, and each doubled quote becomes a
    // single one.
    grid->PasteSelRange(false, "Name\tNote\r\nAnn\t\"first line\nsecond \"\"quoted\"\"\"\r\n");
    EXPECT_EQ(Row(1), QStringList({"Name", "Note", "", ""}));
    EXPECT_EQ(Row(2), QStringList({"Ann", "first line\r\nsecond \"quoted\"", "", ""}));
    EXPECT_EQ(grid->RowCount(), 4);
}

TEST_F(Bulk, TheFirstRowShowsEmptyTitlesAsTheirCaptions) {
    grid->Columns()->Item(1)->SetTitleCaption("Class name");
    grid->SetCells(2, 0, "own");
    // The first argument adds the title row, where column 1 falls back to its caption and column 2
    // shows its own cell text. The second one, false here, leaves out fixed column 0, so each line
    // has four cells and three separators.
    EXPECT_EQ(grid->CopyEntireTable(true, false, u';'), "Class name;own;;\r\n;;;\r\n;;;\r\n;;;");
    EXPECT_EQ(grid->CopyEntireTable(false, false, u';'), ";;;\r\n;;;\r\n;;;");
}

TEST_F(Bulk, HiddenColumnsAreLeftOutUnlessAsked) {
    SetRow(1, {"a", "hidden", "c", "d"});
    grid->Columns()->Item(2)->SetVisible(false);
    Select(1, 1, 4, 1);
    EXPECT_EQ(grid->CopySelRange(), "a\tc\td");
    grid->SetCol(1);
    grid->SetRow(2);
    // The paste steps over hidden column 2 just as the copy did: 1, 2 and 3 go to columns 1, 3 and
    // 4.
    grid->PasteSelRange(false, "1\t2\t3");
    EXPECT_EQ(Row(2), QStringList({"1", "", "2", "3"}));

    grid->SetOptionsEx(grid->OptionsEx() | dgCopyPasteHiddenColumns);
    Select(1, 1, 4, 1);
    EXPECT_EQ(grid->CopySelRange(), "a\thidden\tc\td");
    // Row 1 is selected, yet the text lands in row 2, because the current cell is still column 1,
    // row 2. With the option on, 5 goes into the hidden column, and the 2 and 3 of the earlier
    // paste remain.
    grid->PasteSelRange(false, "4\t5");
    EXPECT_EQ(Row(2), QStringList({"4", "5", "2", "3"}));
}

// One paste at column 3, row 3 of a 5 by 4 grid. The expected rows and cols are totals that
// include the fixed ones: three lines reach row 5, which makes 6 rows, and three cells reach
// column 5, which makes 6 columns.
struct ExpandCase {
    const char* name;
    bool canExpand;
    const char* text;
    int rows;
    int cols;
};

TEST_F(Bulk, GrowsOnlyWhenAllowed) {
    const ExpandCase cases[] = {
        {"three lines into the last row", true, "1\r\n2\r\n3", 6, 5},
        {"lines beyond the last row dropped", false, "1\r\n2\r\n3", 4, 5},
        {"cells beyond the last column added", true, "1\t2\t3", 4, 6},
        {"cells beyond the last column dropped", false, "1\t2\t3", 4, 5},
    };
    for (const ExpandCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The size is set back for each case, since the one before may have grown the grid.
        grid->SetColCount(5);
        grid->SetRowCount(4);
        grid->SetCol(3);
        grid->SetRow(3);
        grid->PasteSelRange(c.canExpand, c.text);
        EXPECT_EQ(grid->RowCount(), c.rows);
        EXPECT_EQ(grid->ColCount(), c.cols);
        // The column objects have to keep step with the column count, also when the paste adds a
        // column.
        EXPECT_EQ(grid->Columns()->Count(), c.cols);
        EXPECT_EQ(grid->Cells(3, 3), "1");
    }
    // The last case had room for 1 and 2 in columns 3 and 4 and dropped the 3.
    EXPECT_EQ(grid->Cells(4, 3), "2");
}

TEST_F(Bulk, TheAutomaticRowDoesNotGrowAPasteThatMayNot) {
    grid->Columns()->Item(1)->SetDataType(sgdNumber);
    SetRow(1, {"1"});
    grid->SetAutoAddNewRow(true);
    // Rows 2 and 3 were both empty, and the automatic row keeps just one empty row at the end, so
    // four rows shrink to three.
    ASSERT_EQ(grid->RowCount(), 3);
    grid->SetCol(1);
    grid->SetRow(2);
    // Only row 2 is there to take text, so 3 and 4 are dropped. Filling it then brings a new
    // automatic row, which makes four rows, and that row must stay empty.
    grid->PasteSelRange(false, "2\r\n3\r\n4");
    EXPECT_EQ(grid->Cells(1, 2), "2");
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cells(1, 3), "");
}

TEST_F(Bulk, PasteCleansByTypeAsksEditPermissionAndFinishesCells) {
    grid->Columns()->Item(1)->SetDataType(sgdNumber);
    grid->Columns()->Item(1)->SetNumFormat("0.00");
    grid->Columns()->Item(3)->SetReadOnly(true);
    grid->Columns()->Item(4)->SetButtonStyle(sgbCheckbox);
    QList<QPoint> finished;
    grid->OnFinishCellEditing = [&](QObject*, int col, int row) { finished.append(QPoint(col, row)); };
    // Refuses the single cell in column 2, row 2, which is where "no" would land.
    grid->OnCanEdit = [](QObject*, int col, int row, bool& canEdit) { canEdit = !(col == 2 && row == 2); };
    grid->SetCol(1);
    grid->SetRow(1);
    grid->PasteSelRange(false, " 1 234,5 \t t \tro\t1\r\n7\tno");
    // The number loses its blanks and is formatted to two decimals, while the text column keeps
    // the blanks of " t ". The read-only and the check box column take nothing.
    EXPECT_EQ(Row(1), QStringList({"1234,50", " t ", "", ""}));
    EXPECT_EQ(Row(2), QStringList({"7,00", "", "", ""}));
    // Only the three cells that were written are reported, row by row; refused cells are not.
    EXPECT_EQ(finished, QList<QPoint>({{1, 1}, {2, 1}, {1, 2}}));
    EXPECT_TRUE(grid->IsCellChanged(2, 1));
}

// Date and time cells lose their blanks, but a date and a time keep one between them.
TEST_F(Bulk, PastedDatesAndTimesKeepOneBlankBetweenThem) {
    grid->Columns()->Item(1)->SetDataType(sgdDateTime);
    // In this format nn stands for the minutes, since mm is the month.
    grid->Columns()->Item(1)->SetNumFormat("yyyy-mm-dd hh:nn");
    grid->Columns()->Item(2)->SetDataType(sgdDate);
    grid->Columns()->Item(2)->SetNumFormat("yyyy-mm-dd");
    grid->SetCol(1);
    grid->SetRow(1);
    grid->PasteSelRange(false, " 2024-03-01  09:30 \t 2024-03-02 ");
    EXPECT_EQ(Row(1).mid(0, 2), QStringList({"2024-03-01 09:30", "2024-03-02"}));
}

TEST_F(Bulk, PasteGeneralEventsCanStopIt) {
    QList<TvStringGridEdGeneralEventType> events;
    bool refuse = true;
    grid->OnGeneralEvent = [&](QObject*, TvStringGridEdGeneralEventType type, TvStringGridEdGeneralEventRec&,
                               bool& continueEvent) {
        events.append(type);
        // refuse is captured by reference, so the test can change the answer between the two
        // pastes. A refused paste reports only the event before it, which is why three events are
        // expected and not four.
        if (type == gePasteDataBefore)
            continueEvent = !refuse;
    };
    grid->PasteSelRange(false, "x");
    EXPECT_EQ(grid->Cells(1, 1), "");
    refuse = false;
    grid->PasteSelRange(false, "x");
    EXPECT_EQ(grid->Cells(1, 1), "x");
    EXPECT_EQ(events, QList<TvStringGridEdGeneralEventType>(
                          {gePasteDataBefore, gePasteDataBefore, gePasteDataAfter}));
}

TEST_F(Bulk, PastesNothingWithoutEditingOrWithRowSelect) {
    for (TGridOptions options : {TGridOptions(), TGridOptions(goEditing | goRowSelect)}) {
        grid->SetOptions(options);
        // Four lines from row 1 would need a fifth row. Growing is allowed here, so a count of
        // four shows that the paste did not start at all.
        grid->PasteSelRange(true, "x\r\ny\r\nz\r\nw");
        EXPECT_EQ(grid->Cells(1, 1), "");
        EXPECT_EQ(grid->RowCount(), 4);
    }
}

TEST_F(Bulk, AnOpenEditorDoesNotWriteItsOldTextOverThePaste) {
    grid->SetOptions(grid->Options() | goAlwaysShowEditor);
    grid->SetCells(1, 1, "old");
    grid->SetCol(1);
    grid->SetRow(1);
    grid->ShowEditor();
    ASSERT_TRUE(grid->EditorMode());
    // The editor was opened on "old". Closing it after the paste must not write that text back
    // into the cell.
    grid->PasteSelRange(false, "new");
    grid->HideEditor();
    EXPECT_EQ(grid->Cells(1, 1), "new");
}

TEST_F(Bulk, TheClipboardIsPastedWhenNoTextIsGiven) {
    Clipboard::SetAsText("from\tclipboard");
    grid->PasteSelRange(false);
    EXPECT_EQ(Row(1), QStringList({"from", "clipboard", "", ""}));
    // The whole-table paste starts at column 0, row 0 and so fills fixed cells too, while the
    // paste before it began at the current cell, column 1, row 1.
    grid->PasteEntireTable(false);
    EXPECT_EQ(grid->Cells(0, 0), "from");
    EXPECT_EQ(grid->Cells(1, 0), "clipboard");
}

TEST_F(Bulk, ClearingSparesCellsThatMayNotBeEdited) {
    for (int r = 1; r < 4; ++r)
        SetRow(r, {"a", "b", "1", "d"});
    grid->Columns()->Item(2)->SetReadOnly(true);
    grid->Columns()->Item(3)->SetButtonStyle(sgbCheckbox);
    grid->Columns()->Item(4)->SetVisible(false);
    Select(1, 1, 4, 2);
    grid->ClearSelRange();
    // The read-only and the check box column keep their text, but hidden column 4 is cleared,
    // although a copy would leave it out by default.
    EXPECT_EQ(Row(1), QStringList({"", "b", "1", ""}));
    EXPECT_EQ(Row(2), QStringList({"", "b", "1", ""}));
    EXPECT_EQ(Row(3), QStringList({"a", "b", "1", "d"}));
    EXPECT_TRUE(grid->IsCellChanged(4, 2));
}

TEST_F(Bulk, ClearingTheLastRowsLetsTheAutomaticRowGo) {
    for (int r = 1; r < 4; ++r)
        SetRow(r, {"a"});
    grid->SetAutoAddNewRow(true);
    // All three data rows are filled, so the automatic row comes as a fifth one.
    ASSERT_EQ(grid->RowCount(), 5);
    Select(1, 3, 4, 3);
    grid->ClearSelRange();
    // Rows 3 and 4 are now both empty, and one of them is enough.
    EXPECT_EQ(grid->RowCount(), 4);
}

class TableFile : public Bulk {
protected:
    QString Path(const char* name) const { return QDir(dir.path()).filePath(name); }
    // The folder is created anew for each test and removed with its files when the fixture is
    // destroyed.
    QTemporaryDir dir;
};

TEST_F(TableFile, SavesTheWholeTableAndLoadsItIntoAnotherGrid) {
    grid->SetCells(1, 0, "Name");
    // The line break and the semicolon, which is also the separator used here, survive the file
    // only if these cells are quoted.
    SetRow(1, {"Grüße", "two\r\nlines", "a;b", ""});
    SetRow(2, {"€", "", "", "x"});
    grid->SaveToFile(Path("t.csv"), std::nullopt, u';');
    EXPECT_EQ(Clipboard::AsText(), grid->CopyEntireTable(true, true, u';'));

    TTestGrid other(nullptr);
    // Three columns and two rows are fewer than the saved five by four, so loading has to grow
    // this grid, which the true argument allows.
    other.SetColCount(3);
    other.SetRowCount(2);
    other.LoadFromFile(Path("t.csv"), true, std::nullopt, u';');
    EXPECT_EQ(other.ColCount(), 5);
    EXPECT_EQ(other.RowCount(), 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(other.Cells(c, r), grid->Cells(c, r)) << c << "," << r;
}

TEST_F(TableFile, WritesInTheEncodingAskedOrOneThatKeepsEveryCharacter) {
    SetRow(1, {"é"});
    grid->SaveToFile(Path("ansi.txt"), TEncoding::ANSI(), u'\t');
    grid->SaveToFile(Path("auto.txt"), std::nullopt, u'\t');
    QFile ansi(Path("ansi.txt"));
    ASSERT_TRUE(ansi.open(QIODevice::ReadOnly));
    // The leading CR LF ends the title row. Then come the empty fixed cell with its tab, é as the
    // single byte E9, and three tabs for the empty cells after it.
    EXPECT_TRUE(ansi.readAll().contains("\r\n\t\xE9\t\t\t\r\n"));
    SetRow(1, {"ж"});
    grid->SaveToFile(Path("auto.txt"), std::nullopt, u'\t');
    QFile utf8(Path("auto.txt"));
    ASSERT_TRUE(utf8.open(QIODevice::ReadOnly));
    // EF BB BF is the UTF-8 byte order mark.
    EXPECT_TRUE(utf8.readAll().startsWith("\xEF\xBB\xBF"));
}

TEST_F(TableFile, AFileThatCannotBeReadOrWrittenNamesItself) {
    const QString missing = Path("missing.txt");
    try {
        grid->LoadFromFile(missing, false, std::nullopt, u'\t');
        // Reached only if the call returns, so a missing exception fails the test instead of
        // passing unnoticed.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(missing));
    }
    // The folders in this path do not exist, so the file cannot be opened for writing.
    const QString unwritable = Path("no/such/folder/t.txt");
    try {
        grid->SaveToFile(unwritable, std::nullopt, u'\t');
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(unwritable));
    }
}

}  // namespace
