#pragma once

#include "platform/core/MatchesMask.h"

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

// One row of the rule table, with its texts exactly as typed.
struct UpdateRule {
    QString ClassMask;
    QString PropMask;
    QString OldValueMask;
    QString NewValue;
    bool DeleteProp = false;
    QString CompMask;
    QString NewClass;

    friend bool operator==(const UpdateRule&, const UpdateRule&) = default;
};

// Every cell empty, as the grid's new row is: such a rule is no rule at all.
inline bool IsBlank(const UpdateRule& rule) {
    return rule == UpdateRule{};
}

// A rule with its masks compiled once; constructing it rejects an invalid mask.
struct CompiledRule {
    explicit CompiledRule(const UpdateRule& rule);

    TMask ClassMask;
    std::optional<TMask> PropMask;      // absent: no property line is examined
    std::optional<TMask> OldValueMask;  // absent: every value passes
    std::optional<TMask> CompMask;      // absent: every component passes
    QString NewValue;
    QString NewClass;
    bool DeleteProp;
};

using RuleTable = QVector<UpdateRule>;

// The rule table's columns, in the grid's order. The window, settings files and table files hold
// a rule as the texts of these seven cells; RuleFromCells and RuleCellText are the one mapping
// between those texts and UpdateRule.
enum class RuleColumn { ClassName, PropertyName, OldValue, NewValue, Delete, ComponentName, NewClassName };
inline constexpr int kRuleColumnCount = 7;

// The rule whose cells hold these texts, as they stand. The Delete cell is ticked by "1", as the
// grid's check box writes it.
UpdateRule RuleFromCells(const std::function<QString(RuleColumn)>& cellText);
// The text of one cell of the rule; the Delete cell reads "1" ticked, "0" not.
QString RuleCellText(const UpdateRule& rule, RuleColumn column);
