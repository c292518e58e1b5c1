/*
 * Works out the font and colours of each cell and paints it. DrawCell leads: it settles the row
 * height and the selection state, has ApplyCellStyle set up the canvas, paints background and
 * focus frame, and then draws a title's text itself or leaves a data cell to DrawCellContent. A
 * CellPaint record carries the cell through these steps, while font and brush travel on the shared
 * canvas, so the order of the steps matters. GetCellStyle runs the same styling without painting.
 */
#include "grid/vStringGridEd_p.h"

#include "display/vDrawTools.h"
#include "platform/core/NumberText.h"
#include "platform/grid/TInplaceEdit.h"
#include "platform/gui/Frame3D.h"
#include "platform/gui/StyleColors.h"

using namespace GridPaint;

// Captions replace only row 0; further fixed rows, and columns with an empty caption, show the
// cell's own text.
QString TvStringGridEd::DisplayText(int ACol, int ARow) const {
    if (ARow == 0 && FixedRows() > 0)
        if (const TvStringGridEdColumn* column = Column(ACol); column && !column->TitleCaption().isEmpty())
            return column->TitleCaption();
    return Cells(ACol, ARow);
}

void TvStringGridEd::ApplyColumnStyle(int ACol, int ARow, TCanvas* ACanvas) const {
    // The canvas still holds the previous cell's colour, so it is reset even when there is no
    // column. The brush is then left as the caller set it, which is why DrawCell chooses one
    // beforehand.
    ACanvas->Font()->SetColor(Font()->Color());
    const TvStringGridEdColumn* column = Column(ACol);
    if (!column)
        return;
    if (ARow < FixedRows()) {
        ACanvas->SetFont(*column->TitleFont());
        if (FOptionsEx & dgShowTitleBold)
            ACanvas->Font()->SetStyle(ACanvas->Font()->Style() | fsBold);
        ACanvas->Brush()->SetColor(column->TitleColor() == clNone ? FixedColor() : column->TitleColor());
        return;
    }
    ACanvas->SetFont(*column->Font());
    // Tested before the fixed-column look, so a group row has one colour across all columns.
    if (IsIniGroupRow(ARow)) {
        ACanvas->Font()->SetStyle(ACanvas->Font()->Style() | fsBold);
        ACanvas->Brush()->SetColor(FixedColor());
        return;
    }
    // A fixed column that keeps the grid's colour looks like the other fixed cells.
    const bool fixedLook = ACol < FixedCols() && column->Color() == Color();
    ACanvas->Brush()->SetColor(fixedLook ? FixedColor() : column->Color());
}

// The column's look, the change log's colour, then the application's say, then the colours of
// invalid data.
void TvStringGridEd::ApplyCellStyle(int ACol, int ARow, TCanvas* ACanvas, bool& Highlight,
                                    TDataImageDef& DataImageDef) {
    ApplyColumnStyle(ACol, ARow, ACanvas);
    // The background is kept in a variable that the application's handlers may change, and reaches
    // the brush only after they have run.
    TColor background = ACanvas->Brush()->Color();
    if ((FOptionsEx & dgColorChangedCells) && IsCellChanged(ACol, ARow))
        background = FChangedCellsBkColor;
    // Grey comes after the column's font but before the handlers, which can still choose another
    // colour.
    if (!Enabled())
        ACanvas->Font()->SetColor(StyledSysColor(clGrayText));
    GetCellParams(ACol, ARow, ACanvas->Font(), background, Highlight, DataImageDef);
    ACanvas->Brush()->SetColor(background);
    const TvStringGridEdColumn* column = Column(ACol);
    // A highlighted cell keeps its text colour and is not validated at all. Otherwise these
    // colours come last and win over what a handler set.
    if (!Highlight && column && column->InvalidDataAction() != sgaNone) {
        const TvStringGridEdDataState state = IsValidData(ACol, ARow);
        if (state == sdsInvalid)
            ACanvas->Font()->SetColor(column->InvalidDataColor());
        else if (state == sdsOutOfLimit)
            ACanvas->Font()->SetColor(column->OutOfLimitDataColor());
    }
}

void TvStringGridEd::GetCellStyle(int ACol, int ARow, TCanvas* ACanvas) {
    CheckColumns();
    TDataImageDef dataImageDef;
    // The highlight and image results are dropped; only the canvas font and brush are the outcome.
    bool highlight = false;
    ApplyCellStyle(ACol, ARow, ACanvas, highlight, dataImageDef);
}

void TvStringGridEd::GetCellParams(int ACol, int ARow, TFont* AFont, TColor& Background, bool& Highlight,
                                   TDataImageDef& DataImageDef) {
    if (OnGetCellParams)
        OnGetCellParams(this, ACol, ARow, AFont, Background, Highlight);
    // Runs second and receives what the first handler left, so it has the last word when both are
    // set.
    if (OnGetCellParamsEx)
        OnGetCellParamsEx(this, ACol, ARow, AFont, Background, Highlight, DataImageDef);
}

