/*
 * Converts file bytes to QString text and back, for the ANSI code page, UTF-8 and both byte orders
 * of UTF-16. DecodeText settles the encoding, strips a matching byte-order mark, notes it in the
 * bom flag of the encoding it returns and hands the rest to the decoder for that kind. EncodeText
 * takes that encoding again and uses the flag to decide whether to write the mark. Bytes that are
 * not valid UTF-8 travel through the text as lone low surrogates, which EscapedByteAt recognises
 * and EncodeUtf8 turns back into single bytes, so the three must agree on the range.
 */
#include "platform/core/TextEncoding.h"

#include "platform/core/AnsiCodePage.h"

#include <QStringDecoder>
#include <QtEndian>

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

// Ansi gives an empty view, so a bom flag set on that kind adds no bytes in EncodeText.
QByteArrayView BomBytes(TEncoding::Kind kind) {
    switch (kind) {
    case TEncoding::Utf8: return QByteArrayView(kUtf8Bom, 3);
    case TEncoding::Utf16LE: return QByteArrayView("\xFF\xFE", 2);
    case TEncoding::Utf16BE: return QByteArrayView("\xFE\xFF", 2);
    case TEncoding::Ansi: break;
    }
    return {};
}

// Each pair of bytes is copied as one code unit without checking surrogate pairs. The qFrom
// functions read from unaligned addresses, so bytes may start anywhere in a buffer.
QString DecodeUtf16(QByteArrayView bytes, bool bigEndian) {
    const qsizetype n = bytes.size() / 2;
    QString text(n, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const uchar* in = reinterpret_cast<const uchar*>(bytes.data());
    for (qsizetype i = 0; i < n; ++i)
        out[i] = bigEndian ? qFromBigEndian<quint16>(in + 2 * i) : qFromLittleEndian<quint16>(in + 2 * i);
    return text;
}

// Bytes that are not part of valid UTF-8 stand for themselves as the lone surrogates U+DC80 to
// U+DCFF, which valid UTF-8 never yields; they encode back to the same bytes.
constexpr char16_t kEscapeBase = 0xDC00;

QString DecodeUtf8Escaping(QByteArrayView bytes) {
    QString text;
    // Enough for any input: a sequence of 1 to 3 bytes gives one code unit, one of 4 bytes gives
    // two, and an escaped byte gives one.
    text.reserve(bytes.size());
    const uchar* in = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const uchar lead = in[i];
        if (lead < 0x80) {
            text.append(QChar(lead));
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        char32_t least = 0;
        // Other lead bytes keep length 0 and are escaped: 80 to BF only continue a sequence, C0
        // and C1 could only start overlong forms, and F5 upwards would exceed U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2, code = lead & 0x1F, least = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3, code = lead & 0x0F, least = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, code = lead & 0x07, least = 0x10000;
        // This length check has to come before the loop, which would otherwise read past the end
        // when a sequence is cut off.
        bool valid = length > 0 && i + length <= n;
        for (int k = 1; valid && k < length; ++k) {
            valid = (in[i + k] & 0xC0) == 0x80;
            code = (code << 6) | (in[i + k] & 0x3F);
        }
        // Rejects overlong forms, such as E0 80 80, whose code 0 is below 0x800, and encoded
        // surrogates. ED B2 80 would give U+DC80, which EncodeUtf8 would write as the single byte
        // 80; escaped byte by byte it keeps all three.
        valid = valid && code >= least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (!valid) {
            text.append(QChar(char16_t(kEscapeBase + lead)));
            // Only the lead byte is consumed, so decoding resumes at the very next byte: E2 41
            // gives U+DCE2 and then "A".
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(code))
            text.append(QChar(QChar::highSurrogate(code))).append(QChar(QChar::lowSurrogate(code)));
        else
            text.append(QChar(char16_t(code)));
        i += length;
    }
    return text;
}

// Qt's decoder handles valid input; on any error its text is discarded and the whole input is
// decoded again with escapes. Stateless makes a sequence cut off at the end count as an error
// instead of being held back for a further call.
QString DecodeUtf8(QByteArrayView bytes) {
    // A byte-order mark inside the text is text.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    return decoder.hasError() ? DecodeUtf8Escaping(bytes) : text;
}

// Runs between escaped bytes go through toUtf8, with start at the first code unit not yet written.
// For "a", U+DCFF, "b" the escape at 1 writes 61 FF and moves start to 2, and the last line adds
// 62. An escape leaves start at 1 or more, so 0 means there was none.
QByteArray EncodeUtf8(QStringView text) {
    QByteArray bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = EscapedByteAt(text, i);
        if (byte < 0)
            continue;
        bytes += text.sliced(start, i - start).toUtf8();
        bytes += char(byte);
        start = i + 1;
    }
    return start == 0 ? text.toUtf8() : bytes + text.sliced(start).toUtf8();
}

