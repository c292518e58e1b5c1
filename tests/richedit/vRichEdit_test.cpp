/*
 * Checks a rich text editor through its commands: character and paragraph formatting, lists,
 * insertion, search, the popup menu, RTF and pasting. A typical test fills the fixture's editor
 * with SetText, which also sets the selection, runs a command and then reads the state back.
 * Formatting is read at the selection, so tests move the selection between the command and the
 * check to see which characters or paragraphs it reached. Behaviour with many variants is written
 * as a table of cases that feeds one parameterised test. A command that opens a dialog needs its
 * answer scripted before it runs.
 */
#include "vRichEditFixture.h"
#include "CaseName.h"

#include "platform/gui/Clipboard.h"
#include "platform/gui/StdMenus.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <functional>

namespace {

// A step of 0 lets the editor choose the step, which grows with the size: 10 becomes 11, but 24
// becomes 27. The result is false when the size stays as it was.
struct SizeCase {
    const char* name;
    int start;
    bool grow;
    int step;
    int expected;
    bool result;
};

class RichEditSize : public RichEditTest, public ::testing::WithParamInterface<SizeCase> {};

// The limits are tested before the step is taken, and the outcome is not cut back to them: 119 is
// below 120 and so grows to 129, while 120 itself stays and returns false.
TEST_P(RichEditSize, StepsTheSizeOfTheSelectionWithinItsLimits) {
    const SizeCase& c = GetParam();
    SetText(QStringLiteral("Sample"), 0, 6);
    edit.SetSelSize(c.start);
    EXPECT_EQ(c.grow ? edit.IncreaseFontSize(c.step) : edit.DecreaseFontSize(c.step), c.result);
    EXPECT_EQ(edit.SelSize(), c.expected);
    // Reads the last character alone, to show that the step reached the end of the selection and
    // not just its first character.
    edit.Select(5, 1);
    EXPECT_EQ(edit.SelSize(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, RichEditSize,
                         ::testing::Values(SizeCase{"GrowsSmall", 10, true, 0, 11, true},
                                           SizeCase{"GrowsMiddle", 24, true, 0, 27, true},
                                           SizeCase{"GrowsToTheLargest", 119, true, 0, 129, true},
                                           SizeCase{"LargestStays", 120, true, 0, 120, false},
                                           SizeCase{"GrowsByAStep", 10, true, 5, 15, true},
                                           SizeCase{"ShrinksSmall", 6, false, 0, 5, true},
                                           SizeCase{"ShrinksMiddle", 24, false, 0, 21, true},
                                           SizeCase{"SmallestStays", 5, false, 0, 5, false},
                                           SizeCase{"ShrinksByAStep", 12, false, 3, 9, true}),
                         CaseName());

// Works on two characters with different styles. Here "b" is made italic first, then bold is
// switched on for both and off again, and the italic of "b" has to survive both switches.
TEST_F(RichEditTest, SwitchingAStyleLeavesTheOtherStylesOfEachCharacter) {
    SetText(QStringLiteral("ab"), 1, 1);
    edit.SwitchFontStyle(fsItalic);
    edit.Select(0, 2);
    // The selection is now plain "a" and italic "b". As it is not bold throughout, the switch adds
    // bold to both.
    edit.SwitchFontStyle(fsBold);
    edit.Select(0, 1);
    EXPECT_EQ(edit.SelStyle(), TFontStyles(fsBold));
    edit.Select(1, 1);
    EXPECT_EQ(edit.SelStyle(), TFontStyles(fsBold | fsItalic));
    edit.Select(0, 2);
    edit.SwitchFontStyle(fsBold);
    // With bold gone, "a" is plain and "b" is italic. A selection mixed in this way reports no
    // style, so the italic is checked on "b" alone below.
    EXPECT_EQ(edit.SelStyle(), TFontStyles());
    edit.Select(1, 1);
    EXPECT_EQ(edit.SelStyle(), TFontStyles(fsItalic));
}

TEST_F(RichEditTest, ColourCommandsColourTheSelection) {
    // The tags are consecutive, from rcFirstColor to rcLastColor, and the menu table further down
    // lists the same commands as 201 to 209. A new colour has to keep both tables in step.
    const std::pair<int, TColor> cases[] = {{rcFirstColor, clBlack}, {202, clRed},   {203, clMaroon},
                                            {204, clPurple},         {205, clGreen}, {206, clBlue},
                                            {207, clAqua},           {208, clGray},  {rcLastColor, clOlive}};
    SetText(QStringLiteral("colour"), 0, 6);
    for (const auto& [tag, color] : cases) {
        edit.ExecuteMenuCommand(tag);
        EXPECT_EQ(edit.SelColor(), color) << tag;
    }
}

// NumberingEx is 0 without a list, 1 for bullets, 2 for numbers and 3 for letters. The switches
// return true when the list is on afterwards and false when they have removed it.
TEST_F(RichEditTest, BulletsTurnIntoNumbersAndOff) {
    SetText(QStringLiteral("one\ntwo"), 0, 7);
    EXPECT_TRUE(edit.SwitchBulletPoints());
    EXPECT_EQ(edit.NumberingEx(), 1);
    EXPECT_EQ(NumberOf(0), "*");
    // Compares pointers: both paragraphs must belong to one list object. Two lists of one
    // paragraph each would look the same as bullets, but would both show "1." once numbered.
    EXPECT_EQ(Block(0).textList(), Block(1).textList());
    // Asking for another kind of list converts the present one; it does not turn it off first.
    EXPECT_TRUE(edit.SwitchBulletNumbers());
    EXPECT_EQ(edit.NumberingEx(), 2);
    EXPECT_EQ(NumberOf(0), "1.");
    EXPECT_EQ(NumberOf(1), "2.");
    EXPECT_EQ(edit.LeftIndent(), 10);
    // Asking for the kind that is already set removes the list, together with the indent of 10
    // that came with it.
    EXPECT_FALSE(edit.SwitchBulletNumbers());
    EXPECT_EQ(edit.NumberingEx(), 0);
    EXPECT_EQ(NumberOf(0), "");
    EXPECT_EQ(NumberOf(1), "");
    EXPECT_EQ(edit.LeftIndent(), 0);
    EXPECT_EQ(edit.FirstIndent(), 0);
}

TEST_F(RichEditTest, LettersAreFollowedByAParenthesis) {
    SetText(QStringLiteral("one\ntwo"), 0, 7);
    EXPECT_TRUE(edit.SwitchBulletLetters());
    EXPECT_EQ(edit.NumberingEx(), 3);
    EXPECT_EQ(NumberOf(0), "a)");
    EXPECT_EQ(NumberOf(1), "b)");
}

TEST_F(RichEditTest, ANumberedParagraphNextToAListOfItsStyleJoinsIt) {
    SetText(QStringLiteral("one\ntwo\nthree\nfour"), 0, 0);
    edit.SwitchBulletNumbers();
    // Position 14 is the start of "four", since "one", "two" and "three" with their line breaks
    // take 3 + 1 + 3 + 1 + 5 + 1 characters.
    edit.Select(14, 0);
    edit.SwitchBulletNumbers();
    // Two paragraphs without numbers lie in between, so "four" begins a list of its own at 1 and
    // does not continue the first.
    EXPECT_EQ(NumberOf(3), "1.");
    // The paragraph between them joins the one before and, through it, the one after.
    edit.Select(4, 0);
    edit.SwitchBulletNumbers();
    edit.Select(8, 0);
    edit.SwitchBulletNumbers();
    EXPECT_EQ(QStringList({NumberOf(0), NumberOf(1), NumberOf(2), NumberOf(3)}),
              QStringList({"1.", "2.", "3.", "4."}));
}

// left and first are the indents before numbering is set. The numbers need at least 10: a first
// line at 5 brings both indents to 10, even with the left indent at 20, while 20 and 20 stay.
// Numbering 0 clears both.
struct NumberingIndentCase {
    const char* name;
    int left, first, numbering;
    int expectedLeft, expectedFirst;
};

class RichEditNumberingIndent : public RichEditTest,
                                public ::testing::WithParamInterface<NumberingIndentCase> {};

TEST_P(RichEditNumberingIndent, AListStartsFarEnoughInForItsNumbers) {
    const NumberingIndentCase& c = GetParam();
    SetText(QStringLiteral("paragraph"));
    // The indents have to be set before the numbering, because SetNumberingEx is what adjusts
    // them.
    edit.SetIndents(c.left, c.first);
    edit.SetNumberingEx(c.numbering);
    EXPECT_EQ(edit.NumberingEx(), c.numbering);
    EXPECT_EQ(edit.LeftIndent(), c.expectedLeft);
    EXPECT_EQ(edit.FirstIndent(), c.expectedFirst);
}

INSTANTIATE_TEST_SUITE_P(Indents, RichEditNumberingIndent,
                         ::testing::Values(NumberingIndentCase{"AtTheEdge", 0, 0, 1, 10, 10},
                                           NumberingIndentCase{"FarEnoughIn", 20, 20, 1, 20, 20},
                                           NumberingIndentCase{"HangingFirstLine", 20, 5, 2, 10, 10},
                                           NumberingIndentCase{"NumberingOff", 30, 30, 0, 0, 0}),
                         CaseName());

// After a step both indents are equal, counted from the left one: 20 and 5 increased by 10 give 30
// and 30. The result is true if either indent changed, so 0 and 12 decreased by 10 return true
// although the left indent stays at 0.
struct IndentCase {
    const char* name;
    int left, first;
    bool increase;
    int step;
    int expectedLeft, expectedFirst;
    bool result;
};

class RichEditIndent : public RichEditTest, public ::testing::WithParamInterface<IndentCase> {};

// As with font sizes, the upper limit is tested before the step: 1199 goes on to 1209, but 1200
// stays. At the lower end the outcome is held at 0.
TEST_P(RichEditIndent, MovesTheSelectedParagraphsWithinTheLimits) {
    const IndentCase& c = GetParam();
    SetText(QStringLiteral("one\ntwo"), 0, 7);
    edit.SetIndents(c.left, c.first);
    EXPECT_EQ(c.increase ? edit.IncreaseIndent(c.step) : edit.DecreaseIndent(c.step), c.result);
    // These are character positions, not paragraph numbers: 0 is the start of "one" and 4 the
    // start of "two".
    for (int block : {0, 4}) {
        edit.Select(block, 0);
        EXPECT_EQ(edit.LeftIndent(), c.expectedLeft);
        EXPECT_EQ(edit.FirstIndent(), c.expectedFirst);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, RichEditIndent,
                         ::testing::Values(IndentCase{"IncreasesFromTheEdge", 0, 0, true, 10, 10, 10, true},
                                           IndentCase{"IncreasesUpToPastTheLimit", 1199, 1199, true, 10, 1209,
                                                      1209, true},
                                           IndentCase{"LimitStays", 1200, 1200, true, 10, 1200, 1200, false},
                                           IndentCase{"DecreasesToTheEdge", 10, 10, false, 10, 0, 0, true},
                                           IndentCase{"EdgeStays", 0, 0, false, 10, 0, 0, false},
                                           IndentCase{"IncreasesHangingLine", 20, 5, true, 10, 30, 30, true},
                                           // Text never starts left of the edge.
                                           IndentCase{"FirstLineInside", 0, 12, false, 10, 0, 0, true},
                                           IndentCase{"FirstLineFartherIn", 5, 30, false, 10, 0, 0, true}),
                         CaseName());

TEST_F(RichEditTest, AlignmentCommands) {
    // Five characters reach only the "t" of "two". A paragraph that is selected in part must still
    // be aligned as a whole.
    SetText(QStringLiteral("one\ntwo"), 0, 5);
    for (const auto& [tag, alignment] :
         {std::pair{rcAlignCenter, taCenter}, {rcAlignRight, taRightJustify}, {rcAlignLeft, taLeftJustify}}) {
        edit.ExecuteMenuCommand(tag);
        // Puts the caret in the second paragraph, the one that was only partly selected, to read
        // its alignment.
        edit.Select(5, 0);
        EXPECT_EQ(edit.ParagraphAlignment(), alignment);
        // Restores the selection for the next command, which would otherwise align the second
        // paragraph alone.
        edit.Select(0, 5);
    }
}

// The text starts as "abcd" with "bc" selected. before chooses the side of the selection and
// matters only without replace: "XY" goes to 3 after "bc" or to 1 before it. With replace both
// settings give "aXYd".
struct InsertCase {
    const char* name;
    bool replace, before;
    QString text;
    int selStart;
};

class RichEditInsert : public RichEditTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(RichEditInsert, InsertsAtTheSelectionAndSelectsTheText) {
    const InsertCase& c = GetParam();
    SetText(QStringLiteral("abcd"), 1, 2);
    edit.InsertSelectText(QStringLiteral("XY"), c.replace, c.before);
    EXPECT_EQ(edit.Text(), c.text);
    EXPECT_EQ(edit.SelStart(), c.selStart);
    EXPECT_EQ(edit.SelText(), "XY");
}

INSTANTIATE_TEST_SUITE_P(Places, RichEditInsert,
                         ::testing::Values(InsertCase{"ReplacesAfter", true, false, "aXYd", 1},
                                           InsertCase{"ReplacesBefore", true, true, "aXYd", 1},
                                           InsertCase{"InsertsAfter", false, false, "abcXYd", 3},
                                           InsertCase{"InsertsBefore", false, true, "aXYbcd", 1}),
                         CaseName());

TEST_F(RichEditTest, InsertedLineBreaksBecomeParagraphs) {
    SetText(QStringLiteral("ab"), 1, 0);
    // Mixes the three kinds of line break. The pair \r\n has to count as one break, or there would
    // be five paragraphs instead of four.
    edit.InsertSelectText(QStringLiteral("1\r\n2\r3\n4"), true, false);
    EXPECT_EQ(edit.Document()->blockCount(), 4);
    EXPECT_EQ(edit.Text(), "a1\n2\n3\n4b");
    EXPECT_EQ(edit.SelText(), "1\n2\n3\n4");
}

// The text goes to the end whatever is selected: "a" is selected here, yet "XY" lands at 3 and
// leaves "a" in place.
TEST_F(RichEditTest, AddSelectTextAppendsAndSelects) {
    SetText(QStringLiteral("abc"), 0, 1);
    edit.AddSelectText(QStringLiteral("XY"));
    EXPECT_EQ(edit.Text(), "abcXY");
    EXPECT_EQ(edit.SelStart(), 3);
    EXPECT_EQ(edit.SelLength(), 2);
    SetText(QString());
    edit.AddSelectText(QStringLiteral("line\r\nnext"));
    EXPECT_EQ(edit.Text(), "line\nnext");
    // Four letters, one break and four letters: \r\n takes up a single position in the document.
    EXPECT_EQ(edit.SelLength(), 9);
}

// wrap and bars describe the state before the menu command. Turning wrap on takes the horizontal
// bar away, and turning it off adds one, so ssVertical becomes ssBoth; the vertical bar is left as
// it was.
struct WrapCase {
    const char* name;
    bool wrap;
    TScrollStyle bars;
    TScrollStyle expectedBars;
};

class RichEditWordWrap : public RichEditTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(RichEditWordWrap, TheMenuTogglesWordWrapAndTheHorizontalScrollBar) {
    const WrapCase& c = GetParam();
    edit.SetWordWrap(c.wrap);
    // Set after the word wrap, so that the case starts with exactly its own bars.
    edit.SetScrollBars(c.bars);
    edit.ExecuteMenuCommand(rcWordWrap);
    EXPECT_EQ(edit.WordWrap(), !c.wrap);
    EXPECT_EQ(edit.ScrollBars(), c.expectedBars);
    // c.wrap is the old state, so true here means that wrapping has just been turned off.
    EXPECT_EQ(edit.Editor()->lineWrapMode(), c.wrap ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    const bool horizontal = c.expectedBars == ssBoth || c.expectedBars == ssHorizontal;
    EXPECT_EQ(edit.Editor()->horizontalScrollBarPolicy(),
              horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

INSTANTIATE_TEST_SUITE_P(
    Toggles, RichEditWordWrap,
    ::testing::Values(WrapCase{"WrapOnDropsTheHorizontalBar", false, ssBoth, ssVertical},
                      WrapCase{"WrapOnKeepsTheVerticalBar", false, ssVertical, ssVertical},
                      WrapCase{"WrapOnWithoutBars", false, ssNone, ssNone},
                      WrapCase{"WrapOffAddsTheHorizontalBar", true, ssVertical, ssBoth},
                      WrapCase{"WrapOffKeepsBothBars", true, ssBoth, ssBoth},
                      WrapCase{"WrapOffKeepsTheHorizontalBar", true, ssHorizontal, ssHorizontal}),
    CaseName());

// One menu item in flat form. path joins the captions from the top level down with slashes, as in
// "Font/Bold"; submenu titles and separators have the tag 0.
struct MenuEntry {
    QString path;
    int tag;
    QString shortCut;
};

// Adds each item before its children, so the entries come in the order in which the menu reads
// from top to bottom. The recursion ends at items that have no children.
void CollectMenu(const TMenuItem* item, const QString& prefix, QList<MenuEntry>& entries) {
    for (int i = 0; i < item->Count(); ++i) {
        const TMenuItem* child = item->Items(i);
        const QString path = prefix + child->Caption();
        entries.append({path, child->Tag(), ShortCutToKeySequence(child->ShortCut()).toString()});
        CollectMenu(child, path + u'/', entries);
    }
}

// Compares by position, so a moved item fails just as a missing one does. A new command needs its
// row at the matching place in the expected list.
TEST_F(RichEditTest, MenuHasEveryCommandWithItsTagAndShortcut) {
    QList<MenuEntry> entries;
    CollectMenu(edit.PopupMenu()->Items(), QString(), entries);
    const QList<MenuEntry> expected = {
        {"Font", 0, ""},
        {"Font/Bold", 101, "Ctrl+B"},
        {"Font/Italic", 102, "Ctrl+I"},
        {"Font/Underline", 103, "Ctrl+U"},
        {"Font/Strike out", 104, "Ctrl+Shift+S"},
        {"Font/-", 0, ""},
        {"Font/Smaller", 111, "Ctrl+Shift+,"},
        {"Font/Bigger", 112, "Ctrl+Shift+."},
        {"Font/Change font...", 113, "Ctrl+Shift+F"},
        {"Font color", 0, ""},
        {"Font color/Black", 201, "Ctrl+Shift+1"},
        {"Font color/Red", 202, "Ctrl+Shift+2"},
        {"Font color/Maroon", 203, "Ctrl+Shift+3"},
        {"Font color/Purple", 204, "Ctrl+Shift+4"},
        {"Font color/Green", 205, "Ctrl+Shift+5"},
        {"Font color/Blue", 206, "Ctrl+Shift+6"},
        {"Font color/Aqua", 207, "Ctrl+Shift+7"},
        {"Font color/Gray", 208, "Ctrl+Shift+8"},
        {"Font color/Olive", 209, "Ctrl+Shift+9"},
        {"Paragraph", 0, ""},
        {"Paragraph/Decrease indent", 301, "Ctrl+Shift+U"},
        {"Paragraph/Increase indent", 302, "Ctrl+Shift+I"},
        {"Paragraph/-", 0, ""},
        {"Paragraph/Align text to left", 311, "Ctrl+L"},
        {"Paragraph/Align text center", 312, "Ctrl+E"},
        {"Paragraph/Align text to right", 313, "Ctrl+R"},
        {"Paragraph/-", 0, ""},
        {"Paragraph/Bullet points . . .", 321, "Ctrl+Shift+B"},
        {"Paragraph/Bullets 1, 2, 3", 322, "Ctrl+Shift+N"},
        {"Paragraph/Bullets a, b, c", 323, "Ctrl+Shift+L"},
        {"-", 0, ""},
        {"Undo", 1, ""},
        {"-", 0, ""},
        {"Cut", 2, ""},
        {"Copy", 3, ""},
        {"Paste", 4, ""},
        {"Delete", 5, ""},
        {"-", 0, ""},
        {"Select all", 10, "Ctrl+A"},
        {"-", 0, ""},
        {"Find", 11, "Ctrl+F"},
        {"Find next", 12, "Ctrl+Shift+R"},
        {"Change font", 13, ""},
        {"Word wrap", 20, ""},
        {"-", 0, ""},
        {"Load from file...", 21, ""},
        {"Save to file...", 22, ""},
    };
    // Must stop the test on a difference, because the loop uses the same index for both lists and
    // could run past the end of entries.
    ASSERT_EQ(entries.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].path, expected[i].path) << i;
        EXPECT_EQ(entries[i].tag, expected[i].tag) << expected[i].path.toStdString();
        EXPECT_EQ(entries[i].shortCut, expected[i].shortCut) << expected[i].path.toStdString();
    }
}

// Separators are drawn as lines: a separator with a text shows the text in some styles.
TEST_F(RichEditTest, MenuSeparatorsAreLinesWithoutText) {
    int separators = 0;
    // A std::function, because the lambda calls itself by name to go down into submenus.
    std::function<void(TMenuItem*)> visit = [&](TMenuItem* item) {
        for (int i = 0; i < item->Count(); ++i) {
            TMenuItem* child = item->Items(i);
            if (child->Caption() == "-") {
                ++separators;
                EXPECT_TRUE(child->Action()->isSeparator());
                // The item keeps "-" as its caption, but the action that is drawn must not carry
                // it.
                EXPECT_TRUE(child->Action()->text().isEmpty());
            }
            visit(child);
        }
    };
    visit(edit.PopupMenu()->Items());
    // Keeps the test from passing without having checked anything, as it would if no caption
    // matched.
    EXPECT_GT(separators, 3);
}

// Searches the top level only and returns the first match, or nullptr. The callers use the result
// without a check, so they may pass only tags of top-level items.
TMenuItem* TopItem(TvRichEdit& edit, int tag) {
    TMenuItem* root = edit.PopupMenu()->Items();
    for (int i = 0; i < root->Count(); ++i)
        if (root->Items(i)->Tag() == tag)
            return root->Items(i);
    return nullptr;
}

TEST_F(RichEditTest, MenuStatesFollowTheEditorWhenItOpens) {
    Clipboard::SetAsText(QString());
    SetText(QStringLiteral("text"));
    edit.SetRtfText(edit.RtfText());  // loading leaves nothing to undo
    edit.SetWordWrap(true);
    // The states are brought up to date in the popup handler. The test calls it directly, since
    // the menu is not opened on screen, and has to call it again after changing the editor.
    edit.PopupMenu()->OnPopup(edit.PopupMenu());
    for (int tag : {rcUndo, rcCut, rcCopy, rcDelete, rcPaste, rcFindNext})
        EXPECT_FALSE(TopItem(edit, tag)->Enabled()) << tag;
    EXPECT_TRUE(TopItem(edit, rcSelectAll)->Enabled());
    EXPECT_FALSE(TopItem(edit, rcEditorFont)->Visible());
    EXPECT_TRUE(TopItem(edit, rcWordWrap)->Checked());

    // Each step from here enables something: the clipboard text Paste, the cleared characters
    // Undo, the new selection Cut, Copy and Delete, and the search Find next.
    Clipboard::SetAsText(QStringLiteral("clip"));
    edit.Select(0, 2);
    edit.ClearSelection();
    edit.Select(0, 1);
    // Has to come before the search, which finds nothing and reports that in a message box.
    AnswerMessage();
    // Even a search without a hit leaves a text to look for, and that is enough to enable Find
    // next.
    edit.SearchText(QStringLiteral("zzz"), true, true);
    edit.SetWordWrap(false);
    edit.PopupMenu()->OnPopup(edit.PopupMenu());
    for (int tag : {rcUndo, rcCut, rcCopy, rcDelete, rcPaste, rcFindNext})
        EXPECT_TRUE(TopItem(edit, tag)->Enabled()) << tag;
    EXPECT_FALSE(TopItem(edit, rcWordWrap)->Checked());
}

// The second argument starts at the beginning of the text and the third ignores case. The hits are
// at 0, 11 and 17; after the last one the search does not go round to the start again.
TEST_F(RichEditTest, SearchFindsFromTheStartAndThenOnwards) {
    SetText(QStringLiteral("Alpha beta ALPHA alpha"));
    EXPECT_TRUE(edit.SearchText(QStringLiteral("alpha"), true, true));
    EXPECT_EQ(edit.SelStart(), 0);
    // When case is ignored, the text is remembered in upper case and not as it was typed.
    EXPECT_EQ(edit.LastSearchText(), "ALPHA");
    EXPECT_TRUE(edit.SearchNext());
    EXPECT_EQ(edit.SelStart(), 11);
    EXPECT_TRUE(edit.SearchNext());
    EXPECT_EQ(edit.SelStart(), 17);
    QStringList message;
    AnswerMessage(&message);
    EXPECT_FALSE(edit.SearchNext());
    ASSERT_EQ(DialogSeam::Requests().size(), 1u);
    EXPECT_EQ(DialogSeam::Requests()[0].title, "Information");
    EXPECT_EQ(message, QStringList{"Not found"});
    // A failed search leaves the previous hit selected.
    EXPECT_EQ(edit.SelStart(), 17);
    EXPECT_EQ(edit.SelLength(), 5);
}

TEST_F(RichEditTest, SearchHeedsCaseOnlyWhenAskedTo) {
    SetText(QStringLiteral("Alpha beta ALPHA"));
    // With false as the last argument case counts, so "Alpha" at 0 is passed over and the hit is
    // at 11.
    EXPECT_TRUE(edit.SearchText(QStringLiteral("ALPHA"), true, false));
    EXPECT_EQ(edit.SelStart(), 11);
}

TEST_F(RichEditTest, SearchFromTheSelectionFindsAHitRightAfterIt) {
    SetText(QStringLiteral("aaa"), 0, 1);
    // Starts at the end of the selection, position 1. Starting at 0 would find the selected "a"
    // again, and starting at 2 would miss the hit next to it.
    EXPECT_TRUE(edit.SearchText(QStringLiteral("a"), false, true));
    EXPECT_EQ(edit.SelStart(), 1);
}

TEST_F(RichEditTest, SearchAsksForTheTextWhenItHasNone) {
    SetText(QStringLiteral("Alpha beta"));
    AnswerInput(QStringLiteral("beta"));
    edit.ExecuteMenuCommand(rcFind);
    ASSERT_EQ(DialogSeam::Requests().size(), 1u);
    EXPECT_EQ(DialogSeam::Requests()[0].title, "Input");
    EXPECT_EQ(edit.SelText(), "beta");

    // Clears the recorded requests too, so the count below covers the second search alone.
    DialogSeam::ResetScript();
    // A null text makes the scripted input box cancel.
    AnswerInput(QString());
    EXPECT_FALSE(edit.SearchText(QString(), true, true));
    EXPECT_EQ(DialogSeam::Requests().size(), 1u);  // no "Not found" after cancelling
}

// Gives each paragraph its own kind of formatting, writes it as RTF and loads that into a second
// editor. Equal text alone would not show lost formatting, so the RTF is written again and
// compared, and samples are read at single positions.
TEST_F(RichEditTest, RtfTextReadsBackWhatItWrote) {
    SetText(QStringLiteral("Title\nbody text\nitem"));
    edit.Select(0, 5);
    edit.SwitchFontStyle(fsBold);
    edit.IncreaseFontSize(6);
    edit.ExecuteMenuCommand(rcAlignCenter);
    edit.Select(6, 4);
    edit.ExecuteMenuCommand(202);
    // Position 17 lies inside "item", which starts at 16; a caret is enough to number the
    // paragraph.
    edit.Select(17, 0);
    edit.SwitchBulletNumbers();
    const QString rtf = edit.RtfText();
    TvRichEdit other(nullptr);
    // Gives both editors the same default font, so that a difference in the RTF can only come from
    // writing and loading.
    other.Font()->Assign(*edit.Font());
    other.SetRtfText(rtf);
    EXPECT_EQ(other.Text(), edit.Text());
    EXPECT_EQ(other.RtfText(), rtf);
    other.Select(0, 1);
    EXPECT_EQ(other.SelStyle(), TFontStyles(fsBold));
    // The default size of 10 set by the fixture, plus the step of 6.
    EXPECT_EQ(other.SelSize(), 16);
    EXPECT_EQ(other.ParagraphAlignment(), taCenter);
    other.Select(7, 1);
    EXPECT_EQ(other.SelColor(), clRed);
    other.Select(17, 0);
    EXPECT_EQ(other.NumberingEx(), 2);
    EXPECT_EQ(other.LeftIndent(), 10);
    EXPECT_FALSE(other.CanUndo());
}

// Text that does not begin as RTF is taken literally, so its braces and the \par stay as
// characters. In real RTF, \par ends a paragraph and the space after it belongs to the control
// word, which gives "a\nb".
TEST_F(RichEditTest, TextThatIsNotRichTextLoadsAsPlainText) {
    edit.SetRtfText(QStringLiteral("Just {text}\nwith \\par"));
    EXPECT_EQ(edit.Text(), "Just {text}\nwith \\par");
    EXPECT_TRUE(edit.RtfText().startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_EQ(edit.PlainTextOf(QStringLiteral("{\\rtf1 a\\par b}")), "a\nb");
    EXPECT_EQ(edit.PlainTextOf(QStringLiteral("plain")), "plain");
}

// Plain text put in by any road starts in the default format, not in the bold green that stood
// under the caret: the data must not change by being shown.
TEST_F(RichEditTest, PlainTextTakesNoFormattingFromUnderTheCaret) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("note.txt"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("plain note");
    // Closing writes out the buffered text; LoadFromFile opens the file by name and could
    // otherwise find it empty.
    out.close();
    const struct {
        const char* road;
        std::function<void(TvRichEdit&)> put;
    } roads[] = {
        {"SetText", [](TvRichEdit& e) { e.SetText(QStringLiteral("plain note")); }},
        {"SetRtfText", [](TvRichEdit& e) { e.SetRtfText(QStringLiteral("plain note")); }},
        {"Lines", [](TvRichEdit& e) { e.Lines()->SetStrings({QStringLiteral("plain note")}); }},
        {"LoadFromFile", [&](TvRichEdit& e) { e.LoadFromFile(file); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        // Loaded again for each road, so that every one starts with bold green under the caret,
        // whatever the road before it left behind.
        edit.SetRtfText(QStringLiteral("{\\rtf1{\\colortbl;\\red0\\green128\\blue0;}\\b\\cf1 bold green}"));
        edit.Select(4, 0);
        // Makes sure that there is formatting to pick up; without it the checks below would prove
        // nothing.
        ASSERT_TRUE(edit.SelStyle().testFlag(fsBold));
        road.put(edit);
        EXPECT_EQ(edit.Text(), "plain note");
        // The start, the middle and the end of the ten characters, as formatting could cling to
        // either edge.
        for (int at : {0, 5, 10}) {
            edit.Select(at, 0);
            EXPECT_FALSE(edit.SelStyle().testFlag(fsBold)) << at;
            // The green of 128 loaded above. It sits in the middle byte, so the value is the same
            // whether red or blue comes first.
            EXPECT_NE(edit.SelColor(), TColor(0x008000)) << at;
        }
        // The space matters: without it, words that merely begin with \b, such as \blue in a
        // colour table, would match too.
        EXPECT_FALSE(edit.RtfText().contains(QStringLiteral("\\b ")));
        EXPECT_FALSE(edit.CanUndo());
    }
}

// With PlainText a paste takes the text alone, without the formatting it was copied with.
TEST_F(RichEditTest, PlainTextPastesOnlyText) {
    // The run without PlainText shows that the clipboard really offers bold, so its absence in the
    // second run is due to the setting.
    for (const bool plain : {false, true}) {
        SCOPED_TRACE(plain);
        edit.SetPlainText(plain);
        edit.SetText(QString());
        // Not deleted here, because setMimeData passes ownership to the clipboard.
        auto* data = new QMimeData;
        data->setHtml(QStringLiteral("<b>bold</b>"));
        data->setText(QStringLiteral("bold"));
        QGuiApplication::clipboard()->setMimeData(data);
        edit.PasteFromClipboard();
        ASSERT_EQ(edit.Text(), "bold");
        // Puts the caret inside the pasted word, where the style is that of the pasted characters.
        edit.Select(1, 0);
        EXPECT_EQ(edit.SelStyle().testFlag(fsBold), !plain);
    }
}

// An inch has 1440 twips, so at 96 pixels per inch one pixel is 15 twips, and 360 twips are 24
// pixels.
TEST_F(RichEditTest, TwipsConvertAtNinetySixPixelsPerInch) {
    EXPECT_EQ(TvRichEdit::PixelsToTwips(96), 1440);
    EXPECT_EQ(TvRichEdit::PixelsToTwips(1), 15);
    EXPECT_EQ(TvRichEdit::TwipsToPixels(360), 24);
    EXPECT_EQ(TvRichEdit::TwipsToPixels(1440), 96);
}

}  // namespace
