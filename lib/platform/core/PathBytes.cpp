#include "platform/core/PathBytes.h"

#include "platform/core/TextEncoding.h"

namespace {

constexpr QByteArrayView kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

QByteArray PathBytes(QStringView path) {
    return EncodeText(path, TEncoding::UTF8(false));
}

QString PathText(QByteArrayView bytes) {
    // Decoding takes a byte-order mark for one; in a path it is a character like any other.
    const bool bom = bytes.startsWith(kUtf8Bom);
    const QString text = DecodeText(bytes, TEncoding::UTF8(false)).text;
    return bom ? QChar(0xFEFF) + text : text;
}
