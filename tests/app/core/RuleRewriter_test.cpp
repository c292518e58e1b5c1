/*
 * Feeds small forms through ApplyRuleToLines and compares the resulting lines, the log messages
 * and the returned count with tables of cases. One table runs with the scope in which a matched
 * object lasts until the first end, the other with the exact scope that follows nesting.
 * ExpectRewrite is the check they share, and it repeats a case for each storage of the lines that
 * can hold it. Further tests apply several rules to the same lines in order, where a later rule
 * works on what an earlier one left.
 */
#include "platform/core/AnsiCodePage.h"
#include "platform/core/Exception.h"
#include "CaseName.h"
#include "core/RuleRewriter.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The expected messages also fix the expected count, as ExpectRewrite requires one message for
// each counted change. Emptied lines stay in the expected lines as empty strings, because a
// deletion keeps the number of lines.
struct RewriteCase {
    const char* name;
    QStringList lines;
    UpdateRule rule;
    QStringList expectedLines;  // empty: the lines stay as they are
    QStringList expectedMessages;
};

// Builds a rule that replaces a value. An empty old value sets no condition on the present one,
// while an empty new value without Delete makes a rule that changes nothing.
UpdateRule SetValue(QString cls, QString prop, QString value, QString oldValue = {}) {
    UpdateRule rule;
    rule.ClassMask = cls;
    rule.PropMask = prop;
    rule.NewValue = value;
    rule.OldValueMask = oldValue;
    return rule;
}

UpdateRule Delete(QString cls, QString prop, QString comp = {}) {
    UpdateRule rule;
    rule.ClassMask = cls;
    rule.PropMask = prop;
    rule.DeleteProp = true;
    rule.CompMask = comp;
    return rule;
}

// Builds a rule that touches headers alone, since it has no property mask. With an empty new class
// it has nothing to do.
UpdateRule Rename(QString cls, QString newClass, QString comp = {}) {
    UpdateRule rule;
    rule.ClassMask = cls;
    rule.NewClass = newClass;
    rule.CompMask = comp;
    return rule;
}

const QStringList kPanelForm = {
    "object Form1: TForm1",     // 1
    "  Left = 0",               // 2
    "  Caption = 'Main'",       // 3
    "  Color = clBtnFace",      // 4
    "  end",                    // 5  closes the state whatever it closes
    "  object x: TX",           // 6
    "  object Panel1: TPanel",  // 7
    "    Color = clBtnFace",    // 8
    "  end",                    // 9
    "end",                      // 10
};

// Takes the lines by value, so the shared form stays as it is for the other cases. The index must
// lie within the list.
QStringList With(QStringList lines, int index, const QString& text) {
    lines[index] = text;
    return lines;
}

