// Input: a rule table file as "quorvane run --rules FILE.tsv" (first byte odd) or FILE.csv
// (even) reads it: table text in any encoding. Anything wrong must end in an Exception; the
// rules read, written as a table again, must read as the same rules (a table file keeps
// every line break in a cell as CR LF).
#include "core/FormUpdater.h"
#include "core/RuleTableFile.h"
#include "FuzzSupport.h"
#include "platform/core/Exception.h"

#include <QRegularExpression>
#include <cstdint>

namespace {

RuleTable WithCrLf(RuleTable rules) {
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    for (UpdateRule& rule : rules)
        for (QString* cell : {&rule.ClassMask, &rule.PropMask, &rule.OldValueMask, &rule.NewValue,
                              &rule.CompMask, &rule.NewClass})
            cell->replace(lineBreak, QStringLiteral("\r\n"));
    return rules;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QString name = data[0] % 2 ? QStringLiteral("rules.tsv") : QStringLiteral("rules.csv");
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    RuleTable rules;
    try {
        rules = RuleTableFile::ParseFile(bytes, name);
        TFormUpdater updater;
        updater.SetRules(rules);
    } catch (const Exception&) {
        // Not a rule table, or a rule a run would refuse.
        return 0;
    }
    while (!rules.isEmpty() && IsBlank(rules.last()))
        rules.removeLast();
    FuzzSupport::Check(
        RuleTableFile::ParseFile(RuleTableFile::FileBytes(rules, name), name) == WithCrLf(rules),
        "a table written from the rules reads as other rules");
    return 0;
}
