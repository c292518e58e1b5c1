/*
 * Checks the rich text page of the gallery: the size of its picture, the formatted document in the
 * editor and the painted cells of the grid. The fixture builds a new form for each of its tests
 * and renders it once; the tests then compare the live controls with that picture.
 */
#include "GalleryForm.h"
#include "GalleryRichForm.h"
#include "grid/vStringGridEd.h"
#include "richedit/vRichEdit.h"

#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(GalleryRich, RendersAtItsSize) {
    EXPECT_EQ(RenderGallery(GalleryPage::Rich).size(), QSize(1000, 420));
}

// The rich text page as --screenshot renders it.
class GalleryRichPage : public testing::Test {
protected:
    void SetUp() override {
        RegisterGalleryClasses();
        form = std::make_unique<TGalleryRichForm>(nullptr);
        image = RenderForm(*form, 2);
    }
    // The grid gives the rectangle in its own coordinates; the shift by its place in the form
    // makes it fit the picture.
    QRect Cell(int col, int row) const {
        const QRect rect = form->Grid()->CellRect(col, row).ToQRect();
        return rect.translated(form->Grid()->mapTo(form.get(), QPoint(0, 0)));
    }
    int Reddish(const QRect& rect) const {
        int count = 0;
        // The bottom and right of a QRect still belong to it, hence the "<=".
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Wide limits, so that the softened edges of red letters count too.
                count += c.red() > 140 && c.green() < 90 && c.blue() < 90;
            }
        return count;
    }

    std::unique_ptr<TGalleryRichForm> form;
    QImage image;
};

TEST_F(GalleryRichPage, TheEditorHoldsTheFormattedSample) {
    const QTextDocument& document = *form->Editor()->Document();
    const QTextBlock title = document.firstBlock();
    EXPECT_EQ(title.text(), "Release notes");
    // The alignment can hold vertical flags as well, which the mask removes.
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(title.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    int listItems = 0, links = 0;
    for (QTextBlock block = title; block.isValid(); block = block.next()) {
        listItems += block.textList() != nullptr;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            links += it.fragment().charFormat().isAnchor();
    }
    EXPECT_EQ(listItems, 5);
    // Only a lower limit, because one link can be split into several fragments.
    EXPECT_GE(links, 1);
    EXPECT_TRUE(document.toPlainText().contains(QStringLiteral("Москва, Ελλάδα")));
}

TEST_F(GalleryRichPage, TheGridPaintsItsRichCells) {
    const TvStringGridEd& grid = *form->Grid();
    EXPECT_GT(Reddish(Cell(1, 1)), 10) << "TMainForm in red";
    EXPECT_GT(Reddish(Cell(2, 2)), 10) << "Open in red";
    // A cell without red text, to show that the counts above come from the text.
    EXPECT_EQ(Reddish(Cell(1, 3)), 0);
    EXPECT_GT(grid.RowHeights(2), grid.RowHeights(1)) << "a list of two steps under its line";
    EXPECT_EQ(grid.RowHeights(4), 64) << "the long note is cut at the highest row";
}

}  // namespace
