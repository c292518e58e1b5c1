#include "core/FormLines.h"

#include "core/FormUnitMasks.h"
#include "platform/core/AnsiCodePage.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/CharBlock.h"

#include <QScopeGuard>

#include <algorithm>
#include <bit>
#include <type_traits>

namespace {

using Part = LineToken::Part;

// Lines are read as UTF-16 or as the bytes of a single-byte encoding, whose characters that
// matter here are all ASCII; a byte is taken without its sign.
inline char16_t Unit16(char16_t c) {
    return c;
}
inline char16_t Unit16(char c) {
    return uchar(c);
}

template <typename Unit>
bool IsBlank(Unit c) {
    return Unit16(c) <= 32;
}

// The end of line[begin, end) without the blanks at its end.
template <typename Unit>
int TrimmedEnd(const Unit* line, int begin, int end) {
    while (end > begin && IsBlank(line[end - 1]))
        --end;
    return end;
}

template <typename Unit>
Part TrimmedPart(const Unit* line, int begin, int end) {
    begin = int(CharBlock::FindFirstNonBlank(line, begin, end));
    return {begin, TrimmedEnd(line, begin, end)};
}

template <char16_t C, typename Unit>
int IndexOf(const Unit* line, int from, int to) {
    const int i = int(CharBlock::FindFirstOf<C>(line, from, to));
    return i < to ? i : -1;
}

// word must be lower case.
template <typename Unit>
Q_ALWAYS_INLINE bool IsWord(const Unit* line, Part part, QLatin1StringView word) {
    if (part.end - part.begin != word.size())
        return false;
    for (int i = part.begin; i < part.end; ++i)
        if (AsciiCase::ToLower(Unit16(line[i])) != char16_t(word[i - part.begin].unicode()))
            return false;
    return true;
}

// What the quotes and brackets of a value leave open.
struct ValueSyntax {
    bool quoted = false;
    int depth = 0;  // open "(", "[" and "{"
    int angle = 0;  // "<" minus ">"

