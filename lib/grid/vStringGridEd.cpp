/*
 * Extends a string grid with a column object for each grid column, holding its width, data type,
 * fonts and button style. CheckColumns keeps both counts equal. Widths travel both ways:
 * ApplyColumnWidths sends them to the grid and ColWidthsChanged takes them back, with
 * FColWidthUpdating blocking the way back during loading and scaling. Questions about a cell's
 * type, format or edit style start from the column and let an event override the answer. FColumns
 * is null early in construction and late in destruction, which is why many methods test it.
 */
#include "grid/vStringGridEd_p.h"

#include "foundation/gui/vCustomGlyphs.h"
#include "foundation/gui/VemoCompGlobalCfg.h"
#include "foundation/gui/vtoolGui.h"
#include "platform/gui/MulDiv.h"
#include "platform/gui/TFont.h"

#include <QScopedValueRollback>

TvStringGridEd::TvStringGridEd(TComponent* owner, QWidget* parent)
    : TStringGrid(owner, parent), d(std::make_unique<TvStringGridEdPrivate>()) {
    SetOptions(TGridOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goColSizing));
    SetDefaultDrawing(false);
    SetDefaultRowHeight(17);
    SetDefaultColWidth(90);
    FColumns = new TvStringGridEdColumns(this);
    // Columns created by the base constructor did not pass through this class's SetColCount, so
    // their column objects are made here.
    CheckColumns();
    RegisterCellEvent(QStringLiteral("OnCellClick"), OnCellClick);
    RegisterCellEvent(QStringLiteral("OnEllipsisClicked"), OnEllipsisClicked);
    RegisterCellEvent(QStringLiteral("OnFinishCellEditing"), OnFinishCellEditing);
    VemoCompConfig().DoVemoCompGeneralEventSimple(this, VemoCompEvent_Constructed);
}

TvStringGridEd::~TvStringGridEd() {
    // Nothing is logged or reported while the grid goes.
    d->FUpdateLock = 1;
    delete FColumns;
    FColumns = nullptr;
}

// Cell events named in a form description bind to methods taking (QObject*, int, int).
void TvStringGridEd::RegisterCellEvent(const QString& name, TvStringGridEdCellEvent& event) {
    // The event is captured by reference and filled in later, so it has to be a member that lives
    // as long as the grid.
    RegisterEvent(name, [&event](QObject* target, const QMetaMethod& method) {
        // Returning false refuses a method whose parameters differ in number or type; invoking it
        // with these arguments could not work.
        if (method.parameterCount() != 3 || method.parameterType(0) != QMetaType::QObjectStar ||
            method.parameterType(1) != QMetaType::Int || method.parameterType(2) != QMetaType::Int)
            return false;
        event = [target, method](QObject* sender, int col, int row) {
            // The direct call makes the handler finish before the event returns to the grid.
            method.invoke(target, Qt::DirectConnection, Q_ARG(QObject*, sender), Q_ARG(int, col),
                          Q_ARG(int, row));
        };
        return true;
    });
}

void TvStringGridEd::Loaded() {
    {
        // While set, width changes made by the base class are not copied into the columns, whose
        // loaded widths would otherwise be overwritten before they are applied.
        const QScopedValueRollback colWidthUpdating(d->FColWidthUpdating, true);
        TStringGrid::Loaded();
        ApplyColumnWidths();
    }
    if (!(ComponentState() & csDesigning)) {
        ResetSelectedRange();
        InvalidateEditor();
        // Repeats what SetAutoRowHeight does, so the result does not depend on the order in which
        // the two settings were loaded.
        if (FAutoRowHeight)
            SetOptions(Options() & ~TGridOptions(goRowSizing));
    }
    // The size came before the columns' widths: the last column fills the rest now.
    ResizeLastColumn();
    VemoCompConfig().DoVemoCompGeneralEventSimple(this, VemoCompEvent_Loaded);
}

