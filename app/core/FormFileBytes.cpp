#include "core/FormFileBytes.h"

#include "core/AnsiFormText.h"
#include "platform/core/AnsiCodePage.h"

void WriteCharacterCodes(FormLines& lines, TEncoding encoding) {
    if (encoding.kind != TEncoding::Ansi)
        return;
    // Lines read from the code page always fit it; only rewritten ones may not.
    for (int i = 0; i < lines.Count(); ++i)
        if (lines.IsReplaced(i) && !AnsiCodePage::CanEncode(lines.Line(i)))
            lines.ReplaceLine(i, AnsiFormText::WithCharacterCodes(lines.Line(i)));
}

QByteArray FormFileBytes(FormLines& lines, TEncoding encoding) {
    WriteCharacterCodes(lines, encoding);
    return EncodeText(lines.JoinCrLf(true), encoding);
}
