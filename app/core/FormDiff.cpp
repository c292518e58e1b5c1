#include "core/FormDiff.h"

#include "core/UnifiedDiff.h"
#include "platform/core/AnsiCodePage.h"
#include "platform/core/CharBlock.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace {

// A line of the old bytes: its text [start, textEnd) and its line break [textEnd, end).
struct ByteLine {
    qsizetype start;
    qsizetype textEnd;
    qsizetype end;
};

// Splits at CR LF, LF and CR, as form lines are split; a final line break adds no empty line.
std::vector<ByteLine> SplitLines(QByteArrayView bytes) {
    std::vector<ByteLine> lines;
    const qsizetype n = bytes.size();
    lines.reserve(size_t(n / 32 + 1));  // forms average some 40 bytes a line
    qsizetype start = 0;
    for (qsizetype i = 0; (i = CharBlock::FindFirstByte<'\r', '\n'>(bytes.data(), i, n)) < n; ++i) {
        const char c = bytes[i];
        const qsizetype textEnd = i;
        if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            ++i;
        lines.push_back({start, textEnd, i + 1});
        start = i + 1;
    }
    if (start < n)
        lines.push_back({start, n, n});
    return lines;
}

// Bytes kept for views of them: copied into blocks that never grow past what they reserved, so
// the views stay valid, a few allocations for a whole form.
class NewSide {
public:
    QByteArrayView Keep(QByteArrayView bytes, QByteArrayView more = {}) {
        const qsizetype size = bytes.size() + more.size();
        if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < size)
            blocks_.emplace_back().reserve(std::max(size, kBlockBytes));
        QByteArray& block = blocks_.back();
        const qsizetype start = block.size();
        block.append(bytes).append(more);
        return QByteArrayView(block).sliced(start);
    }

private:
    static constexpr qsizetype kBlockBytes = 64 << 10;
    std::deque<QByteArray> blocks_;
};

QByteArray Commented(const QByteArray& text) {
    QByteArray out;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        end = end < 0 ? text.size() : end + 1;
        out += "# " + QByteArrayView(text).sliced(start, end - start);
        start = end;
    }
    return out;
}

}  // namespace

