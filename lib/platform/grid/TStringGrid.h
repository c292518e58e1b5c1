#pragma once

#include "platform/grid/GridAxis.h"
#include "platform/grid/GridCellStore.h"
#include "platform/grid/GridDrawingStyle.h"
#include "platform/grid/GridTypes.h"

#include "platform/core/TStringList.h"
#include "platform/gui/StdCtrlTypes.h"
#include "platform/gui/TCustomControl.h"

#include <optional>

class QScrollBar;
class TInplaceEdit;

// The string grid the library's grids build on: a text and an object per cell, fixed rows and
// columns that stay in place while the rest scrolls, a current cell and a selection, column and
// row sizing and moving with the mouse, keyboard navigation and an in-place editor. It paints
// itself, one DrawCell call per visible cell; derived grids take over through the protected
// virtual hooks.
class TStringGrid : public TCustomControl {
    Q_OBJECT
    Q_PROPERTY(int ColCount READ ColCount WRITE SetColCount)
    Q_PROPERTY(int RowCount READ RowCount WRITE SetRowCount)
    Q_PROPERTY(int FixedCols READ FixedCols WRITE SetFixedCols)
    Q_PROPERTY(int FixedRows READ FixedRows WRITE SetFixedRows)
    Q_PROPERTY(int DefaultColWidth READ DefaultColWidth WRITE SetDefaultColWidth)
    Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE SetDefaultRowHeight)
    Q_PROPERTY(int GridLineWidth READ GridLineWidth WRITE SetGridLineWidth)
    Q_PROPERTY(Grids::TGridOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(bool DefaultDrawing READ DefaultDrawing WRITE SetDefaultDrawing)
    Q_PROPERTY(GridDrawing::TGridDrawingStyle DrawingStyle READ DrawingStyle WRITE SetDrawingStyle)
    Q_PROPERTY(int FixedColor READ FixedColor WRITE SetFixedColor)
    Q_PROPERTY(int GradientStartColor READ GradientStartColor WRITE SetGradientStartColor)
    Q_PROPERTY(int GradientEndColor READ GradientEndColor WRITE SetGradientEndColor)
    Q_PROPERTY(StdCtrls::TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)
    Q_PROPERTY(Controls::TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    // ---- Construction, counts, sizes, look and the notifications of their changes (TStringGrid.cpp)
public:
    explicit TStringGrid(TComponent* owner, QWidget* parent = nullptr);
    ~TStringGrid() override;

    // ColCount and RowCount are at least 1 and above the fixed counts; cells beyond a smaller
    // count are dropped.
    int ColCount() const { return colAxis_.Count(); }
    virtual void SetColCount(int Value);
    int RowCount() const { return rowAxis_.Count(); }
    virtual void SetRowCount(int Value);
    // Both throw Exception unless below the count; setting them makes the first data cell
    // current and scrolls back to it.
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int Value);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int Value);
    // Setting a default gives every column (row) that size again.
    int DefaultColWidth() const { return colAxis_.DefaultSize(); }
    void SetDefaultColWidth(int Value);
    int DefaultRowHeight() const { return rowAxis_.DefaultSize(); }
    void SetDefaultRowHeight(int Value);
    // -1 hides the column (row). An index outside the grid throws Exception.
    int ColWidths(int Index) const;
    void SetColWidths(int Index, int Value);
    int RowHeights(int Index) const;
    void SetRowHeights(int Index, int Value);
    int GridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(int Value);

    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions Value);
    // Off: the grid draws only its lines; DrawCell (OnDrawCell) draws the cells.
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool Value);
    TGridDrawingStyle DrawingStyle() const { return drawingStyle_; }
    void SetDrawingStyle(TGridDrawingStyle Value);
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor Value);
    TColor GradientStartColor() const { return gradientStartColor_; }
    void SetGradientStartColor(TColor Value);
    TColor GradientEndColor() const { return gradientEndColor_; }
    void SetGradientEndColor(TColor Value);

    TGridState GridState() const { return gridState_; }
    // Sizes multiplied by M / D (screen density changes).
    virtual void ChangeScale(int M, int D);

