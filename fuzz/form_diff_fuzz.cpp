// Input: a form file's bytes. A few rules are applied in both object scopes, and the diff of
// what the run would write is made against the bytes, as a run with --diff does.
#include "core/FormDiff.h"
#include "core/FormFileBytes.h"
#include "core/RuleRewriter.h"
#include "platform/core/TextEncoding.h"

#include <cstdlib>

namespace {

const UpdateRule kRules[] = {
    {QStringLiteral("T*"), QStringLiteral("Tag"), QString(), QStringLiteral("'\u0436'"), false, QString(),
     QString()},
    {QStringLiteral("*"), QStringLiteral("Caption"), QString(), QString(), true, QString(), QString()},
    {QStringLiteral("TPanel"), QString(), QString(), QString(), false, QString(), QStringLiteral("TMyPanel")},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    const DecodedText decoded = DecodeText(bytes);
    for (const ObjectScope scope : {ObjectScope::FirstEnd, ObjectScope::Exact}) {
        FormLines lines;
        lines.SetText(decoded.text);
        const int count = lines.Count();
        for (const UpdateRule& rule : kRules)
            ApplyRuleToLines(
                lines, CompiledRule(rule), [](const QString&) {}, scope);
        if (lines.Count() != count)
            abort();
        FormFileBytes(lines, decoded.encoding);
        const FormDiff diff = DiffForm(bytes, decoded.encoding, lines);
        diff.PatchSection("a b/\x01\"form.dfm");
        diff.Text();
    }
    return 0;
}
