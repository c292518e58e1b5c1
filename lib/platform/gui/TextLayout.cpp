/*
 * Breaks text into drawable lines and measures them. LayoutText first resolves the '&' prefixes,
 * then cuts the result into paragraphs, wraps those where asked and last shortens lines that are
 * too wide. Line spans and underline positions are offsets into the same resolved string until a
 * line is built, when the underlines become relative to that line. Wrapping, shortening and the
 * final width all use TextLineWidth, so they agree on tabs.
 */
#include "platform/gui/TextLayout.h"

namespace {

const QString kEllipsis = QStringLiteral("...");

struct PrefixedText {
    QString text;
    QVector<int> underlined;
};

// "&File" gives "File" with index 0 underlined; "a&&b" gives "a&b" with nothing underlined.
PrefixedText ResolvePrefixes(QStringView text) {
    PrefixedText result;
    result.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            result.text += text[i];
            continue;
        }
        if (++i == text.size())
            break;  // a lone '&' at the end shows nothing
        if (text[i] != u'&')
            result.underlined.append(int(result.text.size()));
        result.text += text[i];
    }
    return result;
}

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// [start, end) slices of a paragraph.
struct Span {
    qsizetype start;
    qsizetype end;
};

// Greedy breaking at blanks; blanks at a break belong to neither line.
QVector<Span> BreakParagraph(QStringView paragraph, int maxWidth, const QFontMetrics& metrics,
                             bool expandTabs) {
    QVector<Span> spans;
    const qsizetype size = paragraph.size();
    qsizetype start = 0;
    // fitEnd is the end of the last word that fits. With room for "aa bb", the text "aa bb cc"
    // gives {0, 5} and {6, 8}: the next line starts after the blanks behind fitEnd.
    while (true) {
        qsizetype fitEnd = -1;
        qsizetype pos = start;
        while (pos < size) {
            qsizetype wordStart = pos;
            while (wordStart < size && IsBlank(paragraph[wordStart]))
                ++wordStart;
            qsizetype wordEnd = wordStart;
            while (wordEnd < size && !IsBlank(paragraph[wordEnd]))
                ++wordEnd;
            if (wordEnd == wordStart)
                break;  // only blanks remain
            // Measured from the start of the line, not word by word, because a tab's width depends
            // on where it stands.
            const bool fits =
                TextLineWidth(paragraph.sliced(start, wordEnd - start), metrics, expandTabs) <= maxWidth;
            if (!fits && fitEnd >= 0)
                break;
            // A first word that is too wide is taken all the same; otherwise start would never
            // advance.
            fitEnd = wordEnd;
            pos = wordEnd;
            if (!fits)
                break;
        }
        // An empty or blank paragraph still yields one empty line.
        if (fitEnd < 0)
            fitEnd = start;
        spans.append({start, fitEnd});
        qsizetype next = fitEnd;
        while (next < size && IsBlank(paragraph[next]))
            ++next;
        if (next >= size)
            break;
        start = next;
    }
    return spans;
}

// A carriage return directly followed by a line feed is one break. There is one more paragraph
// than breaks, so empty text gives one empty span and a closing break an empty last one.
QVector<Span> SplitParagraphs(QStringView text) {
    QVector<Span> spans;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        spans.append({start, i});
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    spans.append({start, text.size()});
    return spans;
}

// The longest start of line that fits with "..." appended. A longer start is never narrower, so
// the length is searched by halves: a long cell costs a few measurements, not one per character.
QString Elide(const QString& line, int maxWidth, const QFontMetrics& metrics, bool expandTabs) {
    const auto fits = [&](qsizetype keep) {
        return TextLineWidth(QString(line.left(keep) + kEllipsis), metrics, expandTabs) <= maxWidth;
    };
    qsizetype low = 0;  // fits, or nothing fits at all
    qsizetype high = line.size();
    while (low < high) {
        // Rounded up so that either branch narrows the range: low = 3 and high = 4 give 4, while
        // rounding down would give 3 again and again.
        const qsizetype middle = low + (high - low + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    // Where not even the dots fit, they are returned alone, wider than maxWidth.
    return line.left(low) + kEllipsis;
}

}  // namespace

int TextLineWidth(QStringView line, const QFontMetrics& metrics, bool expandTabs,
                  const std::function<void(int x, const QString& piece)>& piece) {
    const int tab = 8 * std::max(metrics.averageCharWidth(), 1);
    int x = 0;
    qsizetype start = 0;
    // Runs one step past the end, so that the last part is handled like those before a tab.
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i < line.size() && !(expandTabs && line[i] == u'\t'))
            continue;
        const QString part = line.sliced(start, i - start).toString();
        if (piece)
            piece(x, part);
        x += metrics.horizontalAdvance(part);
        // A tab moves on even from an exact stop: with tab = 48, x = 30 goes to 48 and x = 48 to
        // 96.
        if (i < line.size())
            x = (x / tab + 1) * tab;
        start = i + 1;
    }
    return x;
}

QVector<TTextLine> LayoutText(QStringView text, TTextFormats format, int maxWidth,
                              const QFontMetrics& metrics) {
    const PrefixedText prefixed =
        format.testFlag(tfNoPrefix) ? PrefixedText{text.toString(), {}} : ResolvePrefixes(text);
    const QStringView shown(prefixed.text);
    const bool expandTabs = format.testFlag(tfExpandTabs);

    QVector<Span> lineSpans;
    // With tfSingleLine line breaks stay in the text as ordinary characters, and tfWordBreak has
    // no effect below.
    const QVector<Span> paragraphs =
        format.testFlag(tfSingleLine) ? QVector<Span>{{0, shown.size()}} : SplitParagraphs(shown);
    for (const Span& paragraph : paragraphs) {
        if (!format.testFlag(tfWordBreak) || format.testFlag(tfSingleLine)) {
            lineSpans.append(paragraph);
            continue;
        }
        const QStringView part = shown.sliced(paragraph.start, paragraph.end - paragraph.start);
        for (const Span& span : BreakParagraph(part, maxWidth, metrics, expandTabs))
            lineSpans.append({paragraph.start + span.start, paragraph.start + span.end});
    }

    QVector<TTextLine> lines;
    lines.reserve(lineSpans.size());
    for (const Span& span : lineSpans) {
        TTextLine line;
        line.text = shown.sliced(span.start, span.end - span.start).toString();
        line.width = TextLineWidth(line.text, metrics, expandTabs);
        qsizetype visible = line.text.size();
        if (format.testFlag(tfEndEllipsis) && line.width > maxWidth) {
            line.text = Elide(line.text, maxWidth, metrics, expandTabs);
            line.width = TextLineWidth(line.text, metrics, expandTabs);
            // Underlines on cut characters are dropped and none falls on the dots: 4 characters
            // kept make a text of 7, and visible is 4.
            visible = line.text.size() - kEllipsis.size();
        }
        for (int index : prefixed.underlined) {
            if (index >= span.start && index < span.start + visible)
                line.underlined.append(int(index - span.start));
        }
        lines.append(line);
    }
    return lines;
}
