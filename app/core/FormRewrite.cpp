#include "core/FormRewrite.h"

#include "core/FormFileBytes.h"
#include "core/FormFileReader.h"

#include <QCryptographicHash>

int FormRewrite::ApplyRule(const CompiledRule& rule, ObjectScope scope) {
    return ApplyRuleToLines(
        mFile, rule, [this](const QString& text) { AddUpdMsg(text); }, scope);
}

void FormRewrite::AddUpdMsg(const QString& Text) {
    if (Text.isEmpty())
        return;
    if (!UpdMsg.isEmpty())
        UpdMsg += u"\r\n";
    UpdMsg += Text;
}

FormOutcome RewriteForm(PreparedForm& form, const std::vector<CompiledRule>& rules, ObjectScope scope,
                        const RewriteNeeds& needs) {
    FormRewrite rewrite;
    rewrite.UpdMsg = form.fileName;
    rewrite.mFile = std::move(form.lines);
    FormOutcome outcome;
    for (const CompiledRule& rule : rules)
        outcome.changes += rewrite.ApplyRule(rule, scope);
    outcome.message = std::move(rewrite.UpdMsg);
    if (outcome.changes == 0)
        return outcome;
    // Written bytes first: they may rewrite lines in character codes, which the diff shows.
    if (needs.bytes || needs.hash) {
        QByteArray bytes = FormFileBytes(rewrite.mFile, form.encoding);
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
