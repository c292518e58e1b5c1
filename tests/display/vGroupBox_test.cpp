/*
 * Drives a group box control through its public interface and compares geometry, flags, callbacks
 * and painted pixels with fixed values. Most tests get a parentless 200 by 100 box from one
 * helper, change a few properties and trigger the behaviour directly: a setter, a synthetic mouse
 * event, a fake clock tick or a grab that forces painting. The collapse tests build on the
 * client-rectangle arithmetic, since the strip that stays visible is made of the same frame and
 * caption sizes. The tests near the end touch process-wide configuration, event and hint hooks,
 * which have to be put back before the next test runs.
 */
#include "platform/gui/ApplicationHint.h"
#include "display/vGroupBox.h"
#include "foundation/gui/VemoCompGlobalCfg.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdTabs.h"
#include "platform/gui/TForm.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QUrl>
#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

// The box has no parent, so the unique_ptr is its only owner. The default 200 by 100 size is what
// the expected numbers in the tests are worked out from.
std::unique_ptr<TvGroupBox> Box(TFrameType frame, int captionHeight, TCaptionPosition position,
                                int width = 200, int height = 100) {
    auto box = std::make_unique<TvGroupBox>(nullptr);
    box->SetFrameType(frame);
    box->SetCaptionHeight(captionHeight);
    box->SetCaptionPosition(position);
    box->SetBounds(0, 0, width, height);
    return box;
}

// Takes bounds as edges (left, top, right, bottom) and turns them into a size: {5, 30, 50, 80}
// becomes a 45 by 50 control at 5, 30. The box is given as constructor argument and as parent, and
// callers do not delete the returned pointer.
template <class T = TEdit>
T* AddChild(TvGroupBox& box, TRect bounds) {
    auto* child = new T(&box);
    child->SetParent(&box);
    child->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return child;
}

// ---- Client rectangle

struct ClientRectCase {
    const char* name;
    TFrameType frame;
    int captionHeight;
    TCaptionPosition position;
    int padding;
    // With -1 the top edge is computed from frame and caption. A value such as 5 replaces that
    // whole sum, so the top becomes 5 and not 17.
    int clientRectTop;
    // Holds edges, not a size: {2, 17, 198, 98} is an area 196 wide and 81 high.
    TRect expected;
};

class ClientRect : public testing::TestWithParam<ClientRectCase> {};

