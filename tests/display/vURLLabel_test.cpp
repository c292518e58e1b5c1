/*
 * Drives a link label with synthetic Qt events and judges it by its rendered pixels, its hint, its
 * size and the URLs it passes to the link opener. The fixture installs an opener that appends to a
 * list, so a click can be checked by what was recorded. It also gives the label blue, red and
 * white, so that the normal and the hovered state can be told apart by colour alone. The form
 * loading test builds its own labels from text and leaves the fixture's label aside.
 */
#include "display/DisplayComponents.h"
#include "display/vHTMLLabelOpener.h"
#include "display/vURLLabel.h"
#include "platform/core/FormReader.h"
#include "platform/gui/FormLoader.h"
#include "platform/gui/TCursor.h"
#include "platform/gui/TForm.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// Whether any pixel of the image has exactly this colour.
bool Shows(const QImage& image, TColor color) {
    // The match is exact, so blended pixels at the edge of a glyph do not count; at least one
    // pixel must carry the full colour.
    const QRgb wanted = ToQColor(color).rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == wanted)
                return true;
    return false;
}

class vURLLabel : public ::testing::Test {
protected:
    void SetUp() override {
        // The opener is installed globally and captures this fixture, so it must not outlive the
        // test.
        SetLinkOpener([this](const QUrl& url) { opened.append(url); });
        label.Font()->SetName("DejaVu Sans");
        label.Font()->SetHeight(-16);
        label.Font()->SetStyle(fsBold);
        label.SetCaption("Load setting");
        label.SetFontColor(clBlue);
        label.SetHotColor(clRed);
        label.SetColor(clWhite);
    }
    // An empty function takes the opener out again; left in place, it would point to a destroyed
    // fixture.
    void TearDown() override { SetLinkOpener({}); }

    void Enter() {
        QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(&label, &event);
    }
    void Leave() {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&label, &event);
    }
    void Click() {
        // A click is a press followed by a release at the same point. The release reports no held
        // buttons, because the left one is already up by then.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&label, &event);
        }
    }
    // grab() renders the widget into a pixmap, so the label need not be shown on a screen.
    QImage Picture() { return label.grab().toImage(); }

    TvURLLabel label{nullptr};
    QList<QUrl> opened;
};

TEST_F(vURLLabel, HoverSwitchesToTheHotColourAndBack) {
    EXPECT_EQ(label.Cursor(), crHandPoint);
    EXPECT_TRUE(Shows(Picture(), clBlue));
    EXPECT_FALSE(Shows(Picture(), clRed));
    Enter();
    EXPECT_TRUE(Shows(Picture(), clRed));
    EXPECT_FALSE(Shows(Picture(), clBlue));
    Leave();
    EXPECT_TRUE(Shows(Picture(), clBlue));
}

TEST_F(vURLLabel, TextIsUnderlined) {
    // The underline is a solid run of link colour below the text, wider than any glyph stroke.
    const QImage image = Picture();
    const QRgb blue = ToQColor(clBlue).rgb();
    int longestRun = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            // Any pixel of another colour resets the run, and each row starts again at 0, so only
            // unbroken horizontal stretches count.
            run = image.pixel(x, y) == blue ? run + 1 : 0;
            longestRun = std::max(longestRun, run);
        }
    }
    // For a label 100 pixels wide the run must be longer than 75.
    EXPECT_GT(longestRun, label.Width() * 3 / 4);
}

TEST_F(vURLLabel, DisabledLooksEngravedWhateverTheColours) {
    label.SetEnabled(false);
    const QImage image = Picture();
    EXPECT_TRUE(Shows(image, ColorToRGB(clBtnShadow)));
    EXPECT_FALSE(Shows(image, clBlue));
}

TEST_F(vURLLabel, ClickFiresOnClickBeforeTheCommandIsOpened) {
    QStringList order;
    // Replaces the fixture's opener, so that clicks and openings land in one list and their order
    // can be compared.
    SetLinkOpener([&](const QUrl& url) { order.append("open " + url.toString()); });
    label.OnClick = [&](QObject* sender) {
        EXPECT_EQ(sender, &label);
        order.append("click");
    };
    Click();
    // No command is set yet, so the click reaches the handler and opens nothing.
    EXPECT_EQ(order, QStringList({"click"}));

    // Shell metacharacters stay inside the one URL handed to the desktop.
    const QString command = "https://example.org/a b?x=1&y=\"2\";rm -rf ~";
    label.SetURLCommand(command);
    Click();
    EXPECT_EQ(order, QStringList({"click", "click", "open " + QUrl(command).toString()}));
}

TEST_F(vURLLabel, CommandWithoutSchemeOpensAsALocalFile) {
    label.SetURLCommand("readme.txt");
    Click();
    // Stops the test here on a wrong count, since opened[0] below needs an element.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].isLocalFile());
    // The slash in the suffix shows that the bare name was joined to a directory; which directory
    // is left open.
    EXPECT_TRUE(opened[0].toLocalFile().endsWith("/readme.txt"));
}

TEST_F(vURLLabel, HintFollowsTheCommandUntilSetByHand) {
    label.SetURLCommand("a.txt");
    EXPECT_EQ(label.Hint(), u"a.txt");
    label.SetURLCommand("b.txt");
    EXPECT_EQ(label.Hint(), u"b.txt");
    // Up to here each new command replaced the hint taken from the one before. A text set by hand
    // ends that, and the next command leaves it alone.
    label.SetHint("my hint");
    label.SetURLCommand("c.txt");
    EXPECT_EQ(label.Hint(), u"my hint");
}

TEST_F(vURLLabel, EmptyCaptionStillMeasuresOneLineHigh) {
    label.SetCaption("");
    EXPECT_EQ(label.Height(), QFontMetrics(label.Font()->ToQFont()).height());
    EXPECT_GT(label.Width(), 0);
}

TEST_F(vURLLabel, LoadedFromAFormTakesCommandAsHintAndTheParentFont) {
    RegisterDisplayComponents();
    TForm form(nullptr);
    const char* text =
        "object F: TForm\n"
        "  object lbLoad: TvURLLabel\n"
        "    Caption = 'Load setting'\n"
        "    URLCommand = 'https://example.org'\n"
        "    ParentFont = False\n"
        "  end\n"
        "  object lbTip: TvURLLabel\n"
        "    Caption = 'Tip'\n"
        "    Hint = 'own hint'\n"
        "    URLCommand = 'x.txt'\n"
        "  end\n"
        "end\n";
    LoadFormDescription(&form, ReadFormDescriptionText(QString::fromLatin1(text), "f.dfm"), "f.dfm");
    auto* load = dynamic_cast<TvURLLabel*>(form.FindComponent(u"lbLoad"));
    auto* tip = dynamic_cast<TvURLLabel*>(form.FindComponent(u"lbTip"));
    ASSERT_NE(load, nullptr);
    ASSERT_NE(tip, nullptr);
    // The text gives this label no Hint, so the command fills it; the other label has its own,
    // which the command read after it must not replace.
    EXPECT_EQ(load->Hint(), u"https://example.org");
    // Holds although the text says ParentFont = False.
    EXPECT_TRUE(load->ParentFont());
    EXPECT_EQ(tip->Hint(), u"own hint");
}

}  // namespace
