/*
 * Drives the grid with simulated keys in a shown window that has the focus and checks the cells,
 * the change log and the application's handlers. Typing opens the in-place editor and writes to
 * the cell at once; finishing the cell, with Enter, by moving on or by losing the focus, then
 * formats the text, logs the cell and reports it. Escape takes the typed text back instead. The
 * last test loads a form from a file and follows the same path with a grid set up by that
 * description.
 */
#include "vStringGridEdFixture.h"

#include "grid/GridComponents.h"
#include "grid/vStringGridEdColumn.h"
#include "platform/grid/TInplaceEdit.h"
#include "platform/gui/FormLoader.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <vector>

namespace {

using Editing = ShownGridTest;

TEST_F(Editing, TypingIntoTheLastRowAddsARowAtOnceAndErasingTakesItAway) {
    grid->SetRowCount(2);
    grid->SetAutoAddNewRow(true);
    // Two rows are the title row and one data row. The first character fills the last row, so an
    // empty third one has to appear before the cell is left.
    Type("a");
    EXPECT_EQ(grid->RowCount(), 3);
    ASSERT_TRUE(EditorShown());
    Type("bc");
    EXPECT_EQ(grid->Cells(1, 1), "abc");
    EXPECT_EQ(grid->InplaceEditor()->Text(), "abc");
    // The caret now stands between b and c, so X goes in there and gives "abXc".
    Key(Qt::Key_Left);
    Type("X");
    EXPECT_EQ(grid->Cells(1, 1), "abXc");
    // The caret is behind X: three backspaces remove X, b and a, the fourth finds nothing, and
    // Delete then takes the c. With the cell empty, the added row is no longer needed.
    for (int i = 0; i < 4; ++i)
        Key(Qt::Key_Backspace);
    Key(Qt::Key_Delete);
    EXPECT_EQ(grid->Cells(1, 1), "");
    EXPECT_EQ(grid->RowCount(), 2);
}

TEST_F(Editing, TheEditorTakesTheFontOfTheColumnItMovesTo) {
    grid->Column(2)->Font()->SetName(QStringLiteral("DejaVu Serif"));
    grid->Column(2)->Font()->SetHeight(-20);
    Key(Qt::Key_F2);
    ASSERT_TRUE(EditorShown());
    EXPECT_NE(grid->InplaceEditor()->Font()->Height(), -20);
    // Closes the editor, so that the next key moves to column 2 and does not just move the caret
    // in the text.
    Key(Qt::Key_Escape);
    Key(Qt::Key_Right);
    Key(Qt::Key_F2);
    ASSERT_TRUE(EditorShown());
    EXPECT_EQ(grid->InplaceEditor()->Font()->Height(), -20);
    EXPECT_EQ(grid->InplaceEditor()->Font()->Name(), QStringLiteral("DejaVu Serif"));
}

TEST_F(Editing, AnEllipsisClickIsReportedOnceForTheCurrentCellAfterTheClick) {
    std::vector<std::pair<int, int>> clicks;
    grid->OnEllipsisClicked = [&clicks](QObject*, int col, int row) { clicks.emplace_back(col, row); };
    grid->SetCol(2);
    // The two calls come before the event loop runs again, so they are merged into one report,
    // which is delivered later.
    grid->DoEllipsisClick();
    grid->DoEllipsisClick();
    EXPECT_TRUE(clicks.empty()) << "not while the click is going on";
    EXPECT_TRUE(QTest::qWaitFor([&clicks] { return !clicks.empty(); }, 5000));
    // Leaves time for a second report to arrive, which the comparison below would then show.
    QTest::qWait(200);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{2, 1}}));
}

TEST_F(Editing, EscapeBringsBackTheTextFromBeforeTheEditing) {
    grid->SetCells(2, 1, "old");
    grid->SetCol(2);
    Type("x");
    Type("yz");
    Key(Qt::Key_Backspace);
    // The cell already holds the typed text, so Escape needs the text saved before the editing
    // began to get back to "old".
    EXPECT_EQ(grid->Cells(2, 1), "xy");
    Key(Qt::Key_Escape);
    EXPECT_EQ(grid->Cells(2, 1), "old");
    EXPECT_FALSE(EditorShown());
}

