/*
 * Measures and draws rich text for a canvas, either the editor's own document or an RTF string
 * passed in. The editor's text goes through a prepared clone and FormatRange; RTF strings go
 * through Cache() instead, with the editor's default font. Both paths describe the image with
 * PictureOf and paint it with DrawPicture.
 */
#include "richedit/vRichEdit.h"

#include "platform/gui/TBitmap.h"
#include "platform/gui/TCanvas.h"
#include "richedit/RichTextCache.h"
#include "richedit/RichTextRender.h"

#include <QTextDocument>

namespace {

// The picture covers the whole rectangle; rectangles too small for it show nothing.
void DrawPicture(TCanvas& canvas, const TRect& rect, const QImage& image) {
    if (image.isNull() || rect.Width() <= 2 || rect.Height() <= 2)
        return;
    TBitmap bitmap;
    bitmap.SetImage(image);
    canvas.Draw(rect.Left, rect.Top, bitmap);
}

}  // namespace

QTextDocument& TvRichEdit::RenderDocument() {
    // Built on first use and then reused, so edits to the document show only after FRenderDocument
    // is emptied. PrepareDocument gets the clone, not the document being edited.
    if (!FRenderDocument) {
        FRenderDocument.reset(Document()->clone());
        FRenderDocument->setUndoRedoEnabled(false);
        RichTextRender::PrepareDocument(*FRenderDocument);
    }
    return *FRenderDocument;
}

void TvRichEdit::CalculateTextHeight(TRect& R) {
    if (!Document()->isEmpty())
        FormatRange(R, 0, 0, nullptr, true, true);
}

void TvRichEdit::DrawToCanvas(const TRect& R, int OffsetX, int OffsetY, TCanvas& ACanvas, bool ShowEllipsis) {
    TRect rect = R;
    FormatRange(rect, OffsetX, OffsetY, &ACanvas, ShowEllipsis, false);
}

void TvRichEdit::FormatRange(TRect& R, int OffsetX, int OffsetY, TCanvas* ACanvas, bool ShowEllipsis,
                             bool MeasureOnly) {
    QTextDocument& document = RenderDocument();
    if (MeasureOnly) {
        // OffsetX narrows the text, while OffsetY has no part in the height. With Top 10, a text
        // height of 50 gives Bottom 64.
        R.Bottom = R.Top + RichTextRender::TextHeight(document, R.Width() - OffsetX) + 4;
        return;
    }
    if (ACanvas)
        DrawPicture(*ACanvas, R,
                    RichTextRender::Render(document, PictureOf(R, OffsetX, OffsetY, ShowEllipsis)));
}

// Takes only the size of R; its position comes in when DrawPicture places the image.
RichTextRender::Picture TvRichEdit::PictureOf(const TRect& R, int OffsetX, int OffsetY,
                                              bool ShowEllipsis) const {
    RichTextRender::Picture picture;
    picture.width = R.Width();
    picture.height = R.Height();
    picture.offsetX = OffsetX;
    picture.offsetY = OffsetY;
    picture.background = ToQColor(Color());
    picture.fontColor = ToQColor(Font()->Color());
    picture.showEllipsis = ShowEllipsis;
    return picture;
}

void TvRichEdit::CalculateRtfHeight(const QString& rtf, TRect& R) {
    const QFont& font = Document()->defaultFont();
    // An empty text leaves R as it was, as in CalculateTextHeight, so the caller must set Bottom
    // beforehand.
    if (!Cache().Document(rtf, font).isEmpty())
        R.Bottom = R.Top + Cache().TextHeight(rtf, font, R.Width()) + 4;
}

void TvRichEdit::DrawRtfToCanvas(const QString& rtf, const TRect& R, int OffsetX, int OffsetY,
                                 TCanvas& ACanvas, bool ShowEllipsis) {
    DrawPicture(ACanvas, R,
                Cache().Render(rtf, Document()->defaultFont(), PictureOf(R, OffsetX, OffsetY, ShowEllipsis)));
}
