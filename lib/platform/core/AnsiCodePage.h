#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The system's ANSI code page: Windows-1252. Its five undefined bytes map to the C1 controls
// U+0081, U+008D, U+008F, U+0090 and U+009D, so every byte sequence survives a read and a write.
namespace AnsiCodePage {

QString Decode(QByteArrayView bytes);

// Characters outside the code page become '?'.
QByteArray Encode(QStringView text);

// True when Encode would lose nothing.
bool CanEncode(QStringView text);
// The position of the first character that the page lacks, or -1.
qsizetype FirstNotEncodable(QStringView text);

}  // namespace AnsiCodePage
