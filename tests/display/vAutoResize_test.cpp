/*
 * Checks how a TvGroupBox places its children when its size or its layout settings change. Two
 * mechanisms are covered: text lines of the form name=position, which place a named control, and
 * the column and row spans of nested boxes, which refer to percentages kept by the host. The tests
 * build a host, add children, fill in the settings, switch the layout on and compare the resulting
 * edges. Most run with a delay of 0, so passes happen inside the triggering call; the timing tests
 * and the form test deal with pending passes, which wait for a timer or for FlushAutoPosition.
 */
#include "display/DisplayComponents.h"
#include "display/vGroupBox.h"
#include "platform/core/FormReader.h"
#include "platform/gui/FormLoader.h"
#include "platform/gui/StandardControls.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/TForm.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

// Right and Bottom are one past the last pixel in the expected rectangles, so Right minus Left is
// the width.
TRect BoundsOf(const TControl& control) {
    return TRect::FromQRect(control.BoundsRect());
}

// A plain box (no frame, no caption strip) whose client rectangle is the whole box.
std::unique_ptr<TvGroupBox> PlainHost(int width, int height) {
    auto host = std::make_unique<TvGroupBox>(nullptr);
    host->SetFrameType(ftNone);
    host->SetCaptionHeight(0);
    host->SetBounds(0, 0, width, height);
    // With a delay of 0 a pass runs inside the call that triggers it, so a test can compare bounds
    // on the very next line. With a longer delay the pass would still be pending there.
    host->AutoResizeChild()->SetAutoResizeDelay(0);
    return host;
}

template <class T>
T* AddChild(TvGroupBox& host, const QString& name, TRect bounds) {
    auto* child = new T(&host);
    // Position lines find their control by this name, so it has to match the part before the
    // equals sign, apart from upper and lower case.
    child->SetName(name);
    child->SetParent(&host);
    // TRect holds edges while SetBounds takes a size: {10, 20, 60, 50} becomes left 10, top 20,
    // width 50 and height 30.
    child->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return child;
}

// ---- Position strings

TEST(AutoResizePosString, FormatsAndParsesTheSixFields) {
    // The first field places the control across the host, within column 2 of 3 here, and 88 is the
    // offset that goes with it. The last two fields do the same job down the host. The gbva values
    // therefore act on left and right and the gbha values on top and bottom, whatever their names
    // suggest.
    const TAutoResizeChildPos pos{gbvaColumnRight, 2, 3, 88, gbhaExpand, 4};
    EXPECT_EQ(FormatAutoResizePos(pos), "CR;2;3;88;E;4");
    EXPECT_EQ(ParseAutoResizePos("CR;2;3;88;E;4"), pos);
    // Lower case letters are accepted; a field that is no number, an empty field and the absent
    // sixth field become 0.
    EXPECT_EQ(ParseAutoResizePos("cl;1;x;;b"), (TAutoResizeChildPos{gbvaColumnLeft, 1, 0, 0, gbhaBottom, 0}));
    // An unknown letter turns into the Nothing value of its direction, while the numbers beside it
    // are still read.
    EXPECT_EQ(ParseAutoResizePos("Q;1;1;0;Z;0"), (TAutoResizeChildPos{gbvaNothing, 1, 1, 0, gbhaNothing, 0}));
}

TEST(AutoResizePosString, MarginAboveThousandIsNegative) {
    // The limit itself is still an ordinary margin. Above it the sign flips and only the excess
    // counts, so 1003 gives 1000 - 1003 = -3.
    EXPECT_EQ(MarginOffset(1000), 1000);
    EXPECT_EQ(MarginOffset(1003), -3);
    EXPECT_EQ(MarginOffset(5), 5);
}