void TvStringGridEd::Notification(TComponent* component, TOperation operation) {
    TStringGrid::Notification(component, operation);
    if (operation != TOperation::opRemove)
        return;
    if (FCustomGlyphs && component == FCustomGlyphs) {
        FCustomGlyphs = nullptr;
        Invalidate();
    }
    if (ComponentState() & csDestroying || !FColumns)
        return;
    // Goes through all columns because several may share one image list; each must drop its
    // pointer before the list is gone.
    for (int i = 0; i < FColumns->Count(); ++i)
        if (FColumns->Item(i)->DataImageList() == component) {
            FColumns->Item(i)->SetDataImageList(nullptr);
            Invalidate();
        }
}

void TvStringGridEd::SetBounds(int left, int top, int width, int height) {
    // The base class goes first, as the last column is measured against the new client width.
    TStringGrid::SetBounds(left, top, width, height);
    ResizeLastColumn();
}

void TvStringGridEd::ResizeLastColumn() {
    // Does nothing while column objects and grid columns are out of step, when the indices below
    // would not match.
    if (!(FOptionsEx & dgResizeLastColumn) || !FColumns || FColumns->Count() != ColCount() || ColCount() < 1)
        return;
    int used = 0;
    for (int i = 0; i < ColCount() - 1; ++i)
        used += FColumns->Item(i)->Width();
    if (ColCount() >= 2)
        used += 8;
    // With a client width of 500 and two columns of 90 before the last, 180 + 8 are used and the
    // last gets 312. A rest of 30 or less leaves its width as it is.
    const int rest = ClientWidth() - used;
    if (rest > 30)
        FColumns->Item(ColCount() - 1)->SetWidth(rest);
}

// ---- Columns

void TvStringGridEd::SetColCount(int value) {
    TStringGrid::SetColCount(value);
    CheckColumns();
}

void TvStringGridEd::CheckColumns() {
    if (!FColumns || FColumns->Count() == ColCount())
        return;
    FColumns->BeginUpdate();
    while (FColumns->Count() < ColCount())
        FColumns->AddColumn();
    // Surplus columns go from the end, so the remaining ones keep their index and settings.
    while (FColumns->Count() > ColCount())
        FColumns->Delete(FColumns->Count() - 1);
    FColumns->EndUpdate();
}

// Null for an index outside the columns; the Get methods below then answer with plain defaults.
TvStringGridEdColumn* TvStringGridEd::Column(int ACol) const {
    return FColumns && ACol >= 0 && ACol < FColumns->Count() ? FColumns->Item(ACol) : nullptr;
}

void TvStringGridEd::ApplyColumnWidths() {
    for (int i = 0; i < std::min(ColCount(), FColumns->Count()); ++i) {
        const TvStringGridEdColumn* column = FColumns->Item(i);
        // The grid gets -1 for a hidden column, while the column keeps its real width for when it
        // is shown again.
        SetColWidths(i, column->Visible() ? column->Width() : -1);
    }
}

void TvStringGridEd::ColWidthsChanged() {
    TStringGrid::ColWidthsChanged();
    if (d->FColWidthUpdating || !FColumns)
        return;
    // Takes over widths changed in the grid, such as by dragging. Hidden columns are skipped, or
    // their -1 would replace the stored width. FWidth is written directly because the grid already
    // has this value.
    for (int i = 0; i < std::min(ColCount(), FColumns->Count()); ++i)
        if (FColumns->Item(i)->Visible())
            FColumns->Item(i)->FWidth = ColWidths(i);
}

void TvStringGridEd::RowHeightsChanged() {
    TStringGrid::RowHeightsChanged();
    // Restores the first row's height after any change. Setting it may lead back here, and the
    // comparison in SetTitleRowHeight ends that round.
    SetTitleRowHeight(FTitleRowHeight);
}

void TvStringGridEd::ColumnMoved(int FromIndex, int ToIndex) {
    TStringGrid::ColumnMoved(FromIndex, ToIndex);
    // The column's settings travel with its cells.
    CheckColumns();
    FColumns->Move(FromIndex, ToIndex);
}

