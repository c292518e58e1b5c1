/*
 * Checks how a string grid's look, counts, sizes and cells are saved to a settings store and
 * applied again. Each test builds a form from text, and the calls go to the coordinator main_,
 * which runs the grid saver on the grids listed in its Components; the results are compared in the
 * store's text or on the grid. A grid has one section for its look, counts and row heights, and
 * each column has a section of its own with width and cells. The form's PropSaveEvents is pseNone,
 * so tests start each save, read and delete pass themselves. One global setting is shared by the
 * whole process and is reset after each test.
 */
#include "persistence/PropSaveGrids.h"

#include "CaseName.h"
#include "foundation/gui/VemoCompGlobalCfg.h"
#include "persistence/PropSaveAssertion.h"
#include "platform/grid/StringGridComponents.h"
#include "platform/grid/TStringGrid.h"
#include "PropSaveMainFixture.h"

namespace {

// A form whose coordinator runs only when asked, with a three-column grid of one fixed row
// and the grid saver pointing at it.
const char* kGridForm = R"(object Main: TForm
  Width = 400
  Height = 300
  object PSFile: TPropSaveFile
    FileName = '$(SETTINGS)'
  end
  object PSMain: TPropSaveMain
    PropSaveFile = PSFile
    PropSaveEvents = pseNone
    FormSavePos = False
  end
  object gr: TStringGrid
    ColCount = 3
    RowCount = 3
    FixedCols = 0
    DefaultColWidth = 50
    DefaultRowHeight = 18
  end
  object eDir: TEdit
  end
  object GridsPropSave1: TGridsPropSave
    PropSaveMain = PSMain
    Components.Strings = (
      'gr')
  end
end
)";

// Owns the form; the raw pointers lead to components found on it and must not be used once
// TearDown has reset form_.
class GridsPropSaveTest : public PropSaveFormFixture {
protected:
    void SetUp() override {
        PropSaveFormFixture::SetUp();
        // Must come before Create, because the form text names TStringGrid and that class has to
        // be known when the form is built.
        RegisterStringGridComponents();
        form_ = Create(QString::fromUtf8(kGridForm));
        main_ = Find<TPropSaveMain>(*form_, "PSMain");
        file_ = Find<TPropSaveFile>(*form_, "PSFile");
        grid_ = Find<TStringGrid>(*form_, "gr");
        saver_ = Find<TGridsPropSave>(*form_, "GridsPropSave1");
    }
    void TearDown() override {
        // This setting outlives the form, so it is switched off here even when a test stops early;
        // otherwise later tests would save without the look keys.
        VemoCompConfig().PropSaveCfg.Grids_UseGlobalSetting = false;
        form_.reset();
        PropSaveFormFixture::TearDown();
    }

    // Takes the cells row by row. With three columns, index 4 lands in column 4 % 3 = 1 and row 4
    // / 3 = 1. Set the row and column counts first, since the position is computed from the
    // current ColCount.
    void Fill(const QStringList& cells) {
        for (int i = 0; i < cells.size(); ++i)
            grid_->SetCells(i % grid_->ColCount(), i / grid_->ColCount(), cells[i]);
    }
    QStringList Column(int col) const { return grid_->Cols(col).Lines(); }
    // The store's text, lines joined by LF.
    QString StoreText() const {
        TStringList lines;
        file_->GetStrings(lines);
        return lines.Lines().join(u'\n');
    }
    // Replaces going through a settings file on disk: the text is split at LF and handed straight
    // to the store. Blank lines between sections are optional, as the cases below leave them out.
    void SetStore(const QString& text) { file_->SetStrings(TStringList(text.split(u'\n'))); }

    std::unique_ptr<TForm> form_;
    TPropSaveMain* main_ = nullptr;
    TPropSaveFile* file_ = nullptr;
    TStringGrid* grid_ = nullptr;
    TGridsPropSave* saver_ = nullptr;
};

