/*
 * Checks the two functions that carry a rule between a row of cells and an UpdateRule.
 * RuleFromCells asks a callback for the text of a column, and RuleCellText gives that text back
 * from the finished rule, so the first test goes there and back.
 */
#include "core/UpdateRule.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

const RuleColumn kColumns[] = {RuleColumn::ClassName,   RuleColumn::PropertyName, RuleColumn::OldValue,
                               RuleColumn::NewValue,    RuleColumn::Delete,       RuleColumn::ComponentName,
                               RuleColumn::NewClassName};

TEST(RuleColumns, EachCellReachesItsOwnPartOfTheRuleAndBack) {
    // The seven texts all differ, so two columns swapped in either direction could not pass.
    const QMap<RuleColumn, QString> cells{{RuleColumn::ClassName, "TPanel"},
                                          {RuleColumn::PropertyName, "Font.Name"},
                                          {RuleColumn::OldValue, "'MS Sans Serif'"},
                                          {RuleColumn::NewValue, "'Tahoma'"},
                                          {RuleColumn::Delete, "1"},
                                          {RuleColumn::ComponentName, "pn*"},
                                          {RuleColumn::NewClassName, "TMyPanel"}};
    const UpdateRule rule = RuleFromCells([&](RuleColumn c) { return cells.value(c); });
    EXPECT_EQ(rule.ClassMask, "TPanel");
    EXPECT_EQ(rule.PropMask, "Font.Name");
    EXPECT_EQ(rule.OldValueMask, "'MS Sans Serif'");
    EXPECT_EQ(rule.NewValue, "'Tahoma'");
    EXPECT_TRUE(rule.DeleteProp);
    EXPECT_EQ(rule.CompMask, "pn*");
    EXPECT_EQ(rule.NewClass, "TMyPanel");
    // Stops the test when the list above lacks a column, which the loop would otherwise leave out
    // unnoticed.
    ASSERT_EQ(std::size(kColumns), size_t(kRuleColumnCount));
    for (const RuleColumn c : kColumns)
        EXPECT_EQ(RuleCellText(rule, c), cells.value(c)) << int(c);
}

TEST(RuleColumns, OnlyOneTicksTheDeleteCell) {
    // Neither a leading blank nor a word for yes sets the flag.
    for (const char* text : {"0", "", "true", "yes", " 1", "2"})
        EXPECT_FALSE(
            RuleFromCells([&](RuleColumn c) { return c == RuleColumn::Delete ? text : ""; }).DeleteProp)
            << text;
    EXPECT_EQ(RuleCellText(UpdateRule{}, RuleColumn::Delete), "0");
}

}  // namespace