bool TvStringGridEd::IsCellWordWrap(int ACol, int ARow) {
    const TvStringGridEdColumn* column = Column(ACol);
    if (!column)
        return false;
    return ARow < FixedRows() ? column->TitleWordWrap() : column->WordWrap();
}

void TvStringGridEd::Paint() {
    TStringGrid::Paint();
    // The application's background hook runs under the editor too.
    const TInplaceEdit* editor = InplaceEditor();
    // Without a visible editor the current cell has had its background from DrawCell, and nothing
    // more is needed.
    if (d->FUpdateLock > 0 || !editor || editor->isHidden())
        return;
    const TRect rect = CellRect(Col(), Row());
    if (rect.IsEmpty())
        return;
    Canvas()->SetClipRect(TRect::FromQRect(ClientRect()));
    DrawCellBackground(rect, Color(), TGridDrawState(gdSelected | gdFocused), Col(), Row());
    Canvas()->ResetClip();
}

void TvStringGridEd::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    if (d->FUpdateLock > 0)
        return;
    CheckColumns();
    const auto inFixedArea = [this](TGridCoord c) { return c.X < FixedCols() || c.Y < FixedRows(); };
    // Both ends begin as (0, 0), which is a fixed cell as soon as the grid has a fixed row or
    // column. The range is reset before the cell asks whether it lies inside.
    if (inFixedArea(d->SelRangeStart) || inFixedArea(d->SelRangeStop))
        ResetSelectedRange();
    // Measuring a row is costly, so it is done once per row, at column 0, and for the cells of the
    // row last written.
    if (FAutoRowHeight && ARow > 0 && (ACol == 0 || ARow == d->FEditCoord.Y)) {
        const int needed = GetRowHeightNeeded(ARow, true);
        // The height is set only when it differs; setting it on every paint would ask for a
        // repaint each time.
        if (needed != RowHeights(ARow)) {
            // The grid repaints at the new height.
            SetRowHeights(ARow, needed);
            return;
        }
    }
    if (RowHeights(ARow) <= 0)
        return;

    // A group row of an INI list reads as a title.
    if (ARow >= FixedRows() && IsIniGroupRow(ARow))
        AState |= gdFixed;
    TCanvas& canvas = *Canvas();
    CellPaint cell;
    cell.Col = ACol;
    cell.Row = ARow;
    cell.State = AState;
    cell.Column = Column(ACol);
    cell.Style = GetEditStyleEx(ACol, ARow);
    cell.DataType = GetDataType(ACol, ARow);
    const bool inRange = CellInSelectedRange(ACol, ARow);

    const bool selected =
        (AState & gdSelected) && ((AState & gdFocused) || (FOptionsEx & dgAlwaysShowSelection));
    cell.Highlight = selected && !(FOptionsEx & dgSkipCellHighlight);
    // Without a range colour, range cells use the highlight. A selected-cell colour switches the
    // highlight off for both, and the range then takes that colour as its background.
    if (FInRangeCellsBkColor == clNone && inRange)
        cell.Highlight = true;
    if (FSelectedCellBkColor != clNone)
        cell.Highlight = false;

    // The colours the cell starts from, as the base grid would draw it.
    canvas.Brush()->SetColor((AState & gdFixed) ? FixedColor() : Color());
    // Noted so that the code after the background step can tell which colours the style really
    // changed.
    const TColor fontBefore = canvas.Font()->Color();
    const TColor brushBefore = canvas.Brush()->Color();
    ApplyCellStyle(ACol, ARow, &canvas, cell.Highlight, cell.ImageDef);
    const TColor styleFont = canvas.Font()->Color();
    const TColor styleBrush = canvas.Brush()->Color();

    // From weakest to strongest: the style's brush, the range colour, the highlight, and for a
    // selected cell FSelectedCellBkColor. The last also covers a highlight that a handler switched
    // on again.
    cell.Bk = styleBrush;
    if (cell.Highlight)
        cell.Bk = clHighlight;
    else if (inRange)
        cell.Bk = FInRangeCellsBkColor != clNone ? FInRangeCellsBkColor : FSelectedCellBkColor;
    if (selected && FSelectedCellBkColor != clNone)
        cell.Bk = FSelectedCellBkColor;

    if (cell.Highlight && cell.Style != sgbButton)
        DrawCellHighlight(ARect, AState, ACol, ARow);
    else
        DrawCellBackground(ARect, cell.Bk, AState, ACol, ARow);
    // Painting the background can change font and brush. Only colours the style chose are put
    // back, so otherwise the text keeps the colour the background step left, such as one that
    // suits the highlight.
    if (styleFont != fontBefore)
        canvas.Font()->SetColor(styleFont);
    if (styleBrush != brushBefore)
        canvas.Brush()->SetColor(styleBrush);

    cell.Rect = ARect;
    // With goRowSelect every non-fixed cell of the current row gets the frame, otherwise just the
    // current cell.
    cell.FocusedRow =
        hasFocus() && ARow == Row() && ACol >= FixedCols() && (ACol == Col() || (Options() & goRowSelect));
    if (cell.FocusedRow && cell.Style != sgbButton) {
        const TColor brush = canvas.Brush()->Color();
        DrawFrameRect(canvas, cell.Rect, clWindow);
        DrawFocusFrame(canvas, cell.Rect);
        canvas.Brush()->SetColor(brush);
        // The content moves in by the frame's one pixel so that it does not paint over it.
        cell.Rect = cell.Rect.Inset(1);
    }

    cell.Text = DisplayText(ACol, ARow);
    if (ARow < FixedRows()) {
        cell.Alignment = cell.Column ? cell.Column->TitleAlignment() : taLeftJustify;
        cell.TextRect = InsideMargin(cell.Rect, FInnerMargin);
        cell.TextFlags =
            LayoutCellText(canvas, cell.Text, cell.Alignment, IsCellWordWrap(ACol, ARow), cell.TextRect);
        // With a clear brush the text leaves the background, and anything a handler drew there,
        // visible around the letters.
        canvas.Brush()->SetStyle(bsClear);
        canvas.TextRect(cell.TextRect, cell.Text, cell.TextFlags);
    } else if (!cell.Column || !cell.Column->CustomDraw()) {
        cell.Alignment = GetDataAlignment(ACol, ARow);
        DrawCellContent(cell);
    }
    // Back to solid for the fills that follow; a CustomDraw column arrives here with background
    // and frame but no content.
    canvas.Brush()->SetStyle(bsSolid);

    DrawCellExtra(ACol, ARow, cell.FocusedRow, cell.Bk, AState, ARect);
    canvas.Font()->SetColor(Font()->Color());
    TStringGrid::DrawCell(ACol, ARow, ARect, AState);

    // The raised edge comes last so that nothing covers it. AState includes gdFixed for group
    // rows, so they get it too.
    if (DrawingStyle() == gdsClassic && (AState & gdFixed) && !(AState & gdPressed) &&
        (Options() & goVertLine) && (Options() & goHorzLine))
        Frame3D(canvas, ARect, clBtnHighlight, clBtnShadow);
}

