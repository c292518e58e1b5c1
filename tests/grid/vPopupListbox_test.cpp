/*
 * Drives the pick list that drops down from a grid's cell editor, through the keys, clicks and
 * wheel turns a user would make. UseList prepares column 1 and opens the editor; a key, a typed
 * character or the button then opens the list, and the tests follow what reaches the cell. The
 * editor keeps the focus throughout, so keys go to it even while the list is open. Plain lists
 * write on picking and close, check lists write on each toggle and stay open, and other ways of
 * closing leave the cell alone.
 */
#include "vStringGridEdFixture.h"
#include "CaseName.h"

#include "grid/vPopupListbox.h"
#include "grid/vStringGridEdColumn.h"
#include "platform/gui/DialogSeam.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TImageList.h"
#include "platform/gui/TStrings.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <vector>

namespace {

// A grid whose column 1 holds a pick list; the editor is open on cell (1, 1).
class PickList : public ShownGridTest {
protected:
    // Style, entries and cell text are set before the editor opens on the cell. A failed assertion
    // in here leaves only this helper, and the calling test goes on.
    void UseList(TvStringGridEdEditStyle style, const QStringList& entries, const QString& cell = QString()) {
        grid->Column(1)->SetButtonStyle(style);
        grid->Column(1)->SetPickList(entries);
        grid->SetCells(1, 1, cell);
        Edit(1, 1);
        ASSERT_TRUE(EditorShown());
    }
    TPopupListbox* List() const { return Editor()->PickList(); }
    // The list pointer can be null, so it is tested first. After that the widget's own visibility
    // and the editor's view of it must agree.
    bool ListShown() const { return List() && List()->isVisible() && Editor()->ListVisible(); }
    // A point of an item, in the list's coordinates.
    QPoint ItemCentre(int index) const { return List()->ItemRect(index).ToQRect().center(); }
    // A mouse event the editor receives while the mouse, pressed on its button, is over the list.
    void SendToEditorOverList(QEvent::Type type, int item, Qt::MouseButtons buttons) {
        // Local and global position name the same screen point, so the local one lies outside the
        // editor, as it does for a widget that holds the mouse during a drag. A move names no
        // button of its own; a release names the left one.
        const QPoint global = List()->mapToGlobal(ItemCentre(item));
        QMouseEvent event(type, Editor()->mapFromGlobal(global), global,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(Editor(), &event);
    }
};

QStringList Numbered(int count) {
    QStringList entries;
    for (int i = 1; i <= count; ++i)
        entries << QStringLiteral("Entry %1").arg(i);
    return entries;
}

// ---- Opening

struct RowsCase {
    const char* name;
    int entries;
    int dropDownRows;
    // The smaller of the two numbers above: 30 entries with 12 rows show 12, 3 entries with 12
    // rows show 3.
    int shownRows;
};

class ListHeight : public PickList, public testing::WithParamInterface<RowsCase> {};

TEST_P(ListHeight, TheListShowsUpToDropDownRowsEntries) {
    const RowsCase& c = GetParam();
    grid->Column(1)->SetDropDownRows(c.dropDownRows);
    UseList(sgbDropDown, Numbered(c.entries));
    Key(Qt::Key_F4);
    ASSERT_TRUE(ListShown());
    // The 2 belongs to no row, so a list without entries is still 2 high.
    EXPECT_EQ(List()->height(), List()->ItemHeight() * c.shownRows + 2);
    EXPECT_GE(List()->width(), Editor()->width());
    // A scroll bar only where entries lie beyond the rows shown.
    const auto* scrollBar = List()->findChild<QScrollBar*>();
    ASSERT_NE(scrollBar, nullptr);
    EXPECT_EQ(scrollBar->isVisible(), c.entries > c.shownRows);
}

INSTANTIATE_TEST_SUITE_P(Popup, ListHeight,
                         testing::Values(RowsCase{"MoreEntriesThanRows", 30, 12, 12},
                                         RowsCase{"FewerEntriesThanRows", 3, 12, 3},
                                         RowsCase{"FewRows", 5, 2, 2}, RowsCase{"NoEntries", 0, 12, 0}),
                         CaseName());

// A plain list's rows are its font's height, a colour list's "Wg" + 2; the list is as high as
// its rows of that height, whatever the application measures for single items.
TEST_F(PickList, RowsAreTheFontsHeightPlusTwoWhereASquareIsDrawn) {
    UseList(sgbDropDown, Numbered(3));
    const int font = QFontMetrics(Editor()->Font()->ToQFont()).height();
    Key(Qt::Key_F4);
    ASSERT_TRUE(ListShown());
    EXPECT_EQ(List()->ItemHeight(), font);
    // The first list must be closed before the editor moves on to column 2.
    Key(Qt::Key_Escape);
    grid->Column(2)->SetButtonStyle(sgbDropDownColor);
    // Entry 0 asks for 40, yet the list's height below is still reckoned from the common row
    // height.
    grid->Column(2)->OnDropDownMeasureItemEvent = [](QObject*, int index, int& height) {
        if (index == 0)
            height = 40;
    };
    grid->Column(2)->OnDropDownDrawItemEvent = [](QObject*, int, const TRect&, TOwnerDrawState) {};
    Edit(2, 1);
    Key(Qt::Key_F4);
    ASSERT_TRUE(ListShown());
    EXPECT_EQ(List()->ItemHeight(), font + 2);
    // The test sets no row count for this column; the 12 rows shown are fewer than the 21 entries
    // of a colour list.
    EXPECT_EQ(List()->height(), (font + 2) * 12 + 2);
}

TEST_F(PickList, TheListOpensBelowTheCellOnTheEntryOfTheCell) {
    // The cell's "banana" finds "Banana" whatever the case, and after Escape it still has its own
    // spelling.
    UseList(sgbDropDown, {"Apple", "Banana", "Cherry"}, "banana");
    std::vector<QString> events;
    grid->OnEditorEvent = [&](QObject* sender, int col, int row, const QString& action) {
        EXPECT_EQ(sender, Editor());
        EXPECT_EQ(col, 1);
        EXPECT_EQ(row, 1);
        events.push_back(action);
    };
    Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(ListShown());
    EXPECT_EQ(List()->ItemIndex(), 1);
    // The list's top left corner meets the editor's bottom left corner.
    EXPECT_EQ(List()->mapToGlobal(QPoint(0, 0)), Editor()->mapToGlobal(QPoint(0, Editor()->height())));
    EXPECT_EQ(QApplication::focusWidget(), Editor()) << "the editor keeps the focus";
    EXPECT_FALSE(List()->isActiveWindow());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(ListShown());
    // The order matters: one action before the list shows, one after, and one once it is hidden,
    // which Escape brings about too.
    EXPECT_EQ(events, (std::vector<QString>{"PickListBeforeShow", "PickListAfterShow", "PickListAfterHide"}));
    EXPECT_EQ(grid->Cells(1, 1), "banana");
}

TEST_F(PickList, NearTheBottomOfTheScreenTheListOpensAboveTheCell) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // With the grid's top only 60 pixels above the screen's lower edge, eight entries don't fit
    // under the cell. The list's lower edge then meets the editor's upper one.
    grid->move(screen.left(), screen.bottom() - 60);
    UseList(sgbDropDown, Numbered(8));
    Key(Qt::Key_F4);
    ASSERT_TRUE(ListShown());
    EXPECT_EQ(List()->mapToGlobal(QPoint(0, List()->height())), Editor()->mapToGlobal(QPoint(0, 0)));
}

TEST_F(PickList, TheApplicationMayChangeTheEntriesBeforeTheListOpens) {
    UseList(sgbDropDown, {"a", "b"});
    // The test owns this list and the handler only points to it, so it has to live for as long as
    // the handler can be called.
    std::unique_ptr<TStrings> replacement = std::make_unique<TStrings>();
    replacement->SetStrings({"x", "y", "z"});
    // The pointer comes by reference and first leads to the column's entries. The handler may swap
    // it for another list, as here, or change the list in place, as further down.
    grid->OnPicklistDropdown = [&](QObject* sender, int col, int row, TStrings*& list) {
        EXPECT_EQ(sender, Editor());
        EXPECT_EQ(col, 1);
        EXPECT_EQ(row, 1);
        EXPECT_EQ(list->Strings(), (QStringList{"a", "b"}));
        list = replacement.get();
    };
    Key(Qt::Key_F4);
    EXPECT_EQ(List()->Items().Lines(), (QStringList{"x", "y", "z"}));
    EXPECT_EQ(grid->Column(1)->PickList()->Strings(), (QStringList{"a", "b"})) << "the column keeps its own";

    // F4 toggles: this press closes the open list, so that the next one opens it anew and asks the
    // second handler.
    Key(Qt::Key_F4);
    grid->OnPicklistDropdown = [](QObject*, int, int, TStrings*& list) { list->List().Clear(); };
    Key(Qt::Key_F4);
    // An emptied list still opens, with nothing but the 2 pixels beyond its rows.
    ASSERT_TRUE(ListShown());
    EXPECT_EQ(List()->height(), 2);
}

TEST_F(PickList, TheColumnMayGiveTheListItsSize) {
    grid->Column(1)->OnDropDownGetSize = [](QObject*, int& width, int& height, bool& resize) {
        // The size is taken as given and not rounded to whole rows or to the editor's width.
        width = 321;
        height = 123;
        resize = true;
    };
    UseList(sgbDropDown, Numbered(4));
    Key(Qt::Key_F4);
    EXPECT_EQ(List()->size(), QSize(321, 123));
}

// ---- Picking

TEST_F(PickList, EnterWritesTheChosenEntryAndFinishesTheCell) {
    UseList(sgbDropDownList, {"Apple", "Banana", "Cherry"}, "Apple");
    std::vector<TGridCoord> finished;
    grid->OnFinishCellEditing = [&](QObject*, int col, int row) { finished.push_back({col, row}); };
    Key(Qt::Key_F4);
    // The list opens on Apple, entry 0, so two steps down lead to Cherry, entry 2.
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    EXPECT_EQ(grid->Cells(1, 1), "Apple") << "moving in the list writes nothing yet";
    Key(Qt::Key_Return);
    EXPECT_FALSE(ListShown());
    EXPECT_FALSE(List()->isVisible());
    EXPECT_EQ(grid->Cells(1, 1), "Cherry");
    EXPECT_EQ(finished, (std::vector<TGridCoord>{{1, 1}}));
    // The change is recorded as column;row, once, although the choice passed over Banana.
    EXPECT_EQ(grid->ChangedCells().Lines(), QStringList{"1;1"});
    EXPECT_FALSE(EditorShown());
}

// Alt+Up or Alt+Down closes an open list taking the entry it shows, as Enter does.
TEST_F(PickList, AltUpClosesTheListTakingItsEntry) {
    UseList(sgbDropDownList, {"Apple", "Banana", "Cherry"}, "Apple");
    Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(ListShown());
    // One step from Apple to Banana makes the entry taken differ from what the cell held.
    Key(Qt::Key_Down);
    Key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(grid->Cells(1, 1), "Banana");
}

// A click on the list's frame, outside every entry, takes none; in a check-list-only cell a
// click anywhere in the editor opens the list.
TEST_F(PickList, AClickOnTheFrameTakesNothingAndACheckListOnlyCellOpensAnywhere) {
    UseList(sgbDropDownList, {"Apple", "Banana"}, "Banana");
    Key(Qt::Key_F4);
    ASSERT_TRUE(ListShown());
    // (0, 0) would be the centre to QTest.
    QTest::mouseClick(List(), Qt::LeftButton, Qt::NoModifier, QPoint(0, 2));
    EXPECT_EQ(grid->Cells(1, 1), "Banana");
    Key(Qt::Key_Escape);

    grid->Column(2)->SetButtonStyle(sgbDropDownCheckListOnly);
    grid->Column(2)->SetPickList({"Red", "Green"});
    Edit(2, 1);
    ASSERT_TRUE(EditorShown());
    QTest::mouseClick(Editor(), Qt::LeftButton, Qt::NoModifier, QPoint(4, Editor()->height() / 2));
    EXPECT_TRUE(ListShown());
}

TEST_F(PickList, PressingTheButtonAndReleasingOnAnEntryPicksIt) {
    UseList(sgbDropDownList, {"Apple", "Banana", "Cherry"});
    // Only the press is sent, and it is enough to open the list. The moves and the release that
    // follow go to the editor, where the press began.
    QTest::mousePress(Editor(), Qt::LeftButton, Qt::NoModifier, Editor()->ButtonRect().ToQRect().center());
    ASSERT_TRUE(ListShown());
    SendToEditorOverList(QEvent::MouseMove, 0, Qt::LeftButton);
    SendToEditorOverList(QEvent::MouseMove, 1, Qt::LeftButton);
    EXPECT_EQ(List()->ItemIndex(), 1);
    // A release reports the buttons still held after it, hence none.
    SendToEditorOverList(QEvent::MouseButtonRelease, 1, Qt::NoButton);
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(grid->Cells(1, 1), "Banana");
}

TEST_F(PickList, AClickOnAnEntryPicksItAndAClickOnTheButtonClosesTheList) {
    UseList(sgbDropDown, {"Apple", "Banana", "Cherry"});
    const QPoint button = Editor()->ButtonRect().ToQRect().center();
    QTest::mouseClick(Editor(), Qt::LeftButton, Qt::NoModifier, button);
    ASSERT_TRUE(ListShown());
    // A second click on the button closes the list and leaves the cell empty; the click after that
    // opens it again.
    QTest::mouseClick(Editor(), Qt::LeftButton, Qt::NoModifier, button);
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(grid->Cells(1, 1), "");

    QTest::mouseClick(Editor(), Qt::LeftButton, Qt::NoModifier, button);
    QTest::mouseClick(List(), Qt::LeftButton, Qt::NoModifier, ItemCentre(2));
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(grid->Cells(1, 1), "Cherry");
}

TEST_F(PickList, TypingSearchesTheListAndAPauseStartsANewSearch) {
    // The test moves time by hand. The clock reads this variable by reference, so each change
    // counts at once; a day is 1.0, which makes 1.0 / 86400 one second.
    TDateTime now = EncodeDate(2024, 3, 15);
    SetClock([&now] { return now; });
    UseList(sgbDropDownList, {"Banana", "apple", "Apricot", "Blueberry"});
    Type("a");
    ASSERT_TRUE(ListShown()) << "a typed character opens a pick-only list";
    // Case doesn't count: "a" passes over Banana and stops at apple, entry 1.
    EXPECT_EQ(List()->ItemIndex(), 1);
    now += 1.0 / 86400;
    Type("pr");
    // One second is short enough to go on with the same search, so "a" and "pr" make "apr" and
    // lead to Apricot.
    EXPECT_EQ(List()->ItemIndex(), 2);
    EXPECT_EQ(List()->SearchText(), "apr");
    now += 2.5 / 86400;
    Type("b");
    // After 2.5 seconds the old text is dropped. "b" finds Banana, and "l" typed at once makes
    // "bl", which finds Blueberry.
    EXPECT_EQ(List()->SearchText(), "b");
    EXPECT_EQ(List()->ItemIndex(), 0);
    Type("l");
    EXPECT_EQ(List()->ItemIndex(), 3);
    Key(Qt::Key_Backspace);
    // One Backspace clears the whole "bl", not just its last letter.
    EXPECT_EQ(List()->SearchText(), "");
    EXPECT_EQ(grid->Cells(1, 1), "") << "searching writes nothing";
}

TEST_F(PickList, ACheckListTogglesEntriesAndStaysOpen) {
    UseList(sgbDropDownCheckList, {"Red", "Green", "Blue"}, "Red");
    Key(Qt::Key_F4);
    ASSERT_TRUE(ListShown());
    EXPECT_EQ(List()->ItemIndex(), 0);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Space);
    EXPECT_TRUE(ListShown());
    // From Red two steps lead to Blue, and Space adds it to the cell.
    EXPECT_EQ(grid->Cells(1, 1), "Red,Blue");
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    Key(Qt::Key_Space);
    // Back on Red, Space takes out an entry that was already ticked.
    EXPECT_EQ(grid->Cells(1, 1), "Blue");
    QTest::mouseClick(List(), Qt::LeftButton, Qt::NoModifier, ItemCentre(1));
    EXPECT_TRUE(ListShown());
    // Entries stand in the order they were ticked, not in list order: Green comes after Blue.
    EXPECT_EQ(grid->Cells(1, 1), "Blue,Green");
    Key(Qt::Key_Return);
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(grid->Cells(1, 1), "Blue,Green") << "Enter only closes a check list";
}

