#pragma once

#include "display/vDrawTools.h"
#include "platform/gui/TColor.h"
#include "platform/gui/TRect.h"

#include <QFlags>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

class TBitmap;
class TFont;
class TStrings;
class TWinControl;
class TvStringGridEdColumn;

// The enumerations of the editable grid, with the names form descriptions use.
namespace vStringGridEdTypes {
Q_NAMESPACE

// How the cells of a column are edited.
enum TvStringGridEdEditStyle {
    sgbNone,
    sgbEllipsis,
    sgbEllipsisOnly,
    sgbDropDown,
    sgbDropDownList,
    sgbDropDownColor,
    sgbCheckbox,
    sgbDateTimePicker,
    sgbDropDownCheckList,
    sgbDropDownCheckListOnly,
    sgbDropDownDataImage,
    sgbButton,
    sgbRichText,
    sgbCustomEditor
};
Q_ENUM_NS(TvStringGridEdEditStyle)

// What a column's cells hold: validation, normalisation and sorting follow it.
enum TvStringGridEdDataType {
    sgdText,
    sgdNumber,
    sgdInteger,
    sgdDate,
    sgdTime,
    sgdDateTime,
    sgdDataBar,
    sgdStatusBar
};
Q_ENUM_NS(TvStringGridEdDataType)

enum TvStringGridEdInvalidDataAction { sgaNone, sgaHighlight, sgaBeep };
Q_ENUM_NS(TvStringGridEdInvalidDataAction)

enum TvDataBarText { dbtValue, dbtPercent, dbtNothing };
Q_ENUM_NS(TvDataBarText)

// The extended options of the grid; the bit is the ordinal.
enum TOptionEx {
    dgDragCell = 1 << 0,
    dgSelectRange = 1 << 1,
    dgAlwaysShowSelection = 1 << 2,
    dgEditArrowKeyMoveCell = 1 << 3,
    dgShowTitleBold = 1 << 4,
    dgColorChangedCells = 1 << 5,
    dgSortAfterTitleClick = 1 << 6,
    dgSortFixedCol = 1 << 7,
    dgSortShowProgress = 1 << 8,
    dgResizeLastColumn = 1 << 9,
    dgNextRowAfterReturn = 1 << 10,
    dgCopyPasteHiddenColumns = 1 << 11,
    dgSkipCellHighlight = 1 << 12,
};
Q_DECLARE_FLAGS(TOptionsEx, TOptionEx)
Q_FLAG_NS(TOptionsEx)

// ---- Kinds of editor styles
// An ellipsis button reports a click to the application.
constexpr bool IsEllipsisStyle(TvStringGridEdEditStyle style) {
    return style == sgbEllipsis || style == sgbEllipsisOnly;
}
// The editor opens a pick list.
constexpr bool IsListStyle(TvStringGridEdEditStyle style) {
    return style == sgbDropDown || style == sgbDropDownList || style == sgbDropDownColor ||
           style == sgbDropDownCheckList || style == sgbDropDownCheckListOnly ||
           style == sgbDropDownDataImage;
}
// The editor opens a pick list or the month calendar.
constexpr bool IsPopupStyle(TvStringGridEdEditStyle style) {
    return IsListStyle(style) || style == sgbDateTimePicker;
}
// The text comes from the pick list only.
constexpr bool IsPickOnlyStyle(TvStringGridEdEditStyle style) {
    return style == sgbDropDownList || style == sgbDropDownColor || style == sgbDropDownCheckListOnly ||
           style == sgbDropDownDataImage;
}
// The editor carries a button at its right edge.
constexpr bool HasEditorButton(TvStringGridEdEditStyle style) {
    return IsEllipsisStyle(style) || IsPopupStyle(style);
}

// The result of validating a cell.
enum TvStringGridEdDataState { sdsOk, sdsEmpty, sdsInvalid, sdsOutOfLimit };
Q_ENUM_NS(TvStringGridEdDataState)

enum TvStringGridEdGeneralEventType {
    geChangeScaleBefore,
    geChangeScaleAfter,
    geSetColumnWidth,
    geGetDataBarParam,
    geGetStatusBarParam,
    gePasteDataBefore,
    gePasteDataAfter,
    geCellObjectClick,
    geCellObjectDblClick
};
Q_ENUM_NS(TvStringGridEdGeneralEventType)

// The steps of an application-supplied cell editor.
enum TCustomEditorAction { ceaSetValue, ceaGetValue, ceaShow, ceaHide };
Q_ENUM_NS(TCustomEditorAction)

// The state of a list item being drawn by its owner.
enum TOwnerDrawStateFlag {
    odSelected = 1 << 0,
    odGrayed = 1 << 1,
    odDisabled = 1 << 2,
    odChecked = 1 << 3,
    odFocused = 1 << 4,
    odDefault = 1 << 5,
    odComboBoxEdit = 1 << 6
};
Q_DECLARE_FLAGS(TOwnerDrawState, TOwnerDrawStateFlag)
Q_FLAG_NS(TOwnerDrawState)

}  // namespace vStringGridEdTypes

