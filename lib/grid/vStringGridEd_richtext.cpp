#include "grid/vStringGridEd_p.h"

#include "platform/gui/TCanvas.h"
#include "platform/gui/TFont.h"
#include "richedit/vRichEdit.h"

// One hidden editor serves every cell: its cache keeps each text read and laid out, so painting
// and measuring the same cells again costs no reading and no layout.
TvRichEdit& TvStringGridEd::RichTextControl() {
    if (!d->FRichText) {
        d->FRichText = new TvRichEdit(this);
        d->FRichText->SetSubComponent(true);
        d->FRichText->hide();
        d->FRichText->SetParent(this);
        d->FRichText->SetBorderStyle(bsNone);
        d->FRichText->SetBounds(0, 0, 0, 0);
    }
    return *d->FRichText;
}

// Text without a font of its own takes the cell's font; the comparisons keep the editor's
// document (and the pictures kept of it) from being touched for every cell.
TvRichEdit& TvStringGridEd::RichTextControlFor(const TCanvas& ACanvas, TColor BkColor) {
    TvRichEdit& rich = RichTextControl();
    const TFont& font = *ACanvas.Font();
    if (rich.Font()->ToQFont() != font.ToQFont() || rich.Font()->Color() != font.Color())
        rich.Font()->Assign(font);
    const TColor color = BkColor == clNone ? ACanvas.Brush()->Color() : BkColor;
    if (rich.Color() != color)
        rich.SetColor(color);
    return rich;
}

bool TvStringGridEd::IsRichTextCell(int ACol, int ARow) {
    return ARow >= FixedRows() && GetEditStyleEx(ACol, ARow) == sgbRichText;
}

void TvStringGridEd::DrawRichTextCell(const TRect& Rect, const QString& Text, TColor BkColor) {
    TCanvas& canvas = *Canvas();
    RichTextControlFor(canvas, BkColor)
        .DrawRtfToCanvas(Text, Rect, FInnerMargin, FRichTextTopMargin, canvas, true);
}

int TvStringGridEd::RichTextHeightNeeded(const QString& Text, TRect Rect) {
    RichTextControlFor(*Canvas(), clNone).CalculateRtfHeight(Text, Rect);
    return Rect.Height() + FRichTextTopMargin;
}

QString TvStringGridEd::RichTextPlainText(const QString& Text) {
    return RichTextControl().PlainTextOf(Text);
}
