/*
 * Drives the editor that opens over a cell with the key and mouse events a user would cause, and
 * compares what it shows with what the cell holds. Edit makes a cell current and presses F2; Type
 * and Key then send to whichever widget has the focus, so a test also fails when the focus is in
 * the wrong place. The grid's own editor passes its text on to the cell while typing goes on,
 * whereas an editor supplied by the application hands its value over only when it is accepted or
 * the cell is left.
 */
#include "vStringGridEdFixture.h"

#include "CaseName.h"
#include "grid/vStringGridEdColumn.h"
#include "grid/vStringGridEdInplaceEdit.h"
#include "platform/grid/GridLook.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/TBitmap.h"

#include <QImage>
#include <QTest>
#include <QWheelEvent>
#include <vector>

namespace {

using EditorStyles = ShownGridTest;

// The button's centre, where a user clicks it.
QPoint ButtonCentre(TvStringGridEdInplaceEdit* editor) {
    // The rectangle is in the editor's own coordinates, which is what mouse events sent to the
    // editor need.
    return editor->ButtonRect().ToQRect().center();
}

// ---- Ellipsis buttons

TEST_F(EditorStyles, F4AltDownAndAClickOnTheButtonEachReportTheEllipsisOnce) {
    grid->Column(2)->SetButtonStyle(sgbEllipsis);
    std::vector<TGridCoord> clicks;
    grid->OnEllipsisClicked = [&](QObject* sender, int col, int row) {
        EXPECT_EQ(sender, grid.get());
        clicks.push_back({col, row});
    };
    Edit(2, 3);
    ASSERT_TRUE(EditorShown());
    ASSERT_FALSE(Editor()->ButtonRect().IsEmpty());
    Key(Qt::Key_F4);
    EXPECT_EQ(clicks.size(), 1u);
    Key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(clicks.size(), 2u);
    QTest::mouseClick(Editor(), Qt::LeftButton, Qt::NoModifier, ButtonCentre(Editor()));
    EXPECT_EQ(clicks.size(), 3u);
    // The count goes from 3 to 4: the first click of the pair reports, the second press and its
    // release add nothing.
    DoubleClick(Editor(), ButtonCentre(Editor()));
    EXPECT_EQ(clicks.size(), 4u) << "the second press of a double-click does nothing more";
    EXPECT_EQ(clicks.back(), (TGridCoord{2, 3}));
    EXPECT_TRUE(Editor()->hasFocus());
}

TEST_F(EditorStyles, AReleaseAwayFromTheButtonIsNoClick) {
    grid->Column(1)->SetButtonStyle(sgbEllipsis);
    int clicks = 0;
    grid->OnEllipsisClicked = [&](QObject*, int, int) { ++clicks; };
    Edit(1, 1);
    // Pressing only marks the button as pressed. The report depends on the release, and (3, 3)
    // lies at the other end of the editor, so neither event counts as a click.
    QTest::mousePress(Editor(), Qt::LeftButton, Qt::NoModifier, ButtonCentre(Editor()));
    EXPECT_TRUE(Editor()->ButtonPressed());
    QTest::mouseRelease(Editor(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(clicks, 0);
}

// An application that asks for no frame and gives no glyph gets three dots on the editor's own
// background, in a button of standard width.
TEST_F(EditorStyles, AnEllipsisButtonWithoutFrameShowsThreeDots) {
    grid->Column(1)->SetButtonStyle(sgbEllipsis);
    grid->OnGetEllipsisButtonFormat = [](QObject*, int, int, int& width, TBitmap*& glyph) {
        // A width of 0 stands for the standard width, that of a scroll bar, and a null glyph for
        // the dots the editor draws itself.
        width = 0;
        glyph = nullptr;
    };
    Edit(1, 1);
    Editor()->repaint();
    const TRect button = Editor()->ButtonRect();
    EXPECT_EQ(button.Width(), GridLook::ScrollBarWidth(Editor()));
    const QImage image = Editor()->grab().toImage();
    const QColor background = image.pixelColor(button.Left + 1, 1);
    EXPECT_EQ(background, ToQColor(clWindow)) << "no raised frame";
    // Scans one line of pixels just above the button's middle and counts the changes from light to
    // dark, so a dot several pixels wide counts once: light, dark, dark, light, dark would be two
    // runs.
    const int y = button.Top + button.Height() / 2 - 1;
    int darkRuns = 0;
    bool inDark = false;
    for (int x = button.Left; x < button.Right; ++x) {
        const bool dark = image.pixelColor(x, y).lightness() < 60;
        if (dark && !inDark)
            ++darkRuns;
        inDark = dark;
    }
    EXPECT_EQ(darkRuns, 3);
}

// ---- Date shortcuts and separators

struct DateKeyCase {
    // The characters in typed are sent one by one; shown is the text expected afterwards in the
    // editor and in the cell alike.
    const char* name;
    TvStringGridEdDataType type;
    const char* format;
    const char* typed;
    const char* shown;
};

class DateKeys : public ShownGridTest, public testing::WithParamInterface<DateKeyCase> {};

// Today is 15 March 2024, 10:00, dates are written dd.mm.yyyy.
TEST_P(DateKeys, ShortcutsPutTheirDateAndSeparatorsBecomeTheLocalOne) {
    const DateKeyCase& c = GetParam();
    grid->Column(1)->SetDataType(c.type);
    grid->Column(1)->SetNumFormat(c.format);
    Edit(1, 1);
    Type(c.typed);
    EXPECT_EQ(Editor()->Text(), c.shown);
    // No accepting key has been sent, so the text must have reached the cell while the editor was
    // still open.
    EXPECT_EQ(grid->Cells(1, 1), c.shown);
}

// Typed separators turn into the one at that place in the column's format. With "yyyy-mm-dd" both
// the dot and the slash of "2024.05/06" become dashes, while a slash in the format stands for the
// local separator, so "1-2" under "dd/mm/yyyy" reads "1.2". Blank and colon of a date with time
// stay as typed. In text cells the shortcut letters are ordinary characters.
INSTANTIATE_TEST_SUITE_P(
    Editor, DateKeys,
    testing::Values(DateKeyCase{"TodayT", sgdDate, "", "t", "15.03.2024"},
                    DateKeyCase{"TodayStar", sgdDate, "", "*", "15.03.2024"},
                    DateKeyCase{"EndOfMonth", sgdDate, "", "E", "31.03.2024"},
                    DateKeyCase{"StartOfMonth", sgdDate, "", "s", "01.03.2024"},
                    DateKeyCase{"NowInDateTime", sgdDateTime, "dd.mm.yyyy hh:nn", "T", "15.03.2024 10:00"},
                    DateKeyCase{"Separators", sgdDate, "", "1/2-3,4", "1.2.3.4"},
                    DateKeyCase{"SeparatorOfTheFormat", sgdDate, "yyyy-mm-dd", "2024.05/06", "2024-05-06"},
                    DateKeyCase{"SlashInTheFormatIsTheLocalOne", sgdDate, "dd/mm/yyyy", "1-2", "1.2"},
                    DateKeyCase{"DateTimeFormat", sgdDateTime, "yyyy-mm-dd hh:nn", "2024.05.06 09:30",
                                "2024-05-06 09:30"},
                    DateKeyCase{"TextCellsTypeLetters", sgdText, "", "t*e", "t*e"}),
    CaseName());

TEST_F(EditorStyles, AShortcutSelectsTheWholeDateSoTheNextReplacesIt) {
    grid->Column(1)->SetDataType(sgdDate);
    Edit(1, 1);
    Type("t");
    EXPECT_EQ(Editor()->selectedText(), "15.03.2024");
    // Were the date not selected, this shortcut would act on a text already filled with the 15th
    // instead of replacing it.
    Type("e");
    EXPECT_EQ(Editor()->Text(), "31.03.2024");
}

TEST_F(EditorStyles, TheSeparatorIsTheLocaleOne) {
    // Changes a copy of the current settings and installs it after the grid was made, so the
    // editor has to look the separator up when it is needed. TearDown puts back the settings saved
    // before the test.
    TFormatSettings slashes = FormatSettings();
    slashes.DateSeparator = u'/';
    SetFormatSettings(slashes);
    grid->Column(1)->SetDataType(sgdDate);
    Edit(1, 1);
    Type("5.11");
    EXPECT_EQ(Editor()->Text(), "5/11");
}

// ---- Pasting

struct PasteCase {
    const char* name;
    TvStringGridEdDataType type;
    const char* clipboard;
    const char* result;
};

class Pasting : public ShownGridTest, public testing::WithParamInterface<PasteCase> {};

TEST_P(Pasting, TheClipboardArrivesCleanedByTheDataType) {
    const PasteCase& c = GetParam();
    grid->Column(1)->SetDataType(c.type);
    Clipboard::SetAsText(QString::fromUtf8(c.clipboard));
    Edit(1, 1);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Editor()->Text(), QString::fromUtf8(c.result));
    EXPECT_EQ(grid->Cells(1, 1), QString::fromUtf8(c.result));
}

// How much is removed depends on the type. Numbers, dates and times lose all blanks and line
// breaks, so " 1 234 " gives 1234; a date with time keeps one blank between its two parts,
// whatever stood there. Text loses only the line break at its end, while outer blanks and inner
// breaks stay.
INSTANTIATE_TEST_SUITE_P(Editor, Pasting,
                         testing::Values(PasteCase{"Number", sgdNumber, " 1 234 \r\n", "1234"},
                                         PasteCase{"Integer", sgdInteger, "\t12\n", "12"},
                                         PasteCase{"Date", sgdDate, " 05.11.2023\r\n", "05.11.2023"},
                                         PasteCase{"DateAndTimeKeepOneBlank", sgdDateTime,
                                                   " 05.11.2023 \t 09:30 \r\n", "05.11.2023 09:30"},
                                         PasteCase{"DateTimeWithoutTime", sgdDateTime, " 05.11.2023\n",
                                                   "05.11.2023"},
                                         PasteCase{"Time", sgdTime, " 09 :30 ", "09:30"},
                                         PasteCase{"Text", sgdText, " 1 234 \r\n", " 1 234 "},
                                         PasteCase{"TextKeepsInnerBreaks", sgdText, "a\nb\n", "a\nb"}),
                         CaseName());

TEST_F(EditorStyles, PastingReplacesOnlyTheSelection) {
    grid->Column(1)->SetDataType(sgdNumber);
    grid->SetCells(1, 1, "15");
    Clipboard::SetAsText(" 2 0 ");
    Edit(1, 1);
    // F2 leaves the caret behind the 5 with nothing selected. One step left puts it between the
    // digits, and the cleaned "20" goes in there: 1, 20, 5.
    Key(Qt::Key_Left);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Editor()->Text(), "1205");
}

TEST_F(EditorStyles, APickOnlyCellTakesNothingPasted) {
    grid->Column(1)->SetButtonStyle(sgbDropDownList);
    grid->SetCells(1, 1, "Red");
    Clipboard::SetAsText("Blue");
    Edit(1, 1);
    // The cell takes only values picked from its list, so the paste must leave "Red" alone
    // although the editor is open.
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->Cells(1, 1), "Red");
}

