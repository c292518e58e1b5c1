#pragma once

#include "core/RuleRewriter.h"
#include "core/UpdateRule.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What each rule of a run did: how many changes in how many forms (from the match counts), to
// which properties and objects of which classes (from the changes, where they are fed), and,
// for a rule that changed nothing, the mask that stopped it (a mistyped mask is the most
// common mistake in a rule table).
class RuleStatistics {
public:
    struct RuleResult {
        int changes = 0;
        int forms = 0;
        QMap<QString, int> properties;  // property name: changes
        QMap<QString, int> classes;     // class of the changed object: changes
        RuleMatchCounts matches;        // summed over every form read
    };

    // The cell of the mask that stopped a rule that changed nothing, and why.
    struct Nothing {
        RuleColumn column;
        QString reason;
    };

    explicit RuleStatistics(RuleTable rules);

    void AddChange(const QByteArray& formPath, const RuleChange& change);
    void AddMatches(const std::vector<RuleMatchCounts>& counts);

    int RuleCount() const { return int(rules_.size()); }
    const UpdateRule& Rule(int index) const { return rules_[index]; }
    const RuleResult& Result(int index) const { return results_[size_t(index)]; }
    // Why the rule changed nothing; nothing when it changed something or is blank (every cell
    // empty: no rule at all).
    std::optional<Nothing> MatchedNothing(int index) const;
    // The reason alone, or an empty text.
    QString NothingReason(int index) const;
    // Each rule that is not blank with its description, then a line of what it changed or why
    // it changed nothing; last, how many matched nothing.
    QStringList ReportLines() const;

private:
    RuleTable rules_;
    std::vector<RuleResult> results_;
};