TEST(TAutoResizeChild, PercentLinesCountFromOneAndNonNumbersAreZero) {
    TvGroupBox box(nullptr);
    // Column 1 is the first line of the list. Column 3 lies past its end and column 0 before its
    // start; both give 0, just like the text that is no number.
    box.AutoResizeChild()->SetColWidthsPercent(TStringList(QStringList{"50", "abc"}));
    EXPECT_EQ(box.AutoResizeChild()->GetColWidthPercent(1), 50);
    EXPECT_EQ(box.AutoResizeChild()->GetColWidthPercent(2), 0);
    EXPECT_EQ(box.AutoResizeChild()->GetColWidthPercent(3), 0);
    EXPECT_EQ(box.AutoResizeChild()->GetColWidthPercent(0), 0);
}

TEST(TAutoResizePos, SpansNeverRunBackwards) {
    TvGroupBox box(nullptr);
    TAutoResizePos& pos = *box.AutoResizePos();
    // Whichever end is set last wins and pulls the other along: From = 3 lifts To to 3, and To = 1
    // then lowers From to 1. Negative indices are raised to 0.
    pos.SetColumnIndexFrom(3);
    EXPECT_EQ(pos.ColumnIndexTo(), 3);
    pos.SetColumnIndexTo(1);
    EXPECT_EQ(pos.ColumnIndexFrom(), 1);
    pos.SetRowIndexTo(-2);
    EXPECT_EQ(pos.RowIndexTo(), 0);
    pos.SetRowIndexFrom(2);
    EXPECT_EQ(pos.RowIndexTo(), 2);
}

// ---- Named controls

struct NamedCase {
    // Serves as the suffix of the test name, for which GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    // The part after the equals sign; the test itself puts "e=" in front.
    const char* position;
    TRect expected;
};

class NamedControlLayout : public testing::TestWithParam<NamedCase> {};

// Host 324 x 200: with the default spacings the usable width of three columns is 300.
TEST_P(NamedControlLayout, PlacesTheControl) {
    auto host = PlainHost(324, 200);
    auto* edit = AddChild<TEdit>(*host, "e", {10, 20, 60, 50});
    host->AutoResizeChild()->SetChildCompsPos(TStringList(QStringList{QString("e=") + GetParam().position}));
    // Switching the layout on runs the first pass, so the control and its line have to be in place
    // before this call.
    host->AutoResizeChild()->SetAutoResizeActive(true);
    EXPECT_EQ(BoundsOf(*edit), GetParam().expected) << GetParam().position;
}

// Equal to the bounds the edit starts with, for cases in which the layout must leave it alone.
const TRect Unchanged{10, 20, 60, 50};

// The border is 8 wide and the gap between columns 4, so three columns get (324 - 16 - 8) / 3 =
// 100 each and column 2 runs from 112 to 212. C fills the column, CL and CR keep the width of 50
// and go to one end of it. For CR;2;2;10 the column ends at 316, so the edit ends at 306 and
// starts at 256. E keeps the left edge at 10 and moves the right one to 316 - 4 = 312. An offset
// of 400 leaves no width at all, and the edit stays put.
INSTANTIATE_TEST_SUITE_P(
    Positions, NamedControlLayout,
    testing::Values(NamedCase{"CentredInTwoOfThreeColumns", "C;2;3;0;0;0", {112, 20, 212, 50}},
                    NamedCase{"CentredLeft", "CL;1;2;0;0;0", {8, 20, 58, 50}},
                    NamedCase{"CentredRightWithOffset", "CR;2;2;10;0;0", {256, 20, 306, 50}},
                    NamedCase{"ColumnBeyondTheCount", "C;3;2;0;0;0", Unchanged},
                    NamedCase{"ColumnZero", "C;0;1;0;0;0", Unchanged},
                    NamedCase{"LowerCaseLetters", "c;1;1;0;e;0", {8, 20, 316, 192}},
                    NamedCase{"UnknownAlignment", "Q;1;1;0;0;0", Unchanged},
                    NamedCase{"Left", "L;1;1;0;0;0", {8, 20, 58, 50}},
                    NamedCase{"RightWithOffset", "R;1;1;5;0;0", {261, 20, 311, 50}},
                    NamedCase{"ExpandedToTheBottom", "E;1;1;4;B;2", {10, 160, 312, 190}},
                    NamedCase{"OnlyExpandedVertically", "0;1;1;0;E;0", {10, 20, 60, 192}},
                    NamedCase{"OffsetWiderThanTheHost", "C;1;1;400;0;0", Unchanged},
                    NamedCase{"Empty", "", Unchanged}),
    CaseName());

