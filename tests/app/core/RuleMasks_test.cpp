/*
 * Checks that the masks of a whole rule table are tested and that the first bad one is reported by
 * rule number, column title and character position.
 */
#include "core/RuleMasks.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

namespace {

UpdateRule Masks(QString cls, QString prop = {}, QString oldValue = {}, QString comp = {}) {
    UpdateRule rule;
    rule.ClassMask = std::move(cls);
    rule.PropMask = std::move(prop);
    rule.OldValueMask = std::move(oldValue);
    rule.CompMask = std::move(comp);
    // Both cells hold an unclosed bracket in each rule, so a check that took them for masks would
    // fail even the valid case.
    rule.NewValue = QStringLiteral("[not a mask");
    rule.NewClass = QStringLiteral("[nor this");
    return rule;
}

// The first invalid mask, rule by rule and column by column, with its place; the new value and
// the new class name are no masks.
TEST(RuleMasks, AnInvalidMaskNamesItsRuleAndColumn) {
    // Positions count from 1: 'bt[' is refused at its unclosed third character, '[]' at the
    // second, where the set closes empty.
    const struct {
        const char* name;
        RuleTable rules;
        const char* message;  // empty: every mask is valid
    } cases[] = {
        {"ValidMasksAndEmptyCells", {Masks("T*"), Masks("TButton", "Font.*", "'[a-z]*'", "bt?")}, ""},
        {"ClassName",
         {Masks("TA"), Masks("TB"), Masks("T[a-")},
         "Rule 3, Class name: 'T[a-' is an invalid mask at (2)"},
        {"PropertyName", {Masks("TA", "[]")}, "Rule 1, Property name: '[]' is an invalid mask at (2)"},
        {"OldValue", {Masks("TA", "Tag", "[-1]")}, "Rule 1, Old value: '[-1]' is an invalid mask at (2)"},
        {"ComponentName",
         {Masks("TA", "", "", "bt[")},
         "Rule 1, Component name: 'bt[' is an invalid mask at (3)"},
        {"TheFirstColumnOfTheFirstRule",
         {Masks("TA", "[", "[", "["), Masks("[")},
         "Rule 1, Property name: '[' is an invalid mask at (1)"},
    };
    for (const auto& c : cases) {
        // Stays empty when nothing is thrown, so one comparison covers valid and invalid tables.
        QString message;
        try {
            CheckRuleMasks(c.rules);
        } catch (const Exception& e) {
            message = e.Message();
        }
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.name;
    }
}

}  // namespace