// What a data cell shows, by its editor style and data type.
void TvStringGridEd::DrawCellContent(CellPaint& cell) {
    // These three styles draw the whole cell themselves; the image, bar and text steps below are
    // for the others.
    switch (cell.Style) {
    case sgbButton: DrawButtonCell(cell); return;
    case sgbCheckbox: DrawCheckBoxCell(cell); return;
    case sgbRichText: DrawRichTextCell(cell.Rect, cell.Text, cell.Bk); return;
    default: break;
    }
    // Skips more than the text: swatch, image and bars are left out as well.
    if (cell.ImageDef.SkipTextDrawing)
        return;
    TCanvas& canvas = *Canvas();
    cell.TextRect = InsideMargin(cell.Rect, FInnerMargin);
    cell.TextFlags =
        LayoutCellText(canvas, cell.Text, cell.Alignment, IsCellWordWrap(cell.Col, cell.Row), cell.TextRect);
    cell.DrawText = true;
    if (!cell.Text.isEmpty()) {
        if (cell.Style == sgbDropDownColor)
            DrawColorSwatch(cell);
        else if (cell.Style == sgbDropDownDataImage)
            if (const TImageList* images = DataImages(cell.Column)) {
                // Text that is no number gives -1, whatever the failed conversion left in index.
                // With five images, "3" shows image 3. These values replace what a handler put
                // into ImageDef.
                int index = -1;
                if (!TryStrToInt(cell.Text, index))
                    index = -1;
                cell.ImageDef.ImageIndex = index;
                cell.ImageDef.UseDataImage = images->IsValidIndex(index);
                cell.ImageDef.ImageAlignment = QStringLiteral("C");
                cell.ImageDef.ShowText.clear();
            }
    }
    canvas.Brush()->SetStyle(bsClear);
    // Image and bars are drawn before the text, so the text lies on top. They receive the record
    // by reference and can clear DrawText.
    if (cell.ImageDef.UseDataImage)
        DrawDataImage(cell);
    if (!cell.Text.isEmpty()) {
        if (cell.DataType == sgdDataBar)
            DrawDataBarCell(cell);
        else if (cell.DataType == sgdStatusBar)
            DrawStatusBarCell(cell);
    }
    if (cell.DrawText)
        canvas.TextRect(cell.TextRect, cell.Text, cell.TextFlags);
}

void TvStringGridEd::DrawCellBackground(const TRect& ARect, TColor AColor, TGridDrawState AState, int ACol,
                                        int ARow) {
    TStringGrid::DrawCellBackground(ARect, AColor, AState, ACol, ARow);
    // Runs after the base fill and before the content, so what the handler paints lies between the
    // two.
    if (OnDrawCellBackground)
        OnDrawCellBackground(this, ACol, ARow, ARect, AState);
}

// Draws nothing. DrawCell calls it after the content and before the base DrawCell, with the full
// cell rectangle, not the one inside the focus frame.
void TvStringGridEd::DrawCellExtra(int, int, bool, TColor, TGridDrawState, const TRect&) {}
