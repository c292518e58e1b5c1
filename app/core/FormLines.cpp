#include "core/FormLines.h"

#include "platform/core/AsciiCase.h"
#include "platform/core/CharBlock.h"
#include "platform/core/LineBreaks.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using Part = LineToken::Part;

bool IsBlank(QChar c) {
    return c.unicode() <= 32;
}

Part TrimmedPart(QStringView line, int begin, int end) {
    while (begin < end && IsBlank(line[begin]))
        ++begin;
    while (end > begin && IsBlank(line[end - 1]))
        --end;
    return {begin, end};
}

template <char16_t C>
int IndexOf(QStringView line, int from, int to) {
    const int i = int(CharBlock::FindFirst<C>(line.utf16(), from, to));
    return i < to ? i : -1;
}

bool IsWord(QStringView line, Part part, QLatin1StringView word) {
    return AsciiCase::Equals(line.sliced(part.begin, part.end - part.begin), word);
}

// Quotes and brackets: "'", "(", ")", "[", "]", "{", "}", "<", ">".
bool IsValueSyntax(char16_t c) {
    return char16_t(c - u'\'') <= 2 || (c | 0x20) == u'{' || (c | 0x20) == u'}' || (c | 2) == u'>';
}

// The same for a block of characters: bit k for s[k]. Values are mostly long runs of hex digits,
// so this test is the inner loop of reading a form.
quint32 ValueSyntaxMask(const char16_t* s) {
#if defined(__SSE2__)
    const auto half = [](__m128i c) {
        // c - "'" <= 2 unsigned: the saturating subtraction of 2 leaves zero.
        const __m128i quoteOrParen = _mm_cmpeq_epi16(
            _mm_subs_epu16(_mm_sub_epi16(c, _mm_set1_epi16('\'')), _mm_set1_epi16(2)), _mm_setzero_si128());
        const __m128i lower = _mm_or_si128(c, _mm_set1_epi16(0x20));
        const __m128i braces = _mm_or_si128(_mm_cmpeq_epi16(lower, _mm_set1_epi16('{')),
                                            _mm_cmpeq_epi16(lower, _mm_set1_epi16('}')));
        const __m128i angles = _mm_cmpeq_epi16(_mm_or_si128(c, _mm_set1_epi16(2)), _mm_set1_epi16('>'));
        return _mm_or_si128(quoteOrParen, _mm_or_si128(braces, angles));
    };
    const __m128i low = half(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)));
    const __m128i high = half(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8)));
    return quint32(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
#else
    return CharBlock::MaskEachUnit(s, IsValueSyntax);
#endif
}

// The position of the first quote or bracket in s[from, to), or to.
int FirstValueSyntax(const char16_t* s, int from, int to) {
    return int(CharBlock::FindFirstWhere(s, from, to, ValueSyntaxMask, IsValueSyntax));
}

// The brackets a value leaves open, and whether it ends in a '+' that joins the next line.
// Quoted text does not count.
struct ValueScan {
    int depth = 0;  // open "(", "[" and "{"
    int angle = 0;  // "<" minus ">"
    bool endsWithPlus = false;

    void Scan(QStringView line, Part part) {
        const char16_t* s = line.utf16();
        bool quoted = false;
        for (int i = part.begin;;) {
            i = FirstValueSyntax(s, i, part.end);
            if (i == part.end)
                break;
            const char16_t c = s[i++];
            if (c == u'\'') {
                quoted = !quoted;
                continue;
            }
            if (quoted)
                continue;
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
        // Outside quotes at the end, the last non-blank character is outside them too.
        int last = part.end - 1;
        while (last >= part.begin && IsBlank(s[last]))
            --last;
        endsWithPlus = !quoted && last >= part.begin && s[last] == u'+';
    }
};

void ParseHeader(QStringView line, LineToken& token) {
    const Part w = token.trimmed;
    const int space = IndexOf<u' '>(line, w.begin, w.end);
    token.parts[0] = TrimmedPart(line, w.begin, space < 0 ? w.end : space);
    const int restBegin = space < 0 ? w.end : space + 1;
    const int colon = IndexOf<u':'>(line, restBegin, w.end);
    if (colon < 0) {
        token.parts[1] = TrimmedPart(line, restBegin, w.end);
        token.parts[2] = token.parts[3] = {w.end, w.end};
        return;
    }
    token.parts[1] = TrimmedPart(line, restBegin, colon);
    const Part classAndRest = TrimmedPart(line, colon + 1, w.end);
    const int classEnd = IndexOf<u' '>(line, classAndRest.begin, classAndRest.end);
    if (classEnd < 0) {
        token.parts[2] = classAndRest;
        token.parts[3] = {classAndRest.end, classAndRest.end};
    } else {
        token.parts[2] = TrimmedPart(line, classAndRest.begin, classEnd);
        token.parts[3] = {classEnd + 1, classAndRest.end};
    }
}

// Whether the word may be one of the keywords "object", "inherited", "inline", "item" and "end"
// (any case), told by its first letter: most lines are properties and skip the comparisons.
bool MayBeKeyword(QStringView line, Part word) {
    const char16_t first = line[word.begin].unicode() | 0x20;
    return first == u'o' || first == u'i' || first == u'e';
}

// Classifies a line seen on its own into token, which is as default-constructed; scan receives
// what its value leaves open.
void Classify(QStringView line, int index, ValueScan& scan, LineToken& token) {
    token.trimmed = TrimmedPart(line, 0, int(line.size()));
    token.valueLast = index;
    const Part w = token.trimmed;
    if (w.begin == w.end)
        return;
    Part firstWord{w.begin, w.begin};
    const bool keyword = MayBeKeyword(line, w);
    if (keyword) {
        const int space = IndexOf<u' '>(line, w.begin, w.end);
        firstWord.end = space < 0 ? w.end : space;
    }
    if (keyword && (IsWord(line, firstWord, QLatin1StringView("object")) ||
                    IsWord(line, firstWord, QLatin1StringView("inherited")))) {
        token.kind = LineToken::Header;
        ParseHeader(line, token);
    } else if (keyword && IsWord(line, w, QLatin1StringView("end"))) {
        token.kind = LineToken::End;
    } else if (const int eq = IndexOf<u'='>(line, w.begin, w.end); eq >= 0) {
        token.kind = LineToken::Property;
        token.parts[0] = TrimmedPart(line, w.begin, eq);
        token.parts[1] = TrimmedPart(line, eq + 1, w.end);
        scan.Scan(line, token.parts[1]);
        // Nothing after "=": the value starts on the next line.
        if (token.parts[1].begin == token.parts[1].end)
            scan.endsWithPlus = true;
    } else if (keyword && IsWord(line, firstWord, QLatin1StringView("inline"))) {
        // Not a header for the first-end scope, whose rules never match inline frames; only the
        // exact object scope counts it.
        token.kind = LineToken::Inline;
        ParseHeader(line, token);
        scan.Scan(line, w);
    } else {
        token.kind = keyword && IsWord(line, firstWord, QLatin1StringView("item")) ? LineToken::Item
                                                                                   : LineToken::Other;
        scan.Scan(line, w);
    }
}

// Works out the tokens of a form's lines one after the other, carrying from line to line what
// a value leaves open.
class LineTokeniser {
public:
    LineTokeniser(std::vector<LineToken>& tokens, std::vector<int>& headers)
        : tokens_(tokens), headers_(headers) {}

