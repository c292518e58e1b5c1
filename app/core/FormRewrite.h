#pragma once

#include "core/FormDiff.h"
#include "core/FormLines.h"
#include "core/RuleRewriter.h"
#include "core/UpdateRule.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct PreparedForm;

// One form file under the rules: its lines and its message, as the run keeps them for the form
// in hand. Every form has its own, so forms can be worked on side by side.
struct FormRewrite {
    FormLines mFile;
    // The form's path, then a line per change.
    QString UpdMsg;

    // Applies the rule to mFile; its messages go to UpdMsg.
    int ApplyRule(const CompiledRule& rule, ObjectScope scope, const RuleReport& report = {});
    // Appends Text as a line of its own; an empty Text adds nothing.
    void AddUpdMsg(const QString& Text);
};

// What a form needs worked out besides its changes.
struct RewriteNeeds {
    bool bytes = false;          // what a real run writes
    bool hash = false;           // and its SHA-256, for the list of backups
    bool diff = false;           // the diff against the form on disk
    bool changeRecords = false;  // each change as data
    bool matchCounts = false;    // how far each rule matched
};

// What the rules make of a form.
struct FormOutcome {
    QString message;  // UpdMsg
    int changes = 0;
    // For a changed form, what was asked: what the run writes, its hash, the diff.
    QByteArray newBytes;
    QByteArray newHash;
    std::optional<FormDiff> diff;
    // Where asked: the changes in log order, and each rule's matches by rule index.
    std::vector<RuleChange> changeRecords;
    std::vector<RuleMatchCounts> matchCounts;
};

// Applies the rules to rewrite's lines, in order: the changes, with what needs asks to be
// recorded of them, and the message, taken from rewrite.UpdMsg.
FormOutcome ApplyRules(FormRewrite& rewrite, const std::vector<CompiledRule>& rules, ObjectScope scope,
                       const RewriteNeeds& needs);

// Applies the rules to the form's lines, in order; touches nothing but the form.
FormOutcome RewriteForm(PreparedForm& form, const std::vector<CompiledRule>& rules, ObjectScope scope,
                        const RewriteNeeds& needs);
