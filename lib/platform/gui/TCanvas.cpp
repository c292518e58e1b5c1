/*
 * Draws shapes, pictures and single pixels on a Qt paint device through one shared painter. Begin
 * opens that painter on first use and applies the stored clip; Release or SetDevice ends it. Shape
 * methods ask BeginShape for the painter, which loads pen, brush and composition mode afresh, so
 * state left by an earlier call does not leak in. A null painter means there is nothing to draw
 * on, and callers then skip the drawing. Reading back goes through Snapshot, which needs no
 * painter.
 */
#include "platform/gui/TCanvas.h"

#include "platform/core/Exception.h"
#include "platform/gui/ImageTransparency.h"
#include "platform/gui/TGraphic.h"

#include <QLinearGradient>
#include <QPaintDevice>
#include <QPixmap>
#include <cmath>
#include <numbers>

TCanvas::TCanvas()
    : font_(std::make_unique<TFont>()), brush_(std::make_unique<TBrush>()), pen_(std::make_unique<TPen>()) {}

// An open painter still refers to the device, so the device must outlive the canvas unless
// Release() came first.
TCanvas::~TCanvas() {
    Release();
}

// The old painter has to end before the pointer changes, because Begin would otherwise hand back
// the painter still active on the previous device. Clip and pen position carry over to the new
// device.
void TCanvas::SetDevice(QPaintDevice* device) {
    Release();
    device_ = device;
}

void TCanvas::Release() {
    if (painter_.isActive())
        painter_.end();
}

QPainter* TCanvas::Begin() {
    if (!device_)
        throw Exception(QStringLiteral("Canvas does not allow drawing"));
    // The clip is not applied again here; SetClipRect and ResetClip update an open painter
    // themselves.
    if (painter_.isActive())
        return &painter_;
    if (device_->width() <= 0 || device_->height() <= 0 || !painter_.begin(device_))
        return nullptr;
    if (clip_)
        painter_.setClipRect(*clip_);
    return &painter_;
}

// The callback runs between save and restore, so its changes to pen, clip or transform do not
// reach later drawing. It is not called when there is no painter.
void TCanvas::PaintWith(const std::function<void(QPainter&)>& paint) {
    QPainter* painter = Begin();
    if (!painter)
        return;
    painter->save();
    // A shape drawn earlier may have left the pen's composition mode on the painter.
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    paint(*painter);
    painter->restore();
}

QPainter* TCanvas::BeginShape(bool withPen, bool withBrush) {
    QPainter* painter = Begin();
    if (!painter)
        return nullptr;
    painter->setPen(withPen ? pen_->ToQPen() : QPen(Qt::NoPen));
    painter->setBrush(withBrush ? brush_->ToQBrush() : QBrush(Qt::NoBrush));
    // Only line and outline shapes keep the pen's mode; fills, pictures and pixels set their own
    // after this call.
    painter->setCompositionMode(pen_->CompositionMode());
    return painter;
}

void TCanvas::LineTo(int x, int y) {
    if (QPainter* painter = BeginShape(true, false))
        painter->drawLine(penPos_.ToQPoint(), QPoint(x, y));
    // The position moves even when no painter was available, so a chain of LineTo calls stays
    // consistent.
    penPos_ = {x, y};
}

namespace {

QPolygon ToQPolygon(const QVector<TPoint>& points) {
    QPolygon polygon;
    for (const TPoint& point : points)
        polygon << point.ToQPoint();
    return polygon;
}

// The outline of a one-pixel pen then covers exactly the pixels from (x1, y1) to
// (x2 - 1, y2 - 1); a fill without outline covers one pixel less in each direction.
QRect ShapeRect(int x1, int y1, int x2, int y2) {
    // For (2, 3, 10, 8) the result starts at (2, 3) with width 7 and height 4; Qt's one-pixel
    // outline adds one in each direction and so covers columns 2 to 9 and rows 3 to 7.
    const TRect bounds = TRect{x1, y1, x2, y2}.Normalized();
    return QRect(bounds.Left, bounds.Top, bounds.Width() - 1, bounds.Height() - 1);
}

// Qt's angle (in 1/16 degree, counter-clockwise from three o'clock) of the point on the ellipse
// that lies on the radial from the centre of rect through (x, y).
int EllipseAngle16(const QRect& rect, int x, int y) {
    const QPointF centre = QRectF(rect).center();
    // Equal x coordinates give a width of 0 - 1 = -1, so the radius is held at 0.5 or more to keep
    // the division below valid.
    const double rx = std::max(rect.width() / 2.0, 0.5);
    const double ry = std::max(rect.height() / 2.0, 0.5);
    // Dividing by the radii turns the ellipse into a circle, and the minus sign turns downward y
    // into counter-clockwise angles. With centre (10, 5) and radii 10 and 5, the point (20, 0)
    // gives atan2(1, 1), which is 45 degrees or 720.
    const double radians = std::atan2(-(y - centre.y()) / ry, (x - centre.x()) / rx);
    return int(std::lround(radians * 180.0 / std::numbers::pi * 16.0));
}

// Counter-clockwise from start to end, in (0, 360] degrees.
int SpanAngle16(int start16, int end16) {
    // The remainder keeps the sign of the difference. From 1440 to 0 it is -1440, which becomes
    // 4320 (270 degrees); equal angles give 0, which becomes the full 5760.
    int span = (end16 - start16) % (360 * 16);
    if (span <= 0)
        span += 360 * 16;
    return span;
}

}  // namespace