// ---- Arrow keys

TEST_F(EditorStyles, ArrowKeysLeaveTheCellOnlyAtTheEndsOfTheText) {
    grid->SetOptionsEx(dgEditArrowKeyMoveCell);
    grid->SetCells(2, 1, "abc");
    Edit(2, 1);
    // The caret starts at 3, behind "abc". Left moves it to 2, the first Right back to 3 within
    // column 2, and only the next Right, with no text left to cross, goes on to column 3.
    Key(Qt::Key_Left);
    EXPECT_EQ(Editor()->cursorPosition(), 2);
    Key(Qt::Key_Right);
    EXPECT_EQ(grid->Col(), 2);
    Key(Qt::Key_Right);
    EXPECT_EQ(grid->Col(), 3);

    Edit(2, 1);
    Key(Qt::Key_Home);
    Key(Qt::Key_Left);
    EXPECT_EQ(grid->Col(), 1);
}

TEST_F(EditorStyles, ArrowKeysWithModifiersLeaveTheCellAtTheEndsToo) {
    grid->SetOptionsEx(dgEditArrowKeyMoveCell | dgSelectRange);
    grid->SetCells(2, 1, "abc");
    Edit(2, 1);
    Key(Qt::Key_End);
    // With Shift the step out of the text also selects: the range runs from column 2, where the
    // editing was, to column 3, both in row 1.
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{2, 1, 3, 1}));
    Edit(2, 1);
    Key(Qt::Key_Home);
    Key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(grid->Col(), 1);
}

