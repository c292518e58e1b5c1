#include "core/FormLines.h"
#include "platform/core/AnsiCodePage.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Kind = LineToken::Kind;

// A line as the tokeniser must see it: its kind, and the line it is linked to (a property: the
// last line of its value; a further line of a value: the property), -1 for none.
struct Seen {
    Kind kind;
    int link = -1;
};

struct TokeniseCase {
    const char* name;
    QString text;
    std::vector<Seen> lines;
    // A property line and its value, where the value's place matters (-1: none).
    int propertyLine;
    QString value;
};

QString HexLines(int count) {
    QString lines;
    for (int i = 0; i < count; ++i)
        lines += QStringLiteral("    ") + QString(64, QChar(u'0' + i % 10)) + QStringLiteral("\r\n");
    return lines;
}

std::vector<Seen> Continuations(int count, int owner) {
    return std::vector<Seen>(size_t(count), Seen{LineToken::Continuation, owner});
}

std::vector<Seen> Joined(std::initializer_list<std::vector<Seen>> parts) {
    std::vector<Seen> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The lines a form is read in are 64 units a word and 4096 a window: these cases put line
// breaks, values and long lines across both.
std::vector<TokeniseCase> Cases() {
    std::vector<TokeniseCase> cases;
    cases.push_back(
        {"BinaryValueOverManyWindows",
         "object A: TA\r\n  Picture.Data = {\r\n" + HexLines(150) + "    0A}\r\n  Left = 1\r\nend\r\n",
         Joined({{{LineToken::Header}, {LineToken::Property, 152}},
                 Continuations(151, 1),
                 {{LineToken::Property, 153}, {LineToken::End}}}),
         -1,
         {}});
    cases.push_back(
        {"QuotedValueLongerThanAWindow",
         "object A: TA\r\n  Caption = '" + QString(10000, u'x') + "'\r\n  Top = 2\r\nend",
         {{LineToken::Header}, {LineToken::Property, 1}, {LineToken::Property, 2}, {LineToken::End}},
         1,
         "'" + QString(10000, u'x') + "'"});
    // CR as the last unit of a word and LF as the first of the next; then of a window.
    for (const int at : {63, 4095}) {
        const QString padding(at - 6, u'a');
        cases.push_back({at == 63 ? "CrLfAcrossWords" : "CrLfAcrossWindows",
                         "  x = " + padding + "\r\n  y = 2\r\r\n\n  z = 3",
                         {{LineToken::Property, 0},
                          {LineToken::Property, 1},
                          {LineToken::Blank},
                          {LineToken::Blank},
                          {LineToken::Property, 4}},
                         0,
                         padding});
    }
    cases.push_back({"LoneCrAndLfEndLines",
                     "object A: TA\r  Left = 1\n  Top = (\r\n    1\r    2)\nend",
                     {{LineToken::Header},
                      {LineToken::Property, 1},
                      {LineToken::Property, 4},
                      {LineToken::Continuation, 2},
                      {LineToken::Continuation, 2},
                      {LineToken::End}},
                     -1,
                     {}});
    cases.push_back({"QuotedBracketsAndPlusJoinLines",
                     "  Caption = 'a(' +\r\n    'b]' +\r\n    'c'\r\n  Hint = 'd' + \r\n  Tag = 1",
                     {{LineToken::Property, 2},
                      {LineToken::Continuation, 0},
                      {LineToken::Continuation, 0},
                      {LineToken::Property, 4},
                      {LineToken::Continuation, 3}},
                     -1,
                     {}});
    cases.push_back({"CollectionEndsAtItsAngle",
                     "  Items = <\r\n    item\r\n      Tag = 1\r\n    end>\r\n  Left = 1\r\n",
                     {{LineToken::Property, 3},
                      {LineToken::Item},
                      {LineToken::Property, 2},
                      {LineToken::Other},
                      {LineToken::Property, 4}},
                     -1,
                     {}});
    cases.push_back({"EmptyValueGoesOnInTheNextLine",
                     "  Lines.Strings =\r\n    'a'\r\n\r\n  Left=1",
                     {{LineToken::Property, 1},
                      {LineToken::Continuation, 0},
                      {LineToken::Blank},
                      {LineToken::Property, 3}},
                     3,
                     "1"});
    return cases;
}

class TokeniseTest : public testing::TestWithParam<TokeniseCase> {};

// The same, read from the bytes of an ANSI form and from text.
TEST_P(TokeniseTest, FindsWhatEachLineIs) {
    const TokeniseCase& c = GetParam();
    for (const bool bytes : {true, false}) {
        SCOPED_TRACE(bytes ? "bytes" : "text");
        FormLines lines;
        if (bytes)
            lines.SetBytes(AnsiCodePage::Encode(c.text), 0, FormLines::SingleByte::Ansi);
        else
            lines.SetText(c.text);
        ASSERT_EQ(lines.Count(), int(c.lines.size()));
        for (int i = 0; i < lines.Count(); ++i) {
            SCOPED_TRACE(testing::Message() << "line " << i);
            const Seen seen = c.lines[size_t(i)];
            EXPECT_EQ(lines.Kind(i), seen.kind);
            if (seen.kind == LineToken::Property) {
                EXPECT_EQ(lines.ValueLast(i), seen.link);
            }
            EXPECT_EQ(lines.Owner(i), seen.kind == LineToken::Continuation ? seen.link : -1);
        }
        if (c.propertyLine >= 0) {
            EXPECT_EQ(lines.PartText(c.propertyLine, 1), c.value);
        }
        // The lines hold the text whole, line breaks apart.
        QString joined;
        for (int i = 0; i < lines.Count(); ++i)
            joined += lines.LineText(i);
        QString text = c.text;
        EXPECT_EQ(joined, text.remove(u'\r').remove(u'\n'));
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, TokeniseTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<TokeniseCase>& p) { return p.param.name; });

// A rewritten line is read as a line of its own; the list of headers a rule visits is out of
// date only when a line became a header or stopped being one.
TEST(FormLines, ARewriteThatMakesOrTakesAHeaderMarksTheHeadersOutOfDate) {
    const struct {
        const char* name;
        int line;
        QString text;
        Kind kind;
        bool headersChanged;
    } cases[] = {
        {"PropertyStaysAProperty", 1, QStringLiteral("  Left = 2"), LineToken::Property, false},
        {"HeaderStaysAHeader", 0, QStringLiteral("object B: TB"), LineToken::Header, false},
        {"PropertyBecomesAHeader", 1, QStringLiteral("  object C: TC"), LineToken::Header, true},
        {"HeaderBecomesBlank", 0, QString(), LineToken::Blank, true},
        {"EndBecomesAProperty", 2, QStringLiteral("end = 1"), LineToken::Property, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FormLines lines;
        lines.SetBytes(QByteArrayLiteral("object A: TA\r\n  Left = 1\r\nend\r\n"), 0,
                       FormLines::SingleByte::Ansi);
        lines.ReplaceLine(c.line, c.text);
        EXPECT_EQ(lines.Kind(c.line), c.kind);
        EXPECT_EQ(lines.HeadersChanged(), c.headersChanged);
    }
}

}  // namespace
