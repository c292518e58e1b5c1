/*
 * Converts between cells and pixels and keeps the scroll position. Positions come from the axis
 * offsets, the fixed columns and rows, which do not scroll, and topLeft_, the first scrolled cell
 * in view. SetTopRow, SetLeftCol and ClampInView scroll through SetTopLeft, which clamps the
 * position and then updates the scroll bars, the editor and the display. UpdateScrollBars decides
 * which bars show and goes back to SetTopLeft when the position lies past the new maximum.
 */
#include "platform/grid/TStringGrid.h"

#include "platform/grid/GridLook.h"

#include <QScrollBar>
#include <utility>

namespace {

// How far from a grid line, in pixels, the mouse still grabs it for sizing.
constexpr int kSizingReach = 3;

}  // namespace

int TStringGrid::BorderWidth() const {
    return borderStyle_ == bsNone ? 0 : 2;
}

QRect TStringGrid::ClientRect() const {
    const int border = BorderWidth();
    const int extent = GridLook::ScrollBarWidth(this);
    // isHidden reflects the bar's own setting, so the result is right even while the grid itself
    // is not on screen yet.
    const int width = Width() - 2 * border - (vertScrollBar_->isHidden() ? 0 : extent);
    const int height = Height() - 2 * border - (horzScrollBar_->isHidden() ? 0 : extent);
    return QRect(border, border, std::max(0, width), std::max(0, height));
}

// Gives no value for a column scrolled off to the left, but still gives one for a column beyond
// the right edge. With columns 50 wide, one of them fixed, and topLeft_.X at 3, column 4 lies at
// 50 + 200 - 150 = 100 from the client's left edge.
std::optional<int> TStringGrid::ColumnLeft(int ACol) const {
    const int left = ClientRect().left();
    if (ACol < fixedCols_)
        return left + colAxis_.Offset(ACol);
    if (ACol < topLeft_.X)
        return std::nullopt;
    return left + FixedWidth() + colAxis_.Offset(ACol) - colAxis_.Offset(topLeft_.X);
}

std::optional<int> TStringGrid::RowTop(int ARow) const {
    const int top = ClientRect().top();
    if (ARow < fixedRows_)
        return top + rowAxis_.Offset(ARow);
    if (ARow < topLeft_.Y)
        return std::nullopt;
    return top + FixedHeight() + rowAxis_.Offset(ARow) - rowAxis_.Offset(topLeft_.Y);
}

// An index out of range, a hidden column or row and a cell out of view give a default rectangle. A
// cell partly in view keeps its full size, so the result can reach past the client area.
TRect TStringGrid::CellRect(int ACol, int ARow) const {
    if (ACol < 0 || ACol >= ColCount() || ARow < 0 || ARow >= RowCount())
        return {};
    if (colAxis_.IsHidden(ACol) || rowAxis_.IsHidden(ARow))
        return {};
    const std::optional<int> left = ColumnLeft(ACol);
    const std::optional<int> top = RowTop(ARow);
    const QRect client = ClientRect();
    if (!left || !top || *left > client.right() || *top > client.bottom())
        return {};
    return TRect::Bounds(*left, *top, colAxis_.Size(ACol), rowAxis_.Size(ARow));
}

TGridCoord TStringGrid::MouseCoord(int X, int Y) const {
    const QRect client = ClientRect();
    if (!client.contains(X, Y))
        return {-1, -1};
    // The reverse of ColumnLeft and RowTop: an offset beyond the fixed part is shifted by what has
    // been scrolled away. With 50-wide columns, one fixed and first at 3, offset 120 becomes 120 -
    // 50 + 150 = 220, which is column 4.
    const auto indexAt = [](const TGridAxis& axis, int fixedCount, int fixedExtent, int first, int offset) {
        const int index = offset < fixedExtent ? axis.IndexAt(offset)
                                               : axis.IndexAt(offset - fixedExtent + axis.Offset(first));
        // The space past the last cell yields -1, and so does a scrolled index found under the
        // fixed part.
        return index < axis.Count() && (offset >= fixedExtent || index < fixedCount) ? index : -1;
    };
    const int col = indexAt(colAxis_, fixedCols_, FixedWidth(), topLeft_.X, X - client.left());
    const int row = indexAt(rowAxis_, fixedRows_, FixedHeight(), topLeft_.Y, Y - client.top());
    // Either both coordinates are valid or both are -1, so callers can test X alone.
    if (col < 0 || row < 0)
        return {-1, -1};
    return {col, row};
}

void TStringGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
    const TGridCoord cell = MouseCoord(X, Y);
    ACol = cell.X;
    ARow = cell.Y;
}