// Each side loses the frame width (0 for ftNone, 1 for ftSingleLine, 2 for ft3D and ftDoubleLine)
// plus the padding. The caption side also loses the caption height and one pixel: on top 2 + 14 +
// 1 = 17, at the right with padding 200 - 2 - 14 - 1 - 3 = 180. With a caption height of 0 the
// extra pixel goes too.
TEST_P(ClientRect, InsetsFrameCaptionAndPadding) {
    const ClientRectCase& c = GetParam();
    auto box = Box(c.frame, c.captionHeight, c.position);
    box->Padding()->SetBounds(c.padding, c.padding, c.padding, c.padding);
    box->SetClientRectTop(c.clientRectTop);
    EXPECT_EQ(box->AdjustClientRect(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ClientRect,
    testing::Values(ClientRectCase{"NoFrame", ftNone, 0, cpTop, 0, -1, {0, 0, 200, 100}},
                    ClientRectCase{"CaptionOnTop", ft3D, 14, cpTop, 0, -1, {2, 17, 198, 98}},
                    ClientRectCase{"CaptionLeft", ftSingleLine, 10, cpLeft, 0, -1, {12, 1, 199, 99}},
                    ClientRectCase{"CaptionBelow", ftDoubleLine, 14, cpBottom, 0, -1, {2, 2, 198, 83}},
                    ClientRectCase{"CaptionRightWithPadding", ft3D, 14, cpRight, 3, -1, {5, 5, 180, 95}},
                    ClientRectCase{"OwnTopMargin", ft3D, 14, cpTop, 0, 5, {2, 5, 198, 98}}),
    CaseName());

// Layout of an aligned child has to agree with AdjustClientRect(): this is the CaptionOnTop
// result, and the child's own 10 by 10 bounds are overridden.
TEST(ClientRectAlign, AlignedChildrenShareTheClientRectangle) {
    auto box = Box(ft3D, 14, cpTop);
    auto* child = AddChild(*box, {0, 0, 10, 10});
    child->SetAlign(alClient);
    EXPECT_EQ(TRect::FromQRect(child->BoundsRect()), (TRect{2, 17, 198, 98}));
}

// ---- Scale

TEST(Scale, ChangeScaleMultipliesTheRatioAndTheCaptionHeight) {
    auto box = Box(ft3D, 14, cpTop);
    std::vector<double> seen;
    box->OnChangeScale = [&](int m, int d, bool dpi, double ratio) {
        // The flag is stored as 0 or 1 so that all four arguments can be compared as one vector.
        seen = {double(m), double(d), double(dpi), ratio};
    };
    box->ChangeScale(3, 2);
    EXPECT_EQ(seen, (std::vector<double>{3, 2, 0, 1.5}));
    EXPECT_DOUBLE_EQ(box->ScaleRatio(), 1.5);
    // Only the caption scales: 14 * 1.5 = 21. The frame width of 2 and the one-pixel gap keep
    // their size.
    EXPECT_EQ(box->AdjustClientRect().Top, 2 + 21 + 1);
    EXPECT_EQ(box->ScaleValue(3), 4);  // 4.5, ties to even
    EXPECT_EQ(box->ScaleValue(5), 8);  // 7.5
}

// ---- Collapse and expand

struct CollapseCase {
    const char* name;
    TFrameType frame;
    TCaptionPosition position;
    int collapsedWidth;
    int collapsedHeight;
};

class Collapse : public testing::TestWithParam<CollapseCase> {};

// The strip is caption height + 1 + both frame sides: 14 + 1 + 4 = 19 for ft3D, 14 + 1 + 2 = 17
// for a single line, 15 without a frame. A caption on the left shrinks the width instead, and the
// other dimension stays as it was. The change event fires once for each direction, hence two
// calls.
TEST_P(Collapse, ShrinksToTheStripAndComesBack) {
    const CollapseCase& c = GetParam();
    auto box = Box(c.frame, 14, c.position);
    int changes = 0;
    box->OnMinimizeChange = [&](QObject*) { ++changes; };
    box->SetMinimized(true);
    EXPECT_EQ(box->Width(), c.collapsedWidth);
    EXPECT_EQ(box->Height(), c.collapsedHeight);
    EXPECT_TRUE(box->Minimized());
    box->SetMinimized(false);
    EXPECT_EQ(box->Width(), 200);
    EXPECT_EQ(box->Height(), 100);
    EXPECT_EQ(changes, 2);
}

INSTANTIATE_TEST_SUITE_P(Frames, Collapse,
                         testing::Values(CollapseCase{"Frame3D", ft3D, cpTop, 200, 19},
                                         CollapseCase{"SingleLine", ftSingleLine, cpTop, 200, 17},
                                         CollapseCase{"DoubleLineCaptionBelow", ftDoubleLine, cpBottom, 200,
                                                      19},
                                         CollapseCase{"NoFrame", ftNone, cpTop, 200, 15},
                                         CollapseCase{"CaptionLeft", ft3D, cpLeft, 19, 100}),
                         CaseName());

// Collapsing saves the full height before shrinking, so the value is 100 and not the strip's 19.
// No scale is set here, so saved and actual size are the same number.
TEST(CollapseExtras, RemembersTheUnscaledSize) {
    auto box = Box(ft3D, 14, cpTop);
    box->SetMinimized(true);
    EXPECT_EQ(box->OriginSize(), 100);
}

// A client-aligned box takes its size from the parent, here 300 because the parent has neither
// frame nor caption. The request is dropped entirely: the flag stays false and no change event is
// raised.
TEST(CollapseExtras, AClientAlignedBoxNeverCollapses) {
    auto parent = Box(ftNone, 0, cpTop, 300, 300);
    auto* box = AddChild<TvGroupBox>(*parent, {0, 0, 10, 10});
    box->SetAlign(alClient);
    int changes = 0;
    box->OnMinimizeChange = [&](QObject*) { ++changes; };
    box->SetMinimized(true);
    EXPECT_FALSE(box->Minimized());
    EXPECT_EQ(box->Height(), 300);
    EXPECT_EQ(changes, 0);
}

TEST(CollapseExtras, WithoutASavedSizeExpandsToTheChildrenPlusEight) {
    auto box = Box(ft3D, 14, cpTop);
    box->SetMinimized(true);
    // Zero stands for no saved size. It must be set after collapsing, because collapsing stores
    // the current height and would overwrite it.
    box->SetOriginSize(0);
    box->SetMinimized(false);
    // With no children the fallback height is the caption height plus 24, here 38.
    EXPECT_EQ(box->Height(), 14 + 24);

    // The lowest child edge now decides: 80 + 8 = 88, although the box was only 38 high when it
    // collapsed.
    AddChild(*box, {5, 30, 50, 80});
    box->SetMinimized(true);
    box->SetOriginSize(0);
    box->SetMinimized(false);
    EXPECT_EQ(box->Height(), 88);
}

// With no frame the strip is 20 + 1 = 21 pixels high. The child spanning 2 to 12 lies inside it
// and stays visible, while the one starting at 30 is hidden until the box expands.
TEST(CollapseExtras, HidesChildrenOutsideTheStripAndRestoresThem) {
    auto box = Box(ftNone, 20, cpTop);
    auto* inStrip = AddChild(*box, {150, 2, 160, 12});
    auto* below = AddChild(*box, {5, 30, 50, 80});
    auto* hidden = AddChild(*box, {5, 30, 50, 80});
    // Hidden before the collapse, so expanding must not show it. Restoring has to bring back just
    // the children that the collapse itself hid.
    hidden->SetVisible(false);
    box->SetMinimized(true);
    EXPECT_TRUE(inStrip->Visible());
    EXPECT_FALSE(below->Visible());
    box->SetMinimized(false);
    EXPECT_TRUE(below->Visible());
    EXPECT_FALSE(hidden->Visible());
}

TEST(CollapseExtras, AnimatesInTenSteps) {
    auto box = Box(ft3D, 14, cpTop);
    box->SetMinimizeAnimate(true);
    int sleeps = 0;
    // Replaces the real delay with a counter, so the test does not wait. The whole animation runs
    // inside SetMinimized(), which is why the count and the exact final height can be checked
    // right after it.
    box->SetAnimationSleep([&](int) { ++sleeps; });
    box->SetMinimized(true);
    EXPECT_EQ(sleeps, 10);
    EXPECT_EQ(box->Height(), 19);
}

// ---- Mouse

void SendMouse(QWidget& widget, QEvent::Type type, QPoint at) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so the box has handled the event when this returns, and
    // the event may live on the stack.
    QCoreApplication::sendEvent(&widget, &event);
}

TEST(MinimiseButton, APressTogglesAndADoubleClickTogglesAgain) {
    auto box = Box(ft3D, 14, cpTop);
    box->SetMinMaxBtnType(mmbRound);
    // Forces a paint without showing a window, so that the button rectangle read next belongs to a
    // painted box.
    box->grab();
    const TRect button = box->BtnRect();
    ASSERT_FALSE(button.IsEmpty());
    const QPoint centre(button.Left + button.Width() / 2, button.Top + button.Height() / 2);
    SendMouse(*box, QEvent::MouseButtonPress, centre);
    EXPECT_TRUE(box->Minimized());
    SendMouse(*box, QEvent::MouseButtonRelease, centre);
    // Qt delivers the second press of a quick pair as a double click instead of a press, so the
    // double click has to toggle as well. The centre taken before the collapse still hits the
    // button, as the caption is on top and the width does not change.
    SendMouse(*box, QEvent::MouseButtonDblClick, centre);
    EXPECT_FALSE(box->Minimized());
}

// No button type is set here, so a double click on the caption strip at 50, 5 must leave the box
// expanded.
TEST(MinimiseButton, NothingWithoutAButton) {
    auto box = Box(ft3D, 14, cpTop);
    box->grab();
    SendMouse(*box, QEvent::MouseButtonDblClick, QPoint(50, 5));
    EXPECT_FALSE(box->Minimized());
}

// ---- Hover timing

TEST(CheckAutoMinimize, CollapsesAfterTheMouseStayedOutsideLongEnough) {
    auto box = Box(ft3D, 14, cpTop);
    box->SetBounds(20000, 20000, 200, 100);  // far from the cursor
    box->SetAutoMinimizeTime(500);
    unsigned now = 1000;
    // The lambda reads now by reference, so assigning to it moves the clock.
    box->SetTickSource([&] { return now; });
    box->CheckAutoMinimize();
    now = 1400;
    box->CheckAutoMinimize();
    EXPECT_FALSE(box->Minimized());
    now = 1600;
    box->CheckAutoMinimize();
    EXPECT_TRUE(box->Minimized());
}

// ---- Children

TEST(SetAllChildren, SkipsTheExcludedSubtrees) {
    auto box = Box(ftNone, 0, cpTop);
    auto* plain = AddChild(*box, {0, 0, 10, 10});
    auto* tagged = AddChild<TvGroupBox>(*box, {0, 20, 50, 50});
    tagged->SetTag(7);
    auto* underTagged = AddChild(*tagged, {0, 0, 10, 10});
    auto* nested = AddChild<TvGroupBox>(*box, {60, 20, 50, 50});
    auto* underNested = AddChild(*nested, {0, 0, 10, 10});
    box->SetAllChildren(chvSetEnability, false, nullptr, 7);
    EXPECT_FALSE(plain->Enabled());
    EXPECT_TRUE(tagged->Enabled());
    EXPECT_TRUE(underTagged->Enabled());
    EXPECT_FALSE(nested->Enabled());
    EXPECT_FALSE(underNested->Enabled());
}

// Unlike SetAllChildren() with an excluded tag, SetEnabled() ignores tags: the control under the
// box tagged 7 is disabled as well, and comes back when the box is enabled.
TEST(EnabledState, DisablingTheBoxDisablesEveryDescendant) {
    auto box = Box(ftNone, 0, cpTop);
    auto* nested = AddChild<TvGroupBox>(*box, {0, 20, 50, 50});
    nested->SetTag(7);
    auto* deep = AddChild(*nested, {0, 0, 10, 10});
    box->SetEnabled(false);
    EXPECT_FALSE(deep->Enabled());
    box->SetEnabled(true);
    EXPECT_TRUE(deep->Enabled());
}

// ---- Dropped files

TEST(DropFiles, TakesTheNamesInOrderWithThePoint) {
    auto box = Box(ftNone, 0, cpTop);
    box->SetEnableDropFile(true);
    EXPECT_TRUE(box->acceptDrops());
    auto* child = AddChild(*box, {20, 30, 60, 60});
    int drops = 0;
    QPoint at;
    box->OnDropFiles = [&](QObject*, int x, int y) {
        ++drops;
        at = QPoint(x, y);
    };
    // Of the four URLs only the three local files count; the web address is left out without
    // leaving a gap in the indexes. A blank in a name survives, and the extension is not filtered.
    // The handler runs once for the whole drop, not per file.
    box->FilesDropped({QUrl::fromLocalFile("/tmp/a.dfm"), QUrl::fromLocalFile("/tmp/b c.dfm"),
                       QUrl("https://example.org/x"), QUrl::fromLocalFile("/tmp/d.txt")},
                      {30, 40});
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(at, QPoint(30, 40));
    ASSERT_EQ(box->DropFilesCount(), 3);
    EXPECT_EQ(box->DropFileNames(0), "/tmp/a.dfm");
    EXPECT_EQ(box->DropFileNames(1), "/tmp/b c.dfm");
    EXPECT_EQ(box->DropFileNames(2), "/tmp/d.txt");
    // The drop point 30, 40 lies inside the child's area from 20, 30 to 60, 60, so the child is
    // reported and not the box.
    EXPECT_EQ(box->DropControl(), child);
}

// Disabling has to withdraw the drop acceptance that SetEnableDropFile(true) switched on.
TEST(DropFiles, ADisabledBoxTakesNoDrops) {
    auto box = Box(ftNone, 0, cpTop);
    box->SetEnableDropFile(true);
    box->SetEnabled(false);
    EXPECT_FALSE(box->acceptDrops());
}

// ---- Painting

QColor PixelAt(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

TEST(Paint, SingleFrameAndCaptionStripInTheirColours) {
    auto box = Box(ftSingleLine, 14, cpTop);
    box->SetFrameColor(clRed);
    box->SetCaptionColor(clBlue);
    const QImage image = box->grab().toImage();
    // The corners 0, 0 and 199, 99 are the first and last pixels of the box, so both lie on the
    // one-pixel frame. Row 8 falls in the caption strip and row 40 well below it.
    EXPECT_EQ(PixelAt(image, 0, 0), QColor(Qt::red));
    EXPECT_EQ(PixelAt(image, 199, 99), QColor(Qt::red));
    EXPECT_EQ(PixelAt(image, 5, 8), QColor(Qt::blue));
    EXPECT_NE(PixelAt(image, 5, 40), QColor(Qt::blue));
}

TEST(Paint, CaptionStripOnTheLeftWithRotatedText) {
    auto box = Box(ftNone, 16, cpLeft);
    box->SetCaptionColor(clBlue);
    box->SetCaptionFontColor(clWhite);
    box->SetCaption("WWWWWW");
    const QImage image = box->grab().toImage();
    EXPECT_EQ(PixelAt(image, 1, 2), QColor(Qt::blue));
    EXPECT_NE(PixelAt(image, 100, 50), QColor(Qt::blue));
    // The strip is 16 + 1 = 17 pixels wide. Pure blue has no red part, so a high red value marks a
    // text pixel; the threshold of 150 also accepts softened glyph edges.
    int whiteInStrip = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 17; ++x)
            whiteInStrip += PixelAt(image, x, y).red() > 150;
    EXPECT_GT(whiteInStrip, 10);
}

TEST(Paint, HorizontalGradientRunsLeftToRight) {
    auto box = Box(ftNone, 0, cpTop);
    box->SetGradientType(gtHorizontal);
    box->SetGradientColorFrom(clRed);
    box->SetGradientColorTo(clBlue);
    const QImage image = box->grab().toImage();
    // The samples lie one pixel in from each side, where the blend is close to its end colour but
    // need not be pure, hence a threshold instead of equality.
    EXPECT_GT(PixelAt(image, 1, 50).red(), 200);
    EXPECT_GT(PixelAt(image, 198, 50).blue(), 200);
}

TEST(Paint, DisabledCaptionUsesTheDisabledColour) {
    auto box = Box(ftNone, 16, cpTop);
    box->SetCaptionColor(clBlue);
    box->SetCaptionDisableFontColor(clLime);
    box->SetCaption("WWWWWW");
    box->SetEnabled(false);
    const QImage image = box->grab().toImage();
    // Counts pixels that are strongly green but hardly blue. The caption background fails on
    // green, and white or pale text would fail on blue.
    int lime = 0;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 17; ++y)
            lime += PixelAt(image, x, y).green() > 150 && PixelAt(image, x, y).blue() < 100;
    EXPECT_GT(lime, 10);
}

