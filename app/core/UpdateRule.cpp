/*
 * Turns cell texts into a rule and back and compiles a rule's masks; both mappings must pair each
 * column with the same field, or a rule would change between grid and file.
 */
#include "core/UpdateRule.h"

namespace {

std::optional<TMask> OptionalMask(const QString& mask) {
    // An empty text becomes no mask at all, so whoever applies the rule can tell an unset
    // condition from a set one.
    if (mask.isEmpty())
        return std::nullopt;
    return TMask(mask);
}

}  // namespace

// ClassMask is compiled even from an empty text, unlike the three optional masks.
CompiledRule::CompiledRule(const UpdateRule& rule)
    : ClassMask(rule.ClassMask),
      PropMask(OptionalMask(rule.PropMask)),
      OldValueMask(OptionalMask(rule.OldValueMask)),
      CompMask(OptionalMask(rule.CompMask)),
      NewValue(rule.NewValue),
      NewClass(rule.NewClass),
      DeleteProp(rule.DeleteProp) {}

UpdateRule RuleFromCells(const std::function<QString(RuleColumn)>& cellText) {
    UpdateRule rule;
    rule.ClassMask = cellText(RuleColumn::ClassName);
    rule.PropMask = cellText(RuleColumn::PropertyName);
    rule.OldValueMask = cellText(RuleColumn::OldValue);
    rule.NewValue = cellText(RuleColumn::NewValue);
    // Only the exact text "1" ticks it; an empty cell or "true" reads as unticked.
    rule.DeleteProp = cellText(RuleColumn::Delete) == u"1";
    rule.CompMask = cellText(RuleColumn::ComponentName);
    rule.NewClass = cellText(RuleColumn::NewClassName);
    return rule;
}

QString RuleCellText(const UpdateRule& rule, RuleColumn column) {
    switch (column) {
    case RuleColumn::ClassName: return rule.ClassMask;
    case RuleColumn::PropertyName: return rule.PropMask;
    case RuleColumn::OldValue: return rule.OldValueMask;
    case RuleColumn::NewValue: return rule.NewValue;
    case RuleColumn::Delete: return rule.DeleteProp ? QStringLiteral("1") : QStringLiteral("0");
    case RuleColumn::ComponentName: return rule.CompMask;
    case RuleColumn::NewClassName: return rule.NewClass;
    }
    return QString();
}
