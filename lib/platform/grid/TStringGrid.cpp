/*
 * Builds the string grid and carries out changes to its counts, sizes, options and look. The two
 * axes hold counts and sizes, the cell store holds contents, and both must agree on the counts. A
 * setter stores an open editor's text before its cell can vanish, changes the state, then brings
 * scroll bars, painting and editor into line. Virtual hooks sit between these steps and the public
 * events, so derived grids can step in. Handlers named in form descriptions reach those events
 * through binders that check the method's parameters first.
 */
#include "platform/grid/TStringGrid.h"

#include "platform/core/Exception.h"
#include "platform/grid/TInplaceEdit.h"

#include <QMetaMethod>
#include <QScrollBar>
#include <initializer_list>

namespace {

// Compared by name: parameters passed by reference ("bool&") have no meta type of their own.
bool Takes(const QMetaMethod& method, std::initializer_list<const char*> typeNames) {
    // The count is compared first, so the loop below never asks for a parameter the method lacks.
    if (method.parameterCount() != int(typeNames.size()))
        return false;
    int index = 0;
    for (const char* name : typeNames)
        if (method.parameterTypeName(index++) != name)
            return false;
    return true;
}

}  // namespace

TStringGrid::TStringGrid(TComponent* owner, QWidget* parent)
    : TCustomControl(owner, parent),
      vertScrollBar_(new QScrollBar(Qt::Vertical, this)),
      horzScrollBar_(new QScrollBar(Qt::Horizontal, this)) {
    // Set before UpdateLineWidths, which derives the line width of each axis from these flags.
    options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    colAxis_.SetDefaultSize(64);
    rowAxis_.SetDefaultSize(24);
    colAxis_.SetCount(5);
    rowAxis_.SetCount(5);
    // The cell store gets the same counts as the axes; SetColCount and SetRowCount keep the two in
    // step later.
    cells_.SetColCount(5);
    cells_.SetRowCount(5);
    UpdateLineWidths();
    SetColor(clWindow);
    SetTabStop(true);
    setMouseTracking(true);
    for (QScrollBar* bar : {vertScrollBar_, horzScrollBar_}) {
        bar->hide();
        bar->setFocusPolicy(Qt::NoFocus);
        // Matches the initial options, which lack goThumbTracking: the grid scrolls when the
        // slider is released, not while it is dragged.
        bar->setTracking(false);
        bar->setSingleStep(1);
    }
    // The bar's value is a row index, not a pixel offset. Changes made while updatingScrollBars_
    // is set are ignored, so adjusting the bar does not scroll the grid in turn.
    QObject::connect(vertScrollBar_, &QScrollBar::valueChanged, this, [this](int value) {
        if (!updatingScrollBars_)
            SetTopRow(value);
    });
    QObject::connect(horzScrollBar_, &QScrollBar::valueChanged, this, [this](int value) {
        if (!updatingScrollBars_)
            SetLeftCol(value);
    });
    RegisterGridEvents();
    SetBounds(0, 0, 320, 120);
}

// Left to QWidget, the editor would be deleted as a child only after this class's members are
// gone, yet its focusOutEvent calls the grid's UpdateFocusWithin.
TStringGrid::~TStringGrid() {
    Destroying();
    // While this grid is whole: the editor's last focus change reaches a complete object.
    delete editor_;
}