const RewriteCase kCases[] = {
    {"ClassRenameLeavesOneTrailingBlank",
     kPanelForm,
     Rename("TPanel", "TMyPanel"),
     With(kPanelForm, 6, "object Panel1: TMyPanel "),
     {"Line 7, Object: Panel1, Class: TPanel  >> SET NEW CLASS: TMyPanel"}},
    {"InheritedKeepsItsIndex",
     {"inherited FrmA: TFrmA [2]", "end"},
     Rename("TFrmA", "TFrmB"),
     {"inherited FrmA: TFrmB [2]", "end"},
     {"Line 1, Object: FrmA, Class: TFrmA  >> SET NEW CLASS: TFrmB"}},
    {"InlineIsNoHeader",
     {"inline Frame1: TFrame1", "  Color = clRed", "end"},
     SetValue("TFrame1", "Color", "clBlue"),
     {},
     {}},
    {"HeaderNeedsTheWholeFirstWord",
     {"object Sd: TShellDlg", "end", "ObjectType = sdPathObject", "Inherited_Flag = 1"},
     Rename("*", "TNew"),
     {"object Sd: TNew ", "end", "ObjectType = sdPathObject", "Inherited_Flag = 1"},
     {"Line 1, Object: Sd, Class: TShellDlg  >> SET NEW CLASS: TNew"}},
    {"KeywordInAnyCase",
     {"OBJECT B: TButton", "  Caption = 'x'", "END"},
     Rename("tbutton", "TBitBtn"),
     {"OBJECT B: TBitBtn ", "  Caption = 'x'", "END"},
     {"Line 1, Object: B, Class: TButton  >> SET NEW CLASS: TBitBtn"}},
    {"SetValueDropsIndentation",
     kPanelForm,
     SetValue("TPanel", "Color", "clRed"),
     With(kPanelForm, 7, "Color = clRed"),
     {"Line 8, Object: Panel1, Class: TPanel, Property Color, Value: clBtnFace  >> SET NEW VALUE: clRed."}},
    {"FirstEndClosesTheObject",
     kPanelForm,
     SetValue("TForm1", "Color", "clRed"),
     With(kPanelForm, 3, "Color = clRed"),
     {"Line 4, Object: Form1, Class: TForm1, Property Color, Value: clBtnFace  >> SET NEW VALUE: clRed."}},
    {"EndInAnyCaseCloses", {"object A: TA", "End", "  Tag = 1", "end"}, SetValue("TA", "Tag", "2"), {}, {}},
    {"EndWithBracketOrSemicolonDoesNotClose",
     {"object A: TA", "end>", "end;", "  Tag = 1", "end"},
     SetValue("TA", "Tag", "2"),
     {"object A: TA", "end>", "end;", "Tag = 2", "end"},
     {"Line 4, Object: A, Class: TA, Property Tag, Value: 1  >> SET NEW VALUE: 2."}},
    {"UnnamedObjectHasAnEmptyClass",
     {"object TPanel", "  Tag = 1", "end"},
     SetValue("", "Tag", "2"),
     {"object TPanel", "Tag = 2", "end"},
     {"Line 2, Object: TPanel, Class: , Property Tag, Value: 1  >> SET NEW VALUE: 2."}},
    {"BracketOpensASet",
     {"object A: TA", "  Anchors = [akLeft,akTop]", "end"},
     SetValue("TA", "Anchors", "[]", "[akLeft,akTop]"),
     {},
     {}},
    {"LiteralBracketAsASet",
     {"object A: TA", "  Anchors = [akLeft,akTop]", "end"},
     SetValue("TA", "Anchors", "[]", "[[]akLeft,akTop]"),
     {"object A: TA", "Anchors = []", "end"},
     {"Line 2, Object: A, Class: TA, Property Anchors, Value: [akLeft,akTop]  >> SET NEW VALUE: []."}},
    {"OldValueMaskMustMatch",
     {"object A: TA", "  Caption = 'Old'", "end"},
     SetValue("TA", "Caption", "'New'", "'New*'"),
     {},
     {}},
    {"NoPropertyAndNoNewClassChangesNothing", kPanelForm, Rename("TPanel", ""), {}, {}},
    {"NoNewValueAndNoDeleteChangesNothing", kPanelForm, SetValue("TPanel", "Color", ""), {}, {}},
    {"DeleteWinsOverNewValue",
     {"object A: TA", "  Tag = 1", "end"},
     [] {
         // Both Delete and a new value are set; the expected empty line and the DELETED message
         // show which one takes effect.
         UpdateRule r = Delete("TA", "Tag");
         r.NewValue = "5";
         return r;
     }(),
     {"object A: TA", "", "end"},
     {"Line 2, Object: A, Class: TA, Property Tag, Value: 1  >> DELETED."}},
    {"ValueMayHoldEqualsSigns",
     {"object A: TA", "  Caption = 'a=b'", "end"},
     SetValue("TA", "Caption", "'c'", "'a=b'"),
     {"object A: TA", "Caption = 'c'", "end"},
     {"Line 2, Object: A, Class: TA, Property Caption, Value: 'a=b'  >> SET NEW VALUE: 'c'."}},
    {"FirstChildBelongsToTheMatchedObject",
     {"object P: TPanel", "  object B1: TButton", "    Tag = 1", "  end", "  object B2: TButton",
      "    Tag = 1", "  end", "end"},
     SetValue("TPanel", "Tag", "2"),
     {"object P: TPanel", "  object B1: TButton", "Tag = 2", "  end", "  object B2: TButton", "    Tag = 1",
      "  end", "end"},
     {"Line 3, Object: P, Class: TPanel, Property Tag, Value: 1  >> SET NEW VALUE: 2."}},
    {"ComponentMaskSelects",
     {"object edA: TEdit", "  Tag = 1", "end", "object xB: TEdit", "  Tag = 1", "end"},
     [] {
         // The mask ed* takes edA and leaves xB, though both have the class TEdit, so one of the
         // two Tag lines changes.
         UpdateRule r = SetValue("TEdit", "Tag", "2");
         r.CompMask = "ed*";
         return r;
     }(),
     {"object edA: TEdit", "Tag = 2", "end", "object xB: TEdit", "  Tag = 1", "end"},
     {"Line 2, Object: edA, Class: TEdit, Property Tag, Value: 1  >> SET NEW VALUE: 2."}},
    {"RenameAndSetInOneRuleNamesTheOldClass",
     {"object A: TA", "  Tag = 1", "end"},
     [] {
         // The property message still says TA: it names the class that was matched in the header,
         // not the TB that the same rule writes there.
         UpdateRule r = SetValue("TA", "Tag", "2");
         r.NewClass = "TB";
         return r;
     }(),
     {"object A: TB ", "Tag = 2", "end"},
     {"Line 1, Object: A, Class: TA  >> SET NEW CLASS: TB",
      "Line 2, Object: A, Class: TA, Property Tag, Value: 1  >> SET NEW VALUE: 2."}},
    {"SameValueStillCounts",
     {"object A: TA", "  Tag = 1", "end"},
     SetValue("TA", "Tag", "1"),
     {"object A: TA", "Tag = 1", "end"},
     {"Line 2, Object: A, Class: TA, Property Tag, Value: 1  >> SET NEW VALUE: 1."}},
    // A header is never a property line, nor is a line without "=".
    {"HeaderAndPlainLinesAreNoProperties",
     {"object A: TA", "  Columns = <", "    item", "      Width = 5", "    end>", "end"},
     Delete("TA", "*"),
     {"object A: TA", "", "", "", "", "end"},
     {"Line 2, Object: A, Class: TA, Property Columns, Value: <  >> DELETED."}},
    // Item properties of a collection are seen; an item's end closes the state.
    {"CollectionItemsAreSeen",
     {"object A: TA", "  Columns = <", "    item", "      Width = 5", "    end", "    item",
      "      Width = 6", "    end>", "end"},
     SetValue("TA", "Width", "7"),
     {"object A: TA", "  Columns = <", "    item", "Width = 7", "    end", "    item", "      Width = 6",
      "    end>", "end"},
     {"Line 4, Object: A, Class: TA, Property Width, Value: 5  >> SET NEW VALUE: 7."}},
    // Lines of a list value are out of reach: not headers, not "end", not properties.
    {"ListLinesAreOutOfReach",
     {"object M: TMemo", "  Lines.Strings = (", "    'object X: TX'", "    'end'", "    'a = b')",
      "  Tag = 1", "end"},
     Delete("TMemo", "*"),
     {"object M: TMemo", "", "", "", "", "", "end"},
     {"Line 2, Object: M, Class: TMemo, Property Lines.Strings, Value: (  >> DELETED.",
      "Line 6, Object: M, Class: TMemo, Property Tag, Value: 1  >> DELETED."}},
    {"NewValueReplacesAJoinedString",
     {"object B: TButton", "  Hint = ", "    'first half' +", "    'second (half'", "  Tag = 1", "end"},
     SetValue("TButton", "Hint", "'short'"),
     {"object B: TButton", "Hint = 'short'", "", "", "  Tag = 1", "end"},
     {"Line 2, Object: B, Class: TButton, Property Hint, Value:   >> SET NEW VALUE: 'short'."}},
    {"BinaryDataGoesWithItsProperty",
     {"object I: TImage", "  Picture.Data = {", "    0A0B0C", "    0D0E}", "  Tag = 1", "end"},
     Delete("TImage", "Picture.Data"),
     {"object I: TImage", "", "", "", "  Tag = 1", "end"},
     {"Line 2, Object: I, Class: TImage, Property Picture.Data, Value: {  >> DELETED."}},
    {"BracketsInsideQuotesDoNotCount",
     {"object L: TLabel", "  Caption = 'a (b' +", "    'c'", "  Tag = 1", "end"},
     Delete("TLabel", "Caption"),
     {"object L: TLabel", "", "", "  Tag = 1", "end"},
     {"Line 2, Object: L, Class: TLabel, Property Caption, Value: 'a (b' +  >> DELETED."}},
};

