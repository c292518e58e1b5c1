/*
 * Drives a log view with real key and mouse events and checks the caret, selection, scrolling and
 * drawn pixels that result. The fixture builds a form that never appears on screen and puts the
 * view on it; the helpers then append numbered lines, press keys or click at a point given in the
 * view's coordinates. One test uses the view's line store directly, without a form, to check its
 * memory use and lookups. Positions are QPoints with the column in x and the line in y, both
 * counted from 0. The parameterized key cases share one text, so their expected columns follow
 * from its exact wording.
 */
#include "platform/gui/Clipboard.h"
#include "platform/gui/LogLines.h"
#include "platform/gui/StdLogView.h"
#include "platform/gui/TForm.h"

#include "CaseName.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A log view of 712 x 221 on a form, with numbered lines; the last one longer.
class LogViewTest : public ::testing::Test {
protected:
    // WA_DontShowOnScreen has to be set before Show(): the form then goes through showing and
    // layout, which key events, LineRect and grab() need, but no window appears. The view is made
    // with the form as its owner, and the fixture itself never deletes log_.
    void SetUp() override {
        form_ = std::make_unique<TForm>(nullptr);
        form_->setAttribute(Qt::WA_DontShowOnScreen);
        form_->SetBounds(0, 0, 740, 260);
        log_ = new TLogView(form_.get());
        log_->SetParent(form_.get());
        log_->SetBounds(8, 8, 712, 221);
        log_->SetScrollBars(ssBoth);
        form_->Show();
    }
    // Lines "line 0 of the log" ... "line count-1 of the log".
    void Fill(int count) {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << QStringLiteral("line %1 of the log").arg(i);
        log_->AppendLines(lines);
    }
    // The events go to the inner Widget(), not to log_ itself.
    void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(log_->Widget(), key, modifiers);
    }
    // The widget under a point of the log view, and the point in its coordinates.
    void Click(QPoint at, Qt::KeyboardModifiers modifiers = {}, bool twice = false) {
        // childAt() gives the widget that would really receive the click, and mapFrom() turns the
        // point into its coordinates. A failed ASSERT leaves only this helper, so the calling test
        // goes on to its own checks.
        QWidget* under = log_->childAt(at);
        ASSERT_NE(under, nullptr);
        if (twice)
            QTest::mouseDClick(under, Qt::LeftButton, modifiers, under->mapFrom(log_, at));
        else
            QTest::mouseClick(under, Qt::LeftButton, modifiers, under->mapFrom(log_, at));
    }

    std::unique_ptr<TForm> form_;
    TLogView* log_ = nullptr;
};

TEST_F(LogViewTest, HoldsItsLinesAsTextInAnyScript) {
    log_->AppendLines(
        {QStringLiteral("first"), QStringLiteral("\u00e9t\u00e9 \u65e5\u672c \U0001F600"), QString()});
    log_->AppendLines({QStringLiteral("last")});
    // The empty QString counts as a line: three lines from the first call and one from the second.
    // In Text() it shows as two newlines in a row, and no newline follows the last line.
    EXPECT_EQ(log_->LineCount(), 4);
    EXPECT_EQ(log_->Line(1), QStringLiteral("\u00e9t\u00e9 \u65e5\u672c \U0001F600"));
    EXPECT_EQ(log_->Text(), QStringLiteral("first\n\u00e9t\u00e9 \u65e5\u672c \U0001F600\n\nlast"));
    log_->SetText(QStringLiteral("a\nb"));
    EXPECT_EQ(log_->LineCount(), 2);
    EXPECT_EQ(log_->Text(), "a\nb");
    log_->Clear();
    EXPECT_EQ(log_->LineCount(), 0);
    EXPECT_EQ(log_->Text(), "");
}