protected:
    virtual void FixedCellClick(int ACol, int ARow);
    virtual void TopLeftChanged();
    using TCustomControl::SizeChanged;
    // ColCount or RowCount changed.
    virtual void SizeChanged(int OldColCount, int OldRowCount);
    virtual void ColWidthsChanged();
    virtual void RowHeightsChanged();
    // After the cells moved.
    virtual void ColumnMoved(int FromIndex, int ToIndex);
    virtual void RowMoved(int FromIndex, int ToIndex);
    void FontChanged() override;
    void ColorChanged() override;

private:
    friend class TInplaceEdit;

    void CountsChanged(int oldColCount, int oldRowCount);
    void CheckCoord(int ACol, int ARow) const;
    void UpdateLineWidths();
    void ResetCurrentCell();
    void RegisterGridEvents();

    // ---- Cells (TStringGrid_cells.cpp)
public:
    // Reading outside the grid gives an empty text and no object; writing there throws Exception.
    QString Cells(int ACol, int ARow) const;
    void SetCells(int ACol, int ARow, const QString& Value);
    QObject* Objects(int ACol, int ARow) const;
    void SetObjects(int ACol, int ARow, QObject* Value);
    // A column or row as a string list, with the objects; writing one fills the cells from the
    // list and empties those the list does not reach.
    TStringList Cols(int Index) const;
    void SetCols(int Index, const TStringList& Value);
    TStringList Rows(int Index) const;
    void SetRows(int Index, const TStringList& Value);
    // Empties the texts and objects of a row or column.
    void ClearRow(int ARow);
    void ClearCol(int ACol);

protected:
    // Swaps the texts and objects of two rows; heights stay. For sorting.
    void ExchangeRows(int ARow1, int ARow2);

    // ---- Scrolling and geometry, in widget coordinates (TStringGrid_geometry.cpp)
public:
    // The first scrolled row and column shown.
    int TopRow() const { return topLeft_.Y; }
    void SetTopRow(int Value);
    int LeftCol() const { return topLeft_.X; }
    void SetLeftCol(int Value);
    // Scrolled rows (columns) shown whole.
    int VisibleRowCount() const;
    int VisibleColCount() const;
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle Value);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle Value);
    // The cell without its grid lines; empty unless the cell is shown.
    TRect CellRect(int ACol, int ARow) const;
    // The cell at the point, or (-1, -1).
    TGridCoord MouseCoord(int X, int Y) const;
    void MouseToCell(int X, int Y, int& ACol, int& ARow) const;
    // Inside the border and the scroll bars.
    QRect ClientRect() const override;

protected:
    void SizeChanged(QSize old) override;

private:
    // Where column (row) index starts on screen, or nothing when it is scrolled away.
    std::optional<int> ColumnLeft(int ACol) const;
    std::optional<int> RowTop(int ARow) const;
    int FixedWidth() const { return colAxis_.Offset(fixedCols_); }
    int FixedHeight() const { return rowAxis_.Offset(fixedRows_); }
    // The scrolled item shown last, even in part, from first on along axis within length.
    static int LastShown(const TGridAxis& axis, int first, int length);
    // The first item from which the items up to end (exclusive) take at most length.
    static int FirstFitting(const TGridAxis& axis, int end, int length);
    // The smallest TopRow (LeftCol) that still shows the last row (column) whole.
    int MaxTopRow() const;
    int MaxLeftCol() const;
    void SetTopLeft(int ALeftCol, int ATopRow);
    // Scrolls as little as it takes to show the cell whole.
    void ClampInView(TGridCoord cell);
    void UpdateScrollBars();
    void LayoutScrollBars();
    int BorderWidth() const;
    // A column (row) border within reach of the point, for sizing; -1 when none.
    int ColumnSizingAt(int X, int Y) const;
    int RowSizingAt(int X, int Y) const;

    // ---- Painting (TStringGrid_paint.cpp)
public:
    // Repainting; cells out of view cost nothing.
    void InvalidateCell(int ACol, int ARow);
    void InvalidateRow(int ARow);
    void InvalidateCol(int ACol);
    void InvalidateGrid();

