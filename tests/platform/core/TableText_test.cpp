/*
 * Checks how tables of rows and cells are turned into separated text and back, including quoting,
 * line breaks and file bytes. Reading cases compare a given text with the table expected from it,
 * writing cases look at single cells, and a round trip joins both directions. Tables are compared
 * through a printable form, so that a failure shows rows, cells and line breaks at a glance. The
 * last tests count lines and go through the bytes of a file.
 */
#include "platform/core/TableText.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using Table = TableText::TRows;

Table Read(const QString& text, QChar separator = u'\t') {
    return TableText::Read(text, separator, u'"');
}

QString Write(const Table& table, QChar separator = u'\t') {
    return TableText::Write(table, separator, u'"');
}

// Brackets mark rows and bars separate cells, so {"a", ""} shows as "[a|]" and differs from "[a]".
// Line breaks are spelled out because CR and LF would be hard to tell apart in a failure message.
std::string Show(const Table& table) {
    QStringList rows;
    for (const QStringList& row : table)
        rows.append(u'[' + row.join(u'|') + u']');
    return rows.join(u' ')
        .replace(u'\r', QStringLiteral("\\r"))
        .replace(u'\n', QStringLiteral("\\n"))
        .toStdString();
}

struct ReadCase {
    const char* name;
    QString text;
    Table table;
};

TEST(TableText, ReadsLinesAndCells) {
    // A quote opens a quoted cell only at the start of the cell; in 5" screen it is plain text.
    // Inside quotes a doubled quote stands for one, and a lone LF comes back as CR LF.
    const ReadCase cases[] = {
        {"cells and CR LF rows", "a\tb\r\nc\td", {{"a", "b"}, {"c", "d"}}},
        {"a break at the end adds no line", "a\r\nb\r\n", {{"a"}, {"b"}}},
        {"LF rows", "a\nb", {{"a"}, {"b"}}},
        {"CR rows", "a\rb", {{"a"}, {"b"}}},
        {"with CR LF rows a lone LF is text", "a\nx\r\nb", {{"a\nx"}, {"b"}}},
        {"doubled quotes", "\"x\"\"y\"\t", {{"x\"y", ""}}},
        {"a quote alone", "\"\"\"\"", {{"\""}}},
        {"a quote first", "\"\"\"a\"", {{"\"a"}}},
        {"quoted separator", "\"a\tb\"\tc", {{"a\tb", "c"}}},
        {"quoted line break spans lines", "\"a\nb\"\tc\nd", {{"a\r\nb", "c"}, {"d"}}},
        {"quoted CR LF kept", "\"a\r\nb\"\r\nc", {{"a\r\nb"}, {"c"}}},
        {"text after the closing quote", "\"a\"b\tc", {{"ab", "c"}}},
        {"a quote inside a cell is text", "5\" screen\tx", {{"5\" screen", "x"}}},
        {"an unclosed quote ends with its line", "\"abc\tdef\r\nx\ty", {{"abc\tdef"}, {"x", "y"}}},
        {"an empty line is one empty cell", "a\r\n\r\nb", {{"a"}, {""}, {"b"}}},
        {"a trailing separator ends in an empty cell", "a\t", {{"a", ""}}},
        {"nothing", "", {}},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(Show(Read(c.text)), Show(c.table)) << c.name;
}

TEST(TableText, QuotesOnlyWhatMustBeQuoted) {
    // A CR LF inside a cell is written as a lone LF within quotes, which the reader turns back
    // into CR LF.
    const struct {
        QString cell;
        QString written;
    } cases[] = {
        {"plain", "plain"},     {"", ""},
        {"x\"y", "\"x\"\"y\""}, {"a\tb", "\"a\tb\""},
        {"a\r\nb", "\"a\nb\""}, {"a\rb", "\"a\rb\""},
        {"a;b", "a;b"},
    };
    for (const auto& c : cases) {
        QString out;
        TableText::AppendCell(out, c.cell, u'\t', u'"');
        EXPECT_EQ(out, c.written) << c.cell.toStdString();
    }
}

TEST(TableText, WrittenTablesReadBackAsTheyWere) {
    // Line breaks inside these cells are CR LF, since a lone LF would not come back unchanged. The
    // cells hold both a tab and a semicolon, so each separator meets text that needs quotes.
    const Table tables[] = {
        {{"a", "b"}, {"x\"y", ""}},
        {{"tab\there", "line\r\nbreak", "\""}, {"", "", ""}},
        {{"\"quoted\"", " spaced "}, {"semi;colon", "end\r\n"}},
    };
    for (const Table& table : tables)
        for (QChar separator : {u'\t', u';'})
            EXPECT_EQ(Show(Read(Write(table, separator), separator)), Show(table));
}

TEST(TableText, CountsLinesAsTheReaderSeesThem) {
    // The break between b and c is inside quotes, so the lines are a, the quoted cell, and d:
    // three, not four.
    EXPECT_EQ(TableText::TReader::CountLines(u"a\r\n\"b\r\nc\"\r\nd\r\n", u'\t', u'"'), 3);
    EXPECT_EQ(TableText::TReader::CountLines(u"", u'\t', u'"'), 0);
}

TEST(TableText, FilesHoldTheTextLineByLine) {
    const QString text = QStringLiteral("a\t\"x\ny\"\r\nb\t\u00e9");
    const QByteArray bytes = TableText::FileBytes(text, std::nullopt);
    // Every line ends in CR LF, the line break inside the quoted cell too; é fits the ANSI page.
    EXPECT_EQ(bytes, QByteArray("a\t\"x\r\ny\"\r\nb\t\xe9\r\n"));
    int lines = 0;
    const QString back = TableText::TextOfFile(bytes, std::nullopt, &lines);
    // Counts the lines of the file, not the rows of the table: the quoted break makes two rows
    // span three lines.
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(Show(Read(back)), Show(Table{{"a", "x\r\ny"}, {"b", "\u00e9"}}));
    // A character the ANSI page lacks makes the file UTF-8 with its byte-order mark.
    EXPECT_TRUE(TableText::FileBytes(u"\u0416", std::nullopt).startsWith("\xef\xbb\xbf"));
}

}  // namespace
