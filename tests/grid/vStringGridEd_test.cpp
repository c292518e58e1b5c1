/*
 * Checks how a TvStringGridEd sets itself up, keeps its column items in step with the column
 * count, loads stored settings, stretches its last column, decides whether a cell may be edited,
 * scales, and limits its selection range. The settings and resizing tests build a bare grid
 * without a parent, while the later ones work on the grid their fixture provides. Permission
 * narrows that fixture further by turning editing on and making column 2, row 1 the current cell.
 * Application handlers are lambdas that capture locals of the test, so they record what the grid
 * asks or reports and can steer its answer.
 */
#include "vStringGridEdFixture.h"

#include "foundation/gui/vCustomGlyphs.h"
#include "foundation/gui/VemoCompGlobalCfg.h"
#include "grid/GridComponents.h"
#include "platform/core/FormReader.h"
#include "platform/gui/FormLoader.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TForm.h"

#include <vector>

namespace {

TEST(NewGrid, HasFiveColumnsOfNinetyAndRowsOfSeventeenWithoutEditing) {
    TvStringGridEd grid(nullptr);
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.Columns()->Count(), 5);
    EXPECT_EQ(grid.DefaultRowHeight(), 17);
    EXPECT_EQ(grid.DefaultColWidth(), 90);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(grid.ColWidths(c), 90);
    EXPECT_EQ(grid.RowHeights(1), 17);
    // goEditing is missing from the starting options, so tests about editing have to add it before
    // a cell can be changed.
    EXPECT_EQ(grid.Options(),
              TGridOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goColSizing));
    EXPECT_FALSE(grid.DefaultDrawing());
    EXPECT_EQ(grid.OptionsEx(), TOptionsEx());
    EXPECT_EQ(grid.ChangedCellsBkColor(), clInfoBk);
    EXPECT_EQ(grid.SelectedCellBkColor(), clNone);
    EXPECT_EQ(grid.InRangeCellsBkColor(), clNone);
    EXPECT_EQ(grid.IniKeyColumn(), 0);
    EXPECT_EQ(grid.IniValueColumn(), 1);
    EXPECT_EQ(grid.InnerMargin(), 0);
    EXPECT_EQ(grid.RichTextTopMargin(), 1);
    EXPECT_EQ(grid.TextApostrophe(), u'"');
    EXPECT_EQ(grid.ScaleRatio(), 1.0);
    EXPECT_FALSE(grid.AutoAddNewRow());
    EXPECT_EQ(grid.ChangedRows().Count(), 0);
}

// Growing from 5 to 7 adds items with the default width of 90. Shrinking to 3 drops items from the
// end, so item 1 keeps its object and the caption set before both changes.
TEST(NewGrid, ColumnItemsFollowTheColumnCount) {
    TvStringGridEd grid(nullptr);
    grid.Columns()->Item(1)->SetTitleCaption("kept");
    grid.SetColCount(7);
    EXPECT_EQ(grid.Columns()->Count(), 7);
    EXPECT_EQ(grid.Columns()->Item(6)->Width(), 90);
    grid.SetColCount(3);
    EXPECT_EQ(grid.Columns()->Count(), 3);
    EXPECT_EQ(grid.Columns()->Item(1)->TitleCaption(), "kept");
    // Through the base grid too, as the grid saver sets it.
    static_cast<TStringGrid&>(grid).SetColCount(4);
    EXPECT_EQ(grid.Columns()->Count(), 4);
}

// The handler filters on the sender's type, so the constructed event has to arrive when the sender
// can already be cast to TvStringGridEd. The grid is destroyed in the inner block while the
// handler is still installed, so the exact list also shows that destruction adds no further event
// for it.
TEST(NewGrid, TellsTheLibraryItWasBuiltAndLoaded) {
    std::vector<int> events;
    VemoCompConfig().Global_OnVemoCompGeneralEvent = [&](QObject* sender, int id, QObject*, QObject*,
                                                         QVariant&) {
        if (qobject_cast<TvStringGridEd*>(sender))
            events.push_back(id);
    };
    {
        TvStringGridEd grid(nullptr);
        grid.SetLoading();
        grid.Loaded();
    }
    // The configuration outlives this test and the lambda refers to the local vector. Left in
    // place, it would write through a dead reference when a later test builds a grid.
    VemoCompConfig().Global_OnVemoCompGeneralEvent = nullptr;
    EXPECT_EQ(events, (std::vector<int>{VemoCompEvent_Constructed, VemoCompEvent_Loaded}));
}

