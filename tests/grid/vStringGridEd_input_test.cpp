/*
 * Drives a shown grid with real mouse and key events and checks what the cells, selection,
 * clipboard and editor make of them. A test sets up column styles and options, sends clicks or
 * keys, and then reads the cells, the change log or the range. Keys act on the current cell, which
 * starts at column 1, row 1, so many tests move it first or rely on where an earlier click left
 * it. Handlers record the events they get in local lists, which lets a test check how often an
 * action was reported and not just that it happened.
 */
#include "vStringGridEdFixture.h"

#include "CaseName.h"
#include "grid/vPopupListbox.h"
#include "grid/vStringGridEdColumn.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/StdEdit.h"

#include <QTest>
#include <vector>

namespace {

using GridInput = ShownGridTest;

// ---- Check boxes

struct CheckClickCase {
    const char* name;
    bool checkBoxDblClick;
    bool doubleClick;
    bool onTheBox;
    const char* result;
};

class CheckBoxClicks : public ShownGridTest, public testing::WithParamInterface<CheckClickCase> {};

TEST_P(CheckBoxClicks, AClickOnTheBoxTogglesItAsTheColumnSays) {
    const CheckClickCase& c = GetParam();
    grid->Column(2)->SetButtonStyle(sgbCheckbox);
    grid->Column(2)->SetCheckBoxDblClick(c.checkBoxDblClick);
    grid->SetCells(2, 2, "0");
    grid->repaint();
    const QRect cell = grid->CellRect(2, 2).ToQRect();
    // The box sits in the middle of the cell. A point 3 pixels from the left edge is inside the
    // cell but beside the box, so it selects the cell without toggling.
    const QPoint at = c.onTheBox ? cell.center() : QPoint(cell.left() + 3, cell.center().y());
    if (c.doubleClick)
        DoubleClick(grid.get(), at);
    else
        QTest::mouseClick(grid.get(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(grid->Cells(2, 2), c.result);
    EXPECT_EQ((TGridCoord{grid->Col(), grid->Row()}), (TGridCoord{2, 2}))
        << "the cell is selected either way";
    EXPECT_EQ(grid->ChangedCells().Lines(), c.result == QString("1") ? QStringList{"2;2"} : QStringList{});
}

// The box starts at "0". A double-click contains an ordinary press as well, and toggling on both
// would bring it back to "0", so the "1" in the third case proves a single toggle. Where the
// column asks for a double-click, one click just selects the cell.
INSTANTIATE_TEST_SUITE_P(Mouse, CheckBoxClicks,
                         testing::Values(CheckClickCase{"Click", false, false, true, "1"},
                                         CheckClickCase{"ClickBesideTheBox", false, false, false, "0"},
                                         CheckClickCase{"DoubleClickTogglesOnce", false, true, true, "1"},
                                         CheckClickCase{"ClickWhenDoubleIsAsked", true, false, true, "0"},
                                         CheckClickCase{"DoubleClickWhenAsked", true, true, true, "1"}),
                         CaseName());

struct SpaceCase {
    const char* name;
    bool editing;
    bool readOnly;
    const char* result;
};

class CheckBoxSpace : public ShownGridTest, public testing::WithParamInterface<SpaceCase> {};

TEST_P(CheckBoxSpace, SpaceTogglesAnEditableCheckBox) {
    const SpaceCase& c = GetParam();
    grid->Column(1)->SetButtonStyle(sgbCheckbox);
    grid->Column(1)->SetCheckBoxTrueValue("yes");
    grid->Column(1)->SetCheckBoxFalseValue("no");
    grid->Column(1)->SetReadOnly(c.readOnly);
    if (!c.editing)
        grid->SetOptions(grid->Options() & ~TGridOptions(goEditing));
    grid->SetCells(1, 1, "no");
    // For the editable box the first Space gives "yes" and the second "no" again. The two refused
    // cases stay at "no" throughout, so the same closing check fits all three.
    Key(Qt::Key_Space);
    EXPECT_EQ(grid->Cells(1, 1), c.result);
    Key(Qt::Key_Space);
    EXPECT_EQ(grid->Cells(1, 1), "no");
    EXPECT_FALSE(EditorShown());
}

INSTANTIATE_TEST_SUITE_P(Keys, CheckBoxSpace,
                         testing::Values(SpaceCase{"Editable", true, false, "yes"},
                                         SpaceCase{"ReadOnly", true, true, "no"},
                                         SpaceCase{"NotEditing", false, false, "no"}),
                         CaseName());

// ---- Button cells

TEST_F(GridInput, AButtonCellIsClickedWhenTheMouseIsReleasedOnIt) {
    grid->Column(2)->SetButtonStyle(sgbButton);
    std::vector<TGridCoord> clicks;
    grid->OnEllipsisClicked = [&](QObject*, int col, int row) { clicks.push_back({col, row}); };
    Click(2, 2);
    EXPECT_EQ(clicks, (std::vector<TGridCoord>{{2, 2}}));
    // Press and release are sent apart here so that they fall on different cells. The pressed cell
    // is remembered in between, and the release clears it to -1, -1 even though no click results.
    QTest::mousePress(grid.get(), Qt::LeftButton, Qt::NoModifier, Centre(2, 3));
    EXPECT_EQ(grid->MouseDownCoord(), (TGridCoord{2, 3}));
    QTest::mouseRelease(grid.get(), Qt::LeftButton, Qt::NoModifier, Centre(3, 3));
    EXPECT_EQ(clicks.size(), 1u) << "released elsewhere";
    EXPECT_EQ(grid->MouseDownCoord(), (TGridCoord{-1, -1}));
    // The press above made column 2, row 3 current although it was no click, so Space now clicks
    // that button.
    Key(Qt::Key_Space);
    EXPECT_EQ(clicks, (std::vector<TGridCoord>{{2, 2}, {2, 3}}));
    // The refusal has to stop both ways of clicking, by key and by mouse, so the count stays at 2.
    grid->OnCanEdit = [](QObject*, int, int, bool& canEdit) { canEdit = false; };
    Key(Qt::Key_Space);
    Click(2, 2);
    EXPECT_EQ(clicks.size(), 2u) << "OnCanEdit refuses the click";
}

TEST_F(GridInput, AButtonCellIsClickedByTheRightButtonToo) {
    grid->Column(2)->SetButtonStyle(sgbButton);
    std::vector<TGridCoord> clicks;
    grid->OnEllipsisClicked = [&](QObject*, int col, int row) { clicks.push_back({col, row}); };
    QTest::mouseClick(grid.get(), Qt::RightButton, Qt::NoModifier, Centre(2, 3));
    EXPECT_EQ(clicks, (std::vector<TGridCoord>{{2, 3}}));
    // A middle press leaves the current cell where it is, and clicks nothing.
    QTest::mouseClick(grid.get(), Qt::MiddleButton, Qt::NoModifier, Centre(2, 2));
    EXPECT_EQ(clicks.size(), 1u);
}

// The pressed look lasts while the mouse is down on the button.
TEST_F(GridInput, AButtonCellLooksPressedWhileHeld) {
    grid->Column(2)->SetButtonStyle(sgbButton);
    grid->SetCells(2, 2, "Go");
    const QRect cell = grid->CellRect(2, 2).ToQRect();
    const QImage released = grid->grab(cell).toImage();
    QTest::mousePress(grid.get(), Qt::LeftButton, Qt::NoModifier, Centre(2, 2));
    const QImage pressed = grid->grab(cell).toImage();
    // A raised button has a light top edge; a pressed one is framed in the shadow colour.
    EXPECT_GT(released.pixelColor(2, 0).lightness(), pressed.pixelColor(2, 0).lightness());
    QTest::mouseRelease(grid.get(), Qt::LeftButton, Qt::NoModifier, Centre(2, 2));
    EXPECT_EQ(grid->grab(cell).toImage().pixelColor(2, 0), released.pixelColor(2, 0));
}

// ---- Clipboard and Delete

TEST_F(GridInput, CopyCutAndPasteActOnTheCurrentCell) {
    grid->Column(1)->SetDataType(sgdNumber);
    grid->SetCells(2, 1, "two");
    grid->SetCol(2);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard::AsText(), "two");
    // The clipboard is emptied so that the text found next can only come from Ctrl+Insert and not
    // from the copy before.
    Clipboard::SetAsText("");
    Key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(Clipboard::AsText(), "two");
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(grid->Cells(2, 1), "");
    Key(Qt::Key_Left);
    // Pasted text often brings blanks and a line end along. In a number column they are removed,
    // including the blank between the thousands, which leaves "1234,5".
    Clipboard::SetAsText(" 1 234,5\r\n");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->Cells(1, 1), "1234,5");
    Clipboard::SetAsText("7");
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(grid->Cells(1, 1), "7");
    // Cut and paste are logged like typed changes and copying is not. The second paste hits a cell
    // that is already in the log, so it adds no entry. None of the shortcuts opens the editor.
    EXPECT_EQ(grid->ChangedCells().Lines(), (QStringList{"2;1", "1;1"}));
    EXPECT_FALSE(EditorShown());
}

// A list-only cell takes only entries of its list, so nothing pasted; a plain drop-down does.
TEST_F(GridInput, PasteSparesAListOnlyCell) {
    grid->Column(1)->SetButtonStyle(sgbDropDownList);
    grid->Column(1)->SetPickList({"Apple", "Banana"});
    grid->Column(2)->SetButtonStyle(sgbDropDown);
    grid->SetCells(1, 1, "Apple");
    Clipboard::SetAsText("pasted");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->Cells(1, 1), "Apple");
    // Right makes column 2 current, whose list merely offers entries, so the same clipboard text
    // is accepted there.
    Key(Qt::Key_Right);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->Cells(2, 1), "pasted");
}

