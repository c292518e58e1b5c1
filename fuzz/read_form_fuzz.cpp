// Input: the bytes of a form file, read from a file as a run reads it (PrepareForm): the
// signatures of binary forms, byte-order marks, UTF-16 of an odd number of bytes, lines in the
// ANSI code page or as bytes. A form is binary exactly when it starts with a signature, left
// out only as UTF-16 of an odd length, and one whose lines all end in CR LF, none of them
// empty, is written back as its bytes.
#include "FuzzSupport.h"
#include "core/FormFileBytes.h"
#include "core/FormFileReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

using FuzzSupport::Check;

bool StartsBinary(QByteArrayView bytes) {
    return bytes.startsWith(QByteArrayView("\xFF\x0A\x00", 3)) || bytes.startsWith("TPF0");
}

// Lines that a rewrite keeps as they are: each ends in CR LF, none is empty, no lone CR or LF.
bool WrittenBackAsItIs(QByteArrayView text) {
    if (!text.endsWith("\r\n") || text.startsWith("\r\n") || text.contains("\r\n\r\n"))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n';
        if (pair)
            ++i;
        else if (text[i] == '\r' || text[i] == '\n')
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    static const QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/Form.dfm");
    {
        QFile file(path);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
              "the form cannot be written");
    }
    PreparedForm form = PrepareForm(path);
    Check(form.bytes == bytes, "the form was not read whole");
    Check(form.binary == StartsBinary(bytes), "a binary form not known as one, or one taken for binary");
    if (form.binary)
        return 0;
    const std::optional<TEncoding> bom = EncodingFromBom(bytes);
    const bool utf16 = bom && (bom->kind == TEncoding::Utf16LE || bom->kind == TEncoding::Utf16BE);
    Check(form.skipReason.isEmpty() == !(utf16 && bytes.size() % 2 != 0),
          "left out for no reason, or read odd UTF-16");
    if (!form.skipReason.isEmpty())
        return 0;
    const QByteArray written = FormFileBytes(form.lines, form.encoding);
    const qsizetype bomSize = EncodeText(QStringView(), form.encoding).size();
    if (!utf16 && WrittenBackAsItIs(QByteArrayView(bytes).sliced(bomSize)))
        Check(written == bytes, "a form of whole lines not written back as its bytes");
    return 0;
}
