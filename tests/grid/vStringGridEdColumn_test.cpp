/*
 * Checks the column objects of the string grid: defaults, fonts, widths, check-list texts,
 * copying, stored values and loading from a form description. The tests take a column by its index
 * from the grid's collection, change it and read the result from the column and, for widths, from
 * the grid as well, since the two have to agree. A hidden column is the exception: the grid
 * reports -1 while the column keeps its real width. No grid is shown here, and no test relies on
 * what another one has set.
 */
#include "grid/vStringGridEd.h"

#include "grid/GridComponents.h"
#include "platform/core/FormReader.h"
#include "platform/gui/FormLoader.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TStrings.h"

#include <gtest/gtest.h>
#include <ostream>

// GoogleTest finds PrintTo through the namespace of the argument type. QString is a global type,
// so this function has to stay outside the unnamed namespace below; otherwise failures would not
// print the readable text.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

TEST(ColumnDefaults, ANewColumnTakesTheGridsSettings) {
    TvStringGridEd grid(nullptr);
    // The grid creates its columns together with itself, so item 2 is there without a call to
    // SetColCount.
    const TvStringGridEdColumn* column = grid.Columns()->Item(2);
    EXPECT_EQ(column->Grid(), &grid);
    EXPECT_EQ(column->Index(), 2);
    EXPECT_EQ(column->Width(), 90);
    EXPECT_EQ(column->Color(), clWindow);
    EXPECT_EQ(column->CheckBoxTrueValue(), "1");
    EXPECT_EQ(column->CheckBoxFalseValue(), "0");
    EXPECT_EQ(column->CheckListSeparator(), ",");
    EXPECT_EQ(column->DropDownRows(), 12);
    EXPECT_EQ(column->CheckboxAlignment(), taCenter);
    EXPECT_EQ(column->Alignment(), taLeftJustify);
    EXPECT_EQ(column->ButtonStyle(), sgbNone);
    EXPECT_EQ(column->DataType(), sgdText);
    EXPECT_EQ(column->InvalidDataAction(), sgaHighlight);
    EXPECT_EQ(column->InvalidDataColor(), clRed);
    EXPECT_EQ(column->OutOfLimitDataColor(), clBlack);
    EXPECT_EQ(column->TitleColor(), clNone);
    EXPECT_TRUE(column->Visible());
    EXPECT_TRUE(column->ParentFont());
    EXPECT_TRUE(column->TitleParentFont());
    EXPECT_FALSE(column->CustomDraw());
    // The data bar and the status bar are objects of the column with defaults of their own.
    EXPECT_EQ(column->DataBar()->MaxValue, 100);
    EXPECT_EQ(column->StatusBar()->Steps, 5);
    EXPECT_EQ(column->StatusBar()->IconType, sbtDots);
}

TEST(ColumnDefaults, NewColumnsFollowTheGridAndTheApplicationsHandler) {
    TvStringGridEd grid(nullptr);
    grid.SetDefaultColWidth(70);
    grid.SetColor(clYellow);
    grid.OnColumnRestoreDefault = [](TvStringGridEdColumn* column) { column->SetReadOnly(true); };
    // Item 5 is created by this call, so the default width, the colour and the handler have to be
    // set before it.
    grid.SetColCount(6);
    const TvStringGridEdColumn* added = grid.Columns()->Item(5);
    EXPECT_EQ(added->Width(), 70);
    EXPECT_EQ(grid.ColWidths(5), 70);
    EXPECT_EQ(added->Color(), clYellow);
    // The handler also runs for a column that is just being created, not only when defaults are
    // restored on request.
    EXPECT_TRUE(added->ReadOnly());
}

TEST(ColumnDefaults, RestoringDefaultsLeavesLookAndBookkeepingAlone) {
    TvStringGridEd grid(nullptr);
    TvStringGridEdColumn* column = grid.Columns()->Item(1);
    column->SetButtonStyle(sgbDropDown);
    column->PickList()->SetStrings({"a", "b"});
    column->SetDataType(sgdNumber);
    column->SetNumFormat("0.00");
    column->SetMaxValue(5);
    column->SetTitleCaption("Amount");
    column->SetCheckBoxTrueValue("yes");
    column->SetWidth(150);
    column->SetWordWrap(true);
    column->SetFieldName("amount");
    column->SetColumnGroup(2);
    column->SetTitleColor(clRed);
    // The settings up to the width go back to their defaults, and the grid's width follows from
    // 150 to 90. Word wrap, field name, column group and title colour are outside this reset and
    // must come through unchanged.
    column->RestoreDefaults();
    EXPECT_EQ(column->ButtonStyle(), sgbNone);
    EXPECT_EQ(column->PickList()->List().Count(), 0);
    EXPECT_EQ(column->DataType(), sgdText);
    EXPECT_EQ(column->NumFormat(), "");
    EXPECT_EQ(column->MaxValue(), 0);
    EXPECT_EQ(column->TitleCaption(), "");
    EXPECT_EQ(column->CheckBoxTrueValue(), "1");
    EXPECT_EQ(column->Width(), 90);
    EXPECT_EQ(grid.ColWidths(1), 90);
    EXPECT_TRUE(column->WordWrap());
    EXPECT_EQ(column->FieldName(), "amount");
    EXPECT_EQ(column->ColumnGroup(), 2);
    EXPECT_EQ(column->TitleColor(), clRed);
}