TEST(NamedControlLayoutExtras, MarginsAboveThousandPullOutward) {
    auto host = PlainHost(324, 200);
    auto* edit = AddChild<TEdit>(*host, "e", {10, 20, 60, 50});
    // The left margin of 1003 counts as -3 and moves the left edge from the border at 8 out to 5.
    // The bottom margin of 1004 counts as -4 and moves the bottom edge from 192 to 196. The
    // ordinary right margin of 5 shrinks the width from 50 to 45.
    edit->Margins()->SetBounds(1003, 2, 5, 1004);
    edit->SetAlignWithMargins(true);
    host->SetAutoResizeChildComponentPos("e", gbvaLeft, 1, 1, 0, gbhaBottom, 0);
    host->AutoResizeChild()->SetAutoResizeActive(true);
    EXPECT_EQ(BoundsOf(*edit), (TRect{5, 164, 50, 196}));
}

TEST(NamedControlLayoutExtras, SpacingsFollowTheScaleRatio) {
    auto host = PlainHost(324, 200);
    auto* edit = AddChild<TEdit>(*host, "E", {10, 20, 60, 50});
    // The ratio 3/2 turns the border of 8 into 12 and the offset of 10 into 15. The host stays 324
    // wide and the edit 50 wide, which puts the left edge at 247. The name "E" also has to match
    // the line "e=".
    host->ChangeScale(3, 2);
    host->AutoResizeChild()->SetChildCompsPos(TStringList(QStringList{"e=R;1;1;10;0;0"}));
    host->AutoResizeChild()->SetAutoResizeActive(true);
    EXPECT_EQ(BoundsOf(*edit).Left, 324 - 12 - 15 - 50);
}

TEST(NamedControlLayoutExtras, LinesSetTheTabOrderAlsoForControlsTheyDoNotMove) {
    auto host = PlainHost(324, 200);
    // Created before a, so the order of creation cannot produce the expected tab order by
    // accident.
    auto* b = AddChild<TEdit>(*host, "b", {10, 60, 60, 80});
    auto* a = AddChild<TEdit>(*host, "a", {10, 20, 60, 50});
    AddChild<TControl>(*host, "lbl", {0, 0, 5, 5});
    host->AutoResizeChild()->SetChildCompsPos(
        TStringList(QStringList{"a=", "lbl=L;1;1;0;0;0", "b=C;1;1;0;0;0"}));
    host->AutoResizeChild()->SetAutoResizeActive(true);
    EXPECT_EQ(a->TabOrder(), 0);
    // The tab order is the index of the line in the list. The line of lbl, a plain TControl, still
    // takes up index 1, so b gets 2 and not 1.
    EXPECT_EQ(b->TabOrder(), 2);
    EXPECT_EQ(BoundsOf(*a), (TRect{10, 20, 60, 50}));
}

TEST(NamedControlLayoutExtras, InactiveLayoutChangesNothingAndStaysSilent) {
    auto host = PlainHost(324, 200);
    auto* edit = AddChild<TEdit>(*host, "e", {10, 20, 60, 50});
    int passes = 0;
    host->OnRefreshAutoPosition = [&](QObject*) { ++passes; };
    host->AutoResizeChild()->SetChildCompsPos(TStringList(QStringList{"e=C;1;1;0;E;0"}));
    // Even an explicit request does nothing while the layout is inactive, and the event is not
    // raised either.
    host->RefreshAutoPosition();
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(BoundsOf(*edit), Unchanged);
}