void TStringGrid::RegisterGridEvents() {
    RegisterNotifyEvent(QStringLiteral("OnTopLeftChanged"), OnTopLeftChanged);
    // Shared by the three events that pass two ints. It captures the event member by reference, so
    // a successful binding fills the grid's own field; a method with other parameters returns
    // false and leaves the field as it was.
    const auto bindPair = [this](const QString& name, std::function<void(QObject*, int, int)>& event) {
        RegisterEvent(name, [&event](QObject* target, const QMetaMethod& method) {
            if (!Takes(method, {"QObject*", "int", "int"}))
                return false;
            event = [target, method](QObject* sender, int a, int b) {
                method.invoke(target, Qt::DirectConnection, Q_ARG(QObject*, sender), Q_ARG(int, a),
                              Q_ARG(int, b));
            };
            return true;
        });
    };
    bindPair(QStringLiteral("OnFixedCellClick"), OnFixedCellClick);
    bindPair(QStringLiteral("OnColumnMoved"), OnColumnMoved);
    bindPair(QStringLiteral("OnRowMoved"), OnRowMoved);
    RegisterEvent(QStringLiteral("OnSelectCell"), [this](QObject* target, const QMetaMethod& method) {
        if (!Takes(method, {"QObject*", "int", "int", "bool&"}))
            return false;
        // The direct connection runs the handler before invoke returns, so what it writes to
        // canSelect is there for the code that raised the event.
        OnSelectCell = [target, method](QObject* sender, int col, int row, bool& canSelect) {
            method.invoke(target, Qt::DirectConnection, Q_ARG(QObject*, sender), Q_ARG(int, col),
                          Q_ARG(int, row), Q_ARG(bool&, canSelect));
        };
        return true;
    });
    RegisterEvent(QStringLiteral("OnGetEditText"), [this](QObject* target, const QMetaMethod& method) {
        if (!Takes(method, {"QObject*", "int", "int", "QString&"}))
            return false;
        OnGetEditText = [target, method](QObject* sender, int col, int row, QString& value) {
            method.invoke(target, Qt::DirectConnection, Q_ARG(QObject*, sender), Q_ARG(int, col),
                          Q_ARG(int, row), Q_ARG(QString&, value));
        };
        return true;
    });
    RegisterEvent(QStringLiteral("OnSetEditText"), [this](QObject* target, const QMetaMethod& method) {
        // Qt's normalized signatures turn "const QString&" into "QString", so this is the name to
        // compare with; OnGetEditText keeps its "&" because its reference is not const.
        if (!Takes(method, {"QObject*", "int", "int", "QString"}))
            return false;
        OnSetEditText = [target, method](QObject* sender, int col, int row, const QString& value) {
            method.invoke(target, Qt::DirectConnection, Q_ARG(QObject*, sender), Q_ARG(int, col),
                          Q_ARG(int, row), Q_ARG(QString, value));
        };
        return true;
    });
}

// Valid indexes run from 0 to count - 1. Callers that check one direction pass 0 for the other,
// which always exists because both counts are at least 1.
void TStringGrid::CheckCoord(int ACol, int ARow) const {
    if (ACol < 0 || ACol >= ColCount() || ARow < 0 || ARow >= RowCount())
        throw Exception(QStringLiteral("Grid index out of range"));
}

// ---- Counts

void TStringGrid::SetColCount(int Value) {
    Value = std::max(1, Value);
    if (Value == ColCount())
        return;
    // The old count is kept for SizeChanged, as ColCount reads the axis and changes with it.
    // HideEdit must run before the store shrinks, because it writes the text into a cell that is
    // about to go.
    const int oldCols = ColCount();
    // An editor whose cell survives stays open, with what is typed in it.
    if (inplaceCell_.X >= Value)
        HideEdit();
    // At least one column stays unfixed: with 3 fixed columns, a new count of 3 leaves 2 fixed and
    // column 2 for data. The clamping in CountsChanged relies on this.
    if (fixedCols_ >= Value)
        fixedCols_ = Value - 1;
    colAxis_.SetCount(Value);
    cells_.SetColCount(Value);
    CountsChanged(oldCols, RowCount());
}

void TStringGrid::SetRowCount(int Value) {
    Value = std::max(1, Value);
    if (Value == RowCount())
        return;
    const int oldRows = RowCount();
    if (inplaceCell_.Y >= Value)
        HideEdit();
    if (fixedRows_ >= Value)
        fixedRows_ = Value - 1;
    rowAxis_.SetCount(Value);
    cells_.SetRowCount(Value);
    CountsChanged(ColCount(), oldRows);
}

