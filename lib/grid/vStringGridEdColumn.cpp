/*
 * Keeps the settings of one grid column and passes changes on to its owners. Setters store a value
 * and report it through Changed to the collection, while width and visibility go straight to the
 * grid. The column's position in the collection doubles as its grid column number, so grid access
 * looks up both the grid and the index afresh. Fonts carry a flag telling whether they copy the
 * grid's font, and an edit to a font clears its flag. The check-list methods treat a cell's text
 * as a set of items joined by the column's separator.
 */
#include "grid/vStringGridEdColumn.h"

#include "grid/vStringGridEd.h"
#include "grid/vStringGridEdColumns.h"

#include "foundation/vstring.h"
#include "platform/core/AsciiCase.h"
#include "platform/gui/TComponent.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TStrings.h"

TvStringGridEdColumn::TvStringGridEdColumn(TvStringGridEdColumns* collection)
    : QObject(collection), FCollection(collection) {
    // Joins the collection first, because RestoreDefaults below ends up in SetWidth, which needs
    // Index to find this column.
    FCollection->InsertItem(this);
    FDataBar = new TvDataBar(this);
    FStatusBar = new TvStatusBar(this);
    FFont = new TFont(this);
    // An edit made directly on the font object lands here too, so a column with a font of its own
    // stops following the grid without the caller clearing the flag.
    FFont->OnChange = [this] {
        FParentFont = false;
        Changed();
    };
    FTitleFont = new TFont(this);
    FTitleFont->OnChange = [this] {
        FTitleParentFont = false;
        Changed();
    };
    FParentFont = true;
    FTitleParentFont = true;
    FTitleColor = clNone;
    FPickList = new TStrings(this);
    FInvalidDataColor = clRed;
    FInvalidDataAction = sgaHighlight;
    FVisible = true;
    FCustomDraw = false;
    // Comes last: it uses the pick list and both fonts, and may raise OnColumnRestoreDefault,
    // whose handler should meet a column with all its parts made.
    RestoreDefaults();
}

TvStringGridEdColumn::~TvStringGridEdColumn() {
    // No change reports from the fonts while they go.
    FFont->OnChange = nullptr;
    FTitleFont->OnChange = nullptr;
    // The parts are QObject children, but deleting them here takes them off the parent's child
    // list, so the QObject destructor does not delete them again.
    delete FDataBar;
    delete FStatusBar;
    delete FFont;
    delete FTitleFont;
    delete FPickList;
    if (FCollection)
        FCollection->RemoveItem(this);
}

TvStringGridEd* TvStringGridEdColumn::Grid() const {
    return FCollection ? FCollection->Grid() : nullptr;
}

// Looked up on each call rather than stored, so it stays right after columns move; -1 when there
// is no collection.
int TvStringGridEdColumn::Index() const {
    return FCollection ? FCollection->IndexOf(this) : -1;
}

void TvStringGridEdColumn::SetIndex(int value) {
    if (FCollection)
        FCollection->Move(Index(), value);
}

void TvStringGridEdColumn::Changed() {
    if (FCollection)
        FCollection->Changed(this);
}

// Stores the value before reporting, so whoever reacts to the report reads the new one. An equal
// value causes no report.
template <typename T>
void TvStringGridEdColumn::SetAndNotify(T& field, const T& value) {
    if (field == value)
        return;
    field = value;
    Changed();
}

void TvStringGridEdColumn::Assign(const QObject* source) {
    const auto* other = qobject_cast<const TvStringGridEdColumn*>(source);
    if (!other)
        return;
    FReadOnly = other->FReadOnly;
    FVisible = other->FVisible;
    FButtonStyle = other->FButtonStyle;
    FDataType = other->FDataType;
    FNumFormat = other->FNumFormat;
    FMinValue = other->FMinValue;
    FMaxValue = other->FMaxValue;
    FInvalidDataAction = other->FInvalidDataAction;
    FInvalidDataColor = other->FInvalidDataColor;
    FOutOfLimitDataColor = other->FOutOfLimitDataColor;
    FDropDownRows = other->FDropDownRows;
    FDropDownListCanDelete = other->FDropDownListCanDelete;
    FCheckBoxTrueValue = other->FCheckBoxTrueValue;
    FCheckBoxFalseValue = other->FCheckBoxFalseValue;
    FCheckBoxDblClick = other->FCheckBoxDblClick;
    FCheckListSeparator = other->FCheckListSeparator;
    FCheckListCaseSensitive = other->FCheckListCaseSensitive;
    FAlignment = other->FAlignment;
    FCheckboxAlignment = other->FCheckboxAlignment;
    FAutoAlignment = other->FAutoAlignment;
    FColor = other->FColor;
    FFont->Assign(*other->FFont);
    // Has to follow the font copy, whose change report clears the flag. When the source follows
    // its grid, this replaces the copied font with that of this column's own grid, which may be a
    // different one.
    SetParentFont(other->FParentFont);
    FPickList->Assign(other->FPickList->List());
    FTitleCaption = other->FTitleCaption;
    FTitleFont->Assign(*other->FTitleFont);
    SetTitleParentFont(other->FTitleParentFont);
    FTitleColor = other->FTitleColor;
    FTitleAlignment = other->FTitleAlignment;
    FWordWrap = other->FWordWrap;
    FTitleWordWrap = other->FTitleWordWrap;
    // FVisible was copied without touching the grid; this call applies both at once, as a hidden
    // column gets -1 there instead of the width.
    SetWidth(other->FWidth);
    FFieldName = other->FFieldName;
    FColumnGroup = other->FColumnGroup;
    OnDropDownDrawItemEvent = other->OnDropDownDrawItemEvent;
    OnDropDownMeasureItemEvent = other->OnDropDownMeasureItemEvent;
    OnDropDownGetSize = other->OnDropDownGetSize;
}