TEST(Paint, SizeGripOnAFormOwnedBox) {
    TForm form(nullptr);
    // Declared after the form it is constructed with, so it is destroyed first.
    TvGroupBox box(&form);
    box.SetFrameType(ftNone);
    box.SetCaptionHeight(0);
    box.SetBounds(0, 0, 100, 60);
    box.SetColor(clWhite);
    box.SetFrameColor(clBlack);
    // Proves that the corner is plain before the grip is switched on.
    EXPECT_EQ(box.grab().toImage().pixelColor(96, 56), QColor(Qt::white));
    box.SetShowSizeGrip(true);
    // Black lightened by 80 of 240: a dark grey in the corner square.
    const QColor grip = box.grab().toImage().pixelColor(97, 57);
    // 80 / 240 of the full 255 is 85.
    EXPECT_EQ(grip.red(), 85);
}

TEST(Paint, RectButtonShowsWhichWayItToggles) {
    auto box = Box(ftNone, 15, cpTop);
    box->SetMinMaxBtnType(mmbRect);
    box->SetCaptionColor(clBlue);
    box->SetCaptionFontColor(clWhite);
    const QImage expanded = box->grab().toImage();
    box->SetMinimized(true);
    const QImage collapsed = box->grab().toImage();
    // One rectangle serves both images: the caption is on top and collapsing keeps the width, so
    // the button does not move.
    const TRect b = box->BtnRect();
    EXPECT_LE(b.Width(), 15);
    EXPECT_EQ(collapsed.pixelColor(b.Left, b.Top), QColor(Qt::white));
    // The inner bar sits at the top when expanded and at the bottom when collapsed.
    const int x = b.Left + b.Width() / 2;
    // The two rows differ within one image because the bar covers only one of them, and the same
    // row differs between the images because the bar changes place.
    EXPECT_NE(expanded.pixelColor(x, b.Top + 4), expanded.pixelColor(x, b.Bottom - 5));
    EXPECT_NE(expanded.pixelColor(x, b.Top + 4), collapsed.pixelColor(x, b.Top + 4));
}