TEST_F(EditorStyles, WithoutTheOptionArrowKeysStayInTheText) {
    grid->SetCells(2, 1, "abc");
    Edit(2, 1);
    // Both ends are tried, Right behind the last character and Left before the first, and neither
    // may change the column.
    Key(Qt::Key_Right);
    Key(Qt::Key_Home);
    Key(Qt::Key_Left);
    EXPECT_EQ(grid->Col(), 2);
}

// ---- The text beside the button

TEST_F(EditorStyles, TheTextEndsBeforeTheButtonAndSitsInTheMiddleOfTheCell) {
    grid->SetDefaultRowHeight(40);
    grid->Column(1)->SetButtonStyle(sgbDropDown);
    Edit(1, 1);
    const QMargins margins = Editor()->textMargins();
    // The right margin keeps the text clear of the button. Top and bottom margins share the spare
    // height of the 40 pixel row, and may differ by up to 2 pixels.
    EXPECT_GE(margins.right(), Editor()->ButtonRect().Width());
    EXPECT_GT(margins.top(), 5);
    EXPECT_NEAR(margins.top(), margins.bottom(), 2);
    grid->Column(2)->SetWordWrap(true);
    // Ends the editing of the first cell before the next is opened. A wrapping column starts its
    // text at the top instead of centring it, and without a button needs no margin on the right.
    Key(Qt::Key_Escape);
    Edit(2, 1);
    EXPECT_EQ(Editor()->textMargins().right(), 0);
    EXPECT_EQ(Editor()->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
}

// ---- The application's editor

// Column 1 is edited in a one-line edit the application supplies.
class CustomEditor : public ShownGridTest {
protected:
    void SetUp() override {
        ShownGridTest::SetUp();
        grid->Column(1)->SetButtonStyle(sgbCustomEditor);
        // Called when the grid needs the control, not here, so edit stays null until a cell of
        // column 1 is first edited. The control is made without a parent; the grid becomes its
        // parent and, as Qt parents do, deletes it with itself.
        grid->CustomEditorCreate = [this](QObject* sender, TWinControl*& editor) {
            EXPECT_EQ(sender, grid.get());
            edit = new TEdit(nullptr);
            editor = edit;
        };
        grid->SetCells(1, 1, "before");
    }
    TEdit* edit = nullptr;
};

TEST_F(CustomEditor, ShowsTheCellAndWritesItsValueWhenTheCellIsLeft) {
    Edit(1, 1);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isVisible());
    // The in-place editor stays hidden but remains the one to ask whether the application's
    // control is showing.
    EXPECT_FALSE(Editor()->isVisible());
    EXPECT_TRUE(Editor()->CustomEditorVisible());
    EXPECT_EQ(edit->Text(), "before");
    EXPECT_TRUE(edit->isAncestorOf(QApplication::focusWidget()) || edit->hasFocus());
    EXPECT_EQ(edit->parentWidget(), grid.get());
    EXPECT_TRUE(grid->CellRect(1, 1).ToQRect().contains(edit->geometry().center()));
    // The old value is replaced rather than added to: the cell ends up with "after", not
    // "beforeafter".
    Type("after");
    Click(3, 3);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(grid->Cells(1, 1), "after");
    EXPECT_EQ(grid->ChangedCells().Lines(), QStringList{"1;1"});
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(CustomEditor, ACharacterTypedOnTheGridGoesIntoIt) {
    // The "x" goes to the grid, which opens the control and passes the character on; the "y" goes
    // straight to the control. The cell keeps its old value until Ctrl+Enter.
    Type("xy");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Text(), "xy");
    EXPECT_EQ(grid->Cells(1, 1), "before");
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(grid->Cells(1, 1), "xy");
}