struct DeleteCase {
    const char* name;
    TvStringGridEdEditStyle style;
    bool canDelete;
    const char* result;
};

class DeleteKey : public ShownGridTest, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteKey, DeleteClearsTheCellWhereTheColumnAllows) {
    const DeleteCase& c = GetParam();
    grid->Column(1)->SetButtonStyle(c.style);
    grid->Column(1)->SetDropDownListCanDelete(c.canDelete);
    grid->SetCells(1, 1, "Red");
    Key(Qt::Key_Delete);
    EXPECT_EQ(grid->Cells(1, 1), c.result);
}

// DropDownListCanDelete decides for the list-only style: "Red" stays without it and goes with it.
// A plain text cell is cleared although the flag is off, while a colour list and a button keep
// their value.
INSTANTIATE_TEST_SUITE_P(Keys, DeleteKey,
                         testing::Values(DeleteCase{"Text", sgbNone, false, ""},
                                         DeleteCase{"ListOnly", sgbDropDownList, false, "Red"},
                                         DeleteCase{"ListOnlyThatMayBeCleared", sgbDropDownList, true, ""},
                                         DeleteCase{"ColourList", sgbDropDownColor, false, "Red"},
                                         DeleteCase{"Button", sgbButton, false, "Red"}),
                         CaseName());

