/*
 * Adds up what the rules of a run did to its forms and words the result as a text report. Counts
 * arrive by two separate paths: match counts, fed once per form, decide how many changes and forms
 * a rule has and whether it matched nothing, while single changes only fill the breakdown by
 * property and class. For a rule without changes, the summed match counts are tested from the
 * widest mask to the narrowest, and the first zero gives the reason.
 */
#include "core/RuleStatistics.h"

#include "core/RuleDescription.h"

namespace {

QString Counted(const QMap<QString, int>& counts) {
    QStringList parts;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        parts << QStringLiteral("%1 %2").arg(OnOneLine(it.key())).arg(it.value());
    return parts.join(QStringLiteral(", "));
}

// Tells whether the rule could alter a form at all. A property mask alone is not enough: without
// Delete, an empty new value counts as no change.
bool ChangesAnything(const UpdateRule& rule) {
    return !rule.NewClass.isEmpty() ||
           (!rule.PropMask.isEmpty() && (rule.DeleteProp || !rule.NewValue.isEmpty()));
}

}  // namespace

RuleStatistics::RuleStatistics(RuleTable rules) : rules_(std::move(rules)), results_(size_t(rules_.size())) {}

void RuleStatistics::AddChange(const QByteArray&, const RuleChange& change) {
    // Rule numbers in changes start at 1, so rule 1 lands in results_[0]; a change still holding
    // the default 0 would index outside the vector.
    RuleResult& result = results_[size_t(change.rule - 1)];
    if (change.action != RuleChange::SetClass)
        ++result.properties[change.property];
    ++result.classes[change.className];
}

void RuleStatistics::AddMatches(const std::vector<RuleMatchCounts>& counts) {
    for (size_t r = 0; r < counts.size() && r < results_.size(); ++r) {
        RuleResult& result = results_[r];
        result.matches += counts[r];
        result.changes += counts[r].changes;
        // One call stands for one form: 3 changes in one call and 2 in the next give 5 changes in
        // 2 forms.
        result.forms += counts[r].changes > 0 ? 1 : 0;
    }
}

std::optional<RuleStatistics::Nothing> RuleStatistics::MatchedNothing(int index) const {
    const UpdateRule& rule = rules_[index];
    const RuleResult& result = Result(index);
    if (result.changes > 0 || IsBlank(rule))
        return std::nullopt;
    // Must come before the mask tests: such a rule may match properties and still change nothing,
    // and its old value would then be blamed.
    if (!ChangesAnything(rule))
        return Nothing{RuleColumn::NewValue,
                       QStringLiteral("it has no new value, no Delete and no new class")};
    if (result.matches.classes == 0)
        return Nothing{RuleColumn::ClassName,
                       QStringLiteral("no object's class matches \"%1\"").arg(OnOneLine(rule.ClassMask))};
    if (result.matches.objects == 0)
        return Nothing{RuleColumn::ComponentName,
                       QStringLiteral("no object of a class matching \"%1\" has a name matching \"%2\"")
                           .arg(OnOneLine(rule.ClassMask), OnOneLine(rule.CompMask))};
    if (result.matches.properties == 0)
        return Nothing{
            RuleColumn::PropertyName,
            QStringLiteral("no matched object has a property matching \"%1\"").arg(OnOneLine(rule.PropMask))};
    // Class, name and property all matched somewhere, so the old value is left as the cause.
    return Nothing{
        RuleColumn::OldValue,
        QStringLiteral("no property matching \"%1\" of a matched object has a value matching \"%2\"")
            .arg(OnOneLine(rule.PropMask), OnOneLine(rule.OldValueMask))};
}

QString RuleStatistics::NothingReason(int index) const {
    const std::optional<Nothing> nothing = MatchedNothing(index);
    return nothing ? nothing->reason : QString();
}

QStringList RuleStatistics::ReportLines() const {
    QStringList lines;
    int rules = 0;
    int nothing = 0;
    for (int r = 0; r < RuleCount(); ++r) {
        if (IsBlank(rules_[r]))
            continue;
        ++rules;
        lines << QStringLiteral("Rule %1: %2").arg(r + 1).arg(DescribeRule(rules_[r]));
        const RuleResult& result = Result(r);
        if (result.changes == 0) {
            ++nothing;
            lines << QStringLiteral("    MATCHED NOTHING: ") + NothingReason(r);
            continue;
        }
        QString line = QStringLiteral("    %1 %2 in %3 %4")
                           .arg(result.changes)
                           .arg(result.changes == 1 ? u"change" : u"changes")
                           .arg(result.forms)
                           .arg(result.forms == 1 ? u"form" : u"forms");
        if (!result.properties.isEmpty())
            line += QStringLiteral("; properties: ") + Counted(result.properties);
        lines << line + QStringLiteral("; classes: ") + Counted(result.classes);
    }
    lines << QStringLiteral("Rules that matched nothing: %1 of %2").arg(nothing).arg(rules);
    return lines;
}
