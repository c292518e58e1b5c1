/*
 * Checks the text helpers: searching, cutting, replacing and deleting, then the handling of number
 * separators. Most tests run a table of inputs and expected results through one function.
 * Positions and field numbers count from 1, and 0 means not found. Matching without regard to case
 * treats "ß" and "SS" as equal although their lengths differ, so many rows check that a match is
 * mapped back to whole characters of the original text.
 */
#include "foundation/vstring.h"

#include <gtest/gtest.h>
#include <ostream>

// GoogleTest finds this through argument-dependent lookup, so it has to stand in the global
// namespace, where QString lives; inside the unnamed namespace it would be passed over.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Decoding first makes positions count UTF-16 units and not bytes: "ß" is two bytes in UTF-8 but
// one position.
QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

constexpr bool kSensitive = true;
constexpr bool kInsensitive = false;

TEST(FindSubText, FindsFromTheOffset) {
    // Offsets below 1 act like 1, and an empty search text is never found. "straßße" upper-cased
    // is "STRASSSSE"; "SSE" matches there from the seventh letter, which is the start of the
    // second "ß", so the answer is 6. A match that would start or end inside a "ß" is refused,
    // which is why "s" from position 2 finds nothing in "straße".
    const struct {
        const char* subText;
        const char* text;
        int offset;
        bool caseSensitive;
        int expected;
    } cases[] = {
        {"b", "abcabc", 1, kSensitive, 2},
        {"b", "abcabc", 3, kSensitive, 5},
        {"b", "abcabc", 0, kSensitive, 2},
        {"b", "abcabc", -5, kSensitive, 2},
        {"b", "abcabc", 6, kSensitive, 0},
        {"b", "abcabc", 99, kSensitive, 0},
        {"B", "abc", 1, kSensitive, 0},
        {"B", "abc", 1, kInsensitive, 2},
        {"", "abc", 1, kInsensitive, 0},
        {"abcd", "abc", 1, kSensitive, 0},
        {"Ä", "xä", 1, kInsensitive, 2},
        // Upper-cased "ß" is "SS": positions still count the characters of the text.
        {"SS", "Straße", 1, kInsensitive, 5},
        {"e", "straße", 1, kInsensitive, 6},
        {"ß", "STRASSE", 1, kInsensitive, 5},
        {"S", "ß", 1, kInsensitive, 0},  // half of a character is no match
        {"SSE", "straßße", 1, kInsensitive, 6},
        {"s", "straße", 2, kInsensitive, 0},
        {"ß", "Straße", 1, kSensitive, 5},
        {"ss", "Straße", 1, kSensitive, 0},
        // A character outside the basic plane counts as two positions, as in the text.
        {"𐐀", "x𐐨y", 1, kInsensitive, 2},
        {"Y", "x𐐨y", 1, kInsensitive, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindSubText(Utf8(c.subText), Utf8(c.text), c.offset, c.caseSensitive), c.expected)
            << c.subText << " in " << c.text << " from " << c.offset;
}

TEST(CutAtDelimiter, ReturnsTheHeadAndKeepsTheRest) {
    // Without a delimiter in the text, or with an empty one, the whole text is the head and the
    // rest is empty. "a;" leaves an empty rest as well, so the rest alone does not tell whether a
    // delimiter was there. In "Straße 1" the delimiter "SS" takes away the single character "ß".
    const struct {
        const char* text;
        const char* delimiter;
        bool caseSensitive;
        const char* head;
        const char* rest;
    } cases[] = {
        {"object Panel1: TPanel", " ", kSensitive, "object", "Panel1: TPanel"},
        {"Panel1: TPanel", ": ", kSensitive, "Panel1", "TPanel"},
        {"TPanel", " ", kSensitive, "TPanel", ""},
        {";a", ";", kSensitive, "", "a"},
        {"a;", ";", kSensitive, "a", ""},
        {"aXb", "x", kSensitive, "aXb", ""},
        {"aXb", "x", kInsensitive, "a", "b"},
        {"a b", "", kSensitive, "a b", ""},
        {"Straße 1", "SS", kInsensitive, "Stra", "e 1"},
    };
    for (const auto& c : cases) {
        // A fresh variable for each row, because the call shortens its argument to the rest.
        QString text = Utf8(c.text);
        EXPECT_EQ(CutAtDelimiter(text, Utf8(c.delimiter), c.caseSensitive), Utf8(c.head)) << c.text;
        EXPECT_EQ(text, Utf8(c.rest)) << c.text;
    }
}

TEST(GetDelimitedField, PicksTheFieldByIndex) {
    // Index 0 is taken as 1, and an index past the last field gives an empty text, just as an
    // empty field does. Blanks around a field are kept, as in " b ", but a text of nothing but
    // blanks gives an empty field. An empty delimiter makes the whole text field 1.
    const struct {
        const char* text;
        const char* delimiter;
        int index;
        const char* expected;
    } cases[] = {
        {"C;1;1;88;0;0", ";", 4, "88"},
        {"C;1;1;88;0;0", ";", 6, "0"},
        {"C;1;1;88;0;0", ";", 7, ""},
        {"C;1;1;88;0;0", ";", 0, "C"},
        {"C;1;1;88;0;0", ";", 1, "C"},
        {"C;1;1;88;0;0", ";", 255, ""},
        {"a;;b", ";", 2, ""},
        {"a;;b", ";", 3, "b"},
        {" a ; b ", ";", 2, " b "},
        {"a::b::c", "::", 3, "c"},
        {"aXbxc", "x", 3, "c"},
        {"abc", "", 1, "abc"},
        {"abc", "", 2, ""},
        {"  ", ";", 1, ""},
    };
    // The index is passed as a byte, so 255 is the highest one that can be asked for.
    for (const auto& c : cases)
        EXPECT_EQ(GetDelimitedField(c.text, c.delimiter, std::uint8_t(c.index), kInsensitive), c.expected)
            << c.text << " #" << c.index;
    // With case respected only the small "x" divides, which leaves the two fields "aXb" and "c"
    // and no third.
    EXPECT_EQ(GetDelimitedField("aXbxc", "x", 3, kSensitive), "");
}

TEST(TextBetween, TakesFromTheStartMarkUpToTheEndMark) {
    // The end mark is never part of the result, and when it is missing the result is empty, not
    // the remaining text. An empty result can also be a real match, as for "[]" without its start
    // mark.
    const struct {
        const char* startMark;
        const char* endMark;
        const char* text;
        bool caseSensitive;
        bool withoutStartMark;
        const char* expected;
    } cases[] = {
        {"<a", ">", "x<a href>y", kSensitive, false, "<a href"},
        {"<a", ">", "x<a href>y", kSensitive, true, " href"},
        {"<A", ">", "x<a href>y", kSensitive, false, ""},
        {"<A", ">", "x<a href>y", kInsensitive, false, "<a href"},
        {"<a", ">", "x<a href", kSensitive, false, ""},
        {"<a", ">", "x>y", kSensitive, false, ""},
        {"ab", "b", "xab b", kSensitive, false, "ab "},  // the end mark is sought behind the start
        {"[", "]", "[]", kSensitive, true, ""},
        {"ß", "!", "Straße!", kInsensitive, true, "e"},
        {"SS", "!", "Straße!", kInsensitive, true, "e"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextBetween(Utf8(c.startMark), Utf8(c.endMark), Utf8(c.text), c.caseSensitive,
                              c.withoutStartMark),
                  Utf8(c.expected))
            << c.text;
}

TEST(ReplaceSubText, NeverSearchesTheInsertedText) {
    // The search goes on behind the inserted text. With "a" replaced by "ba", a search that looked
    // at its own insertions would find a new "a" each time and never end. Matches do not overlap:
    // in "aaa" the first two letters become "b" and the third stays.
    const struct {
        const char* find;
        const char* replaceWith;
        const char* text;
        bool caseSensitive;
        bool replaceAll;
        const char* expected;
    } cases[] = {
        {"a", "aa", "aXa", kSensitive, true, "aaXaa"},
        {"a", "aa", "aXa", kSensitive, false, "aaXa"},
        {"a", "ba", "aaa", kSensitive, true, "bababa"},
        {"ab", "x", "abAB", kSensitive, true, "xAB"},
        {"ab", "x", "abAB", kInsensitive, true, "xx"},
        {"", "x", "abc", kSensitive, true, "abc"},
        {"aa", "b", "aaa", kSensitive, true, "ba"},
        {"abc", "", "abc", kSensitive, true, ""},
        {"ss", "_", "Straße Strasse", kInsensitive, true, "Stra_e Stra_e"},
        {"ß", "ss", "STRASSE", kInsensitive, true, "STRAssE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            ReplaceSubText(Utf8(c.find), Utf8(c.replaceWith), Utf8(c.text), c.caseSensitive, c.replaceAll),
            Utf8(c.expected))
            << c.text;
}

TEST(DeleteAllText, RemovesOccurrencesWithoutOverlap) {
    // The first two letters go, and the one that is left is no match by itself.
    EXPECT_EQ(DeleteAllText("aa", "aaa", kSensitive), "a");
    EXPECT_EQ(DeleteAllText("A", "banana", kInsensitive), "bnn");
    EXPECT_EQ(DeleteAllText("A", "banana", kSensitive), "banana");
}

TEST(ReplaceBetween, ReplacesSpansFromStartToEndMark) {
    // A span runs from a start mark to the first end mark after it. In "<<x>>" it covers "<<x>",
    // so the second "<" is swallowed and the last ">" stays behind the "#". A start mark that is
    // never closed remains in the text, and an end mark in front of the start mark does not count.
    const struct {
        const char* text;
        bool replaceAll;
        bool includeEndMark;
        const char* expected;
    } cases[] = {
        {"a<b>c<d>e", true, true, "a#c#e"},
        {"a<b>c<d>e", true, false, "a#>c#>e"},
        {"a<b>c<d>e", false, true, "a#c<d>e"},
        {"a<b>c<d", true, true, "a#c<d"},
        {"a<b", true, true, "a<b"},
        {"a>b<", true, true, "a>b<"},
        {"<<x>>", true, true, "#>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceBetween("<", ">", "#", c.text, kSensitive, c.replaceAll, c.includeEndMark),
                  c.expected)
            << c.text;
    // The start mark matches "<b" and the end mark "/B>", so the whole element goes; with case
    // respected neither mark is found.
    EXPECT_EQ(ReplaceBetween("<B", "/b>", "", "x<b>y</B>z", kInsensitive, true, true), "xz");
    EXPECT_EQ(ReplaceBetween("<B", "/b>", "", "x<b>y</B>z", kSensitive, true, true), "x<b>y</B>z");
}

// The second argument is a set of single characters, not a word to search for.
TEST(DeleteChars, RemovesEachCharacterInEitherCase) {
    EXPECT_EQ(DeleteChars("Hello World", "lo"), "He Wrd");
    EXPECT_EQ(DeleteChars("Hello World", "LW"), "Heo ord");
    EXPECT_EQ(DeleteChars("abc", ""), "abc");
    EXPECT_EQ(DeleteChars(Utf8("Ärger ä"), Utf8("ä")), Utf8("rger "));
    // The two letters share their first UTF-16 unit, so comparing unit by unit would leave half a
    // character behind.
    EXPECT_EQ(DeleteChars(Utf8("a𐐨b𐐀"), Utf8("𐐀")), Utf8("ab"));
}

TEST(DeleteWhiteSpace, RemovesBlanksTabsLineBreaksAndNoBreakSpaces) {
    EXPECT_EQ(DeleteWhiteSpace(Utf8(" a\tb\nc\rd\u00A0e ")), "abcde");
    // The em space is not among the removed characters.
    EXPECT_EQ(DeleteWhiteSpace(Utf8("a\u2003b")), Utf8("a\u2003b"));
}

TEST(TrimTrailingLineBreaks, RemovesOnlyTheLineBreaksAtTheEnd) {
    EXPECT_EQ(TrimTrailingLineBreaks("ab\r\n\r\n"), "ab");
    EXPECT_EQ(TrimTrailingLineBreaks("a\nb\n"), "a\nb");
    // The blank in front of the line break is kept; this is no general trimming.
    EXPECT_EQ(TrimTrailingLineBreaks("ab \n"), "ab ");
    EXPECT_EQ(TrimTrailingLineBreaks("\r\n"), "");
    EXPECT_EQ(TrimTrailingLineBreaks("\nab"), "\nab");
}

// Starts from the invariant settings, so the results do not depend on the locale of the machine.
TFormatSettings Separators(char16_t decimal, char16_t thousand) {
    TFormatSettings s = TFormatSettings::Invariant();
    s.DecimalSeparator = decimal;
    s.ThousandSeparator = thousand;
    return s;
}

TEST(NormalizeDecimalText, TurnsMarksIntoTheLocalSeparators) {
    // When both marks occur, the last one is the decimal mark: "1.234,5" becomes "1,234.5" where
    // the point is the local decimal separator. A blank between digits stays when it is the local
    // thousand separator.
    const struct {
        char16_t decimal, thousand;
        const char* text;
        const char* expected;
    } cases[] = {
        {u'.', u' ', "1 234,56", "1 234.56"},
        {u'.', u',', "1,5", "1.5"},
        {u'.', u',', "1.5", "1.5"},
        {u'.', u',', "1.234,5", "1,234.5"},
        {u'.', u',', "1,234.5", "1,234.5"},
        {u',', u'.', "1.5", "1,5"},
        {u',', u'.', "1.234,5", "1.234,5"},
        {u',', u'.', "1,234.5", "1.234,5"},
        {u',', u'.', "1.234.567,5", "1.234.567,5"},
        {u',', u'.', "1,234,567", "1,234,567"},  // one kind of mark is always the decimal mark
        {u',', u'.', "-12", "-12"},
        {u',', u'.', "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeDecimalText(c.text, Separators(c.decimal, c.thousand)), c.expected) << c.text;
}

TEST(RemoveThousandSeparators, RemovesTheLocalSeparatorAndBlanks) {
    EXPECT_EQ(RemoveThousandSeparators("1.234.567,5", Separators(u',', u'.')), "1234567,5");
    // Blanks go although the local separator is a point, those at the ends included.
    EXPECT_EQ(RemoveThousandSeparators(" 1 234,5 ", Separators(u',', u'.')), "1234,5");
    EXPECT_EQ(RemoveThousandSeparators("1,234.5", Separators(u'.', u',')), "1234.5");
}

TEST(LocaleSeparators, ComeFromTheProcessSettings) {
    // The settings belong to the whole process and are put back by the last line. The checks in
    // between use EXPECT, since a failed ASSERT would leave the test before that line.
    const TFormatSettings saved = FormatSettings();
    TFormatSettings pinned = Separators(u',', u'.');
    pinned.DateSeparator = u'-';
    SetFormatSettings(pinned);
    EXPECT_EQ(GetDecimalSeparator(), u',');
    EXPECT_EQ(GetThousandSeparator(), u'.');
    EXPECT_EQ(GetDateSeparator(), u'-');
    // Without a settings argument the process settings decide.
    EXPECT_EQ(NormalizeDecimalText("1.5"), "1,5");
    SetFormatSettings(saved);
}

}  // namespace