TEST_F(GridInput, WithARangeTheShortcutsActOnTheWholeRange) {
    grid->SetOptionsEx(dgSelectRange);
    grid->SetCells(1, 1, "a");
    grid->SetCells(2, 1, "b");
    grid->SetCells(1, 2, "c");
    grid->SetCells(2, 2, "d");
    // Shift with the arrows stretches the range from the starting cell, so these two keys cover
    // columns 1 to 2 and rows 1 to 2.
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_X, Qt::ControlModifier);
    // Tabs separate the columns and a line break the rows, with nothing after the last cell. One
    // that followed it could be taken for a further row when pasting.
    EXPECT_EQ(Clipboard::AsText(), "a\tb\r\nc\td");
    for (const auto& [col, row] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 2}, std::pair{2, 2}})
        EXPECT_EQ(grid->Cells(col, row), "") << col << ", " << row;
    Click(3, 3);
    Key(Qt::Key_V, Qt::ControlModifier);
    // The block is laid out from the current cell, so its first text lands in column 3, row 3 and
    // its last in column 4, row 4. The range then covers what was pasted.
    EXPECT_EQ(grid->Cells(3, 3), "a");
    EXPECT_EQ(grid->Cells(4, 4), "d");
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{3, 3, 4, 4}));
}

// ---- Titles

