/*
 * Checks in-place editing of grid cells, from the key or click that opens the editor to the text
 * that ends up in the cell. GridEditing uses the plain probe grid and notes each OnSetEditText
 * call, so tests can follow the writes one by one. GridHooks uses a derived grid whose overrides
 * change what the editor shows, stores and accepts. Keys go to whichever widget has the focus, as
 * with a real user, so the same helper reaches the grid first and the editor once it is open.
 */
#include "GridTestSupport.h"

#include "platform/gui/TFont.h"

namespace {

// The fixture with goEditing, cell (1, 1) holding "old" and every edit-text write noted.
class GridEditing : public GridFixture {
protected:
    // The base SetUp has to run first, because it makes the grid used here.
    void SetUp() override {
        GridFixture::SetUp();
        grid->SetOptions(grid->Options() | goEditing);
        grid->SetCells(1, 1, "old");
        grid->SetCells(2, 1, "two");
        grid->OnSetEditText = [this](QObject*, int col, int row, const QString& value) {
            writes << QStringLiteral("%1,%2=%3").arg(col).arg(row).arg(value);
        };
    }
    QStringList writes;
};

TEST_F(GridEditing, TypingOpensTheEditorAndReplacesTheText) {
    Type("n");
    ASSERT_TRUE(EditorShown());
    // The editor has to cover its cell exactly.
    EXPECT_EQ(Editor()->geometry(), grid->CellRect(1, 1).ToQRect());
    EXPECT_TRUE(Editor()->hasFocus());
    // A separate call, because Type looks up the focus widget once at its start: this one is sent
    // to the editor, the first went to the grid.
    Type("ew");
    EXPECT_EQ(grid->Cells(1, 1), "new") << "every change reaches the cell at once";
    // One write for each character, each with the whole text so far. The first is "n" and not
    // "oldn", as typing replaces the old text.
    EXPECT_EQ(writes, (QStringList{"1,1=n", "1,1=ne", "1,1=new"}));
    Key(Qt::Key_Return);
    EXPECT_FALSE(EditorShown());
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(grid->Cells(1, 1), "new");
}

TEST_F(GridEditing, EscapeTakesTheTextBack) {
    // The focus widget is looked up once, so all three characters are sent to the grid, although
    // the editor opens with the first.
    Type("abc");
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(EditorShown());
    EXPECT_EQ(grid->Cells(1, 1), "old");
    // Taking the text back is a write as well, so a handler that follows the edits also ends with
    // the old value.
    EXPECT_EQ(writes.last(), "1,1=old");
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(GridEditing, BackspaceOnTheGridEmptiesTheCell) {
    Key(Qt::Key_Backspace);
    EXPECT_TRUE(EditorShown());
    EXPECT_EQ(grid->Cells(1, 1), "");
}

TEST_F(GridEditing, F2AppendsToTheText) {
    Key(Qt::Key_F2);
    ASSERT_TRUE(EditorShown());
    // Nothing selected means that typing adds to the text: "old" and "er" make "older".
    EXPECT_FALSE(Editor()->hasSelectedText());
    Type("er");
    Key(Qt::Key_Return);
    EXPECT_EQ(grid->Cells(1, 1), "older");
}

TEST_F(GridEditing, EnterOpensTheEditorWithTheTextSelected) {
    Key(Qt::Key_Return);
    ASSERT_TRUE(EditorShown());
    // With the whole text selected, the next character typed would replace it, unlike after F2.
    EXPECT_EQ(Editor()->selectedText(), "old");
    EXPECT_TRUE(grid->EditorMode());
}

TEST_F(GridEditing, DoubleClickOpensTheEditor) {
    QTest::mouseDClick(grid.get(), Qt::LeftButton, Qt::NoModifier, Centre(2, 1));
    ASSERT_TRUE(EditorShown());
    EXPECT_EQ(Current(), (TGridCoord{2, 1}));
    EXPECT_EQ(Editor()->Text(), "two");
}

TEST_F(GridEditing, NothingOpensWithoutGoEditing) {
    // SetUp turned the option on, so it is taken out again before each way of opening is tried.
    grid->SetOptions(grid->Options() & ~TGridOptions(goEditing));
    Type("x");
    Key(Qt::Key_F2);
    Key(Qt::Key_Return);
    QTest::mouseDClick(grid.get(), Qt::LeftButton, Qt::NoModifier, Centre(1, 1));
    EXPECT_FALSE(EditorShown());
    EXPECT_EQ(grid->Cells(1, 1), "old");
}

TEST_F(GridEditing, MovingOnStoresTheTextAndClosesTheEditor) {
    Type("a");
    // Leaving by key and, further down, by mouse must both store the text. The second round edits
    // cell (1, 2), where Down has led.
    Key(Qt::Key_Down);
    EXPECT_EQ(Current(), (TGridCoord{1, 2}));
    EXPECT_FALSE(EditorShown());
    EXPECT_EQ(grid->Cells(1, 1), "a");
    Type("b");
    Click(3, 3);
    EXPECT_FALSE(EditorShown());
    EXPECT_EQ(grid->Cells(1, 2), "b");
}

TEST_F(GridEditing, TabMovesFromTheEditorWithGoTabs) {
    grid->SetOptions(grid->Options() | goTabs);
    Type("a");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Current(), (TGridCoord{2, 1}));
    EXPECT_EQ(grid->Cells(1, 1), "a");
    // Qt reports Shift+Tab as a key of its own, Key_Backtab.
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));
}

