/*
 * Paints the grid and marks parts of it for repainting. paintEvent notes the damaged rectangle,
 * and Paint draws border, background, the cells touching that rectangle, and last the mark of a
 * running move. PaintCell asks CellDrawState for the cell's state and passes it through
 * background, content, frames and grid lines, in that order, so later steps draw over earlier
 * ones. The Invalidate methods work from the same row and column positions as painting and ask Qt
 * for an update instead of drawing.
 */
#include "platform/grid/TStringGrid.h"

#include "platform/gui/Frame3D.h"

#include <QPaintEvent>
#include <QScrollBar>
#include <utility>

namespace {

constexpr TColor kDataLineColor = clSilver;

// The colour moved by amount (0 to 255) towards target.
TColor Blend(TColor color, TColor target, int amount) {
    const QColor from = ToQColor(ColorToRGB(color));
    const QColor to = ToQColor(ColorToRGB(target));
    // Amount 0 gives a and 255 gives b. Multiplying before dividing keeps the precision: 240
    // towards 0 by 24 is 240 - 5760 / 255, which is 218 as the quotient is cut to 22.
    const auto mix = [amount](int a, int b) { return a + (b - a) * amount / 255; };
    return FromQColor(
        QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())));
}

}  // namespace

void TStringGrid::paintEvent(QPaintEvent* event) {
    // Paint takes no event, so the rectangle is kept here for its test of which cells to draw.
    paintRect_ = event->rect();
    TCustomControl::paintEvent(event);
}

// Only the cells in view are visited: the fixed ones, then from the top-left scrolled cell to
// the last one the client area reaches.
void TStringGrid::Paint() {
    TCanvas& canvas = *Canvas();
    const QRect client = ClientRect();
    canvas.Brush()->SetStyle(bsSolid);
    if (!vertScrollBar_->isHidden() && !horzScrollBar_->isHidden()) {
        canvas.Brush()->SetColor(clBtnFace);
        // Fills the corner between the two scroll bars. QRect's bottomRight is the last pixel
        // inside, hence the step of one: a client area of 100 by 80 at the origin has its corner
        // at (100, 80).
        canvas.FillRect(TRect::FromQRect(QRect(client.bottomRight() + QPoint(1, 1),
                                               QSize(vertScrollBar_->width(), horzScrollBar_->height()))));
    }
    PaintBorder();
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(TRect::FromQRect(client));
    // Set only after the corner and border, which lie outside the client area and would be clipped
    // away.
    canvas.SetClipRect(TRect::FromQRect(client));
    const int lastCol = LastShown(colAxis_, topLeft_.X, client.width() - FixedWidth());
    const int lastRow = LastShown(rowAxis_, topLeft_.Y, client.height() - FixedHeight());
    // Two ranges of rows, fixed and scrolled. With one fixed row, topLeft_.Y 10 and lastRow 20,
    // rows 0 and 10 to 20 are visited; without fixed rows the first range is 0 to -1 and so empty.
    for (const auto& [firstRow, toRow] : {std::pair{0, fixedRows_ - 1}, std::pair{topLeft_.Y, lastRow}}) {
        for (int row = firstRow; row <= toRow; ++row) {
            if (rowAxis_.IsHidden(row))
                continue;
            // The dereference counts on RowTop having a value for each unhidden row in these
            // ranges; a change to either must keep that. ColumnLeft is used the same way below.
            const int top = *RowTop(row);
            for (const auto& [firstCol, toCol] :
                 {std::pair{0, fixedCols_ - 1}, std::pair{topLeft_.X, lastCol}}) {
                for (int col = firstCol; col <= toCol; ++col) {
                    if (colAxis_.IsHidden(col))
                        continue;
                    const TRect rect =
                        TRect::Bounds(*ColumnLeft(col), top, colAxis_.Size(col), rowAxis_.Size(row));
                    // The test uses the extents rather than the bare sizes, so that damage to a
                    // grid line alone still repaints the cell it belongs to.
                    const QRect withLines(rect.Left, rect.Top, colAxis_.Extent(col), rowAxis_.Extent(row));
                    if (withLines.intersects(paintRect_))
                        PaintCell(col, row, rect);
                }
            }
        }
    }
    PaintMoveMark();
    canvas.ResetClip();
}

