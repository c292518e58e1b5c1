#pragma once

#include "grid/GridChangeLog.h"
#include "grid/vStringGridEdColumn.h"
#include "grid/vStringGridEdColumns.h"
#include "grid/vStringGridEdTypes.h"
#include "platform/grid/TStringGrid.h"

#include "platform/core/DateTime.h"
#include "platform/core/TextEncoding.h"
#include "platform/core/TStringList.h"

#include <QSize>
#include <memory>
#include <optional>

class TvCustomGlyphs;
class TvRichEdit;
class TvStringGridEdInplaceEdit;
struct TvStringGridEdPrivate;
struct TvStringGridEdSortRun;

// The library's editable table: a string grid with a column model, typed cells with
// validation and normalisation, a log of changed rows and cells, an optional empty last row
// that follows the typing, extended options and a multi-cell selection range.
class TvStringGridEd : public TStringGrid {
    Q_OBJECT
    Q_PROPERTY(QObject* CustomGlyphs READ CustomGlyphsObject WRITE SetCustomGlyphsObject)
    Q_PROPERTY(vStringGridEdTypes::TOptionsEx OptionsEx READ OptionsEx WRITE SetOptionsEx)
    Q_PROPERTY(QObject* Columns READ ColumnsObject)
    Q_PROPERTY(int IniKeyColumn READ IniKeyColumn WRITE SetIniKeyColumn)
    Q_PROPERTY(int IniValueColumn READ IniValueColumn WRITE SetIniValueColumn)
    Q_PROPERTY(int InnerMargin READ InnerMargin WRITE SetInnerMargin)
    Q_PROPERTY(int TitleRowHeight READ TitleRowHeight WRITE SetTitleRowHeight)
    Q_PROPERTY(bool AutoRowHeight READ AutoRowHeight WRITE SetAutoRowHeight)
    Q_PROPERTY(int AutoRowMaxHeight READ AutoRowMaxHeight WRITE SetAutoRowMaxHeight)
    Q_PROPERTY(bool AutoAddNewRow READ AutoAddNewRow WRITE SetAutoAddNewRow)
    Q_PROPERTY(TColor ChangedCellsBkColor READ ChangedCellsBkColor WRITE SetChangedCellsBkColor)
    Q_PROPERTY(TColor SelectedCellBkColor READ SelectedCellBkColor WRITE SetSelectedCellBkColor)
    Q_PROPERTY(TColor InRangeCellsBkColor READ InRangeCellsBkColor WRITE SetInRangeCellsBkColor)
    // ---- Construction, published settings, columns, scaling, update lock (vStringGridEd.cpp)
public:
    explicit TvStringGridEd(TComponent* owner, QWidget* parent = nullptr);
    ~TvStringGridEd() override;

    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    void SetBounds(int left, int top, int width, int height) override;

    // Also adds or removes column items to match.
    void SetColCount(int Value) override;
    TvCustomGlyphs* CustomGlyphs() const { return FCustomGlyphs; }
    void SetCustomGlyphs(TvCustomGlyphs* value);
    QObject* CustomGlyphsObject() const;
    void SetCustomGlyphsObject(QObject* value);
    TOptionsEx OptionsEx() const { return FOptionsEx; }
    void SetOptionsEx(TOptionsEx value);
    TvStringGridEdColumns* Columns() const { return FColumns; }
    QObject* ColumnsObject() const;
    int IniKeyColumn() const { return FIniKeyColumn; }
    void SetIniKeyColumn(int value) { FIniKeyColumn = value; }
    int IniValueColumn() const { return FIniValueColumn; }
    void SetIniValueColumn(int value) { FIniValueColumn = value; }
    int InnerMargin() const { return FInnerMargin; }
    void SetInnerMargin(int value);
    int TitleRowHeight() const { return FTitleRowHeight; }
    void SetTitleRowHeight(int value);
    bool AutoRowHeight() const { return FAutoRowHeight; }
    void SetAutoRowHeight(bool value);
    int AutoRowMaxHeight() const { return FAutoRowMaxHeight; }
    void SetAutoRowMaxHeight(int value) { FAutoRowMaxHeight = value; }
    bool AutoAddNewRow() const { return FAutoAddNewRow; }
    void SetAutoAddNewRow(bool value);
    TColor ChangedCellsBkColor() const { return FChangedCellsBkColor; }
    void SetChangedCellsBkColor(TColor value);
    TColor SelectedCellBkColor() const { return FSelectedCellBkColor; }
    void SetSelectedCellBkColor(TColor value);
    TColor InRangeCellsBkColor() const { return FInRangeCellsBkColor; }
    void SetInRangeCellsBkColor(TColor value);
    int RichTextTopMargin() const { return FRichTextTopMargin; }
    void SetRichTextTopMargin(int value);
    QChar TextApostrophe() const { return FTextApostrophe; }
    void SetTextApostrophe(QChar value) { FTextApostrophe = value; }