TEST(NewGrid, LoadingPushesTheStoredWidthsIntoTheGrid) {
    // Columns read before the column count: the items beyond it keep their widths for later.
    TvStringGridEd grid(nullptr);
    // Marks the grid as being read from a description, which lets the seven items below exist
    // while the column count is still 5. Loaded ends that state and brings the two together.
    grid.SetLoading();
    grid.Columns()->Clear();
    for (int width : {50, 60, 70, 80, 90, 103, 100})
        grid.Columns()->AddColumn()->SetWidth(width);
    grid.Columns()->Item(2)->SetVisible(false);
    grid.SetColCount(7);
    grid.SetAutoRowHeight(true);
    // Row sizing is put back after automatic row heights were switched on, so the option has to be
    // gone by the end of loading even when the two settings arrive in this order.
    grid.SetOptions(grid.Options() | goRowSizing);
    grid.Loaded();
    EXPECT_EQ(grid.ColWidths(0), 50);
    // A hidden column has the width -1 in the grid itself, while its item holds the stored 70.
    EXPECT_EQ(grid.ColWidths(2), -1);
    EXPECT_EQ(grid.ColWidths(5), 103);
    EXPECT_EQ(grid.ColWidths(6), 100);
    EXPECT_FALSE(grid.Options() & goRowSizing);
}

TEST(Settings, AutomaticRowHeightsTakeRowSizingAway) {
    TvStringGridEd grid(nullptr);
    grid.SetOptions(grid.Options() | goRowSizing);
    grid.SetAutoRowHeight(true);
    EXPECT_FALSE(grid.Options() & goRowSizing);
}

// Negative values become 0 instead of being ignored. The rich text margin shows this, as it starts
// at 1 and ends at 0 after -1 is passed.
TEST(Settings, MarginsAreNeverNegative) {
    TvStringGridEd grid(nullptr);
    grid.SetInnerMargin(-3);
    grid.SetRichTextTopMargin(-1);
    EXPECT_EQ(grid.InnerMargin(), 0);
    EXPECT_EQ(grid.RichTextTopMargin(), 0);
    grid.SetInnerMargin(4);
    EXPECT_EQ(grid.InnerMargin(), 4);
}

// Row 0 takes its height from the title setting, so a height of 50 set directly falls back to 30.
// A title height of 0 means no own height, and the row returns to the default of 17.
TEST(Settings, TheTitleRowKeepsItsHeight) {
    TvStringGridEd grid(nullptr);
    grid.SetTitleRowHeight(30);
    EXPECT_EQ(grid.RowHeights(0), 30);
    grid.SetRowHeights(0, 50);  // a user's sizing or the grid saver
    EXPECT_EQ(grid.RowHeights(0), 30);
    grid.SetTitleRowHeight(0);
    EXPECT_EQ(grid.RowHeights(0), 17);
}

// The grid and its columns refer to these objects without owning them, so deleting one has to
// clear the reference to it. Two separate objects are used to show that losing the glyphs leaves
// the column's image list alone.
TEST(Settings, ARemovedGlyphSetOrImageListIsForgotten) {
    TvStringGridEd grid(nullptr);
    auto* glyphs = new TvCustomGlyphs(nullptr);
    auto* images = new TvCustomGlyphs(nullptr);
    grid.SetCustomGlyphs(glyphs);
    grid.Columns()->Item(2)->SetDataImageList(images);
    EXPECT_EQ(grid.CustomGlyphs(), glyphs);
    delete glyphs;
    EXPECT_EQ(grid.CustomGlyphs(), nullptr);
    EXPECT_EQ(grid.Columns()->Item(2)->DataImageList(), images);
    delete images;
    EXPECT_EQ(grid.Columns()->Item(2)->DataImageList(), nullptr);
}

// ---- The last column fills the client width

struct FillCase {
    int clientWidth;
    int lastWidth;
};

