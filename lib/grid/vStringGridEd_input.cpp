/*
 * Turns key and mouse events into cell edits, clipboard work, range selection, sorting, column
 * fitting and drags. Most handlers note what they need from before the event, let TStringGrid act,
 * and then work from the current cell it left behind. A mouse gesture travels from press to
 * release in MDownCoord, FDragPending and FBlockClick, which MouseDown sets, MouseMove and the
 * click handlers read, and MouseUp resets. Edits of the current cell ask CanModifyCell first,
 * write through SetEditText and end with FinishCellEdit.
 */
#include "grid/vStringGridEd_p.h"

#include "grid/vPopupMonthCalendar.h"
#include "grid/vStringGridEdInplaceEdit.h"

#include "foundation/gui/vGlyphs.h"
#include "foundation/vstring.h"
#include "platform/gui/Clipboard.h"

#include <QApplication>
#include <QDrag>
#include <QHelpEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QToolTip>

namespace {

// How close to a title's border a double-click fits the column.
constexpr int kAutoFitReach = 3;

// Keys that move the current cell and may take the end of the range with it. KeyDown tests them on
// the key as it was pressed, since the base grid may have zeroed its own copy by then.
bool IsRangeKey(int key) {
    switch (key) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: return true;
    default: return false;
    }
}

// Only equality of the corners counts, so it does not matter which corner is the smaller: (2, 3)
// to (2, 3) is one cell, (2, 3) to (2, 4) is not.
bool IsMultiCell(const TGridRect& rect) {
    return rect.Left != rect.Right || rect.Top != rect.Bottom;
}

}  // namespace

// A date and time keep one blank between them; all other blanks of numbers and dates go.
QString TvStringGridEd::CleanTextByDataType(const QString& Text, TvStringGridEdDataType DataType) {
    if (DataType == sgdText)
        return TrimTrailingLineBreaks(Text);
    if (DataType != sgdDateTime)
        return DeleteWhiteSpace(Text);
    // simplified() turns tabs, line breaks and runs of blanks into single blanks before the split.
    // "  a  b c " gives a, b and c and ends as "a bc": the first blank stays, later ones go.
    QStringList parts = Text.simplified().split(u' ', Qt::SkipEmptyParts);
    // A single part has no gap to keep, and empty text has no first part to take.
    if (parts.size() < 2)
        return DeleteWhiteSpace(Text);
    const QString date = parts.takeFirst();
    return date + u' ' + DeleteWhiteSpace(parts.join(QString()));
}

// ---- Keys

void TvStringGridEd::KeyDown(int& Key, TShiftState Shift) {
    // The base handler can zero Key and move the current cell, so the key and the cell are noted
    // before it runs.
    const int pressed = Key;
    // Other state bits, such as pressed mouse buttons, are masked out, so that the comparisons
    // with == below mean exactly these modifiers.
    const TShiftState modifiers = Shift & (ssShift | ssAlt | ssCtrl);
    const TGridCoord before{Col(), Row()};
    {
        // The flag holds just while the base handler runs, because the editor opens inside that
        // call; the rollback restores it on every way out.
        const QScopedValueRollback f2(d->FStartEditWithF2, Key == VK_F2 && !modifiers);
        TStringGrid::KeyDown(Key, Shift);
    }
    // A zero Key means the base grid has used it up. Range keys go on all the same, because the
    // range must follow the move just made; with Key at zero, no branch before the range handling
    // matches them.
    if (Key == 0 && !IsRangeKey(pressed))
        return;
    const bool exactlyCtrl = modifiers == ssCtrl;
    // The comma operator runs CheckColumns before the style is read from the columns.
    const TvStringGridEdEditStyle style = (CheckColumns(), GetEditStyleEx(Col(), Row()));
    if ((Key == 'C' || Key == VK_INSERT) && exactlyCtrl) {
        CopyToClipboard();
        Key = 0;
    } else if (Key == 'X' && exactlyCtrl) {
        // The copy comes first because the deletion empties the cell. DeleteCellContents makes its
        // own check, so on a cell that may not change only the copy happens.
        CopyToClipboard();
        DeleteCellContents();
        Key = 0;
    } else if ((Key == 'V' && exactlyCtrl) || (Key == VK_INSERT && modifiers == ssShift)) {
        PasteFromClipboard();
        Key = 0;
    } else if (Key == VK_DELETE && !modifiers) {
        DeleteCellContents();
        Key = 0;
    } else if (Key == VK_SPACE && (style == sgbCheckbox || style == sgbButton)) {
        if (style == sgbCheckbox)
            ToggleCheckBox();
        else
            ButtonCellClick();
        Key = 0;
    } else if (Key == VK_F4 && !modifiers) {
        OpenCellPopup();
        Key = 0;
    } else if (FOptionsEx & dgSelectRange) {
        // Escape is used up only when there is a range to drop; otherwise Key keeps its value for
        // the caller.
        if (Key == VK_ESCAPE && IsRangeSelected()) {
            ResetSelectedRange();
            Key = 0;
        } else if (IsRangeKey(pressed)) {
            MoveRangeStop(before, Shift & ssShift);
        }
    }
}

