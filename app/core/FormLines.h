#pragma once

#include "platform/core/MatchesMask.h"
#include "platform/core/TextEncoding.h"

#include <QByteArray>
#include <QHash>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <vector>

// What a line of a form file is, worked out once per file so that every rule reuses it.
// Offsets are 0-based positions in the line; a part is [begin, end).
struct LineToken {
    enum Kind : quint8 {
        Blank,         // nothing but blanks and control characters
        Other,         // no header, no "end", no "=" (e.g. "end>")
        Header,        // first word "object" or "inherited", any case
        Inline,        // first word "inline": an inline frame, parsed like a header
        Item,          // first word "item": an item of a collection
        End,           // "end", any case
        Property,      // holds "=" and is not part of another property's value
        Continuation,  // a further line of the value of the property on line `owner`
    };
    struct Part {
        int begin = 0;
        int end = 0;
    };

    Kind kind = Blank;
    Part trimmed;
    // Header, Inline: keyword, component name, class name, remainder after the class.
    // Property: name, value.
    Part parts[4];
    // Property: the last line of its value (itself when the value fits on one line; for a
    // collection, the line that closes it). Continuation: the property's line.
    int valueLast = 0;
    int owner = -1;
};

// The lines of one form file with their tokens. Lines are held as spans of the text read; only
// lines a rule rewrites get a text of their own. A form in a single-byte encoding (the ANSI code
// page, or plain ASCII) is worked on as its bytes, a byte for each character, and decoded only
// where a message or a rewritten line needs its text.
class FormLines {
public:
    // What the bytes of a single-byte form are.
    enum class SingleByte : quint8 {
        Ansi,   // the ANSI code page
        Ascii,  // plain ASCII, as UTF-8 holds it: a rewritten line must stay ASCII to stay bytes
    };

    void SetText(QString text);
    // The text is bytes from start on, in charset; bytes is shared, not copied.
    void SetBytes(QByteArray bytes, qsizetype start, SingleByte charset);
    void SetLines(const QStringList& lines);

    // Whether the lines are still bytes: a rewritten line the charset cannot hold turns them
    // into text.
    bool IsSingleByte() const { return singleByte_; }
    int Count() const { return int(tokens_.size()); }
    // Where the line as read starts in the text read, and its length.
    qsizetype Start(int index) const { return spans_[size_t(index)].start; }
    qsizetype OriginalLength(int index) const { return spans_[size_t(index)].length; }
    bool IsReplaced(int index) const { return spans_[size_t(index)].replaced; }
    bool IsEmptyLine(int index) const;
    const LineToken& Token(int index) const { return tokens_[size_t(index)]; }

    QString LineText(int index) const;
    QString PartText(int index, int part) const;
    bool PartMatches(int index, int part, const TMask& mask) const;
    // Whether the part is word (lower case), without regard to the case of a to z.
    bool PartIs(int index, int part, QLatin1StringView word) const;
    // The line in encoding, without a byte-order mark.
    QByteArray EncodedLine(int index, TEncoding encoding) const;

    // The line becomes text, seen as a line on its own.
    void ReplaceLine(int index, const QString& text);

    // The indices of the header lines, ascending; a rule looking for objects visits only these.
    const std::vector<int>& HeaderLines() const { return headers_; }
    // A rewrite made a line a header or took that from one: HeaderLines is out of date.
    bool HeadersChanged() const { return headersChanged_; }

    QStringList ToStringList() const;
    // Every line followed by CR LF; with dropEmpty, lines of length zero are left out.
    QString JoinCrLf(bool dropEmpty) const;
    // JoinCrLf(true) in encoding, with its byte-order mark when it has one.
    QByteArray EncodeCrLf(TEncoding encoding) const;

private:
    struct Span {
        qsizetype start;
        int length;
        bool replaced;  // the line's text is in replacedText_ or replacedBytes_
    };

    void Clear();
    template <typename Unit>
    void Tokenise(const Unit* units, qsizetype size);
    // Calls f(units, length) with the line's units: const char* while single-byte, else
    // const char16_t*.
    template <typename F>
    decltype(auto) WithLine(int index, F f) const;
    bool CanHold(QStringView text) const;
    // Whether the bytes are already the lines in encoding.
    bool SameBytes(TEncoding encoding) const;
    template <typename Out>
    Out Joined(bool dropEmpty) const;
    // Decodes the bytes: the lines become text, at the same offsets.
    void MakeText();

    QString text_;
    QByteArray bytes_;
    qsizetype bytesStart_ = 0;
    bool singleByte_ = false;
    SingleByte charset_ = SingleByte::Ansi;
    std::vector<Span> spans_;
    std::vector<LineToken> tokens_;
    std::vector<int> headers_;
    bool headersChanged_ = false;
    QHash<int, QString> replacedText_;
    QHash<int, QByteArray> replacedBytes_;
};