// The remainder must be more than 30 to be used. A client width of 259 leaves 259 - 228 = 31,
// which is taken even though it is narrower than the present 90, while 258 leaves 30 and changes
// nothing.
TEST(ResizeLastColumn, TheLastColumnTakesWhatTheOthersLeave) {
    const FillCase cases[] = {
        {400, 172},  // 400 - (100 + 120 + 8)
        {250, 90},   // 22 left: too little, the width stays
        {259, 31},
        {258, 90},  // exactly 30 left
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.clientWidth);
        TvStringGridEd grid(nullptr);
        // Without a border and scroll bars the client width equals the width given to SetBounds,
        // which the assertion below confirms before the sums are relied on.
        grid.SetBorderStyle(bsNone);
        grid.SetScrollBars(ssNone);
        grid.SetColCount(3);
        grid.Columns()->Item(0)->SetWidth(100);
        grid.Columns()->Item(1)->SetWidth(120);
        grid.SetOptionsEx(dgResizeLastColumn);
        grid.SetBounds(0, 0, c.clientWidth, 100);
        ASSERT_EQ(grid.ClientWidth(), c.clientWidth);
        EXPECT_EQ(grid.Columns()->Item(2)->Width(), c.lastWidth);
        EXPECT_EQ(grid.ColWidths(2), c.lastWidth);
    }
}

// A form description sets the size before the columns' widths: the last column fills the rest
// as soon as the grid is loaded.
TEST(ResizeLastColumn, TheLastColumnFillsTheWidthRightAfterLoading) {
    // The loader has to know the grid's class by name before it can create the object in the
    // description.
    RegisterGridComponents();
    const char* description = R"(object Form1: TForm
  object gr: TvStringGridEd
    Width = 400
    Height = 100
    BorderStyle = bsNone
    ScrollBars = ssNone
    ColCount = 3
    OptionsEx = [dgResizeLastColumn]
    Columns = <
      item
        Width = 100
      end
      item
        Width = 120
      end
      item
        Width = 50
      end>
  end
end)";
    TForm form(nullptr);
    LoadFormDescription(&form, ReadFormDescriptionText(QString::fromUtf8(description), "grid.dfm"),
                        "grid.dfm");
    auto* grid = qobject_cast<TvStringGridEd*>(form.FindComponent(u"gr")->AsObject());
    ASSERT_NE(grid, nullptr);
    // The stored width of 50 gives way to 400 - 228 = 172, in the item and in the grid alike.
    EXPECT_EQ(grid->Columns()->Item(2)->Width(), 172);
    EXPECT_EQ(grid->ColWidths(2), 172);
}

TEST(ResizeLastColumn, HiddenColumnsCountWithTheirStoredWidthAndTheOptionIsNeeded) {
    TvStringGridEd grid(nullptr);
    grid.SetBorderStyle(bsNone);
    grid.SetScrollBars(ssNone);
    grid.SetColCount(3);
    grid.Columns()->Item(0)->SetWidth(100);
    grid.Columns()->Item(1)->SetWidth(120);
    grid.SetBounds(0, 0, 400, 100);
    EXPECT_EQ(grid.Columns()->Item(2)->Width(), 90);
    grid.SetOptionsEx(dgResizeLastColumn);
    // Column 1 is hidden but its 120 is still subtracted, so the result is the same 172 as with
    // all columns visible.
    grid.Columns()->Item(1)->SetVisible(false);
    // The bounds are the same as before, so the fill must also happen when the size does not
    // change.
    grid.SetBounds(0, 0, 400, 100);
    EXPECT_EQ(grid.Columns()->Item(2)->Width(), 172);
    // With a single column there is nothing to subtract, not even the extra 8 of the three-column
    // sum, so it takes the full 300.
    grid.SetColCount(1);
    grid.SetBounds(0, 0, 300, 100);
    EXPECT_EQ(grid.Columns()->Item(0)->Width(), 300);
}

// ---- Edit permission

class Permission : public GridTest {
protected:
    // The base set-up goes first because the lines after it use the grid. The column pointer
    // refers to an item held by the grid's collection, so it is good only while column 2 exists.
    void SetUp() override {
        GridTest::SetUp();
        grid->SetOptions(grid->Options() | goEditing);
        grid->SetCol(2);
        grid->SetRow(1);
        column = grid->Columns()->Item(2);
    }
    TvStringGridEdColumn* column = nullptr;
};