TEST(ColumnFonts, AColumnFollowsTheGridFontUntilItsOwnFontChanges) {
    TvStringGridEd grid(nullptr);
    TvStringGridEdColumn* own = grid.Columns()->Item(1);
    const TvStringGridEdColumn* following = grid.Columns()->Item(2);
    // Changing the font object itself is enough to cut the column off from the grid font. The
    // title font has its own flag and goes on following.
    own->Font()->SetColor(clRed);
    EXPECT_FALSE(own->ParentFont());
    EXPECT_TRUE(own->TitleParentFont());

    // The new height reaches the column that follows and the title font of the other one, but not
    // the font that was changed to red.
    grid.Font()->SetHeight(-20);
    EXPECT_EQ(following->Font()->Height(), -20);
    EXPECT_TRUE(following->ParentFont());
    EXPECT_NE(own->Font()->Height(), -20);
    EXPECT_EQ(own->Font()->Color(), clRed);
    EXPECT_EQ(own->TitleFont()->Height(), -20);

    // Following again takes over the whole grid font, so the column gets the height of -20 and
    // loses its red colour.
    own->SetParentFont(true);
    EXPECT_TRUE(own->ParentFont());
    EXPECT_EQ(own->Font()->Height(), -20);
    EXPECT_NE(own->Font()->Color(), clRed);
}

TEST(ColumnFonts, TitleFontFollowsTheGridFontNotATitleFont) {
    TvStringGridEd grid(nullptr);
    TvStringGridEdColumn* column = grid.Columns()->Item(0);
    // The counterpart for titles: making the title bold detaches only the title font and leaves
    // the cell font following the grid.
    column->TitleFont()->SetStyle(fsBold);
    EXPECT_FALSE(column->TitleParentFont());
    EXPECT_TRUE(column->ParentFont());
    grid.Font()->SetName("Courier");
    EXPECT_NE(column->TitleFont()->Name(), "Courier");
    // The title takes the grid font as it is now, including the name set while it was detached,
    // and the bold style is lost.
    column->SetTitleParentFont(true);
    EXPECT_EQ(column->TitleFont()->Name(), "Courier");
    EXPECT_FALSE(column->TitleFont()->Style() & fsBold);
}

TEST(ColumnWidth, HidingAndShowingKeepsTheWidthTheUserGaveTheColumn) {
    TvStringGridEd grid(nullptr);
    TvStringGridEdColumn* column = grid.Columns()->Item(2);
    grid.SetColWidths(2, 150);  // as a user's resizing reaches the grid
    EXPECT_EQ(column->Width(), 150);
    column->SetVisible(false);
    // The grid marks a hidden column with a width of -1. If the column took that over as its own
    // width, showing it again could not bring back 150.
    EXPECT_EQ(grid.ColWidths(2), -1);
    EXPECT_EQ(column->Width(), 150);
    column->SetVisible(true);
    EXPECT_EQ(grid.ColWidths(2), 150);
}

TEST(ColumnWidth, AHiddenColumnTakesANewWidthForLater) {
    TvStringGridEd grid(nullptr);
    TvStringGridEdColumn* column = grid.Columns()->Item(1);
    column->SetVisible(false);
    // The new width is kept in the column only; the grid stays at -1 until the column is shown and
    // then gets 120.
    column->SetWidth(120);
    EXPECT_EQ(grid.ColWidths(1), -1);
    column->SetVisible(true);
    EXPECT_EQ(grid.ColWidths(1), 120);
}

// ---- Check lists

struct CheckListCase {
    const char* operation;
    const char* text;
    const char* value;
    bool caseSensitive;
    const char* expected;  // "1"/"0" for contains
};

