#include "GalleryForm.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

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

TEST(Gallery, DisplayPageShowsBoxesOnTheirGridAndMarkup) {
    const QImage image = RenderGallery(GalleryPage::Display);
    ASSERT_EQ(image.size(), QSize(1000, 640));
    // The left caption strip of the lower-left box, in its caption colour.
    EXPECT_EQ(image.pixelColor(16, 190), QColor(0, 0, 128));
    // The right box's strip sits at the right edge of the 70 % column.
    EXPECT_EQ(image.pixelColor(978, 250), QColor(0, 128, 128));
    // The marked background of the markup label.
    EXPECT_EQ(image.pixelColor(40, 404), QColor(0xFF, 0xFF, 0x80));
}

}  // namespace
