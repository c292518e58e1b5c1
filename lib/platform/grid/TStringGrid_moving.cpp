/*
 * Reorders, inserts and deletes whole rows and columns, and turns mouse drags into size changes or
 * moves. Insertion and deletion are built on MoveRow and MoveColumn, with the item added or
 * removed at the far end. A drag lives in gridState_, dragIndex_, dragOrigin_ and moveTarget_: a
 * Begin method fills in what sizing needs, DragSizing applies each mouse position, and FinishDrag
 * or CancelMouseDrag clears the state.
 */
#include "platform/grid/TStringGrid.h"

#include "platform/core/Exception.h"

// ---- Moving rows and columns as a whole

// Where a cell index ends up when the item at fromIndex moves to toIndex.
void TStringGrid::MoveCurrentWith(int& coord, int fromIndex, int toIndex) {
    // Moving 2 to 5 turns 2 into 5 and 3, 4, 5 into 2, 3, 4; moving 5 to 2 turns 5 into 2 and 2,
    // 3, 4 into 3, 4, 5. Indices outside the span stay.
    if (coord == fromIndex)
        coord = toIndex;
    else if (fromIndex < toIndex && coord > fromIndex && coord <= toIndex)
        --coord;
    else if (fromIndex > toIndex && coord >= toIndex && coord < fromIndex)
        ++coord;
}

void TStringGrid::MoveColumn(int FromIndex, int ToIndex) {
    CheckCoord(FromIndex, 0);
    CheckCoord(ToIndex, 0);
    if (FromIndex == ToIndex)
        return;
    HideEdit();
    // Cells and axis move together, or the contents would part from their column widths.
    cells_.MoveColumn(FromIndex, ToIndex);
    colAxis_.Move(FromIndex, ToIndex);
    for (TGridCoord* cell : {&current_, &anchor_}) {
        MoveCurrentWith(cell->X, FromIndex, ToIndex);
        // Keeps both corners of the selection out of the fixed columns: with fixedCols_ 1, a
        // current column moved from 3 to 0 ends at 1.
        cell->X = std::max(cell->X, fixedCols_);
    }
    ColumnMoved(FromIndex, ToIndex);
    UpdateScrollBars();
    InvalidateGrid();
    if (editorMode_)
        UpdateEdit();
}

void TStringGrid::MoveRow(int FromIndex, int ToIndex) {
    CheckCoord(0, FromIndex);
    CheckCoord(0, ToIndex);
    if (FromIndex == ToIndex)
        return;
    HideEdit();
    cells_.MoveRow(FromIndex, ToIndex);
    rowAxis_.Move(FromIndex, ToIndex);
    for (TGridCoord* cell : {&current_, &anchor_}) {
        MoveCurrentWith(cell->Y, FromIndex, ToIndex);
        cell->Y = std::max(cell->Y, fixedRows_);
    }
    RowMoved(FromIndex, ToIndex);
    UpdateScrollBars();
    InvalidateGrid();
    if (editorMode_)
        UpdateEdit();
}

// ARow may equal RowCount(), which appends: the new row is then already in place and MoveRow
// returns early.
void TStringGrid::InsertRow(int ARow) {
    if (ARow < 0 || ARow > RowCount())
        throw Exception(QStringLiteral("Grid index out of range"));
    SetRowCount(RowCount() + 1);
    MoveRow(RowCount() - 1, ARow);
}

void TStringGrid::DeleteRow(int ARow) {
    CheckCoord(0, ARow);
    MoveRow(ARow, RowCount() - 1);
    // The last row stays when it is the only one; it is emptied instead.
    ClearRow(RowCount() - 1);
    SetRowCount(RowCount() - 1);
}

void TStringGrid::InsertColumn(int ACol) {
    if (ACol < 0 || ACol > ColCount())
        throw Exception(QStringLiteral("Grid index out of range"));
    SetColCount(ColCount() + 1);
    MoveColumn(ColCount() - 1, ACol);
}

