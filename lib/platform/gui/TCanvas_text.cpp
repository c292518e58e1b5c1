/*
 * Measures text and draws it, either as one plain run or as laid-out lines. Measuring uses metrics
 * built from the font alone, so it works without a device. Drawing takes its painter from
 * BeginText, which replaces whatever pen, brush and mode a shape left behind. TextOut and the
 * TextRect with coordinates share DrawTextAt, which also handles rotation; the formatted TextRect
 * places the lines from LayoutText itself and paints them with DrawTextLine.
 */
#include "platform/gui/TCanvas.h"

#include "platform/gui/TextLayout.h"

#include <algorithm>

namespace {

void DrawTextLine(QPainter& painter, const QFontMetrics& metrics, int x, int baseline, const TTextLine& line,
                  bool expandTabs) {
    TextLineWidth(line.text, metrics, expandTabs, [&](int offset, const QString& piece) {
        painter.drawText(QPoint(x + offset, baseline), piece);
    });
    // Each underline is a bar between two prefix widths, so it follows tab stops. For index 2 in
    // "Open" it runs from the width of "Op" to the width of "Ope".
    for (int index : line.underlined) {
        const int from = x + TextLineWidth(QStringView(line.text).left(index), metrics, expandTabs);
        const int to = x + TextLineWidth(QStringView(line.text).left(index + 1), metrics, expandTabs);
        painter.fillRect(
            QRect(from, baseline + metrics.underlinePos(), to - from, std::max(metrics.lineWidth(), 1)),
            painter.pen().color());
    }
}

}  // namespace

QFontMetrics TCanvas::FontMetrics() const {
    return QFontMetrics(font_->ToQFont());
}

int TCanvas::TextWidth(const QString& text) const {
    return FontMetrics().horizontalAdvance(text);
}

int TCanvas::TextHeight(const QString& text) const {
    return TextExtent(text).height();
}

// The height is that of one font line whatever the text holds, so an empty string has it too and
// line breaks add nothing.
QSize TCanvas::TextExtent(const QString& text) const {
    const QFontMetrics metrics = FontMetrics();
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

QPainter* TCanvas::BeginText() {
    QPainter* painter = Begin();
    if (!painter)
        return nullptr;
    // The font's colour becomes the pen, since Qt draws text with the pen. Backgrounds are filled
    // separately by the callers.
    painter->setFont(font_->ToQFont());
    painter->setPen(ToQColor(font_->Color()));
    painter->setBrush(Qt::NoBrush);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return painter;
}

void TCanvas::DrawTextAt(int x, int y, const QString& text, const TRect* clip) {
    QPainter* painter = BeginText();
    if (!painter)
        return;
    const QFontMetrics metrics = FontMetrics();
    const bool opaque = brush_->Style() != bsClear;
    painter->save();
    // The clip and its background are in canvas coordinates, so both come before the translation
    // and rotation below.
    if (clip) {
        painter->setClipRect(clip->ToQRect(), Qt::IntersectClip);
        if (opaque)
            painter->fillRect(clip->ToQRect(), ToQColor(brush_->Color()));
    }
    painter->translate(x, y);
    // Orientation counts tenths of a degree counter-clockwise, while Qt rotates clockwise for
    // positive angles: 900 becomes -90.
    if (font_->Orientation() != 0)
        painter->rotate(-font_->Orientation() / 10.0);
    if (opaque && !clip)
        painter->fillRect(QRect(0, 0, metrics.horizontalAdvance(text), metrics.height()),
                          ToQColor(brush_->Color()));
    // Qt places text by its baseline, so the ascent moves the cell's top to y.
    painter->drawText(QPoint(0, metrics.ascent()), text);
    painter->restore();
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    DrawTextAt(x, y, text, nullptr);
    MoveTo(x + TextWidth(text), y);
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const QString& text) {
    DrawTextAt(x, y, text, &rect);
}

int TCanvas::TextRect(TRect& rect, const QString& text, TTextFormats format) {
    const QFontMetrics metrics = FontMetrics();
    const QVector<TTextLine> lines = LayoutText(text, format, rect.Width(), metrics);
    const int lineHeight = metrics.height();
    const int textHeight = int(lines.size()) * lineHeight;
    // This branch returns before a painter is requested, so it needs no device. Line widths 40, 62
    // and 51 at height 15, from Left 10 and Top 5, give Right 72, Bottom 50 and a result of 45.
    if (format.testFlag(tfCalcRect)) {
        int width = 0;
        for (const TTextLine& line : lines)
            width = std::max(width, line.width);
        rect.Right = rect.Left + width;
        rect.Bottom = rect.Top + textHeight;
        return textHeight;
    }

    // Vertical placement applies to single lines only.
    int top = rect.Top;
    if (format.testFlag(tfSingleLine)) {
        if (format.testFlag(tfVerticalCenter))
            top += (rect.Height() - lineHeight) / 2;
        else if (format.testFlag(tfBottom))
            top = rect.Bottom - lineHeight;
    }
    if (QPainter* painter = BeginText()) {
        painter->save();
        // Intersecting keeps the canvas's own clip in force.
        if (!format.testFlag(tfNoClip))
            painter->setClipRect(rect.ToQRect(), Qt::IntersectClip);
        // This affects the order in which text runs are drawn; the line's position still comes
        // from tfCenter and tfRight.
        if (format.testFlag(tfRtlReading))
            painter->setLayoutDirection(Qt::RightToLeft);
        const bool opaque = brush_->Style() != bsClear;
        int y = top;
        for (const TTextLine& line : lines) {
            int x = rect.Left;
            if (format.testFlag(tfCenter))
                x += (rect.Width() - line.width) / 2;
            else if (format.testFlag(tfRight))
                x = rect.Right - line.width;
            // Only the box of each line is filled, not the whole rectangle as in the other
            // TextRect.
            if (opaque)
                painter->fillRect(QRect(x, y, line.width, lineHeight), ToQColor(brush_->Color()));
            DrawTextLine(*painter, metrics, x, y + metrics.ascent(), line, format.testFlag(tfExpandTabs));
            y += lineHeight;
        }
        painter->restore();
    }
    // The offset above the text counts too. A 16-pixel line centred in a height of 40 starts 12
    // below the top, so the result is 28; with tfBottom it is 24 + 16 = 40.
    return top - rect.Top + textHeight;
}
