// Any bytes must give a text form or an Exception: no crash, hang or out-of-bounds read. A form
// that is read and written back unchanged gives its own bytes, and what the writer makes of a
// text form is read again.
#include "FuzzSupport.h"
#include "platform/core/BinaryFormReader.h"
#include "platform/core/BinaryFormWriter.h"
#include "platform/core/Exception.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    BinaryFormText form;
    try {
        form = ReadBinaryForm(bytes, QStringLiteral("fuzz.dfm"));
    } catch (const Exception&) {
        return 0;
    }
    QByteArray written;
    try {
        written = WriteBinaryForm(form.text, QStringLiteral("fuzz.dfm"), form.layout, bytes,
                                  [](int) { return true; });
    } catch (const Exception&) {
        // Names the text form cannot hold (blanks, keywords): such a form is not rewritten.
        return 0;
    }
    FuzzSupport::Check(written == bytes, "an unchanged form gives its own bytes");
    const QByteArray fresh = WriteBinaryForm(form.text, QStringLiteral("fuzz.dfm"), form.layout);
    try {
        ReadBinaryForm(fresh, QStringLiteral("fuzz.dfm"));
    } catch (const Exception&) {
        FuzzSupport::Check(false, "what the writer makes is read again");
    }
    return 0;
}
