#include "GalleryForm.h"
#include "GalleryGridForm.h"
#include "grid/vStringGridEd.h"
#include "grid/vStringGridEdColumn.h"
#include "platform/gui/TStrings.h"

#include <QColor>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <memory>

namespace {

// The gallery as --screenshot renders it: the glyph rows, the drawing sheet and the controls.
TEST(Gallery, RendersEverySheet) {
    const QImage image = RenderGallery();
    ASSERT_EQ(image.size(), QSize(1400, 520));
    // The full pie of the last status-bar column is drawn in the "done" colour.
    EXPECT_EQ(image.pixelColor(226, 308), QColor(0, 128, 128));
    // A full data bar, in its default colour.
    EXPECT_EQ(image.pixelColor(500, 153), QColor(0xA6, 0xCA, 0xF0));
    // The checked check-box glyph at scale 2 has dark ink in its middle.
    int dark = 0;
    for (int y = 88; y < 112; ++y)
        for (int x = 148; x < 170; ++x)
            dark += image.pixelColor(x, y).lightness() < 80;
    EXPECT_GT(dark, 20);
}

}  // namespace

namespace {

// The grid page as --screenshot renders it, read back cell by cell.
class GalleryGrid : public testing::Test {
protected:
    void SetUp() override {
        RegisterGalleryClasses();
        form = std::make_unique<TGalleryGridForm>(nullptr);
        form->setAttribute(Qt::WA_DontShowOnScreen);
        form->Show();
        form->grab();  // the automatic row heights settle
        image = form->grab().toImage();
    }

    // A cell's rectangle in the form's picture.
    QRect Cell(int col, int row) const {
        const QRect rect = form->Grid()->CellRect(col, row).ToQRect();
        return rect.translated(form->Grid()->mapTo(form.get(), QPoint(0, 0)));
    }
    QColor At(int col, int row, int dx, int dy) const {
        const QRect cell = Cell(col, row);
        return image.pixelColor(cell.left() + dx, cell.top() + dy);
    }
    int Count(int col, int row, const std::function<bool(QColor)>& test) const {
        const QRect cell = Cell(col, row);
        int count = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                count += test(image.pixelColor(x, y));
        return count;
    }

    std::unique_ptr<TGalleryGridForm> form;
    QImage image;
};

TEST(Gallery, GridPageRendersAtItsSize) {
    EXPECT_EQ(RenderGallery(GalleryPage::Grid).size(), QSize(1240, 500));
}

TEST_F(GalleryGrid, OffersEveryEditorStyleToTry) {
    const TvStringGridEd& grid = *form->EditorsGrid();
    EXPECT_TRUE(grid.Options() & goEditing);
    std::set<TvStringGridEdEditStyle> styles;
    for (int col = grid.FixedCols(); col < grid.ColCount(); ++col)
        styles.insert(grid.Column(col)->ButtonStyle());
    EXPECT_EQ(styles.size(), size_t(sgbCustomEditor) + 1);
    EXPECT_FALSE(grid.Column(4)->PickList()->Strings().isEmpty()) << "the drop-down has entries";
    EXPECT_TRUE(bool(grid.CustomEditorCreate));
}

TEST_F(GalleryGrid, ShowsEveryKindOfCell) {
    // Rows follow their wrapped notes: three lines, two lines, one line.
    const TvStringGridEd& grid = *form->Grid();
    EXPECT_GT(grid.RowHeights(1), grid.RowHeights(4));
    EXPECT_GT(grid.RowHeights(4), grid.RowHeights(2));
    EXPECT_EQ(grid.RowHeights(2), grid.DefaultRowHeight());
    // 'Red' in the colour column: a red square before the word.
    const int swatch = Cell(9, 1).height() / 2;
    EXPECT_EQ(At(9, 1, 3 + swatch, swatch), QColor(Qt::red));
    // 'n/a' in the number column is invalid: red ink.
    EXPECT_GT(Count(5, 3, [](QColor c) { return c.red() > 180 && c.green() < 80 && c.blue() < 80; }), 5);
    // The value bar holds 25 of 100: its first quarter is filled, the rest is not.
    const int barWidth = Cell(11, 1).width() - 2;
    EXPECT_NE(At(11, 1, 2, 2), QColor(Qt::white));
    EXPECT_EQ(At(11, 1, 1 + barWidth / 4 + 3, 2), QColor(Qt::white));
    // A checked box and an image from the list leave ink in their cells.
    EXPECT_GT(Count(7, 1, [](QColor c) { return c.lightness() < 80; }), 10);
    EXPECT_GT(Count(10, 1, [](QColor c) { return c != QColor(Qt::white); }), 20);
    // The changed cell, the selected range and the current cell at its corner.
    EXPECT_EQ(At(1, 2, 2, 2), ToQColor(clInfoBk));
    EXPECT_EQ(At(1, 4, 2, 2), ToQColor(clSkyBlue));
    EXPECT_EQ(At(3, 5, 2, 2), ToQColor(clHighlight));
}

}  // namespace
