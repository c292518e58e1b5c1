/*
 * Writes names and log text with their control characters as visible escapes, and turns escaped
 * names back into bytes. EscapeName decodes a name through PathText, so that bytes which are not
 * valid UTF-8 can be picked out and written as hex; UnescapeName reverses it. EscapeControls works
 * on finished text and leaves backslashes alone, so names escaped before are not escaped twice.
 * Both escaping functions return early for plain text.
 */
#include "platform/core/ShownName.h"

#include "platform/core/PathBytes.h"
#include "platform/core/TextEncoding.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// Whether every unit is printable ASCII (0x20 to 0x7E), a tab or a line feed: what most names
// and log lines (which the console gets with their line feed) are, told 8 units at a time.
bool IsPlainAscii(QStringView text) {
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    for (; n - i >= 8; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        // c - 0x20 below 0x5F, unsigned: saturating subtraction of 0x5E leaves zero.
        const __m128i offset = _mm_sub_epi16(units, _mm_set1_epi16(0x20));
        // 0x7F has the offset 0x5F and leaves 1; a control character such as 0x0D wraps to 0xFFED
        // and leaves far more, so neither counts as printable.
        const __m128i printable =
            _mm_cmpeq_epi16(_mm_subs_epu16(offset, _mm_set1_epi16(0x5E)), _mm_setzero_si128());
        const __m128i tabOrFeed = _mm_or_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16(u'\t')),
                                               _mm_cmpeq_epi16(units, _mm_set1_epi16(u'\n')));
        // The mask has a bit for each of the 16 bytes, so 0xFFFF means that all 8 units passed.
        if (_mm_movemask_epi8(_mm_or_si128(printable, tabOrFeed)) != 0xFFFF)
            return false;
    }
#endif
    // The last units, fewer than 8, or the whole text without SSE2. The cast makes units below
    // 0x20 wrap to large values, so one comparison covers both ends.
    for (; i < n; ++i)
        if (char16_t(s[i] - 0x20) >= 0x5F && s[i] != u'\t' && s[i] != u'\n')
            return false;
    return true;
}

void AppendByte(QString& out, uchar byte) {
    out += u"\\x" + QString::number(byte, 16).toUpper().rightJustified(2, u'0');
}

}  // namespace

// A backslash keeps a name off the fast path because it has to be doubled.
QString EscapeName(QByteArrayView name) {
    // Most names are printable ASCII, which shows as it is: a run lists thousands of them.
    if (std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c < 0x7F && c != '\\'; }))
        return QString::fromLatin1(name);
    const QString text = PathText(name);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.utf16()[i];
        if (const int byte = EscapedByteAt(text, i); byte >= 0) {
            AppendByte(out, uchar(byte));
        } else if (c == u'\\') {
            out += QStringLiteral("\\\\");
        } else if (c == u'\t') {
            out += QStringLiteral("\\t");
        } else if (c == u'\r') {
            out += QStringLiteral("\\r");
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (IsControl(c)) {
            // Escaped by its UTF-8 bytes, not its code: U+0085 becomes "\xC2\x85", which
            // UnescapeName turns back into the same two bytes.
            for (const char unit : QString(QChar(c)).toUtf8())
                AppendByte(out, uchar(unit));
        } else {
            out += QChar(c);
        }
    }
    return out;
}

bool UnescapeName(QStringView text, QByteArray& name) {
    // When the result is false, name may hold the part decoded before the bad escape.
    name.clear();
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\')
            continue;
        name += text.sliced(start, i - start).toUtf8();
        if (i + 1 >= text.size())
            return false;
        switch (text[++i].unicode()) {
        case u'\\': name += '\\'; break;
        case u't': name += '\t'; break;
        case u'r': name += '\r'; break;
        case u'n': name += '\n'; break;
        case u'x': {
            bool ok = false;
            // At this point i is on the 'x', so both hex digits, at i + 1 and i + 2, must lie
            // within the text.
            const int byte = i + 2 < text.size() ? text.sliced(i + 1, 2).toInt(&ok, 16) : -1;
            if (!ok || byte < 0)
                return false;
            name += char(byte);
            i += 2;
            break;
        }
        default: return false;
        }
        // Here i is on the last character of the escape; the next run of ordinary text starts
        // after it.
        start = i + 1;
    }
    name += text.sliced(start).toUtf8();
    return true;
}

QString EscapeControls(const QString& text) {
    // Tab and line feed are let through here as in IsPlainAscii. The two must agree, or the fast
    // path would return text that still needs escaping.
    const auto acts = [](QChar c) { return c != u'\t' && c != u'\n' && IsControl(c.unicode()); };
    // Every line of a log comes here.
    if (IsPlainAscii(text) || std::none_of(text.begin(), text.end(), acts))
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (!acts(c)) {
            out += c;
            continue;
        }
        for (const char unit : QString(c).toUtf8())
            AppendByte(out, uchar(unit));
    }
    return out;
}

QString ShownPath(QStringView path) {
    return EscapeName(PathBytes(path));
}