TEST_F(CustomEditor, EscapeLeavesTheCellAsItWasAndCtrlEnterTakesTheValue) {
    Edit(1, 1);
    Type("x");
    Key(Qt::Key_Escape);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(grid->Cells(1, 1), "before");
    EXPECT_TRUE(grid->hasFocus());
    Key(Qt::Key_F2);
    EXPECT_TRUE(edit->isVisible());
    Type("y");
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(grid->Cells(1, 1), "y");
}

// Enter is no key for the grid to open its own editor with again, over what was typed.
TEST_F(CustomEditor, EnterTakesTheValueAndTabTakesItAndMovesOn) {
    Edit(1, 1);
    Type("typed");
    Key(Qt::Key_Return);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_FALSE(EditorShown());
    EXPECT_EQ(grid->Cells(1, 1), "typed");
    EXPECT_EQ(grid->Col(), 1);

    grid->SetOptions(grid->Options() | goTabs);
    Key(Qt::Key_F2);
    ASSERT_TRUE(edit->isVisible());
    Type("x");
    Key(Qt::Key_Tab);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(grid->Cells(1, 1), "x");
    EXPECT_EQ(grid->Col(), 2);
}

TEST_F(CustomEditor, TheApplicationMayTakeOverEachStep) {
    std::vector<TCustomEditorAction> actions;
    QString stored;
    // Setting done tells the editor to skip its own handling of that step. The value goes in as
    // "before", is kept as "BEFORE" and comes back as "BEFORE!", without the control's text being
    // involved. For ceaHide nothing is done here, which is why the control is still visible at the
    // end.
    grid->CustomEditorEvent = [&](QObject*, TWinControl* control, TCustomEditorAction action, QString& value,
                                  bool& done) {
        EXPECT_EQ(control, edit);
        actions.push_back(action);
        done = true;
        if (action == ceaSetValue)
            stored = value.toUpper();
        else if (action == ceaGetValue)
            value = stored + "!";
        else if (action == ceaShow)
            control->show();
    };
    Edit(1, 1);
    EXPECT_TRUE(Editor()->CustomEditorVisible()) << "shown by the application, it counts as showing";
    EXPECT_EQ(edit->Text(), "") << "the application set the value its own way";
    Click(3, 3);
    EXPECT_EQ(grid->Cells(1, 1), "BEFORE!");
    EXPECT_EQ(actions, (std::vector<TCustomEditorAction>{ceaSetValue, ceaShow, ceaGetValue, ceaHide}));
    EXPECT_TRUE(edit->isVisible()) << "hiding was the application's too";
}

TEST_F(CustomEditor, WithoutAControlTheCellIsEditedAsText) {
    // Leaves the control null. The grid's own editor opens instead with its caret at the end, so
    // "x" is appended to "before".
    grid->CustomEditorCreate = [](QObject*, TWinControl*&) {};
    Edit(1, 1);
    EXPECT_TRUE(EditorShown());
    Type("x");
    Key(Qt::Key_Return);
    EXPECT_EQ(grid->Cells(1, 1), "beforex");
}

TEST_F(CustomEditor, TheGridDoesNotScrollUnderIt) {
    // Gives the grid rows to scroll to. One notch of the wheel downwards, -120, must still leave
    // row 1, the first below the fixed row, at the top.
    grid->SetRowCount(40);
    Edit(1, 1);
    const QPoint at = Centre(3, 3);
    QWheelEvent wheel(at, grid->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.get(), &wheel);
    EXPECT_EQ(grid->TopRow(), 1);
}

}  // namespace
