/*
 * Checks the display page of the gallery and the command line of the gallery program. The page is
 * examined twice, as a rendered picture and as a live form whose components are looked up by name;
 * RegisterGalleryClasses comes before the form is built. The command line is tested by starting
 * the real program and reading its exit code and output.
 */
#include "GalleryForm.h"
#include "display/vGroupBox.h"
#include "display/vHTMLLabel.h"

#include <QColor>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

TEST(Gallery, DisplayPageShowsBoxesOnTheirGridAndMarkup) {
    RegisterGalleryClasses();
    TGalleryDisplayForm form(nullptr);
    const QImage image = RenderGallery(GalleryPage::DisplayComponents);
    ASSERT_EQ(image.size(), QSize(1000, 640));
    // Lets the form be shown and laid out without a window on the screen.
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.Show();
    auto* grid = dynamic_cast<TvGroupBox*>(form.FindComponent(u"gbGrid"));
    // Applies positions that are still pending, before the bounds are read below.
    for (TvGroupBox* box : form.findChildren<TvGroupBox*>())
        box->FlushAutoPosition();
    const auto box = [&form](const char16_t* name) {
        return dynamic_cast<TControl*>(form.FindComponent(QStringView(name)))->BoundsRect();
    };
    // The 30/70 columns and 50/50 rows: each box in its own cell, none on top of another.
    const QRect top = box(u"gbTop"), bottom = box(u"gbBottom"), left = box(u"gbLeft"),
                right = box(u"gbRight");
    EXPECT_EQ(top.left(), left.left());
    EXPECT_EQ(bottom.left(), right.left());
    EXPECT_EQ(top.top(), bottom.top());
    EXPECT_EQ(left.top(), right.top());
    EXPECT_LT(top.right(), bottom.left());
    EXPECT_LT(top.bottom(), left.top());
    // The tolerance leaves room for gaps and for rounding to whole pixels.
    EXPECT_NEAR(double(bottom.width()) / top.width(), 70.0 / 30.0, 0.2);
    EXPECT_NEAR(left.height(), top.height(), 2);
    EXPECT_GT(right.right(), grid->Width() * 9 / 10);
    // The screenshot shows that layout: the left caption strip of the lower-left box in its
    // caption colour, the right box's strip at the right end of its cell.
    EXPECT_EQ(image.pixelColor(left.left() + 8, left.center().y()), QColor(0, 0, 128));
    // The position comes from the live form and the colour from the separately rendered picture,
    // so both must have the same layout.
    EXPECT_EQ(image.pixelColor(right.right() - 8, right.center().y()), QColor(0, 128, 128));
    // The marked background of the markup label.
    EXPECT_EQ(image.pixelColor(40, 404), QColor(0xFF, 0xFF, 0x80));
}

TEST(Gallery, DisplayPageWebLinkNamesTheAddress) {
    RegisterGalleryClasses();
    TGalleryDisplayForm form(nullptr);
    auto* label = dynamic_cast<TvHTMLLabel*>(form.FindComponent(u"lbTags"));
    ASSERT_NE(label, nullptr);
    // Grabbed only for the painting it causes; the picture is dropped and the anchor list is read
    // afterwards.
    label->grab();
    // Stops here on a wrong size, since the next lines index the list.
    ASSERT_EQ(label->AnchorInfoList().size(), 2);
    EXPECT_EQ(label->AnchorInfoList()[0].LinkType, "HREF");
    EXPECT_EQ(label->AnchorInfoList()[0].LinkName, "https://example.org");
    EXPECT_EQ(label->AnchorInfoList()[1].LinkName, "cmd");
}

TEST(Gallery, CommandLinePrintsUsageAndRefusesUnknownArguments) {
    const struct {
        QStringList arguments;
        int exitCode;
        const char* output;
    } cases[] = {
        {{"--help"}, 0, "usage: quorvane-gallery"},
        {{"--bogus"}, 2, "unknown argument --bogus"},
        {{"--page", "nowhere"}, 2, "unknown page nowhere"},
    };
    for (const auto& c : cases) {
        QProcess gallery;
        gallery.start(QStringLiteral(QUORVANE_GALLERY_PATH), c.arguments);
        // An exit code means nothing before the program has ended, so the test stops if it is
        // still running after 20 seconds.
        ASSERT_TRUE(gallery.waitForFinished(20000)) << c.output;
        EXPECT_EQ(gallery.exitCode(), c.exitCode) << c.output;
        // Both channels are joined, so it does not matter to which one a message goes.
        EXPECT_TRUE(
            QByteArray(gallery.readAllStandardOutput() + gallery.readAllStandardError()).contains(c.output))
            << c.output;
    }
}

}  // namespace
