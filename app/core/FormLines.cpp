#include "core/FormLines.h"

#include "platform/core/AnsiCodePage.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/CharBlock.h"
#include "platform/core/LineBreaks.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

template <typename Unit>
Part TrimmedPart(const Unit* line, int begin, int end) {
    begin = int(CharBlock::FindFirstNonBlank(line, begin, end));
    while (end > begin && IsBlank(line[end - 1]))
        --end;
    return {begin, end};
}

template <char16_t C, typename Unit>
int IndexOf(const Unit* line, int from, int to) {
    const int i = int(CharBlock::FindFirstOf<C>(line, from, to));
    return i < to ? i : -1;
}

// word must be lower case.
template <typename Unit>
bool IsWord(const Unit* line, Part part, QLatin1StringView word) {
    if (part.end - part.begin != word.size())
        return false;
    for (int i = part.begin; i < part.end; ++i)
        if (AsciiCase::ToLower(Unit16(line[i])) != char16_t(word[i - part.begin].unicode()))
            return false;
    return true;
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

// The same for a block of 16 bytes.
quint32 ValueSyntaxMask(const char* s) {
#if defined(__SSE2__)
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i quoteOrParen = _mm_cmpeq_epi8(
        _mm_subs_epu8(_mm_sub_epi8(c, _mm_set1_epi8('\'')), _mm_set1_epi8(2)), _mm_setzero_si128());
    const __m128i lower = _mm_or_si128(c, _mm_set1_epi8(0x20));
    const __m128i braces =
        _mm_or_si128(_mm_cmpeq_epi8(lower, _mm_set1_epi8('{')), _mm_cmpeq_epi8(lower, _mm_set1_epi8('}')));
    const __m128i angles = _mm_cmpeq_epi8(_mm_or_si128(c, _mm_set1_epi8(2)), _mm_set1_epi8('>'));
    return quint32(_mm_movemask_epi8(_mm_or_si128(quoteOrParen, _mm_or_si128(braces, angles))));
#else
    return CharBlock::MaskEachUnit(s, [](char c) { return IsValueSyntax(Unit16(c)); });
#endif
}

// The position of the first quote or bracket in s[from, to), or to. s may be read up to readable:
// most values are shorter than a block, and a block read past their end is cheaper than a test
// per character.
template <typename Unit>
int FirstValueSyntax(const Unit* line, int from, int to, int readable) {
    if (to - from < CharBlock::kSize && readable - from >= CharBlock::kSize) {
        const quint32 mask = ValueSyntaxMask(line + from) & ((quint32(1) << (to - from)) - 1);
        return mask != 0 ? from + std::countr_zero(mask) : to;
    }
    return int(CharBlock::FindFirstWhere(
        line, from, to, [](const Unit* block) { return ValueSyntaxMask(block); },
        [](Unit c) { return IsValueSyntax(Unit16(c)); }));
}

// The brackets a value leaves open, and whether it ends in a '+' that joins the next line.
// Quoted text does not count.
struct ValueScan {
    int depth = 0;  // open "(", "[" and "{"
    int angle = 0;  // "<" minus ">"
    bool endsWithPlus = false;
    int readable = 0;  // how far from the line's start its units may be read

    // part: trimmed.
    template <typename Unit>
    void Scan(const Unit* s, Part part) {
        bool quoted = false;
        for (int i = part.begin;;) {
            i = FirstValueSyntax(s, i, part.end, readable);
            if (i == part.end)
                break;
            const char16_t c = Unit16(s[i++]);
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
        // Outside quotes at the end, the last character is outside them too; parts are trimmed,
        // so it is not a blank.
        endsWithPlus = !quoted && part.end > part.begin && s[part.end - 1] == Unit('+');
    }
};

template <typename Unit>
void ParseHeader(const Unit* line, LineToken& token) {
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
template <typename Unit>
bool MayBeKeyword(const Unit* line, Part word) {
    const char16_t first = Unit16(line[word.begin]) | 0x20;
    return first == u'o' || first == u'i' || first == u'e';
}

// Classifies a line seen on its own into token, which is as default-constructed; scan receives
// what its value leaves open.
template <typename Unit>
void Classify(const Unit* line, int size, int index, ValueScan& scan, LineToken& token) {
    token.trimmed = TrimmedPart(line, 0, size);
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

    template <typename Unit>
    void Add(const Unit* line, int size, int readable) {
        const int i = int(tokens_.size());
        LineToken& token = tokens_.emplace_back();
        if (continued_ >= 0) {
            token.kind = LineToken::Continuation;
            token.trimmed = TrimmedPart(line, 0, size);
            token.owner = continued_;
            tokens_[size_t(continued_)].valueLast = i;
            ValueScan scan{depth_};
            scan.readable = readable;
            scan.Scan(line, token.trimmed);
            depth_ = scan.depth;
            if (depth_ == 0 && !scan.endsWithPlus)
                continued_ = -1;
            return;
        }
        ValueScan scan;
        scan.readable = readable;
        Classify(line, size, i, scan, token);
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

void FormLines::Clear() {
    text_.clear();
    bytes_.clear();
    bytesStart_ = 0;
    spans_.clear();
    tokens_.clear();
    headers_.clear();
    headersChanged_ = false;
    replacedText_.clear();
    replacedBytes_.clear();
}

template <typename Unit>
void FormLines::Tokenise(const Unit* units, qsizetype size) {
    // Lines are split and tokenised in one pass, while the line is in the cache. Typical forms
    // average some 40 characters a line.
    const qsizetype expectedLines = size / 40 + 1;
    spans_.reserve(size_t(expectedLines));
    tokens_.reserve(size_t(expectedLines));
    LineTokeniser tokeniser(tokens_, headers_);
    ForEachLineSpanOf(units, size, [&](qsizetype start, qsizetype length) {
        spans_.push_back({start, int(length), false});
        // A value scan may read on into the lines after, up to the end of the text.
        tokeniser.Add(units + start, int(length), int(std::min<qsizetype>(size - start, INT_MAX)));
    });
}

void FormLines::SetText(QString text) {
    Clear();
    singleByte_ = false;
    text_ = std::move(text);
    Tokenise(QStringView(text_).utf16(), text_.size());
}

void FormLines::SetBytes(QByteArray bytes, qsizetype start, SingleByte charset) {
    Clear();
    singleByte_ = true;
    charset_ = charset;
    bytes_ = std::move(bytes);
    bytesStart_ = start;
    Tokenise(bytes_.constData() + start, bytes_.size() - start);
}

void FormLines::SetLines(const QStringList& lines) {
    SetText(lines.join(u'\n') + (lines.isEmpty() ? QString() : QStringLiteral("\n")));
}

template <typename F>
decltype(auto) FormLines::WithLine(int index, F f) const {
    const Span& span = spans_[size_t(index)];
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
    const LineToken::Part p = tokens_[size_t(index)].parts[part];
    return WithLine(index, [p](const auto* units, qsizetype) { return TextOf(units + p.begin, p.end - p.begin); });
}

bool FormLines::PartMatches(int index, int part, const TMask& mask) const {
    const LineToken::Part p = tokens_[size_t(index)].parts[part];
    return WithLine(index, [&](const auto* units, qsizetype) {
        return MaskMatches(mask, units + p.begin, p.end - p.begin);
    });
}

bool FormLines::PartIs(int index, int part, QLatin1StringView word) const {
    const LineToken::Part p = tokens_[size_t(index)].parts[part];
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
    spans_[size_t(index)].replaced = true;
    const bool wasHeader = tokens_[size_t(index)].kind == LineToken::Header;
    LineToken& token = tokens_[size_t(index)];
    token = LineToken();
    ValueScan ignored;
    if (singleByte_) {
        const QByteArray& bytes = *replacedBytes_.insert(index, AnsiCodePage::Encode(text));
        Classify(bytes.constData(), int(bytes.size()), index, ignored, token);
    } else {
        const QString& line = *replacedText_.insert(index, text);
        Classify(QStringView(line).utf16(), int(line.size()), index, ignored, token);
    }
    if (wasHeader != (token.kind == LineToken::Header))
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