// The expected size counts the UTF-8 bytes of each line plus one for its end. The store may hold
// at most twice that, so per-line overhead has to stay small even for 200,000 short lines.
TEST(LogLines, TakeLittleMoreMemoryThanTheirText) {
    LogLines lines;
    qint64 text = 0;
    for (int i = 0; i < 200'000; ++i) {
        const QString line = QStringLiteral("/forms/sub%1/Form%2.dfm  Line %3, Object: Panel1")
                                 .arg(i % 97)
                                 .arg(i)
                                 .arg(i % 400);
        lines.Append(line);
        text += line.toUtf8().size() + 1;
    }
    // A line longer than a block gets a block of its own.
    lines.Append(QString(3 << 20, u'x'));
    text += (3 << 20) + 1;
    // The directory number is the index modulo 97: 123,456 - 97 * 1272 = 72. The prefix
    // "/forms/sub72/" is 13 characters long.
    EXPECT_EQ(lines.Line(123'456).left(13), "/forms/sub72/");
    EXPECT_EQ(lines.Line(lines.Count() - 1).size(), 3 << 20);
    // LongestLine() returns the index of a line, not its length.
    EXPECT_EQ(lines.LongestLine(), lines.Count() - 1);
    EXPECT_LE(lines.BytesHeld(), text * 2);
    EXPECT_EQ(lines.Text(5, 7, 6, 4), lines.Line(5).mid(7) + u'\n' + lines.Line(6).left(4));
}

struct KeyCase {
    const char* name;
    QPoint start;  // caret before, nothing selected
    // Pressed in this order, each key acting on the caret and selection the one before it left.
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    QPoint caret;
    // UTF-8 text, with line breaks as \n; an empty string means that nothing may be selected.
    const char* selected;
};

class LogViewKeys : public LogViewTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(LogViewKeys, MoveTheCaretAndSelectAsInAnyTextView) {
    Fill(100);
    const KeyCase& c = GetParam();
    log_->SetCaretPos(c.start);
    for (const auto& [key, modifiers] : c.keys)
        Keys(key, modifiers);
    EXPECT_EQ(log_->CaretPos(), c.caret);
    EXPECT_EQ(log_->SelText(), QString::fromUtf8(c.selected));
    const int line = log_->CaretPos().y();
    EXPECT_TRUE(line >= log_->TopLine() && line < log_->TopLine() + log_->VisibleLines())
        << "the caret is in sight";
}

// These have the flags type Qt::KeyboardModifiers, not the enum type of a single modifier. The
// std::pair lists below need that: a bare Qt::ShiftModifier would deduce another pair type, and
// the braced list would no longer have one element type.
const Qt::KeyboardModifiers kNone = Qt::NoModifier;
const Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

INSTANTIATE_TEST_SUITE_P(
    Cases, LogViewKeys,
    ::testing::Values(
        KeyCase{"CtrlEndGoesToTheEndOfTheLastLine", {3, 2}, {{Qt::Key_End, kCtrl}}, {18, 99}, ""},
        KeyCase{"CtrlHomeGoesToTheStart", {3, 50}, {{Qt::Key_Home, kCtrl}}, {0, 0}, ""},
        KeyCase{"EndAndHomeStayOnTheLine", {3, 5}, {{Qt::Key_End, kNone}}, {17, 5}, ""},
        KeyCase{"ShiftEndSelectsToTheLineEnd", {5, 5}, {{Qt::Key_End, kShift}}, {17, 5}, "5 of the log"},
        KeyCase{"ShiftDownSelectsALine", {0, 1}, {{Qt::Key_Down, kShift}}, {0, 2}, "line 1 of the log\n"},
        KeyCase{"ShiftRightSelectsCharacters",
                {0, 0},
                {{Qt::Key_Right, kShift}, {Qt::Key_Right, kShift}},
                {2, 0},
                "li"},
        KeyCase{"LeftAtALineStartGoesUp", {0, 3}, {{Qt::Key_Left, kNone}}, {17, 2}, ""},
        KeyCase{"CtrlRightGoesByWords", {0, 4}, {{Qt::Key_Right, kCtrl}, {Qt::Key_Right, kCtrl}}, {7, 4}, ""},
        KeyCase{"CtrlShiftEndSelectsToTheEnd",
                {0, 98},
                {{Qt::Key_End, kCtrlShift}},
                {18, 99},
                "line 98 of the log\nline 99 of the log"},
        KeyCase{"ShiftUpAtTheTopStaysThere", {4, 0}, {{Qt::Key_Up, kShift}}, {4, 0}, ""},
        KeyCase{"HomeGoesToTheLineStart", {9, 5}, {{Qt::Key_Home, kNone}}, {0, 5}, ""},
        KeyCase{"RightAtALineEndGoesDown", {17, 2}, {{Qt::Key_Right, kNone}}, {0, 3}, ""},
        KeyCase{"RightAtTheEndStaysThere", {18, 99}, {{Qt::Key_Right, kNone}}, {18, 99}, ""},
        KeyCase{
            "CtrlLeftGoesBackByWords", {12, 4}, {{Qt::Key_Left, kCtrl}, {Qt::Key_Left, kCtrl}}, {7, 4}, ""},
        KeyCase{"CtrlLeftInTheFirstWordGoesToTheLineStart", {3, 4}, {{Qt::Key_Left, kCtrl}}, {0, 4}, ""},
        KeyCase{"CtrlShiftLeftSelectsAWord", {17, 6}, {{Qt::Key_Left, kCtrlShift}}, {14, 6}, "log"}),
    CaseName());

TEST_F(LogViewTest, PageDownGoesByTheLinesInSightAndCtrlACopiesEverything) {
    Fill(100);
    log_->SetCaretPos({0, 0});
    Keys(Qt::Key_PageDown);
    EXPECT_EQ(log_->CaretPos(), QPoint(0, log_->VisibleLines()));
    Keys(Qt::Key_A, kCtrl);
    EXPECT_EQ(log_->SelText(), log_->Text());
    Keys(Qt::Key_C, kCtrl);
    EXPECT_EQ(Clipboard::AsText(), log_->Text());
    // Everything is still selected here, so an editable view would replace or delete the whole
    // text with these two keys.
    Keys(Qt::Key_X);
    Keys(Qt::Key_Delete);
    EXPECT_EQ(log_->LineCount(), 100) << "read-only";
}

// Keys in a log without lines keep the caret at the start.
TEST_F(LogViewTest, KeysInAnEmptyLogStayAtTheStart) {
    // The caret is not reset between keys, so each one starts from where the last left it.
    // Shift+Down is among them, which is why the selection is checked after the loop.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_End, kNone}, std::pair{Qt::Key_Right, kNone}, std::pair{Qt::Key_End, kCtrl},
          std::pair{Qt::Key_Down, kShift}, std::pair{Qt::Key_Right, kCtrl}}) {
        Keys(key, modifiers);
        EXPECT_EQ(log_->CaretPos(), QPoint(0, 0)) << key;
    }
    EXPECT_EQ(log_->SelText(), "");
}