// ---- Library hooks

TEST(TabColor, ABoxOnATabSheetTakesTheTabColourWhenConfigured) {
    // The setting is process-wide and must be on before Loaded() runs. It is switched off straight
    // after, so the checks below also show that the result was kept by the box. The inner box
    // reaches the tab sheet only through another box.
    VemoCompConfig().vGroupBoxCfg.UseSimpleTabColor = true;
    TTabSheet sheet(nullptr);
    TvGroupBox box(nullptr);
    TvGroupBox inner(nullptr);
    box.SetParent(&sheet);
    inner.SetParent(&box);
    inner.SetLoading();
    inner.Loaded();
    VemoCompConfig().vGroupBoxCfg.UseSimpleTabColor = false;
    EXPECT_TRUE(inner.UseTabColor());
    EXPECT_EQ(inner.Color(), VemoCompConfig().vGroupBoxCfg.DefaultBkColor);
    // Cuts the parent links before the locals are destroyed, so that no parent still holds a stack
    // object.
    inner.SetParent(nullptr);
    box.SetParent(nullptr);
}

TEST(TabColor, ABoxTakingTheTabColourLooksLikeThePageAroundIt) {
    VemoCompConfig().vGroupBoxCfg.UseSimpleTabColor = true;
    TPageControl pages(nullptr);
    auto* page = new TTabSheet(&pages);
    page->SetParent(&pages);
    pages.SetBounds(0, 0, 300, 200);
    pages.SetActivePage(page);
    TvGroupBox box(nullptr);
    box.SetParent(page);
    box.SetBounds(20, 20, 150, 100);
    box.SetLoading();
    box.Loaded();
    VemoCompConfig().vGroupBoxCfg.UseSimpleTabColor = false;
    const QImage image = pages.grab().toImage();
    // The grabbed image covers the whole page control, so points on the page must be shifted by
    // the page's position in it.
    const QPoint origin = page->geometry().topLeft();
    // The box covers 20, 20 to 170, 120 of the page. The first point is inside it and the second
    // on the bare page, and both must have the same colour.
    EXPECT_EQ(image.pixelColor(origin + QPoint(95, 90)), image.pixelColor(origin + QPoint(250, 150)));
    box.SetParent(nullptr);
}