TEST_F(GridInput, TitleClicksSortAscendingThenDescendingAndAnotherColumnAscending) {
    grid->SetOptions(grid->Options() | goFixedRowClick);
    grid->SetOptionsEx(dgSortAfterTitleClick);
    grid->Column(2)->SetDataType(sgdInteger);
    const QStringList letters{"b", "d", "a", "c"};
    // In text order these would be 1, 100, 20, 3. The expected 1, 3, 20, 100 shows that a title
    // click sorts by the column's data type.
    const QStringList numbers{"20", "3", "100", "1"};
    for (int row = 1; row <= 4; ++row) {
        grid->SetCells(1, row, letters[row - 1]);
        grid->SetCells(2, row, numbers[row - 1]);
    }
    const auto column = [this](int col) {
        QStringList texts;
        for (int row = 1; row <= 4; ++row)
            texts << grid->Cells(col, row);
        return texts;
    };
    Click(1, 0);
    EXPECT_EQ(column(1), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(grid->LastSortColIndex(), 1);
    EXPECT_FALSE(grid->LastSortDescend());
    Click(1, 0);
    EXPECT_EQ(column(1), (QStringList{"d", "c", "b", "a"}));
    EXPECT_TRUE(grid->LastSortDescend());
    // The descending order belonged to column 1. A click on another title starts ascending again
    // instead of carrying it over.
    Click(2, 0);
    EXPECT_EQ(column(2), (QStringList{"1", "3", "20", "100"}));
    EXPECT_FALSE(grid->LastSortDescend());
    Click(0, 2);
    EXPECT_EQ(column(2), (QStringList{"1", "3", "20", "100"})) << "a row header does not sort";
}

// A right-click on a title is the whole fixed-cell click: it sorts and reports the click.
TEST_F(GridInput, ARightClickOnATitleSortsAndReportsTheClickOnce) {
    grid->SetOptions(grid->Options() | goFixedRowClick);
    grid->SetOptionsEx(dgSortAfterTitleClick | dgSelectRange);
    // The rows get d, c, b, a from the top, the reverse of ascending order, so the checks below
    // fail unless the right-click really sorts.
    for (int row = 1; row <= 4; ++row)
        grid->SetCells(1, row, QString(QChar(u'e' - row)));
    std::vector<TGridCoord> reported;
    grid->OnFixedCellClick = [&](QObject*, int col, int row) { reported.push_back({col, row}); };
    QTest::mouseClick(grid.get(), Qt::RightButton, Qt::NoModifier, Centre(1, 0));
    EXPECT_EQ(grid->Cells(1, 1), "a");
    EXPECT_EQ(grid->Cells(1, 4), "d");
    EXPECT_EQ(grid->LastSortColIndex(), 1);
    EXPECT_EQ(reported, (std::vector<TGridCoord>{{1, 0}}));
    // Besides sorting, the click selects the data cells under the title, rows 1 to 4.
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{1, 1, 1, 4}));
}

TEST_F(GridInput, ADoubleClickOnATitleBorderFitsTheColumnAndTheReleaseEndsTheRange) {
    grid->SetOptionsEx(dgSelectRange);
    grid->SetSelectedRange({1, 1, 2, 2});
    grid->SetCells(2, 2, QString(80, u'W'));
    grid->SetCells(3, 2, "ab");
    const TRect next = grid->CellRect(4, 0);
    // One pixel inside column 4 still belongs to the border it shares with column 3, so column 3
    // is the one fitted. "ab" is narrower than the lower bound of 40, which gives 52 with the
    // added 12.
    DoubleClick(grid.get(), QPoint(next.Left + 1, next.Top + 5));
    EXPECT_EQ(grid->ColWidths(3), 40 + 12) << "the left border fits the column before";
    // The range had covered two columns and two rows; after the mouse action just the current cell
    // is left of it.
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{1, 1, 1, 1}));
    const TRect title = grid->CellRect(2, 0);
    // This time the border is hit from the other side, one pixel inside the right edge of column
    // 2. Its 80 wide letters need more than two thirds of the grid, so the upper bound applies.
    DoubleClick(grid.get(), QPoint(title.Right - 1, title.Top + 5));
    EXPECT_EQ(grid->ColWidths(2), grid->Width() * 2 / 3 + 12) << "two thirds of the grid at most";
}

// ---- F4 and double-clicks