// Cells are filled by row but stored by column, so the fourth value, "a\tb", becomes Item1 of
// Column0, with its tab escaped. The fixed row counts as an item too, and an empty cell still gets
// its line. Widths sit with their column, row heights in the grid's own section.
TEST_F(GridsPropSaveTest, SaveWritesTheLookCountsSizesAndCellsColumnByColumn) {
    grid_->SetRowCount(2);
    grid_->SetColWidths(1, 70);
    grid_->SetGradientStartColor(TColor(0x00FF00));
    grid_->SetDrawingStyle(gdsGradient);
    Fill({"A", "B", "C", "a\tb", "", "c"});
    main_->SaveProperties();
    // Colours are stored as decimal numbers. The start colour was set above, while the end colour
    // is taken from the grid because this test leaves it at its default.
    EXPECT_EQ(StoreText(), QStringLiteral("[Main.gr]\n"
                                          "ColorStartGradient=%1\n"
                                          "ColorEndGradient=%2\n"
                                          "DrawingStyle=2\n"
                                          "ColCount=3\n"
                                          "RowCount=2\n"
                                          "RowHeight0=18\n"
                                          "RowHeight1=18\n"
                                          "\n"
                                          "[Main.gr.Column0]\n"
                                          "Width=50\n"
                                          "ItemsCount=2\n"
                                          "Item0=A\n"
                                          "Item1=a_#9_b\n"
                                          "\n"
                                          "[Main.gr.Column1]\n"
                                          "Width=70\n"
                                          "ItemsCount=2\n"
                                          "Item0=B\n"
                                          "Item1=\n"
                                          "\n"
                                          "[Main.gr.Column2]\n"
                                          "Width=50\n"
                                          "ItemsCount=2\n"
                                          "Item0=C\n"
                                          "Item1=c\n")
                               .arg(0x00FF00)
                               .arg(int(grid_->GradientEndColor())));
}

TEST_F(GridsPropSaveTest, ReadRestoresWhatASaveStored) {
    grid_->SetRowCount(4);
    grid_->SetRowHeights(2, 30);
    // A width of -1 must come back as it is and not be taken for an absent or invalid value.
    grid_->SetColWidths(2, -1);
    grid_->SetDrawingStyle(gdsClassic);
    Fill({"T1", "T2", "T3", "x\ty", "1", "", "", "", "", "last", "2", "z"});
    main_->SaveProperties();

    // The grid is cut down to one column and two rows, which drops the special row height, the
    // special width and most cells. They can return only from the store, and only if the counts
    // are applied before the sizes and cells.
    grid_->SetRowCount(2);
    grid_->SetColCount(1);
    grid_->SetDrawingStyle(gdsThemed);
    grid_->SetCells(0, 1, QStringLiteral("changed"));
    main_->ReadProperties();

    EXPECT_EQ(grid_->ColCount(), 3);
    EXPECT_EQ(grid_->RowCount(), 4);
    EXPECT_EQ(grid_->DrawingStyle(), gdsClassic);
    EXPECT_EQ(grid_->RowHeights(2), 30);
    EXPECT_EQ(grid_->ColWidths(2), -1);
    EXPECT_EQ(Column(0), QStringList({"T1", "x\ty", "", "last"}));
    EXPECT_EQ(Column(1), QStringList({"T2", "1", "", "2"}));
    EXPECT_EQ(Column(2), QStringList({"T3", "", "", "z"}));
}

// What a stored file does to a grid of three columns and three rows holding "r<row>c<col>".
struct ReadCase {
    // Handed to CaseName at the end of the list, so each name has to be unique and a valid part of
    // a test name.
    const char* name;
    bool keepColCount;
    bool storeStrings;
    const char* store;
    int cols, rows;
    // An empty column2 means the column is not checked, as for a grid that shrinks to two columns
    // and no longer has it.
    QStringList column0, column2;
};

// Every ReadCase runs as a test of its own, with a newly built form and grid.
class GridsPropSaveReadTest : public GridsPropSaveTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(GridsPropSaveReadTest, AppliesTheStoredValues) {
    const ReadCase& c = GetParam();
    // The text names the row first, whereas SetCells takes the column first. Since every cell
    // differs, a cell that was kept can be told from one that was overwritten or moved.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            grid_->SetCells(col, row, QStringLiteral("r%1c%2").arg(row).arg(col));
    // Both options must be set before ReadProperties, which is the pass they control.
    saver_->SetKeepColCount(c.keepColCount);
    saver_->SetStoreStrings(c.storeStrings);
    SetStore(QString::fromUtf8(c.store));
    main_->ReadProperties();
    EXPECT_EQ(grid_->ColCount(), c.cols);
    EXPECT_EQ(grid_->RowCount(), c.rows);
    EXPECT_EQ(Column(0), c.column0);
    if (!c.column2.isEmpty()) {
        EXPECT_EQ(Column(2), c.column2);
    }
}