    // A quote or a bracket.
    Q_ALWAYS_INLINE void Take(char16_t c) {
        if (c == u'\'') {
            quoted = !quoted;
            return;
        }
        if (quoted)
            return;
        switch (c) {
        case u'(':
        case u'[':
        case u'{': ++depth; break;
        case u')':
        case u']':
        case u'}':
            if (depth > 0)
                --depth;
            break;
        case u'<': ++angle; break;
        case u'>': --angle; break;
        default: break;
        }
    }
};

// The bits of a mask word from bit `from` on.
inline quint64 BitsFrom(qsizetype from) {
    return from <= 0 ? ~quint64(0) : from >= 64 ? 0 : ~quint64(0) << from;
}

// word must be lower case: whether the line's first word, up to a space or the end of text
// [first, last), is word.
template <typename Unit>
Q_ALWAYS_INLINE bool FirstWordIs(const Unit* line, Part text, QLatin1StringView word) {
    const int end = text.begin + int(word.size());
    return end <= text.end && (end == text.end || line[end] == Unit(' ')) &&
           IsWord(line, {text.begin, end}, word);
}

template <typename Unit>
Q_ALWAYS_INLINE bool MayBeHeader(const Unit* line, Part text) {
    return FirstWordIs(line, text, QLatin1StringView("object")) ||
           FirstWordIs(line, text, QLatin1StringView("inherited"));
}

template <typename Unit>
void ParseHeader(const Unit* line, Part w, std::array<Part, 4>& parts) {
    const int space = IndexOf<u' '>(line, w.begin, w.end);
    parts[0] = TrimmedPart(line, w.begin, space < 0 ? w.end : space);
    const int restBegin = space < 0 ? w.end : space + 1;
    const int colon = IndexOf<u':'>(line, restBegin, w.end);
    if (colon < 0) {
        parts[1] = TrimmedPart(line, restBegin, w.end);
        parts[2] = parts[3] = {w.end, w.end};
        return;
    }
    parts[1] = TrimmedPart(line, restBegin, colon);
    const Part classAndRest = TrimmedPart(line, colon + 1, w.end);
    const int classEnd = IndexOf<u' '>(line, classAndRest.begin, classAndRest.end);
    if (classEnd < 0) {
        parts[2] = classAndRest;
        parts[3] = {classAndRest.end, classAndRest.end};
    } else {
        parts[2] = TrimmedPart(line, classAndRest.begin, classEnd);
        parts[3] = {classEnd + 1, classAndRest.end};
    }
}

// The bits [begin, end) of a word, end below 64.
inline quint64 BitRange(int begin, int end) {
    return ((quint64(1) << end) - 1) & ~((quint64(1) << begin) - 1);
}

// ParseHeader for a line shorter than 64 units whose units above a blank are the bits of
// nonBlanks: the same parts, found from the bits.
template <typename Unit>
void ParseShortHeader(const Unit* line, Part w, quint64 nonBlanks, std::array<Part, 4>& parts) {
    const auto trimmed = [nonBlanks](int begin, int end) {
        const quint64 bits = nonBlanks & BitRange(begin, end);
        return bits == 0 ? Part{end, end} : Part{std::countr_zero(bits), 64 - std::countl_zero(bits)};
    };
    // The first space in [begin, end), or -1: a space is one of the blanks.
    const auto space = [line, nonBlanks](int begin, int end) {
        for (quint64 blanks = ~nonBlanks & BitRange(begin, end); blanks != 0; blanks &= blanks - 1)
            if (line[std::countr_zero(blanks)] == Unit(' '))
                return std::countr_zero(blanks);
        return -1;
    };
    const int firstSpace = space(w.begin, w.end);
    parts[0] = trimmed(w.begin, firstSpace < 0 ? w.end : firstSpace);
    const int restBegin = firstSpace < 0 ? w.end : firstSpace + 1;
    int colon = restBegin;
    while (colon < w.end && line[colon] != Unit(':'))
        ++colon;
    if (colon == w.end) {
        parts[1] = trimmed(restBegin, w.end);
        parts[2] = parts[3] = {w.end, w.end};
        return;
    }
    parts[1] = trimmed(restBegin, colon);
    const Part classAndRest = trimmed(colon + 1, w.end);
    const int classEnd = space(classAndRest.begin, classAndRest.end);
    if (classEnd < 0) {
        parts[2] = classAndRest;
        parts[3] = {classAndRest.end, classAndRest.end};
    } else {
        parts[2] = trimmed(classAndRest.begin, classEnd);
        parts[3] = {classEnd + 1, classAndRest.end};
    }
}

// Whether the word may be one of the keywords "object", "inherited", "inline", "item" and "end"
// (any case), told by its first letter: most lines are properties and skip the comparisons.
template <typename Unit>
bool MayBeKeyword(const Unit* line, qsizetype word) {
    const char16_t first = Unit16(line[word]) | 0x20;
    return first == u'o' || first == u'i' || first == u'e';
}

}  // namespace

template <typename Unit>
Q_NEVER_INLINE void FormLines::Classify(const Unit* units, qsizetype lineStart, qsizetype first,
                                        qsizetype last, int index, Line& line) {
    const Unit* text = units + lineStart;
    const Part w{int(first - lineStart), int(last - lineStart)};
    line.link = index;
    if (w.begin == w.end) {
        line.kind = LineToken::Blank;
        return;
    }
    const bool keyword = MayBeKeyword(text, w.begin);
    if (keyword && MayBeHeader(text, w)) {
        line.kind = LineToken::Header;
    } else if (keyword && IsWord(text, w, QLatin1StringView("end"))) {
        line.kind = LineToken::End;
        return;
    } else if (keyword && FirstWordIs(text, w, QLatin1StringView("inline"))) {
        // Not a header for the first-end scope, whose rules never match inline frames; only the
        // exact object scope counts it.
        line.kind = LineToken::Inline;
    } else {
        line.kind =
            keyword && FirstWordIs(text, w, QLatin1StringView("item")) ? LineToken::Item : LineToken::Other;
        return;
    }
    line.link = int(headerParts_.size());
    ParseHeader(text, w, headerParts_.emplace_back());
}

void FormLines::Clear() {
    text_.clear();
    bytes_.clear();
    bytesStart_ = 0;
    lines_.clear();
    headerParts_.clear();
    headers_.clear();
    headersChanged_ = false;
    replacedText_.clear();
    replacedBytes_.clear();
}

