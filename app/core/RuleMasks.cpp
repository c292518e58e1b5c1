/*
 * Tests the four mask columns of each rule in table order and stops at the first problem.
 */
#include "core/RuleMasks.h"

#include "core/RuleTableFile.h"
#include "platform/core/Exception.h"
#include "platform/core/MatchesMask.h"

void CheckRuleMasks(const RuleTable& rules) {
    // In a rule with several invalid masks, the class mask is reported first and the component
    // mask last. The column's enum value also indexes the titles, so both must keep the same
    // order.
    for (qsizetype r = 0; r < rules.size(); ++r)
        for (const RuleColumn column : {RuleColumn::ClassName, RuleColumn::PropertyName, RuleColumn::OldValue,
                                        RuleColumn::ComponentName})
            if (const QString problem = TMask::Problem(RuleCellText(rules[r], column)); !problem.isEmpty())
                throw Exception(QStringLiteral("Rule %1, %2: %3")
                                    .arg(r + 1)
                                    .arg(RuleTableFile::ColumnTitles()[int(column)], problem));
}