TEST(GeneralEvents, ConstructedAndLoaded) {
    QList<int> ids;
    VemoCompConfig().Global_OnVemoCompGeneralEvent = [&](QObject*, int id, QObject*, QObject*, QVariant&) {
        ids.append(id);
    };
    {
        // The inner scope destroys the box while the handler is still installed, so an event
        // raised on destruction would show up in the list too.
        TvGroupBox box(nullptr);
        box.SetLoading();
        box.Loaded();
    }
    // The handler refers to the local list and must not outlive it.
    VemoCompConfig().Global_OnVemoCompGeneralEvent = nullptr;
    EXPECT_EQ(ids, (QList<int>{VemoCompEvent_Constructed, VemoCompEvent_Loaded}));
}

TEST(GeneralEvents, DefaultsComeFromTheConfiguration) {
    TvGroupBox box(nullptr);
    EXPECT_EQ(box.CaptionHeight(), VemoCompConfig().vGroupBoxCfg.DefaultCaptionHeight);
    EXPECT_EQ(box.CaptionColor(), VemoCompConfig().vGroupBoxCfg.DefaultCaptionColor);
    EXPECT_EQ(box.CaptionFontColor(), VemoCompConfig().vGroupBoxCfg.DefaultFontColor);
    // An untouched default height need not be stored, but an explicit 0 must be, although it is
    // also a zero value.
    EXPECT_FALSE(box.IsCaptionHeightStored());
    box.SetCaptionHeight(0);
    EXPECT_TRUE(box.IsCaptionHeightStored());
}

// Changing the caption font directly clears CaptionParentFont() as a side effect, after which
// changes of the box font no longer reach it. Setting the flag again takes over the box's current
// height at once, here -30.
TEST(CaptionFont, FollowsTheBoxFontUntilSetItself) {
    TvGroupBox box(nullptr);
    box.Font()->SetHeight(-20);
    EXPECT_EQ(box.CaptionFont()->Height(), -20);
    box.CaptionFont()->SetHeight(-9);
    EXPECT_FALSE(box.CaptionParentFont());
    box.Font()->SetHeight(-30);
    EXPECT_EQ(box.CaptionFont()->Height(), -9);
    box.SetCaptionParentFont(true);
    EXPECT_EQ(box.CaptionFont()->Height(), -30);
}

TEST(AutoHint, TheCaptionShowsTheApplicationHint) {
    TvGroupBox box(nullptr);
    box.SetAutoHint(true);
    Application::SetHint("Pick the folder");
    EXPECT_EQ(box.Caption(), "Pick the folder");
    // Hint and handler belong to the application, so both are emptied before the test ends.
    Application::SetHint("");
    Application::SetOnHint({});
}

}  // namespace
