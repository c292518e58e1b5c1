#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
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

// The lines of one form file with their tokens. Lines are held as spans of the decoded text;
// only lines a rule rewrites get a text of their own.
class FormLines {
public:
    void SetText(QString text);
    void SetLines(const QStringList& lines);

    int Count() const { return int(tokens_.size()); }
    QStringView Line(int index) const;
    // The line as it was read, also after a rewrite, and where it starts in the text read.
    QStringView Original(int index) const;
    qsizetype Start(int index) const { return spans_[size_t(index)].start; }
    bool IsReplaced(int index) const { return spans_[size_t(index)].replaced; }
    const LineToken& Token(int index) const { return tokens_[size_t(index)]; }
    QStringView Part(int index, int part) const;

    // The line becomes text, seen as a line on its own.
    void ReplaceLine(int index, const QString& text);

    // The indices of the header lines, ascending; a rule looking for objects visits only these.
    const std::vector<int>& HeaderLines() const { return headers_; }
    // A rewrite made a line a header or took that from one: HeaderLines is out of date.
    bool HeadersChanged() const { return headersChanged_; }

    QStringList ToStringList() const;
    // Every line followed by CR LF; with dropEmpty, lines of length zero are left out.
    QString JoinCrLf(bool dropEmpty) const;

private:
    struct Span {
        qsizetype start;
        int length;
        bool replaced;  // the line's text is in replaced_
    };

    QString text_;
    std::vector<Span> spans_;
    std::vector<LineToken> tokens_;
    std::vector<int> headers_;
    bool headersChanged_ = false;
    QHash<int, QString> replaced_;
};
