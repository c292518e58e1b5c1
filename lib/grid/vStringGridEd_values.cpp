/*
 * Turns cell texts into typed values and back, checks them and keeps a spare empty row at the end.
 * SetEditText stores a text and counts the change; FinishCellEdit then rewrites a readable value
 * in the column's format, logs the cell and tells the application. The typed setters use both
 * steps or only the first. IsValidData judges a cell by its column's type and limits, and
 * TryCellNumber decides what counts as a number for both checking and formatting.
 */
#include "grid/vStringGridEd_p.h"

#include "foundation/vstring.h"
#include "foundation/vtool.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"
#include "platform/core/FormatFloat.h"
#include "platform/core/NumberText.h"
#include "platform/core/TrimText.h"

#include "platform/grid/TInplaceEdit.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <cmath>

namespace {

// The platform's text-to-time: a time of day and nothing else.
bool TryStrToTime(const QString& text, TDateTime& value) {
    TDateTime read = 0;
    // A time of day is a fraction of a day, from 0 up to but not including 1: noon is 0.5, and a
    // value holding whole days is refused.
    if (!TryStrToDateTime(text, read) || read < 0 || read >= 1)
        return false;
    value = read;
    return true;
}

bool IsNumberType(TvStringGridEdDataType type) {
    return type == sgdNumber || type == sgdInteger || type == sgdDataBar || type == sgdStatusBar;
}

bool IsDateType(TvStringGridEdDataType type) {
    return type == sgdDate || type == sgdTime || type == sgdDateTime;
}

// A date read as the column's type wants it: the day alone, the time of day alone, or both.
TDateTime ReadDateTime(const QString& text, const QString& format, TvStringGridEdDataType type,
                       TDateTime defaultValue) {
    const TDateTime value = StrToDateTimeByFormatDef(text, format, type == sgdDate, defaultValue);
    if (type == sgdDate)
        return std::trunc(value);
    // 45000.75 gives 0.75. The abs is for dates before day zero: -1.25 has the fraction -0.25 and
    // gives 0.25.
    if (type == sgdTime)
        return std::abs(value - std::trunc(value));
    return value;
}

}  // namespace

// ---- Edit-text hooks

QString TvStringGridEd::GetEditText(int ACol, int ARow) {
    d->FOldEditedValue = Cells(ACol, ARow);
    return TStringGrid::GetEditText(ACol, ARow);
}

void TvStringGridEd::SetEditText(int ACol, int ARow, const QString& Value) {
    const QString oldText = Cells(ACol, ARow);
    TStringGrid::SetEditText(ACol, ARow, Value);
    d->FEditCoord = TGridCoord{ACol, ARow};
    // A lone "-" is the start of a negative number, so it doesn't beep.
    if (Value != QLatin1String("-") && ACol >= 0 && ACol < FColumns->Count() &&
        FColumns->Item(ACol)->InvalidDataAction() == sgaBeep && IsValidData(ACol, ARow) == sdsInvalid)
        Beep();
    // Only changes to the current cell count, and FinishCellEdit without Force does nothing until
    // there is one.
    if (ACol == Col() && ARow == Row() && oldText != Value)
        ++d->FCellChanged;
    AutoAddRowStep();
}

void TvStringGridEd::Beep() {
    QApplication::beep();
}

// ---- Finishing

void TvStringGridEd::FinishCellEdit(int ACol, int ARow, bool Force) {
    if (!Force && d->FCellChanged <= 0)
        return;
    try {
        CheckColumns();
        if (IsDataCell(ACol, ARow)) {
            const TvStringGridEdDataType type = GetDataType(ACol, ARow);
            const TvStringGridEdDataState state = IsValidData(ACol, ARow);
            double number = 0;
            // A value out of its limits is still formatted; an invalid one is left as typed.
            if (state == sdsOk || state == sdsOutOfLimit) {
                const QString format = GetNumFormat(ACol, ARow);
                if (IsNumberType(type) && TryCellNumber(Cells(ACol, ARow), type, number)) {
                    SetEditText(ACol, ARow, FormatFloat(format, number));
                } else if (IsDateType(type)) {
                    const TDateTime value = ReadDateTime(Cells(ACol, ARow), format, type, Date());
                    SetEditText(ACol, ARow, DateTimeToStrByFormat(format, type == sgdTime, value));
                }
            }
        }
        if (d->FUpdateLock == 0 || d->FUseChangeLog)
            FChangeLog.Add(ACol, ARow);
    } catch (const Exception&) {
        // The cell stays as typed.
    }
    // Reset after the rewriting above, because SetEditText may have counted that as a change too.
    d->FCellChanged = 0;
    if (d->FUpdateLock == 0 && OnFinishCellEditing)
        OnFinishCellEditing(this, ACol, ARow);
}