    double ScaleRatio() const { return FScaleRatio; }
    // Sizes, column widths, the title row height and the columns' own fonts scale by M / D,
    // unless the general event's geChangeScaleBefore refuses.
    void ChangeScale(int M, int D) override;
    const TStringList& ChangedRows() const { return FChangeLog.Rows(); }
    const TStringList& ChangedCells() const { return FChangeLog.Cells(); }

    // Adds or removes column items until there is one per grid column.
    void CheckColumns();
    // The column item of a grid column; null when there is none.
    TvStringGridEdColumn* Column(int ACol) const;
    // The cell's settings: the column's, as the per-cell events change them.
    virtual TvStringGridEdDataType GetDataType(int ACol, int ARow);
    virtual TAlignment GetDataAlignment(int ACol, int ARow);
    virtual TvStringGridEdEditStyle GetEditStyleEx(int ACol, int ARow);
    virtual QString GetNumFormat(int ACol, int ARow);

    // While locked: no automatic rows, no logging unless UseChangeLog, no finishing event,
    // no painting.
    void BeginUpdate(bool UseChangeLog);
    void EndUpdate();

protected:
    void ColWidthsChanged() override;
    void RowHeightsChanged() override;
    void ColumnMoved(int FromIndex, int ToIndex) override;
    void FontChanged() override;

    // Raises OnGeneralEvent; false when the handler stops what follows.
    bool DoGeneralEvent(TvStringGridEdGeneralEventType EventType, int Col, int Row, const QVariant& Value,
                        QObject* ParamObject);
    bool DoGeneralEvent(TvStringGridEdGeneralEventType EventType);
    // The record the last general event handed out, with the handler's answers.
    const TvStringGridEdGeneralEventRec& GeneralEventRec() const;

private:
    // Cell events named in a form description bind to methods taking (QObject*, int, int).
    void RegisterCellEvent(const QString& name, TvStringGridEdCellEvent& event);
    bool IsDataCell(int ACol, int ARow) const;
    // The last column takes the client width its fellows leave.
    void ResizeLastColumn();
    // Pushes the columns' stored widths into the grid.
    void ApplyColumnWidths();

    // ---- Cell values, the change log and the automatic row (vStringGridEd_values.cpp)
public:
    TvStringGridEdDataState IsValidData(int ACol, int ARow);
    // False when a data cell is invalid or out of limits; the first bad cell of the last row
    // that has one becomes current when SelectInvalidCell.
    bool ValidateAllData(bool SelectInvalidCell);
    QString GetStringCells(int ACol, int ARow) const { return Cells(ACol, ARow); }
    // Writes, normalises, logs and reports the cell.
    void SetStringCells(int ACol, int ARow, const QString& Value);
    // Throw Exception after making the cell current when the text is no number.
    double GetNumCells(int ACol, int ARow);
    void SetNumCells(int ACol, int ARow, double Value);
    int GetIntCells(int ACol, int ARow);
    void SetIntCells(int ACol, int ARow, int Value);
    bool GetBoolCells(int ACol, int ARow) const;
    void SetBoolCells(int ACol, int ARow, bool Value);
    TDateTime GetDateTimeCells(int ACol, int ARow);
    void SetDateTimeCells(int ACol, int ARow, TDateTime Value);
    QString StringCells(int ACol, int ARow) const { return GetStringCells(ACol, ARow); }
    double NumCells(int ACol, int ARow) { return GetNumCells(ACol, ARow); }
    int IntCells(int ACol, int ARow) { return GetIntCells(ACol, ARow); }
    bool BoolCells(int ACol, int ARow) const { return GetBoolCells(ACol, ARow); }
    TDateTime DateTimeCells(int ACol, int ARow) { return GetDateTimeCells(ACol, ARow); }
    QString ActiveCellText() const { return Cells(Col(), Row()); }

