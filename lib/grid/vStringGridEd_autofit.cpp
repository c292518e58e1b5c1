/*
 * Fits column widths to the texts they hold. SetColumnAutoFit measures the title and the cells in
 * pixels, caps long cells at a share of the grid, adds room for an editor button and lets the
 * general event change the result before it is applied. GetColumnDataWidth counts characters
 * instead and changes nothing.
 */
#include "grid/vStringGridEd.h"

#include "platform/grid/GridLook.h"

#include <QFontMetrics>
#include <algorithm>

namespace {

// Automatic widths start here, so that a column with short texts stays easy to hit.
constexpr int MinAutoFitWidth = 40;
// Room for the cell's margins beside the widest text.
constexpr int AutoFitPadding = 12;

// The widest line of a text.
int TextWidth(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QStringView line : QStringView(text).tokenize(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line.toString().remove(u'\r')));
    return widest;
}

}  // namespace

void TvStringGridEd::SetColumnAutoFit(int ColIdx) {
    CheckColumns();
    if (ColIdx < FixedCols() || ColIdx >= ColCount())
        return;
    TvStringGridEdColumn* column = Column(ColIdx);
    if (column->ButtonStyle() == sgbRichText)
        return;
    int width = std::max(MinAutoFitWidth,
                         TextWidth(QFontMetrics(column->TitleFont()->ToQFont()), column->TitleCaption()));
    const QFontMetrics metrics(column->Font()->ToQFont());
    const int limit = Width() * 2 / 3;
    for (int r = 0; r < RowCount(); ++r) {
        const int cellWidth = TextWidth(metrics, Cells(ColIdx, r));
        // One long text must not fill the grid: at a grid width of 900 the limit is 600, so a cell
        // of 700 gives 600 and ends the scan.
        if (cellWidth > limit) {
            width = limit;
            break;
        }
        width = std::max(width, cellWidth);
    }
    if (HasEditorButton(column->ButtonStyle()))
        width += GridLook::ScrollBarWidth(this);
    // The width is read back from the event record and padded afterwards, so 100 there sets 112; a
    // false result leaves the column as it is.
    if (DoGeneralEvent(geSetColumnWidth, ColIdx, 0, width, nullptr))
        column->SetWidth(GeneralEventRec().ParamValue.toInt() + AutoFitPadding);
}

void TvStringGridEd::SetColumnsAutoFit() {
    for (int c = FixedCols(); c < ColCount(); ++c)
        SetColumnAutoFit(c);
}

// The result is at least 10, or -1 for a column outside the grid.
int TvStringGridEd::GetColumnDataWidth(int ColIdx, int MaxRowsToTest) {
    if (ColIdx < 0 || ColIdx >= ColCount())
        return -1;
    const int lastRow = MaxRowsToTest > 0 ? std::min(MaxRowsToTest, RowCount() - 1) : RowCount() - 1;
    qsizetype longest = 10;
    for (int r = FixedRows(); r <= lastRow; ++r)
        longest = std::max(longest, Cells(ColIdx, r).size());
    return int(longest);
}