// CanModifyCell(false) has to agree with CanEditModify for each style, while passing true lets a
// command change a cell whose style refuses typing. CanEditCell differs from the command answer in
// one row of the table, the check box, which refuses range writes although it accepts both other
// ways.
TEST_F(Permission, TypingIsRefusedForReadOnlyAndPickOnlyStyles) {
    const struct {
        TvStringGridEdEditStyle style;
        bool modify;      // CanEditModify
        bool command;     // CanModifyCell(true)
        bool rangeWrite;  // CanEditCell
    } cases[] = {
        {sgbNone, true, true, true},
        {sgbEllipsis, true, true, true},
        {sgbEllipsisOnly, false, true, true},
        {sgbDropDown, true, true, true},
        {sgbDropDownList, false, true, true},
        {sgbDropDownColor, false, true, true},
        {sgbCheckbox, true, true, false},
        {sgbDateTimePicker, true, true, true},
        {sgbDropDownCheckListOnly, false, true, true},
        {sgbButton, false, true, true},
        {sgbRichText, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.style));
        column->SetButtonStyle(c.style);
        EXPECT_EQ(grid->CanEditModify(), c.modify);
        EXPECT_EQ(grid->CanModifyCell(false), c.modify);
        EXPECT_EQ(grid->CanModifyCell(true), c.command);
        EXPECT_EQ(grid->CanEditCell(2, 1), c.rangeWrite);
    }
    // The list check is skipped only for the one call.
    column->SetButtonStyle(sgbDropDownList);
    EXPECT_TRUE(grid->CanModifyCell(true));
    EXPECT_FALSE(grid->CanEditModify());
}

// Read-only is stronger than a pick-only style: passing true to CanModifyCell does not get round
// it.
TEST_F(Permission, ReadOnlyColumnsAndTheApplicationSayNo) {
    column->SetReadOnly(true);
    EXPECT_FALSE(grid->CanEditModify());
    EXPECT_FALSE(grid->CanModifyCell(true));
    EXPECT_FALSE(grid->CanEditCell(2, 3));
    column->SetReadOnly(false);
    std::vector<TGridCoord> asked;
    grid->OnCanEdit = [&](QObject*, int col, int row, bool& canEdit) {
        asked.push_back({col, row});
        // Row 1, the current one, is allowed and row 3 refused, which shows that CanEditCell asks
        // about the cell passed to it and not the current cell.
        canEdit = row != 3;
    };
    EXPECT_TRUE(grid->CanEditModify());
    EXPECT_FALSE(grid->CanEditCell(2, 3));
    // Two checks give exactly two questions, so the application is asked once per check.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], (TGridCoord{2, 3}));
}

// Row selection refuses the change while goEditing is still on. Both options are then removed
// together, so the last refusal comes from the missing goEditing, and passing true does not lift
// it.
TEST_F(Permission, CommandsNeedEditingAndNoRowSelection) {
    EXPECT_TRUE(grid->CanModifyCell(false));
    grid->SetOptions(grid->Options() | goRowSelect);
    EXPECT_FALSE(grid->CanModifyCell(false));
    grid->SetOptions(grid->Options() & ~TGridOptions(goRowSelect | goEditing));
    EXPECT_FALSE(grid->CanModifyCell(true));
}

TEST_F(Permission, TheEditorOpensOnlyWhereTextCanBeEdited) {
    grid->SetOptions(grid->Options() | goAlwaysShowEditor);
    grid->ShowEditor();
    // The editor opens first for the plain style, so the refusals below come from the settings
    // changed afterwards and not from a grid that cannot open it at all.
    EXPECT_TRUE(grid->EditorMode());
    for (TvStringGridEdEditStyle style : {sgbCheckbox, sgbButton}) {
        column->SetButtonStyle(style);
        grid->ShowEditor();
        EXPECT_FALSE(grid->EditorMode()) << int(style);
    }
    // Each earlier obstacle is removed before the next is set, so the style, the read-only flag
    // and the application's answer are each tested on their own.
    column->SetButtonStyle(sgbNone);
    column->SetReadOnly(true);
    grid->ShowEditor();
    EXPECT_FALSE(grid->EditorMode());
    column->SetReadOnly(false);
    grid->OnCanEdit = [](QObject*, int, int, bool& canEdit) { canEdit = false; };
    grid->ShowEditor();
    EXPECT_FALSE(grid->EditorMode());
}

// ---- General event and scaling