    // Finishes the cell when forced or when it was changed since it was entered: numbers and
    // dates in their format, the change log, OnFinishCellEditing. Never throws.
    virtual void FinishCellEdit(int ACol, int ARow, bool Force);
    void ResetChangeLog();
    bool IsCellChanged(int ACol, int ARow) const;

    // A row without non-blank text (from the first data column when SkipFixedCol; only the
    // columns of ColumnGroup unless it is 0); rows outside the data rows count as empty.
    bool IsRowEmpty(int ARow, bool SkipFixedCol, int ColumnGroup) const;
    // Empties the data cells (or all cells); trailing empty rows then go as AutoAddNewRow asks.
    void ClearEntireTable(bool IncludingFixedCells);

protected:
    QString GetEditText(int ACol, int ARow) override;
    void SetEditText(int ACol, int ARow, const QString& Value) override;
    // The default system beep, for invalid input in sgaBeep columns.
    virtual void Beep();
    // Runs one step of the automatic empty last row; true when it changed RowCount.
    virtual bool AutoAddRowStep();
    // Steps until the table ends with exactly one empty row.
    void CheckAutoAddNewRow();

private:
    // The number a cell of a number type holds; false when its text is none.
    static bool TryCellNumber(const QString& Text, TvStringGridEdDataType DataType, double& Value);

    // ---- Editing: the in-place editor, edit permission, focus (vStringGridEd_edit.cpp)
public:
    // Commits and hides the editor, then finishes the current cell.
    void FinishEditing();
    // Raises OnEllipsisClicked for the current cell shortly after, once the click that asked for
    // it is over; a second request before then restarts the wait.
    void DoEllipsisClick();
    void SelectFirstCell(int minCol, int minRow);
    // The in-place editor sends every typed character here first.
    virtual void EditorKeyPress(QChar& Key);
    // The current in-place editor, or null before editing first started.
    TvStringGridEdInplaceEdit* InplaceEditorEx() const;

protected:
    bool CanEditShow() override;
    bool CanEditModify() override;
    TInplaceEdit* CreateEditor() override;
    bool SelectCell(int ACol, int ARow) override;
    void DoEnter() override;
    void DoExit() override;
    // May a command (paste, delete, check-box toggle) change the current cell.
    bool CanModifyCell(bool SkipListCheck);
    // May a range operation write the cell.
    bool CanEditCell(int ACol, int ARow);
    // Hides the editor, accepting what it holds.
    void CommitAndHideEditor();

    // ---- Rows and columns (vStringGridEd_rows.cpp)
public:
    void MoveRowEx(int FromIndex, int ToIndex);
    void InsertRowEx(int RowIndex, int NumberOfRows, bool Activate);
    void DeleteRowEx(int RowIndex, int NumberOfRows);
    void MoveColumnEx(int FromIndex, int ToIndex);
    void InsertColumnEx(int ColIndex, int NumberOfCols, bool Activate);
    void DeleteColumnEx(int ColIndex, int NumberOfCols);

protected:
    // Shifts the change log after rows or columns from From were inserted (Delta > 0) or
    // deleted (Delta < 0).
    void ShiftChangeLog(bool IsRow, int From, int Delta);

    // ---- Selection range (vStringGridEd_range.cpp)
public:
    TGridRect SelectedRange() const;
    void SetSelectedRange(const TGridRect& value);
    bool CellInSelectedRange(int ACol, int ARow) const;

protected:
    void ResetSelectedRange();
    bool IsRangeSelected() const;
    void InvalidateSelectedRange();

private:
    void InvalidateCells(const TGridRect& rect);