void TCanvas::Polyline(const QVector<TPoint>& points) {
    if (QPainter* painter = BeginShape(true, false))
        painter->drawPolyline(ToQPolygon(points));
}

void TCanvas::Polygon(const QVector<TPoint>& points) {
    if (QPainter* painter = BeginShape(true, true))
        painter->drawPolygon(ToQPolygon(points));
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (QPainter* painter = BeginShape(true, true))
        painter->drawRect(ShapeRect(x1, y1, x2, y2));
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    // Qt takes radii while x3 and y3 are full corner sizes, so x3 = 8 becomes a radius of 4.
    if (QPainter* painter = BeginShape(true, true))
        painter->drawRoundedRect(ShapeRect(x1, y1, x2, y2), x3 / 2.0, y3 / 2.0);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (QPainter* painter = BeginShape(true, true))
        painter->drawEllipse(ShapeRect(x1, y1, x2, y2));
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    QPainter* painter = BeginShape(true, true);
    if (!painter)
        return;
    // Both angles are measured on the same reduced rectangle that is drawn, so the radials meet
    // the visible ellipse.
    const QRect rect = ShapeRect(x1, y1, x2, y2);
    const int start = EllipseAngle16(rect, x3, y3);
    painter->drawPie(rect, start, SpanAngle16(start, EllipseAngle16(rect, x4, y4)));
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    QPainter* painter = BeginShape(true, false);
    if (!painter)
        return;
    const QRect rect = ShapeRect(x1, y1, x2, y2);
    const int start = EllipseAngle16(rect, x3, y3);
    painter->drawArc(rect, start, SpanAngle16(start, EllipseAngle16(rect, x4, y4)));
}

void TCanvas::FillRect(const TRect& rect) {
    // Returning before BeginShape means an empty rectangle or a clear brush does not throw even
    // without a device.
    if (rect.IsEmpty() || brush_->Style() == bsClear)
        return;
    if (QPainter* painter = BeginShape(false, false)) {
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->fillRect(rect.ToQRect(), brush_->ToQBrush());
    }
}

// The four strips share their corner pixels. That does no harm with SourceOver and an opaque
// brush, but it would with the XOR used in DrawFocusRect.
void TCanvas::FrameRect(const TRect& rect) {
    const TRect r = rect.Normalized();
    if (r.IsEmpty() || brush_->Style() == bsClear)
        return;
    QPainter* painter = BeginShape(false, false);
    if (!painter)
        return;
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QBrush brush = brush_->ToQBrush();
    painter->fillRect(QRect(r.Left, r.Top, r.Width(), 1), brush);
    painter->fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), brush);
    painter->fillRect(QRect(r.Left, r.Top, 1, r.Height()), brush);
    painter->fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), brush);
}

void TCanvas::DrawFocusRect(const TRect& rect) {
    const TRect r = rect.Normalized();
    if (r.IsEmpty())
        return;
    QPainter* painter = Begin();
    if (!painter)
        return;
    // XOR with white inverts the pixels under the dots. The mode stays on the painter until the
    // next drawing call sets its own.
    painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QBrush dots(Qt::white, Qt::Dense4Pattern);
    // Inverting twice restores a pixel, so no pixel may be covered by two strips.
    painter->fillRect(QRect(r.Left, r.Top, r.Width(), 1), dots);
    if (r.Height() > 1)
        painter->fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), dots);
    // The side strips leave out the first and last row. At height 4 they cover the two middle
    // rows; at height 2 nothing remains for them.
    if (r.Height() > 2) {
        painter->fillRect(QRect(r.Left, r.Top + 1, 1, r.Height() - 2), dots);
        if (r.Width() > 1)
            painter->fillRect(QRect(r.Right - 1, r.Top + 1, 1, r.Height() - 2), dots);
    }
}

