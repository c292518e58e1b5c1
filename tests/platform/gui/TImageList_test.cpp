/*
 * Fills image lists with one-coloured bitmaps from Solid and reads them back by index or by
 * drawing them, then creates a list from a form description. Images are numbered from 0 and
 * brought to the list's own width and height, so changing either one discards the images. Single
 * pixels serve to tell the images apart.
 */
#include "platform/gui/TImageList.h"

#include "platform/core/FormReader.h"
#include "platform/gui/FormLoader.h"
#include "platform/gui/StandardControls.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TForm.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// A bitmap of one colour, with a magenta key pixel at the bottom left when transparent.
std::unique_ptr<TBitmap> Solid(int width, int height, TColor color, bool transparent = false) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(width, height);
    bitmap->Canvas()->Brush()->SetColor(color);
    bitmap->Canvas()->FillRect({0, 0, width, height});
    if (transparent) {
        // The key pixel has to follow the fill, which would otherwise paint over it.
        bitmap->Canvas()->SetPixels(0, height - 1, clFuchsia);
        bitmap->SetTransparent(true);
    }
    return bitmap;
}

TEST(TImageList, AddsCopiesAtItsOwnSize) {
    TImageList list(nullptr);
    list.SetWidth(8);
    list.SetHeight(6);
    // The bitmap from Solid is gone at the end of this statement, so the list has to keep a copy
    // of its own.
    EXPECT_EQ(list.Add(*Solid(8, 6, clRed)), 0);
    EXPECT_EQ(list.Add(*Solid(16, 12, clBlue)), 1);
    ASSERT_EQ(list.Count(), 2);

    TBitmap image;
    ASSERT_TRUE(list.GetBitmap(1, image));
    EXPECT_EQ(image.Width(), 8);
    EXPECT_EQ(image.Height(), 6);
    EXPECT_EQ(image.Canvas()->Pixels(4, 3), clBlue);
    // With two images the valid indexes are 0 and 1; 2 and -1 test both sides of that range.
    EXPECT_FALSE(list.GetBitmap(2, image));
    EXPECT_FALSE(list.GetBitmap(-1, image));
    EXPECT_FALSE(list.IsValidIndex(2));

    // Deleting image 0 moves the blue one down from index 1 to 0.
    list.Delete(0);
    ASSERT_EQ(list.Count(), 1);
    ASSERT_TRUE(list.GetBitmap(0, image));
    EXPECT_EQ(image.Canvas()->Pixels(0, 0), clBlue);
}

TEST(TImageList, ANewSizeEmptiesTheList) {
    TImageList list(nullptr);
    list.Add(*Solid(16, 16, clRed));
    // A new list is already 16 wide, so this call changes nothing.
    list.SetWidth(16);
    EXPECT_EQ(list.Count(), 1) << "the same size keeps the images";
    list.SetHeight(12);
    EXPECT_EQ(list.Count(), 0);
}

TEST(TImageList, DrawsWithTheImagesTransparency) {
    TImageList list(nullptr);
    list.SetWidth(4);
    list.SetHeight(4);
    list.Add(*Solid(4, 4, clRed, true));
    TBitmap target;
    target.SetSize(10, 10);
    target.Canvas()->Brush()->SetColor(clWhite);
    target.Canvas()->FillRect({0, 0, 10, 10});
    // The image covers 3 to 6 both ways. Its key pixel (0, 3) falls on (3, 6), which keeps the
    // white below, and its pixel (2, 1) falls on (5, 4).
    list.Draw(*target.Canvas(), 3, 3, 0);
    list.Draw(*target.Canvas(), 0, 0, 5);  // outside the list: nothing
    EXPECT_EQ(target.Canvas()->Pixels(0, 0), clWhite);
    EXPECT_EQ(target.Canvas()->Pixels(5, 4), clRed);
    EXPECT_EQ(target.Canvas()->Pixels(3, 6), clWhite) << "the key colour is left out";
}

TEST(TImageList, ComesFromAFormDescription) {
    // The description names its classes as text, so the standard controls are registered before it
    // is loaded.
    RegisterStandardControls();
    TForm form(nullptr);
    LoadFormDescription(&form,
                        ReadFormDescriptionText(QStringLiteral("object Form1: TForm\n"
                                                               "  object ilFlags: TImageList\n"
                                                               "    Width = 12\n"
                                                               "    Height = 10\n"
                                                               "    Tag = 1\n"
                                                               "  end\n"
                                                               "end\n"),
                                                "images.dfm"),
                        "images.dfm");
    // The cast gives null for a missing component as well as for one of another class, and the
    // assertion stops the test before it is used.
    auto* list = dynamic_cast<TImageList*>(form.FindComponent(QStringLiteral("ilFlags")));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Width(), 12);
    EXPECT_EQ(list->Height(), 10);
    EXPECT_EQ(list->Tag(), 1);
}

}  // namespace