const QStringList kNestedForm = {
    "object F: TForm",        // 1
    "  Tag = 1",              // 2
    "  object P: TPanel",     // 3
    "    Tag = 1",            // 4
    "    object B: TButton",  // 5
    "      Tag = 1",          // 6
    "    end",                // 7
    "    Tag = 1",            // 8
    "  end",                  // 9
    "  inline Fr: TFrame1",   // 10
    "    Tag = 1",            // 11
    "  end",                  // 12
    "  Columns = <",          // 13
    "    item",               // 14
    "      Tag = 1",          // 15
    "    end>",               // 16
    "  Tag = 1",              // 17
    "end",                    // 18
};

QStringList With(QStringList lines, const QList<std::pair<int, QString>>& changes) {
    for (const auto& [index, text] : changes)
        lines[index] = text;
    return lines;
}

// With the exact object scope, a rule sees only the lines of each matched object itself.
const RewriteCase kExactCases[] = {
    {"OnlyTheObjectsOwnLines",
     kNestedForm,
     SetValue("TForm", "Tag", "2"),
     With(kNestedForm, {{1, "Tag = 2"}, {16, "Tag = 2"}}),
     {"Line 2, Object: F, Class: TForm, Property Tag, Value: 1  >> SET NEW VALUE: 2.",
      "Line 17, Object: F, Class: TForm, Property Tag, Value: 1  >> SET NEW VALUE: 2."}},
    {"LinesAfterAChildStillBelongToTheParent",
     kNestedForm,
     SetValue("TPanel", "Tag", "2"),
     With(kNestedForm, {{3, "Tag = 2"}, {7, "Tag = 2"}}),
     {"Line 4, Object: P, Class: TPanel, Property Tag, Value: 1  >> SET NEW VALUE: 2.",
      "Line 8, Object: P, Class: TPanel, Property Tag, Value: 1  >> SET NEW VALUE: 2."}},
    {"ChildrenMatchOnTheirOwnAndTheLogNamesTheOwner",
     kNestedForm,
     SetValue("T*", "Tag", "2"),
     With(kNestedForm,
          {{1, "Tag = 2"}, {3, "Tag = 2"}, {5, "Tag = 2"}, {7, "Tag = 2"}, {10, "Tag = 2"}, {16, "Tag = 2"}}),
     {"Line 2, Object: F, Class: TForm, Property Tag, Value: 1  >> SET NEW VALUE: 2.",
      "Line 4, Object: P, Class: TPanel, Property Tag, Value: 1  >> SET NEW VALUE: 2.",
      "Line 6, Object: B, Class: TButton, Property Tag, Value: 1  >> SET NEW VALUE: 2.",
      "Line 8, Object: P, Class: TPanel, Property Tag, Value: 1  >> SET NEW VALUE: 2.",
      "Line 11, Object: Fr, Class: TFrame1, Property Tag, Value: 1  >> SET NEW VALUE: 2.",
      "Line 17, Object: F, Class: TForm, Property Tag, Value: 1  >> SET NEW VALUE: 2."}},
    {"HeadersInsideAMatchedObjectAreTested",
     {"object A: TPanel", "  object B: TPanel", "  end", "end"},
     Rename("TPanel", "TMyPanel"),
     {"object A: TMyPanel ", "object B: TMyPanel ", "  end", "end"},
     {"Line 1, Object: A, Class: TPanel  >> SET NEW CLASS: TMyPanel",
      "Line 2, Object: B, Class: TPanel  >> SET NEW CLASS: TMyPanel"}},
    {"ACollectionGoesWhole",
     kNestedForm,
     Delete("TForm", "Columns"),
     With(kNestedForm, {{12, ""}, {13, ""}, {14, ""}, {15, ""}}),
     {"Line 13, Object: F, Class: TForm, Property Columns, Value: <  >> DELETED."}},
    {"SurplusEndsAreHarmless",
     {"end", "object A: TA", "end", "end", "  Tag = 1"},
     SetValue("TA", "Tag", "2"),
     {},
     {}},
    // Characters of the ANSI code page's upper half, also those of 0x80 to 0x9F, match as
    // characters: in sets, ranges and literals.
    {"CodePageCharactersMatchAsCharacters",
     {"object Größe1: TFörm", "  Caption = 'Preis \u20AC \u017D'", "end"},
     SetValue("TF[ö]rm", "Caption", "'Ž'", "'*[\u20AC] [\u0160-\u017E]'"),
     {"object Größe1: TFörm", "Caption = 'Ž'", "end"},
     {"Line 2, Object: Größe1, Class: TFörm, Property Caption, Value: 'Preis \u20AC \u017D'  >> SET NEW "
      "VALUE: 'Ž'."}},
    // A value the code page lacks: the lines of an ANSI form become text, and read on as before.
    {"ANewValueOutsideTheCodePage",
     {"object A: TA", "  Caption = 'ä'", "  Hint = 'ö'", "end"},
     SetValue("TA", "*", "'\u041F'", "'[äö]'"),
     {"object A: TA", "Caption = '\u041F'", "Hint = '\u041F'", "end"},
     {"Line 2, Object: A, Class: TA, Property Caption, Value: 'ä'  >> SET NEW VALUE: '\u041F'.",
      "Line 3, Object: A, Class: TA, Property Hint, Value: 'ö'  >> SET NEW VALUE: '\u041F'."}},
};

