/*
 * Turns keys, mouse and wheel into moves of the current cell, scrolling, editing and drags. Keys
 * and clicks reach a new cell through FocusCell, which asks SelectCell, ends a running edit, sets
 * current_ and scrolls it into view. The selection is the rectangle between anchor_ and current_,
 * so extending it means moving current_ while anchor_ stays. A mouse drag lives in gridState_ and
 * pressedCell_ from MouseDown through MouseMove until MouseUp hands over to FinishDrag.
 */
#include "platform/grid/TStringGrid.h"

#include "platform/core/Exception.h"
#include "platform/grid/TInplaceEdit.h"
#include "platform/gui/TCursor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

// ---- Current cell and selection

void TStringGrid::FocusCell(int ACol, int ARow, bool MoveAnchor) {
    if (ACol < fixedCols_ || ACol >= ColCount() || ARow < fixedRows_ || ARow >= RowCount())
        throw Exception(QStringLiteral("Grid index out of range"));
    // A refusal leaves the current cell, the anchor and the editor as they were.
    if (!SelectCell(ACol, ARow))
        return;
    const TGridCoord target{ACol, ARow};
    // The edit ends before current_ changes, so if storing the typed text throws, the current cell
    // stays where it was.
    if (target != current_) {
        if (options_ & goAlwaysShowEditor)
            HideEdit();
        else
            HideEditor();
    }
    current_ = target;
    // Without goRangeSelect the anchor follows the current cell, which keeps the selection from
    // growing.
    if (MoveAnchor || !(options_ & goRangeSelect))
        anchor_ = current_;
    ClampInView(current_);
    InvalidateGrid();
    if (options_ & goAlwaysShowEditor)
        ShowEditor();
}

bool TStringGrid::SelectCell(int ACol, int ARow) {
    // Without a handler the cell can be selected.
    bool canSelect = true;
    if (OnSelectCell)
        OnSelectCell(this, ACol, ARow, canSelect);
    return canSelect;
}

void TStringGrid::SetCol(int Value) {
    if (Value != current_.X)
        FocusCell(Value, current_.Y);
}

void TStringGrid::SetRow(int Value) {
    if (Value != current_.Y)
        FocusCell(current_.X, Value);
}

TGridRect TStringGrid::Selection() const {
    // The anchor may lie on any side of the current cell: anchor (5, 2) and current (3, 4) give
    // left 3, top 2, right 5, bottom 4.
    TGridRect rect{std::min(anchor_.X, current_.X), std::min(anchor_.Y, current_.Y),
                   std::max(anchor_.X, current_.X), std::max(anchor_.Y, current_.Y)};
    if (options_ & goRowSelect) {
        rect.Left = fixedCols_;
        rect.Right = ColCount() - 1;
    }
    return rect;
}

void TStringGrid::SetSelection(const TGridRect& Value) {
    const auto check = [this](int col, int row) {
        if (col < fixedCols_ || col >= ColCount() || row < fixedRows_ || row >= RowCount())
            throw Exception(QStringLiteral("Grid index out of range"));
    };
    // Both corners are checked before any state changes. Unlike FocusCell, this path does not ask
    // SelectCell.
    check(Value.Left, Value.Top);
    check(Value.Right, Value.Bottom);
    // HideEdit rather than HideEditor, so editorMode_ survives and the editor can reopen at the
    // new cell below.
    HideEdit();
    anchor_ = {Value.Left, Value.Top};
    current_ = {Value.Right, Value.Bottom};
    ClampInView(current_);
    InvalidateGrid();
    if (editorMode_)
        UpdateEdit();
}

// ---- Focus: entering and leaving count for the grid and its editor together.

bool TStringGrid::IsActiveControl() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

void TStringGrid::UpdateFocusWithin() {
    update();
    const bool within = IsActiveControl();
    // When the focus moves between the grid and its editor the answer stays the same, so neither
    // DoEnter nor DoExit runs.
    if (within == focusWithin_)
        return;
    // Stored before the calls, because DoEnter can open the editor, which takes the focus and may
    // lead back here.
    focusWithin_ = within;
    if (within)
        DoEnter();
    else
        DoExit();
}

void TStringGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    UpdateFocusWithin();
}

void TStringGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    UpdateFocusWithin();
}

void TStringGrid::DoEnter() {
    TCustomControl::DoEnter();
    if (options_ & goAlwaysShowEditor)
        ShowEditor();
}

// ---- Keys