TEST_F(GridTest, TheGeneralEventHandsItsRecordToTheApplication) {
    // Starts with a different type from the one sent, so the later comparison proves that the
    // handler ran.
    TvStringGridEdGeneralEventType seen = geCellObjectClick;
    grid->OnGeneralEvent = [&](QObject* sender, TvStringGridEdGeneralEventType type,
                               TvStringGridEdGeneralEventRec& rec, bool& continueEvent) {
        EXPECT_EQ(sender, grid.get());
        seen = type;
        EXPECT_EQ(rec.Col, 3);
        EXPECT_EQ(rec.Row, 4);
        EXPECT_EQ(rec.ParamObject, grid.get());
        rec.ParamValue = rec.ParamValue.toInt() + 1;
        continueEvent = false;
    };
    // The return value is the handler's continueEvent. The handler changes the record in place, so
    // the 41 passed in can be read back as 42 after the call.
    EXPECT_FALSE(grid->DoGeneralEvent(geSetColumnWidth, 3, 4, 41, grid.get()));
    EXPECT_EQ(seen, geSetColumnWidth);
    EXPECT_EQ(grid->GeneralEventRec().ParamValue.toInt(), 42);
    grid->OnGeneralEvent = nullptr;
    // With no handler the answer is to continue. The record is still filled afresh, with column -1
    // and value 0, so nothing remains of the previous 3 and 42.
    EXPECT_TRUE(grid->DoGeneralEvent(gePasteDataAfter));
    EXPECT_EQ(grid->GeneralEventRec().Col, -1);
    EXPECT_EQ(grid->GeneralEventRec().ParamValue.toInt(), 0);
}

// Scaling by 3/2 turns 100 into 150, the default 90 into 135, the title height 20 into 30 and the
// font height -12 into -18. Column 3 has no font of its own, so it must go on following the grid's
// font; scaling it separately would detach it.
TEST_F(GridTest, ScalingMultipliesWidthsTitleHeightAndOwnFonts) {
    grid->Columns()->Item(1)->SetWidth(100);
    grid->Columns()->Item(2)->Font()->SetHeight(-12);
    grid->SetTitleRowHeight(20);
    std::vector<TvStringGridEdGeneralEventType> events;
    grid->OnGeneralEvent = [&](QObject*, TvStringGridEdGeneralEventType type,
                               TvStringGridEdGeneralEventRec& rec, bool&) {
        events.push_back(type);
        EXPECT_EQ(rec.Col, -1);
    };
    grid->ChangeScale(3, 2);
    EXPECT_EQ(events, (std::vector<TvStringGridEdGeneralEventType>{geChangeScaleBefore, geChangeScaleAfter}));
    EXPECT_DOUBLE_EQ(grid->ScaleRatio(), 1.5);
    EXPECT_EQ(grid->Columns()->Item(1)->Width(), 150);
    EXPECT_EQ(grid->ColWidths(1), 150);
    EXPECT_EQ(grid->Columns()->Item(0)->Width(), 135);
    EXPECT_EQ(grid->TitleRowHeight(), 30);
    EXPECT_EQ(grid->RowHeights(0), 30);
    EXPECT_EQ(grid->Columns()->Item(2)->Font()->Height(), -18);
    EXPECT_EQ(grid->Columns()->Item(3)->Font()->Height(), grid->Font()->Height());
    EXPECT_TRUE(grid->Columns()->Item(3)->ParentFont());
}

// Setting a height gives column 2 its own title font, which 2/1 takes from -12 to -24. Column 3's
// title keeps matching the grid's font and stays marked as inherited.
TEST_F(GridTest, ScalingMultipliesOwnTitleFontsAndLeavesTheOthersToTheGrid) {
    grid->Columns()->Item(2)->TitleFont()->SetHeight(-12);
    grid->ChangeScale(2, 1);
    EXPECT_EQ(grid->Columns()->Item(2)->TitleFont()->Height(), -24);
    EXPECT_FALSE(grid->Columns()->Item(2)->TitleParentFont());
    EXPECT_EQ(grid->Columns()->Item(3)->TitleFont()->Height(), grid->Font()->Height());
    EXPECT_TRUE(grid->Columns()->Item(3)->TitleParentFont());
}

TEST_F(GridTest, AnApplicationCanRefuseScaling) {
    // Refusing the event sent before scaling stops the whole operation, so the ratio stays 1.0 and
    // the widths stay at 90.
    grid->OnGeneralEvent = [](QObject*, TvStringGridEdGeneralEventType type, TvStringGridEdGeneralEventRec&,
                              bool& continueEvent) { continueEvent = type != geChangeScaleBefore; };
    grid->ChangeScale(2, 1);
    EXPECT_EQ(grid->ScaleRatio(), 1.0);
    EXPECT_EQ(grid->Columns()->Item(1)->Width(), 90);
}

// ---- Selection range

