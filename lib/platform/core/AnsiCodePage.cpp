#include "platform/core/AnsiCodePage.h"

#include <algorithm>

namespace {

using AnsiCodePage::kHighControls;

// Byte for a character, or -1 when the page has none.
int ByteFor(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < int(kHighControls.size()); ++i)
        if (kHighControls[i] == c)
            return 0x80 + i;
    return -1;
}

constexpr qsizetype kBlock = 64;

// Without an early exit these loops vectorise.
bool BlockHasHighBytes(const uchar* in, qsizetype size) {
    uchar found = 0;
    for (qsizetype i = 0; i < size; ++i)
        found |= in[i];
    return found >= 0x80;
}

bool BlockIsAscii(const char16_t* in, qsizetype size) {
    char16_t found = 0;
    for (qsizetype i = 0; i < size; ++i)
        found |= in[i];
    return found < 0x80;
}

}  // namespace

namespace AnsiCodePage {

QString Decode(QByteArrayView bytes) {
    // Latin-1 decoding is vectorised; only the 0x80..0x9F range needs a second look, and only
    // blocks with a byte above 0x7F can hold one.
    QString text = QString::fromLatin1(bytes.data(), bytes.size());
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const uchar* in = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype n = text.size();
    for (qsizetype begin = 0; begin < n; begin += kBlock) {
        const qsizetype end = std::min(n, begin + kBlock);
        if (!BlockHasHighBytes(in + begin, end - begin))
            continue;
        for (qsizetype i = begin; i < end; ++i) {
            const char16_t c = out[i];
            if (c >= 0x80 && c < 0xA0)
                out[i] = kHighControls[c - 0x80];
        }
    }
    return text;
}

bool IsAscii(QByteArrayView bytes) {
    const uchar* in = reinterpret_cast<const uchar*>(bytes.data());
    for (qsizetype begin = 0; begin < bytes.size(); begin += kBlock)
        if (BlockHasHighBytes(in + begin, std::min(kBlock, bytes.size() - begin)))
            return false;
    return true;
}

QByteArray Encode(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    EncodeTo(text, bytes.data());
    return bytes;
}

void EncodeTo(QStringView text, char* out) {
    const char16_t* in = text.utf16();
    const qsizetype n = text.size();
    // Blocks of plain ASCII, the usual case, are copied by a loop that vectorises.
    for (qsizetype begin = 0; begin < n; begin += kBlock) {
        const qsizetype end = std::min(n, begin + kBlock);
        if (BlockIsAscii(in + begin, end - begin)) {
            for (qsizetype i = begin; i < end; ++i)
                out[i] = char(in[i]);
            continue;
        }
        for (qsizetype i = begin; i < end; ++i) {
            const int b = ByteFor(in[i]);
            out[i] = b < 0 ? '?' : char(b);
        }
    }
}

qsizetype FirstNotEncodable(QStringView text) {
    const char16_t* in = text.utf16();
    const qsizetype n = text.size();
    // Every log line and rewritten line comes here: blocks of plain ASCII are passed at once.
    for (qsizetype begin = 0; begin < n; begin += kBlock) {
        const qsizetype end = std::min(n, begin + kBlock);
        if (BlockIsAscii(in + begin, end - begin))
            continue;
        for (qsizetype i = begin; i < end; ++i)
            if (in[i] >= 0x80 && ByteFor(in[i]) < 0)
                return i;
    }
    return -1;
}

bool CanEncode(QStringView text) {
    return FirstNotEncodable(text) < 0;
}

}  // namespace AnsiCodePage
