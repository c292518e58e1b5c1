/*
 * Translates font charsets into code page numbers and bytes into text for the reader. Decode looks
 * up a converter by code page, makes and keeps one on first use, and turns to the ANSI decoder
 * when Qt has none for that page.
 */
#include "richedit/RtfCodePages.h"

#include "platform/core/AnsiCodePage.h"

namespace Rtf {

int CodePageOfCharset(int charset) {
    switch (charset) {
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 437;
    default: return 0;
    }
}

// Tells the reader whether a following ASCII character belongs to the byte before it. In code page
// 932 the byte 0x83 is a lead byte, while 0xB1 is a whole character.
bool IsLeadByte(int codePage, uchar byte) {
    switch (codePage) {
    case 932: return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950:
    case 1361: return byte >= 0x81 && byte <= 0xFE;
    default: return false;
    }
}

namespace {

std::unique_ptr<QStringDecoder> MakeDecoder(int codePage) {
    QByteArray name;
    if (codePage == 10000)
        name = "macintosh";
    else if (codePage == 65001)
        name = "UTF-8";
    else if (codePage == 437 || codePage == 850 || codePage == 852 || codePage == 866)
        name = "IBM" + QByteArray::number(codePage);
    else
        name = "windows-" + QByteArray::number(codePage);
    // Stateless makes each call complete in itself, so half a character at the end of one run
    // cannot alter the next.
    auto decoder = std::make_unique<QStringDecoder>(name.constData(), QStringDecoder::Flag::Stateless);
    if (!decoder->isValid())
        return nullptr;
    return decoder;
}

}  // namespace

QString CodePageDecoder::Decode(int codePage, const QByteArray& bytes) {
    if (codePage == AnsiCodePageNumber || codePage <= 0)
        return AnsiCodePage::Decode(bytes);
    // A failed attempt is kept too, as a null pointer, so an unknown code page is tried once.
    auto found = FDecoders.find(codePage);
    if (found == FDecoders.end())
        found = FDecoders.emplace(codePage, MakeDecoder(codePage)).first;
    if (!found->second)
        return AnsiCodePage::Decode(bytes);
    return found->second->decode(bytes);
}

}  // namespace Rtf
