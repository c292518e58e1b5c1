#include "grid/vStringGridEd_p.h"

#include "foundation/gui/vtoolGui.h"
#include "foundation/vstring.h"
#include "platform/core/TableText.h"
#include "platform/gui/Clipboard.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <algorithm>

namespace {

// The largest table a paste or a table file grows the grid to; text beyond it is dropped, so a
// stray million separators cannot exhaust the memory.
constexpr int MaxGrownRows = 1048576;
constexpr int MaxGrownCols = 16384;

// Restores the cursor the hourglass replaced, also when an error passes.
auto HourGlassWhileWorking() {
    const TCursor previous = CursorHourGlass();
    return qScopeGuard([previous] { SetScreenCursor(previous); });
}

bool IsTrimmedType(TvStringGridEdDataType type) {
    return type != sgdText;
}

}  // namespace

QString TvStringGridEd::CopyRect(const TGridRect& rect, QChar Separator) {
    const auto restoreCursor = HourGlassWhileWorking();
    CheckColumns();
    SelRangeText.clear();
    QString text;
    for (int r = rect.Top; r <= rect.Bottom; ++r) {
        if (r > rect.Top)
            text += u"\r\n";
        bool first = true;
        for (int c = rect.Left; c <= rect.Right; ++c) {
            const TvStringGridEdColumn* column = Column(c);
            if (IsPasteHiddenColumn(c))
                continue;
            if (!first)
                text += Separator;
            first = false;
            const QString& cell = Cells(c, r);
            TableText::AppendCell(text, r == 0 && cell.isEmpty() && column ? column->TitleCaption() : cell,
                                  Separator, FTextApostrophe);
        }
    }
    SelRangeText = text;
    Clipboard::SetAsText(SelRangeText);
    return SelRangeText;
}

bool TvStringGridEd::IsPasteHiddenColumn(int ACol) const {
    if (FOptionsEx & dgCopyPasteHiddenColumns)
        return false;
    const TvStringGridEdColumn* column = Column(ACol);
    return column && !column->Visible();
}

QString TvStringGridEd::CopySelRange() {
    return CopyRect(SelectedRange(), u'\t');
}

QString TvStringGridEd::CopyEntireTable(bool IncludingFixedRows, bool IncludingFixedColumns,
                                        QChar Separator) {
    return CopyRect(TGridRect{IncludingFixedColumns ? 0 : FixedCols(), IncludingFixedRows ? 0 : FixedRows(),
                              ColCount() - 1, RowCount() - 1},
                    Separator);
}

void TvStringGridEd::ClearSelRange() {
    const auto restoreCursor = HourGlassWhileWorking();
    // An open editor would write its old text back over the cleared cell later.
    CommitAndHideEditor();
    const TGridRect range = SelectedRange();
    for (int r = range.Top; r <= std::min(range.Bottom, RowCount() - 1); ++r)
        for (int c = range.Left; c <= std::min(range.Right, ColCount() - 1); ++c) {
            if (!CanEditCell(c, r))
                continue;
            SetCells(c, r, QString());
            FinishCellEdit(c, r, true);
        }
    AutoAddRowStep();
    CheckAutoAddNewRow();
}

void TvStringGridEd::PasteSelRange(bool CanExpandGrid, const QString& PasteData) {
    PasteText(Col(), Row(), CanExpandGrid, false, true, PasteData, u'\t');
}

void TvStringGridEd::PasteEntireTable(bool CanExpandGrid, const QString& PasteData) {
    PasteText(0, 0, CanExpandGrid, false, false, PasteData, u'\t');
}

void TvStringGridEd::PasteText(int StartCol, int StartRow, bool CanExpandGrid, bool SkipAllChecks,
                               bool SetRange, const QString& PasteData, QChar Separator) {
    SelRangeText = PasteData.isEmpty() ? Clipboard::AsText() : PasteData;
    if (SelRangeText.isEmpty())
        return;
    if (!SkipAllChecks && !((Options() & goEditing) && !(Options() & goRowSelect)))
        return;
    if (!DoGeneralEvent(gePasteDataBefore))
        return;
    const auto restoreCursor = HourGlassWhileWorking();
    CommitAndHideEditor();
    CheckColumns();
    // The text stays as it is while its cells are written, whatever the handlers do.
    const QString text = SelRangeText;
    const qsizetype lines = TableText::TReader::CountLines(text, Separator, FTextApostrophe);
    if (CanExpandGrid && StartRow + lines > RowCount())
        SetRowCount(int(std::min<qsizetype>(StartRow + lines, std::max(MaxGrownRows, RowCount()))));
    TableText::TReader reader(text, Separator, FTextApostrophe);
    int row = StartRow;
    int rightmost = StartCol;
    QString value;
    {
        // The rows pasted into are those there are now: the automatic empty row waits until the
        // paste is over, so it neither grows the grid line by line nor takes away a row that is
        // still to be written.
        const QScopedValueRollback holdAutomaticRow(d->FAutoRowChanging, true);
        for (; !reader.AtEnd() && row < RowCount(); reader.NextLine(), ++row) {
            int col = StartCol;
            while (reader.HasCell()) {
                value.clear();
                reader.ReadCell(&value);
                while (col < ColCount() && IsPasteHiddenColumn(col))
                    ++col;
                if (CanExpandGrid && col >= ColCount() && col < std::max(MaxGrownCols, ColCount()))
                    SetColCount(col + 1);
                if (col >= ColCount())
                    continue;
                if (const TvStringGridEdDataType type = GetDataType(col, row); IsTrimmedType(type))
                    value = CleanTextByDataType(value, type);
                if (SkipAllChecks) {
                    SetCells(col, row, value);
                } else if (CanEditCell(col, row)) {
                    SetCells(col, row, value);
                    if (IsDataCell(col, row))
                        FinishCellEdit(col, row, true);
                }
                rightmost = std::max(rightmost, col);
                ++col;
            }
        }
    }
    AutoAddRowStep();
    if (SetRange)
        SetSelectedRange(TGridRect{StartCol, StartRow, rightmost, row - 1});
    Invalidate();
    DoGeneralEvent(gePasteDataAfter);
}