namespace {

// The masks of a window of a form's text that starts at a line, and where the units of a class
// are in it.
class MaskWindow {
public:
    template <typename Unit>
    void Mark(const Unit* s, qsizetype n, qsizetype start, int words, bool splitLines) {
        if (masks_.size() < size_t(words))
            masks_.resize(size_t(words));
        MarkFormUnits(s, n, start, words, masks_.data());
        if (!splitLines)
            for (int w = 0; w < words; ++w)
                masks_[size_t(w)].breaks = 0;
        // The end of the text ends a line too.
        if (n - start < qsizetype(64) * words)
            masks_[size_t((n - start) / 64)].breaks |= quint64(1) << ((n - start) % 64);
        start_ = start;
        words_ = words;
    }

    qsizetype Start() const { return start_; }
    int Words() const { return words_; }
    const FormUnitMasks& Word(int w) const { return masks_[size_t(w)]; }

    // The bits of the class for units [from, from + count), count below 64, in the window.
    template <quint64 FormUnitMasks::*Class>
    Q_ALWAYS_INLINE quint64 Bits(qsizetype from, int count) const {
        const size_t i = size_t(from - start_);
        const FormUnitMasks* word = masks_.data() + i / 64;
        const int shift = int(i % 64);
        quint64 bits = word->*Class >> shift;
        if (shift + count > 64)
            bits |= word[1].*Class << (64 - shift);
        return bits & ((quint64(1) << count) - 1);
    }

    // The first unit of the class in [from, to), or to; [from, to) in the window.
    template <quint64 FormUnitMasks::*Class>
    Q_ALWAYS_INLINE qsizetype Find(qsizetype from, qsizetype to) const {
        if (from >= to)
            return to;
        const size_t i = size_t(from - start_);
        const FormUnitMasks* word = masks_.data() + i / 64;
        quint64 bits = word->*Class & (~quint64(0) << (i % 64));
        const FormUnitMasks* lastWord = masks_.data() + size_t(to - 1 - start_) / 64;
        while (bits == 0) {
            if (++word > lastWord)
                return to;
            bits = word->*Class;
        }
        return std::min(to, start_ + 64 * (word - masks_.data()) + std::countr_zero(bits));
    }

private:
    std::vector<FormUnitMasks> masks_;
    qsizetype start_ = 0;
    int words_ = 0;
};

}  // namespace

// What each line is, in order, with what one line leaves open for the next.
struct FormLines::Reader {
    FormLines& lines;
    const MaskWindow& window;
    int continued = -1;  // the property whose value goes on in the next line
    int depth = 0;       // what its value leaves open
    std::vector<int> openCollections;
    int count = 0;  // lines added
    int made = 0;   // records made for them

    // A new line record, whose index it returns. The records are made ahead, uninitialised.
    Q_ALWAYS_INLINE int Append(qsizetype start, int length, LineToken::Kind kind, int link) {
        if (count == made) [[unlikely]]
            MakeRecords();
        lines.lines_[size_t(count)] = Line{start, length, link, {{0, 0}, {0, 0}}, kind, false};
        return count++;
    }

    // Those reserved first: the pages of records never written are never touched.
    Q_NEVER_INLINE void MakeRecords() {
        auto& records = lines.lines_;
        records.resize(std::max(records.capacity(), 2 * records.size() + 16));
        made = int(records.size());
    }

    // The lines from lineStart on that end before ahead, the next quote or bracket, the first
    // of them ending at `at`: further lines of a value in brackets that leave it open as it was,
    // such as the lines of hexadecimal digits of binary data. lineStart becomes the start of the
    // line after them.
    template <typename Unit>
    Q_ALWAYS_INLINE void AddOpen(const Unit* s, qsizetype n, qsizetype at, qsizetype& lineStart,
                                 qsizetype ahead) {
        int last = -1;
        do {
            last = Append(lineStart, int(at - lineStart), LineToken::Continuation, continued);
            // ahead is before the end of the text: so is the break.
            lineStart = at + 1;
            if (s[at] == Unit('\r') && lineStart < n && s[lineStart] == Unit('\n'))
                ++lineStart;
            at = window.Find<&FormUnitMasks::breaks>(lineStart, ahead);
        } while (at < ahead);
        lines.lines_[size_t(continued)].link = last;
    }