// The character that opens the editor is known while it opens, for an editor that shows the
// cell in its own way.
void TvStringGridEd::KeyPress(QChar& Key) {
    const char16_t code = Key.unicode();
    // Backspace (8) and codes from 32 up count as opening the editor: 'a' (97) is recorded, while
    // Enter (13) and Escape (27) leave the null character.
    const bool startsEditing = (Options() & goEditing) && (code == 0x08 || code > 31);
    const QScopedValueRollback start(d->FStartEditKey, startsEditing ? Key : QChar());
    TStringGrid::KeyPress(Key);
}

// Runs after the base grid has moved the current cell. With Shift, going from (2, 2) to (3, 2)
// makes the range (2, 2) to (3, 2); the next step to (4, 2) keeps the start and moves only the
// stop. Without Shift, a range of several cells stays as it is.
void TvStringGridEd::MoveRangeStop(TGridCoord from, bool extend) {
    const TGridRect old = SelectedRange();
    if (extend) {
        // A range that is no more than a cell starts from where the current cell was.
        if (!IsMultiCell(old))
            d->SelRangeStart = from;
        // The old and the new range are both invalidated, so cells that drop out of a shrinking
        // range are repainted too.
        InvalidateCells(old);
        d->SelRangeStop = {Col(), Row()};
        InvalidateCells(SelectedRange());
    } else if (!IsMultiCell(old)) {
        ResetSelectedRange();
    }
}

void TvStringGridEd::CopyToClipboard() {
    Clipboard::SetAsText(Cells(Col(), Row()));
    if (FOptionsEx & dgSelectRange)
        CopySelRange();
}

void TvStringGridEd::PasteFromClipboard() {
    // The current cell decides for the range paste as well: when it may not be changed, nothing is
    // pasted anywhere.
    if (!CanModifyCell(false))
        return;
    if (FOptionsEx & dgSelectRange) {
        PasteSelRange(FAutoAddNewRow);
        return;
    }
    // The position is taken once, so that both calls below name the same cell even if a handler
    // moves the current one in between.
    const int col = Col();
    const int row = Row();
    SetEditText(col, row, CleanTextByDataType(Clipboard::AsText(), GetDataType(col, row)));
    FinishCellEdit(col, row, true);
}

void TvStringGridEd::DeleteCellContents() {
    CheckColumns();
    const TvStringGridEdColumn* column = Column(Col());
    if (!CanModifyCell(column && column->DropDownListCanDelete()))
        return;
    const int col = Col();
    const int row = Row();
    SetEditText(col, row, QString());
    FinishCellEdit(col, row, true);
    // Reached only when the current cell could be changed; a protected current cell therefore
    // leaves the rest of the range untouched as well.
    if (FOptionsEx & dgSelectRange)
        ClearSelRange();
}