// In MoreRowsThanItems the grid grows from 3 to 5 rows with two items stored: rows 0 and 1 take
// them, row 2 keeps "r2c0", and the new rows 3 and 4 are empty. In
// AbsurdCountsReadAsTheColumnsAndRowsStored two column sections with two items each give a 2 by 2
// grid, whatever the counts claim. In the last case RowCount=1 would leave no row besides the
// fixed one, so the grid stays 3 by 3. Without ItemsCount, a stored Item0 is not applied.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridsPropSaveReadTest,
    testing::Values(
        // The grid keeps its third column, its width and its cells.
        ReadCase{"KeepColCountIgnoresFewerStoredColumns",
                 true,
                 true,
                 "[Main.gr]\nColCount=2\nRowCount=3\n"
                 "[Main.gr.Column0]\nWidth=40\nItemsCount=3\nItem0=a\nItem1=b\nItem2=c\n"
                 "[Main.gr.Column1]\nWidth=40\nItemsCount=3\nItem0=d\nItem1=e\nItem2=f",
                 3,
                 3,
                 {"a", "b", "c"},
                 {"r0c2", "r1c2", "r2c2"}},
        // Rows beyond the stored items keep what the grid gave them.
        ReadCase{"MoreRowsThanItems",
                 true,
                 true,
                 "[Main.gr]\nRowCount=5\n[Main.gr.Column0]\nItemsCount=2\nItem0=a\nItem1=b",
                 3,
                 5,
                 {"a", "b", "r2c0", "", ""},
                 {"r0c2", "r1c2", "r2c2", "", ""}},
        ReadCase{"StoredColumnCountShrinksTheGrid",
                 false,
                 true,
                 "[Main.gr]\nColCount=2\nRowCount=3",
                 2,
                 3,
                 {"r0c0", "r1c0", "r2c0"},
                 {}},
        ReadCase{"NoStringsLeavesEveryCell",
                 false,
                 false,
                 "[Main.gr]\nColCount=3\nRowCount=3\n[Main.gr.Column0]\nItemsCount=1\nItem0=a",
                 3,
                 3,
                 {"r0c0", "r1c0", "r2c0"},
                 {}},
        ReadCase{"ColumnWithoutItemsCountKeepsItsCells",
                 false,
                 true,
                 "[Main.gr.Column0]\nItem0=a",
                 3,
                 3,
                 {"r0c0", "r1c0", "r2c0"},
                 {}},
        // A hostile file's counts build no more than the file holds.
        ReadCase{"AbsurdCountsReadAsTheColumnsAndRowsStored",
                 false,
                 true,
                 "[Main.gr]\nColCount=2147483647\nRowCount=2147483647\n"
                 "[Main.gr.Column0]\nItemsCount=2147483647\nItem0=a\nItem1=b\n"
                 "[Main.gr.Column1]\nItemsCount=2\nItem0=c\nItem1=d",
                 2,
                 2,
                 {"a", "b"},
                 {}},
        // Counts a grid cannot take leave it as it was instead of failing the pass.
        ReadCase{"CountsBelowTheFixedOnesAreIgnored",
                 false,
                 true,
                 "[Main.gr]\nColCount=0\nRowCount=1",
                 3,
                 3,
                 {"r0c0", "r1c0", "r2c0"},
                 {}}),
    CaseName());

// With neither cells nor sizes stored nothing backs the counts: beyond any list a settings file
// holds, they leave the grid as it is.
TEST_F(GridsPropSaveTest, CountsNoFileCouldHoldLeaveTheGridAsItIs) {
    // With both options off there are no stored items or sizes to derive a smaller count from, as
    // happens in the case with absurd counts. There the grid ends up at 2 by 2; here both counts
    // are dropped and it stays 3 by 3.
    saver_->SetStoreStrings(false);
    saver_->SetStoreMetrix(false);
    SetStore("[Main.gr]\nColCount=1000001\nRowCount=2147483647");
    main_->ReadProperties();
    EXPECT_EQ(grid_->ColCount(), 3);
    EXPECT_EQ(grid_->RowCount(), 3);
}