// The lines as text, and as the bytes of an ANSI form (and of a plain ASCII one) when the code
// page holds them: a rule does the same to each.
void ExpectRewrite(const RewriteCase& c, ObjectScope scope) {
    // The byte passes take one block of bytes with a line feed after each line, the last included,
    // while the text pass takes the list itself.
    const QString text = c.lines.join(u'\n') + u'\n';
    for (const auto charset : {std::optional<FormLines::SingleByte>(), std::optional(FormLines::SingleByte::Ansi),
                               std::optional(FormLines::SingleByte::Ascii)}) {
        // A form with ö in a class name has a character above 0x7F, so it gets the text pass and
        // the ANSI pass but not the ASCII one.
        const bool ascii = std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x80; });
        // Looks at the form alone, not at the rule. A new value outside the code page, such as
        // U+041F, therefore still gets its ANSI pass, which covers lines that start as bytes and
        // have to take such a value. The text pass has no charset and is not skipped.
        if ((charset && !AnsiCodePage::CanEncode(text)) || (charset == FormLines::SingleByte::Ascii && !ascii))
            continue;
        SCOPED_TRACE(charset ? (charset == FormLines::SingleByte::Ansi ? "ANSI bytes" : "ASCII bytes") : "text");
        FormLines lines;
        if (charset)
            lines.SetBytes(AnsiCodePage::Encode(text), 0, *charset);
        else
            lines.SetLines(c.lines);
        QStringList messages;
        const int changes = ApplyRuleToLines(
            lines, CompiledRule(c.rule), [&](const QString& m) { messages.append(m); }, scope);
        // An empty expectation falls back to the input, so a case in which nothing changes need
        // not repeat its lines.
        EXPECT_EQ(lines.ToStringList(), c.expectedLines.isEmpty() ? c.lines : c.expectedLines);
        EXPECT_EQ(messages, c.expectedMessages);
        // The count and the log have to agree: a rename and a set in one rule give 2, while
        // BinaryDataGoesWithItsProperty gives 1 although three lines are emptied.
        EXPECT_EQ(changes, c.expectedMessages.size());
    }
}