int TStringGrid::ShownFrom(const TGridAxis& axis, int start, int step, int lowest, int fallback) {
    // Steps over hidden columns or rows. A start outside the range gives the fallback at once.
    for (int index = start; index >= lowest && index < axis.Count(); index += step)
        if (!axis.IsHidden(index))
            return index;
    return fallback;
}

std::optional<TGridCoord> TStringGrid::NavigationTarget(int Key, TShiftState Shift) const {
    const bool ctrl = Shift & ssCtrl;
    const bool rowSelect = options_ & goRowSelect;
    const int page = std::max(1, VisibleRowCount());
    const TGridCoord cur = current_;
    // The current coordinate is the fallback, so a key pressed at the edge leaves the cell where
    // it is.
    const auto shownCol = [&](int start, int step) {
        return ShownFrom(colAxis_, start, step, fixedCols_, cur.X);
    };
    const auto shownRow = [&](int start, int step) {
        return ShownFrom(rowAxis_, start, step, fixedRows_, cur.Y);
    };
    switch (Key) {
    case VK_UP: return TGridCoord{cur.X, shownRow(cur.Y - 1, -1)};
    case VK_DOWN: return TGridCoord{cur.X, shownRow(cur.Y + 1, 1)};
    case VK_LEFT: return TGridCoord{shownCol(cur.X - 1, -1), cur.Y};
    case VK_RIGHT: return TGridCoord{shownCol(cur.X + 1, 1), cur.Y};
    // The search runs back towards the current row: from row 12 with a page of 5 it tries row 7,
    // then 8 if 7 is hidden. VK_NEXT does the same the other way round.
    case VK_PRIOR: return TGridCoord{cur.X, shownRow(std::max(fixedRows_, cur.Y - page), 1)};
    case VK_NEXT: return TGridCoord{cur.X, shownRow(std::min(RowCount() - 1, cur.Y + page), -1)};
    case VK_HOME:
        // With whole rows selected the column does not matter, so Home and End go to the first and
        // last row even without Ctrl.
        if (rowSelect)
            return TGridCoord{cur.X, shownRow(fixedRows_, 1)};
        return TGridCoord{shownCol(fixedCols_, 1), ctrl ? shownRow(fixedRows_, 1) : cur.Y};
    case VK_END:
        if (rowSelect)
            return TGridCoord{cur.X, shownRow(RowCount() - 1, -1)};
        return TGridCoord{shownCol(ColCount() - 1, -1), ctrl ? shownRow(RowCount() - 1, -1) : cur.Y};
    case VK_TAB: {
        // Along the row, on to the next row at its end; the first and last cells stay put.
        const int step = (Shift & ssShift) ? -1 : 1;
        // Here the fallback is -1, which tells the end of the row apart from a real column.
        const int col = ShownFrom(colAxis_, cur.X + step, step, fixedCols_, -1);
        if (col >= 0)
            return TGridCoord{col, cur.Y};
        const int row = ShownFrom(rowAxis_, cur.Y + step, step, fixedRows_, -1);
        if (row < 0)
            return cur;
        return TGridCoord{step > 0 ? shownCol(fixedCols_, 1) : shownCol(ColCount() - 1, -1), row};
    }
    default: return std::nullopt;
    }
}

void TStringGrid::KeyDown(int& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    // A key set to 0 counts as handled.
    if (Key == 0)
        return;
    if (Key == VK_F2) {
        ShowEditor();
        // F2 is used up just when the editor really opened.
        if (EditorShowing()) {
            editor_->Deselect();
            Key = 0;
        }
        return;
    }
    if (Key == VK_TAB && (!(options_ & goTabs) || (Shift & ssAlt)))
        return;
    // Whole rows selected: Left and Right scroll instead.
    if ((options_ & goRowSelect) && (Key == VK_LEFT || Key == VK_RIGHT)) {
        SetLeftCol(LeftCol() + (Key == VK_LEFT ? -1 : 1));
        Key = 0;
        return;
    }
    // Worked out before the view scrolls, because the page size depends on the rows now in view.
    const std::optional<TGridCoord> target = NavigationTarget(Key, Shift);
    if (!target)
        return;
    const int page = std::max(1, VisibleRowCount());
    // The view moves by a page before the cell does, so the cell keeps its place in it where there
    // is room. ClampInView alone would leave it at the edge.
    if (Key == VK_PRIOR)
        SetTopRow(TopRow() - page);
    else if (Key == VK_NEXT)
        SetTopRow(TopRow() + page);
    // Shift with Tab means backwards, so it does not extend the selection.
    const bool extend = (Shift & ssShift) && (options_ & goRangeSelect) && Key != VK_TAB;
    // Cleared before FocusCell, so the key is used up even when SelectCell refuses the cell.
    Key = 0;
    if (*target != current_)
        FocusCell(target->X, target->Y, !extend);
    else
        ClampInView(current_);
}

