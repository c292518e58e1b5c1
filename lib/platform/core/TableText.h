#pragma once

#include "platform/core/TextEncoding.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// Table text, as the grid copies it to the clipboard and writes it to table files, and as rule
// tables are kept: rows joined by CR LF, cells by a separator. A cell that holds a line break,
// the quote character or the separator is quoted: its CR LF become LF, its quotes are doubled
// and the whole is enclosed in quotes.
namespace TableText {

using TRows = QList<QStringList>;

// Appends one cell to out, quoted when it has to be.
void AppendCell(QString& out, QStringView cell, QChar separator, QChar quote);
// The rows as table text, without a line break after the last.
QString Write(const TRows& rows, QChar separator, QChar quote);

// Reads table text line by line and, within a line, cell by cell. The line break is CR LF when
// the text holds one, else CR when it holds one, else LF; a line break inside a quoted cell
// belongs to the cell, and a break at the very end adds no empty line. A quoted cell has its
// doubled quotes made single and its lone LF made CR LF; whatever follows its closing quote up
// to the separator is appended as it stands. A quote that never closes quotes the rest of its
// line. Every line has at least one cell, and a separator at the end of a line is followed by
// an empty cell. Each character of the text is looked at a bounded number of times.
class TReader {
public:
    TReader(QStringView text, QChar separator, QChar quote);

    // No line is left.
    bool AtEnd() const { return pos_ >= text_.size() && !cellPending_; }
    // The current line has another cell.
    bool HasCell() const { return cellPending_; }
    // Reads the next cell of the current line into value (null: skips it).
    void ReadCell(QString* value);
    // Skips what is left of the current line and its line break.
    void NextLine();

    // How many lines the text has.
    static qsizetype CountLines(QStringView text, QChar separator, QChar quote);

private:
    bool AtLineBreak(qsizetype pos) const;
    // The first quote at or after from, -1 when none.
    qsizetype NextQuote(qsizetype from);
    // The end of the line that pos is in, ignoring quotes.
    qsizetype LineEnd(qsizetype pos) const;

    QStringView text_;
    QChar separator_;
    QChar quote_;
    QStringView lineBreak_;
    qsizetype pos_ = 0;
    // The current line still has a cell to read (at its start, or after a separator).
    bool cellPending_ = false;
    // The last quote search: from where it started and what it found.
    qsizetype quoteSearchFrom_ = -1;
    qsizetype quoteFound_ = -1;
};

// Every line of the text with its cells, as TReader reads them.
TRows Read(QStringView text, QChar separator, QChar quote);

// A table text file: the lines of the text (a line ends at CR, LF or CR LF), each followed by
// CR LF, in encoding; without one, in the ANSI code page when it holds every character, else
// in UTF-8 with a byte-order mark.
QByteArray FileBytes(QStringView text, std::optional<TEncoding> encoding);
// The text of a table text file: its lines, decoded in encoding (without one, by its
// byte-order mark, else in the ANSI code page), joined by CR LF. lineCount: how many there are.
QString TextOfFile(QByteArrayView bytes, std::optional<TEncoding> encoding, int* lineCount = nullptr);

}  // namespace TableText