TEST_F(Editing, EscapeInANewLastRowTakesTheAddedRowAway) {
    grid->SetRowCount(2);
    grid->SetAutoAddNewRow(true);
    Type("new");
    EXPECT_EQ(grid->RowCount(), 3);
    // Taking the text back leaves row 1 empty again, and the row added below it goes as well.
    Key(Qt::Key_Escape);
    EXPECT_EQ(grid->Cells(1, 1), "");
    EXPECT_EQ(grid->RowCount(), 2);
}

TEST_F(Editing, LeavingAChangedCellNormalisesLogsAndReportsIt) {
    grid->Columns()->Item(1)->SetDataType(sgdNumber);
    grid->Columns()->Item(1)->SetNumFormat("0.00");
    std::vector<TGridCoord> finished;
    grid->OnFinishCellEditing = [&](QObject*, int col, int row) { finished.push_back({col, row}); };
    Key(Qt::Key_Right);
    Key(Qt::Key_Left);
    EXPECT_TRUE(finished.empty());  // passing through changes nothing
    Type("3,5");
    Key(Qt::Key_Down);
    EXPECT_EQ(grid->Cells(1, 1), "3,50");
    // An entry is the column, then the row; "1;2" further down is column 1, row 2.
    EXPECT_EQ(grid->ChangedCells().Lines(), QStringList{"1;1"});
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], (TGridCoord{1, 1}));
    Type("abc");
    // Leaving the cell logs it although "abc" is not a number; the invalid text is neither
    // formatted nor thrown away.
    Key(Qt::Key_Up);
    EXPECT_EQ(grid->Cells(1, 2), "abc");  // invalid input stays as typed
    EXPECT_EQ(grid->IsValidData(1, 2), sdsInvalid);
    EXPECT_EQ(grid->ChangedCells().Lines(), (QStringList{"1;1", "1;2"}));
}

TEST_F(Editing, EnterFinishesTheCellAndMayMoveToTheNextRow) {
    grid->Columns()->Item(1)->SetDataType(sgdNumber);
    grid->Columns()->Item(1)->SetNumFormat("0.00");
    Type("7");
    Key(Qt::Key_Return);
    EXPECT_EQ(grid->Cells(1, 1), "7,00");
    EXPECT_EQ(grid->ChangedCells().Lines(), QStringList{"1;1"});
    // Without the option Enter finishes the cell but stays in row 1.
    EXPECT_EQ(grid->Row(), 1);

    grid->SetOptionsEx(dgNextRowAfterReturn);
    Type("8");
    Key(Qt::Key_Return);
    EXPECT_EQ(grid->Cells(1, 1), "8,00");
    EXPECT_EQ(grid->Row(), 2);
}

TEST_F(Editing, TheApplicationSeesEveryTypedCharacterAndMayDropIt) {
    QString seen;
    // The key comes by reference and before it reaches the cell. Setting it to a null character
    // drops it, so "axb" is seen in full but stored as "ab". The sender is the grid, not its
    // editor.
    grid->OnEditorKeyPress = [&](QObject* sender, QChar& key) {
        EXPECT_EQ(sender, grid.get());
        seen += key;
        if (key == u'x')
            key = QChar();
    };
    Type("axb");
    EXPECT_EQ(seen, "axb");
    EXPECT_EQ(grid->Cells(1, 1), "ab");
}

TEST_F(Editing, CheckBoxAndReadOnlyColumnsTakeNoTyping) {
    grid->Columns()->Item(1)->SetButtonStyle(sgbCheckbox);
    grid->Columns()->Item(2)->SetReadOnly(true);
    grid->SetCells(1, 1, "0");
    grid->SetCells(2, 1, "fixed text");
    // "1" is the checked value of a check box column by default, so if typing got through, the
    // cell would change from "0" to "1".
    Type("1");
    EXPECT_EQ(grid->Cells(1, 1), "0");
    EXPECT_FALSE(EditorShown());
    Key(Qt::Key_Right);
    Type("abc");
    EXPECT_EQ(grid->Cells(2, 1), "fixed text");
}

TEST_F(Editing, APickOnlyColumnKeepsItsTextWhenTypedAt) {
    grid->Columns()->Item(1)->SetButtonStyle(sgbDropDownList);
    grid->SetCells(1, 1, "Red");
    // A cell that can only be filled from the list must not lose its text to a typed character.
    Type("x");
    EXPECT_EQ(grid->Cells(1, 1), "Red");
}