void TStringGrid::KeyPress(QChar& Key) {
    const char16_t code = Key.unicode();
    // A character typed on the grid opens the editor and goes into it.
    if (!EditorShowing() && (options_ & goEditing) && (code == 0x08 || code >= 32)) {
        ShowEditorChar(Key);
        // If the editor could not open, the character goes on to the ordinary handling below.
        if (EditorShowing()) {
            Key = QChar();
            return;
        }
    }
    TCustomControl::KeyPress(Key);
    if (Key.isNull())
        return;
    if (Key == QChar(0x0D)) {
        if (EditorShowing()) {
            // An editor that always shows stays open, so its text is stored here; otherwise
            // HideEditor stores modified text as it closes.
            if (options_ & goAlwaysShowEditor) {
                UpdateText();
                editor_->selectAll();
            } else {
                HideEditor();
            }
            Key = QChar();
        } else if (options_ & goEditing) {
            ShowEditor();
            if (EditorShowing())
                Key = QChar();
        }
    } else if (Key == QChar(0x1B) && EditorShowing()) {
        RevertEditor();
        Key = QChar();
    }
}

bool TStringGrid::event(QEvent* event) {
    // With goTabs, Tab moves between cells instead of to the next control.
    if (event->type() == QEvent::KeyPress) {
        // QWidget::event would use Tab to move the focus before keyPressEvent saw it, so the key
        // is passed on directly. Shift+Tab arrives as Key_Backtab.
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && (options_ & goTabs) && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(key);
            return true;
        }
    }
    return TCustomControl::event(event);
}

// ---- Mouse

bool TStringGrid::IsFixedClickable(TGridCoord cell) const {
    // A corner cell is fixed both ways, so either option makes it clickable.
    return (cell.X >= 0 && cell.X < fixedCols_ && (options_ & goFixedColClick)) ||
           (cell.Y >= 0 && cell.Y < fixedRows_ && (options_ & goFixedRowClick));
}

void TStringGrid::SetHotCell(TGridCoord cell) {
    if (cell == hotCell_)
        return;
    const TGridCoord old = hotCell_;
    hotCell_ = cell;
    InvalidateCell(old.X, old.Y);
    InvalidateCell(cell.X, cell.Y);
}

void TStringGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (!IsActiveControl() && CanFocus())
        SetFocus();
    if (Button != mbLeft)
        return;
    pressPoint_ = {X, Y};
    // Sizing is tested before cells, because a point near a grid line also lies on a cell.
    if (const int col = ColumnSizingAt(X, Y); col >= 0) {
        BeginColumnSizing(col, X);
        return;
    }
    if (const int row = RowSizingAt(X, Y); row >= 0) {
        BeginRowSizing(row, Y);
        return;
    }
    const TGridCoord cell = MouseCoord(X, Y);
    if (cell.X < 0)
        return;
    if (cell.X < fixedCols_ || cell.Y < fixedRows_) {
        // The corner is neither title nor row header, so it can be pressed just through
        // IsFixedClickable.
        const bool title = cell.Y < fixedRows_ && cell.X >= fixedCols_;
        const bool rowHeader = cell.X < fixedCols_ && cell.Y >= fixedRows_;
        if ((title && (options_ & goColMoving)) || (rowHeader && (options_ & goRowMoving)) ||
            IsFixedClickable(cell)) {
            pressedCell_ = cell;
            InvalidateCell(cell.X, cell.Y);
        }
        return;
    }
    FocusCell(cell.X, cell.Y, !((Shift & ssShift) && (options_ & goRangeSelect)));
    if (options_ & goRangeSelect)
        gridState_ = gsSelecting;
}