TEST(SetAutoResizeChildComponentPos, WithoutANameOnlyBuildsTheString) {
    auto host = PlainHost(324, 200);
    host->AutoResizeChild()->SetAutoResizeActive(true);
    int passes = 0;
    host->OnRefreshAutoPosition = [&](QObject*) { ++passes; };
    // The call returns the formatted string but stores no line and starts no pass, although the
    // layout is active.
    EXPECT_EQ(host->SetAutoResizeChildComponentPos("", gbvaRight, 1, 1, 0, gbhaBottom, 4), "R;1;1;0;B;4");
    EXPECT_EQ(host->AutoResizeChild()->ChildCompsPos().Count(), 0);
    EXPECT_EQ(passes, 0);
}

TEST(SetAutoResizeChildComponentPos, ReplacesTheLineOfThatNameAndLaysOut) {
    auto host = PlainHost(324, 200);
    auto* edit = AddChild<TEdit>(*host, "e", {10, 20, 60, 50});
    host->AutoResizeChild()->SetChildCompsPos(TStringList(QStringList{"x=L;1;1;0;0;0", "e=L;1;1;0;0;0"}));
    host->AutoResizeChild()->SetAutoResizeActive(true);
    // The line of e is rewritten in its old position behind x, and the pass that follows stretches
    // the edit to the right border at 324 - 8 = 316.
    host->SetAutoResizeChildComponentPos("e", gbvaExpand, 1, 1, 0, gbhaNothing, 0);
    EXPECT_EQ(host->AutoResizeChild()->ChildCompsPos().Lines(),
              QStringList({"x=L;1;1;0;0;0", "e=E;1;1;0;0;0"}));
    EXPECT_EQ(BoundsOf(*edit).Right, 316);
}

TEST(GetAutoResizeChildComponentPos, ReadsANamedLineOrAStarredString) {
    TvGroupBox box(nullptr);
    box.AutoResizeChild()->SetChildCompsPos(TStringList(QStringList{"m=C;1;1;0;E;0"}));
    TvGroupBoxVerticalAlignment va = gbvaLeft;
    TvGroupBoxHorizontalAlignment ha = gbhaBottom;
    // Starting values that no successful read would give, so the checks after the failed lookup
    // can tell that the output arguments were left untouched.
    int from = -1, to = -1, rw = -1, rh = -1;
    EXPECT_FALSE(box.GetAutoResizeChildComponentPos("missing", va, from, to, rw, ha, rh));
    EXPECT_EQ(va, gbvaLeft);
    EXPECT_EQ(from, -1);
    ASSERT_TRUE(box.GetAutoResizeChildComponentPos("M", va, from, to, rw, ha, rh));
    EXPECT_EQ((TAutoResizeChildPos{va, from, to, rw, ha, rh}),
              (TAutoResizeChildPos{gbvaColumn, 1, 1, 0, gbhaExpand, 0}));
    // A leading star makes the rest of the text the position itself, so no line is looked up.
    ASSERT_TRUE(box.GetAutoResizeChildComponentPos("*CR;2;3;4;B;5", va, from, to, rw, ha, rh));
    EXPECT_EQ((TAutoResizeChildPos{va, from, to, rw, ha, rh}),
              (TAutoResizeChildPos{gbvaColumnRight, 2, 3, 4, gbhaBottom, 5}));
}

// ---- Nested boxes on the percentage grid