    // The line [start, end), shorter than 64 units, when it is a property: its parts and what
    // its value leaves open come from the masks of its units alone. False for any other line.
    template <typename Unit>
    Q_ALWAYS_INLINE bool AddShortProperty(const Unit* s, qsizetype start, qsizetype end) {
        if (continued >= 0)
            return false;
        const int length = int(end - start);
        const quint64 syntax = window.Bits<&FormUnitMasks::syntax>(start, length);
        const int eq = FirstEquals(s + start, syntax);
        if (eq < 0)
            return false;
        const quint64 nonBlanks = window.Bits<&FormUnitMasks::nonBlanks>(start, length);
        if (MayBeKeyword(s + start, std::countr_zero(nonBlanks)))
            return false;
        AddProperty(s + start, start, length, nonBlanks, eq, syntax);
        return true;
    }

    // Where the first "=" among the units of text that the bits stand for is, or -1.
    template <typename Unit>
    static Q_ALWAYS_INLINE int FirstEquals(const Unit* text, quint64 syntax) {
        for (; syntax != 0; syntax &= syntax - 1)
            if (text[std::countr_zero(syntax)] == Unit('='))
                return std::countr_zero(syntax);
        return -1;
    }

    // The property [start, start + length) of text, shorter than 64 units, whose units above a
    // blank, "=", quotes and brackets are the bits of nonBlanks and syntax, its first "=" at eq.
    template <typename Unit>
    Q_ALWAYS_INLINE void AddProperty(const Unit* text, qsizetype start, int length, quint64 nonBlanks, int eq,
                                     quint64 syntax) {
        const int first = std::countr_zero(nonBlanks);
        const int last = 64 - std::countl_zero(nonBlanks);
        // Units after the "=": eq is below the length, so the shift stays below 64.
        const quint64 after = ~((quint64(2) << eq) - 1);
        const ValueSyntax value = SyntaxOf(text, syntax & after, 0);
        const quint64 beforeEquals = nonBlanks & ((quint64(1) << eq) - 1);
        const int valueBegin = (nonBlanks & after) != 0 ? std::countr_zero(nonBlanks & after) : last;
        const int i = count;
        Line& added = lines.lines_[size_t(Append(start, length, LineToken::Property, i))];
        added.parts[0] = first == eq ? Part{eq, eq} : Part{first, 64 - std::countl_zero(beforeEquals)};
        added.parts[1] = {valueBegin, last};
        // Nothing after "=", open brackets or a '+' at the end: the value goes on in the next line.
        if (value.depth > 0 || valueBegin == last || (!value.quoted && text[last - 1] == Unit('+'))) {
            continued = i;
            depth = value.depth;
        }
        if (value.angle > 0)
            openCollections.push_back(i);
    }

    // A property named like a keyword: few are, and AddShort stays small without it.
    template <typename Unit>
    Q_NEVER_INLINE void AddPropertyOutOfLine(const Unit* text, qsizetype start, int length, quint64 nonBlanks,
                                             int eq, quint64 syntax) {
        AddProperty(text, start, length, nonBlanks, eq, syntax);
    }

