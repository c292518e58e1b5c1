/*
 * Checks the reading and writing of tables as separated, quoted text. Read and Write turn whole
 * tables into text and back by way of TReader and AppendCell, and Show makes a table printable so
 * that a failed comparison can be read. The tests take reading and writing apart first, then run
 * tables through both, and last compare the line count with what the reader sees.
 */
#include "grid/GridTableText.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using Table = QList<QStringList>;

// NextLine may come only after HasCell has turned false, when the line's cells are used up. Empty
// text is at its end at once and gives a table with no rows.
Table Read(const QString& text, QChar separator = u'\t') {
    GridTableText::TReader reader(text, separator, u'"');
    Table table;
    for (; !reader.AtEnd(); reader.NextLine()) {
        QStringList cells;
        while (reader.HasCell()) {
            QString value;
            reader.ReadCell(&value);
            cells.append(value);
        }
        table.append(cells);
    }
    return table;
}

QString Write(const Table& table, QChar separator = u'\t') {
    QString text;
    for (const QStringList& row : table) {
        // The text can still be empty after a first row, if that row is one empty cell. Comparing
        // addresses tells the first row from later ones, so {{""}, {"a"}} still gets its break.
        if (!text.isEmpty() || &row != &table.front())
            text += u"\r\n";
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0)
                text += separator;
            GridTableText::AppendCell(text, row[c], separator, u'"');
        }
    }
    return text;
}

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

TEST(GridTableText, ReadsLinesAndCells) {
    // Row breaks depend on the whole text: once it has a CR LF, a lone LF outside quotes belongs
    // to the cell. Inside quotes a lone LF comes back as CR LF.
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

TEST(GridTableText, QuotesOnlyWhatMustBeQuoted) {
    // A CR LF inside a cell is written as a lone LF in quotes, the form that the reader turns back
    // into CR LF. A lone CR stays as it is. The semicolon needs no quotes because the separator
    // here is a tab.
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
        GridTableText::AppendCell(out, c.cell, u'\t', u'"');
        EXPECT_EQ(out, c.written) << c.cell.toStdString();
    }
}

TEST(GridTableText, WrittenTablesReadBackAsTheyWere) {
    const Table tables[] = {
        {{"a", "b"}, {"x\"y", ""}},
        {{"tab\there", "line\r\nbreak", "\""}, {"", "", ""}},
        {{"\"quoted\"", " spaced "}, {"semi;colon", "end\r\n"}},
    };
    // Each table goes through both separators, so "tab\there" needs its quotes in one round and
    // "semi;colon" in the other.
    for (const Table& table : tables)
        for (QChar separator : {u'\t', u';'})
            EXPECT_EQ(Show(Read(Write(table, separator), separator)), Show(table));
}

TEST(GridTableText, CountsLinesAsTheReaderSeesThem) {
    // The three lines are a, the quoted cell that runs over a break, and d; the break at the end
    // adds none.
    EXPECT_EQ(GridTableText::TReader::CountLines(u"a\r\n\"b\r\nc\"\r\nd\r\n", u'\t', u'"'), 3);
    EXPECT_EQ(GridTableText::TReader::CountLines(u"", u'\t', u'"'), 0);
}

}  // namespace
