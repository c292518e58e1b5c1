// Input: seven lines with the cells of a rule (the delete cell is "1" or not), then form text.
// The rule is applied in either object scope, each to the form as given.
#include "platform/core/Exception.h"
#include "core/RuleRewriter.h"
#include "platform/core/TextEncoding.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = DecodeText(QByteArrayView(data, qsizetype(size))).text;
    QStringList parts = input.split(u'\n');
    while (parts.size() <= kRuleColumnCount)
        parts.append(QString());
    const UpdateRule rule = RuleFromCells([&](RuleColumn c) { return parts[int(c)]; });
    const QString form = parts.mid(kRuleColumnCount).join(u'\n');
    try {
        const CompiledRule compiled(rule);
        for (const ObjectScope scope : {ObjectScope::FirstEnd, ObjectScope::Exact}) {
            FormLines lines;
            lines.SetText(form);
            const int before = lines.Count();
            int messages = 0;
            const int changes = ApplyRuleToLines(
                lines, compiled, [&](const QString&) { ++messages; }, scope);
            // Lines are rewritten in place, never added or removed; each change has its message.
            if (lines.Count() != before || changes != messages)
                abort();
            // A second rule over the rewritten lines sees them as they are now.
            ApplyRuleToLines(
                lines, compiled, [](const QString&) {}, scope);
            lines.JoinCrLf(true);
        }
    } catch (const Exception&) {
        // An invalid mask is an ordinary outcome.
    }
    return 0;
}
