/*
 * Turns rows of cells into delimited text and back. Write passes each cell through AppendCell;
 * Read drives a TReader, which tracks a position in the text and whether the current line still
 * has a cell. Its callers loop until AtEnd, read cells while HasCell holds, then call NextLine.
 * FileBytes and TextOfFile convert whole texts to and from encoded bytes through TStringList,
 * without looking at cells.
 */
#include "platform/core/TableText.h"

#include "platform/core/TStringList.h"

namespace TableText {

void AppendCell(QString& out, QStringView cell, QChar separator, QChar quote) {
    bool needsQuotes = false;
    for (const QChar c : cell)
        if (c == u'\n' || c == u'\r' || c == quote || c == separator) {
            needsQuotes = true;
            break;
        }
    if (!needsQuotes) {
        out += cell;
        return;
    }
    out += quote;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        // Only the CR of a CR LF is dropped; a lone CR stays in the cell.
        if (c == u'\r' && i + 1 < cell.size() && cell[i + 1] == u'\n')
            continue;
        if (c == quote)
            out += quote;
        out += c;
    }
    out += quote;
}

QString Write(const TRows& rows, QChar separator, QChar quote) {
    QString text;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (r > 0)
            text += u"\r\n";
        const QStringList& cells = rows[r];
        for (qsizetype c = 0; c < cells.size(); ++c) {
            if (c > 0)
                text += separator;
            AppendCell(text, cells[c], separator, quote);
        }
    }
    return text;
}

namespace {

QStringView LineBreakOf(QStringView text) {
    // One CR LF anywhere, even inside quotes, sets the break for the whole text; a lone LF or CR
    // outside quotes is then ordinary cell text.
    if (text.contains(u"\r\n"))
        return u"\r\n";
    if (text.contains(u'\r'))
        return u"\r";
    return u"\n";
}

// A lone LF of a quoted cell is the line break inside the cell, written as CR LF.
void AppendQuotedPart(QString& value, QStringView part) {
    for (qsizetype i = 0; i < part.size(); ++i) {
        if (part[i] == u'\n' && (i == 0 || part[i - 1] != u'\r'))
            value += u'\r';
        value += part[i];
    }
}

}  // namespace

// Only a view is kept, so the text must outlive the reader. Empty text starts with no cell pending
// and so has no lines.
TReader::TReader(QStringView text, QChar separator, QChar quote)
    : text_(text),
      separator_(separator),
      quote_(quote),
      lineBreak_(LineBreakOf(text)),
      cellPending_(!text.isEmpty()) {}

bool TReader::AtLineBreak(qsizetype pos) const {
    return text_.sliced(pos).startsWith(lineBreak_);
}

qsizetype TReader::NextQuote(qsizetype from) {
    // The search goes on from where the last one left off: the text is scanned once.
    if (quoteSearchFrom_ < 0 || from < quoteSearchFrom_ || (quoteFound_ >= 0 && from > quoteFound_)) {
        quoteSearchFrom_ = from;
        quoteFound_ = text_.indexOf(quote_, from);
    }
    return quoteFound_;
}

qsizetype TReader::LineEnd(qsizetype pos) const {
    const qsizetype end = text_.indexOf(lineBreak_, pos);
    return end < 0 ? text_.size() : end;
}

// Appends to value, so the caller passes an empty string. With ',' and '"', the text "a""b"x,c
// yields a, then a quote on the second pass of the loop, then b, then the tail x; pos_ ends on c
// with another cell pending.
void TReader::ReadCell(QString* value) {
    if (!cellPending_)
        return;
    const qsizetype n = text_.size();
    bool quoted = false;
    while (pos_ < n && text_[pos_] == quote_) {
        ++pos_;
        // A quote right after a closing one is a doubled quote inside the cell.
        if (quoted && value)
            *value += quote_;
        quoted = true;
        qsizetype close = NextQuote(pos_);
        const bool closes = close >= 0;
        if (!closes)
            close = LineEnd(pos_);
        if (value)
            AppendQuotedPart(*value, text_.sliced(pos_, close - pos_));
        pos_ = closes ? close + 1 : close;
    }
    const qsizetype start = pos_;
    while (pos_ < n && text_[pos_] != separator_ && !AtLineBreak(pos_))
        ++pos_;
    if (value)
        *value += text_.sliced(start, pos_ - start);
    // Holds even when the separator is the last character, so the next call yields the empty cell
    // after it.
    cellPending_ = pos_ < n && text_[pos_] == separator_;
    if (cellPending_)
        ++pos_;
}

void TReader::NextLine() {
    // The remaining cells are parsed, not searched for a break, since a quoted cell may contain
    // one.
    while (cellPending_)
        ReadCell(nullptr);
    if (pos_ < text_.size() && AtLineBreak(pos_))
        pos_ += lineBreak_.size();
    cellPending_ = pos_ < text_.size();
}

qsizetype TReader::CountLines(QStringView text, QChar separator, QChar quote) {
    TReader reader(text, separator, quote);
    qsizetype lines = 0;
    for (; !reader.AtEnd(); reader.NextLine())
        ++lines;
    return lines;
}

TRows Read(QStringView text, QChar separator, QChar quote) {
    TReader reader(text, separator, quote);
    TRows rows;
    for (; !reader.AtEnd(); reader.NextLine()) {
        QStringList& cells = rows.emplace_back();
        while (reader.HasCell())
            reader.ReadCell(&cells.emplace_back());
    }
    return rows;
}

QByteArray FileBytes(QStringView text, std::optional<TEncoding> encoding) {
    // The split also applies to breaks inside quoted cells, so their LF is written as CR LF;
    // TReader yields CR LF for both.
    TStringList lines(TStringList::SplitLines(text));
    lines.SetEncoding(encoding ? *encoding : LosslessEncodingFor(text));
    return lines.SaveToBytes();
}

QString TextOfFile(QByteArrayView bytes, std::optional<TEncoding> encoding, int* lineCount) {
    TStringList lines;
    lines.LoadFromBytes(bytes, encoding);
    if (lineCount)
        *lineCount = lines.Count();
    return lines.Lines().join(QStringLiteral("\r\n"));
}

}  // namespace TableText
