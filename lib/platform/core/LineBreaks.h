#pragma once

#include "platform/core/CharBlock.h"

#include <QStringView>

// Calls addLine(start, length) for each line of text; lines end at CR LF, LF or CR, and a final
// line break adds no empty line.
template <typename AddLine>
void ForEachLineSpan(QStringView text, AddLine addLine) {
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = CharBlock::FindFirst<u'\n', u'\r'>(s, 0, n); i < n;
         i = CharBlock::FindFirst<u'\n', u'\r'>(s, start, n)) {
        addLine(start, i - start);
        if (s[i] == u'\r' && i + 1 < n && s[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        addLine(start, n - start);
}

// The same, calling f with the text of each line.
template <typename F>
void ForEachTextLine(QStringView text, F f) {
    ForEachLineSpan(text, [&](qsizetype start, qsizetype length) { f(text.sliced(start, length)); });
}
