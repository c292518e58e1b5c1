/*
 * Drives the month calendar that drops down from a date cell's editor. Each test starts with the
 * editor open on a date-time cell, opens the calendar by key or button, moves or clicks, and then
 * compares the calendar, the editor's text and the cell. Moving about changes only the calendar; a
 * click on a day or Enter carries the day into the cell, while other ways of closing drop it.
 */
#include "vStringGridEdFixture.h"

#include "grid/vPopupMonthCalendar.h"
#include "grid/vStringGridEdColumn.h"

#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QTableView>
#include <QTest>

namespace {

// A date-time cell (1, 1) holding 5 November 2023, 14:30, with its editor open.
class Calendar : public ShownGridTest {
protected:
    // The base class comes first because it provides the grid. Type and format are set before the
    // text and before the editor opens. If the assertion fails here, the test's body is not run.
    void SetUp() override {
        ShownGridTest::SetUp();
        grid->Column(1)->SetButtonStyle(sgbDateTimePicker);
        grid->Column(1)->SetDataType(sgdDateTime);
        grid->Column(1)->SetNumFormat("dd.mm.yyyy hh:nn");
        grid->SetCells(1, 1, "05.11.2023 14:30");
        Edit(1, 1);
        ASSERT_TRUE(EditorShown());
    }
    TvPopupMonthCalendar* Popup() const { return Editor()->PopupCalendar(); }
    bool CalendarShown() const { return Popup()->IsShown() && Popup()->isVisible(); }
    // Clicks the day of the month shown, as a user does.
    void ClickDay(int day) {
        // The calendar widget keeps its days in an inner table view, and the click has to go to
        // that view's viewport.
        auto* view = Popup()->Calendar()->findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        const QAbstractItemModel* model = view->model();
        bool inMonth = false;
        for (int row = 0; row < model->rowCount(); ++row)
            for (int col = 0; col < model->columnCount(); ++col) {
                const QModelIndex index = model->index(row, col);
                const int shown = model->data(index).toInt();
                // The sheet also shows days of the months on either side. Matching starts at the
                // first 1, so a search for 30 passes over 30 October and stops at 30 November.
                inMonth = inMonth || shown == 1;
                if (inMonth && shown == day) {
                    const QPoint at = view->visualRect(index).center();
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                    return;
                }
            }
        FAIL() << "no day " << day;
    }
};

TEST_F(Calendar, OpensOnTheDayOfTheCellBelowIt) {
    Key(Qt::Key_F4);
    ASSERT_TRUE(CalendarShown());
    EXPECT_EQ(Popup()->Calendar()->selectedDate(), QDate(2023, 11, 5));
    EXPECT_EQ(Popup()->size(), Popup()->sizeHint()) << "the whole month shows";
    EXPECT_EQ(Popup()->mapToGlobal(QPoint(0, 0)), Editor()->mapToGlobal(QPoint(0, Editor()->height())));
    EXPECT_EQ(QApplication::focusWidget(), Editor());
    EXPECT_FALSE(Popup()->isActiveWindow());
}

// Where the locale's date separator is a blank (C.UTF-8), a date typed in the column's own format
// is still the date the calendar opens on.
TEST_F(Calendar, OpensOnADateTypedInTheColumnsFormat) {
    // Works on a copy of the settings and changes the separator alone; the column's own format
    // still writes its dashes.
    TFormatSettings blanks = FormatSettings();
    blanks.DateSeparator = u' ';
    SetFormatSettings(blanks);
    grid->Column(2)->SetButtonStyle(sgbDateTimePicker);
    grid->Column(2)->SetDataType(sgdDate);
    grid->Column(2)->SetNumFormat("yyyy-mm-dd");
    Edit(2, 1);
    Type("2024-05-06");
    EXPECT_EQ(Editor()->Text(), "2024-05-06");
    Key(Qt::Key_F4);
    ASSERT_TRUE(CalendarShown());
    EXPECT_EQ(Popup()->Calendar()->selectedDate(), QDate(2024, 5, 6));
}

TEST_F(Calendar, AClickedDayKeepsTheTimeOfTheCell) {
    QTest::mouseClick(Editor(), Qt::LeftButton, Qt::NoModifier, Editor()->ButtonRect().ToQRect().center());
    ASSERT_TRUE(CalendarShown());
    ClickDay(7);
    EXPECT_FALSE(CalendarShown());
    // Only the date part changes, from 05 to 07. The new text is also left selected in the editor.
    EXPECT_EQ(Editor()->Text(), "07.11.2023 14:30");
    EXPECT_EQ(Editor()->selectedText(), "07.11.2023 14:30");
    EXPECT_EQ(grid->Cells(1, 1), "07.11.2023 14:30");
    EXPECT_EQ(QApplication::focusWidget(), Editor());
}

TEST_F(Calendar, ArrowKeysMoveTheDayAndEnterTakesIt) {
    Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(CalendarShown());
    // Right adds a day and Down a week: 5 + 1 + 1 + 7 gives the 14th.
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    EXPECT_EQ(Editor()->Text(), "05.11.2023 14:30") << "moving in the calendar writes nothing yet";
    Key(Qt::Key_Return);
    EXPECT_FALSE(CalendarShown());
    EXPECT_EQ(grid->Cells(1, 1), "14.11.2023 14:30");
}

TEST_F(Calendar, EscapeATypedCharacterOrF4CloseWithoutTakingTheDay) {
    Key(Qt::Key_F4);
    Key(Qt::Key_Left);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(CalendarShown());
    EXPECT_TRUE(EditorShown()) << "Escape closes the calendar, not the editor";
    Key(Qt::Key_F4);
    // Each round moves to another day first, so a day taken by mistake would change the cell.
    Key(Qt::Key_Left);
    Key(Qt::Key_F4);
    EXPECT_FALSE(CalendarShown());
    Key(Qt::Key_F4);
    Key(Qt::Key_Left);
    Key(Qt::Key_End);
    // The character goes on to the editor as well as closing the calendar: End has put the caret
    // behind the text, so the 9 follows 14:30.
    Type("9");
    EXPECT_FALSE(CalendarShown());
    EXPECT_EQ(grid->Cells(1, 1), "05.11.2023 14:309");
}

TEST_F(Calendar, ADateCellGetsTheDayAlone) {
    grid->Column(2)->SetButtonStyle(sgbDateTimePicker);
    grid->Column(2)->SetDataType(sgdDate);
    Key(Qt::Key_Escape);
    Edit(2, 1);
    Key(Qt::Key_F4);
    // This holds only while the clock the grid uses stands at 15 March 2024.
    EXPECT_EQ(Popup()->Calendar()->selectedDate(), QDate(2024, 3, 15)) << "an empty cell opens on today";
    Key(Qt::Key_Up);
    Key(Qt::Key_Return);
    // Up goes back a week, from 15 to 8, and a column of type date writes no time.
    EXPECT_EQ(grid->Cells(2, 1), "08.03.2024");
}

}  // namespace