TEST(EditingFocus, LeavingTheGridFinishesTheCell) {
    QWidget window;
    auto* grid = new TvStringGridEd(nullptr, &window);
    grid->SetBounds(0, 0, 300, 120);
    grid->SetOptions(grid->Options() | goEditing);
    grid->Columns()->Item(1)->SetDataType(sgdInteger);
    // The format pads 7 to "007", which shows that the cell was finished and not merely left as
    // typed.
    grid->Columns()->Item(1)->SetNumFormat("000");
    auto* other = new QLineEdit(&window);
    other->setGeometry(0, 130, 100, 20);
    ASSERT_TRUE(ShowAndFocus(&window, grid));
    Type("7");
    // The focus moves without Enter or an arrow key, so its loss alone has to finish the cell.
    other->setFocus();
    EXPECT_EQ(grid->Cells(1, 1), "007");
    EXPECT_EQ(grid->ChangedCells().Lines(), QStringList{"1;1"});
}

// ---- The rule grid of the main window

TEST(RuleGrid, ComesUpAsDescribedAndGrowsWhileTyping) {
    RegisterGridComponents();
    TForm form(nullptr);
    LoadFormResource(&form, QStringLiteral(QUORVANE_TEST_DATA "/grid/rule_grid.dfm"));
    auto* grid = qobject_cast<TvStringGridEd*>(form.FindComponent(u"gr")->AsObject());
    ASSERT_NE(grid, nullptr);

    // The expected title, width and style of each column, in column order. Only the fifth, at
    // index 4, is a check box.
    const struct {
        const char* title;
        int width;
        TvStringGridEdEditStyle style;
    } columns[] = {
        {"Class name", 107, sgbNone},     {"Property name", 121, sgbNone}, {"Old value", 92, sgbNone},
        {"New value", 90, sgbNone},       {"Delete", 67, sgbCheckbox},     {"Component name", 103, sgbNone},
        {"New Class name", 100, sgbNone},
    };
    ASSERT_EQ(grid->ColCount(), 7);
    ASSERT_EQ(grid->Columns()->Count(), 7);
    for (int c = 0; c < 7; ++c) {
        const TvStringGridEdColumn* column = grid->Columns()->Item(c);
        EXPECT_EQ(column->TitleCaption(), columns[c].title);
        EXPECT_EQ(column->TitleAlignment(), taCenter);
        EXPECT_EQ(column->ButtonStyle(), columns[c].style);
        EXPECT_EQ(column->Width(), columns[c].width);
        EXPECT_EQ(grid->ColWidths(c), columns[c].width);
    }
    EXPECT_EQ(grid->Columns()->Item(4)->CheckBoxTrueValue(), "1");
    EXPECT_EQ(grid->FixedRows(), 1);
    // With no fixed column, the data begins at column 0, which is why the current cell is expected
    // there once the grid is shown.
    EXPECT_EQ(grid->FixedCols(), 0);
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->RowHeights(0), 17);
    EXPECT_EQ(grid->RowHeights(1), 17);
    EXPECT_TRUE(grid->AutoAddNewRow());
    EXPECT_TRUE(grid->Options() & goEditing);
    EXPECT_TRUE(grid->Options() & goTabs);
    EXPECT_FALSE(grid->Options() & goRowMoving);
    EXPECT_FALSE(grid->DefaultDrawing());

    ASSERT_TRUE(ShowAndFocus(&form, grid));
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->Row(), 1);
    Type("T");
    EXPECT_EQ(grid->RowCount(), 3);
    Type("Edit");
    // With goTabs on, Tab finishes the cell and moves one column to the right, so two of them lead
    // from column 0 to column 2.
    Key(Qt::Key_Tab);
    Type("Text");
    Key(Qt::Key_Tab);
    EXPECT_EQ(grid->Cells(0, 1), "TEdit");
    EXPECT_EQ(grid->Cells(1, 1), "Text");
    EXPECT_EQ(grid->Col(), 2);
    // The row added by the first character is still empty, so typing more into row 1 adds no
    // further one.
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_TRUE(grid->IsRowEmpty(2, true, 0));
}

}  // namespace