    // ---- Clipboard (vStringGridEd_clipboard.cpp)
public:
    // The selection range as table text with tabs, also put on the clipboard.
    QString CopySelRange();
    // The table from row 0 or FixedRows and column 0 or FixedCols on, also put on the clipboard.
    QString CopyEntireTable(bool IncludingFixedRows, bool IncludingFixedColumns, QChar Separator);
    // Empties the cells of the selection range that may be edited.
    void ClearSelRange();
    // Pastes table text (the clipboard's when PasteData is empty) at the current cell; the
    // pasted area becomes the selection range.
    void PasteSelRange(bool CanExpandGrid, const QString& PasteData = QString());
    void PasteEntireTable(bool CanExpandGrid, const QString& PasteData = QString());

protected:
    // Pastes table text at a cell: the common work of pasting and loading. SkipAllChecks
    // writes every cell without asking CanEditCell or finishing it; SetRange makes the pasted
    // area the selection range.
    void PasteText(int StartCol, int StartRow, bool CanExpandGrid, bool SkipAllChecks, bool SetRange,
                   const QString& PasteData, QChar Separator);
    // The text of the last copy or paste.
    QString SelRangeText;

private:
    // Copies a block of cells as table text into SelRangeText and onto the clipboard.
    QString CopyRect(const TGridRect& rect, QChar Separator);
    bool IsPasteHiddenColumn(int ACol) const;

    // ---- Table files (vStringGridEd_tablefile.cpp)
public:
    // The whole table as a text file; none: an encoding that keeps every character.
    void SaveToFile(const QString& FileName, std::optional<TEncoding> Encoding, QChar Separator);
    // Reads such a file from cell (0, 0) on, growing the grid as needed. Throws Exception with
    // the file name when the file cannot be read.
    void LoadFromFile(const QString& FileName, bool SkipAllChecks, std::optional<TEncoding> Encoding,
                      QChar Separator);

    // ---- INI rows (vStringGridEd_ini.cpp)
public:
    // The first row whose key cell is IniKey, ignoring case (a fixed row too); -1 when none.
    int FindIniRow(const QString& IniKey) const;
    // The value of a data row's key; empty, and no effect, when there is none.
    QString GetIniValue(const QString& IniKey) const;
    void SetIniValue(const QString& IniKey, const QString& Value);
    QString IniValues(const QString& IniKey) const { return GetIniValue(IniKey); }
    // The data rows as INI text ("[group]" and "key=value" lines), also written to the file when
    // one is named.
    QString SaveToIniFile(const QString& IniFileName, std::optional<TEncoding> Encoding);
    // Keys and values from the file, or from IniFileContent when no file is named; "[name]"
    // lines become group rows.
    void LoadFromIniFile(const QString& IniFileName, const QString& IniFileContent,
                         std::optional<TEncoding> Encoding);
    // Only the values of keys the grid has already.
    void LoadValuesFromIniFile(const QString& IniFileName, const QString& IniFileContent,
                               std::optional<TEncoding> Encoding);
    // The row's key names a group; such rows are painted as titles and cannot be edited.
    bool IsIniGroupRow(int ARow) const;

private:
    // The INI text's lines: from the file when one is named, else from content.
    TStringList ReadIniLines(const QString& IniFileName, const QString& IniFileContent,
                             std::optional<TEncoding> Encoding) const;
    // Throws Exception unless both INI columns are columns of the grid.
    void CheckIniColumns() const;

    // ---- Sorting (vStringGridEd_sort.cpp)
public:
    // Sorts the data rows by a column of the grid; the trailing automatic row stays last.
    void SortData(int ColIndex, bool Desc, bool ResetSelection);
    // -1, 0 or 1 by the column's data type; empty cells come last in both directions and texts
    // that do not convert compare equal. The sort compares with CompareCellValues, so a
    // descendant may order rows its own way; the values the sort hands over are compared by keys
    // it prepared once per row.
    virtual int CompareCellValues(const QString& Value1, const QString& Value2, int Direction,
                                  const TvStringGridEdColumn* Column) const;
    // Cells[ACol, ARow1] against Cells[ACol, ARow2], by CompareCellValues.
    virtual int CompareRows(int ACol, int ARow1, int Direction, int ARow2) const;

private:
    void QuickSortRows(TvStringGridEdSortRun& run, int L, int R);
    void SortStep(TvStringGridEdSortRun& run);

    // ---- Fitting columns to their texts (vStringGridEd_autofit.cpp)
public:
    // Fits the column's width to its title and texts, at most two thirds of the grid's width.
    void SetColumnAutoFit(int ColIdx);
    void SetColumnsAutoFit();
    // The longest text of the column's data rows up to MaxRowsToTest (all when not positive),
    // at least 10 characters; -1 for a column outside the grid.
    virtual int GetColumnDataWidth(int ColIdx, int MaxRowsToTest);

