#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <map>
#include <memory>

// The Windows code pages that rich text format names by \ansicpg, \cpg and \fcharset.
namespace Rtf {

inline constexpr int AnsiCodePageNumber = 1252;

// The code page of a font character set; 0 for the default and ANSI sets, which follow the
// document's code page.
int CodePageOfCharset(int charset);

// Whether the byte starts a two-byte character in a double-byte code page.
bool IsLeadByte(int codePage, uchar byte);

// Decodes bytes of any code page the system knows; an unknown code page reads as the system's
// ANSI code page. Decoders are made once per code page.
class CodePageDecoder {
public:
    QString Decode(int codePage, const QByteArray& bytes);

private:
    std::map<int, std::unique_ptr<QStringDecoder>> FDecoders;
};

}  // namespace Rtf
