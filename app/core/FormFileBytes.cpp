#include "FormFileBytes.h"

#include "AnsiCodePage.h"
#include "AnsiFormText.h"

QByteArray FormFileBytes(FormLines& lines, TEncoding encoding) {
    if (encoding.kind == TEncoding::Ansi) {
        for (int i = 0; i < lines.Count(); ++i)
            if (!AnsiCodePage::CanEncode(lines.Line(i)))
                lines.ReplaceLine(i, AnsiFormText::WithCharacterCodes(lines.Line(i)));
    }
    return EncodeText(lines.JoinCrLf(true), encoding);
}