TEST(CheckList, AddRemoveAndContain) {
    // Entries are compared whole, so "a" is not found in "ab,c", and an empty value is not found
    // even in "a,,b". Adding an entry that is already there changes nothing, and without case
    // sensitivity X counts as x. Removing takes out each match, so "a,b,a,c" becomes "b,c", and it
    // also merges repeats that stay: "b,b" without "a" becomes "b".
    const CheckListCase cases[] = {
        {"contains", "a,b,c", "B", false, "1"},
        {"contains", "a,b,c", "B", true, "0"},
        {"contains", "a,,b", "", false, "0"},
        {"contains", "", "a", false, "0"},
        {"contains", "ab,c", "a", false, "0"},
        {"add", "", "x", false, "x"},
        {"add", "x", "x", false, "x"},
        {"add", "x", "X", false, "x"},
        {"add", "x", "X", true, "x,X"},
        {"add", "x", "y", false, "x,y"},
        {"remove", "a,b,a,c", "a", false, "b,c"},
        {"remove", "b,b", "a", false, "b"},
        {"remove", "A,b", "a", false, "b"},
        {"remove", "A,b", "a", true, "A,b"},
    };
    TvStringGridEd grid(nullptr);
    TvStringGridEdColumn* column = grid.Columns()->Item(1);
    for (const CheckListCase& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " '" + c.text + "' '" + c.value + "'");
        // One column serves all the cases, so the flag is set on every turn and does not carry
        // over from the case before.
        column->SetCheckListCaseSensitive(c.caseSensitive);
        const QString op = c.operation;
        // For contains the expected text is turned into a bool. Any operation other than contains
        // and add runs as a removal, so a new operation needs a branch of its own.
        if (op == "contains")
            EXPECT_EQ(column->CheckListContainValue(c.text, c.value), c.expected[0] == '1');
        else if (op == "add")
            EXPECT_EQ(column->CheckListAddValue(c.text, c.value), c.expected);
        else
            EXPECT_EQ(column->CheckListRemoveValue(c.text, c.value), c.expected);
    }
}

TEST(CheckList, TheSeparatorIsFoundWithoutRegardToCase) {
    TvStringGridEd grid(nullptr);
    TvStringGridEdColumn* column = grid.Columns()->Item(1);
    // The blanks are part of the separator. "red OR blue" still splits into red and blue, while an
    // added entry is joined with the separator exactly as it was set.
    column->SetCheckListSeparator(" or ");
    EXPECT_TRUE(column->CheckListContainValue("red OR blue", "blue"));
    EXPECT_EQ(column->CheckListAddValue("red", "blue"), "red or blue");
}

// A check-list column whose pick list holds Red, Green and Blue, in an order that differs from the
// texts under test so that sorting shows.
class CheckListCleanUp : public ::testing::Test {
protected:
    void SetUp() override {
        column_ = grid_.Columns()->Item(1);
        column_->SetButtonStyle(sgbDropDownCheckList);
        column_->PickList()->SetStrings({"Red", "Green", "Blue"});
    }
    TvStringGridEd grid_{nullptr};
    // Points to an item of grid_ and is set in SetUp, so it must not be used after that column is
    // removed.
    TvStringGridEdColumn* column_ = nullptr;
};

TEST_F(CheckListCleanUp, KeepsOnlyPickListEntriesInEitherOrder) {
    // With true the result takes the order and the spelling of the pick list; with false it keeps
    // those of the text. Either way pink is dropped, as it is not in the list.
    EXPECT_EQ(column_->CheckListCleanUpText("blue,red,pink", true), "Red,Blue");
    EXPECT_EQ(column_->CheckListCleanUpText("blue,red,pink", false), "blue,red");
    // Repeats are found without regard to case, and the first spelling stays.
    EXPECT_EQ(column_->CheckListCleanUpText("red,RED,red", false), "red");
    column_->SetButtonStyle(sgbDropDownCheckListOnly);
    EXPECT_EQ(column_->CheckListCleanUpText("pink,Red", true), "Red");
}

TEST_F(CheckListCleanUp, OtherStylesGetTheirTextBack) {
    column_->SetButtonStyle(sgbDropDown);
    // Without a check-list style the text is not treated as a list, so even pink stays.
    EXPECT_EQ(column_->CheckListCleanUpText("blue,red,pink", true), "blue,red,pink");
}

