#include "TextEncoding.h"

#include "AnsiCodePage.h"

#include <QtEndian>

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

QByteArrayView BomBytes(TEncoding::Kind kind) {
    switch (kind) {
    case TEncoding::Utf8: return QByteArrayView(kUtf8Bom, 3);
    case TEncoding::Utf16LE: return QByteArrayView("\xFF\xFE", 2);
    case TEncoding::Utf16BE: return QByteArrayView("\xFE\xFF", 2);
    case TEncoding::Ansi: break;
    }
    return {};
}

QString DecodeUtf16(QByteArrayView bytes, bool bigEndian) {
    const qsizetype n = bytes.size() / 2;
    QString text(n, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const uchar* in = reinterpret_cast<const uchar*>(bytes.data());
    for (qsizetype i = 0; i < n; ++i)
        out[i] = bigEndian ? qFromBigEndian<quint16>(in + 2 * i) : qFromLittleEndian<quint16>(in + 2 * i);
    return text;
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
    if (fromBom && fromBom->kind == encoding.kind) {
        bytes = bytes.sliced(BomBytes(encoding.kind).size());
        encoding.bom = true;
    }
    switch (encoding.kind) {
    case TEncoding::Utf8: return {QString::fromUtf8(bytes), encoding};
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
    case TEncoding::Utf8: return bytes + text.toUtf8();
    case TEncoding::Utf16LE: return bytes + EncodeUtf16(text, false);
    case TEncoding::Utf16BE: return bytes + EncodeUtf16(text, true);
    case TEncoding::Ansi: break;
    }
    return bytes + AnsiCodePage::Encode(text);
}

TEncoding LosslessEncodingFor(QStringView text) {
    return AnsiCodePage::CanEncode(text) ? TEncoding::ANSI() : TEncoding::UTF8();
}