void TvStringGridEd::OpenCellPopup() {
    if (!CanModifyCell(true))
        return;
    const TvStringGridEdEditStyle style = GetEditStyleEx(Col(), Row());
    if (!IsEllipsisStyle(style) && !IsPopupStyle(style))
        return;
    // The editor is fetched after ShowEditor and can still be absent or hidden, hence the test
    // before DropDown. The ellipsis event needs no visible editor.
    ShowEditor();
    TvStringGridEdInplaceEdit* editor = InplaceEditorEx();
    if (IsEllipsisStyle(style)) {
        if (OnEllipsisClicked)
            OnEllipsisClicked(this, Col(), Row());
    } else if (editor && editor->isVisible()) {
        editor->DropDown();
    }
}

void TvStringGridEd::ToggleCheckBox() {
    if (!CanModifyCell(false))
        return;
    const int col = Col();
    const int row = Row();
    const TvStringGridEdColumn* column = Column(col);
    if (!column)
        return;
    // Whatever GetBoolCells does not read as true becomes the true value, so a cell that is
    // neither of the column's two values goes to checked first.
    SetEditText(col, row,
                GetBoolCells(col, row) ? column->CheckBoxFalseValue() : column->CheckBoxTrueValue());
    CommitAndHideEditor();
    FinishCellEdit(col, row, false);
}

// A button cell reports its click through the same event as an ellipsis. OnCanEdit may veto it,
// and is not asked when the grid itself is disabled.
void TvStringGridEd::ButtonCellClick() {
    bool enabled = Enabled();
    if (enabled && OnCanEdit)
        OnCanEdit(this, Col(), Row(), enabled);
    if (enabled && OnEllipsisClicked)
        OnEllipsisClicked(this, Col(), Row());
}

void TvStringGridEd::CellClick(int ACol, int ARow) {
    if (OnCellClick)
        OnCellClick(this, ACol, ARow);
}

// ---- Mouse

// The check box's own square, where the glyph is painted, with two pixels of air around it.
TRect TvStringGridEd::CheckBoxHitRect(int ACol, int ARow) const {
    TRect rect = CellRect(ACol, ARow);
    // FCheckBoxWidth is 0 until a glyph has been drawn; CheckBoxSide() serves until then. The 4 is
    // two pixels on either side.
    const int box = (d->FCheckBoxWidth > 0 ? d->FCheckBoxWidth : CheckBoxSide()) + 4;
    const TvStringGridEdColumn* column = Column(ACol);
    const TAlignment alignment = column ? column->CheckboxAlignment() : taCenter;
    if (alignment == taLeftJustify) {
        rect.Right = std::min(rect.Right, rect.Left + box);
    } else if (alignment == taRightJustify) {
        rect.Left = std::max(rect.Left, rect.Right - box);
    } else if (const int excess = rect.Width() - box; excess > 0) {
        // An odd excess is rounded up on both sides: a cell 40 wide with a box of 17 has 23 over,
        // loses 12 left and right and keeps 16. A cell narrower than the box keeps its full width.
        rect.Left += (excess + 1) / 2;
        rect.Right -= (excess + 1) / 2;
    }
    if (const int excess = rect.Height() - box; excess > 0) {
        rect.Top += (excess + 1) / 2;
        rect.Bottom -= (excess + 1) / 2;
    }
    return rect;
}