// Every line in sight is drawn, the last one too, and the scroll bar's arrow goes by a line.
TEST_F(LogViewTest, TheLastLineInSightIsDrawnAndTheArrowScrollsALine) {
    Fill(100);
    log_->SetCaretPos({0, 0});
    const QImage image = log_->grab().toImage();
    const QRect last = log_->LineRect(log_->TopLine() + log_->VisibleLines() - 1);
    // Counts dark pixels in the first 120 columns of the line, where its text begins. LineRect()
    // is used to index the grabbed image directly, so both must share the view's coordinates.
    int ink = 0;
    for (int x = last.left(); x < last.left() + 120; ++x)
        for (int y = last.top(); y <= last.bottom(); ++y)
            ink += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
    EXPECT_GT(ink, 20) << "the text of the last line in sight";
    auto* area = qobject_cast<QAbstractScrollArea*>(log_->Widget());
    ASSERT_NE(area, nullptr);
    // Triggers the same action as a click on the scroll bar's arrow. TopLine() going from 0 to 1
    // shows that a single step is one line.
    area->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(log_->TopLine(), 1);
}

TEST_F(LogViewTest, FollowsTheEndUnlessTheReaderScrolledAway) {
    Fill(10);
    EXPECT_EQ(log_->TopLine(), 0);
    Fill(90);
    EXPECT_EQ(log_->TopLine() + log_->VisibleLines(), 100) << "the last line in sight";
    log_->SetCaretPos({0, 20});
    const int top = log_->TopLine();
    Fill(50);
    EXPECT_EQ(log_->TopLine(), top) << "a reader who scrolled away keeps the place";
    Keys(Qt::Key_End, kCtrl);
    Fill(5);
    EXPECT_EQ(log_->TopLine() + log_->VisibleLines(), 155);
}

