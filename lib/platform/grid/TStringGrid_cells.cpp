/*
 * Reads and writes the grid's texts and attached objects, by single cell, whole column or whole
 * row, over one store, cells_. The writing methods pass their indexes to CheckCoord first and then
 * change the store; those that touch text also invalidate the area concerned. Reading a single
 * cell goes straight to the store without that check.
 */
#include "platform/grid/TStringGrid.h"

QString TStringGrid::Cells(int ACol, int ARow) const {
    return cells_.Text(ACol, ARow);
}

void TStringGrid::SetCells(int ACol, int ARow, const QString& Value) {
    CheckCoord(ACol, ARow);
    // An equal text ends the call, so writing the same value again causes no repaint.
    if (cells_.Text(ACol, ARow) == Value)
        return;
    cells_.SetText(ACol, ARow, Value);
    InvalidateCell(ACol, ARow);
}

QObject* TStringGrid::Objects(int ACol, int ARow) const {
    return cells_.Object(ACol, ARow);
}

void TStringGrid::SetObjects(int ACol, int ARow, QObject* Value) {
    CheckCoord(ACol, ARow);
    cells_.SetObject(ACol, ARow, Value);
}

TStringList TStringGrid::Cols(int Index) const {
    CheckCoord(Index, 0);
    TStringList list;
    for (int row = 0; row < RowCount(); ++row)
        list.Add(cells_.Text(Index, row), cells_.Object(Index, row));
    return list;
}

void TStringGrid::SetCols(int Index, const TStringList& Value) {
    CheckCoord(Index, 0);
    for (int row = 0; row < RowCount(); ++row) {
        // The list may be shorter or longer than the column. With 5 rows and 3 entries, rows 3 and
        // 4 get an empty text and a null object; entries beyond the last row are ignored.
        const bool listed = row < Value.Count();
        cells_.SetText(Index, row, listed ? Value[row] : QString());
        cells_.SetObject(Index, row, listed ? Value.Objects(row) : nullptr);
    }
    InvalidateCol(Index);
}

TStringList TStringGrid::Rows(int Index) const {
    CheckCoord(0, Index);
    TStringList list;
    for (int col = 0; col < ColCount(); ++col)
        list.Add(cells_.Text(col, Index), cells_.Object(col, Index));
    return list;
}

void TStringGrid::SetRows(int Index, const TStringList& Value) {
    CheckCoord(0, Index);
    for (int col = 0; col < ColCount(); ++col) {
        // A short list blanks the rest of the row, as in SetCols.
        const bool listed = col < Value.Count();
        cells_.SetText(col, Index, listed ? Value[col] : QString());
        cells_.SetObject(col, Index, listed ? Value.Objects(col) : nullptr);
    }
    InvalidateRow(Index);
}

void TStringGrid::ClearRow(int ARow) {
    CheckCoord(0, ARow);
    cells_.ClearRow(ARow);
    InvalidateRow(ARow);
}

void TStringGrid::ClearCol(int ACol) {
    CheckCoord(ACol, 0);
    cells_.ClearColumn(ACol);
    InvalidateCol(ACol);
}

void TStringGrid::ExchangeRows(int ARow1, int ARow2) {
    CheckCoord(0, ARow1);
    // Both indexes are checked before anything is exchanged.
    CheckCoord(0, ARow2);
    cells_.ExchangeRows(ARow1, ARow2);
    InvalidateRow(ARow1);
    InvalidateRow(ARow2);
}