TvStringGridEdDataType TvStringGridEd::GetDataType(int ACol, int ARow) {
    const TvStringGridEdColumn* column = Column(ACol);
    TvStringGridEdDataType type = column ? column->DataType() : sgdText;
    // The handler gets the column's type as a starting value and has the last word for this cell.
    if (OnGetDataType)
        OnGetDataType(this, ACol, ARow, type);
    return type;
}

TAlignment TvStringGridEd::GetDataAlignment(int ACol, int ARow) {
    const TvStringGridEdColumn* column = Column(ACol);
    if (!column)
        return taLeftJustify;
    if (!column->AutoAlignment())
        return column->Alignment();
    // Asks for the cell's type, not the column's, so a cell the event turns into text is
    // left-aligned even in a number column.
    return GetDataType(ACol, ARow) == sgdText ? taLeftJustify : taRightJustify;
}

TvStringGridEdEditStyle TvStringGridEd::GetEditStyleEx(int ACol, int ARow) {
    const TvStringGridEdColumn* column = Column(ACol);
    TvStringGridEdEditStyle style = column ? column->ButtonStyle() : sgbNone;
    if (OnGetEditStyle)
        OnGetEditStyle(this, ACol, ARow, style);
    return style;
}

QString TvStringGridEd::GetNumFormat(int ACol, int ARow) {
    const TvStringGridEdColumn* column = Column(ACol);
    QString format = column ? column->NumFormat() : QString();
    if (OnGetNumFormat)
        OnGetNumFormat(this, ACol, ARow, format);
    return format;
}

// False for fixed cells and for indices outside the grid, -1 included.
bool TvStringGridEd::IsDataCell(int ACol, int ARow) const {
    return ACol >= FixedCols() && ACol < ColCount() && ARow >= FixedRows() && ARow < RowCount();
}

// ---- Published settings

void TvStringGridEd::SetCustomGlyphs(TvCustomGlyphs* value) {
    FCustomGlyphs = value;
    // Asks to be told when the glyphs are destroyed; Notification then clears the pointer.
    if (value)
        FreeNotification(value);
    Invalidate();
}

QObject* TvStringGridEd::CustomGlyphsObject() const {
    return FCustomGlyphs;
}

void TvStringGridEd::SetCustomGlyphsObject(QObject* value) {
    // An object of another class casts to null, which clears the glyphs.
    SetCustomGlyphs(qobject_cast<TvCustomGlyphs*>(value));
}

void TvStringGridEd::SetOptionsEx(TOptionsEx value) {
    FOptionsEx = value;
    Invalidate();
}

QObject* TvStringGridEd::ColumnsObject() const {
    return FColumns;
}

void TvStringGridEd::SetInnerMargin(int value) {
    FInnerMargin = std::max(0, value);
    Invalidate();
}

void TvStringGridEd::SetTitleRowHeight(int value) {
    FTitleRowHeight = value;
    // Zero or less means the default row height. The field keeps the value as given, so a later
    // call follows a changed default.
    const int height = value > 0 ? value : DefaultRowHeight();
    if (RowCount() > 0 && RowHeights(0) != height)
        SetRowHeights(0, height);
}

void TvStringGridEd::SetAutoRowHeight(bool value) {
    FAutoRowHeight = value;
    if (value)
        SetOptions(Options() & ~TGridOptions(goRowSizing));
    Invalidate();
}

void TvStringGridEd::SetAutoAddNewRow(bool value) {
    FAutoAddNewRow = value;
    // During loading no row is added, as the grid's contents and size may not be set yet.
    if (value && !(ComponentState() & csLoading))
        CheckAutoAddNewRow();
}

void TvStringGridEd::SetChangedCellsBkColor(TColor value) {
    FChangedCellsBkColor = value;
    Invalidate();
}

void TvStringGridEd::SetSelectedCellBkColor(TColor value) {
    FSelectedCellBkColor = value;
    Invalidate();
}