TEST_F(GridTest, TheRangeIsNormalisedAndKeptInsideTheDataCells) {
    // The corners come as left, top, right, bottom. Swapping them into order gives 0, -2, 3, 4,
    // and the low values are then raised to 1, the first cell past the fixed row and column.
    grid->SetSelectedRange({3, 4, 0, -2});
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{1, 1, 3, 4}));
    grid->SetSelectedRange({2, 2, 9, 9});
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{2, 2, 4, 4}));
    grid->SetSelectedRange({9, 9, 12, 12});
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{4, 4, 4, 4})) << "both corners stay inside the grid";
    grid->SetSelectedRange({-5, -5, -1, -1});
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{1, 1, 1, 1}));
}

// A range made before the fixed rows grew reaches into them; painting takes it back to the
// current cell.
TEST_F(GridTest, ARangeReachingIntoTheFixedCellsIsResetWhenPainted) {
    grid->SetOptionsEx(dgSelectRange);
    grid->SetRowCount(6);
    grid->SetSelectedRange({1, 1, 3, 3});
    grid->SetFixedRows(2);
    grid->SetCol(2);
    grid->SetRow(4);
    // Confirms that neither growing the fixed rows nor moving the current cell touched the range,
    // so its top is still in row 1, which is now fixed.
    ASSERT_EQ(grid->SelectedRange().Top, 1);
    // Rendering the widget to a pixmap runs its painting code, and that is where the range is
    // corrected.
    grid->grab();
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{2, 4, 2, 4}));
}

// The range is stored even while the option is off, and it takes effect as soon as dgSelectRange
// is set, without being set again. Both edges are included, so {1, 1, 2, 3} covers columns 1 to 2
// and rows 1 to 3.
TEST_F(GridTest, ARangeCountsOnlyWithTheOptionAndMoreThanOneCell) {
    grid->SetSelectedRange({1, 1, 2, 3});
    EXPECT_FALSE(grid->IsRangeSelected());
    EXPECT_FALSE(grid->CellInSelectedRange(1, 1));
    grid->SetOptionsEx(dgSelectRange);
    EXPECT_TRUE(grid->IsRangeSelected());
    EXPECT_TRUE(grid->CellInSelectedRange(1, 1));
    EXPECT_TRUE(grid->CellInSelectedRange(2, 3));
    EXPECT_FALSE(grid->CellInSelectedRange(3, 3));
    EXPECT_FALSE(grid->CellInSelectedRange(2, 4));
    grid->SetCol(3);
    grid->SetRow(2);
    grid->ResetSelectedRange();
    EXPECT_EQ(grid->SelectedRange(), (TGridRect{3, 2, 3, 2}));
    EXPECT_FALSE(grid->IsRangeSelected());
    // A range of one cell counts as no selection, so even the current cell is reported as outside
    // it.
    EXPECT_FALSE(grid->CellInSelectedRange(3, 2));
}

TEST_F(ShownGridTest, SelectingTheFirstCellFinishesEditingAndResetsTheRange) {
    grid->SetOptionsEx(dgSelectRange);
    grid->Columns()->Item(3)->SetDataType(sgdNumber);
    grid->Columns()->Item(3)->SetNumFormat("0.00");
    grid->SetCol(3);
    grid->SetRow(3);
    grid->SetSelectedRange({1, 1, 3, 3});
    Type("4");
    std::vector<TGridCoord> finished;
    // Installed after typing, so the list holds just what SelectFirstCell causes. The event must
    // name the cell being left, 3;3, and not the one moved to.
    grid->OnFinishCellEditing = [&](QObject*, int col, int row) { finished.push_back({col, row}); };
    grid->SelectFirstCell(0, 0);
    EXPECT_FALSE(grid->InplaceEditor()->isVisible());
    EXPECT_EQ(finished, (std::vector<TGridCoord>{{3, 3}}));
    // The typed 4 is written back through the column's number format, with a comma as the decimal
    // separator here.
    EXPECT_EQ(grid->Cells(3, 3), "4,00");
    EXPECT_EQ(grid->ChangedCells().Lines(), QStringList{"3;3"});
    // The requested 0, 0 lies in the fixed cells and is raised to 1, 1.
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_FALSE(grid->IsRangeSelected());
    // Limits work at the other end too: column 3 is valid and kept, while row 9 is lowered to the
    // last row, 4.
    grid->SelectFirstCell(3, 9);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Row(), 4);
}

}  // namespace
