// Input: the mask, a line break, then the text to match.
#include "platform/core/Exception.h"
#include "platform/core/MatchesMask.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = input.indexOf(u'\n');
    const QString mask = split < 0 ? input : input.left(split);
    const QString text = split < 0 ? QString() : input.mid(split + 1);
    try {
        const TMask compiled(mask);
        compiled.Matches(text);
        compiled.Matches(mask);
    } catch (const Exception&) {
        // An invalid mask is an ordinary outcome.
    }
    return 0;
}