class RewriteTest : public testing::TestWithParam<RewriteCase> {};

TEST_P(RewriteTest, ChangesLinesAndReportsEachChange) {
    ExpectRewrite(GetParam(), ObjectScope::FirstEnd);
}

INSTANTIATE_TEST_SUITE_P(Rules, RewriteTest, testing::ValuesIn(kCases), CaseName());

// A fixture of its own keeps the two tables apart, as a TEST_P runs for all cases instantiated on
// its fixture. The same form can come out differently in each scope: after a child's end the
// parent's lines are out of reach in one and within reach in the other.
class ExactScopeTest : public testing::TestWithParam<RewriteCase> {};

TEST_P(ExactScopeTest, ChangesOnlyTheMatchedObjectsOwnLines) {
    ExpectRewrite(GetParam(), ObjectScope::Exact);
}

INSTANTIATE_TEST_SUITE_P(Rules, ExactScopeTest, testing::ValuesIn(kExactCases), CaseName());

// The lines carry over from one call to the next. Renaming TA changes both headers, so the second
// rule finds no TA and returns 0, and the third sets the one Tag under TB. For that it has to read
// the class from a header that now ends in a blank.
TEST(RewriteSequence, LaterRulesSeeEarlierChanges) {
    FormLines lines;
    lines.SetLines({"object A: TA", "  Tag = 1", "end", "object B: TA", "end"});
    QStringList messages;
    const auto sink = [&](const QString& m) { messages.append(m); };
    EXPECT_EQ(ApplyRuleToLines(lines, CompiledRule(Rename("TA", "TB")), sink), 2);
    EXPECT_EQ(ApplyRuleToLines(lines, CompiledRule(SetValue("TA", "Tag", "2")), sink), 0);
    EXPECT_EQ(ApplyRuleToLines(lines, CompiledRule(SetValue("TB", "Tag", "2")), sink), 1);
    EXPECT_EQ(lines.ToStringList(), QStringList({"object A: TB ", "Tag = 2", "end", "object B: TB ", "end"}));
}