// The check marks follow the cell: a ticked entry shows its box filled with the mark's ink.
TEST_F(PickList, ACheckListShowsTheEntriesOfTheCellTicked) {
    UseList(sgbDropDownCheckList, {"Red", "Green", "Blue"}, "blue");
    Key(Qt::Key_F4);
    // Moves the selection to entry 0, so that the two entries compared below, 1 and 2, are both
    // drawn unselected.
    Key(Qt::Key_Home);
    const QImage image = List()->grab().toImage();
    // Counts the dark pixels, those with a lightness below 100 of 255. A QRect's bottom and right
    // are its last pixels, so both loops include them.
    const auto inkIn = [&image](QRect box) {
        int dark = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                dark += image.pixelColor(x, y).lightness() < 100;
        return dark;
    };
    // The box is a square set 3 pixels in from the row's left and top, with a side 6 less than the
    // row's height: a row of 20 gives a box of 14.
    const auto box = [this](int item) {
        const TRect rect = List()->ItemRect(item);
        return QRect(rect.Left + 3, rect.Top + 3, rect.Height() - 6, rect.Height() - 6);
    };
    // The margin of 3 pixels keeps small differences in drawing from passing for a tick.
    EXPECT_GT(inkIn(box(2)), inkIn(box(1)) + 3);
}