    // Any other line [start, end) shorter than 64 units, read from the masks of its units: a
    // further line of a value, a blank line, "end", an item, a header, a property named like a
    // keyword. Out of line, as Add.
    template <typename Unit>
    Q_NEVER_INLINE void AddShort(const Unit* s, qsizetype start, qsizetype end) {
        const int length = int(end - start);
        const quint64 nonBlanks = window.Bits<&FormUnitMasks::nonBlanks>(start, length);
        const quint64 syntax = window.Bits<&FormUnitMasks::syntax>(start, length);
        const Unit* text = s + start;
        // Offsets in the line of its first and last units above a blank.
        const int first = nonBlanks != 0 ? std::countr_zero(nonBlanks) : length;
        const int last = nonBlanks != 0 ? 64 - std::countl_zero(nonBlanks) : length;
        if (continued >= 0) {
            const int i = Append(start, length, LineToken::Continuation, continued);
            lines.lines_[size_t(continued)].link = i;
            const ValueSyntax value = SyntaxOf(text, syntax, depth);
            depth = value.depth;
            // A '+' at the end joins the next line, unless it is quoted.
            if (depth == 0 && (value.quoted || nonBlanks == 0 || text[last - 1] != Unit('+')))
                continued = -1;
            return;
        }
        const Part w{first, last};
        const bool keyword = nonBlanks != 0 && MayBeKeyword(text, first);
        const bool header = keyword && MayBeHeader(text, w);
        const int eq = FirstEquals(text, syntax);
        if (eq >= 0 && !header) {
            AddPropertyOutOfLine(text, start, length, nonBlanks, eq, syntax);
            return;
        }
        const int i = Append(start, length, LineToken::Blank, count);
        Line& added = lines.lines_[size_t(i)];
        added.link = i;
        if (header) {
            added.kind = LineToken::Header;
            added.link = int(lines.headerParts_.size());
            ParseShortHeader(text, w, nonBlanks, lines.headerParts_.emplace_back());
            lines.headers_.push_back(i);
        } else if (nonBlanks == 0) {
            added.kind = LineToken::Blank;
        } else if (keyword && IsWord(text, w, QLatin1StringView("end"))) {
            added.kind = LineToken::End;
        } else {
            if (keyword && FirstWordIs(text, w, QLatin1StringView("inline")))
                lines.Classify(text, 0, first, last, i, added);
            else
                added.kind = keyword && FirstWordIs(text, w, QLatin1StringView("item")) ? LineToken::Item
                                                                                        : LineToken::Other;
            if (syntax != 0)
                CloseCollection(SyntaxOf(text, syntax, 0), i);
        }
    }

    // The quotes and brackets of the units of text that the bits stand for, with `open`
    // brackets open before.
    template <typename Unit>
    static Q_ALWAYS_INLINE ValueSyntax SyntaxOf(const Unit* text, quint64 bits, int open) {
        ValueSyntax syntax{false, open, 0};
        for (; bits != 0; bits &= bits - 1)
            syntax.Take(Unit16(text[std::countr_zero(bits)]));
        return syntax;
    }

    // The line [start, end) of the window. Out of line: the loop over the window's line breaks
    // keeps its state in registers.
    template <typename Unit>
    Q_NEVER_INLINE void Add(const Unit* s, qsizetype start, qsizetype end) {
        const qsizetype first = window.Find<&FormUnitMasks::nonBlanks>(start, end);
        qsizetype last = end;
        while (last > first && IsBlank(s[last - 1]))
            --last;
        const int i = Append(start, int(end - start), LineToken::Blank, -1);
        Line& added = lines.lines_[size_t(i)];
        if (continued >= 0) {
            added.kind = LineToken::Continuation;
            added.link = continued;
            lines.lines_[size_t(continued)].link = i;
            const ValueSyntax value = Scan(s, first, last, depth);
            depth = value.depth;
            if (depth == 0 && !EndsWithPlus(s, value, first, last))
                continued = -1;
            return;
        }
        qsizetype equals = window.Find<&FormUnitMasks::syntax>(first, last);
        while (equals < last && s[equals] != Unit('='))
            equals = window.Find<&FormUnitMasks::syntax>(equals + 1, last);
        // A line with "=" is a property unless it is a header ("end" holds no "=").
        if (equals < last &&
            !(MayBeKeyword(s, first) && MayBeHeader(s + start, {int(first - start), int(last - start)}))) {
            // Most lines: a property, whose name starts at the line's first unit above a blank
            // (unless that is the "=") and whose value ends at its last.
            const Unit* text = s + start;
            const int name = int(first - start);
            const int eq = int(equals - start);
            const int valueEnd = int(last - start);
            int valueBegin = eq + 1;
            while (valueBegin < valueEnd && IsBlank(text[valueBegin]))
                ++valueBegin;
            added.kind = LineToken::Property;
            added.link = i;
            added.parts[0] = name == eq ? Part{eq, eq} : Part{name, TrimmedEnd(text, name, eq)};
            added.parts[1] = {valueBegin, valueEnd};
        } else {
            lines.Classify(s, start, first, last, i, added);
        }
        switch (added.kind) {
        case LineToken::Header: lines.headers_.push_back(i); break;
        case LineToken::Property: {
            const Part v = added.parts[1];
            const ValueSyntax value = Scan(s, start + v.begin, last, 0);
            // Nothing after "=": the value starts on the next line.
            if (value.depth > 0 || v.begin == v.end || EndsWithPlus(s, value, start + v.begin, last)) {
                continued = i;
                depth = value.depth;
            }
            if (value.angle > 0)
                openCollections.push_back(i);
            break;
        }
        case LineToken::Inline:
        case LineToken::Item:
        case LineToken::Other: CloseCollection(Scan(s, first, last, 0), i); break;
        default: break;
        }
    }

