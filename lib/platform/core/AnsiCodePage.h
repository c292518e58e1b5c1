#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <array>

// The system's ANSI code page: Windows-1252. Its five undefined bytes map to the C1 controls
// U+0081, U+008D, U+008F, U+0090 and U+009D, so every byte sequence survives a read and a write.
namespace AnsiCodePage {

// Code points of the bytes 0x80..0x9F; the rest of the page is identical to Latin-1.
inline constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The character of one byte.
constexpr char16_t CharacterOf(uchar byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t(byte);
}

QString Decode(QByteArrayView bytes);

// True when no byte is above 0x7F: the text reads the same in the page and in UTF-8.
bool IsAscii(QByteArrayView bytes);

// Characters outside the code page become '?'.
QByteArray Encode(QStringView text);
// Encode into out, which has room for text.size() bytes.
void EncodeTo(QStringView text, char* out);

// True when Encode would lose nothing.
bool CanEncode(QStringView text);
// The position of the first character that the page lacks, or -1.
qsizetype FirstNotEncodable(QStringView text);

}  // namespace AnsiCodePage
