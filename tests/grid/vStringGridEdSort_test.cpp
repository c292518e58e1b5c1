/*
 * Checks how the string grid orders its rows and how it fits column widths to their text. The sort
 * tests fill column 1 with values and column 2 with starting row numbers, call SortData and read
 * the columns back from row 1 on, which shows both the order and the movement of whole rows. The
 * cells keep the text they are given, so the comparison itself has to read thousands marks,
 * decimal commas and dates. The width tests fix the grid's size and font first, because the
 * expected pixels depend on both.
 */
#include "vStringGridEdFixture.h"

#include "dialogs/vdlg.h"

#include <QFontMetrics>
#include <QLocale>

namespace {

// Column 1 holds the sort values, column 2 says which row each one started in.
class Sort : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        grid->SetColCount(3);
    }
    void Fill(const QStringList& values, TvStringGridEdDataType type, const QString& format = QString()) {
        grid->Columns()->Item(1)->SetDataType(type);
        grid->Columns()->Item(1)->SetNumFormat(format);
        grid->SetRowCount(int(values.size()) + 1);
        for (int i = 0; i < values.size(); ++i) {
            grid->SetCells(1, i + 1, values[i]);
            grid->SetCells(2, i + 1, QString::number(i + 1));
        }
    }
    QStringList Column(int col) const {
        QStringList cells;
        for (int r = 1; r < grid->RowCount(); ++r)
            cells.append(grid->Cells(col, r));
        return cells;
    }
};

struct SortCase {
    const char* name;
    TvStringGridEdDataType type;
    const char* format;
    QStringList values;
    bool desc;
    QStringList sorted;
};

TEST_F(Sort, OrdersByTheColumnsDataTypeWithEmptyCellsLast) {
    // Several lists would come out differently in plain text order. "1.000" is read as 1000 and
    // follows 300, and 15.01.2024 comes before 01.02.2024. Empty cells end up last whether the
    // order is up or down.
    const SortCase cases[] = {
        {"numbers up", sgdNumber, "", {"10", "9", "", "100"}, false, {"9", "10", "100", ""}},
        {"numbers down", sgdNumber, "", {"10", "9", "", "100"}, true, {"100", "10", "9", ""}},
        {"thousands marks", sgdInteger, "", {"1.000", "20", "300"}, false, {"20", "300", "1.000"}},
        {"decimal commas", sgdNumber, "", {"2,5", "-1", "2,25"}, false, {"-1", "2,25", "2,5"}},
        {"dates by format",
         sgdDate,
         "dd.mm.yyyy",
         {"01.02.2024", "15.01.2024", "", "31.12.2023"},
         false,
         {"31.12.2023", "15.01.2024", "01.02.2024", ""}},
        {"times", sgdTime, "", {"10:30", "09:15", "23:00"}, true, {"23:00", "10:30", "09:15"}},
        {"texts",
         sgdText,
         "",
         {"pear", "Apple", "apple", "", "banana"},
         false,
         {"apple", "Apple", "banana", "pear", ""}},
    };
    // By code points "Apple" (A is 65) would come before "apple" (a is 97), so the text case needs
    // the rules of a language. The default locale holds for the whole process.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.values, c.type, c.format);
        grid->SortData(1, c.desc, false);
        EXPECT_EQ(Column(1), c.sorted);
    }
    // EXPECT_EQ does not leave the test, so this line is reached after a mismatch too and later
    // tests get the C locale.
    QLocale::setDefault(QLocale::c());
}

TEST_F(Sort, RowsMoveAsAWholeAndTheSortColumnBecomesCurrent) {
    Fill({"b", "c", "a"}, sgdText);
    grid->SetRowHeights(3, 40);
    grid->SortData(1, false, true);
    // Rows 1, 2, 3 held b, c, a, so a brings its 3 to the top, followed by b with 1 and c with 2.
    EXPECT_EQ(Column(2), QStringList({"3", "1", "2"}));
    // A row height belongs to the position: row 3 now holds c and is still 40 high.
    EXPECT_EQ(grid->RowHeights(3), 40);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{1, 1, 1, 1}));
    EXPECT_TRUE(grid->ChangedCells().IsEmpty());
}