    // A line that closes more "<" than it opens, such as "end>", closes the collection open last.
    void CloseCollection(const ValueSyntax& syntax, int line) {
        if (syntax.angle < 0 && !openCollections.empty()) {
            lines.lines_[size_t(openCollections.back())].link = line;
            openCollections.pop_back();
        }
    }

    // The quotes and brackets of [from, to), with `open` brackets open before.
    template <typename Unit>
    Q_ALWAYS_INLINE ValueSyntax Scan(const Unit* s, qsizetype from, qsizetype to, int open) const {
        ValueSyntax value{false, open, 0};
        for (qsizetype at = window.Find<&FormUnitMasks::syntax>(from, to); at < to;
             at = window.Find<&FormUnitMasks::syntax>(at + 1, to))
            value.Take(Unit16(s[at]));
        return value;
    }

    // Whether the text [from, last) ends in a '+' that joins the next line; quoted text does not.
    template <typename Unit>
    static bool EndsWithPlus(const Unit* s, const ValueSyntax& value, qsizetype from, qsizetype last) {
        return !value.quoted && last > from && s[last - 1] == Unit('+');
    }
};

template <bool SplitLines, typename Unit>
void FormLines::Tokenise(const Unit* s, qsizetype n) {
    // Typical forms average some 40 characters a line, many less; memory reserved and not used
    // costs nothing. A rewritten line alone takes one block of records, never a second.
    lines_.reserve(std::max<size_t>(size_t(n / 24 + 1), 16));
    // Forms hold about one header in a thousand units; room for twice that spares growing the
    // header lists (some ten blocks a form) in nearly every form.
    if (SplitLines) {
        headerParts_.reserve(size_t(n / 512 + 8));
        headers_.reserve(size_t(n / 512 + 8));
    }
    // The lines are read from the masks of their units, a window of the text at a time. A window
    // starts at a line, so each line that ends in it is read from its masks; a line longer than a
    // window gets a larger one. Lines end at CR LF, LF or CR, and a final line break adds no
    // empty line; with SplitLines false, the units are one line, and CR and LF in them only
    // blanks.
    constexpr int kWindowWords = 64;
    MaskWindow window;
    Reader reader{*this, window, -1, 0, {}, 0, 0};
    // The records made and not written go.
    const auto fit = qScopeGuard([&] { lines_.resize(size_t(reader.count)); });
    qsizetype lineStart = 0;
    for (int words = kWindowWords;;) {
        window.Mark(s, n, lineStart, int(std::min<qsizetype>(words, (n - lineStart) / 64 + 1)), SplitLines);
        const qsizetype windowStart = lineStart;
        const qsizetype windowEnd = std::min(n, windowStart + 64 * qsizetype(window.Words()));
        // Inside brackets, the lines before the next quote or bracket only go on with the value.
        qsizetype syntaxAhead = -1;
        // The line breaks of each word from the line in hand on; each line takes its own and,
        // ending in CR LF, the LF's, which is the next bit unless the word ends between them.
        for (int w = 0; w < window.Words(); ++w) {
            qsizetype k = windowStart + 64 * qsizetype(w);
            for (quint64 breaks = window.Word(w).breaks & BitsFrom(lineStart - k); breaks != 0;) {
                const qsizetype at = k + std::countr_zero(breaks);
                if (SplitLines && at == n && lineStart == n)
                    return;
                if (reader.continued >= 0 && reader.depth > 0) {
                    if (syntaxAhead < lineStart)
                        syntaxAhead = window.Find<&FormUnitMasks::syntax>(lineStart, windowEnd);
                    if (at < syntaxAhead) {
                        reader.AddOpen(s, n, at, lineStart, syntaxAhead);
                        // On with the word of the line after them.
                        w = int((lineStart - windowStart) / 64);
                        if (w >= window.Words())
                            break;
                        k = windowStart + 64 * qsizetype(w);
                        breaks = window.Word(w).breaks & BitsFrom(lineStart - k);
                        continue;
                    }
                    if (at - lineStart < 64)
                        reader.AddShort(s, lineStart, at);
                    else
                        reader.Add(s, lineStart, at);
                } else if (at - lineStart >= 64) {
                    reader.Add(s, lineStart, at);
                } else if (!reader.AddShortProperty(s, lineStart, at)) {
                    reader.AddShort(s, lineStart, at);
                }
                if (at == n)
                    return;
                lineStart = at + 1;
                breaks &= breaks - 1;
                if (s[at] == Unit('\r') && lineStart < n && s[lineStart] == Unit('\n')) {
                    ++lineStart;
                    breaks &= breaks - 1;
                }
            }
        }
        // The line in hand goes on past the window: the next window starts with it, twice as
        // large if the line was longer than this one.
        words = lineStart == windowStart ? 2 * words : kWindowWords;
    }
}