// Host 424 x 300 split 50/25/25 across (400 usable) and 30/70 down (280 usable).
class NestedBoxLayout : public testing::Test {
protected:
    void SetUp() override {
        host = PlainHost(424, 300);
        host->AutoResizeChild()->SetColWidthsPercent(TStringList(QStringList{"50", "25", "25"}));
        host->AutoResizeChild()->SetRowHeightsPercent(TStringList(QStringList{"30", "70"}));
    }
    TvGroupBox* Nested(int cf, int ct, int rf, int rt, TRect bounds = {0, 0, 50, 40}) {
        // The running number gives the boxes distinct names within one host.
        auto* box = AddChild<TvGroupBox>(*host, QString("box%1").arg(++count), bounds);
        // A setter drags the other end along when the span would run backwards. As cf <= ct and rf
        // <= rt in these tests, both ends arrive as given.
        box->AutoResizePos()->SetColumnIndexTo(ct);
        box->AutoResizePos()->SetColumnIndexFrom(cf);
        box->AutoResizePos()->SetRowIndexTo(rt);
        box->AutoResizePos()->SetRowIndexFrom(rf);
        return box;
    }
    std::unique_ptr<TvGroupBox> host;
    int count = 0;
};

TEST_F(NestedBoxLayout, CellsAndSpansTakeTheirShares) {
    auto* single = Nested(1, 1, 1, 1);
    auto* span = Nested(2, 3, 2, 2);
    auto* clipped = Nested(3, 9, 1, 1);
    host->AutoResizeChild()->SetAutoResizeActive(true);
    // Columns are 200, 100 and 100 wide and rows 84 and 196 high, starting at 8 with gaps of 4. A
    // span includes the gaps inside it: columns 2 to 3 start at 8 + 200 + 4 = 212 and cover 100 +
    // 4 + 100 = 204 pixels. A span that starts on the grid and runs past it, like 3 to 9, ends
    // with the last column.
    EXPECT_EQ(BoundsOf(*single), (TRect{8, 8, 208, 92}));
    EXPECT_EQ(BoundsOf(*span), (TRect{212, 96, 416, 292}));
    EXPECT_EQ(BoundsOf(*clipped), (TRect{316, 8, 416, 92}));
}

TEST_F(NestedBoxLayout, LeftAddSpacingShiftsColumnsOnly) {
    auto* box = Nested(1, 1, 1, 1);
    host->AutoResizeChild()->SetBorderLeftAddSpacing(10);
    host->AutoResizeChild()->SetAutoResizeActive(true);
    // 390 usable: the first column gets 195.
    EXPECT_EQ(BoundsOf(*box), (TRect{18, 8, 213, 92}));
}

TEST_F(NestedBoxLayout, LastColumnAndLastRowStretchToTheBorder) {
    auto* box = Nested(2, 2, 1, 1);
    box->AutoResizePos()->SetLastColumn(true);
    box->AutoResizePos()->SetLastRow(true);
    host->AutoResizeChild()->SetAutoResizeActive(true);
    // Without the two flags the box would end at 312 and 92, the edges of column 2 and row 1. With
    // them it ends 2 pixels before the right border and 1 before the bottom one.
    EXPECT_EQ(BoundsOf(*box), (TRect{212, 8, 424 - 8 - 2, 300 - 8 - 1}));
}

TEST_F(NestedBoxLayout, LastColumnKeepsTenPixels) {
    // Only 30 - 16 - 8 = 6 pixels are left for the columns, so column 2 starts at 8 + 3 + 4 = 15.
    // Stretching to 30 - 8 - 2 = 20 would leave 5 pixels, and the minimum of 10 takes over.
    host->SetBounds(0, 0, 30, 300);
    auto* box = Nested(2, 2, 0, 0, {0, 0, 50, 40});
    box->AutoResizePos()->SetLastColumn(true);
    host->AutoResizeChild()->SetAutoResizeActive(true);
    EXPECT_EQ(BoundsOf(*box).Right, BoundsOf(*box).Left + 10);
}

TEST_F(NestedBoxLayout, SpansBeyondTheGridDockRightAndBottom) {
    auto* box = Nested(0, 5, 0, 9, {20, 30, 70, 70});
    host->AutoResizeChild()->SetAutoResizeActive(true);
    // With a start of 0 and an end past the grid the box keeps its size of 50 x 40 and moves to
    // the borders: 416 - 50 = 366 and 292 - 40 = 252.
    EXPECT_EQ(BoundsOf(*box), (TRect{366, 252, 416, 292}));
}

