#include "core/FormFileBytes.h"

#include "core/AnsiFormText.h"
#include "platform/core/AnsiCodePage.h"

void WriteCharacterCodes(FormLines& lines, TEncoding encoding) {
    // Lines read from the code page always fit it; only rewritten ones may not, and lines
    // still held as the page's bytes all do.
    if (encoding.kind != TEncoding::Ansi || lines.IsSingleByte())
        return;
    for (int i = 0; i < lines.Count(); ++i) {
        if (!lines.IsReplaced(i))
            continue;
        const QString line = lines.LineText(i);
        if (!AnsiCodePage::CanEncode(line))
            lines.ReplaceLine(i, AnsiFormText::WithCharacterCodes(line));
    }
}

QByteArray FormFileBytes(FormLines& lines, TEncoding encoding) {
    WriteCharacterCodes(lines, encoding);
    return lines.EncodeCrLf(encoding);
}