// Visibility is left alone, so a hidden column stays hidden while its stored width is reset.
void TvStringGridEdColumn::RestoreDefaults() {
    FReadOnly = false;
    FDropDownRows = 12;
    FButtonStyle = sgbNone;
    FPickList->Assign(TStringList());
    SetAlignment(taLeftJustify);
    FAutoAlignment = false;
    SetTitleAlignment(taLeftJustify);
    SetCheckboxAlignment(taCenter);
    SetColor(clWindow);
    SetTitleCaption(QString());
    FCheckBoxTrueValue = QStringLiteral("1");
    FCheckBoxFalseValue = QStringLiteral("0");
    FCheckBoxDblClick = false;
    FCheckListSeparator = QStringLiteral(",");
    FCheckListCaseSensitive = false;
    FDataType = sgdText;
    FNumFormat.clear();
    FInvalidDataAction = sgaHighlight;
    FInvalidDataColor = clRed;
    FMinValue = 0;
    FMaxValue = 0;
    SetParentFont(true);
    SetTitleParentFont(true);
    // The width for a column without a grid; otherwise the grid's default width replaces it just
    // below.
    SetWidth(90);
    if (TvStringGridEd* grid = Grid()) {
        SetWidth(grid->DefaultColWidth());
        FColor = grid->Color();
        // Raised after the defaults are in place, so what the handler sets on the column wins.
        if (grid->OnColumnRestoreDefault)
            grid->OnColumnRestoreDefault(this);
    }
}

// ---- Setters

void TvStringGridEdColumn::SetButtonStyle(TvStringGridEdEditStyle value) {
    SetAndNotify(FButtonStyle, value);
}

void TvStringGridEdColumn::SetDataImageList(TComponent* value) {
    FDataImageList = value;
    // Asks for the grid's Notification to be called when the image list is destroyed, since the
    // column keeps a plain reference to it.
    if (value)
        if (TvStringGridEd* grid = Grid())
            grid->FreeNotification(value);
    Changed();
}

QObject* TvStringGridEdColumn::DataImageListObject() const {
    return FDataImageList ? FDataImageList->AsObject() : nullptr;
}

void TvStringGridEdColumn::SetDataImageListObject(QObject* value) {
    SetDataImageList(value ? TComponent::From(value) : nullptr);
}

void TvStringGridEdColumn::SetAlignment(TAlignment value) {
    SetAndNotify(FAlignment, value);
}

void TvStringGridEdColumn::SetCheckboxAlignment(TAlignment value) {
    SetAndNotify(FCheckboxAlignment, value);
}

void TvStringGridEdColumn::SetColor(TColor value) {
    SetAndNotify(FColor, value);
}

QObject* TvStringGridEdColumn::FontObject() const {
    return FFont;
}

// No flag or report is handled here: the font's OnChange clears FParentFont and calls Changed.
void TvStringGridEdColumn::SetFont(const TFont& value) {
    FFont->Assign(value);
}

void TvStringGridEdColumn::SetCustomDraw(bool value) {
    FCustomDraw = value;
    Changed();
}

void TvStringGridEdColumn::FollowGridFont(TFont* target) const {
    if (TvStringGridEd* grid = Grid())
        target->Assign(*grid->Font());
}

// Turning the flag off leaves the font as last copied, so the column's look does not jump.
void TvStringGridEdColumn::SetParentFont(bool value) {
    // The copy reports a change that clears the flag, so the flag is stored after it.
    if (value)
        FollowGridFont(FFont);
    FParentFont = value;
}

QObject* TvStringGridEdColumn::PickListObject() const {
    return FPickList;
}

void TvStringGridEdColumn::SetPickList(const QStringList& lines) {
    FPickList->SetStrings(lines);
}

// The grid shows a hidden column as width -1, and FWidth remembers the real one. A column resized
// to 140 stores 140 when hidden and gets 140 back when shown. With no grid column at this index,
// only the flag changes.
void TvStringGridEdColumn::SetVisible(bool value) {
    if (FVisible == value)
        return;
    FVisible = value;
    TvStringGridEd* grid = Grid();
    const int index = Index();
    if (!grid || index >= grid->ColCount())
        return;
    if (value) {
        grid->SetColWidths(index, FWidth);
    } else {
        // Keeps what the user resized the column to, for showing it again.
        FWidth = grid->ColWidths(index);
        grid->SetColWidths(index, -1);
    }
}