// Fixed cells return early with their own states, so they never count as selected or focused, even
// when the selection's row or column runs through them.
TGridDrawState TStringGrid::CellDrawState(int ACol, int ARow) const {
    const TGridCoord cell{ACol, ARow};
    TGridDrawState state;
    if (ACol < fixedCols_ || ARow < fixedRows_) {
        state |= gdFixed;
        if (cell == hotCell_)
            state |= gdHotTrack;
        if (cell == pressedCell_)
            state |= gdPressed;
        return state;
    }
    if (Selection().Contains(ACol, ARow))
        state |= gdSelected;
    if (cell == current_ && IsActiveControl())
        state |= gdFocused;
    // Set for each unfixed cell of the current row, not just the current cell.
    if ((options_ & goRowSelect) && ARow == current_.Y)
        state |= gdRowSelected;
    return state;
}

void TStringGrid::PaintCell(int ACol, int ARow, const TRect& rect) {
    TCanvas& canvas = *Canvas();
    const TGridDrawState state = CellDrawState(ACol, ARow);
    // Set afresh for each cell, because DrawCellHighlight changes the text colour of the canvas
    // font and the next cell would inherit it.
    canvas.SetFont(*Font());
    canvas.Brush()->SetStyle(bsSolid);
    if (defaultDrawing_) {
        // The focused cell shows as selected only when asked to; it has its focus frame.
        const bool highlight = (state & gdSelected) &&
                               (!(state & gdFocused) || (options_ & (goDrawFocusSelected | goRowSelect)));
        if (state & gdFixed)
            DrawCellBackground(rect, fixedColor_, state, ACol, ARow);
        else if (highlight)
            DrawCellHighlight(rect, state, ACol, ARow);
        else
            DrawCellBackground(rect, Color(), state, ACol, ARow);
    }
    // Runs whether or not defaultDrawing_ is on, since it also raises OnDrawCell; without default
    // drawing, that event and the grid lines are all that paints the cell.
    DrawCell(ACol, ARow, rect, state);
    if (defaultDrawing_) {
        // The raised frame is left out while the cell is pressed, which makes it look pushed in.
        if ((state & gdFixed) && drawingStyle_ == gdsClassic &&
            (options_ & (goFixedVertLine | goFixedHorzLine)) && !(state & gdPressed))
            Frame3D(*Canvas(), rect, clBtnHighlight, clBtnShadow);
        if ((state & gdFocused) && !(options_ & goRowSelect) && !EditorShowing())
            canvas.DrawFocusRect(rect);
    }
    PaintGridLines(ACol, ARow, rect);
}

// The gradient style ignores AColor and uses its own two colours: pressed swaps them, and hot
// tracking pulls the end colour about halfway to the start. The themed style shades AColor
// instead, and the classic style fills with it as it is.
void TStringGrid::DrawCellBackground(const TRect& ARect, TColor AColor, TGridDrawState AState, int, int) {
    TCanvas& canvas = *Canvas();
    if ((AState & gdFixed) && drawingStyle_ == gdsGradient) {
        TColor from = gradientStartColor_;
        TColor to = gradientEndColor_;
        if (AState & gdPressed)
            std::swap(from, to);
        else if (AState & gdHotTrack)
            to = Blend(to, from, 128);
        canvas.GradientFill(ARect, from, to, gdVertical);
        return;
    }
    TColor color = AColor;
    if ((AState & gdFixed) && drawingStyle_ == gdsThemed) {
        if (AState & gdPressed)
            color = Blend(color, clBlack, 24);
        else if (AState & gdHotTrack)
            color = Blend(color, clWhite, 128);
    }
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(color);
    canvas.FillRect(ARect);
}

void TStringGrid::DrawCellHighlight(const TRect& ARect, TGridDrawState, int, int) {
    TCanvas& canvas = *Canvas();
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(clHighlight);
    canvas.FillRect(ARect);
    canvas.Font()->SetColor(clHighlightText);
}

// The text two pixels in from the left, centred vertically and clipped to the cell.
void TStringGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    if (defaultDrawing_) {
        const QString text = Cells(ACol, ARow);
        if (!text.isEmpty()) {
            TCanvas& canvas = *Canvas();
            // A clear brush lets the text go over the background or highlight already painted,
            // without a box behind it.
            canvas.Brush()->SetStyle(bsClear);
            // A cell 24 high with text 16 high starts the text 4 pixels down. Text taller than the
            // cell gives a negative offset and is clipped.
            const int y = ARect.Top + (ARect.Height() - canvas.TextHeight(text)) / 2;
            canvas.TextRect(ARect, ARect.Left + 2, y, text);
            canvas.Brush()->SetStyle(bsSolid);
        }
    }
    // Comes after the default text, so a handler draws on top of it.
    if (OnDrawCell)
        OnDrawCell(this, ACol, ARow, ARect, AState);
}

