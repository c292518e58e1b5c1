// Feeds arbitrary bytes to the compressed settings path: inflating (which must refuse anything
// that is not one whole zlib stream, or that grows beyond the limit, by an Exception and
// nothing worse), parsing the text into a store, and the round trip of the store's text
// through the compressed form.
#include "Exception.h"
#include "TMemIniFileEx.h"
#include "zlib_interface.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "compressed_settings_fuzz: %s\n", what);
        std::abort();
    }
}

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString text;
    try {
        text = DecompressFileToString(bytes, QString());
    } catch (const Exception&) {
        return 0;
    }
    Check(text.size() <= MaxInflatedSize, "inflated beyond the limit");
    CheckStore(text);
    return 0;
}