TEST_F(GridsPropSaveTest, KeepColCountTakesStoredWidthsAndKeepsTheDesignedWidthOfAColumnNotStored) {
    saver_->SetKeepColCount(true);
    // 66 differs from the form's default width of 50, so a kept width can be told from one that
    // was reset. The stored ColCount=2 is ignored, the two stored widths are applied, and the
    // third column has no section to take a width from.
    grid_->SetColWidths(2, 66);
    SetStore(
        QStringLiteral("[Main.gr]\nColCount=2\n[Main.gr.Column0]\nWidth=40\n[Main.gr.Column1]\nWidth=70"));
    main_->ReadProperties();
    EXPECT_EQ(grid_->ColCount(), 3);
    EXPECT_EQ(grid_->ColWidths(0), 40);
    EXPECT_EQ(grid_->ColWidths(1), 70);
    EXPECT_EQ(grid_->ColWidths(2), 66);
}

TEST_F(GridsPropSaveTest, GlobalLookSettingSkipsTheLookKeys) {
    VemoCompConfig().PropSaveCfg.Grids_UseGlobalSetting = true;
    main_->SaveProperties();
    // One search covers both gradient keys, since ColorStartGradient and ColorEndGradient share
    // this word.
    EXPECT_FALSE(StoreText().contains(QStringLiteral("Gradient")));
    EXPECT_FALSE(StoreText().contains(QStringLiteral("DrawingStyle")));

    // The reading side skips the keys as well. The grid's style differs from the stored 0, so
    // applying the key by mistake would show.
    grid_->SetDrawingStyle(gdsThemed);
    SetStore(QStringLiteral("[Main.gr]\nDrawingStyle=0"));
    main_->ReadProperties();
    EXPECT_EQ(grid_->DrawingStyle(), gdsThemed);
}

// A save writes the sections of the columns the grid has now and does not clean up those of
// columns it has lost. Deleting also goes by the current columns: with two left, Column0 and
// Column1 are erased together with the grid's section, and Column2 from the first save remains.
TEST_F(GridsPropSaveTest, SaveAfterLosingColumnsKeepsTheirSectionsAndDeleteErasesTheRest) {
    main_->SaveProperties();
    grid_->SetColCount(2);
    main_->SaveProperties();
    EXPECT_TRUE(file_->SectionExists(QStringLiteral("Main.gr.Column2")));
    EXPECT_EQ(file_->ReadInteger(QStringLiteral("Main.gr"), QStringLiteral("ColCount"), 0), 2);

    main_->DeleteProperties();
    EXPECT_FALSE(file_->SectionExists(QStringLiteral("Main.gr")));
    EXPECT_FALSE(file_->SectionExists(QStringLiteral("Main.gr.Column0")));
    EXPECT_FALSE(file_->SectionExists(QStringLiteral("Main.gr.Column1")));
    EXPECT_TRUE(file_->SectionExists(QStringLiteral("Main.gr.Column2")));
}

TEST_F(GridsPropSaveTest, ANonGridEntryIsAConfigurationError) {
    // eDir exists on the form, so the name can be found; what the saver rejects is that the
    // component is an edit and not a grid.
    saver_->SetComponents(TStringList(QStringList{QStringLiteral("eDir")}));
    try {
        main_->SaveProperties();
        // Reached only when nothing was thrown. An exception of another type is not caught below
        // and fails the test through the framework.
        FAIL() << "no assertion error";
    } catch (const EPropSaveAssertion& error) {
        EXPECT_EQ(error.Text(), QStringLiteral("CustomPropSave: cannot save component \"eDir\"."));
    }
}

// The key is built by a static function without any form, and it has to match the section names
// expected in the tests above. The index is appended in plain decimal, counted from 0.
TEST(GridsPropSaveKeys, ColumnKeyAppendsTheColumnIndex) {
    EXPECT_EQ(TGridsPropSave::GetColumnKey(QStringLiteral("Main.gr"), 6), QStringLiteral("Main.gr.Column6"));
}

}  // namespace