// Runs once axis, store and fixed counts have their new values. The clamp needs a lower bound no
// higher than the upper one, which holds as each fixed count is below its count.
void TStringGrid::CountsChanged(int oldColCount, int oldRowCount) {
    const auto clampCell = [this](TGridCoord& cell) {
        cell.X = std::clamp(cell.X, fixedCols_, ColCount() - 1);
        cell.Y = std::clamp(cell.Y, fixedRows_, RowCount() - 1);
    };
    clampCell(current_);
    clampCell(anchor_);
    clampCell(topLeft_);
    // Either cell may lie beyond the new counts, so hover and press are forgotten rather than
    // clamped to another cell.
    hotCell_ = {-1, -1};
    pressedCell_ = {-1, -1};
    SizeChanged(oldColCount, oldRowCount);
    UpdateScrollBars();
    InvalidateGrid();
    if (editorMode_)
        UpdateEdit();
}

void TStringGrid::SetFixedCols(int Value) {
    // A value equal to the count is refused too, as no data cell would remain to be current.
    if (Value < 0 || Value >= ColCount())
        throw Exception(QStringLiteral("Fixed column count must be less than column count"));
    if (Value == fixedCols_)
        return;
    // The text is stored while the current cell is still the edited one; ResetCurrentCell then
    // moves away from it.
    HideEdit();
    fixedCols_ = Value;
    ResetCurrentCell();
}

void TStringGrid::SetFixedRows(int Value) {
    if (Value < 0 || Value >= RowCount())
        throw Exception(QStringLiteral("Fixed row count must be less than row count"));
    if (Value == fixedRows_)
        return;
    HideEdit();
    fixedRows_ = Value;
    ResetCurrentCell();
}

// The first data cell becomes current, anchor and top-left corner.
void TStringGrid::ResetCurrentCell() {
    // Assigned directly rather than through FocusCell, so this step does not ask SelectCell.
    current_ = anchor_ = topLeft_ = {fixedCols_, fixedRows_};
    UpdateScrollBars();
    InvalidateGrid();
    if (editorMode_)
        UpdateEdit();
}

// ---- Sizes

void TStringGrid::SetDefaultColWidth(int Value) {
    colAxis_.SetDefaultSize(Value);
    ColWidthsChanged();
}

void TStringGrid::SetDefaultRowHeight(int Value) {
    rowAxis_.SetDefaultSize(Value);
    RowHeightsChanged();
}

int TStringGrid::ColWidths(int Index) const {
    CheckCoord(Index, 0);
    return colAxis_.Size(Index);
}

void TStringGrid::SetColWidths(int Index, int Value) {
    CheckCoord(Index, 0);
    // Anything below -1 counts as -1 here, so setting -5 on a hidden column changes nothing and
    // calls no hook.
    if (std::max(-1, Value) == colAxis_.Size(Index))
        return;
    colAxis_.SetSize(Index, Value);
    ColWidthsChanged();
}

int TStringGrid::RowHeights(int Index) const {
    CheckCoord(0, Index);
    return rowAxis_.Size(Index);
}

void TStringGrid::SetRowHeights(int Index, int Value) {
    CheckCoord(0, Index);
    if (std::max(-1, Value) == rowAxis_.Size(Index))
        return;
    rowAxis_.SetSize(Index, Value);
    RowHeightsChanged();
}

void TStringGrid::SetGridLineWidth(int Value) {
    gridLineWidth_ = std::max(0, Value);
    UpdateLineWidths();
}

// A direction without any lines takes no room for them.
void TStringGrid::UpdateLineWidths() {
    // Either flag is enough: with goVertLine off but goFixedVertLine on, the column axis still
    // gets the full gridLineWidth_.
    colAxis_.SetLineWidth(options_ & (goFixedVertLine | goVertLine) ? gridLineWidth_ : 0);
    rowAxis_.SetLineWidth(options_ & (goFixedHorzLine | goHorzLine) ? gridLineWidth_ : 0);
    UpdateScrollBars();
    InvalidateGrid();
    PlaceEditor();
}

