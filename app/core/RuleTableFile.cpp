/*
 * Turns rule tables into delimited text and back, one row a rule below a title row. Writing goes
 * from cells to text to UTF-8 bytes, which are complete and checked before the file is touched.
 * Reading settles the encoding first, then finds the separator that yields the title row, then
 * checks each row and makes a rule of it. Both directions index cells by RuleColumn, and content
 * that cannot be carried over ends in an Exception, not in a partial table.
 */
#include "core/RuleTableFile.h"

#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"
#include "platform/core/ShownName.h"
#include "platform/core/TableText.h"
#include "platform/core/TextEncoding.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace RuleTableFile {

namespace {

constexpr QChar kQuote = u'"';
constexpr int kColumns = kRuleColumnCount;

// Spreadsheets write a ticked box as TRUE; the grid writes 1 and 0.
bool ParseDelete(const QString& cell, bool& deleteProp) {
    const QString text = cell.trimmed();
    if (text.isEmpty() || text == u"0" || text.compare(u"false", Qt::CaseInsensitive) == 0) {
        deleteProp = false;
        return true;
    }
    if (text == u"1" || text.compare(u"true", Qt::CaseInsensitive) == 0) {
        deleteProp = true;
        return true;
    }
    return false;
}

// Accepts the titles in order, in any letter case and with blanks around them. Further cells may
// follow if they are blank, as when the title row ends in extra separators.
bool IsTitleLine(const QStringList& cells) {
    if (cells.size() < kColumns)
        return false;
    for (qsizetype c = 0; c < cells.size(); ++c) {
        const QString cell = cells[c].trimmed();
        if (c < kColumns ? cell.compare(ColumnTitles()[c], Qt::CaseInsensitive) != 0 : !cell.isEmpty())
            return false;
    }
    return true;
}

QString LineError(const QString& fileName, qsizetype line, const QString& what) {
    return QStringLiteral("%1, line %2: %3").arg(ShownPath(fileName)).arg(line).arg(what);
}

// Whether every character of the text is one: no byte kept from input that was not valid
// UTF-8, no half of a surrogate pair.
qsizetype FirstNotText(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (EscapedByteAt(text, i) >= 0)
            return i;
        // A proper pair is stepped over as a whole, so a surrogate that reaches the next test
        // stands alone.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return i;
    }
    return -1;
}

QString DecodeTableBytes(const QByteArray& bytes, const QString& fileName) {
    if (const std::optional<TEncoding> encoding = EncodingFromBom(bytes)) {
        QString text = TableText::TextOfFile(bytes, std::nullopt);
        // What is not text here would read as other text once written again.
        if (const qsizetype i = FirstNotText(text); i >= 0)
            throw Exception(
                LineError(fileName, text.left(i).count(u'\n') + 1,
                          encoding->kind == TEncoding::Utf8
                              ? QStringLiteral("not UTF-8 text, though the file starts as UTF-8")
                              : QStringLiteral("not UTF-16 text, though the file starts as UTF-16")));
        return text;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // hasError() tells something only once decoding has run, and it is the conversion to QString
    // that runs it. Stateless makes a sequence cut off at the end of the bytes count as an error
    // too.
    const QString decoded = utf8(bytes);
    if (!utf8.hasError())
        return TableText::TextOfFile(bytes, TEncoding::UTF8(false));
    return TableText::TextOfFile(bytes, TEncoding::ANSI());
}

// The separators to try when reading, in order. FileBytes writes with the first one, so the comma
// must stay in front.
QString SeparatorsFor(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".tsv"), Qt::CaseInsensitive) ? QStringLiteral("\t")
                                                                          : QStringLiteral(",;");
}

}  // namespace

// The position of a title is the RuleColumn value of its cell: Text and Parse go by that index, so
// the two orders must change together.
const QStringList& ColumnTitles() {
    static const QStringList titles{QStringLiteral("Class name"),    QStringLiteral("Property name"),
                                    QStringLiteral("Old value"),     QStringLiteral("New value"),
                                    QStringLiteral("Delete"),        QStringLiteral("Component name"),
                                    QStringLiteral("New Class name")};
    return titles;
}

