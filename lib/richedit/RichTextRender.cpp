/*
 * Measures a text document and draws it into a picture of fixed size. Both go through TextHeight,
 * which leaves the given width set on the document, so drawing uses the layout just measured.
 */
#include "richedit/RichTextRender.h"

#include "richedit/RtfUnits.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <cmath>

namespace RichTextRender {

void PrepareDocument(QTextDocument& document) {
    document.setDocumentMargin(0);
    document.setIndentWidth(Rtf::TwipsToPixels(Rtf::NumberingTabTwips));
}

int TextHeight(QTextDocument& document, int width) {
    // Qt takes a width of -1 as no wrapping at all, so nothing below 1 is passed on.
    document.setTextWidth(std::max(width, 1));
    return int(std::ceil(document.documentLayout()->documentSize().height()));
}

QImage Render(QTextDocument& document, const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0)
        return QImage();
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    image.fill(picture.background);
    const int textWidth = picture.width - picture.offsetX;
    const int textHeight = TextHeight(document, textWidth);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(picture.offsetX, picture.offsetY);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, picture.fontColor);
    // In text coordinates, after the translate: a 100 x 40 picture with offsets 4 and 2 clips to
    // 96 x 38.
    context.clip = QRectF(0, 0, textWidth, picture.height - picture.offsetY);
    painter.setClipRect(context.clip);
    document.documentLayout()->draw(&painter, context);
    // The marks are placed in picture coordinates, without the text's offset or clip.
    painter.resetTransform();
    painter.setClipping(false);
    if (picture.showEllipsis && !document.isEmpty() && picture.offsetY + textHeight > picture.height)
        for (int left : {picture.width - 20, picture.width - 15, picture.width - 10})
            painter.fillRect(QRect(left, picture.height - 8, 3, 3), picture.fontColor);
    return image;
}

}  // namespace RichTextRender