Q_DECLARE_OPERATORS_FOR_FLAGS(vStringGridEdTypes::TOptionsEx)
Q_DECLARE_OPERATORS_FOR_FLAGS(vStringGridEdTypes::TOwnerDrawState)

// Its types and values at global scope, named one by one rather than opening the namespace.
using vStringGridEdTypes::TvStringGridEdEditStyle;
using enum vStringGridEdTypes::TvStringGridEdEditStyle;
using vStringGridEdTypes::TvStringGridEdDataType;
using enum vStringGridEdTypes::TvStringGridEdDataType;
using vStringGridEdTypes::TvStringGridEdInvalidDataAction;
using enum vStringGridEdTypes::TvStringGridEdInvalidDataAction;
using vStringGridEdTypes::TvDataBarText;
using enum vStringGridEdTypes::TvDataBarText;
using vStringGridEdTypes::TOptionEx;
using enum vStringGridEdTypes::TOptionEx;
using vStringGridEdTypes::TOptionsEx;
using vStringGridEdTypes::IsEllipsisStyle;
using vStringGridEdTypes::IsListStyle;
using vStringGridEdTypes::IsPopupStyle;
using vStringGridEdTypes::IsPickOnlyStyle;
using vStringGridEdTypes::HasEditorButton;
using vStringGridEdTypes::TvStringGridEdDataState;
using enum vStringGridEdTypes::TvStringGridEdDataState;
using vStringGridEdTypes::TvStringGridEdGeneralEventType;
using enum vStringGridEdTypes::TvStringGridEdGeneralEventType;
using vStringGridEdTypes::TCustomEditorAction;
using enum vStringGridEdTypes::TCustomEditorAction;
using vStringGridEdTypes::TOwnerDrawStateFlag;
using enum vStringGridEdTypes::TOwnerDrawStateFlag;
using vStringGridEdTypes::TOwnerDrawState;

// What the grid hands to its general event; the handler may change ParamValue, which the
// raising code reads back.
struct TvStringGridEdGeneralEventRec {
    int Col = -1;
    int Row = -1;
    QObject* ParamObject = nullptr;
    QVariant ParamValue;
};

// An image of the column's image list drawn in a cell, as the cell-parameter event asks.
struct TDataImageDef {
    bool UseDataImage = false;
    int ImageIndex = -1;
    // "L" left, "R" right, "A" opposite the text, anything else centred.
    QString ImageAlignment;
    // Drawn before the image: "+" is the cell's own text, a leading "'" is dropped.
    QString ShowText;
    bool SkipTextDrawing = false;
};

// ---- Events of the columns' pick lists
using TDrawItemEvent =
    std::function<void(QObject* Control, int Index, const TRect& Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = std::function<void(QObject* Control, int Index, int& Height)>;
using TCanResizeEvent = std::function<void(QObject* Sender, int& NewWidth, int& NewHeight, bool& Resize)>;

// ---- Events of the grid
using TvStringGridEdCellEvent = std::function<void(QObject* Sender, int Col, int Row)>;
using TvStringGridEdDropdownEvent =
    std::function<void(QObject* Sender, int Col, int Row, TStrings*& PickList)>;
using TvStringGridEdEditorEvent =
    std::function<void(QObject* Sender, int Col, int Row, const QString& ActionID)>;
using TGetCellParamsEvent =
    std::function<void(QObject* Sender, int Col, int Row, TFont* AFont, TColor& Background, bool& Highlight)>;
using TGetCellParamsEventEx =
    std::function<void(QObject* Sender, int Col, int Row, TFont* AFont, TColor& Background, bool& Highlight,
                       TDataImageDef& DataImageDef)>;
using TGetDataTypeEvent =
    std::function<void(QObject* Sender, int Col, int Row, TvStringGridEdDataType& DataType)>;
using TGetNumFormat = std::function<void(QObject* Sender, int Col, int Row, QString& NumFormat)>;
using TGetEditStyleEvent =
    std::function<void(QObject* Sender, int Col, int Row, TvStringGridEdEditStyle& EditStyle)>;
using TCanEditEvent = std::function<void(QObject* Sender, int Col, int Row, bool& CanEdit)>;
using TOnColumnRestoreDefault = std::function<void(TvStringGridEdColumn* Column)>;
using TGetEllipsisButtonFormat =
    std::function<void(QObject* Sender, int Col, int Row, int& ButtonWidth, TBitmap*& Glyph)>;
using TOnProgress =
    std::function<void(QObject* Sender, const QString& ActionType, double Percent, bool& Aborted)>;
using TGeneralEvent = std::function<void(QObject* Sender, TvStringGridEdGeneralEventType EventType,
                                         TvStringGridEdGeneralEventRec& EventParam, bool& ContinueEvent)>;
using TGetHintText = std::function<void(QObject* Sender, int X, int Y, QString& Hint)>;
using TCustomEditorCreate = std::function<void(QObject* Sender, TWinControl*& CustomEditor)>;
using TCustomEditorEvent = std::function<void(QObject* Sender, TWinControl* CustomEditor,
                                              TCustomEditorAction Action, QString& Value, bool& Done)>;
