/*
 * Paints grid cells that hold rich text and judges the result by the pixels of a screenshot, by
 * the row heights and by the hint. Each test fills cells of column 2, takes an image with grab and
 * counts pixels of a colour within a cell's rectangle. White cells and fixed fonts set up
 * beforehand make sure that dark, red or blue pixels come from what the cell draws. Sizes are
 * compared with those of a separate rich editor instead of fixed numbers, as they depend on the
 * font.
 */
#include "grid/vStringGridEd.h"

#include "CaseName.h"
#include "GridPixels.h"

#include "foundation/gui/VemoCompGlobalCfg.h"
#include "richedit/vRichEdit.h"

#include <QImage>
#include <QObject>
#include <QScopeGuard>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class TRichCellGrid : public TvStringGridEd {
public:
    using TvStringGridEd::GetCellHint;
    using TvStringGridEd::GetCellSizeNeeded;
    using TvStringGridEd::TvStringGridEd;
};

// Rich text as the editor writes it: one paragraph per text, in DejaVu Sans 10 pt.
QString Rtf(const QStringList& paragraphs, const QString& colours = QString()) {
    // The colour table starts with an empty entry, so the first colour passed in is \cf1 and \cf0
    // is the default one. Paragraph marks stand only between the texts: "a" and "b" give "a\par
    // b", with no empty paragraph at the end.
    QString rtf =
        QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans;}}{\\colortbl;%1}\\f0\\fs20 ").arg(colours);
    rtf += paragraphs.join(QStringLiteral("\\par "));
    return rtf + u'}';
}

// A shown grid of 5 columns of 90 and 6 rows of 24 pixels without a border, in black DejaVu
// Sans; column 2 holds rich text. The tests paint in row 3, away from the current cell.
class RichCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid = std::make_unique<TRichCellGrid>(nullptr);
        grid->SetBorderStyle(bsNone);
        grid->SetDefaultRowHeight(24);
        grid->SetRowCount(6);
        grid->Font()->SetName(QStringLiteral("DejaVu Sans"));
        grid->Font()->SetColor(clBlack);
        // Six rows of 24 pixels need 144 and their lines, so 160 keeps every row in the image
        // without scrolling.
        grid->SetBounds(0, 0, 470, 160);
        for (int col = 0; col < grid->ColCount(); ++col) {
            Column(col)->Font()->Assign(*grid->Font());
            Column(col)->SetColor(clWhite);
        }
        Column(2)->SetButtonStyle(sgbRichText);
        grid->show();
    }

    TvStringGridEdColumn* Column(int col) const { return grid->Columns()->Item(col); }
    TRect Cell(int col, int row) const { return grid->CellRect(col, row); }
    QImage Shot() const { return grid->grab().toImage(); }

    // Pure red and pure blue have a lightness of about 127 and so are not dark. The soft edges of
    // letters on white are mostly too pale for these limits, so the tests ask for more than a few
    // pixels rather than an exact number.
    static bool Dark(QColor c) { return c.lightness() < 100; }
    static bool Reddish(QColor c) { return c.red() > 150 && c.green() < 100 && c.blue() < 100; }
    static bool Bluish(QColor c) { return c.blue() > 150 && c.red() < 100 && c.green() < 100; }

    std::unique_ptr<TRichCellGrid> grid;
};

TEST_F(RichCellTest, TheCellShowsItsFormattedTextInsideTheMargins) {
    grid->SetInnerMargin(6);
    grid->SetRichTextTopMargin(5);
    grid->SetCells(2, 3, Rtf({"\\cf1 Red\\cf0  ink"}, "\\red255\\green0\\blue0;"));
    const QImage image = Shot();
    const TRect cell = Cell(2, 3);
    EXPECT_GT(Count(image, cell, Reddish), 5) << "the colour of the rich text";
    EXPECT_GT(Count(image, cell, Dark), 5);
    // Starts at the far edges and moves to the leftmost and topmost pixel of ink. Without ink the
    // values would stay there and miss the upper limits below. A margin applied twice would miss
    // them too: 12 is beyond 9 on the left, 10 beyond 9 at the top.
    int left = cell.Right, top = cell.Bottom;
    for (int y = cell.Top; y < cell.Bottom; ++y)
        for (int x = cell.Left; x < cell.Right; ++x)
            if (Reddish(image.pixelColor(x, y)) || Dark(image.pixelColor(x, y))) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
    EXPECT_GE(left, cell.Left + 6);
    EXPECT_LE(left, cell.Left + 9) << "the inner margin, once";
    EXPECT_GE(top, cell.Top + 5);
    EXPECT_LE(top, cell.Top + 9) << "the top margin, once";
}

TEST_F(RichCellTest, TextWithoutFontOrColourTakesTheColumnsAndTheCellColour) {
    Column(2)->Font()->SetColor(clBlue);
    Column(2)->SetColor(clYellow);
    grid->SetCells(2, 3, "plain text");
    grid->SetCells(2, 4, Rtf({"rich text"}));
    const QImage image = Shot();
    // Row 3 holds plain text and row 4 RTF without a colour; both must come out alike. The
    // background is read 3 pixels from the lower right corner, away from the text.
    for (int row : {3, 4}) {
        EXPECT_GT(Count(image, Cell(2, row), Bluish), 5) << row;
        EXPECT_EQ(image.pixelColor(Cell(2, row).Right - 3, Cell(2, row).Bottom - 3), QColor(Qt::yellow))
            << row;
    }
    EXPECT_EQ(Count(image, Cell(2, 5), Bluish), 0) << "an empty cell";
}

