#pragma once

#include "platform/core/MatchesMask.h"
#include "platform/core/TextEncoding.h"

#include <QByteArray>
#include <QHash>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

// What a line of a form file is, worked out once per file so that every rule reuses it.
struct LineToken {
    enum Kind : quint8 {
        Blank,         // nothing but blanks and control characters
        Other,         // no header, no "end", no "=" (e.g. "end>")
        Header,        // first word "object" or "inherited", any case
        Inline,        // first word "inline": an inline frame, parsed like a header
        Item,          // first word "item": an item of a collection
        End,           // "end", any case
        Property,      // holds "=" and is not part of another property's value
        Continuation,  // a further line of the value of the property on line `Owner`
    };
    // Offsets in the line; [begin, end). Trivial, so that the records of a form's lines are
    // written whole as they are read, not cleared first: Part() is empty.
    struct Part {
        int begin;
        int end;
    };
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
    int Count() const { return int(lines_.size()); }
    // Where the line as read starts in the text read, and its length.
    qsizetype Start(int index) const { return lines_[size_t(index)].start; }
    qsizetype OriginalLength(int index) const { return lines_[size_t(index)].length; }
    bool IsReplaced(int index) const { return lines_[size_t(index)].replaced; }
    bool IsEmptyLine(int index) const;
    LineToken::Kind Kind(int index) const { return lines_[size_t(index)].kind; }
    // Property: the last line of its value (itself when the value fits on one line; for a
    // collection, the line that closes it); any other line: itself.
    int ValueLast(int index) const {
        const Line& line = lines_[size_t(index)];
        return line.kind == LineToken::Property ? line.link : index;
    }
    // Continuation: the property's line; any other line: -1.
    int Owner(int index) const {
        const Line& line = lines_[size_t(index)];
        return line.kind == LineToken::Continuation ? line.link : -1;
    }

    QString LineText(int index) const;
    QString PartText(int index, int part) const;
    bool PartMatches(int index, int part, const TMask& mask) const {
        // Most parts a rule tests have another length than its mask takes.
        const LineToken::Part p = PartOf(index, part);
        return mask.MayMatch(size_t(p.end - p.begin)) && PartMatchesAt(index, p, mask);
    }
    // Whether the part is word (lower case), without regard to the case of a to z.
    bool PartIs(int index, int part, QLatin1StringView word) const {
        // Most parts asked about (a header's text after its class) are empty.
        const LineToken::Part p = PartOf(index, part);
        return p.end - p.begin == word.size() && PartIsAt(index, p, word);
    }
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
    // A line as read and what it is: one record, so a rule's pass over the lines reads little.
    struct Line {
        qsizetype start;
        int length;
        // Property: the last line of its value; Continuation: the property's line; Header,
        // Inline: the index of its parts in headerParts_.
        int link;
        LineToken::Part parts[2];  // Property: name, value
        LineToken::Kind kind;
        bool replaced;  // the line's text is in replacedText_ or replacedBytes_
    };

    struct Reader;

    // Makes the records it is asked for without initialising them: the reader writes each whole.
    template <typename T>
    struct UninitialisedAllocator : std::allocator<T> {
        template <typename U>
        struct rebind {
            using other = UninitialisedAllocator<U>;
        };
        UninitialisedAllocator() = default;
        template <typename U>
        UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
        template <typename U, typename... Args>
        void construct(U* p, Args&&... args) {
            if constexpr (sizeof...(Args) == 0)
                ::new (static_cast<void*>(p)) U;
            else
                ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };

    void Clear();
    // With SplitLines false, the units are one line, in which CR and LF are only blanks.
    template <bool SplitLines, typename Unit>
    void Tokenise(const Unit* units, qsizetype size);
    // Sets what the line at lineStart is, seen on its own, from where its units above a blank
    // are [first, last): a line without "=", or a header (the reader takes the properties).
    template <typename Unit>
    void Classify(const Unit* units, qsizetype lineStart, qsizetype first, qsizetype last, int index,
                  Line& line);
    LineToken::Part PartOf(int index, int part) const {
        const Line& line = lines_[size_t(index)];
        if (line.kind == LineToken::Header || line.kind == LineToken::Inline)
            return headerParts_[size_t(line.link)][size_t(part)];
        return line.kind == LineToken::Property && part < 2 ? line.parts[part] : LineToken::Part();
    }
    bool PartMatchesAt(int index, LineToken::Part p, const TMask& mask) const;
    bool PartIsAt(int index, LineToken::Part p, QLatin1StringView word) const;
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
    std::vector<Line, UninitialisedAllocator<Line>> lines_;
    std::vector<std::array<LineToken::Part, 4>> headerParts_;
    std::vector<int> headers_;
    bool headersChanged_ = false;
    QHash<int, QString> replacedText_;
    QHash<int, QByteArray> replacedBytes_;
};
