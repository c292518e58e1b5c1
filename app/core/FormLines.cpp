#include "FormLines.h"

#include "AsciiCase.h"
#include "CharBlock.h"
#include "LineBreaks.h"

#include <algorithm>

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

// The position of the first quote or bracket in s[from, to), or to.
int FirstValueSyntax(const char16_t* s, int from, int to) {
    return int(CharBlock::FindFirst<u'\'', u'(', u')', u'[', u']', u'{', u'}', u'<', u'>'>(s, from, to));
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

// Classifies a line seen on its own; scan receives what its value leaves open.
LineToken Classify(QStringView line, int index, ValueScan& scan) {
    LineToken token;
    token.trimmed = TrimmedPart(line, 0, int(line.size()));
    token.valueLast = index;
    const Part w = token.trimmed;
    if (w.begin == w.end)
        return token;
    const int space = IndexOf<u' '>(line, w.begin, w.end);
    const Part firstWord{w.begin, space < 0 ? w.end : space};
    if (IsWord(line, firstWord, QLatin1StringView("object")) ||
        IsWord(line, firstWord, QLatin1StringView("inherited"))) {
        token.kind = LineToken::Header;
        ParseHeader(line, token);
    } else if (IsWord(line, w, QLatin1StringView("end"))) {
        token.kind = LineToken::End;
    } else if (const int eq = IndexOf<u'='>(line, w.begin, w.end); eq >= 0) {
        token.kind = LineToken::Property;
        token.parts[0] = TrimmedPart(line, w.begin, eq);
        token.parts[1] = TrimmedPart(line, eq + 1, w.end);
        scan.Scan(line, token.parts[1]);
        // Nothing after "=": the value starts on the next line.
        if (token.parts[1].begin == token.parts[1].end)
            scan.endsWithPlus = true;
    } else if (IsWord(line, firstWord, QLatin1StringView("inline"))) {
        // Not a header of the design's rules, which never match inline frames; only the exact
        // object scope counts it.
        token.kind = LineToken::Inline;
        ParseHeader(line, token);
        scan.Scan(line, w);
    } else {
        token.kind = IsWord(line, firstWord, QLatin1StringView("item")) ? LineToken::Item : LineToken::Other;
        scan.Scan(line, w);
    }
    return token;
}

}  // namespace

void FormLines::SetText(QString text) {
    text_ = std::move(text);
    spans_.clear();
    replaced_.clear();
    ForEachLineSpan(text_, [this](qsizetype start, qsizetype length) {
        spans_.push_back({start, int(length), false});
    });
    Tokenise();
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

void FormLines::Tokenise() {
    tokens_.assign(spans_.size(), LineToken());
    headers_.clear();
    headersChanged_ = false;
    int continued = -1;  // the property whose value goes on in the next line
    int depth = 0;
    std::vector<int> openCollections;
    for (int i = 0; i < Count(); ++i) {
        const QStringView line = Original(i);
        LineToken& token = tokens_[size_t(i)];
        if (continued >= 0) {
            token.kind = LineToken::Continuation;
            token.trimmed = TrimmedPart(line, 0, int(line.size()));
            token.owner = continued;
            tokens_[size_t(continued)].valueLast = i;
            ValueScan scan{depth};
            scan.Scan(line, token.trimmed);
            depth = scan.depth;
            if (depth == 0 && !scan.endsWithPlus)
                continued = -1;
            continue;
        }
        ValueScan scan;
        token = Classify(line, i, scan);
        if (token.kind == LineToken::Header)
            headers_.push_back(i);
        if (token.kind == LineToken::Property) {
            if (scan.depth > 0 || scan.endsWithPlus) {
                continued = i;
                depth = scan.depth;
            }
            if (scan.angle > 0)
                openCollections.push_back(i);
        } else if (scan.angle < 0 && !openCollections.empty()) {
            tokens_[size_t(openCollections.back())].valueLast = i;
            openCollections.pop_back();
        }
    }
}

void FormLines::ReplaceLine(int index, const QString& text) {
    replaced_.insert(index, text);
    spans_[size_t(index)].replaced = true;
    ValueScan ignored;
    const bool wasHeader = tokens_[size_t(index)].kind == LineToken::Header;
    tokens_[size_t(index)] = Classify(text, index, ignored);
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