TEST_F(GridEditing, AnEditorThatNeverClosesFollowsTheCurrentCell) {
    // Setting the option is enough to open the editor, with no key or click.
    grid->SetOptions(grid->Options() | goAlwaysShowEditor);
    ASSERT_TRUE(EditorShown());
    EXPECT_EQ(Editor()->Text(), "old");
    // Leaves the caret behind the "x", at the end of the text. Right can go no further inside the
    // editor there, so it moves on to the next cell.
    Type("x");
    Key(Qt::Key_Right);
    EXPECT_EQ(grid->Cells(1, 1), "x");
    EXPECT_EQ(Current(), (TGridCoord{2, 1})) << "Right at the end of the text leaves the cell";
    ASSERT_TRUE(EditorShown());
    EXPECT_EQ(Editor()->geometry(), grid->CellRect(2, 1).ToQRect());
    EXPECT_EQ(Editor()->Text(), "two");
    Key(Qt::Key_Return);
    EXPECT_TRUE(EditorShown()) << "Enter stores the text but keeps the editor";
}

TEST_F(GridEditing, TheEditorScrollsWithItsCell) {
    // The six rows of the fixture fit the view whole, so more are needed before anything can
    // scroll.
    grid->SetRowCount(100);
    Type("a");
    grid->SetTopRow(3);
    // The editor is moved outside the visible area and not hidden, since Qt takes the focus away
    // from a widget that is hidden.
    EXPECT_FALSE(grid->ClientRect().intersects(Editor()->geometry()));
    EXPECT_TRUE(Editor()->hasFocus()) << "out of sight but still editing";
    grid->SetTopRow(1);
    EXPECT_EQ(Editor()->geometry(), grid->CellRect(1, 1).ToQRect());
}

TEST_F(GridEditing, TheEditorTakesTheGridsFontAndColour) {
    grid->ShowEditor();
    // Both changes come after the editor is open, so they have to be passed on to it and not only
    // read when it is made.
    grid->SetColor(clYellow);
    grid->Font()->SetHeight(-20);
    EXPECT_EQ(Editor()->Color(), clYellow);
    EXPECT_EQ(Editor()->Font()->Height(), -20);
    EXPECT_EQ(Editor()->font(), grid->Font()->ToQFont()) << "the text shows in that font";
}

TEST_F(GridEditing, TextTypedIntoTheFirstColumnReachesItsCell) {
    // Column 0 is fixed by default and could not be edited.
    grid->SetFixedCols(0);
    Click(0, 1);
    Type("x");
    Key(Qt::Key_Return);
    EXPECT_EQ(grid->Cells(0, 1), "x");
    EXPECT_EQ(writes.first(), "0,1=x");
}

TEST_F(GridEditing, ACharacterTheKeyPressHandlerChangesIsTheOneTyped) {
    // The key comes by reference, so what the handler leaves in it is typed. The first character
    // arrives through the grid and the second through the editor, and both must pass the handler.
    grid->OnKeyPress = [](QObject*, QChar& key) { key = key.toUpper(); };
    Type("a");  // opens the editor, which then has the focus
    Type("b");
    Key(Qt::Key_Return);
    EXPECT_EQ(grid->Cells(1, 1), "AB");
}

TEST_F(GridEditing, HidingFromCodeStoresTheText) {
    grid->ShowEditor();
    // Text set from code, without any key, has to reach the cell too when the editor is hidden.
    Editor()->SetText("set");
    grid->HideEditor();
    EXPECT_EQ(grid->Cells(1, 1), "set");
    EXPECT_FALSE(EditorShown());
}

// ---- Hooks a derived grid uses