void TvStringGridEd::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // The current cell must be read before FocusCell and the base handler can move it; the range
    // code below needs the old one.
    const TGridCoord before{Col(), Row()};
    MDownCoord = MouseCoord(X, Y);
    d->MDownCellPoint = QPoint(X, Y);
    MMoveCoord = MDownCoord;
    d->FDragPending = false;
    // The open edit is committed while its own cell is still the current one.
    if (MDownCoord != before)
        CommitAndHideEditor();
    const bool dataCell = IsDataCell(MDownCoord.X, MDownCoord.Y);
    if (Button == mbRight && MDownCoord.X >= 0) {
        // The cell under a context menu is the one it acts on.
        if (dataCell) {
            if (!IsActiveControl() && CanFocus())
                SetFocus();
            FocusCell(MDownCoord.X, MDownCoord.Y);
        } else if ((MDownCoord.X < FixedCols() && (Options() & goFixedColClick)) ||
                   (MDownCoord.Y < FixedRows() && (Options() & goFixedRowClick))) {
            FixedCellClick(MDownCoord.X, MDownCoord.Y);
        }
    }
    TStringGrid::MouseDown(Button, Shift, X, Y);
    CheckColumns();
    // A button cell is repainted for the press here and again in MouseUp for the release.
    if (dataCell && GetEditStyleEx(MDownCoord.X, MDownCoord.Y) == sgbButton)
        InvalidateCell(MDownCoord.X, MDownCoord.Y);
    if (Button != mbLeft)
        return;
    if (dataCell) {
        CellClick(MDownCoord.X, MDownCoord.Y);
        // The press need not have made this cell current, and the edits below act on the current
        // cell, so they run only when the two agree.
        const bool onCurrent = MDownCoord == TGridCoord{Col(), Row()};
        if (onCurrent && CanModifyCell(true)) {
            const bool doubleClick = Shift & ssDouble;
            const TvStringGridEdEditStyle style = GetEditStyleEx(Col(), Row());
            const TvStringGridEdColumn* column = Column(Col());
            // The second press of a double-click carries ssDouble. A double-click on the box
            // therefore toggles once either way: on its first press when CheckBoxDblClick is
            // false, on its second when it is true.
            if (style == sgbCheckbox && column && column->CheckBoxDblClick() == doubleClick &&
                CheckBoxHitRect(Col(), Row()).ToQRect().contains(X, Y))
                ToggleCheckBox();
            if (doubleClick) {
                ShowEditor();
                TvStringGridEdInplaceEdit* editor = InplaceEditorEx();
                if (IsPopupStyle(style) && editor && editor->isVisible())
                    editor->DropDown();
                else if (IsEllipsisStyle(style))
                    DoEllipsisClick();
            }
        }
        // A press on the current cell keeps the range, so a drag can start from inside it.
        if ((FOptionsEx & dgSelectRange) && !d->FBlockClick && MDownCoord != before) {
            const TGridRect old = SelectedRange();
            InvalidateCells(old);
            // A plain press starts a new range. With Shift, a range of several cells keeps its
            // start, while a single cell starts from the former current cell: from (1, 1), a
            // Shift-press on (3, 4) spans (1, 1) to (3, 4).
            if (!(Shift & ssShift))
                d->SelRangeStart = MDownCoord;
            else if (!IsMultiCell(old))
                d->SelRangeStart = before;
            d->SelRangeStop = MDownCoord;
            InvalidateCells(SelectedRange());
        }
        // The press only arms the drag; MouseMove starts it once the mouse has gone far enough.
        d->FDragPending = bool(FOptionsEx & dgDragCell);
    } else if ((Shift & ssDouble) && AutoFitAt(X, Y)) {
        // Until the button is released the click changes no selection.
        d->FBlockClick = true;
    }
}

