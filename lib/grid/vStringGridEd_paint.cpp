#include "vStringGridEd.h"

#include "TCanvas.h"

#include <QFontMetrics>

namespace {

constexpr TTextFormats SingleLineFlags = TTextFormats(tfSingleLine | tfVerticalCenter | tfNoPrefix | tfEndEllipsis);

}  // namespace

QString TvStringGridEd::DisplayText(int ACol, int ARow) const {
    if (ARow == 0 && FixedRows() > 0)
        if (const TvStringGridEdColumn* column = Column(ACol); column && !column->TitleCaption().isEmpty())
            return column->TitleCaption();
    return Cells(ACol, ARow);
}

// The column's colours and fonts, then the application's say, then the invalid-data colours.
void TvStringGridEd::ApplyCellStyle(int ACol, int ARow, TCanvas* ACanvas, bool& Highlight,
                                    TDataImageDef& DataImageDef) {
    ACanvas->Font()->SetColor(Font()->Color());
    const TvStringGridEdColumn* column = Column(ACol);
    if (column) {
        if (ARow < FixedRows()) {
            ACanvas->SetFont(*column->TitleFont());
            if (FOptionsEx & dgShowTitleBold)
                ACanvas->Font()->SetStyle(ACanvas->Font()->Style() | fsBold);
            ACanvas->Brush()->SetColor(column->TitleColor() == clNone ? FixedColor() : column->TitleColor());
        } else {
            ACanvas->SetFont(*column->Font());
            const bool fixedColumn = ACol < FixedCols() && column->Color() == Color();
            ACanvas->Brush()->SetColor(fixedColumn ? FixedColor() : column->Color());
        }
    }
    TColor background = ACanvas->Brush()->Color();
    if ((FOptionsEx & dgColorChangedCells) && IsCellChanged(ACol, ARow))
        background = FChangedCellsBkColor;
    if (!Enabled())
        ACanvas->Font()->SetColor(clGrayText);
    GetCellParams(ACol, ARow, ACanvas->Font(), background, Highlight, DataImageDef);
    ACanvas->Brush()->SetColor(background);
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
    bool highlight = false;
    ApplyCellStyle(ACol, ARow, ACanvas, highlight, dataImageDef);
}

void TvStringGridEd::GetCellParams(int ACol, int ARow, TFont* AFont, TColor& Background,
                                   bool& Highlight, TDataImageDef& DataImageDef) {
    if (OnGetCellParams)
        OnGetCellParams(this, ACol, ARow, AFont, Background, Highlight);
    if (OnGetCellParamsEx)
        OnGetCellParamsEx(this, ACol, ARow, AFont, Background, Highlight, DataImageDef);
}

void TvStringGridEd::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    if (FUpdateLock > 0)
        return;
    CheckColumns();
    TCanvas* canvas = Canvas();
    TDataImageDef dataImageDef;
    bool highlight = (AState & gdSelected) && IsActiveControl() && !(FOptionsEx & dgSkipCellHighlight);
    ApplyCellStyle(ACol, ARow, canvas, highlight, dataImageDef);
    const TColor background = highlight ? clHighlight : canvas->Brush()->Color();
    if (highlight)
        canvas->Font()->SetColor(clHighlightText);
    DrawCellBackground(ARect, background, AState, ACol, ARow);

    TRect textRect = ARect;
    textRect.Left += FInnerMargin + 2;
    textRect.Right -= FInnerMargin + 2;
    canvas->Brush()->SetStyle(bsClear);
    const TvStringGridEdEditStyle style = GetEditStyleEx(ACol, ARow);
    if (ARow >= FixedRows() && style == sgbCheckbox)
        canvas->TextRect(textRect, GetBoolCells(ACol, ARow) ? QStringLiteral("True") : QStringLiteral("False"),
                         SingleLineFlags);
    else if (ARow >= FixedRows() && style == sgbRichText)
        DrawRichTextCell(textRect, DisplayText(ACol, ARow), background);
    else
        canvas->TextRect(textRect, DisplayText(ACol, ARow), SingleLineFlags);
    canvas->Brush()->SetStyle(bsSolid);

    DrawCellExtra(ACol, ARow, AState & gdFocused, background, AState, ARect);
    canvas->Font()->SetColor(Font()->Color());
    TStringGrid::DrawCell(ACol, ARow, ARect, AState);
}

void TvStringGridEd::DrawCellBackground(const TRect& ARect, TColor AColor, TGridDrawState AState,
                                        int ACol, int ARow) {
    TStringGrid::DrawCellBackground(ARect, AColor, AState, ACol, ARow);
    if (OnDrawCellBackground)
        OnDrawCellBackground(this, ACol, ARow, ARect, AState);
}

void TvStringGridEd::DrawCellExtra(int, int, bool, TColor, TGridDrawState, const TRect&) {}

void TvStringGridEd::DrawRichTextCell(const TRect& Rect, const QString& Text, TColor) {
    TRect textRect = Rect;
    Canvas()->TextRect(textRect, Text, SingleLineFlags);
}

bool TvStringGridEd::IsCellWordWrap(int ACol, int ARow) {
    const TvStringGridEdColumn* column = Column(ACol);
    if (!column)
        return false;
    return ARow < FixedRows() ? column->TitleWordWrap() : column->WordWrap();
}

void TvStringGridEd::UpdateDefaultRowHeight() {
    if (!FAutoRowHeight)
        return;
    const int textHeight = QFontMetrics(Font()->ToQFont()).height();
    SetDefaultRowHeight(textHeight + ((Options() & goHorzLine) ? 4 : 2));
}

QSize TvStringGridEd::GetCellSizeNeeded(int ACol, int ARow) {
    const QString text = DisplayText(ACol, ARow);
    const TvStringGridEdColumn* column = Column(ACol);
    if (text.isEmpty() || !column)
        return QSize(0, 0);
    const TFont* font = ARow < FixedRows() ? column->TitleFont() : column->Font();
    const int width = ColWidths(ACol) - 2 * FInnerMargin - 4;
    const int flags = IsCellWordWrap(ACol, ARow) ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect needed = QFontMetrics(font->ToQFont()).boundingRect(QRect(0, 0, width, DefaultRowHeight()),
                                                                    flags, text);
    return QSize(needed.width(), needed.height() + 2);
}

int TvStringGridEd::GetCellHeightNeeded(int ACol, int ARow, bool) {
    return GetCellSizeNeeded(ACol, ARow).height();
}

int TvStringGridEd::GetRowHeightNeeded(int ARow, bool UseMaxHeight) {
    int height = DefaultRowHeight();
    for (int c = 0; c < ColCount(); ++c)
        height = std::max(height, GetCellHeightNeeded(c, ARow, UseMaxHeight));
    if (UseMaxHeight && FAutoRowMaxHeight > 0)
        height = std::min(height, FAutoRowMaxHeight);
    return height;
}