void FormLines::SetText(QString text) {
    Clear();
    singleByte_ = false;
    text_ = std::move(text);
    Tokenise<true>(QStringView(text_).utf16(), text_.size());
}

void FormLines::SetBytes(QByteArray bytes, qsizetype start, SingleByte charset) {
    Clear();
    singleByte_ = true;
    charset_ = charset;
    bytes_ = std::move(bytes);
    bytesStart_ = start;
    Tokenise<true>(bytes_.constData() + start, bytes_.size() - start);
}

void FormLines::SetLines(const QStringList& lines) {
    SetText(lines.join(u'\n') + (lines.isEmpty() ? QString() : QStringLiteral("\n")));
}

template <typename F>
decltype(auto) FormLines::WithLine(int index, F f) const {
    const Line& span = lines_[size_t(index)];
    if (singleByte_) {
        if (span.replaced) {
            const QByteArray& line = *replacedBytes_.constFind(index);
            return f(line.constData(), line.size());
        }
        return f(bytes_.constData() + bytesStart_ + span.start, qsizetype(span.length));
    }
    if (span.replaced) {
        const QString& line = *replacedText_.constFind(index);
        return f(QStringView(line).utf16(), line.size());
    }
    return f(QStringView(text_).utf16() + span.start, qsizetype(span.length));
}

namespace {

QString TextOf(const char* units, qsizetype size) {
    return AnsiCodePage::Decode(QByteArrayView(units, size));
}

QString TextOf(const char16_t* units, qsizetype size) {
    return QStringView(units, size).toString();
}

bool MaskMatches(const TMask& mask, const char* units, qsizetype size) {
    return mask.MatchesAnsi(QByteArrayView(units, size));
}

bool MaskMatches(const TMask& mask, const char16_t* units, qsizetype size) {
    return mask.Matches(QStringView(units, size));
}

}  // namespace

bool FormLines::IsEmptyLine(int index) const {
    return WithLine(index, [](const auto*, qsizetype size) { return size == 0; });
}

QString FormLines::LineText(int index) const {
    return WithLine(index, [](const auto* units, qsizetype size) { return TextOf(units, size); });
}

QString FormLines::PartText(int index, int part) const {
    const LineToken::Part p = PartOf(index, part);
    return WithLine(index,
                    [p](const auto* units, qsizetype) { return TextOf(units + p.begin, p.end - p.begin); });
}

bool FormLines::PartMatchesAt(int index, LineToken::Part p, const TMask& mask) const {
    return WithLine(index, [&](const auto* units, qsizetype) {
        return MaskMatches(mask, units + p.begin, p.end - p.begin);
    });
}