// ---- Change log

bool TvStringGridEd::IsCellChanged(int ACol, int ARow) const {
    return FChangeLog.Contains(ACol, ARow);
}

void TvStringGridEd::ResetChangeLog() {
    FinishEditing();
    FChangeLog.Clear();
    Invalidate();
}

// ---- Automatic empty last row

bool TvStringGridEd::AutoAddRowStep() {
    // One step towards a single empty row at the end: two empty ones lose one, a filled last row
    // gets one added, otherwise nothing changes and the result is false.
    if (d->FUpdateLock > 0 || !FAutoAddNewRow || d->FAutoRowChanging)
        return false;
    // Removing the row being edited stores the editor's text, which comes back here.
    const QScopedValueRollback busy(d->FAutoRowChanging, true);
    const int last = RowCount() - 1;
    const bool beforeLastEmpty = FixedRows() + 1 < RowCount() && IsRowEmpty(last - 1, true, 0);
    const bool lastEmpty = IsRowEmpty(last, true, 0);
    if (beforeLastEmpty && lastEmpty) {
        SetRowCount(RowCount() - 1);
        return true;
    }
    if (lastEmpty)
        return false;
    SetRowCount(RowCount() + 1);
    return true;
}

// With row 1 filled and rows 2 to 4 empty, two steps remove rows 4 and 3, and the third returns
// false.
void TvStringGridEd::CheckAutoAddNewRow() {
    while (AutoAddRowStep()) {
    }
}

// Blanks count as empty, and so does a row outside the data area. With a ColumnGroup other than 0,
// only text in that group's columns makes the row filled.
bool TvStringGridEd::IsRowEmpty(int ARow, bool SkipFixedCol, int ColumnGroup) const {
    if (ARow < FixedRows() || ARow >= RowCount())
        return true;
    for (int c = SkipFixedCol ? FixedCols() : 0; c < ColCount(); ++c) {
        if (TrimText(Cells(c, ARow)).isEmpty())
            continue;
        if (ColumnGroup == 0 || (c < FColumns->Count() && FColumns->Item(c)->ColumnGroup() == ColumnGroup))
            return false;
    }
    return true;
}

// ---- Typed access

void TvStringGridEd::SetStringCells(int ACol, int ARow, const QString& Value) {
    if (Cells(ACol, ARow) == Value)
        return;
    SetEditText(ACol, ARow, Value);
    // Forced, because SetEditText counts a change only for the current cell, and this may be
    // another.
    FinishCellEdit(ACol, ARow, true);
}