protected:
    // ARect leaves out the grid lines.
    // Draws the text (with DefaultDrawing), then raises OnDrawCell.
    virtual void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState);
    // Fixed cells in the drawing style's look, other cells in AColor.
    virtual void DrawCellBackground(const TRect& ARect, TColor AColor, TGridDrawState AState, int ACol,
                                    int ARow);
    // Selected cells: highlight colour, and the highlight text colour for the font.
    virtual void DrawCellHighlight(const TRect& ARect, TGridDrawState AState, int ACol, int ARow);
    void Paint() override;
    void paintEvent(QPaintEvent* event) override;

private:
    TGridDrawState CellDrawState(int ACol, int ARow) const;
    void PaintCell(int ACol, int ARow, const TRect& rect);
    void PaintGridLines(int ACol, int ARow, const TRect& rect);
    void PaintBorder();
    void PaintMoveMark();
    // With the line after it, so a repaint covers the line too.
    TRect CellRectWithLines(int ACol, int ARow) const;

    // ---- Current cell, selection, keyboard, mouse and focus (TStringGrid_input.cpp)
public:
    // Col and Row name a cell outside the fixed ones, or throw Exception; SelectCell may refuse
    // the move.
    int Col() const { return current_.X; }
    void SetCol(int Value);
    int Row() const { return current_.Y; }
    void SetRow(int Value);
    // From the anchor to the current cell; whole rows with goRowSelect.
    TGridRect Selection() const;
    // The top-left corner becomes the anchor, the bottom-right one the current cell.
    void SetSelection(const TGridRect& Value);
    // The fixed cell under the mouse with goFixedHotTrack, or (-1, -1).
    TGridCoord HotTrackCell() const { return hotCell_; }
    // The grid or its editor has the focus.
    bool IsActiveControl() const;

