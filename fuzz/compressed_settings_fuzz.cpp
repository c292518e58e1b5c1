// Feeds arbitrary bytes to the compressed settings path three ways, so that mutations get past
// zlib's checksum:
// - as they are: inflating must refuse anything that is not one whole zlib stream, or that grows
//   beyond the limit, by an Exception and nothing worse;
// - as deflate data in a zlib stream whose header and Adler-32 are made right, so the inflater
//   sees mutated blocks, chunk boundaries and trailing bytes;
// - as the inflated text, compressed and inflated again.
// Whatever inflates is parsed into a store, and the store's text must survive the round trip
// through the compressed form.
#include "platform/core/AnsiCodePage.h"
#include "FuzzSupport.h"
#include "persistence/core/TMemIniFileEx.h"
#include "persistence/core/zlib_interface.h"
#include "platform/core/Exception.h"

#include <zlib.h>

#include <cstdint>
#include <optional>

namespace {

using FuzzSupport::Check;

void CheckStore(const QString& text) {
    TMemIniFileEx store;
    store.SetContentAsString(text);
    const QString content = store.GetContentAsString();
    TMemIniFileEx reparsed;
    reparsed.SetContentAsString(content);
    Check(reparsed.GetContentAsString() == content, "the content does not parse to itself");
    // Decoded from the ANSI code page, every character encodes again: the compressed form
    // carries the content unchanged.
    Check(DecompressFileToString(CompressStringToFile(content, QString()), QString()) == content,
          "the compressed form does not inflate to the content");
}

std::optional<QString> Inflated(const QByteArray& stream) {
    try {
        QString text = DecompressFileToString(stream, QString());
        Check(text.size() <= MaxInflatedSize, "inflated beyond the limit");
        return text;
    } catch (const Exception&) {
        return std::nullopt;
    }
}

// The zlib stream around raw deflate data: the default header, the data, and the Adler-32 of
// what zlib inflates from it (as far as it gets), followed by whatever the data had left over.
QByteArray WithHeaderAndChecksum(QByteArrayView deflate) {
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflate.data()));
    stream.avail_in = uInt(deflate.size());
    uLong adler = adler32(0, nullptr, 0);
    Bytef out[16384];
    int result = Z_OK;
    // Well beyond the limit the inflater must refuse it anyway; no need to checksum more.
    qsizetype produced = 0;
    while (result == Z_OK && produced <= MaxInflatedSize) {
        stream.next_out = out;
        stream.avail_out = sizeof out;
        result = inflate(&stream, Z_NO_FLUSH);
        const uInt got = uInt(sizeof out - stream.avail_out);
        adler = adler32(adler, out, got);
        produced += got;
        if (result == Z_BUF_ERROR || (result == Z_OK && got == 0 && stream.avail_in == 0))
            break;
    }
    const qsizetype used = deflate.size() - qsizetype(stream.avail_in);
    inflateEnd(&stream);
    QByteArray zlib("\x78\x9c", 2);
    zlib.append(deflate.first(used));
    for (int shift = 24; shift >= 0; shift -= 8)
        zlib.append(char((adler >> shift) & 0xFF));
    zlib.append(deflate.sliced(used));
    return zlib;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    if (const std::optional<QString> text = Inflated(bytes.toByteArray()))
        CheckStore(*text);
    if (const std::optional<QString> text = Inflated(WithHeaderAndChecksum(bytes)))
        CheckStore(*text);
    const QString text = AnsiCodePage::Decode(bytes);
    const std::optional<QString> again = Inflated(CompressStringToFile(text, QString()));
    Check(again == text, "a text does not survive its compressed form");
    CheckStore(text);
    return 0;
}