FormDiff DiffForm(QByteArrayView bytes, TEncoding encoding, const FormLines& lines) {
    FormDiff diff;
    const bool utf16 = encoding.kind == TEncoding::Utf16LE || encoding.kind == TEncoding::Utf16BE;
    diff.appliesToFile = !utf16;
    diff.textEncoding = encoding.kind == TEncoding::Ansi ? TEncoding::ANSI() : TEncoding::UTF8(false);
    // The old lines: the bytes after the byte-order mark, or the UTF-8 of a UTF-16 text.
    QByteArray utf8OfUtf16;
    if (utf16)
        utf8OfUtf16 = EncodeText(DecodeText(bytes, encoding).text, diff.textEncoding);
    const QByteArrayView oldView =
        utf16 ? QByteArrayView(utf8OfUtf16) : bytes.sliced(EncodeText(QStringView(), encoding).size());
    // An ANSI or plain ASCII form's lines stand in its bytes where they stand in its text, a byte
    // for each character, so they need no second search of bytes long out of the cache.
    const bool sameOffsets = encoding.kind == TEncoding::Ansi || lines.IsSingleByte();
    const std::vector<ByteLine> split = sameOffsets ? std::vector<ByteLine>() : SplitLines(oldView);
    const size_t count = size_t(lines.Count());
    Q_ASSERT(sameOffsets || split.size() == count);
    const auto lineAt = [&](size_t i) -> ByteLine {
        if (!sameOffsets)
            return split[i];
        const int k = int(i);
        const qsizetype start = lines.Start(k);
        return {start, start + lines.OriginalLength(k), i + 1 < count ? lines.Start(k + 1) : oldView.size()};
    };
    // A line break of two bytes is CR LF; of one, a lone CR or LF.
    const auto endsInLoneCr = [&](const ByteLine& line) {
        return line.end - line.textEnd == 1 && oldView[line.textEnd] == '\r';
    };
    // A UTF-8 form's byte-order mark stands before its first line on both sides: the old first
    // line, and the first line the run writes, which is another one when the first lines go.
    const QByteArrayView bom = utf16 ? QByteArrayView() : bytes.first(bytes.size() - oldView.size());
    bool bomToPlace = !bom.isEmpty();

    // The new side of a line: left out when empty; otherwise its text (its old bytes unless it
    // was rewritten, in the same encoding) ending in CR LF. Most lines keep text and line end;
    // only the others get bytes of their own, kept where the views of the diff find them.
    NewSide written;
    QByteArray scratch;  // the new side of the lines in hand
    const auto unchanged = [&](size_t i) {
        const ByteLine line = lineAt(i);
        return !lines.IsReplaced(int(i)) && line.textEnd > line.start && line.end - line.textEnd == 2;
    };
    const auto appendNew = [&](QByteArray& out, size_t i) {
        if (lines.IsEmptyLine(int(i)))
            return;
        const ByteLine line = lineAt(i);
        if (lines.IsReplaced(int(i)))
            out += lines.EncodedLine(int(i), diff.textEncoding);
        else
            out += oldView.sliced(line.start, line.textEnd - line.start);
        out += "\r\n";
    };

    // A patch tool knows only LF as a line end: old lines that end in a lone CR are one line
    // with the lines up to the next LF. Such a line is the same on both sides, or taken out and
    // replaced by what the run writes for the lines it holds.
    // The lines of text, each up to and with its LF.
    const auto forEachLine = [](QByteArrayView text, const auto& take) {
        for (qsizetype start = 0; start < text.size();) {
            qsizetype end = text.indexOf('\n', start);
            end = end < 0 ? text.size() : end + 1;
            take(text.sliced(start, end - start));
            start = end;
        }
    };
    UnifiedDiff unified;
    for (size_t first = 0; first < count;) {
        size_t last = first;
        while (last + 1 < count &&
               (endsInLoneCr(lineAt(last)) || (bomToPlace && lines.IsEmptyLine(int(last)))))
            ++last;
        const qsizetype beforeStart = lineAt(first).start;
        QByteArrayView before = oldView.sliced(beforeStart, lineAt(last).end - beforeStart);
        const ByteLine firstLine = lineAt(first);
        if (first == last && unchanged(first) && !bomToPlace) {
            // Most lines: a run of them the same on both sides.
            size_t end = first + 1;
            while (end < count && unchanged(end))
                ++end;
            unified.SameLines(end - first, [&](size_t k) {
                const ByteLine same = lineAt(first + k);
                return oldView.sliced(same.start, same.end - same.start);
            });
            last = end - 1;
        } else if (first == last && !bomToPlace && !lines.IsReplaced(int(first)) &&
                   firstLine.textEnd > firstLine.start && firstLine.end - firstLine.textEnd == 1 &&
                   oldView[firstLine.textEnd] == '\n') {
            // A line that only gets CR LF for its LF, as every line of a form with LF line ends.
            unified.Removed(before);
            unified.Added(written.Keep(before.first(before.size() - 1), "\r\n"));
        } else {
            // Built where it is reused, and kept only when it differs from the old side.
            scratch.resize(0);
            if (bomToPlace) {
                before = written.Keep(bom, before);
                scratch += bom;
                bomToPlace = false;
            }
            for (size_t i = first; i <= last; ++i)
                appendNew(scratch, i);
            if (before == scratch) {
                forEachLine(before, [&](QByteArrayView line) { unified.Same(line); });
            } else {
                forEachLine(before, [&](QByteArrayView line) { unified.Removed(line); });
                forEachLine(written.Keep(scratch), [&](QByteArrayView line) { unified.Added(line); });
            }
        }
        first = last + 1;
    }
    diff.hunks = unified.Hunks();
    return diff;
}

void FormDiff::WritePatchSection(const QByteArray& path,
                                 const std::function<void(QByteArrayView)>& write) const {
    const QByteArray headers =
        "--- " + DiffHeaderPath("a/" + path) + "\n+++ " + DiffHeaderPath("b/" + path) + '\n';
    if (appliesToFile) {
        // The hunks as they are: a form whose every line changed has hunks as large as itself.
        write(headers);
        write(hunks);
        return;
    }
    const QByteArrayView shown =
        binaryForm ? QByteArrayView(" is a binary form file: its changes are shown in its text form")
                   : QByteArrayView(" is UTF-16 text: its changes are shown in UTF-8");
    const QByteArray commented = "# " + DiffHeaderPath("a/" + path) + shown +
                                 " and commented out, as patch tools cannot apply them.\n" +
                                 Commented(headers + hunks);
    write(commented);
}

QByteArray FormDiff::PatchSection(const QByteArray& path) const {
    QByteArray section;
    WritePatchSection(path, [&section](QByteArrayView bytes) { section += bytes; });
    return section;
}

QString FormDiff::Text() const {
    return DecodeText(hunks, textEncoding).text;
}

QByteArray DiffHeaderPath(const QByteArray& path) {
    bool quote = false;
    for (const char c : path)
        quote = quote || c == '"' || c == '\\' || uchar(c) < 0x20 || c == 0x7F;
    if (!quote)
        return path.contains(' ') ? path + '\t' : path;
    QByteArray out = "\"";
    for (const char c : path) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default:
            if (uchar(c) < 0x20 || c == 0x7F)
                out += '\\' + QByteArray::number(uchar(c), 8).rightJustified(3, '0');
            else
                out += c;
        }
    }
    return out + '"';
}
