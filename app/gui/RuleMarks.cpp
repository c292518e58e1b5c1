/*
 * Shows in the grid which rules matched nothing in a run. Show stores one mark for each such rule
 * under its grid row, and the handlers set by Attach look the marks up whenever the grid asks.
 * Both go through MarkOfRow, which compares the row's present cells with the stored rule, so edits
 * need not be reported here.
 */
#include "gui/RuleMarks.h"

#include "grid/vStringGridEd.h"
#include "grid/vStringGridEdColumn.h"
#include "platform/gui/TFont.h"

void TRuleMarks::Attach(TvStringGridEd& grid) {
    // The handlers capture this object, so it must live as long as the grid can call them.
    grid_ = &grid;
    grid.OnGetCellParams = [this](QObject*, int col, int row, TFont* font, TColor&, bool&) {
        if (const TvStringGridEdColumn* column = grid_->Column(col); column && IsMarked(col, row))
            font->SetColor(column->InvalidDataColor());
    };
    grid.OnGetHintText = [this](QObject*, int, int row, QString& hint) {
        if (const QString text = HintOfRow(row); !text.isEmpty())
            hint = text;
    };
    // The reason is a hint: the grid shows its hints (and so the text of a cell too narrow for
    // it, as a grid with hints does).
    grid.SetShowHint(true);
}

void TRuleMarks::Show(const RuleStatistics& statistics) {
    // Rules count from 0 and row 0 holds the titles, so rule 0 is marked on row 1.
    marks_.clear();
    for (int r = 0; r < statistics.RuleCount(); ++r)
        if (const std::optional<RuleStatistics::Nothing> nothing = statistics.MatchedNothing(r))
            marks_.insert(
                r + 1, Mark{statistics.Rule(r), int(nothing->column),
                            QStringLiteral("Rule %1 matched nothing: %2").arg(r + 1).arg(nothing->reason)});
    if (grid_)
        grid_->Invalidate();
}

void TRuleMarks::Clear() {
    if (marks_.isEmpty())
        return;
    marks_.clear();
    if (grid_)
        grid_->Invalidate();
}

const TRuleMarks::Mark* TRuleMarks::MarkOfRow(int row) const {
    const auto it = marks_.find(row);
    // Marks stay stored when the grid shrinks, so the row is checked before its cells are read.
    if (it == marks_.end() || !grid_ || row >= grid_->RowCount())
        return nullptr;
    const UpdateRule now = RuleFromCells([&](RuleColumn c) { return grid_->Cells(int(c), row); });
    // A changed row only hides its mark: typing the old rule back shows it again.
    return now == it->rule ? &*it : nullptr;
}

QString TRuleMarks::HintOfRow(int row) const {
    const Mark* mark = MarkOfRow(row);
    return mark ? mark->hint : QString();
}

bool TRuleMarks::IsMarked(int col, int row) const {
    const Mark* mark = MarkOfRow(row);
    return mark && mark->column == col;
}