// The three squares sit 8 pixels above the cell's bottom, 20, 15 and 10 pixels before its right.
struct EllipsisCase {
    const char* name;
    QStringList paragraphs;
    int rowHeight;
    bool squares;
};

class RichCellEllipsis : public RichCellTest, public ::testing::WithParamInterface<EllipsisCase> {};

TEST_P(RichCellEllipsis, ShowsThatTheTextIsCut) {
    grid->SetRowHeights(3, GetParam().rowHeight);
    grid->SetCells(2, 3, Rtf(GetParam().paragraphs));
    const QImage image = Shot();
    const TRect cell = Cell(2, 3);
    int squares = 0;
    // Looks one pixel inside each square, so the sum is 3 when all are drawn and 0 when none is;
    // any other number means a cell's text or a misplaced square was hit.
    for (int left : {cell.Right - 20, cell.Right - 15, cell.Right - 10})
        squares += Dark(image.pixelColor(left + 1, cell.Bottom - 7));
    EXPECT_EQ(squares, GetParam().squares ? 3 : 0);
    EXPECT_FALSE(Dark(image.pixelColor(cell.Right - 17, cell.Bottom - 7))) << "a gap between the squares";
}

INSTANTIATE_TEST_SUITE_P(
    Cells, RichCellEllipsis,
    ::testing::Values(EllipsisCase{"OneLineFits", {"a"}, 24, false},
                      EllipsisCase{"ThreeLinesInARowOfOne", {"a", "b", "c"}, 24, true},
                      EllipsisCase{"ThreeLinesInARowOfThree", {"a", "b", "c"}, 70, false},
                      EllipsisCase{"FiveLinesInARowOfThree", {"a", "b", "c", "d", "e"}, 70, true}),
    CaseName());

TEST_F(RichCellTest, RowsFollowTheMeasuredRichText) {
    grid->SetAutoRowHeight(true);
    grid->SetDefaultRowHeight(30);
    grid->SetRichTextTopMargin(3);
    const QString three = Rtf({"one", "two", "three"});
    grid->SetCells(2, 3, three);
    grid->SetCells(2, 4, Rtf({"one"}));

    // What the editor itself measures at the cell's text width, with the margins.
    TvRichEdit edit(nullptr);
    edit.Font()->Assign(*Column(2)->Font());
    edit.SetRtfText(three);
    // The cell's text is 4 pixels narrower than its column, and the editor has to wrap at the same
    // width for the heights to agree.
    TRect measured{0, 0, grid->ColWidths(2) - 4, 0};
    edit.CalculateTextHeight(measured);
    // Makes sure three lines were really measured, at least 12 pixels each, before the height is
    // used as the yardstick. The 3 added to it below is the top margin set above.
    ASSERT_GT(measured.Height(), 3 * 12);
    EXPECT_EQ(grid->GetCellSizeNeeded(2, 3), QSize(grid->ColWidths(2) - 4, measured.Height() + 3 + 2));

    grid->grab();
    // Read after the grab, which paints the grid, so that the rows have been adjusted to their
    // contents. An automatic height does not go below the default of 30.
    EXPECT_EQ(grid->RowHeights(3), measured.Height() + 3 + 2);
    EXPECT_EQ(grid->RowHeights(4), grid->DefaultRowHeight()) << "one line fits the default height";
    EXPECT_EQ(grid->GetCellSizeNeeded(2, 5), QSize(0, 0));
}

TEST_F(RichCellTest, TheHintShowsThePlainTextOfRichTextThatDoesNotFit) {
    const QString cut = Rtf({"first \\b line\\b0", "second", "third"});
    grid->SetCells(2, 3, cut);
    grid->SetCells(2, 4, Rtf({"short"}));
    // Three paragraphs do not fit a row of 24 pixels, so their text is offered without the
    // formatting; "short" fits and needs no hint.
    EXPECT_EQ(grid->GetCellHint(2, 3), "first line\nsecond\nthird");
    EXPECT_EQ(grid->GetCellHint(2, 4), QString());

    // The library's rich hint component, when there is one, gets the rich text itself.
    QObject hintComponent;
    VemoCompConfig().Global_HTMLHintComponent = &hintComponent;
    // The global setting points to a local object, so it must be cleared before that object goes,
    // or later tests would meet a dangling pointer. The guard is declared after the object and
    // therefore runs before its destruction, however the test ends.
    const auto restore = qScopeGuard([] { VemoCompConfig().Global_HTMLHintComponent = nullptr; });
    EXPECT_EQ(grid->GetCellHint(2, 3), cut + "<<HINTRICHTEXT>>");
    // The same string is now ordinary text, still too long for its cell, and so is shown as it
    // stands without the mark.
    Column(2)->SetButtonStyle(sgbNone);
    EXPECT_EQ(grid->GetCellHint(2, 3), cut) << "only rich-text cells are marked";
}

}  // namespace