// A control that takes no focus (a label, the form's background) or another window: the
// editor keeps the focus, and the pop-up closes all the same, taking nothing.
TEST_F(PickList, APressOnAnyOtherControlClosesTheListWithoutTakingAnEntry) {
    QWidget label(grid.get());
    label.setGeometry(440, 170, 50, 20);
    label.show();
    QWidget otherWindow;
    // Qt treats the window as shown without putting it on the screen.
    otherWindow.setAttribute(Qt::WA_DontShowOnScreen);
    otherWindow.resize(50, 50);
    otherWindow.show();
    for (QWidget* elsewhere : {&label, &otherWindow}) {
        SCOPED_TRACE(elsewhere == &label ? "label" : "window");
        UseList(sgbDropDown, {"Apple", "Banana"}, "apple");
        Key(Qt::Key_F4);
        // Moves off the cell's own entry, so an entry taken by mistake would show in the editor's
        // text.
        Key(Qt::Key_Down);
        ASSERT_TRUE(ListShown());
        QTest::mousePress(elsewhere, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(elsewhere, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_FALSE(ListShown());
        EXPECT_EQ(Editor()->text(), "apple");
        // A press inside the list is the list's own.
        Key(Qt::Key_F4);
        ASSERT_TRUE(ListShown());
        QTest::mousePress(List(), Qt::LeftButton, Qt::NoModifier, ItemCentre(1));
        EXPECT_TRUE(ListShown());
        QTest::mouseRelease(List(), Qt::LeftButton, Qt::NoModifier, ItemCentre(1));
        grid->SetCells(1, 1, "apple");
    }
}

TEST_F(PickList, AColourListOffersTheColourTableAndCustomAsksForAColour) {
    // The column gets no entries of its own. The 21 come from the colour table and, as checked
    // below, end up in the column's pick list too.
    UseList(sgbDropDownColor, {});
    Key(Qt::Key_F4);
    ASSERT_TRUE(ListShown());
    ASSERT_EQ(List()->Count(), 21);
    EXPECT_EQ(List()->Items()[9], "Red");
    EXPECT_EQ(List()->Items()[20], "Custom...");
    EXPECT_EQ(grid->Column(1)->PickList()->List().Count(), 21);

    // The answer has to be laid down before the key that opens the dialog. End goes to the last
    // entry, Custom..., and Enter asks for the colour.
    DialogSeam::Script(DialogSeam::Kind::Color, DialogSeam::Answer::Cancel());
    Key(Qt::Key_End);
    Key(Qt::Key_Return);
    EXPECT_EQ(grid->Cells(1, 1), "") << "cancelling the dialog changes nothing";

    Edit(1, 1);
    DialogSeam::Script(DialogSeam::Kind::Color, DialogSeam::Answer::Chosen(TColor(0x0000FF)));
    Key(Qt::Key_F4);
    Key(Qt::Key_End);
    Key(Qt::Key_Return);
    // A colour from the dialog is written as $ and eight hex digits.
    EXPECT_EQ(grid->Cells(1, 1), "$000000FF");
    DialogSeam::EndScript();
}

TEST_F(PickList, AnImageListOffersOneEntryPerImage) {
    TImageList images(nullptr);
    images.SetWidth(16);
    images.SetHeight(24);
    TBitmap bitmap;
    bitmap.SetSize(16, 24);
    for (int i = 0; i < 3; ++i)
        images.Add(bitmap);
    grid->Column(1)->SetDataImageList(&images);
    // "stale" must give way to the image numbers, and the cell's "1" then selects the second
    // image.
    UseList(sgbDropDownDataImage, {"stale"}, "1");
    Key(Qt::Key_F4);
    ASSERT_TRUE(ListShown());
    EXPECT_EQ(List()->Items().Lines(), (QStringList{"0", "1", "2"}));
    // The images are 24 high, and a row adds 2.
    EXPECT_EQ(List()->ItemHeight(), 26);
    EXPECT_EQ(List()->ItemIndex(), 1);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    EXPECT_EQ(grid->Cells(1, 1), "2");
    // The image list is a local of this test and is destroyed before the fixture's grid, so the
    // column has to let go of it first.
    grid->Column(1)->SetDataImageList(nullptr);
}

TEST_F(PickList, TheColumnsDrawingEventDrawsTheEntries) {
    std::vector<int> drawn;
    // Takes over the drawing and notes each index, so one grab must show every entry once and in
    // order. Entry 1 is the cell's "b" and has to come marked as selected.
    grid->Column(1)->OnDropDownDrawItemEvent = [&](QObject* control, int index, const TRect&,
                                                   TOwnerDrawState state) {
        EXPECT_NE(qobject_cast<TPopupListbox*>(control), nullptr);
        drawn.push_back(index);
        if (index == 1) {
            EXPECT_TRUE(state & odSelected);
        }
    };
    // The list is as high as three rows of its own height; the taller first row leaves the last
    // one partly in sight.
    grid->Column(1)->OnDropDownMeasureItemEvent = [](QObject*, int index, int& height) {
        if (index == 0)
            height += 4;
    };
    grid->Column(1)->SetDropDownRows(5);
    UseList(sgbDropDown, {"a", "b", "c"}, "b");
    Key(Qt::Key_F4);
    List()->grab();
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2}));
    // Only row 0 is 4 higher, and row 1 starts where it ends, so positions add up the single
    // heights.
    EXPECT_EQ(List()->ItemRect(0).Height(), List()->ItemHeight() + 4);
    EXPECT_EQ(List()->ItemRect(1).Top, List()->ItemRect(0).Bottom);
}