TEST_F(Sort, TheAutomaticRowStaysLast) {
    grid->SetOptions(grid->Options() | goEditing);
    Fill({"b", "a"}, sgdText);
    grid->SetAutoAddNewRow(true);
    ASSERT_EQ(grid->RowCount(), 4);
    grid->SortData(1, true, false);
    EXPECT_EQ(Column(1), QStringList({"b", "a", ""}));
    grid->SortData(1, false, false);
    EXPECT_EQ(Column(1), QStringList({"a", "b", ""}));
    EXPECT_EQ(grid->RowCount(), 4);
}

TEST_F(Sort, NumbersThatDoNotConvertStayWhereTheyFallAndAColumnOutsideSortsNothing) {
    Fill({"3", "x", "1"}, sgdNumber);
    grid->SortData(1, false, false);
    const QStringList sorted = Column(1);
    // Where "x" lands is left open; what counts is that the readable numbers around it keep their
    // order.
    EXPECT_LT(sorted.indexOf("1"), sorted.indexOf("3"));
    grid->SetCol(2);
    grid->SortData(7, false, false);
    EXPECT_EQ(Column(1), sorted);
    EXPECT_EQ(grid->Col(), 2);
}

TEST_F(Sort, CompareCellValuesPutsEmptyLastInBothDirections) {
    const TvStringGridEdColumn* column = grid->Columns()->Item(1);
    // The sign for an empty value follows the direction: 1 with direction 1, -1 with direction -1.
    // A descending result therefore has to be reversed by whoever uses it, or the empty cell would
    // come first.
    EXPECT_EQ(grid->CompareCellValues("", "a", 1, column), 1);
    EXPECT_EQ(grid->CompareCellValues("", "a", -1, column), -1);
    EXPECT_EQ(grid->CompareCellValues("a", "", -1, column), 1);
    EXPECT_EQ(grid->CompareCellValues("same", "same", 1, column), 0);
}

// A descendant orders rows its own way through the virtual comparison the sort uses.
class ShortestFirstGrid : public TTestGrid {
public:
    using TTestGrid::TTestGrid;

protected:
    int CompareCellValues(const QString& Value1, const QString& Value2, int Direction,
                          const TvStringGridEdColumn* Column) const override {
        // Length decides first, and the inherited comparison settles ties such as "a" and "b". The
        // length part gives the same sign for either Direction.
        if (Value1.size() != Value2.size())
            return Value1.size() < Value2.size() ? -1 : 1;
        return TTestGrid::CompareCellValues(Value1, Value2, Direction, Column);
    }
};

TEST(SortOverride, ADescendantsComparisonDecidesTheOrder) {
    ShortestFirstGrid grid(nullptr);
    grid.SetColCount(2);
    const QStringList values{"ccc", "a", "bb", "aaaa", "b"};
    grid.SetRowCount(int(values.size()) + 1);
    for (int i = 0; i < values.size(); ++i)
        grid.SetCells(1, i + 1, values[i]);
    grid.SortData(1, false, false);
    QStringList sorted;
    for (int r = 1; r < grid.RowCount(); ++r)
        sorted << grid.Cells(1, r);
    EXPECT_EQ(sorted, (QStringList{"a", "b", "bb", "ccc", "aaaa"}));
    // Row 1 now holds "a", row 5 "aaaa" and row 3 "bb". Text order would put "aaaa" before "bb",
    // so the positive result below shows that the override is used.
    EXPECT_LT(grid.CompareRows(1, 1, 1, 5), 0);
    EXPECT_GT(grid.CompareRows(1, 5, 1, 3), 0);
}