void TvStringGridEd::MouseMove(TShiftState Shift, int X, int Y) {
    const TGridCoord cell = MouseCoord(X, Y);
    const bool cellChanged = cell != MMoveCoord;
    if (cellChanged) {
        // Button cells look hot under the mouse; the hint follows the cell.
        InvalidateCell(MMoveCoord.X, MMoveCoord.Y);
        InvalidateCell(cell.X, cell.Y);
        MMoveCoord = cell;
        // A hint that shows moves on to the new cell at once.
        if (QToolTip::isVisible()) {
            const QPoint at(X, Y);
            // Qt sends this event by itself only after the mouse has rested, so one is made here
            // with the local and the global position.
            QHelpEvent request(QEvent::ToolTip, at, mapToGlobal(at));
            event(&request);
        }
    }
    TStringGrid::MouseMove(Shift, X, Y);
    // Read after the base call, which can change the state. While columns or rows are sized or
    // moved, neither a cell drag nor a range may start.
    const TGridState state = GridState();
    if (state == gsColSizing || state == gsRowSizing || state == gsColMoving || state == gsRowMoving) {
        CommitAndHideEditor();
        return;
    }
    // The distance is the sum of both directions: with a start distance of 10, 4 right and 7 down
    // make 11 and start the drag.
    if (d->FDragPending && (Shift & ssLeft) &&
        (QPoint(X, Y) - d->MDownCellPoint).manhattanLength() >= QApplication::startDragDistance()) {
        // Disarmed before the drag starts, because exec() handles events until the drop and a move
        // among them must not start a second drag.
        d->FDragPending = false;
        StartCellDrag(MDownCoord.X, MDownCoord.Y);
        return;
    }
    const TvStringGridEdInplaceEdit* editor = InplaceEditorEx();
    const bool editing = editor && (editor->isVisible() || editor->CalendarVisible());
    // Both the pressed cell and the one under the mouse must be data cells, so dragging onto a
    // title leaves the range at the last data cell. An open editor or calendar stops the range
    // from following.
    if (cellChanged && (FOptionsEx & dgSelectRange) && (Shift & ssLeft) && IsDataCell(cell.X, cell.Y) &&
        !editing && !d->FBlockClick && IsDataCell(MDownCoord.X, MDownCoord.Y)) {
        InvalidateCells(SelectedRange());
        d->SelRangeStop = cell;
        InvalidateCells(SelectedRange());
    }
}

void TvStringGridEd::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // Both facts are read before the base handler, which may end the move. FBlockClick itself
    // stays set through that call, so a SelectFixedArea reached from it does nothing.
    const bool blocked = d->FBlockClick;
    const bool moving = GridState() == gsColMoving || GridState() == gsRowMoving;
    TStringGrid::MouseUp(Button, Shift, X, Y);
    d->FDragPending = false;
    d->FBlockClick = false;
    if (blocked || moving)
        ResetSelectedRange();
    const TGridCoord pressed = MDownCoord;
    // The press is over before ButtonCellClick runs a handler, so mouse moves that arrive while
    // the handler is busy find no pressed cell.
    MDownCoord = {-1, -1};
    // The left and the right button click a button cell; either makes it the current cell the
    // click acts on.
    if (IsDataCell(pressed.X, pressed.Y) && GetEditStyleEx(pressed.X, pressed.Y) == sgbButton &&
        pressed == TGridCoord{Col(), Row()}) {
        InvalidateCell(pressed.X, pressed.Y);
        // Releasing over another cell cancels the click.
        if (MouseCoord(X, Y) == pressed)
            ButtonCellClick();
    }
}

// A fixed cell selects what it heads: the corner the whole table, a title its column, a row
// header its row.
void TvStringGridEd::SelectFixedArea(int ACol, int ARow) {
    if (!(FOptionsEx & dgSelectRange) || d->FBlockClick)
        return;
    InvalidateCells(SelectedRange());
    const int lastCol = ColCount() - 1;
    const int lastRow = RowCount() - 1;
    // The corner meets the conditions of the other two cases as well, so it is tested first. With
    // 5 columns, 10 rows and one fixed of each, the title of column 2 selects (2, 1) to (2, 9).
    // The focus moves before the range is set, so that the range set last stands.
    if (ACol < FixedCols() && ARow < FixedRows()) {
        FocusCell(FixedCols(), FixedRows());
        SetSelectedRange({FixedCols(), FixedRows(), lastCol, lastRow});
        InvalidateGrid();
    } else if (ARow < FixedRows()) {
        FocusCell(ACol, FixedRows());
        SetSelectedRange({ACol, FixedRows(), ACol, lastRow});
    } else if (ACol < FixedCols()) {
        FocusCell(FixedCols(), ARow);
        SetSelectedRange({FixedCols(), ARow, lastCol, ARow});
    }
}