    void Add(QStringView line) {
        const int i = int(tokens_.size());
        LineToken& token = tokens_.emplace_back();
        if (continued_ >= 0) {
            token.kind = LineToken::Continuation;
            token.trimmed = TrimmedPart(line, 0, int(line.size()));
            token.owner = continued_;
            tokens_[size_t(continued_)].valueLast = i;
            ValueScan scan{depth_};
            scan.Scan(line, token.trimmed);
            depth_ = scan.depth;
            if (depth_ == 0 && !scan.endsWithPlus)
                continued_ = -1;
            return;
        }
        ValueScan scan;
        Classify(line, i, scan, token);
        if (token.kind == LineToken::Header)
            headers_.push_back(i);
        if (token.kind == LineToken::Property) {
            if (scan.depth > 0 || scan.endsWithPlus) {
                continued_ = i;
                depth_ = scan.depth;
            }
            if (scan.angle > 0)
                openCollections_.push_back(i);
        } else if (scan.angle < 0 && !openCollections_.empty()) {
            tokens_[size_t(openCollections_.back())].valueLast = i;
            openCollections_.pop_back();
        }
    }

private:
    std::vector<LineToken>& tokens_;
    std::vector<int>& headers_;
    int continued_ = -1;  // the property whose value goes on in the next line
    int depth_ = 0;
    std::vector<int> openCollections_;
};

}  // namespace

void FormLines::SetText(QString text) {
    text_ = std::move(text);
    spans_.clear();
    tokens_.clear();
    headers_.clear();
    headersChanged_ = false;
    replaced_.clear();
    // Lines are split and tokenised in one pass, while the line is in the cache. Typical forms
    // average some 40 characters a line.
    const qsizetype expectedLines = text_.size() / 40 + 1;
    spans_.reserve(size_t(expectedLines));
    tokens_.reserve(size_t(expectedLines));
    LineTokeniser tokeniser(tokens_, headers_);
    const QStringView all(text_);
    ForEachLineSpan(all, [&](qsizetype start, qsizetype length) {
        spans_.push_back({start, int(length), false});
        tokeniser.Add(all.sliced(start, length));
    });
}

void FormLines::SetLines(const QStringList& lines) {
    SetText(lines.join(u'\n') + (lines.isEmpty() ? QString() : QStringLiteral("\n")));
}

QStringView FormLines::Original(int index) const {
    const Span& span = spans_[size_t(index)];
    return QStringView(text_).sliced(span.start, span.length);
}

QStringView FormLines::Line(int index) const {
    if (spans_[size_t(index)].replaced)
        return *replaced_.constFind(index);
    return Original(index);
}

QStringView FormLines::Part(int index, int part) const {
    const LineToken::Part p = tokens_[size_t(index)].parts[part];
    return Line(index).sliced(p.begin, p.end - p.begin);
}

void FormLines::ReplaceLine(int index, const QString& text) {
    replaced_.insert(index, text);
    spans_[size_t(index)].replaced = true;
    ValueScan ignored;
    const bool wasHeader = tokens_[size_t(index)].kind == LineToken::Header;
    tokens_[size_t(index)] = LineToken();
    Classify(text, index, ignored, tokens_[size_t(index)]);
    if (wasHeader != (tokens_[size_t(index)].kind == LineToken::Header))
        headersChanged_ = true;
}

QStringList FormLines::ToStringList() const {
    QStringList lines;
    lines.reserve(Count());
    for (int i = 0; i < Count(); ++i)
        lines.append(Line(i).toString());
    return lines;
}

QString FormLines::JoinCrLf(bool dropEmpty) const {
    QString out;
    out.reserve(text_.size() + 2 * Count());
    for (int i = 0; i < Count(); ++i) {
        const QStringView line = Line(i);
        if (dropEmpty && line.isEmpty())
            continue;
        out += line;
        out += u"\r\n";
    }
    return out;
}