TEST(RewriteSequence, DeletedLinesKeepLineNumbers) {
    FormLines lines;
    lines.SetLines({"object A: TA", "  Left = 1", "  Top = 2", "end"});
    QStringList messages;
    const auto sink = [&](const QString& m) { messages.append(m); };
    ApplyRuleToLines(lines, CompiledRule(Delete("TA", "Left")), sink);
    ApplyRuleToLines(lines, CompiledRule(SetValue("TA", "Top", "3")), sink);
    EXPECT_EQ(messages.last(), "Line 3, Object: A, Class: TA, Property Top, Value: 2  >> SET NEW VALUE: 3.");
}

// The constructor of CompiledRule throws for a bad mask in the class, the old value or the
// component name. Its message gives the mask and the position but no rule number or column, unlike
// the message of CheckRuleMasks.
TEST(RuleMasks, InvalidMaskIsRejectedWhenTheRuleIsCompiled) {
    const struct {
        UpdateRule rule;
        const char* message;
    } cases[] = {
        {SetValue("T[A", "Tag", "1"), "'T[A' is an invalid mask at (2)"},
        {SetValue("TA", "Tag", "1", "[]"), "'[]' is an invalid mask at (2)"},
        {Delete("TA", "Tag", "[-a]"), "'[-a]' is an invalid mask at (2)"},
    };
    for (const auto& c : cases) {
        try {
            CompiledRule compiled(c.rule);
            // Reached when the constructor accepts the mask; without this line a missing exception
            // would pass unnoticed.
            ADD_FAILURE() << c.message;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
        }
    }
}

}  // namespace