TEST_F(LogViewTest, TheMouseSelectsAndADoubleClickSelectsAWordAndTellsIt) {
    Fill(30);
    log_->SetCaretPos({0, 0});
    int clicked = -1;
    // Reads the caret inside the handler, so the test also requires the caret to be on the clicked
    // line before the handler runs.
    log_->OnDblClick = [&](QObject*) { clicked = log_->CaretPos().y(); };
    const QRect third = log_->LineRect(2);
    Click(QPoint(third.left() + 4, third.center().y()));
    EXPECT_EQ(log_->CaretPos(), QPoint(0, 2));
    const QRect fourth = log_->LineRect(3);
    Click(QPoint(fourth.right() - 4, fourth.center().y()), Qt::ShiftModifier);
    EXPECT_EQ(log_->SelText(), "line 2 of the log\nline 3 of the log");
    Click(QPoint(third.left() + 4, third.center().y()), {}, true);
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(log_->SelText(), "line");
}

// A click puts the caret at the column boundary nearer to it.
TEST_F(LogViewTest, AClickTakesTheNearerColumn) {
    log_->SetText(QStringLiteral("first\nWWWW"));
    const QRect line = log_->LineRect(1);
    const int w = log_->Widget()->fontMetrics().horizontalAdvance(u'W');
    // The offsets below are integer quarters of this width, so it must be large enough for them to
    // stay apart.
    ASSERT_GT(w, 4);
    const int start = line.left() + 3;  // the view's margin
    // With w = 12 the column boundaries lie at 0, 12, 24, 36 and 48 from the start. Offsets 3, 9,
    // 15 and 45 are nearest to columns 0, 1, 1 and 4. The last case, far beyond the text, stops at
    // the line's end, column 4.
    const struct {
        int x;
        int column;
    } cases[] = {{start + w / 4, 0},
                 {start + w * 3 / 4, 1},
                 {start + w + w / 4, 1},
                 {start + w * 15 / 4, 4},
                 {line.right() - 2, 4}};
    for (const auto& c : cases) {
        Click(QPoint(c.x, line.center().y()));
        EXPECT_EQ(log_->CaretPos(), QPoint(c.column, 1)) << c.x - start;
    }
}

TEST_F(LogViewTest, LinesTakeTheColourTheirHandlerGives) {
    // clNone keeps the view's normal background. The red and blue bytes of 0xDDFFDD are equal, so
    // the colour reads the same in either byte order.
    log_->OnGetLineColor = [](const QString& line) {
        return line.startsWith(u'+') ? TColor(0xDDFFDD) : clNone;
    };
    log_->SetText(QStringLiteral("@@ -1 +1 @@\n-old\n+new"));
    const QImage image = log_->grab().toImage();
    const QRect added = log_->LineRect(2);
    const QRect removed = log_->LineRect(1);
    // Sampled 40 pixels from the right edge, far from the short text, so the pixel shows the
    // background and proves that the colour fills the whole line.
    EXPECT_EQ(image.pixelColor(added.right() - 40, added.center().y()), QColor(0xDD, 0xFF, 0xDD));
    EXPECT_EQ(image.pixelColor(removed.right() - 40, removed.center().y()), QColor(Qt::white));
}

}  // namespace
