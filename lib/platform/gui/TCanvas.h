#pragma once

#include "platform/gui/GraphicsTypes.h"
#include "platform/gui/TBrush.h"
#include "platform/gui/TColor.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TPen.h"
#include "platform/gui/TRect.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <functional>
#include <QSize>
#include <QString>
#include <QVector>
#include <memory>
#include <optional>

class QPaintDevice;
class TGraphic;

// Drawing with the design's semantics on a Qt paint device: right and bottom edges are
// exclusive, lines leave out their last pixel, text is positioned by the top of its cell and its
// background is filled with the brush unless the brush is clear. A painter is opened on the
// device on first use and stays open until Release(), so a widget calls Release() at the end of
// its paint event.
class TCanvas {
    // ---- The device, drawing tools, shapes, pictures, pixels and clipping (TCanvas.cpp)
public:
    TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    virtual ~TCanvas();

    // Draws on device from now on (null: measuring only; drawing throws Exception).
    void SetDevice(QPaintDevice* device);
    QPaintDevice* Device() const { return device_; }
    void Release();

    TFont* Font() const { return font_.get(); }
    TBrush* Brush() const { return brush_.get(); }
    TPen* Pen() const { return pen_.get(); }
    void SetFont(const TFont& font) { font_->Assign(font); }
    void SetBrush(const TBrush& brush) { brush_->Assign(brush); }
    void SetPen(const TPen& pen) { pen_->Assign(pen); }

    TPoint PenPos() const { return penPos_; }
    void SetPenPos(TPoint point) { penPos_ = point; }
    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    // From the pen position to (x, y), that point left out; the pen position moves there.
    void LineTo(int x, int y);
    // Connected lines; the last point is left out.
    void Polyline(const QVector<TPoint>& points);
    // Closed, outlined with the pen and filled with the brush.
    void Polygon(const QVector<TPoint>& points);

    // Shapes are bounded by the rectangle (right and bottom exclusive), outlined with the pen
    // and filled with the brush; without a pen the filled area is one pixel smaller.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    // Corner ellipses of width x3 and height y3.
    void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const TRect& rect) { Ellipse(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    // The part of the ellipse from the radial through (x3, y3) counter-clockwise to the radial
    // through (x4, y4); equal radials give the whole ellipse.
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // The outline of that part, with the pen only.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // With the brush only.
    void FillRect(const TRect& rect);
    // A one-pixel border drawn with the brush.
    void FrameRect(const TRect& rect);
    // A dotted border that a second call removes again.
    void DrawFocusRect(const TRect& rect);
    // From colour `from` at the left (top) edge to `to` at the right (bottom) edge.
    void GradientFill(const TRect& rect, TColor from, TColor to, TGradientDirection direction);

    // Honours the graphic's transparency.
    void Draw(int x, int y, const TGraphic& graphic);
    void StretchDraw(const TRect& rect, const TGraphic& graphic);
    // Copies (and scales) part of another canvas, or of this one.
    void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect);
    // CopyRect that leaves out the source pixels of transparentColor.
    void CopyRectTransparent(const TRect& dest, TCanvas& source, const TRect& sourceRect,
                             TColor transparentColor);

    // clNone outside the device or when the device cannot be read.
    TColor Pixels(int x, int y);
    void SetPixels(int x, int y, TColor color);

    // The clipping rectangle, or the whole device when there is none.
    TRect ClipRect() const;
    void SetClipRect(const TRect& rect);
    void ResetClip();

    TCanvasOrientation CanvasOrientation() const { return orientation_; }
    void SetCanvasOrientation(TCanvasOrientation value) { orientation_ = value; }

    // What the device shows in rect, read back.
    QImage Snapshot(const TRect& rect);

    // Lets a routine draw with the canvas's painter in the canvas's coordinates (a style's
    // primitive, drawn at the device's own resolution); the painter is as before afterwards.
    void PaintWith(const std::function<void(QPainter&)>& paint);

private:
    // Null for a device without pixels; throws Exception without a device.
    QPainter* Begin();
    QPainter* BeginShape(bool withPen, bool withBrush);

    // ---- Text (TCanvas_text.cpp)
public:
    // Text with its cell's top-left corner at (x, y), rotated by the font's Orientation; the pen
    // position moves to the end of the text.
    void TextOut(int x, int y, const QString& text);
    // TextOut clipped to rect; a brush that is not clear fills the whole rectangle first.
    void TextRect(const TRect& rect, int x, int y, const QString& text);
    // Formatted text in rect. With tfCalcRect nothing is drawn and rect becomes the rectangle
    // the text needs (its width kept for broken lines unless a word is wider). Returns the
    // height of the text (with tfVerticalCenter or tfBottom, from rect's top to its bottom).
    int TextRect(TRect& rect, const QString& text, TTextFormats format);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    QSize TextExtent(const QString& text) const;
    QFontMetrics FontMetrics() const;

private:
    QPainter* BeginText();
    void DrawTextAt(int x, int y, const QString& text, const TRect* clip);

    // ---- State

    QPaintDevice* device_ = nullptr;
    QPainter painter_;
    std::unique_ptr<TFont> font_;
    std::unique_ptr<TBrush> brush_;
    std::unique_ptr<TPen> pen_;
    TPoint penPos_;
    std::optional<QRect> clip_;
    TCanvasOrientation orientation_ = coLeftToRight;
};