TEST_F(NestedBoxLayout, BoxesOffTheGridKeepTheirPlace) {
    auto* unplaced = Nested(0, 0, 0, 0, {20, 30, 70, 70});
    // The unreadable first line counts as 0 percent, and a box on a column without a share is not
    // moved.
    host->AutoResizeChild()->SetColWidthsPercent(TStringList(QStringList{"x", "50"}));
    auto* onBadColumn = Nested(1, 1, 0, 0, {5, 5, 25, 25});
    host->AutoResizeChild()->SetAutoResizeActive(true);
    EXPECT_EQ(BoundsOf(*unplaced), (TRect{20, 30, 70, 70}));
    EXPECT_EQ(BoundsOf(*onBadColumn), (TRect{5, 5, 25, 25}));
}

TEST_F(NestedBoxLayout, ChangingABoxSpanMovesItAtOnce) {
    auto* box = Nested(1, 1, 1, 1);
    host->AutoResizeChild()->SetAutoResizeActive(true);
    box->AutoResizePos()->SetColumnIndexTo(2);
    // Setting the span is enough to make the host lay out again: columns 1 to 2 now cover 200 + 4
    // + 100 pixels from 8.
    EXPECT_EQ(BoundsOf(*box), (TRect{8, 8, 312, 92}));
}

TEST_F(NestedBoxLayout, MovedBoxesLayOutTheirOwnChildrenAtOnce) {
    auto* box = Nested(1, 1, 1, 1);
    box->SetFrameType(ftNone);
    box->SetCaptionHeight(0);
    box->AutoResizeChild()->SetAutoResizeDelay(100);
    auto* edit = AddChild<TEdit>(*box, "e", {0, 0, 20, 20});
    box->AutoResizeChild()->SetChildCompsPos(TStringList(QStringList{"e=C;1;1;0;0;0"}));
    box->AutoResizeChild()->SetAutoResizeActive(true);
    host->AutoResizeChild()->SetAutoResizeActive(true);
    // The inner box has a delay of 100, yet nothing is pending: the pass of the host also
    // completes the pass of the box it resized. The box is 200 wide, so the edit runs from 8 to
    // 192.
    EXPECT_FALSE(box->AutoPositionPending());
    EXPECT_EQ(BoundsOf(*edit), (TRect{8, 0, 192, 20}));
}

TEST_F(NestedBoxLayout, ACollapsedBoxKeepsItsCollapsedHeight) {
    auto* box = Nested(1, 1, 1, 1, {0, 0, 50, 100});
    box->SetMinimized(true);
    const int collapsed = box->Height();
    host->AutoResizeChild()->SetAutoResizeActive(true);
    // Only left and width follow the grid here; the top stays at 0 and the height collapsed. The
    // row height of 84 goes to OriginSize instead.
    EXPECT_EQ(BoundsOf(*box), (TRect{8, 0, 208, collapsed}));
    EXPECT_EQ(box->OriginSize(), 84);
}

// ---- When passes run

class LayoutTiming : public testing::Test {
protected:
    void SetUp() override {
        host = PlainHost(324, 200);
        host->AutoResizeChild()->SetAutoResizeActive(true);
        // Attached after the layout was switched on, so the pass caused by that is not counted.
        host->OnRefreshAutoPosition = [this](QObject*) { ++passes; };
    }
    void ResizeBurst() {
        // The size differs from the previous one at every step, so none of the ten calls is a
        // repeat.
        for (int i = 1; i <= 10; ++i)
            host->SetBounds(0, 0, 324 + i, 200 + i);
    }
    std::unique_ptr<TvGroupBox> host;
    int passes = 0;
};