void TStringGrid::ColWidthsChanged() {
    UpdateScrollBars();
    InvalidateGrid();
    PlaceEditor();
}

void TStringGrid::RowHeightsChanged() {
    UpdateScrollBars();
    InvalidateGrid();
    PlaceEditor();
}

// Equal or non-positive arguments are ignored, which also keeps a zero divisor out. M = 120 with D
// = 96 turns a width of 64 into 80. Both axes are scaled before either hook runs, so overrides see
// matching sizes.
void TStringGrid::ChangeScale(int M, int D) {
    if (M == D || D <= 0 || M <= 0)
        return;
    colAxis_.Scale(M, D);
    rowAxis_.Scale(M, D);
    ColWidthsChanged();
    RowHeightsChanged();
}

// A hook for derived grids; CountsChanged calls it with the old counts after clamping the cells
// and before updating the scroll bars.
void TStringGrid::SizeChanged(int, int) {}

// ---- Look

void TStringGrid::SetOptions(TGridOptions Value) {
    // An editor that never closes makes no sense when whole rows are selected.
    if (Value & goRowSelect)
        Value &= ~TGridOptions(goAlwaysShowEditor);
    // Compared after the flag is stripped, so adding goAlwaysShowEditor to a grid with goRowSelect
    // is no change.
    if (Value == options_)
        return;
    options_ = Value;
    if (!(options_ & goEditing) || (options_ & goRowSelect))
        HideEditor();
    for (QScrollBar* bar : {vertScrollBar_, horzScrollBar_})
        bar->setTracking(options_ & goThumbTracking);
    if (!(options_ & goFixedHotTrack))
        hotCell_ = {-1, -1};
    // Comes before ShowEditor, so an editor opened below is laid out with the new line widths.
    UpdateLineWidths();
    if ((options_ & goAlwaysShowEditor) && IsActiveControl())
        ShowEditor();
}

// This setter and the look setters after it repaint even when the value stays the same.
void TStringGrid::SetDefaultDrawing(bool Value) {
    defaultDrawing_ = Value;
    InvalidateGrid();
}

void TStringGrid::SetDrawingStyle(TGridDrawingStyle Value) {
    drawingStyle_ = Value;
    InvalidateGrid();
}

void TStringGrid::SetFixedColor(TColor Value) {
    fixedColor_ = Value;
    InvalidateGrid();
}

void TStringGrid::SetGradientStartColor(TColor Value) {
    gradientStartColor_ = Value;
    InvalidateGrid();
}

void TStringGrid::SetGradientEndColor(TColor Value) {
    gradientEndColor_ = Value;
    InvalidateGrid();
}

void TStringGrid::ColorChanged() {
    TCustomControl::ColorChanged();
    // The editor paints with its own palette and has to be told. It is null until first shown; its
    // constructor then takes the grid's current colour and font.
    if (editor_)
        editor_->SetColor(Color());
    InvalidateGrid();
}

void TStringGrid::FontChanged() {
    TCustomControl::FontChanged();
    if (editor_)
        editor_->Font()->Assign(*Font());
    InvalidateGrid();
}

// ---- Notifications

void TStringGrid::FixedCellClick(int ACol, int ARow) {
    if (OnFixedCellClick)
        OnFixedCellClick(this, ACol, ARow);
}

void TStringGrid::TopLeftChanged() {
    if (OnTopLeftChanged)
        OnTopLeftChanged(this);
}

void TStringGrid::ColumnMoved(int FromIndex, int ToIndex) {
    if (OnColumnMoved)
        OnColumnMoved(this, FromIndex, ToIndex);
}

void TStringGrid::RowMoved(int FromIndex, int ToIndex) {
    if (OnRowMoved)
        OnRowMoved(this, FromIndex, ToIndex);
}