protected:
    // May the cell become current; the default asks OnSelectCell.
    virtual bool SelectCell(int ACol, int ARow);
    // Scrolls by whole rows (columns with Shift); false leaves the wheel to the parent.
    virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
    // Makes the cell current (SelectCell may refuse) and scrolls it into view; the anchor
    // moves along unless a range is being extended.
    void FocusCell(int ACol, int ARow, bool MoveAnchor = true);
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPress(QChar& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void DblClick() override;
    void DoEnter() override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The cell a navigation key leads to, or nothing for other keys.
    std::optional<TGridCoord> NavigationTarget(int Key, TShiftState Shift) const;
    // The first item from start on, going by step, that is not hidden and not below lowest;
    // fallback when there is none.
    static int ShownFrom(const TGridAxis& axis, int start, int step, int lowest, int fallback);
    bool IsFixedClickable(TGridCoord cell) const;
    void SetHotCell(TGridCoord cell);
    void UpdateFocusWithin();

    // ---- The in-place editor (TStringGrid_editor.cpp)
public:
    bool EditorMode() const { return editorMode_; }
    void SetEditorMode(bool Value);
    // Opens the editor on the current cell when CanEditShow allows.
    void ShowEditor();
    // Stores the editor's text in its cell and hides it.
    void HideEditor();
    // Loads the current cell into the showing editor again.
    void InvalidateEditor();
    // Null until the editor is first shown.
    TInplaceEdit* InplaceEditor() const { return editor_; }
    // Sends target the key press that types Ch (also for editors the application shows).
    static void TypeChar(QWidget* target, QChar Ch);

protected:
    // The text the editor shows for a cell and the place its edits go; the defaults are the
    // cell's text (OnGetEditText may change it) and storing it (then OnSetEditText).
    virtual QString GetEditText(int ACol, int ARow);
    virtual void SetEditText(int ACol, int ARow, const QString& Value);
    // A Qt input mask for the editor; empty for none.
    virtual QString GetEditMask(int ACol, int ARow);
    // The longest text the editor takes; 0 for no limit.
    virtual int GetEditLimit();
    // May the editor show on the current cell: in editor mode, with goEditing and without
    // goRowSelect, while the grid has the focus or with goAlwaysShowEditor.
    virtual bool CanEditShow();
    // May typing change the current cell: with goEditing.
    virtual bool CanEditModify();
    // May the editor take this typed character.
    virtual bool CanEditAcceptKey(QChar Key);
    // The editor factory; the grid owns what it returns.
    virtual TInplaceEdit* CreateEditor();
    // Opens the editor and types Ch into it, as a key pressed on the grid does.
    void ShowEditorChar(QChar Ch);
    // Stores the editor's text in the cell it edits.
    void UpdateText();

private:
    bool EditorShowing() const;
    // Places the editor on the current cell, loading it when the cell changed.
    void UpdateEdit();
    // Hides the editor after storing its text; the editor mode stays as it is.
    void HideEdit();
    // Puts the editor where its cell is now (after scrolling or sizing).
    void PlaceEditor();
    // Escape: the text the cell had when the editor opened, editor hidden.
    void RevertEditor();

    // ---- Moving, inserting, deleting and sizing rows and columns (TStringGrid_moving.cpp)
public:
    // Texts, objects and sizes travel; the current cell and the selection stay with their cells.
    void MoveRow(int FromIndex, int ToIndex);
    void MoveColumn(int FromIndex, int ToIndex);

protected:
    // Rows and columns inserted empty at (up to the count, which appends), or deleted from,
    // an index: a count change plus a move from or to the end, so ColumnMoved and RowMoved
    // hear of them.
    void InsertRow(int ARow);
    void DeleteRow(int ARow);
    void InsertColumn(int ACol);
    void DeleteColumn(int ACol);
    // Ends a sizing or moving drag of the mouse where it is, without a further change.
    void CancelMouseDrag();

private:
    void BeginColumnSizing(int ACol, int X);
    void BeginRowSizing(int ARow, int Y);
    void DragSizing(int X, int Y);
    // The column (row) a dragged one would land on at the point.
    int MoveTargetCol(int X) const;
    int MoveTargetRow(int Y) const;
    void FinishDrag(int X, int Y);
    static void MoveCurrentWith(int& coord, int fromIndex, int toIndex);

    // ---- Events (raised by the sections above)
public:
    TDrawCellEvent OnDrawCell;
    TSelectCellEvent OnSelectCell;
    TFixedCellClickEvent OnFixedCellClick;
    TGetEditEvent OnGetEditText;
    TSetEditEvent OnSetEditText;
    TNotifyEvent OnTopLeftChanged;
    TMovedEvent OnColumnMoved;
    TMovedEvent OnRowMoved;

    // ---- State
private:
    TGridCellStore cells_;
    TGridAxis colAxis_;
    TGridAxis rowAxis_;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int gridLineWidth_ = 1;
    TGridOptions options_;
    bool defaultDrawing_ = true;
    TGridDrawingStyle drawingStyle_ = gdsThemed;
    TColor fixedColor_ = clBtnFace;
    TColor gradientStartColor_ = clWhite;
    TColor gradientEndColor_ = 0xD7D7D7;
    TScrollStyle scrollBars_ = ssBoth;
    TFormBorderStyle borderStyle_ = bsSingle;

    TGridCoord current_{1, 1};
    TGridCoord anchor_{1, 1};
    TGridCoord topLeft_{1, 1};

    // A mouse drag: what it does, the column or row it acts on and where it started.
    TGridState gridState_ = gsNormal;
    int dragIndex_ = -1;
    int dragOrigin_ = 0;
    int moveTarget_ = -1;
    // A fixed cell pressed for a click or a move that has not left the press point yet.
    TGridCoord pressedCell_{-1, -1};
    TPoint pressPoint_;
    TGridCoord hotCell_{-1, -1};

    TInplaceEdit* editor_ = nullptr;
    bool editorMode_ = false;
    TGridCoord inplaceCell_{-1, -1};
    // The cell's text when the editor opened on it, for Escape.
    QString editOriginal_;
    bool focusWithin_ = false;
    // Wheel turns below one notch, kept until they add up to one.
    int wheelDelta_ = 0;

    QScrollBar* vertScrollBar_;
    QScrollBar* horzScrollBar_;
    bool updatingScrollBars_ = false;
    // The part of the widget the current paint event repaints.
    QRect paintRect_;
};
