/*
 * Holds the settings of one grid column and of the two indicators its cells can draw. A column
 * belongs to a collection, and reaches the grid through it. Setters with their body in this class
 * only store a value, while a notifying change goes through Changed to the collection, which
 * repaints the grid or waits until its last pending update ends. The cell font and the title font
 * each have a flag that says whether they follow the grid's font. The Is...Stored methods tell
 * whether a setting differs from its default and so needs saving.
 */
#pragma once

#include "grid/vStringGridEdTypes.h"

#include "platform/gui/Alignment.h"
#include "platform/gui/TColor.h"

#include <QObject>
#include <QString>

class TComponent;
class TFont;
class TStrings;
class TvStringGridEd;
class TvStringGridEdColumns;

// Settings of the value bar drawn in cells of data type sgdDataBar.
class TvDataBar : public QObject {
    Q_OBJECT
    Q_PROPERTY(double MinValue MEMBER MinValue)
    Q_PROPERTY(double MaxValue MEMBER MaxValue)
    Q_PROPERTY(TColor ColorFrom MEMBER ColorFrom)
    Q_PROPERTY(TColor ColorTo MEMBER ColorTo)
    Q_PROPERTY(vStringGridEdTypes::TvDataBarText Text MEMBER Text)
public:
    using QObject::QObject;

    // True when the maximum has left its default and needs saving: 100 gives false, 80 gives true.
    // The literal must match the initializer of MaxValue below, or a changed default would be lost
    // on saving.
    bool IsMaxValueStored() const { return MaxValue != 100; }

    // These fields are public and the properties write them directly through MEMBER. No setter
    // runs, so nothing checks that MinValue lies below MaxValue, and the grid is not told of a
    // change.
    double MinValue = 0;
    double MaxValue = 100;
    TColor ColorFrom = clNone;
    TColor ColorTo = clNone;
    TvDataBarText Text = dbtValue;
};

// Settings of the step indicator drawn in cells of data type sgdStatusBar.
class TvStatusBar : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Steps MEMBER Steps)
    Q_PROPERTY(TColor ColorAll MEMBER ColorAll)
    Q_PROPERTY(TColor ColorDone MEMBER ColorDone)
    Q_PROPERTY(vDrawTools::TvStatusBarType IconType MEMBER IconType)
public:
    using QObject::QObject;

    // Written directly, like the fields of TvDataBar: any int is accepted, and whoever changes it
    // has to ask for the repaint.
    int Steps = 5;
    TColor ColorAll = clNone;
    TColor ColorDone = clNone;
    vDrawTools::TvStatusBarType IconType = sbtDots;
};