QByteArray EncodeUtf16(QStringView text, bool bigEndian) {
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    uchar* out = reinterpret_cast<uchar*>(bytes.data());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const quint16 c = text.utf16()[i];
        if (bigEndian)
            qToBigEndian(c, out + 2 * i);
        else
            qToLittleEndian(c, out + 2 * i);
    }
    return bytes;
}

}  // namespace

// Requires i to be within text. A low surrogate after a high one is half of a real character:
// U+10080 is D800 DC80, and taking its DC80 for the byte 80 would break the pair.
int EscapedByteAt(QStringView text, qsizetype i) {
    const char16_t c = text.utf16()[i];
    const bool escape = c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF &&
                        (i == 0 || !QChar::isHighSurrogate(text.utf16()[i - 1]));
    return escape ? c - kEscapeBase : -1;
}

std::optional<TEncoding> EncodingFromBom(QByteArrayView bytes) {
    if (bytes.startsWith(BomBytes(TEncoding::Utf8)))
        return TEncoding::UTF8();
    if (bytes.startsWith(BomBytes(TEncoding::Utf16LE)))
        return TEncoding::Unicode();
    if (bytes.startsWith(BomBytes(TEncoding::Utf16BE)))
        return TEncoding::BigEndianUnicode();
    return std::nullopt;
}

DecodedText DecodeText(QByteArrayView bytes, std::optional<TEncoding> forced) {
    const std::optional<TEncoding> fromBom = EncodingFromBom(bytes);
    TEncoding encoding = forced ? *forced : fromBom.value_or(TEncoding::ANSI());
    // The mark is stripped only when it names the encoding in use. FF FE under a forced UTF-8
    // stays in the bytes and is decoded as two escaped characters.
    if (fromBom && fromBom->kind == encoding.kind) {
        bytes = bytes.sliced(BomBytes(encoding.kind).size());
        encoding.bom = true;
    }
    switch (encoding.kind) {
    case TEncoding::Utf8: return {DecodeUtf8(bytes), encoding};
    case TEncoding::Utf16LE: return {DecodeUtf16(bytes, false), encoding};
    case TEncoding::Utf16BE: return {DecodeUtf16(bytes, true), encoding};
    case TEncoding::Ansi: break;
    }
    return {AnsiCodePage::Decode(bytes), encoding};
}

QByteArray EncodeText(QStringView text, TEncoding encoding) {
    QByteArray bytes;
    if (encoding.bom)
        bytes = BomBytes(encoding.kind).toByteArray();
    switch (encoding.kind) {
    case TEncoding::Utf8: return bytes + EncodeUtf8(text);
    case TEncoding::Utf16LE: return bytes + EncodeUtf16(text, false);
    case TEncoding::Utf16BE: return bytes + EncodeUtf16(text, true);
    case TEncoding::Ansi: break;
    }
    return bytes + AnsiCodePage::Encode(text);
}

// The mark that UTF8() adds by default matters: without it DecodeText would take the file for ANSI
// unless told otherwise.
TEncoding LosslessEncodingFor(QStringView text) {
    return AnsiCodePage::CanEncode(text) ? TEncoding::ANSI() : TEncoding::UTF8();
}