// A click on a title also sorts by its column: ascending, or the other way round when it sorted
// by that column last.
void TvStringGridEd::FixedCellClick(int ACol, int ARow) {
    SelectFixedArea(ACol, ARow);
    if ((FOptionsEx & dgSortAfterTitleClick) && ARow < FixedRows() &&
        (ACol >= FixedCols() || (FOptionsEx & dgSortFixedCol))) {
        // The direction is worked out while the index still names the previous sort. Starting at
        // -1, clicks on columns 2, 2, 2, 3 sort ascending, descending, ascending, ascending.
        d->FLastSortDescend = ACol == d->FLastSortColIndex && !d->FLastSortDescend;
        d->FLastSortColIndex = ACol;
        SortData(ACol, d->FLastSortDescend, false);
    }
    TStringGrid::FixedCellClick(ACol, ARow);
}

// A double-click on a title's border fits the column left of it.
bool TvStringGridEd::AutoFitAt(int X, int Y) {
    const TGridCoord cell = MouseCoord(X, Y);
    if (cell.X < 0 || cell.Y >= FixedRows())
        return false;
    const TRect rect = CellRect(cell.X, cell.Y);
    int column = -1;
    // The right border is tested first, so it wins in a very narrow column. With column 4 from 100
    // to 180, X = 178 fits column 4, X = 102 fits column 3 and X = 140 fits none; the left border
    // of column 0 has no column to fit.
    if (rect.Right - X <= kAutoFitReach)
        column = cell.X;
    else if (X - rect.Left <= kAutoFitReach)
        column = cell.X - 1;
    if (column < 0)
        return false;
    CommitAndHideEditor();
    // The base MouseDown has already run for this press and may have begun sizing at the border,
    // so that is cancelled before the width is set.
    CancelMouseDrag();
    SetColumnAutoFit(column);
    return true;
}

// The wheel belongs to the pop-up or the editor open over the grid.
bool TvStringGridEd::EditorPopupOpen() const {
    const TvStringGridEdInplaceEdit* editor = InplaceEditorEx();
    return editor && (editor->ListVisible() || editor->CalendarVisible() || editor->RichEditorVisible() ||
                      editor->CustomEditorVisible());
}

bool TvStringGridEd::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    // False reports the wheel as not handled, and the grid does not scroll away beneath the
    // pop-up. In the designer the grid scrolls regardless.
    if (EditorPopupOpen() && !(ComponentState() & csDesigning))
        return false;
    return TStringGrid::DoMouseWheel(Shift, WheelDelta, MousePos);
}

void TvStringGridEd::TopLeftChanged() {
    d->MDownCellPoint = QPoint();
    TStringGrid::TopLeftChanged();
}

void TvStringGridEd::StartCellDrag(int ACol, int ARow) {
    // The drag object takes ownership of the mime data, and Qt deletes the drag object when the
    // drag is over, so neither is deleted here. Offering only CopyAction means the source cell is
    // never asked to give up its text.
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setText(Cells(ACol, ARow));
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
}

QPoint TvStringGridEd::MouseDownCellPoint() const {
    return d->MDownCellPoint;
}

// Null unless KeyPress is under way with a character that opens the editor.
QChar TvStringGridEd::StartEditKey() const {
    return d->FStartEditKey;
}

bool TvStringGridEd::StartEditWithF2() const {
    return d->FStartEditWithF2;
}

// -1 until a title click has sorted; SortData already sees the new value, as it is stored before
// the call.
int TvStringGridEd::LastSortColIndex() const {
    return d->FLastSortColIndex;
}

bool TvStringGridEd::LastSortDescend() const {
    return d->FLastSortDescend;
}