TEST_F(CheckListCleanUp, ARowIsCleanedInItsCellOnlyForDataRows) {
    grid_.SetCells(1, 2, "pink,green");
    grid_.SetCells(1, 0, "pink,green");
    // The cleaned text is both returned and written back to the cell. Row 0 is a title row and
    // RowCount() is one past the last row, so those two calls return an empty text and change no
    // cell.
    EXPECT_EQ(column_->CheckListCleanUpRow(2, true), "Green");
    EXPECT_EQ(grid_.Cells(1, 2), "Green");
    EXPECT_EQ(column_->CheckListCleanUpRow(0, true), "");
    EXPECT_EQ(grid_.Cells(1, 0), "pink,green");
    EXPECT_EQ(column_->CheckListCleanUpRow(grid_.RowCount(), true), "");
}

// ---- Copying and the collection

TEST(ColumnAssign, CopiesSettingsButNotDrawingAndBars) {
    TvStringGridEd grid(nullptr);
    TvStringGridEdColumn* source = grid.Columns()->Item(1);
    TvStringGridEdColumn* target = grid.Columns()->Item(2);
    source->SetButtonStyle(sgbCheckbox);
    source->SetCheckBoxTrueValue("yes");
    source->SetTitleCaption("Delete");
    source->SetWidth(67);
    source->SetCustomDraw(true);
    source->DataBar()->MaxValue = 50;
    source->PickList()->SetStrings({"x"});
    source->Font()->SetColor(clRed);
    // Setting an item copies into the column that is already there and does not replace the
    // object, so target can be used afterwards.
    grid.Columns()->SetItem(2, *source);
    EXPECT_EQ(target->ButtonStyle(), sgbCheckbox);
    EXPECT_EQ(target->CheckBoxTrueValue(), "yes");
    EXPECT_EQ(target->TitleCaption(), "Delete");
    EXPECT_EQ(target->Width(), 67);
    // The copied width has to reach the grid too, not only the column.
    EXPECT_EQ(grid.ColWidths(2), 67);
    EXPECT_EQ(target->PickList()->Strings(), QStringList{"x"});
    EXPECT_EQ(target->Font()->Color(), clRed);
    // The source has its own cell font, so the target stops following the grid as well. The title
    // font of the source still follows, and so does the target's.
    EXPECT_FALSE(target->ParentFont());
    EXPECT_TRUE(target->TitleParentFont());
    EXPECT_FALSE(target->CustomDraw());
    EXPECT_EQ(target->DataBar()->MaxValue, 100);
}

TEST(ColumnAssign, ASourceThatFollowsTheGridFontMakesTheTargetFollowIt) {
    TvStringGridEd grid(nullptr);
    TvStringGridEdColumn* target = grid.Columns()->Item(2);
    target->Font()->SetHeight(-30);
    // The target has a font of its own at this point. Copying from a column that follows the grid
    // has to drop that font and its height of -30.
    target->Assign(grid.Columns()->Item(1));
    EXPECT_TRUE(target->ParentFont());
    EXPECT_EQ(target->Font()->Height(), grid.Font()->Height());
    target->Assign(&grid);  // not a column: nothing happens
    EXPECT_TRUE(target->ParentFont());
}

// Counts the repaints a collection asks of its grid.
class CountedColumns : public TvStringGridEdColumns {
public:
    using TvStringGridEdColumns::TvStringGridEdColumns;
    // Calls counted since a test last set this to 0.
    int updates = 0;

protected:
    // Counts first and then passes the call on, so the collection behaves as it would without the
    // counter.
    void Update(TvStringGridEdColumn* item) override {
        ++updates;
        TvStringGridEdColumns::Update(item);
    }
};

TEST(ColumnsCollection, RestoringAllColumnsRepaintsOnce) {
    TvStringGridEd grid(nullptr);
    // A second collection for the same grid, apart from the grid's own, so that its updates can be
    // counted.
    CountedColumns columns(&grid);
    for (int i = 0; i < 4; ++i)
        columns.AddColumn()->SetTitleCaption(QString::number(i));
    // Adding the columns and setting their captions has already been counted, so the counter
    // starts again here.
    columns.updates = 0;
    columns.Item(0)->SetTitleCaption("changed");
    EXPECT_EQ(columns.updates, 1) << "a change on its own repaints at once";
    columns.updates = 0;
    // Four columns are reset, but the updates have to be held back and sent as one at the end.
    columns.RestoreDefaults();
    EXPECT_EQ(columns.updates, 1);
    for (int i = 0; i < columns.Count(); ++i)
        EXPECT_EQ(columns.Item(i)->TitleCaption(), "");
}