void TStringGrid::DeleteColumn(int ACol) {
    CheckCoord(ACol, 0);
    MoveColumn(ACol, ColCount() - 1);
    ClearCol(ColCount() - 1);
    SetColCount(ColCount() - 1);
}

// ---- Dragging borders and fixed cells

void TStringGrid::BeginColumnSizing(int ACol, int X) {
    gridState_ = gsColSizing;
    dragIndex_ = ACol;
    // Stores the mouse position at which the width would be 0. A column 64 wide gripped at X 200
    // gives 136, so dragging to 210 makes it 74 wide.
    dragOrigin_ = X - colAxis_.Size(ACol);
}

void TStringGrid::BeginRowSizing(int ARow, int Y) {
    gridState_ = gsRowSizing;
    dragIndex_ = ARow;
    dragOrigin_ = Y - rowAxis_.Size(ARow);
}

// The size follows the mouse at once; nothing gets narrower than nothing.
void TStringGrid::DragSizing(int X, int Y) {
    if (gridState_ == gsColSizing)
        SetColWidths(dragIndex_, std::max(0, X - dragOrigin_));
    else
        SetRowHeights(dragIndex_, std::max(0, Y - dragOrigin_));
}

// The offset counts from the end of the fixed columns; adding the axis offset of the first
// scrolled column makes it a position on the whole axis. With 80 pixels past the fixed part and
// 200 scrolled away, the lookup is at 280. The final clamp needs at least one column that isn't
// fixed.
int TStringGrid::MoveTargetCol(int X) const {
    const QRect client = ClientRect();
    const int offset = std::clamp(X, client.left(), client.right()) - client.left() - FixedWidth();
    if (offset < 0)
        return fixedCols_;
    return std::clamp(colAxis_.IndexAt(offset + colAxis_.Offset(topLeft_.X)), fixedCols_, ColCount() - 1);
}

int TStringGrid::MoveTargetRow(int Y) const {
    const QRect client = ClientRect();
    const int offset = std::clamp(Y, client.top(), client.bottom()) - client.top() - FixedHeight();
    if (offset < 0)
        return fixedRows_;
    return std::clamp(rowAxis_.IndexAt(offset + rowAxis_.Offset(topLeft_.Y)), fixedRows_, RowCount() - 1);
}

void TStringGrid::CancelMouseDrag() {
    if (gridState_ == gsNormal || gridState_ == gsSelecting)
        return;
    gridState_ = gsNormal;
    dragIndex_ = -1;
    moveTarget_ = -1;
    InvalidateGrid();
}

// The button went up: a move lands, a size stays as dragged, and a fixed cell that was
// pressed and released in place is clicked.
void TStringGrid::FinishDrag(int X, int Y) {
    // The drag state is copied and cleared first, so that the move or click handlers called below
    // find the grid at rest.
    const TGridState state = gridState_;
    const TGridCoord pressed = pressedCell_;
    const int from = dragIndex_;
    const int to = moveTarget_;
    gridState_ = gsNormal;
    pressedCell_ = {-1, -1};
    dragIndex_ = -1;
    moveTarget_ = -1;
    switch (state) {
    case gsColMoving:
        // Needed even when nothing moves, to wipe the landing mark.
        InvalidateGrid();
        if (to >= 0 && to != from)
            MoveColumn(from, to);
        return;
    case gsRowMoving:
        InvalidateGrid();
        if (to >= 0 && to != from)
            MoveRow(from, to);
        return;
    case gsNormal: break;
    default: return;
    }
    if (pressed.X < 0)
        return;
    // pressedCell_ is already cleared, so this repaints the cell as released.
    InvalidateCell(pressed.X, pressed.Y);
    if (MouseCoord(X, Y) == pressed && IsFixedClickable(pressed))
        FixedCellClick(pressed.X, pressed.Y);
}