void TStringGrid::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    // A drag whose button went up unseen (a press handed over from another button, a window
    // that took the mouse) ends without doing anything.
    if (!(Shift & ssLeft) && (gridState_ != gsNormal || pressedCell_.X >= 0)) {
        gridState_ = gsNormal;
        pressedCell_ = {-1, -1};
        dragIndex_ = -1;
        moveTarget_ = -1;
        InvalidateGrid();
    }
    switch (gridState_) {
    case gsColSizing:
    case gsRowSizing: DragSizing(X, Y); return;
    case gsColMoving:
    case gsRowMoving: {
        const int target = gridState_ == gsColMoving ? MoveTargetCol(X) : MoveTargetRow(Y);
        if (target != moveTarget_) {
            moveTarget_ = target;
            InvalidateGrid();
        }
        return;
    }
    case gsSelecting: {
        // MouseCoord finds no cell outside the client area, so the pointer is pulled to its
        // nearest edge and the selection keeps following the mouse out there.
        const QRect client = ClientRect();
        const TGridCoord cell = MouseCoord(std::clamp(X, client.left(), client.right()),
                                           std::clamp(Y, client.top(), client.bottom()));
        if (cell.X >= fixedCols_ && cell.Y >= fixedRows_ && cell != current_)
            FocusCell(cell.X, cell.Y, false);
        return;
    }
    default: break;
    }
    // A pressed title (row header) that the mouse drags away starts moving its column (row).
    if (pressedCell_.X >= 0 && (Shift & ssLeft)) {
        const QPoint travel(X - pressPoint_.X, Y - pressPoint_.Y);
        // A move of 6 across and 4 down counts as 10. Below the platform's drag distance the press
        // stays a press, so a shaky hand does not start a move.
        if (travel.manhattanLength() >= QApplication::startDragDistance()) {
            if (pressedCell_.Y < fixedRows_ && pressedCell_.X >= fixedCols_ && (options_ & goColMoving)) {
                gridState_ = gsColMoving;
                dragIndex_ = pressedCell_.X;
                moveTarget_ = MoveTargetCol(X);
            } else if (pressedCell_.X < fixedCols_ && pressedCell_.Y >= fixedRows_ &&
                       (options_ & goRowMoving)) {
                gridState_ = gsRowMoving;
                dragIndex_ = pressedCell_.Y;
                moveTarget_ = MoveTargetRow(Y);
            }
            InvalidateGrid();
        }
        return;
    }
    // Columns are tested before rows, as in MouseDown, so the cursor announces what a press would
    // do.
    if (ColumnSizingAt(X, Y) >= 0)
        setCursor(Qt::SplitHCursor);
    else if (RowSizingAt(X, Y) >= 0)
        setCursor(Qt::SplitVCursor);
    else
        setCursor(ToQCursor(TCursor(Cursor())));
    if (options_ & goFixedHotTrack) {
        const TGridCoord cell = MouseCoord(X, Y);
        // The test for X >= 0 is needed because the -1 of "no cell" would also be below
        // fixedCols_.
        const bool fixed = cell.X >= 0 && (cell.X < fixedCols_ || cell.Y < fixedRows_);
        SetHotCell(fixed ? cell : TGridCoord{-1, -1});
    }
}

void TStringGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (Button == mbLeft)
        FinishDrag(X, Y);
}

void TStringGrid::DblClick() {
    TCustomControl::DblClick();
    // pressPoint_ holds the last left press, so a double click on a fixed cell or on empty space
    // does not open the editor.
    if ((options_ & goEditing) && MouseCoord(pressPoint_.X, pressPoint_.Y) == current_)
        ShowEditor();
}

void TStringGrid::leaveEvent(QEvent* event) {
    TCustomControl::leaveEvent(event);
    // The last move inside may have left a hot cell behind, and it must not stay lit once the
    // mouse is gone.
    SetHotCell({-1, -1});
}

bool TStringGrid::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint) {
    // Fine wheels send parts of a notch, which add up here: three deltas of 50 make 150, giving
    // one notch with 30 left over. The division rounds towards zero, so the rest keeps its sign
    // when turning the other way.
    wheelDelta_ += WheelDelta;
    const int notches = wheelDelta_ / 120;
    wheelDelta_ -= notches * 120;
    if (Shift & ssShift)
        SetLeftCol(LeftCol() - notches);
    else
        SetTopRow(TopRow() - 3 * notches);
    return true;
}

void TStringGrid::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    // A purely horizontal turn counts by its x delta, and it too scrolls rows unless Shift is
    // held.
    const int wheelDelta = delta.y() != 0 ? delta.y() : delta.x();
    const TShiftState shift = ShiftStateFromQt(event->modifiers(), event->buttons());
    if (DoMouseWheel(shift, wheelDelta, TPoint::FromQPoint(event->position().toPoint())))
        event->accept();
    else
        event->ignore();
}
