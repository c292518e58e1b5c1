#pragma once

#include "platform/core/CharBlock.h"

#include <QStringView>

// Calls addLine(start, length) for each line of the n units at s (UTF-16 or single-byte text);
// lines end at CR LF, LF or CR, and a final line break adds no empty line.
template <typename Unit, typename AddLine>
void ForEachLineSpanOf(const Unit* s, qsizetype n, AddLine addLine) {
    qsizetype start = 0;
    for (qsizetype i = CharBlock::FindFirstOf<u'\n', u'\r'>(s, 0, n); i < n;
         i = CharBlock::FindFirstOf<u'\n', u'\r'>(s, start, n)) {
        addLine(start, i - start);
        if (s[i] == Unit('\r') && i + 1 < n && s[i + 1] == Unit('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        addLine(start, n - start);
}

template <typename AddLine>
void ForEachLineSpan(QStringView text, AddLine addLine) {
    ForEachLineSpanOf(text.utf16(), text.size(), addLine);
}

// The same, calling f with the text of each line.
template <typename F>
void ForEachTextLine(QStringView text, F f) {
    ForEachLineSpan(text, [&](qsizetype start, qsizetype length) { f(text.sliced(start, length)); });
}