void TCanvas::GradientFill(const TRect& rect, TColor from, TColor to, TGradientDirection direction) {
    if (rect.IsEmpty())
        return;
    QPainter* painter = BeginShape(false, false);
    if (!painter)
        return;
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Pixel centres: the first row or column gets exactly `from`, the last exactly `to`.
    const bool vertical = direction == gdVertical;
    const int length = vertical ? rect.Height() : rect.Width();
    // With one row or column the gradient's start and end would be the same point, so the area is
    // filled with `from` alone.
    if (length == 1) {
        painter->fillRect(rect.ToQRect(), ToQColor(from));
        return;
    }
    // For a vertical fill from Top 10 to Bottom 14 the axis runs from 10.5 to 13.5, so the four
    // rows get 0, 1/3, 2/3 and 1 of the way. The other coordinate has no effect, since colour
    // varies only along the axis.
    const QPointF start = vertical ? QPointF(0, rect.Top + 0.5) : QPointF(rect.Left + 0.5, 0);
    const QPointF end = vertical ? QPointF(0, rect.Bottom - 0.5) : QPointF(rect.Right - 0.5, 0);
    QLinearGradient gradient(start, end);
    gradient.setColorAt(0, ToQColor(from));
    gradient.setColorAt(1, ToQColor(to));
    painter->fillRect(rect.ToQRect(), gradient);
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
    if (graphic.Empty())
        return;
    if (QPainter* painter = BeginShape(false, false)) {
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->drawImage(QPoint(x, y), graphic.ImageForDrawing());
    }
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic& graphic) {
    if (graphic.Empty() || rect.IsEmpty())
        return;
    if (QPainter* painter = BeginShape(false, false)) {
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->drawImage(rect.ToQRect(), graphic.ImageForDrawing());
    }
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect) {
    // The source is copied before anything is drawn, so overlapping areas of the same canvas do
    // not disturb each other.
    const QImage image = source.Snapshot(sourceRect);
    if (image.isNull() || dest.IsEmpty())
        return;
    if (QPainter* painter = BeginShape(false, false)) {
        // Source mode replaces the destination pixels, alpha included, instead of blending with
        // them.
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->drawImage(dest.ToQRect(), image);
    }
}

void TCanvas::CopyRectTransparent(const TRect& dest, TCanvas& source, const TRect& sourceRect,
                                  TColor transparentColor) {
    const QImage image = source.Snapshot(sourceRect);
    if (image.isNull() || dest.IsEmpty())
        return;
    if (QPainter* painter = BeginShape(false, false)) {
        // Unlike in CopyRect, blending is needed here so that transparent pixels leave the
        // destination as it was.
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->drawImage(dest.ToQRect(), WithTransparentColor(image, ToQColor(transparentColor).rgb()));
    }
}

QImage TCanvas::Snapshot(const TRect& rect) {
    if (!device_ || rect.IsEmpty())
        return QImage();
    // The device type decides which cast is valid. Other devices, such as widgets, yield a null
    // image, which CopyRect takes as nothing to copy and Pixels as clNone.
    switch (device_->devType()) {
    case QInternal::Image: return static_cast<const QImage*>(device_)->copy(rect.ToQRect());
    case QInternal::Pixmap: return static_cast<const QPixmap*>(device_)->copy(rect.ToQRect()).toImage();
    default: return QImage();
    }
}

TColor TCanvas::Pixels(int x, int y) {
    // The bounds are tested first because copying outside an image yields blank pixels, which
    // would read as black instead of clNone.
    if (!device_ || !TRect{0, 0, device_->width(), device_->height()}.Contains({x, y}))
        return clNone;
    const QImage pixel = Snapshot({x, y, x + 1, y + 1});
    return pixel.isNull() ? clNone : FromQColor(pixel.pixelColor(0, 0));
}

void TCanvas::SetPixels(int x, int y, TColor color) {
    if (QPainter* painter = BeginShape(false, false)) {
        // With Source mode, clNone writes a transparent pixel where the device has an alpha
        // channel; blending would change nothing.
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->fillRect(QRect(x, y, 1, 1), ToQColor(color));
    }
}

TRect TCanvas::ClipRect() const {
    if (clip_)
        return TRect::FromQRect(*clip_);
    if (!device_)
        return {};
    return {0, 0, device_->width(), device_->height()};
}

void TCanvas::SetClipRect(const TRect& rect) {
    // The clip is kept apart from the painter so that Begin can apply it again after a Release. It
    // replaces the former clip rather than intersecting with it.
    clip_ = rect.ToQRect();
    if (painter_.isActive())
        painter_.setClipRect(*clip_);
}

void TCanvas::ResetClip() {
    clip_.reset();
    if (painter_.isActive())
        painter_.setClipping(false);
}
