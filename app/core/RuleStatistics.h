#pragma once

#include "core/RuleRewriter.h"
#include "core/UpdateRule.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

// What each rule of a run did: how many changes in how many forms, to which properties and
// objects of which classes, and, for a rule that changed nothing, the mask that stopped it (a
// mistyped mask is the most common mistake in a rule table). Fed in list order by the run.
class RuleStatistics {
public:
    struct RuleResult {
        int changes = 0;
        int forms = 0;
        QMap<QString, int> properties;  // property name: changes
        QMap<QString, int> classes;     // class of the changed object: changes
        RuleMatchCounts matches;        // summed over every form read
    };

    explicit RuleStatistics(RuleTable rules);

    void AddChange(const QByteArray& formPath, const RuleChange& change);
    void AddMatches(const std::vector<RuleMatchCounts>& counts);

    int RuleCount() const { return int(rules_.size()); }
    const UpdateRule& Rule(int index) const { return rules_[index]; }
    const RuleResult& Result(int index) const { return results_[size_t(index)]; }
    // Why the rule changed nothing, as a sentence; empty when it changed something or is blank
    // (every cell empty: no rule at all).
    QString NothingReason(int index) const;
    // Each rule that is not blank with its description, then a line of what it changed or why
    // it changed nothing; last, how many matched nothing.
    QStringList ReportLines() const;

private:
    RuleTable rules_;
    std::vector<RuleResult> results_;
    std::vector<QByteArray> lastForm_;  // per rule: the form of its last change
};