TEST_F(GridInput, F4OpensTheCellsPopupOrClicksItsEllipsis) {
    grid->Column(1)->SetButtonStyle(sgbDropDownList);
    grid->Column(1)->SetPickList({"a", "b"});
    grid->Column(2)->SetButtonStyle(sgbEllipsisOnly);
    int ellipsis = 0;
    grid->OnEllipsisClicked = [&](QObject*, int, int) { ++ellipsis; };
    Key(Qt::Key_F4);
    ASSERT_TRUE(EditorShown());
    EXPECT_TRUE(Editor()->ListVisible());
    // Two Escapes are needed, one for the open list and one for the editor. With the editor gone,
    // Right moves the current cell to column 2.
    Key(Qt::Key_Escape);
    Key(Qt::Key_Escape);
    Key(Qt::Key_Right);
    Key(Qt::Key_F4);
    // The ellipsis handler runs exactly once, and the editor is open afterwards.
    EXPECT_EQ(ellipsis, 1);
    EXPECT_TRUE(EditorShown());
}

TEST_F(GridInput, ADoubleClickOpensTheEditorWithItsPopup) {
    grid->Column(2)->SetButtonStyle(sgbDropDown);
    grid->Column(2)->SetPickList({"a", "b"});
    DoubleClick(grid.get(), Centre(2, 2));
    ASSERT_TRUE(EditorShown());
    EXPECT_TRUE(Editor()->ListVisible());
    // The keyboard focus has to be in the editor and not in the list, so that typing goes into the
    // cell's text.
    EXPECT_EQ(QApplication::focusWidget(), Editor());
}

TEST_F(GridInput, TheEditorKnowsWhatOpenedIt) {
    grid->Column(1)->SetButtonStyle(sgbCustomEditor);
    std::vector<std::pair<QChar, bool>> openings;
    grid->CustomEditorCreate = [](QObject*, TWinControl*& editor) { editor = new TEdit(nullptr); };
    grid->CustomEditorEvent = [&](QObject*, TWinControl*, TCustomEditorAction action, QString&, bool&) {
        // The key and the F2 mark are read at the moment the editor is shown, when a custom editor
        // would need them to choose its first text or selection.
        if (action == ceaShow)
            openings.emplace_back(grid->StartEditKey(), grid->StartEditWithF2());
    };
    Type("x");
    Key(Qt::Key_Escape);
    Key(Qt::Key_F2);
    Key(Qt::Key_Escape);
    Key(Qt::Key_Return);
    // A typed letter is passed on as the key, F2 sets its own mark, and Return gives neither. The
    // last entry also shows that nothing is left over from the two openings before it.
    EXPECT_EQ(openings,
              (std::vector<std::pair<QChar, bool>>{{u'x', false}, {QChar(), true}, {QChar(), false}}));
    EXPECT_EQ(grid->StartEditKey(), QChar());
    EXPECT_FALSE(grid->StartEditWithF2());
}

// ---- Range selection

TEST_F(GridInput, ShiftAndTheArrowKeysSelectARangeThatAClickEnds) {
    grid->SetOptionsEx(dgSelectRange);
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{1, 1, 4, 1}));
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{1, 1, 4, 2}));
    // Without Shift the arrow moves just the current cell. The range stays until a click on
    // another cell or Escape ends it.
    Key(Qt::Key_Left);
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{1, 1, 4, 2})) << "a range stays while the cell moves";
    EXPECT_TRUE(grid->CellInSelectedRange(2, 2));
    Click(2, 3);
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{2, 3, 2, 3}));
    // A Shift click spans the range from the cell clicked before, column 2, row 3. The new cell
    // lies above it, so top and bottom are put in order: columns 2 to 3, rows 1 to 3.
    Click(3, 1, Qt::ShiftModifier);
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{2, 1, 3, 3}));
    // Escape shrinks the range to the current cell, which is the one clicked last.
    Key(Qt::Key_Escape);
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{3, 1, 3, 1}));
}

// Only a press that moves to another cell starts a new range.
TEST_F(GridInput, APressOnTheCurrentCellKeepsTheRange) {
    grid->SetOptionsEx(dgSelectRange);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(grid->SelectedRange(), (TGridRect{1, 1, 2, 2}));
    // Column 2, row 2 became current when the range was stretched to it, so this press moves
    // nothing and the range survives. The next click goes to column 3 and starts anew.
    Click(2, 2);
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{1, 1, 2, 2}));
    Click(3, 2);
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{3, 2, 3, 2}));
}