void TvStringGridEd::SetInRangeCellsBkColor(TColor value) {
    FInRangeCellsBkColor = value;
    Invalidate();
}

void TvStringGridEd::SetRichTextTopMargin(int value) {
    FRichTextTopMargin = std::max(0, value);
    Invalidate();
}

// ---- Update lock

void TvStringGridEd::BeginUpdate(bool UseChangeLog) {
    // Calls nest by counting, but the change log flag is simply that of the latest call.
    ++d->FUpdateLock;
    d->FUseChangeLog = UseChangeLog;
}

void TvStringGridEd::EndUpdate() {
    // A surplus EndUpdate leaves the count at zero instead of making it negative.
    if (d->FUpdateLock > 0)
        --d->FUpdateLock;
    CheckAutoAddNewRow();
    Invalidate();
}

// ---- General event

bool TvStringGridEd::DoGeneralEvent(TvStringGridEdGeneralEventType EventType, int Col, int Row,
                                    const QVariant& Value, QObject* ParamObject) {
    // The record is kept in the grid so that GeneralEventRec can still return it after the event.
    // Every event overwrites it, including one raised from inside a handler.
    d->FGeneralEventRec.Col = Col;
    d->FGeneralEventRec.Row = Row;
    d->FGeneralEventRec.ParamObject = ParamObject;
    d->FGeneralEventRec.ParamValue = Value;
    // Without a handler the answer is true, so the action goes ahead.
    bool continueEvent = true;
    if (OnGeneralEvent)
        OnGeneralEvent(this, EventType, d->FGeneralEventRec, continueEvent);
    return continueEvent;
}

bool TvStringGridEd::DoGeneralEvent(TvStringGridEdGeneralEventType EventType) {
    // -1 for column and row says that the event concerns no particular cell.
    return DoGeneralEvent(EventType, -1, -1, 0, nullptr);
}

// ---- Fonts and scaling

void TvStringGridEd::FontChanged() {
    TStringGrid::FontChanged();
    if (FColumns)
        for (int i = 0; i < FColumns->Count(); ++i) {
            TvStringGridEdColumn* column = FColumns->Item(i);
            // Only columns that follow the grid's font are updated; cell font and title font are
            // decided separately.
            if (column->ParentFont())
                column->SetParentFont(true);
            if (column->TitleParentFont())
                column->SetTitleParentFont(true);
        }
    UpdateDefaultRowHeight();
}

void TvStringGridEd::ChangeScale(int M, int D) {
    // A handler can stop the scaling here, before anything has changed; the closing event is then
    // not raised either.
    if (!DoGeneralEvent(geChangeScaleBefore))
        return;
    FScaleRatio = M * FScaleRatio / D;
    {
        // The columns scale their own widths below. If widths changed by the base class were
        // copied back first, a column of 90 at 144/96 could be scaled again from 135.
        const QScopedValueRollback colWidthUpdating(d->FColWidthUpdating, true);
        TStringGrid::ChangeScale(M, D);
        for (int i = 0; i < std::min(ColCount(), FColumns->Count()); ++i) {
            TvStringGridEdColumn* column = FColumns->Item(i);
            if (column->Width() > 0)
                column->SetWidth(MulDiv(column->Width(), M, D));
        }
    }
    // A title height of 0 stays 0 and so goes on meaning the default row height.
    SetTitleRowHeight(MulDiv(FTitleRowHeight, M, D));
    for (int i = 0; i < FColumns->Count(); ++i) {
        TvStringGridEdColumn* column = FColumns->Item(i);
        // Fonts taken from the grid are left out, since they follow the grid's own font.
        if (!column->ParentFont())
            ScaleFontHeight(column->Font(), M, D);
        if (!column->TitleParentFont())
            ScaleFontHeight(column->TitleFont(), M, D);
    }
    DoGeneralEvent(geChangeScaleAfter);
}

const TvStringGridEdGeneralEventRec& TvStringGridEd::GeneralEventRec() const {
    return d->FGeneralEventRec;
}