// Finds the last cell with at least one pixel in view. With no room the result is first - 1, which
// makes a loop from first to last run zero times.
int TStringGrid::LastShown(const TGridAxis& axis, int first, int length) {
    if (length <= 0)
        return first - 1;
    return std::min(axis.Count() - 1, axis.IndexAt(axis.Offset(first) + length - 1));
}

// Finds the smallest index from which the cells before end fit into length. With 10 rows of 20 and
// a length of 90, start is 110; row 5 begins at 100, too early, so the answer is 6 and rows 6 to 9
// take 80.
int TStringGrid::FirstFitting(const TGridAxis& axis, int end, int length) {
    const int start = axis.Offset(end) - length;
    if (start <= 0)
        return 0;
    const int index = axis.IndexAt(start);
    return axis.Offset(index) >= start ? index : index + 1;
}

int TStringGrid::VisibleRowCount() const {
    const int length = ClientRect().height() - FixedHeight();
    // The row that crosses the lower edge is left out, so the count covers complete rows: with
    // rows of 20, a length of 90 and the top at 0, it is 4.
    const int end = std::min(RowCount(), rowAxis_.IndexAt(rowAxis_.Offset(topLeft_.Y) + length));
    return std::max(0, end - topLeft_.Y);
}

int TStringGrid::VisibleColCount() const {
    const int length = ClientRect().width() - FixedWidth();
    const int end = std::min(ColCount(), colAxis_.IndexAt(colAxis_.Offset(topLeft_.X) + length));
    return std::max(0, end - topLeft_.X);
}

int TStringGrid::MaxTopRow() const {
    const int length = ClientRect().height() - FixedHeight();
    // When the last row alone is taller than the view, FirstFitting returns RowCount(), and the
    // clamp brings it back to the last row. std::clamp needs ordered bounds, so fixedRows_ must
    // stay below RowCount().
    return std::clamp(FirstFitting(rowAxis_, RowCount(), length), fixedRows_, RowCount() - 1);
}

int TStringGrid::MaxLeftCol() const {
    const int length = ClientRect().width() - FixedWidth();
    return std::clamp(FirstFitting(colAxis_, ColCount(), length), fixedCols_, ColCount() - 1);
}

void TStringGrid::SetTopRow(int Value) {
    SetTopLeft(topLeft_.X, Value);
}

void TStringGrid::SetLeftCol(int Value) {
    SetTopLeft(Value, topLeft_.Y);
}

void TStringGrid::SetTopLeft(int ALeftCol, int ATopRow) {
    const TGridCoord topLeft{std::clamp(ALeftCol, fixedCols_, MaxLeftCol()),
                             std::clamp(ATopRow, fixedRows_, MaxTopRow())};
    if (topLeft == topLeft_)
        return;
    // Stored first, because UpdateScrollBars and PlaceEditor read the new position.
    topLeft_ = topLeft;
    UpdateScrollBars();
    PlaceEditor();
    InvalidateGrid();
    TopLeftChanged();
}

// Scrolls no further than needed to show the cell; a fixed index leaves its direction alone. With
// 50-wide columns, room for 120 and left at 3, column 6 moves left to 5, so that columns 5 and 6
// fit. The inner std::min keeps the start of a cell larger than the view at the edge.
void TStringGrid::ClampInView(TGridCoord cell) {
    const QRect client = ClientRect();
    int left = topLeft_.X;
    int top = topLeft_.Y;
    if (cell.X >= fixedCols_) {
        if (cell.X < left)
            left = cell.X;
        else
            left = std::max(
                left, std::min(cell.X, FirstFitting(colAxis_, cell.X + 1, client.width() - FixedWidth())));
    }
    if (cell.Y >= fixedRows_) {
        if (cell.Y < top)
            top = cell.Y;
        else
            top = std::max(
                top, std::min(cell.Y, FirstFitting(rowAxis_, cell.Y + 1, client.height() - FixedHeight())));
    }
    SetTopLeft(left, top);
}

void TStringGrid::SetScrollBars(TScrollStyle Value) {
    scrollBars_ = Value;
    UpdateScrollBars();
}

void TStringGrid::SetBorderStyle(TFormBorderStyle Value) {
    borderStyle_ = Value == bsNone ? bsNone : bsSingle;
    UpdateScrollBars();
    InvalidateGrid();
}