TEST_F(LayoutTiming, ABurstOfResizesGivesOneDelayedPass) {
    host->AutoResizeChild()->SetAutoResizeDelay(100);
    ResizeBurst();
    EXPECT_EQ(passes, 0);
    EXPECT_TRUE(host->AutoPositionPending());
    host->FlushAutoPosition();
    // The second flush finds nothing pending and must not run another pass.
    host->FlushAutoPosition();
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(host->AutoPositionPending());
}

TEST_F(LayoutTiming, WithoutDelayEveryResizeLaysOut) {
    host->AutoResizeChild()->SetAutoResizeDelay(0);
    ResizeBurst();
    EXPECT_EQ(passes, 10);
}

TEST_F(LayoutTiming, TheTimerRunsThePass) {
    host->AutoResizeChild()->SetAutoResizeDelay(1);
    host->SetBounds(0, 0, 400, 300);
    QElapsedTimer waited;
    waited.start();
    // The timer can fire only while events are processed. The limit of two seconds turns a pass
    // that never comes into a failed check instead of an endless loop.
    while (passes == 0 && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(passes, 1);
}

// ---- The main window's layout, from a form description

TEST(MainWindowLayout, FourPositionStringsAt728By593) {
    // The form text refers to classes by name, so they are registered before it is loaded.
    RegisterStandardControls();
    RegisterDisplayComponents();
    TForm form(nullptr);
    const char* text =
        "object Main: TForm\n"
        "  ClientWidth = 728\n"
        "  ClientHeight = 593\n"
        "  object gbClient: TvGroupBox\n"
        "    Align = alClient\n"
        "    FrameType = ftNone\n"
        "    CaptionHeight = 0\n"
        "    AutoResizeChild.AutoResizeActive = True\n"
        "    AutoResizeChild.ChildCompsPos.Strings = (\n"
        "      'eDir=C;1;1;88;0;0'\n"
        "      'btSelDir=R;1;1;0;0;0'\n"
        "      'gr=C;1;1;0;0;0'\n"
        "      'm=C;1;1;0;E;0')\n"
        "    object eDir: TEdit\n"
        "      Left = 8\n      Top = 24\n      Width = 624\n      Height = 21\n"
        "    end\n"
        "    object btSelDir: TButton\n"
        "      Left = 645\n      Top = 20\n      Width = 75\n      Height = 25\n"
        "    end\n"
        "    object gr: TMemo\n"
        "      Left = 8\n      Top = 148\n      Width = 700\n      Height = 162\n"
        "    end\n"
        "    object m: TMemo\n"
        "      Left = 8\n      Top = 364\n      Width = 700\n      Height = 200\n"
        "    end\n"
        "  end\n"
        "end\n";
    LoadFormDescription(&form, ReadFormDescriptionText(QString::fromLatin1(text), "f.dfm"), "f.dfm");
    auto* box = dynamic_cast<TvGroupBox*>(form.FindComponent(u"gbClient"));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->AdjustClientRect(), (TRect{0, 0, 728, 593}));
    // The box got its final size when the form aligned it; that pass waits for the delay.
    EXPECT_TRUE(box->AutoPositionPending());
    box->FlushAutoPosition();
    auto bounds = [&](const char16_t* name) {
        return BoundsOf(*dynamic_cast<TControl*>(form.FindComponent(name)));
    };
    // The border lies at 728 - 8 = 720. The edit stops 88 pixels before it at 632, which leaves
    // room for the button of 75 pixels from 645. The memo m is stretched down to 593 - 8 = 585.
    EXPECT_EQ(bounds(u"eDir"), (TRect{8, 24, 632, 45}));
    EXPECT_EQ(bounds(u"btSelDir"), (TRect{645, 20, 720, 45}));
    EXPECT_EQ(bounds(u"gr"), (TRect{8, 148, 720, 310}));
    EXPECT_EQ(bounds(u"m"), (TRect{8, 364, 720, 585}));
    // Its line is the fourth in the list, hence index 3.
    EXPECT_EQ(dynamic_cast<TWinControl*>(form.FindComponent(u"m"))->TabOrder(), 3);
}

}  // namespace