class TUpperEdit : public TInplaceEdit {
public:
    using TInplaceEdit::TInplaceEdit;
};

// Shows texts in upper case, stores them with a mark, takes no digits and no editor in
// column 3; column 2 may be read but not changed.
class THookedGrid : public TProbeGrid {
public:
    using TProbeGrid::TProbeGrid;
    // Counts the calls of the factory, to show that one editor is used again.
    int editorsMade = 0;

protected:
    TInplaceEdit* CreateEditor() override {
        ++editorsMade;
        return new TUpperEdit(this);
    }
    // Changes only what the editor is given: the cell keeps "abc" while the editor shows "ABC".
    QString GetEditText(int ACol, int ARow) override { return TProbeGrid::GetEditText(ACol, ARow).toUpper(); }
    // Value is the editor's text and not the cell's, so marks do not pile up: "ABCD" is stored as
    // "ABCD!", whatever was stored before.
    void SetEditText(int ACol, int ARow, const QString& Value) override {
        TProbeGrid::SetEditText(ACol, ARow, Value + "!");
    }
    // Adds its condition to the base answer, so goEditing and the like still count.
    bool CanEditShow() override { return TProbeGrid::CanEditShow() && Col() != 3; }
    bool CanEditModify() override { return TProbeGrid::CanEditModify() && Col() != 2; }
    // Replaces the base answer: every character but a digit is accepted.
    bool CanEditAcceptKey(QChar Key) override { return !Key.isDigit(); }
    int GetEditLimit() override { return 4; }
};

// Does not build on GridFixture, whose grid is a TProbeGrid, because the overrides above need a
// THookedGrid.
class GridHooks : public testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        grid.SetBounds(0, 0, 400, 200);
        grid.SetOptions(grid.Options() | goEditing);
        grid.SetCells(1, 1, "abc");
        grid.SetCells(2, 1, "fixed");
        grid.show();
        QApplication::setActiveWindow(&grid);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
        grid.setFocus();
    }
    void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    THookedGrid grid{nullptr};
};

TEST_F(GridHooks, TheEditorComesFromTheFactoryOnceAndUsesTheEditHooks) {
    grid.ShowEditor();
    ASSERT_NE(dynamic_cast<TUpperEdit*>(grid.InplaceEditor()), nullptr);
    EXPECT_EQ(grid.InplaceEditor()->Text(), "ABC");
    // Without a selection the typed characters are added to the text instead of replacing it. From
    // "ABC", D gives "ABCD", 1 is refused as a digit and E by the limit of 4.
    grid.InplaceEditor()->Deselect();
    Type("D1E");
    EXPECT_EQ(grid.InplaceEditor()->Text(), "ABCD") << "no digits, at most four characters";
    EXPECT_EQ(grid.Cells(1, 1), "ABCD!");
    grid.HideEditor();
    // Goes to the column that is already current and opens again, which must not call the factory
    // a second time.
    grid.SetCol(1);
    grid.ShowEditor();
    EXPECT_EQ(grid.editorsMade, 1);
}

TEST_F(GridHooks, TheLimitNeverCutsATextAlreadyThere) {
    // Far above the limit of 4, and also above 32767, the length QLineEdit allows by default.
    const QString longText(40000, QChar('x'));
    grid.SetCells(1, 1, longText);
    grid.ShowEditor();
    EXPECT_EQ(grid.InplaceEditor()->Text(), longText.toUpper());
    // End moves the caret and drops any selection. Otherwise "Y" could replace the text, which a
    // limit does not prevent.
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_End);
    QTest::keyClicks(grid.InplaceEditor(), "Y");
    EXPECT_EQ(grid.InplaceEditor()->Text().size(), longText.size()) << "but no more can be typed";
}

TEST_F(GridHooks, CanEditShowAndCanEditModifyDecide) {
    grid.SetCol(3);
    Type("x");
    // The pointer is tested first, as no editor may have been made when column 3 refuses to show
    // one.
    EXPECT_FALSE(grid.InplaceEditor() && grid.InplaceEditor()->isVisible());
    EXPECT_EQ(grid.Cells(3, 1), "");
    grid.SetCol(2);
    Type("x");
    ASSERT_TRUE(grid.InplaceEditor()->isVisible()) << "the editor shows the text";
    // Sent straight to the editor, since deleting changes the text just as typing does and has to
    // be refused too.
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Delete);
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Backspace);
    EXPECT_EQ(grid.InplaceEditor()->Text(), "FIXED");
    // No "!" has been added, so nothing was written to the cell at all.
    EXPECT_EQ(grid.Cells(2, 1), "fixed");
}

}  // namespace