bool IsTableFile(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.compare(u"tsv", Qt::CaseInsensitive) == 0 ||
           suffix.compare(u"csv", Qt::CaseInsensitive) == 0;
}

QString Text(const RuleTable& rules, QChar separator) {
    qsizetype count = rules.size();
    while (count > 0 && IsBlank(rules[count - 1]))
        --count;
    TableText::TRows rows{ColumnTitles()};
    for (qsizetype r = 0; r < count; ++r) {
        QStringList& cells = rows.emplace_back();
        for (int c = 0; c < kColumns; ++c)
            cells.append(RuleCellText(rules[r], RuleColumn(c)));
    }
    return TableText::Write(rows, separator, kQuote);
}

QByteArray FileBytes(const RuleTable& rules, const QString& fileName) {
    const QString text = Text(rules, SeparatorsFor(fileName).front());
    if (const qsizetype i = FirstNotText(text); i >= 0)
        throw Exception(FileAccess::CreateErrorText(
            ShownPath(fileName),
            QStringLiteral("Line %1 holds bytes that are no text (from a damaged settings file).")
                .arg(text.left(i).count(u'\n') + 1)));
    return TableText::FileBytes(text, TEncoding::UTF8(false));
}

RuleTable Parse(QStringView text, const QString& fileName, QStringView separators) {
    TableText::TRows rows;
    for (const QChar separator : separators) {
        rows = TableText::Read(text, separator, kQuote);
        if (!rows.isEmpty() && IsTitleLine(rows.front()))
            break;
        // Cleared so that rows being empty after the loop means no separator gave the titles.
        rows.clear();
    }
    if (rows.isEmpty())
        throw Exception(LineError(fileName, 1,
                                  QStringLiteral("not a rule table: the first line must hold the column "
                                                 "titles \"%1\"")
                                      .arg(ColumnTitles().join(QStringLiteral("\", \"")))));
    RuleTable rules;
    rules.reserve(rows.size() - 1);
    for (qsizetype r = 1; r < rows.size(); ++r) {
        QStringList& cells = rows[r];
        const qsizetype line = r + 1;
        // Surplus cells must be truly empty, as the resize below drops them; even a single space
        // is refused.
        for (qsizetype c = kColumns; c < cells.size(); ++c)
            if (!cells[c].isEmpty())
                throw Exception(LineError(fileName, line,
                                          QStringLiteral("%1 cells, a rule has %2 (\"%3\" is one too many)")
                                              .arg(cells.size())
                                              .arg(kColumns)
                                              .arg(cells[c])));
        // Also fills up a short row, so that each column can be indexed: a row of two cells gets
        // five empty ones.
        cells.resize(kColumns);
        QString& tick = cells[int(RuleColumn::Delete)];
        bool deleteProp = false;
        if (!ParseDelete(tick, deleteProp))
            throw Exception(LineError(fileName, line,
                                      QStringLiteral("Delete must be 1, 0 or empty, not \"%1\"").arg(tick)));
        // The rule gets one spelling of the tick: "TRUE" becomes "1", while "0" and "false" become
        // empty.
        tick = deleteProp ? QStringLiteral("1") : QString();
        rules.append(RuleFromCells([&](RuleColumn c) { return cells[int(c)]; }));
    }
    return rules;
}

RuleTable ParseFile(const QByteArray& bytes, const QString& fileName) {
    return Parse(DecodeTableBytes(bytes, fileName), fileName, SeparatorsFor(fileName));
}

RuleTable Read(const QString& fileName) {
    return ParseFile(FileAccess::ReadAll(fileName), fileName);
}

// FileBytes runs first, as an argument, so a rule it refuses leaves an existing file as it was.
void Write(const QString& fileName, const RuleTable& rules) {
    FileAccess::WriteAtomically(fileName, FileBytes(rules, fileName));
}

}  // namespace RuleTableFile