// A scroll bar shows when its direction does not fit; one scroll bar can make the other one
// necessary, hence two rounds.
void TStringGrid::UpdateScrollBars() {
    if (updatingScrollBars_)
        return;
    // The flag stops nested calls while the bars are being shown, placed and given values.
    updatingScrollBars_ = true;
    const int border = BorderWidth();
    const int extent = GridLook::ScrollBarWidth(this);
    const bool vertAllowed = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
    const bool horzAllowed = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
    bool vert = false;
    bool horz = false;
    // Example: an area of 100 by 100, bars 16 wide, cells 95 wide and 120 high in all. Round one
    // shows the vertical bar; round two has 84 left for the width, so the horizontal bar shows
    // too.
    for (int round = 0; round < 2; ++round) {
        const int width = Width() - 2 * border - (vert ? extent : 0);
        const int height = Height() - 2 * border - (horz ? extent : 0);
        vert = vertAllowed && rowAxis_.Offset(RowCount()) > height;
        horz = horzAllowed && colAxis_.Offset(ColCount()) > width;
    }
    // Visibility must be settled before the maxima are computed, since these use ClientRect, which
    // asks whether the bars are hidden.
    vertScrollBar_->setVisible(vert);
    horzScrollBar_->setVisible(horz);
    LayoutScrollBars();
    const int maxTop = MaxTopRow();
    const int maxLeft = MaxLeftCol();
    vertScrollBar_->setRange(fixedRows_, maxTop);
    vertScrollBar_->setPageStep(std::max(1, VisibleRowCount()));
    vertScrollBar_->setValue(topLeft_.Y);
    horzScrollBar_->setRange(fixedCols_, maxLeft);
    horzScrollBar_->setPageStep(std::max(1, VisibleColCount()));
    horzScrollBar_->setValue(topLeft_.X);
    updatingScrollBars_ = false;
    // The flag is already off, so the UpdateScrollBars inside SetTopLeft runs in full and gives
    // the bars the clamped position.
    if (topLeft_.X > maxLeft || topLeft_.Y > maxTop)
        SetTopLeft(topLeft_.X, topLeft_.Y);
}

void TStringGrid::LayoutScrollBars() {
    const int border = BorderWidth();
    const int extent = GridLook::ScrollBarWidth(this);
    const bool vert = !vertScrollBar_->isHidden();
    const bool horz = !horzScrollBar_->isHidden();
    // Where both bars show, each stops short of the corner in which they would overlap.
    vertScrollBar_->setGeometry(Width() - border - extent, border, extent,
                                std::max(0, Height() - 2 * border - (horz ? extent : 0)));
    horzScrollBar_->setGeometry(border, Height() - border - extent,
                                std::max(0, Width() - 2 * border - (vert ? extent : 0)), extent);
}

void TStringGrid::SizeChanged(QSize old) {
    TCustomControl::SizeChanged(old);
    UpdateScrollBars();
    // UpdateScrollBars places the editor just when the scroll position changes, so it is done here
    // for the other cases.
    PlaceEditor();
}

int TStringGrid::ColumnSizingAt(int X, int Y) const {
    const QRect client = ClientRect();
    if (!(options_ & goColSizing) || !client.contains(X, Y))
        return -1;
    // With fixed rows, columns are sized from the title area; without them, a line can be grabbed
    // at any height.
    if (fixedRows_ > 0 && Y >= client.top() + FixedHeight())
        return -1;
    int found = -1;
    int best = kSizingReach + 1;
    const int last = LastShown(colAxis_, topLeft_.X, client.width() - FixedWidth());
    // The fixed columns and the scrolled ones in view. ColumnLeft has a value for each of these,
    // so the result is dereferenced without a test.
    for (const auto& [from, to] : {std::pair{0, fixedCols_ - 1}, std::pair{topLeft_.X, last}}) {
        for (int col = from; col <= to; ++col) {
            if (colAxis_.IsHidden(col))
                continue;
            const int distance = std::abs(X - (*ColumnLeft(col) + colAxis_.Size(col)));
            // On a tie the later column wins, so one dragged to nothing can be widened again.
            if (distance <= best) {
                best = distance;
                found = col;
            }
        }
    }
    return found;
}

// Works like ColumnSizingAt, with the fixed columns as the place to grab, and lets the later row
// win a tie as well.
int TStringGrid::RowSizingAt(int X, int Y) const {
    const QRect client = ClientRect();
    if (!(options_ & goRowSizing) || !client.contains(X, Y))
        return -1;
    if (fixedCols_ > 0 && X >= client.left() + FixedWidth())
        return -1;
    int found = -1;
    int best = kSizingReach + 1;
    const int last = LastShown(rowAxis_, topLeft_.Y, client.height() - FixedHeight());
    for (const auto& [from, to] : {std::pair{0, fixedRows_ - 1}, std::pair{topLeft_.Y, last}}) {
        for (int row = from; row <= to; ++row) {
            if (rowAxis_.IsHidden(row))
                continue;
            const int distance = std::abs(Y - (*RowTop(row) + rowAxis_.Size(row)));
            if (distance <= best) {
                best = distance;
                found = row;
            }
        }
    }
    return found;
}