void TvStringGridEdColumn::SetTitleCaption(const QString& value) {
    SetAndNotify(FTitleCaption, value);
}

QObject* TvStringGridEdColumn::TitleFontObject() const {
    return FTitleFont;
}

void TvStringGridEdColumn::SetTitleFont(const TFont& value) {
    FTitleFont->Assign(value);
}

void TvStringGridEdColumn::SetTitleParentFont(bool value) {
    if (value)
        FollowGridFont(FTitleFont);
    FTitleParentFont = value;
}

void TvStringGridEdColumn::SetTitleColor(TColor value) {
    SetAndNotify(FTitleColor, value);
}

void TvStringGridEdColumn::SetTitleAlignment(TAlignment value) {
    SetAndNotify(FTitleAlignment, value);
}

void TvStringGridEdColumn::SetWordWrap(bool value) {
    FWordWrap = value;
    Changed();
}

void TvStringGridEdColumn::SetTitleWordWrap(bool value) {
    FTitleWordWrap = value;
    Changed();
}

QObject* TvStringGridEdColumn::DataBarObject() const {
    return FDataBar;
}

QObject* TvStringGridEdColumn::StatusBarObject() const {
    return FStatusBar;
}

// The value is stored even when it cannot be shown yet. Setting 120 on a hidden column keeps the
// grid at -1, and SetVisible(true) later applies the 120.
void TvStringGridEdColumn::SetWidth(int value) {
    FWidth = value;
    TvStringGridEd* grid = Grid();
    const int index = Index();
    if (grid && index < grid->ColCount())
        grid->SetColWidths(index, FVisible ? value : -1);
}

// ---- Check lists

bool TvStringGridEdColumn::SameItem(const QString& a, const QString& b) const {
    if (a.isEmpty() || b.isEmpty())
        return false;
    return FCheckListCaseSensitive ? a == b : AsciiCase::SameText(a, b);
}

// Text is taken by value because each cut removes the leading item from it. With "red,green" and
// the value "GREEN", the first cut gives "red", the second "green", which matches unless the
// column is case-sensitive.
bool TvStringGridEdColumn::CheckListContainValue(QString Text, const QString& Value) const {
    while (!Text.isEmpty())
        if (SameItem(CutAtDelimiter(Text, FCheckListSeparator, false), Value))
            return true;
    return false;
}

// Keeps the list free of duplicates: adding "c" to "a,b" gives "a,b,c", while adding "b" returns
// the text as it was. The first item goes in without a separator.
QString TvStringGridEdColumn::CheckListAddValue(const QString& Text, const QString& Value) const {
    if (Text.isEmpty())
        return Value;
    if (CheckListContainValue(Text, Value))
        return Text;
    return Text + FCheckListSeparator + Value;
}

// Rebuilds the list from the items that stay, so every occurrence of the value goes. As
// CheckListAddValue does the joining, repeated items collapse too: "a,b,a,c" without "b" becomes
// "a,c".
QString TvStringGridEdColumn::CheckListRemoveValue(QString Text, const QString& Value) const {
    QString result;
    while (!Text.isEmpty()) {
        const QString item = CutAtDelimiter(Text, FCheckListSeparator, false);
        if (!SameItem(item, Value))
            result = CheckListAddValue(result, item);
    }
    return result;
}

// Drops items that the pick list does not have; columns of other button styles get their text back
// untouched. With the pick list red, green, blue, the text "blue,pink,red" becomes "red,blue" when
// sorted and "blue,red" when not.
QString TvStringGridEdColumn::CheckListCleanUpText(QString Text, bool SortAsPickList) const {
    if (FButtonStyle != sgbDropDownCheckList && FButtonStyle != sgbDropDownCheckListOnly)
        return Text;
    const TStringList& pickList = FPickList->List();
    QString result;
    if (SortAsPickList) {
        // Walking the pick list instead of the text gives its order, and also its spelling where
        // case is ignored.
        for (const QString& entry : pickList.Lines())
            if (CheckListContainValue(Text, entry))
                result = CheckListAddValue(result, entry);
    } else {
        while (!Text.isEmpty()) {
            const QString item = CutAtDelimiter(Text, FCheckListSeparator, false);
            if (pickList.IndexOf(item) >= 0)
                result = CheckListAddValue(result, item);
        }
    }
    return result;
}

// Works on data rows only. An empty result may mean a row or column out of range, or a cell in
// which nothing was left, so callers cannot tell these apart by it.
QString TvStringGridEdColumn::CheckListCleanUpRow(int ARow, bool SortAsPickList) {
    TvStringGridEd* grid = Grid();
    const int col = Index();
    if (!grid || ARow < grid->FixedRows() || ARow >= grid->RowCount() || col >= grid->ColCount())
        return QString();
    const QString text = grid->Cells(col, ARow);
    const QString cleaned = CheckListCleanUpText(text, SortAsPickList);
    // Writes only on a real difference, so an already tidy cell is not set again.
    if (cleaned != text)
        grid->SetCells(col, ARow, cleaned);
    return cleaned;
}