bool FormLines::PartIsAt(int index, LineToken::Part p, QLatin1StringView word) const {
    return WithLine(index, [&](const auto* units, qsizetype) { return IsWord(units, p, word); });
}

bool FormLines::SameBytes(TEncoding encoding) const {
    return singleByte_ && (charset_ == SingleByte::Ansi ? encoding.kind == TEncoding::Ansi
                                                        : encoding.kind == TEncoding::Utf8);
}

QByteArray FormLines::EncodedLine(int index, TEncoding encoding) const {
    encoding.bom = false;
    if (SameBytes(encoding))
        return IsReplaced(index) ? *replacedBytes_.constFind(index)
                                 : bytes_.sliced(bytesStart_ + Start(index), OriginalLength(index));
    return EncodeText(LineText(index), encoding);
}

bool FormLines::CanHold(QStringView text) const {
    if (charset_ == SingleByte::Ansi)
        return AnsiCodePage::CanEncode(text);
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

void FormLines::MakeText() {
    text_ = AnsiCodePage::Decode(QByteArrayView(bytes_).sliced(bytesStart_));
    for (auto line = replacedBytes_.cbegin(); line != replacedBytes_.cend(); ++line)
        replacedText_.insert(line.key(), AnsiCodePage::Decode(line.value()));
    bytes_.clear();
    bytesStart_ = 0;
    replacedBytes_.clear();
    singleByte_ = false;
}

void FormLines::ReplaceLine(int index, const QString& text) {
    if (singleByte_ && !CanHold(text))
        MakeText();
    Line& line = lines_[size_t(index)];
    line.replaced = true;
    const bool wasHeader = line.kind == LineToken::Header;
    // Read as a text of one line.
    const auto classify = [&](const auto* units, qsizetype size) {
        FormLines alone;
        alone.Tokenise<false>(units, size);
        const Line& read = alone.lines_.front();
        line.kind = read.kind;
        line.link = index;
        std::copy(std::begin(read.parts), std::end(read.parts), std::begin(line.parts));
        if (read.kind == LineToken::Header || read.kind == LineToken::Inline) {
            line.link = int(headerParts_.size());
            headerParts_.push_back(alone.headerParts_[size_t(read.link)]);
        }
    };
    if (singleByte_) {
        const QByteArray& bytes = *replacedBytes_.insert(index, AnsiCodePage::Encode(text));
        classify(bytes.constData(), bytes.size());
    } else {
        const QString& replaced = *replacedText_.insert(index, text);
        classify(QStringView(replaced).utf16(), replaced.size());
    }
    if (wasHeader != (line.kind == LineToken::Header))
        headersChanged_ = true;
}

QStringList FormLines::ToStringList() const {
    QStringList lines;
    lines.reserve(Count());
    for (int i = 0; i < Count(); ++i)
        lines.append(LineText(i));
    return lines;
}

template <typename Out>
Out FormLines::Joined(bool dropEmpty) const {
    using OutUnit = std::conditional_t<std::is_same_v<Out, QString>, char16_t, char>;
    Out out;
    out.reserve((singleByte_ ? bytes_.size() : text_.size()) + 2 * Count());
    for (int i = 0; i < Count(); ++i) {
        WithLine(i, [&](const auto* units, qsizetype size) {
            // Bytes are joined as bytes, text as text.
            if constexpr (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<decltype(units)>>, OutUnit>) {
                if (dropEmpty && size == 0)
                    return;
                if constexpr (std::is_same_v<Out, QString>)
                    out.append(QStringView(units, size)).append(u"\r\n");
                else
                    out.append(units, size).append("\r\n");
            }
        });
    }
    return out;
}

QString FormLines::JoinCrLf(bool dropEmpty) const {
    return singleByte_ ? AnsiCodePage::Decode(Joined<QByteArray>(dropEmpty)) : Joined<QString>(dropEmpty);
}

QByteArray FormLines::EncodeCrLf(TEncoding encoding) const {
    TEncoding bare = encoding;
    bare.bom = false;
    if (!SameBytes(bare))
        return EncodeText(JoinCrLf(true), encoding);
    return EncodeText(QStringView(), encoding) + Joined<QByteArray>(true);
}