TEST(ColumnsCollection, AMovedItemKeepsItsSettingsAndTheOthersTheirOrder) {
    TvStringGridEd grid(nullptr);
    for (int i = 0; i < 5; ++i)
        grid.Columns()->Item(i)->SetTitleCaption(QString(QChar(u'A' + i)));
    // B leaves place 1, C and D move up by one, and B lands at place 3, in front of E.
    grid.Columns()->Item(1)->SetIndex(3);
    QString order;
    for (int i = 0; i < 5; ++i)
        order += grid.Columns()->Item(i)->TitleCaption();
    EXPECT_EQ(order, "ACDBE");
}

// The stored checks tell whether a value has to be written to a form description. They answer
// false while a value equals its default, and for the font while it follows the grid.
TEST(StoredValues, OnlyValuesOffTheirDefaultsAreWritten) {
    TvStringGridEd grid(nullptr);
    TvStringGridEdColumn* column = grid.Columns()->Item(0);
    EXPECT_FALSE(column->IsCheckBoxTrueValueStored());
    EXPECT_FALSE(column->IsCheckBoxFalseValueStored());
    EXPECT_FALSE(column->IsCheckListSeparatorStored());
    EXPECT_FALSE(column->IsFontStored());
    EXPECT_FALSE(column->DataBar()->IsMaxValueStored());
    column->SetCheckBoxTrueValue("x");
    column->SetCheckListSeparator(";");
    // 99.5 is just off the default of 100, so a comparison that rounds to coarse steps could miss
    // it.
    column->DataBar()->MaxValue = 99.5;
    column->Font()->SetHeight(-14);
    EXPECT_TRUE(column->IsCheckBoxTrueValueStored());
    EXPECT_TRUE(column->IsCheckListSeparatorStored());
    EXPECT_TRUE(column->DataBar()->IsMaxValueStored());
    EXPECT_TRUE(column->IsFontStored());
}

// ---- Form descriptions

TEST(ColumnsFromForm, ItemsTakeTheirPropertiesAndTheRestStaysAtDefaults) {
    // The loader has to know the class TvStringGridEd before it meets that name in the text, so
    // registration comes first.
    RegisterGridComponents();
    // The three items match ColCount = 3, so each one sets up a column of the grid. Properties an
    // item does not name have to keep the defaults of a new column.
    const char* text = R"(object F: TForm
  object g: TvStringGridEd
    ColCount = 3
    Columns = <
      item
        ButtonStyle = sgbCheckbox
        TitleCaption = 'Delete'
        Width = 60
      end
      item
        DataType = sgdNumber
        NumFormat = '0.00'
        Alignment = taRightJustify
        MinValue = 1
        MaxValue = 10.5
        PickList.Strings = (
          'one'
          'two')
        Font.Color = clRed
        DataBar.MaxValue = 50
        StatusBar.IconType = sbtPie
      end
      item
        Visible = False
        Width = 40
      end>
  end
end)";
    TForm form(nullptr);
    // The description comes from the text above; the file name is only passed along with it.
    LoadFormDescription(&form, ReadFormDescriptionText(QString::fromLatin1(text), "f.dfm"), "f.dfm");
    auto* grid = qobject_cast<TvStringGridEd*>(form.FindComponent(u"g")->AsObject());
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->Columns()->Count(), 3);
    const TvStringGridEdColumn* check = grid->Columns()->Item(0);
    EXPECT_EQ(check->ButtonStyle(), sgbCheckbox);
    EXPECT_EQ(check->CheckBoxTrueValue(), "1");
    EXPECT_EQ(check->CheckBoxFalseValue(), "0");
    // The item did not name the checked value, so the column shows the default "1" and does not
    // count it as stored.
    EXPECT_FALSE(check->IsCheckBoxTrueValueStored());
    EXPECT_EQ(grid->ColWidths(0), 60);
    const TvStringGridEdColumn* number = grid->Columns()->Item(1);
    EXPECT_EQ(number->DataType(), sgdNumber);
    EXPECT_EQ(number->NumFormat(), "0.00");
    EXPECT_EQ(number->Alignment(), taRightJustify);
    EXPECT_EQ(number->MaxValue(), 10.5);
    EXPECT_EQ(number->PickList()->Strings(), (QStringList{"one", "two"}));
    EXPECT_EQ(number->Font()->Color(), clRed);
    // Giving only the colour of the font in the description detaches the column from the grid
    // font, just as a change in code does.
    EXPECT_FALSE(number->ParentFont());
    EXPECT_EQ(number->DataBar()->MaxValue, 50);
    EXPECT_EQ(number->StatusBar()->IconType, sbtPie);
    // The item is hidden and has a width: the grid shows -1 and the column remembers 40.
    EXPECT_EQ(grid->ColWidths(2), -1);
    EXPECT_EQ(grid->Columns()->Item(2)->Width(), 40);
}

}  // namespace
