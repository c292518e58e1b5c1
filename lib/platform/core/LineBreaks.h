#pragma once

#include <QStringView>

// Calls f with each line of text; lines end at CR LF, LF or CR, and a final line break adds no
// empty line.
template <typename F>
void ForEachTextLine(QStringView text, F f) {
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        f(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        f(text.sliced(start));
}
