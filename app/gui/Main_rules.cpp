/*
 * Edits the rule rows of the grid through its popup menu: insert, delete, and move by one row.
 * Each command checks for itself that no run is going and that the cursor is on a rule, because
 * the menu items are disabled only while the popup is open.
 */
#include "gui/Main.h"

#include "grid/vStringGridEd.h"
#include "platform/gui/StdMenus.h"

#include <algorithm>

bool TMain::IsRuleRow(int row) const {
    // The last row is the one for a new rule and does not count: with one fixed row and 5 rows in
    // all, rows 1 to 3 are rules.
    return row >= gr->FixedRows() && row < gr->RowCount() - 1;
}

void TMain::miInsertRuleClick(QObject*) {
    if (!Running() && IsRuleRow(gr->Row()))
        gr->InsertRowEx(gr->Row(), 1, true);
}

void TMain::miDeleteRuleClick(QObject*) {
    if (!Running() && IsRuleRow(gr->Row()))
        gr->DeleteRowEx(gr->Row(), 1);
}

void TMain::miMoveRuleUpClick(QObject*) {
    MoveRule(-1);
}

void TMain::miMoveRuleDownClick(QObject*) {
    MoveRule(1);
}

void TMain::MoveRule(int by) {
    const int row = gr->Row();
    // Checking the target row too keeps a rule from changing places with the titles or the new
    // row.
    if (Running() || !IsRuleRow(row) || !IsRuleRow(row + by))
        return;
    // The cursor goes with the rule, and the rule stays in sight.
    gr->MoveRowEx(row, row + by);
    // With 10 visible rows from row 5, a rule moved to row 15 makes row 6 the top one.
    if (gr->Row() < gr->TopRow())
        gr->SetTopRow(gr->Row());
    else if (gr->Row() >= gr->TopRow() + gr->VisibleRowCount())
        gr->SetTopRow(gr->Row() - std::max(gr->VisibleRowCount(), 1) + 1);
}

void TMain::pmRulesPopup(QObject*) {
    const int row = gr->Row();
    const bool rule = !Running() && IsRuleRow(row);
    miInsertRule->SetEnabled(rule);
    miDeleteRule->SetEnabled(rule);
    miMoveRuleUp->SetEnabled(rule && IsRuleRow(row - 1));
    miMoveRuleDown->SetEnabled(rule && IsRuleRow(row + 1));
}

void TMain::pmRulesClose(QObject*) {
    // Disabled items would take their shortcuts with them; the commands check for themselves.
    for (TMenuItem* item : {miInsertRule, miDeleteRule, miMoveRuleUp, miMoveRuleDown})
        item->SetEnabled(true);
}
