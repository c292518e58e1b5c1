// Any bytes must give an object tree or an Exception: no crash, hang or out-of-bounds read.
#include "platform/core/Exception.h"
#include "platform/core/FormReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        ReadFormDescription(QByteArrayView(data, qsizetype(size)), QStringLiteral("fuzz.dfm"));
    } catch (const Exception&) {
    }
    return 0;
}