// The line after the cell and the one below it; a line the options leave out takes the
// cell's background.
void TStringGrid::PaintGridLines(int ACol, int ARow, const TRect& rect) {
    TCanvas& canvas = *Canvas();
    const bool fixed = ACol < fixedCols_ || ARow < fixedRows_;
    const TColor background = fixed ? fixedColor_ : Color();
    const TColor lineColor =
        fixed ? (drawingStyle_ == gdsClassic ? clWindowFrame : clBtnShadow) : kDataLineColor;
    const int vertWidth = colAxis_.LineWidth();
    const int horzWidth = rowAxis_.LineWidth();
    canvas.Brush()->SetStyle(bsSolid);
    if (vertWidth > 0) {
        const bool drawn = options_ & (fixed ? goFixedVertLine : goVertLine);
        canvas.Brush()->SetColor(drawn ? lineColor : background);
        // This line also covers the corner below the cell, which is why the horizontal one stops
        // at rect.Right.
        canvas.FillRect({rect.Right, rect.Top, rect.Right + vertWidth, rect.Bottom + horzWidth});
    }
    if (horzWidth > 0) {
        const bool drawn = options_ & (fixed ? goFixedHorzLine : goHorzLine);
        canvas.Brush()->SetColor(drawn ? lineColor : background);
        canvas.FillRect({rect.Left, rect.Bottom, rect.Right, rect.Bottom + horzWidth});
    }
}

// A sunken frame two pixels wide.
void TStringGrid::PaintBorder() {
    if (borderStyle_ == bsNone)
        return;
    TCanvas& canvas = *Canvas();
    const TRect outer{0, 0, Width(), Height()};
    Frame3D(canvas, outer, clBtnShadow, clBtnHighlight);
    Frame3D(canvas, outer.Inset(1), cl3DDkShadow, cl3DLight);
}

// Where a dragged column or row would land: a bar on the border it would take.
void TStringGrid::PaintMoveMark() {
    if ((gridState_ != gsColMoving && gridState_ != gsRowMoving) || moveTarget_ < 0)
        return;
    TCanvas& canvas = *Canvas();
    const QRect client = ClientRect();
    canvas.Brush()->SetColor(clHighlight);
    if (gridState_ == gsColMoving) {
        const std::optional<int> left = ColumnLeft(moveTarget_);
        if (!left)
            return;
        // An item moved forwards lands behind its target, one moved backwards in front of it.
        // Dragging column 2 onto 4 therefore marks the right edge of 4, and dragging 4 onto 2 the
        // left edge of 2.
        const int x = moveTarget_ > dragIndex_ ? *left + colAxis_.Extent(moveTarget_) : *left;
        // QRect's bottom is the last row inside while this rectangle's end is exclusive, hence the
        // one added.
        canvas.FillRect({x - 1, client.top(), x + 1, client.bottom() + 1});
    } else {
        const std::optional<int> top = RowTop(moveTarget_);
        if (!top)
            return;
        const int y = moveTarget_ > dragIndex_ ? *top + rowAxis_.Extent(moveTarget_) : *top;
        canvas.FillRect({client.left(), y - 1, client.right() + 1, y + 1});
    }
}

// An empty rectangle is returned without lines added, so that InvalidateCell can still recognise
// it as nothing to repaint.
TRect TStringGrid::CellRectWithLines(int ACol, int ARow) const {
    const TRect rect = CellRect(ACol, ARow);
    if (rect.IsEmpty())
        return rect;
    return {rect.Left, rect.Top, rect.Right + colAxis_.LineWidth(), rect.Bottom + rowAxis_.LineWidth()};
}

void TStringGrid::InvalidateCell(int ACol, int ARow) {
    const TRect rect = CellRectWithLines(ACol, ARow);
    if (!rect.IsEmpty())
        update(rect.ToQRect());
}

// Indices out of range and rows without a position are ignored, so callers need not test for -1 or
// for rows scrolled out of view.
void TStringGrid::InvalidateRow(int ARow) {
    if (ARow < 0 || ARow >= RowCount())
        return;
    const std::optional<int> top = RowTop(ARow);
    if (!top)
        return;
    const QRect client = ClientRect();
    update(QRect(client.left(), *top, client.width(), rowAxis_.Extent(ARow)));
}

void TStringGrid::InvalidateCol(int ACol) {
    if (ACol < 0 || ACol >= ColCount())
        return;
    const std::optional<int> left = ColumnLeft(ACol);
    if (!left)
        return;
    const QRect client = ClientRect();
    update(QRect(*left, client.top(), colAxis_.Extent(ACol), client.height()));
}

void TStringGrid::InvalidateGrid() {
    update();
}
