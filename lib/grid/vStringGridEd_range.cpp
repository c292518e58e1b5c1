/*
 * Keeps the block of selected cells as two corners in d->SelRangeStart and d->SelRangeStop.
 * SelectedRange() puts the corners in order for its readers, and SetSelectedRange() stores new
 * ones and repaints. A range of one cell counts as no selection, and with dgSelectRange off no
 * range is reported.
 */
#include "grid/vStringGridEd_p.h"

#include <algorithm>

namespace {

bool IsMultiCell(const TGridRect& rect) {
    return rect.Left != rect.Right || rect.Top != rect.Bottom;
}

}  // namespace

void TvStringGridEd::InvalidateCells(const TGridRect& rect) {
    for (int r = rect.Top; r <= rect.Bottom; ++r)
        for (int c = rect.Left; c <= rect.Right; ++c)
            InvalidateCell(c, r);
}

// Start (5,2) and stop (3,7) give Left 3, Top 2, Right 5, Bottom 7.
TGridRect TvStringGridEd::SelectedRange() const {
    TGridRect rect;
    rect.Left = std::min(d->SelRangeStart.X, d->SelRangeStop.X);
    rect.Top = std::min(d->SelRangeStart.Y, d->SelRangeStop.Y);
    rect.Right = std::max(d->SelRangeStart.X, d->SelRangeStop.X);
    rect.Bottom = std::max(d->SelRangeStart.Y, d->SelRangeStop.Y);
    return rect;
}

void TvStringGridEd::SetSelectedRange(const TGridRect& value) {
    // The old block is invalidated before the corners change, because afterwards its cells are no
    // longer known.
    if (IsMultiCell(SelectedRange()))
        InvalidateCells(SelectedRange());
    // Both corners lie in the data area, so nothing done to the range reaches outside the grid.
    const auto clampCol = [this](int col) {
        // The inner max keeps the upper bound from falling below the lower, which std::clamp
        // requires: with 1 fixed column and ColCount() 1 both are 1.
        return std::clamp(col, FixedCols(), std::max(FixedCols(), ColCount() - 1));
    };
    const auto clampRow = [this](int row) {
        return std::clamp(row, FixedRows(), std::max(FixedRows(), RowCount() - 1));
    };
    d->SelRangeStart = {clampCol(std::min(value.Left, value.Right)),
                     clampRow(std::min(value.Top, value.Bottom))};
    d->SelRangeStop = {clampCol(std::max(value.Left, value.Right)), clampRow(std::max(value.Top, value.Bottom))};
    if (IsMultiCell(SelectedRange()))
        InvalidateCells(SelectedRange());
}

void TvStringGridEd::ResetSelectedRange() {
    SetSelectedRange(TGridRect{Col(), Row(), Col(), Row()});
}

bool TvStringGridEd::IsRangeSelected() const {
    return (FOptionsEx & dgSelectRange) && IsMultiCell(SelectedRange());
}

bool TvStringGridEd::CellInSelectedRange(int ACol, int ARow) const {
    if (!IsRangeSelected())
        return false;
    const TGridRect rect = SelectedRange();
    return ACol >= rect.Left && ACol <= rect.Right && ARow >= rect.Top && ARow <= rect.Bottom;
}

void TvStringGridEd::InvalidateSelectedRange() {
    if (IsRangeSelected())
        InvalidateCells(SelectedRange());
}