TEST_F(GridInput, DraggingTheMouseSelectsARange) {
    grid->SetOptionsEx(dgSelectRange);
    QTest::mousePress(grid.get(), Qt::LeftButton, Qt::NoModifier, Centre(1, 1));
    // The mouse passes through a cell in between, so the range has to grow with every move and
    // still end at the cell reached last.
    for (const QPoint to : {Centre(2, 2), Centre(3, 3)})
        MoveWithLeftButton(grid.get(), to);
    QTest::mouseRelease(grid.get(), Qt::LeftButton, Qt::NoModifier, Centre(3, 3));
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{1, 1, 3, 3}));
}

struct FixedClickCase {
    const char* name;
    int col;
    int row;
    TGridRect range;
    TGridCoord current;
};

class FixedCellClicks : public ShownGridTest, public testing::WithParamInterface<FixedClickCase> {};

TEST_P(FixedCellClicks, AFixedCellSelectsWhatItHeads) {
    const FixedClickCase& c = GetParam();
    grid->SetOptions(grid->Options() | goFixedColClick | goFixedRowClick);
    grid->SetOptionsEx(dgSelectRange);
    // The current cell starts at column 3, row 3, which is no expected result in the cases below,
    // so a click that failed to move it would be noticed.
    grid->SetCol(3);
    grid->SetRow(3);
    std::vector<TGridCoord> reported;
    grid->OnFixedCellClick = [&](QObject*, int col, int row) { reported.push_back({col, row}); };
    Click(c.col, c.row);
    // The corner heads all data cells, a title its column and a row header its row. The fixed
    // cells themselves stay outside the range, and its first cell becomes the current one.
    EXPECT_EQ(grid->SelectedRange(), c.range);
    EXPECT_EQ((TGridCoord{grid->Col(), grid->Row()}), c.current);
    EXPECT_EQ(reported, (std::vector<TGridCoord>{{c.col, c.row}}));
}

// The grid has 5 columns and 5 rows, one of each fixed.
INSTANTIATE_TEST_SUITE_P(Mouse, FixedCellClicks,
                         testing::Values(FixedClickCase{"Corner", 0, 0, {1, 1, 4, 4}, {1, 1}},
                                         FixedClickCase{"Title", 2, 0, {2, 1, 2, 4}, {2, 1}},
                                         FixedClickCase{"RowHeader", 0, 2, {1, 2, 4, 2}, {1, 2}}),
                         CaseName());

TEST_F(GridInput, ARightClickMakesTheCellCurrent) {
    QTest::mouseClick(grid.get(), Qt::RightButton, Qt::NoModifier, Centre(3, 2));
    EXPECT_EQ((TGridCoord{grid->Col(), grid->Row()}), (TGridCoord{3, 2}));
}

// ---- Dragging a cell

class DragProbe : public TTestGrid {
public:
    using TTestGrid::TTestGrid;
    std::vector<TGridCoord> drags;

protected:
    // Notes the cell and does not call the inherited method, so the test can count drags without
    // starting one.
    void StartCellDrag(int ACol, int ARow) override { drags.push_back({ACol, ARow}); }
};

TEST(GridDrag, APressedCellIsDraggedOnceTheMouseTravelsFarEnough) {
    DragProbe grid(nullptr);
    grid.SetBorderStyle(bsNone);
    grid.SetBounds(0, 0, 400, 150);
    ASSERT_TRUE(ShowAndFocus(&grid, &grid));
    const QPoint start = grid.CellRect(2, 2).ToQRect().center();
    // Each call is a whole gesture from press to release, so nothing of one attempt is carried
    // into the next. The mouse moves sideways from the middle of the cell.
    const auto pressAndMove = [&](int distance) {
        QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, start);
        const QPoint to = start + QPoint(distance, 0);
        MoveWithLeftButton(&grid, to);
        QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, to);
    };
    pressAndMove(QApplication::startDragDistance() + 2);
    EXPECT_TRUE(grid.drags.empty()) << "without dgDragCell";
    grid.SetOptionsEx(dgDragCell);
    // One pixel is less than the distance the platform asks for, so this still counts as an
    // unsteady click. Going 2 pixels past that distance must then start one drag, for the cell
    // that was pressed.
    pressAndMove(1);
    EXPECT_TRUE(grid.drags.empty()) << "not before the drag distance";
    pressAndMove(QApplication::startDragDistance() + 2);
    EXPECT_EQ(grid.drags, (std::vector<TGridCoord>{{2, 2}}));
}

}  // namespace