// An empty cell reads as 0. A cell whose text is no number gets the focus before the exception, so
// the user sees which one is meant.
double TvStringGridEd::GetNumCells(int ACol, int ARow) {
    const QString text =
        RemoveThousandSeparators(Cells(ACol, ARow).isEmpty() ? QStringLiteral("0") : Cells(ACol, ARow));
    double value = 0;
    if (!TryStrToFloat(text, value)) {
        FocusCell(ACol, ARow);
        throw Exception(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
    return value;
}

// Goes through the column's format, so digits it drops are gone from the cell: 1.239 with "0.00"
// is kept as 1.24.
void TvStringGridEd::SetNumCells(int ACol, int ARow, double Value) {
    SetStringCells(ACol, ARow, FormatFloat(GetNumFormat(ACol, ARow), Value));
}

int TvStringGridEd::GetIntCells(int ACol, int ARow) {
    const QString text = Cells(ACol, ARow).isEmpty() ? QStringLiteral("0") : Cells(ACol, ARow);
    int value = 0;
    if (!TryStrToInt(text, value)) {
        FocusCell(ACol, ARow);
        throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
    return value;
}

void TvStringGridEd::SetIntCells(int ACol, int ARow, int Value) {
    SetNumCells(ACol, ARow, Value);
}

// True only for the column's true value, compared without regard to ASCII case; any other text is
// false. Outside the defined columns the true value is "1".
bool TvStringGridEd::GetBoolCells(int ACol, int ARow) const {
    const QString trueValue = ACol >= 0 && ACol < FColumns->Count()
                                  ? FColumns->Item(ACol)->CheckBoxTrueValue()
                                  : QStringLiteral("1");
    return AsciiCase::SameText(Cells(ACol, ARow), trueValue);
}

void TvStringGridEd::SetBoolCells(int ACol, int ARow, bool Value) {
    if (ACol < 0 || ACol >= ColCount() || ARow < 0 || ARow >= RowCount())
        throw Exception(QStringLiteral("Grid index out of range"));
    CheckColumns();
    const TvStringGridEdColumn* column = FColumns->Item(ACol);
    SetEditText(ACol, ARow, Value ? column->CheckBoxTrueValue() : column->CheckBoxFalseValue());
}

TDateTime TvStringGridEd::GetDateTimeCells(int ACol, int ARow) {
    return StrToDateTimeByFormatDef(Cells(ACol, ARow), GetNumFormat(ACol, ARow),
                                    GetDataType(ACol, ARow) == sgdDate, Date());
}

void TvStringGridEd::SetDateTimeCells(int ACol, int ARow, TDateTime Value) {
    SetEditText(ACol, ARow,
                DateTimeToStrByFormat(GetNumFormat(ACol, ARow), GetDataType(ACol, ARow) == sgdTime, Value));
}

// ---- Validation

// Whole numbers for the integer types; "NAN" and "INF" are no numbers for a cell.
bool TvStringGridEd::TryCellNumber(const QString& Text, TvStringGridEdDataType DataType, double& Value) {
    // Value is written only on success, so callers keep what they set beforehand; the bar painters
    // rely on that for their 0. "2.5" is a number for sgdNumber but not for sgdInteger.
    const QString text = RemoveThousandSeparators(Text);
    if (DataType == sgdInteger || DataType == sgdStatusBar) {
        int number = 0;
        if (!TryStrToInt(text, number))
            return false;
        Value = number;
        return true;
    }
    double number = 0;
    if (!TryStrToFloat(text, number) || !std::isfinite(number))
        return false;
    Value = number;
    return true;
}

// The order of the tests matters: an empty cell is sdsEmpty whatever its type, and a cell that
// IsDataCell refuses is sdsOk without being read.
TvStringGridEdDataState TvStringGridEd::IsValidData(int ACol, int ARow) {
    const QString text = Cells(ACol, ARow);
    if (text.isEmpty())
        return sdsEmpty;
    if (!IsDataCell(ACol, ARow))
        return sdsOk;
    try {
        CheckColumns();
        const TvStringGridEdDataType type = GetDataType(ACol, ARow);
        double value = 0;
        switch (type) {
        case sgdText: return sdsOk;
        case sgdNumber:
        case sgdDataBar:
        case sgdInteger:
        case sgdStatusBar:
            if (!TryCellNumber(text, type, value))
                return sdsInvalid;
            break;
        case sgdDate:
        case sgdDateTime:
            // 0 is the default here and so serves as the sign that the text could not be read.
            value = StrToDateTimeByFormatDef(text, GetNumFormat(ACol, ARow), type == sgdDate, 0);
            if (value == 0)
                return sdsInvalid;
            break;
        case sgdTime:
            if (!TryStrToTime(text, value))
                return sdsInvalid;
            break;
        }
        const TvStringGridEdColumn* column = FColumns->Item(ACol);
        // Both limits at 0 mean no limits. The bounds belong to the range: with 0 to 10, 10 passes
        // and 10.5 is sdsOutOfLimit.
        if ((column->MinValue() != 0 || column->MaxValue() != 0) &&
            (value < column->MinValue() || value > column->MaxValue()))
            return sdsOutOfLimit;
        return sdsOk;
    } catch (const Exception&) {
        return sdsInvalid;
    }
}

bool TvStringGridEd::ValidateAllData(bool SelectInvalidCell) {
    bool valid = true;
    for (int r = FixedRows(); r < RowCount(); ++r) {
        for (int c = FixedCols(); c < ColCount(); ++c) {
            const TvStringGridEdDataState state = IsValidData(c, r);
            // Empty cells pass, and the first bad cell settles its row.
            if (state != sdsInvalid && state != sdsOutOfLimit)
                continue;
            valid = false;
            if (SelectInvalidCell)
                FocusCell(c, r);
            break;
        }
    }
    return valid;
}

// ---- Clearing

void TvStringGridEd::ClearEntireTable(bool IncludingFixedCells) {
    SelectFirstCell(0, 0);
    SelRangeText.clear();
    const int firstRow = IncludingFixedCells ? 0 : FixedRows();
    const int firstCol = IncludingFixedCells ? 0 : FixedCols();
    for (int r = firstRow; r < RowCount(); ++r)
        for (int c = firstCol; c < ColCount(); ++c) {
            SetCells(c, r, QString());
            SetObjects(c, r, nullptr);
        }
    // The data rows are empty now, so with FAutoAddNewRow set, and no update running, they shrink
    // to a single one.
    CheckAutoAddNewRow();
}