    // ---- Keyboard and mouse (vStringGridEd_input.cpp)
public:
    // The cell of the last mouse press, (-1, -1) after the release, and where it was pressed.
    TGridCoord MouseDownCoord() const { return MDownCoord; }
    QPoint MouseDownCellPoint() const;
    // The character typed on the grid that is opening the editor, or null; and whether F2
    // opens it. Valid while the editor opens.
    QChar StartEditKey() const;
    bool StartEditWithF2() const;
    // The column a title click sorted last (-1 before), and whether descending.
    int LastSortColIndex() const;
    bool LastSortDescend() const;
    // Pasted or typed-in text as a cell of the data type takes it: numbers and dates without
    // blanks, text without trailing line breaks.
    static QString CleanTextByDataType(const QString& Text, TvStringGridEdDataType DataType);

protected:
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPress(QChar& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void FixedCellClick(int ACol, int ARow) override;
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
    void TopLeftChanged() override;
    // Raises OnCellClick.
    virtual void CellClick(int ACol, int ARow);
    // The current check-box cell flips between its column's true and false values.
    void ToggleCheckBox();
    // The current push-button cell is clicked: OnEllipsisClicked unless OnCanEdit refuses.
    void ButtonCellClick();
    // dgDragCell: the mouse dragged a pressed data cell away; the cell's text goes as a drag.
    virtual void StartCellDrag(int ACol, int ARow);
    // The cell under the mouse and the cell of the last press ((-1, -1) after the release);
    // button cells look hot and pressed by them.
    TGridCoord MMoveCoord{-1, -1};
    TGridCoord MDownCoord{-1, -1};

private:
    // Copy, cut, paste and delete on the current cell, or on the selection range.
    void CopyToClipboard();
    void PasteFromClipboard();
    void DeleteCellContents();
    // F4: the editor opens with its pop-up, or the ellipsis is clicked.
    void OpenCellPopup();
    // Where a click toggles the check box of a cell.
    TRect CheckBoxHitRect(int ACol, int ARow) const;
    // Shift extends the range from where the current cell was; otherwise a single cell follows it.
    void MoveRangeStop(TGridCoord from, bool extend);
    // The corner selects the whole table, a title its column, a row header its row.
    void SelectFixedArea(int ACol, int ARow);
    // A double-click at a title's border fits that column's width; false elsewhere.
    bool AutoFitAt(int X, int Y);
    // A pop-up or an editor of its own is open over the grid.
    bool EditorPopupOpen() const;

    // ---- Painting: the cycle, cell styles, text (vStringGridEd_paint.cpp)
public:
    // Sets the canvas font and brush as painting would for the cell.
    void GetCellStyle(int ACol, int ARow, TCanvas* ACanvas);
    virtual void GetCellParams(int ACol, int ARow, TFont* AFont, TColor& Background, bool& Highlight,
                               TDataImageDef& DataImageDef);

protected:
    // The base paint cycle, then the current cell's background once more under the editor.
    void Paint() override;
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    void DrawCellBackground(const TRect& ARect, TColor AColor, TGridDrawState AState, int ACol,
                            int ARow) override;
    // Called after each cell is painted.
    virtual void DrawCellExtra(int ACol, int ARow, bool Focused, TColor BkColor, TGridDrawState State,
                               const TRect& Rect);
    virtual bool IsCellWordWrap(int ACol, int ARow);

private:
    // What the cell shows: TitleCaption stands in for the titles of row 0.
    QString DisplayText(int ACol, int ARow) const;
    void ApplyCellStyle(int ACol, int ARow, TCanvas* ACanvas, bool& Highlight, TDataImageDef& DataImageDef);
    // The column's colours and fonts for a cell, which the cell style starts from.
    void ApplyColumnStyle(int ACol, int ARow, TCanvas* ACanvas) const;
    // The cell being painted (vStringGridEd_p.h), as the steps of DrawCell hand it on.
    struct CellPaint;
    void DrawCellContent(CellPaint& cell);

    // ---- Painting: buttons, check boxes, colours, images and bars (vStringGridEd_paintcells.cpp)
protected:
    // The width of the last check-box glyph drawn, for the mouse's hit test.
    int CheckBoxWidth() const;
    // The side of the check box a check-box cell shows: the platform's check box, scaled, or
    // the glyph of the grid's own glyphs or of a custom style.
    int CheckBoxSide() const;

private:
    void DrawButtonCell(CellPaint& cell);
    void DrawCheckBoxCell(CellPaint& cell);
    void DrawColorSwatch(CellPaint& cell);
    void DrawDataImage(CellPaint& cell);
    void DrawDataBarCell(CellPaint& cell);
    void DrawStatusBarCell(CellPaint& cell);

    // ---- Row heights (vStringGridEd_rowheights.cpp)
protected:
    virtual void UpdateDefaultRowHeight();
    virtual int GetRowHeightNeeded(int ARow, bool UseMaxHeight);
    virtual int GetCellHeightNeeded(int ACol, int ARow, bool UseMaxHeight);
    virtual QSize GetCellSizeNeeded(int ACol, int ARow);

    // ---- Hints (vStringGridEd_hint.cpp)
protected:
    // What the hint over a cell shows: OnGetHintText's text, else the cell's text when it does
    // not fit; empty for no hint.
    QString GetCellHint(int ACol, int ARow);
    // Answers the hint request with GetCellHint.
    bool event(QEvent* event) override;

    // ---- Rich-text cells (vStringGridEd_richtext.cpp)
protected:
    virtual void DrawRichTextCell(const TRect& Rect, const QString& Text, TColor BkColor);

private:
    // The hidden editor that draws and measures every rich-text cell, made on first need.
    TvRichEdit& RichTextControl();
    // The hidden editor takes the canvas's font and the cell's colour.
    TvRichEdit& RichTextControlFor(const TCanvas& ACanvas, TColor BkColor);
    bool IsRichTextCell(int ACol, int ARow);
    // The needed height of a rich-text cell measured in the rectangle's width.
    int RichTextHeightNeeded(const QString& Text, TRect Rect);
    QString RichTextPlainText(const QString& Text);

    // ---- Events (raised by the sections above)
public:
    TCustomEditorCreate CustomEditorCreate;
    TCustomEditorEvent CustomEditorEvent;
    TDrawCellEvent OnDrawCellBackground;
    TGetHintText OnGetHintText;
    TvStringGridEdCellEvent OnCellClick;
    TvStringGridEdCellEvent OnEllipsisClicked;
    TvStringGridEdDropdownEvent OnPicklistDropdown;
    TvStringGridEdEditorEvent OnEditorEvent;
    TGetCellParamsEvent OnGetCellParams;
    TGetCellParamsEventEx OnGetCellParamsEx;
    TGetDataTypeEvent OnGetDataType;
    TGetNumFormat OnGetNumFormat;
    TGetEditStyleEvent OnGetEditStyle;
    TCanEditEvent OnCanEdit;
    TvStringGridEdCellEvent OnFinishCellEditing;
    TKeyPressEvent OnEditorKeyPress;
    TOnColumnRestoreDefault OnColumnRestoreDefault;
    TGetEllipsisButtonFormat OnGetEllipsisButtonFormat;
    TOnProgress OnProgress;
    TGeneralEvent OnGeneralEvent;

    // ---- State
private:
    friend class TvStringGridEdInplaceEdit;

    // The working state the split files share (vStringGridEd_p.h); made first, gone last.
    std::unique_ptr<TvStringGridEdPrivate> d;

    // The published settings and what callers read.
    TvCustomGlyphs* FCustomGlyphs = nullptr;
    int FInnerMargin = 0;
    int FTitleRowHeight = 0;
    TColor FChangedCellsBkColor = clInfoBk;
    TColor FSelectedCellBkColor = clNone;
    TColor FInRangeCellsBkColor = clNone;
    bool FAutoRowHeight = false;
    int FAutoRowMaxHeight = 0;
    bool FAutoAddNewRow = false;
    TGridChangeLog FChangeLog;
    int FIniKeyColumn = 0;
    int FIniValueColumn = 1;
    TvStringGridEdColumns* FColumns = nullptr;
    TOptionsEx FOptionsEx;
    int FRichTextTopMargin = 1;
    QChar FTextApostrophe = u'"';
    double FScaleRatio = 1.0;
};