TEST_F(Sort, LongTablesReportProgressAndCanBeAborted) {
    QStringList values;
    // 7919 and 3000 share no factor, so this yields each number from 0 to 2999 once, in mixed
    // order: 0, 1919, 838 and so on.
    for (int i = 0; i < 3000; ++i)
        values.append(QString::number((i * 7919) % 3000));
    Fill(values, sgdInteger);
    grid->SetOptionsEx(grid->OptionsEx() | dgSortShowProgress);
    QStringList actions;
    bool sawWindow = false;
    grid->OnProgress = [&](QObject*, const QString& action, double percent, bool& aborted) {
        actions.append(action);
        sawWindow = sawWindow || InfoWindow();
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
        // The abort is asked for in call 50. One closing call with "end" must still follow, which
        // makes 51 in all.
        if (actions.size() == 50)
            aborted = true;
    };
    grid->SortData(1, false, false);
    EXPECT_TRUE(sawWindow);
    EXPECT_EQ(InfoWindow(), nullptr);
    EXPECT_EQ(actions.size(), 51);
    EXPECT_EQ(actions.back(), "end");

    actions.clear();
    grid->OnProgress = [&](QObject*, const QString& action, double, bool&) { actions.append(action); };
    grid->SortData(1, false, false);
    EXPECT_GT(actions.size(), 1);
    QStringList sorted = Column(1);
    for (int i = 1; i < sorted.size(); ++i)
        ASSERT_LE(sorted[i - 1].toInt(), sorted[i].toInt()) << i;
}

class AutoFit : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        grid->SetBounds(0, 0, 600, 200);
        grid->Font()->SetName("DejaVu Sans");
        grid->Font()->SetHeight(-12);
    }
    int TextWidth(const QString& text) const {
        return QFontMetrics(grid->Columns()->Item(1)->Font()->ToQFont()).horizontalAdvance(text);
    }
};

TEST_F(AutoFit, FitsTheWidestTextWithinTwoThirdsOfTheGrid) {
    grid->SetCells(1, 1, "short");
    grid->SetColumnAutoFit(1);
    // "short" needs less than 40 pixels, so the lower bound of 40 applies, and 12 are added on
    // top. At the other end, 600 * 2 / 3 = 400 is the bound before the same 12.
    EXPECT_EQ(grid->Columns()->Item(1)->Width(), 40 + 12);
    grid->SetCells(1, 2, "a somewhat longer text");
    grid->SetColumnAutoFit(1);
    EXPECT_EQ(grid->Columns()->Item(1)->Width(), TextWidth("a somewhat longer text") + 12);
    EXPECT_EQ(grid->ColWidths(1), grid->Columns()->Item(1)->Width());
    grid->SetCells(1, 3, QString(400, u'w'));
    grid->SetColumnAutoFit(1);
    EXPECT_EQ(grid->Columns()->Item(1)->Width(), 600 * 2 / 3 + 12);
}

TEST_F(AutoFit, TheGeneralEventMayChangeOrRefuseTheWidth) {
    grid->OnGeneralEvent = [](QObject*, TvStringGridEdGeneralEventType type,
                              TvStringGridEdGeneralEventRec& rec, bool& continueEvent) {
        if (type != geSetColumnWidth)
            return;
        // Column 2 is refused and keeps its 90, although its ParamValue is doubled as well. For
        // column 1 the event gets 40 and returns 80; the 12 come afterwards, giving 92.
        continueEvent = rec.Col != 2;
        rec.ParamValue = rec.ParamValue.toInt() * 2;
    };
    grid->SetColumnsAutoFit();
    EXPECT_EQ(grid->Columns()->Item(1)->Width(), 40 * 2 + 12);
    EXPECT_EQ(grid->Columns()->Item(2)->Width(), 90);
    grid->SetColumnAutoFit(0);
    EXPECT_EQ(grid->Columns()->Item(0)->Width(), 90);
}

TEST_F(AutoFit, DataWidthCountsCharactersOfTheDataRows) {
    grid->SetCells(1, 0, QString(30, u't'));
    grid->SetCells(1, 2, QString(12, u'x'));
    grid->SetCells(1, 4, QString(20, u'y'));
    EXPECT_EQ(grid->GetColumnDataWidth(1, 0), 20);
    // The second argument limits the rows looked at: with 3, the 20 characters in row 4 are left
    // out and the 12 in row 2 win. With 0 there is no such limit, and the title's 30 characters do
    // not count either way.
    EXPECT_EQ(grid->GetColumnDataWidth(1, 3), 12);
    EXPECT_EQ(grid->GetColumnDataWidth(2, 0), 10);
    EXPECT_EQ(grid->GetColumnDataWidth(9, 0), -1);
}

}  // namespace
