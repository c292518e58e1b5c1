#pragma once

#include <QStringView>

#include <algorithm>

namespace LineBreaks {

// Texts are searched in blocks of this many characters: the search of a whole block has no
// early exit, so it vectorises, and it finds the first line break in one go.
constexpr int kBlock = 32;

// The position of the first CR or LF in the block, or kBlock.
inline int FirstInBlock(const char16_t* s) {
    short first = kBlock;
    for (short k = 0; k < kBlock; ++k) {
        const bool lineBreak = (s[k] == u'\n') | (s[k] == u'\r');
        first = std::min<short>(first, lineBreak ? k : short(kBlock));
    }
    return first;
}

}  // namespace LineBreaks

// Calls addLine(start, length) for each line of text; lines end at CR LF, LF or CR, and a final
// line break adds no empty line.
template <typename AddLine>
void ForEachLineSpan(QStringView text, AddLine addLine) {
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n;) {
        if (n - i >= LineBreaks::kBlock) {
            const int offset = LineBreaks::FirstInBlock(s + i);
            i += offset;
            if (offset == LineBreaks::kBlock)
                continue;
        } else if (s[i] != u'\r' && s[i] != u'\n') {
            ++i;
            continue;
        }
        addLine(start, i - start);
        if (s[i] == u'\r' && i + 1 < n && s[i + 1] == u'\n')
            ++i;
        start = ++i;
    }
    if (start < n)
        addLine(start, n - start);
}

// The same, calling f with the text of each line.
template <typename F>
void ForEachTextLine(QStringView text, F f) {
    ForEachLineSpan(text, [&](qsizetype start, qsizetype length) { f(text.sliced(start, length)); });
}