// ---- Closing

TEST_F(PickList, LeavingTheEditorClosesTheListWithoutPicking) {
    UseList(sgbDropDown, {"Apple", "Banana"});
    Key(Qt::Key_F4);
    // Moves to an entry, so the empty cell at the end shows that losing the focus takes nothing.
    Key(Qt::Key_Down);
    grid->setFocus();
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(grid->Cells(1, 1), "");
}

TEST_F(PickList, TheGridDoesNotScrollUnderAnOpenList) {
    // With 40 rows the grid has somewhere to scroll; otherwise a top row of 1 would prove nothing.
    grid->SetRowCount(40);
    UseList(sgbDropDown, {"Apple", "Banana"});
    Key(Qt::Key_F4);
    ASSERT_TRUE(ListShown());
    const QPoint at = Centre(3, 3);
    // An angle of -120 is one notch of a usual wheel, turned down. The same event goes to the grid
    // twice, with the list open and after Escape, so only the list can make the difference.
    QWheelEvent wheel(at, grid->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.get(), &wheel);
    EXPECT_EQ(grid->TopRow(), 1);
    Key(Qt::Key_Escape);
    QApplication::sendEvent(grid.get(), &wheel);
    EXPECT_GT(grid->TopRow(), 1);
}

}  // namespace
