/*
 * Works out row heights from the font and from the cell contents. GetRowHeightNeeded starts from
 * the default height and raises it to the tallest cell of the row, each cell being measured by
 * GetCellSizeNeeded.
 */
#include "grid/vStringGridEd_p.h"

#include <QFontMetrics>
#include <algorithm>

using namespace GridPaint;

void TvStringGridEd::UpdateDefaultRowHeight() {
    if (!FAutoRowHeight)
        return;
    const int textHeight = QFontMetrics(Font()->ToQFont()).height();
    SetDefaultRowHeight(textHeight + ((Options() & goHorzLine) ? 4 : 2));
}

// Measured in the column's font, at the column's width less the margins, without an ellipsis.
QSize TvStringGridEd::GetCellSizeNeeded(int ACol, int ARow) {
    const QString text = DisplayText(ACol, ARow);
    if (text.isEmpty())
        return QSize(0, 0);
    TCanvas& canvas = *Canvas();
    ApplyColumnStyle(ACol, ARow, &canvas);
    TRect rect{0, 0, ColWidths(ACol) - 2 * FInnerMargin - 4, DefaultRowHeight()};
    if (IsRichTextCell(ACol, ARow))
        return QSize(rect.Width(), RichTextHeightNeeded(text, rect) + 2);
    // tfCalcRect makes TextRect measure instead of draw: it writes the needed size back into rect,
    // whose width until then limits the wrapping.
    canvas.TextRect(rect, text, CellTextFlags(taLeftJustify, IsCellWordWrap(ACol, ARow), false) | tfCalcRect);
    return QSize(rect.Width(), rect.Height() + 2);
}

int TvStringGridEd::GetCellHeightNeeded(int ACol, int ARow, bool) {
    return GetCellSizeNeeded(ACol, ARow).height();
}

// Hidden columns take no part: what they hold is not shown.
int TvStringGridEd::GetRowHeightNeeded(int ARow, bool UseMaxHeight) {
    int height = DefaultRowHeight();
    for (int c = 0; c < ColCount(); ++c)
        if (ColWidths(c) > 0)
            height = std::max(height, GetCellHeightNeeded(c, ARow, UseMaxHeight));
    // Applied last, so the cap wins even over DefaultRowHeight().
    if (UseMaxHeight && FAutoRowMaxHeight > 0)
        height = std::min(height, FAutoRowMaxHeight);
    return height;
}