// One column of the editable grid: how its cells are edited, validated and painted. The grid's
// own column-width table is the visible truth; Width keeps the width to come back to when a
// hidden column is shown again.
class TvStringGridEdColumn : public QObject {
    Q_OBJECT
    Q_PROPERTY(vStringGridEdTypes::TvStringGridEdEditStyle ButtonStyle READ ButtonStyle WRITE SetButtonStyle)
    Q_PROPERTY(vStringGridEdTypes::TvStringGridEdDataType DataType MEMBER FDataType)
    Q_PROPERTY(QObject* DataImageList READ DataImageListObject WRITE SetDataImageListObject)
    Q_PROPERTY(QString NumFormat MEMBER FNumFormat)
    Q_PROPERTY(double MinValue MEMBER FMinValue)
    Q_PROPERTY(double MaxValue MEMBER FMaxValue)
    Q_PROPERTY(
        vStringGridEdTypes::TvStringGridEdInvalidDataAction InvalidDataAction MEMBER FInvalidDataAction)
    Q_PROPERTY(TColor InvalidDataColor MEMBER FInvalidDataColor)
    Q_PROPERTY(TColor OutOfLimitDataColor MEMBER FOutOfLimitDataColor)
    Q_PROPERTY(int DropDownRows MEMBER FDropDownRows)
    Q_PROPERTY(bool DropDownListCanDelete MEMBER FDropDownListCanDelete)
    Q_PROPERTY(QString CheckBoxTrueValue MEMBER FCheckBoxTrueValue)
    Q_PROPERTY(QString CheckBoxFalseValue MEMBER FCheckBoxFalseValue)
    Q_PROPERTY(bool CheckBoxDblClick MEMBER FCheckBoxDblClick)
    Q_PROPERTY(QString CheckListSeparator MEMBER FCheckListSeparator)
    Q_PROPERTY(bool CheckListCaseSensitive MEMBER FCheckListCaseSensitive)
    Q_PROPERTY(Alignments::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(Alignments::TAlignment CheckboxAlignment READ CheckboxAlignment WRITE SetCheckboxAlignment)
    Q_PROPERTY(bool AutoAlignment MEMBER FAutoAlignment)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(QObject* Font READ FontObject)
    Q_PROPERTY(bool CustomDraw READ CustomDraw WRITE SetCustomDraw)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(QObject* PickList READ PickListObject)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(QString TitleCaption READ TitleCaption WRITE SetTitleCaption)
    Q_PROPERTY(QObject* TitleFont READ TitleFontObject)
    Q_PROPERTY(bool TitleParentFont READ TitleParentFont WRITE SetTitleParentFont)
    Q_PROPERTY(TColor TitleColor READ TitleColor WRITE SetTitleColor)
    Q_PROPERTY(Alignments::TAlignment TitleAlignment READ TitleAlignment WRITE SetTitleAlignment)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(bool TitleWordWrap READ TitleWordWrap WRITE SetTitleWordWrap)
    Q_PROPERTY(QObject* DataBar READ DataBarObject)
    Q_PROPERTY(QObject* StatusBar READ StatusBarObject)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(QString FieldName MEMBER FFieldName)
    Q_PROPERTY(int ColumnGroup MEMBER FColumnGroup)
public:
    // The declared default of Width; a new column takes the grid's DefaultColWidth instead.
    static constexpr int DeclaredDefaultWidth = 64;

    // Joins the collection at its end, then takes the defaults.
    explicit TvStringGridEdColumn(TvStringGridEdColumns* collection);
    // Deleting a column has to take it out of the collection's list, because Clear deletes the
    // last item until that list is empty and would never finish otherwise. The collection drops
    // its grid pointer before it deletes its columns, so Grid() may be null by then.
    ~TvStringGridEdColumn() override;

    TvStringGridEdColumns* Collection() const { return FCollection; }
    // The owning grid; null when the collection belongs to none.
    TvStringGridEd* Grid() const;
    // The column keeps no position of its own; it follows from the order of the collection's list.
    // Moving or deleting another column can change it: after Delete(0), the column that was at 2
    // is at 1.
    int Index() const;
    // Moves the item to another place in its collection.
    void SetIndex(int value);

    // Copies the settings of another column (not CustomDraw, the image list or the bars).
    void Assign(const QObject* source);
    // The collection's RestoreDefaults calls this for each column inside one update, so the
    // notifications sent from here end in a single repaint.
    void RestoreDefaults();

    TvStringGridEdEditStyle ButtonStyle() const { return FButtonStyle; }
    void SetButtonStyle(TvStringGridEdEditStyle value);
    TvStringGridEdDataType DataType() const { return FDataType; }
    // Like the other setters with their body in this class, it only stores the value. Changed is
    // not called, so a visible effect waits for the grid's next repaint.
    void SetDataType(TvStringGridEdDataType value) { FDataType = value; }
    TComponent* DataImageList() const { return FDataImageList; }
    void SetDataImageList(TComponent* value);
    // The property is typed as QObject*, and TComponent is only declared in this header. The
    // conversion to its base needs the full class, so the body cannot be written here; the same
    // holds for FontObject and PickListObject.
    QObject* DataImageListObject() const;
    void SetDataImageListObject(QObject* value);
    const QString& NumFormat() const { return FNumFormat; }
    void SetNumFormat(const QString& value) { FNumFormat = value; }
    double MinValue() const { return FMinValue; }
    // Each limit is stored as given, without a look at the other, so the two may be set in either
    // order. Both start at 0.
    void SetMinValue(double value) { FMinValue = value; }
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double value) { FMaxValue = value; }
    TvStringGridEdInvalidDataAction InvalidDataAction() const { return FInvalidDataAction; }
    void SetInvalidDataAction(TvStringGridEdInvalidDataAction value) { FInvalidDataAction = value; }
    TColor InvalidDataColor() const { return FInvalidDataColor; }
    void SetInvalidDataColor(TColor value) { FInvalidDataColor = value; }
    TColor OutOfLimitDataColor() const { return FOutOfLimitDataColor; }
    void SetOutOfLimitDataColor(TColor value) { FOutOfLimitDataColor = value; }
    int DropDownRows() const { return FDropDownRows; }
    void SetDropDownRows(int value) { FDropDownRows = value; }
    bool DropDownListCanDelete() const { return FDropDownListCanDelete; }
    void SetDropDownListCanDelete(bool value) { FDropDownListCanDelete = value; }
    const QString& CheckBoxTrueValue() const { return FCheckBoxTrueValue; }
    void SetCheckBoxTrueValue(const QString& value) { FCheckBoxTrueValue = value; }
    // Compares with the default text: a column left at "1" gives false, one that uses "Y" gives
    // true. A new default has to be changed here as well.
    bool IsCheckBoxTrueValueStored() const { return FCheckBoxTrueValue != QLatin1String("1"); }
    const QString& CheckBoxFalseValue() const { return FCheckBoxFalseValue; }
    void SetCheckBoxFalseValue(const QString& value) { FCheckBoxFalseValue = value; }
    bool IsCheckBoxFalseValueStored() const { return FCheckBoxFalseValue != QLatin1String("0"); }
    bool CheckBoxDblClick() const { return FCheckBoxDblClick; }
    void SetCheckBoxDblClick(bool value) { FCheckBoxDblClick = value; }
    const QString& CheckListSeparator() const { return FCheckListSeparator; }
    // Cell texts are not rewritten. A cell that holds "a,b" keeps its comma after the separator
    // becomes ";", and is then one item instead of two until its text is converted.
    void SetCheckListSeparator(const QString& value) { FCheckListSeparator = value; }
    bool IsCheckListSeparatorStored() const { return FCheckListSeparator != QLatin1String(","); }
    bool CheckListCaseSensitive() const { return FCheckListCaseSensitive; }
    void SetCheckListCaseSensitive(bool value) { FCheckListCaseSensitive = value; }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    TAlignment CheckboxAlignment() const { return FCheckboxAlignment; }
    void SetCheckboxAlignment(TAlignment value);
    bool AutoAlignment() const { return FAutoAlignment; }
    void SetAutoAlignment(bool value) { FAutoAlignment = value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    // Hands out the column's own font object, not a copy, so changes made through the pointer
    // change the column. The column keeps the pointer; callers must not delete it.
    TFont* Font() const { return FFont; }
    QObject* FontObject() const;
    // Copies the font; the column then no longer follows the grid's font.
    void SetFont(const TFont& value);
    // A font that follows the grid is only a copy of the grid's font, so saving it would freeze a
    // value that should keep following. Only a font of the column's own is worth storing.
    bool IsFontStored() const { return !FParentFont; }
    bool CustomDraw() const { return FCustomDraw; }
    void SetCustomDraw(bool value);
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);
    TStrings* PickList() const { return FPickList; }
    QObject* PickListObject() const;
    void SetPickList(const QStringList& lines);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    const QString& TitleCaption() const { return FTitleCaption; }
    void SetTitleCaption(const QString& value);
    TFont* TitleFont() const { return FTitleFont; }
    QObject* TitleFontObject() const;
    void SetTitleFont(const TFont& value);
    // Depends on the title's own flag, so a column can follow the grid's font in its cells and
    // still store a separate one for its title, or the other way round.
    bool IsTitleFontStored() const { return !FTitleParentFont; }
    bool TitleParentFont() const { return FTitleParentFont; }
    void SetTitleParentFont(bool value);
    TColor TitleColor() const { return FTitleColor; }
    void SetTitleColor(TColor value);
    TAlignment TitleAlignment() const { return FTitleAlignment; }
    void SetTitleAlignment(TAlignment value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    bool TitleWordWrap() const { return FTitleWordWrap; }
    void SetTitleWordWrap(bool value);
    TvDataBar* DataBar() const { return FDataBar; }
    QObject* DataBarObject() const;
    TvStatusBar* StatusBar() const { return FStatusBar; }
    QObject* StatusBarObject() const;
    int Width() const { return FWidth; }
    void SetWidth(int value);
    const QString& FieldName() const { return FFieldName; }
    void SetFieldName(const QString& value) { FFieldName = value; }
    int ColumnGroup() const { return FColumnGroup; }
    void SetColumnGroup(int value) { FColumnGroup = value; }

    // ---- Check lists: the chosen items of a cell joined by CheckListSeparator
    bool CheckListContainValue(QString Text, const QString& Value) const;
    // Works on the text passed in and gets no row, so the caller has to write the result to the
    // cell. CheckListCleanUpRow is the one that writes back itself.
    QString CheckListAddValue(const QString& Text, const QString& Value) const;
    QString CheckListRemoveValue(QString Text, const QString& Value) const;
    // Only the pick list's entries, each once; other styles get Text back unchanged.
    QString CheckListCleanUpText(QString Text, bool SortAsPickList) const;
    // Cleans this column's cell of a data row and writes it back when it changed.
    QString CheckListCleanUpRow(int ARow, bool SortAsPickList);

    // The drop-down events are public fields assigned directly; setting one sends no change
    // notification.
    TDrawItemEvent OnDropDownDrawItemEvent;
    TMeasureItemEvent OnDropDownMeasureItemEvent;
    TCanResizeEvent OnDropDownGetSize;

private:
    // The grid copies the user's resizing into the stored width.
    friend class TvStringGridEd;

    // The item's change notification: the grid repaints.
    void Changed();
    // The grid copies its font into the column's fonts that follow it.
    void FollowGridFont(TFont* target) const;
    bool SameItem(const QString& a, const QString& b) const;
    // Both parameters deduce T, so the field and the value must have exactly the same type:
    // passing an int for a bool field does not compile.
    template <typename T>
    void SetAndNotify(T& field, const T& value);

    // The collection owns the column and deletes it, so this pointer is not deleted from here. It
    // has no initializer; the constructor must set it before anything asks for Grid() or Index().
    TvStringGridEdColumns* FCollection;
    TvStringGridEdEditStyle FButtonStyle = sgbNone;
    TvStringGridEdDataType FDataType = sgdText;
    TComponent* FDataImageList = nullptr;
    QString FNumFormat;
    double FMinValue = 0;
    double FMaxValue = 0;
    TvStringGridEdInvalidDataAction FInvalidDataAction = sgaHighlight;
    TColor FInvalidDataColor = clRed;
    TColor FOutOfLimitDataColor = clBlack;
    int FDropDownRows = 12;
    bool FDropDownListCanDelete = false;
    // This text, FCheckBoxFalseValue and FCheckListSeparator get no value here. They rely on the
    // constructor taking the defaults, the same ones the Is...Stored methods compare with.
    QString FCheckBoxTrueValue;
    QString FCheckBoxFalseValue;
    bool FCheckBoxDblClick = false;
    QString FCheckListSeparator;
    bool FCheckListCaseSensitive = false;
    TAlignment FAlignment = taLeftJustify;
    TAlignment FCheckboxAlignment = taCenter;
    bool FAutoAlignment = false;
    TColor FColor = clWindow;
    TFont* FFont = nullptr;
    bool FCustomDraw = false;
    // Starts on, so a new column shows the grid's font until SetFont gives it one of its own.
    // IsFontStored is the reverse of this flag.
    bool FParentFont = true;
    TStrings* FPickList = nullptr;
    bool FReadOnly = false;
    bool FVisible = true;
    QString FTitleCaption;
    TFont* FTitleFont = nullptr;
    bool FTitleParentFont = true;
    TColor FTitleColor = clNone;
    TAlignment FTitleAlignment = taLeftJustify;
    bool FWordWrap = false;
    bool FTitleWordWrap = false;
    TvDataBar* FDataBar = nullptr;
    TvStatusBar* FStatusBar = nullptr;
    // The grid is a friend and can write this field without SetWidth, so logic added to that
    // setter may not see widths the user drags.
    int FWidth = DeclaredDefaultWidth;
    QString FFieldName;
    int FColumnGroup = 0;
};
