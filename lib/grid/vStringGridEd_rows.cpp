/*
 * Inserts, deletes and moves whole rows and columns while the current cell and the change log
 * follow. The grid grows and shrinks at its end only: new lines are added there and moved into
 * place, and deleted ones are moved there before the count drops. Deleting rows also runs
 * CheckAutoAddNewRow().
 */
#include "grid/vStringGridEd.h"

#include <algorithm>

void TvStringGridEd::MoveRowEx(int FromIndex, int ToIndex) {
    FinishEditing();
    ResetSelectedRange();
    MoveRow(FromIndex, ToIndex);
}

void TvStringGridEd::MoveColumnEx(int FromIndex, int ToIndex) {
    FinishEditing();
    ResetSelectedRange();
    MoveColumn(FromIndex, ToIndex);
}

void TvStringGridEd::InsertRowEx(int RowIndex, int NumberOfRows, bool Activate) {
    if (NumberOfRows < 1)
        return;
    const int rememberedRow = Row();
    // Past the end means at the end.
    RowIndex = std::clamp(RowIndex, FixedRows(), RowCount());
    SetRowCount(RowCount() + NumberOfRows);
    // With 5 rows, inserting 2 at 1 makes 7 and moves row 6 to 1 twice; the former row 1 ends at
    // 3.
    for (int i = 0; i < NumberOfRows; ++i)
        MoveRowEx(RowCount() - 1, RowIndex);
    SetRow(RowIndex);
    // Without Activate the former current row is selected again, further down if the new rows went
    // in at or above it.
    if (!Activate)
        SetRow(RowIndex <= rememberedRow ? rememberedRow + NumberOfRows : rememberedRow);
    ShiftChangeLog(true, RowIndex, NumberOfRows);
}

void TvStringGridEd::DeleteRowEx(int RowIndex, int NumberOfRows) {
    if (NumberOfRows < 1 || RowIndex < FixedRows() || RowIndex >= RowCount())
        return;
    NumberOfRows = std::min(NumberOfRows, RowCount() - RowIndex);
    const int rememberedRow = Row();
    for (int i = 0; i < NumberOfRows; ++i) {
        // The next row slides into RowIndex, so the index stays the same on each pass.
        MoveRowEx(RowIndex, RowCount() - 1);
        ClearRow(RowCount() - 1);
    }
    // At least one data row remains; if all were deleted it is empty by now, as each was cleared
    // above.
    SetRowCount(std::max(FixedRows() + 1, RowCount() - NumberOfRows));
    SetRow(std::min(rememberedRow, RowCount() - 1));
    CheckAutoAddNewRow();
    ShiftChangeLog(true, RowIndex, -NumberOfRows);
}

void TvStringGridEd::InsertColumnEx(int ColIndex, int NumberOfCols, bool Activate) {
    if (NumberOfCols < 1)
        return;
    const int rememberedCol = Col();
    ColIndex = std::clamp(ColIndex, FixedCols(), ColCount());
    SetColCount(ColCount() + NumberOfCols);
    for (int i = 0; i < NumberOfCols; ++i)
        MoveColumnEx(ColCount() - 1, ColIndex);
    SetCol(ColIndex);
    if (!Activate)
        SetCol(ColIndex <= rememberedCol ? rememberedCol + NumberOfCols : rememberedCol);
    ShiftChangeLog(false, ColIndex, NumberOfCols);
}

void TvStringGridEd::DeleteColumnEx(int ColIndex, int NumberOfCols) {
    if (NumberOfCols < 1 || ColIndex < FixedCols() || ColIndex >= ColCount())
        return;
    NumberOfCols = std::min(NumberOfCols, ColCount() - ColIndex);
    const int rememberedCol = Col();
    for (int i = 0; i < NumberOfCols; ++i) {
        MoveColumnEx(ColIndex, ColCount() - 1);
        ClearCol(ColCount() - 1);
    }
    // The moved-out columns' items go with the count.
    SetColCount(std::max(FixedCols() + 1, ColCount() - NumberOfCols));
    SetCol(std::min(rememberedCol, ColCount() - 1));
    ShiftChangeLog(false, ColIndex, -NumberOfCols);
}

void TvStringGridEd::ShiftChangeLog(bool IsRow, int From, int Delta) {
    FChangeLog.Shift(IsRow, From, Delta);
}
