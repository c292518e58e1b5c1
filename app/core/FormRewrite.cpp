/*
 * Runs the rules over one form's lines and gathers the changes, the message and, for a changed
 * form, the output asked for. RewriteForm moves the lines into a FormRewrite, and ApplyRules
 * passes the same lines to each rule in turn, so the order of the rules matters.
 */
#include "core/FormRewrite.h"

#include "core/FormFileBytes.h"
#include "core/FormFileReader.h"

#include <QCryptographicHash>

int FormRewrite::ApplyRule(const CompiledRule& rule, ObjectScope scope, const RuleReport& report) {
    return ApplyRuleToLines(
        mFile, rule, [this](const QString& text) { AddUpdMsg(text); }, scope, report);
}

void FormRewrite::AddUpdMsg(const QString& Text) {
    if (Text.isEmpty())
        return;
    // The break goes before the new text, so the message never ends in one.
    if (!UpdMsg.isEmpty())
        UpdMsg += u"\r\n";
    UpdMsg += Text;
}

FormOutcome ApplyRules(FormRewrite& rewrite, const std::vector<CompiledRule>& rules, ObjectScope scope,
                       const RewriteNeeds& needs) {
    FormOutcome outcome;
    if (needs.matchCounts)
        outcome.matchCounts.resize(rules.size());
    for (size_t r = 0; r < rules.size(); ++r) {
        const size_t before = outcome.changeRecords.size();
        const RuleReport report{needs.changeRecords ? &outcome.changeRecords : nullptr,
                                needs.matchCounts ? &outcome.matchCounts[r] : nullptr};
        const int changes = rewrite.ApplyRule(rules[r], scope, report);
        outcome.changes += changes;
        if (report.counts)
            report.counts->changes = changes;
        // Records from before on came from this rule; they get its number counted from 1. If the
        // first rule left 2 records, the second starts at index 2 and marks its own with 2.
        for (size_t c = before; c < outcome.changeRecords.size(); ++c)
            outcome.changeRecords[c].rule = int(r) + 1;
    }
    outcome.message = std::move(rewrite.UpdMsg);
    return outcome;
}

FormOutcome RewriteForm(PreparedForm& form, const std::vector<CompiledRule>& rules, ObjectScope scope,
                        const RewriteNeeds& needs) {
    FormRewrite rewrite;
    rewrite.UpdMsg = form.fileName;
    rewrite.mFile = std::move(form.lines);
    FormOutcome outcome = ApplyRules(rewrite, rules, scope, needs);
    // The bytes, hash and diff stay empty here; message and match counts are still returned.
    if (outcome.changes == 0)
        return outcome;
    // Written bytes first: they may rewrite lines in character codes, which the diff shows.
    if (needs.bytes || needs.hash) {
        QByteArray bytes = FormFileBytes(rewrite.mFile, form.encoding);
        // Hashed before the move below empties bytes.
        if (needs.hash)
            outcome.newHash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
        if (needs.bytes)
            outcome.newBytes = std::move(bytes);
    } else if (needs.diff) {
        WriteCharacterCodes(rewrite.mFile, form.encoding);
    }
    if (needs.diff)
        outcome.diff = DiffForm(form.bytes, form.encoding, rewrite.mFile);
    return outcome;
}
