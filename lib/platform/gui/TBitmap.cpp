/*
 * Holds a picture as a QImage that its canvas can paint on directly. New pixels enter through
 * Replace and are read through Image, and both release the canvas first, so no painter is still at
 * work on the image. Resizing, format changes, loading and assigning each prepare a complete new
 * image and then hand it to Replace, which also reports the change.
 */
#include "platform/gui/TBitmap.h"

#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"
#include "platform/gui/GraphicData.h"
#include "platform/gui/ImageTransparency.h"
#include "platform/gui/TCanvas.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>

namespace {

QImage::Format QtFormat(TPixelFormat format) {
    return format == pf32bit ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

// Qt recognises the format from the bytes. Callers decode before they replace anything, so when
// this throws the bitmap keeps its old picture.
QImage Decode(const QByteArray& bytes) {
    QImage image;
    if (!image.loadFromData(bytes))
        throw Exception(QStringLiteral("Bitmap image is not valid"));
    return image;
}

QByteArray Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

}  // namespace

TBitmap::TBitmap(QObject* parent) : TGraphic(parent), canvas_(std::make_unique<TCanvas>()) {
    // The canvas keeps the address of image_, so new pictures are assigned into that member and
    // the canvas needs no new device.
    canvas_->SetDevice(&image_);
}

TBitmap::~TBitmap() = default;

void TBitmap::Replace(QImage image, int width, int height) {
    // Painting has to end before the image under it is replaced.
    canvas_->Release();
    image_ = std::move(image);
    width_ = width;
    height_ = height;
    Changed();
}

void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_)
        return;
    // The size is kept even without pixels, so width and height can be set one after the other: on
    // a new bitmap, SetWidth(10) stores 10 by 0, and SetHeight(20) then creates 10 by 20.
    if (width == 0 || height == 0) {
        Replace(QImage(), width, height);
        return;
    }
    QImage resized(width, height, QtFormat(pixelFormat_));
    resized.fill(Qt::white);
    if (!Empty()) {
        QPainter painter(&resized);
        // Copies alpha values as they are; the default mode would blend translucent pixels with
        // the white beneath.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, Image());
    }
    Replace(std::move(resized), width, height);
}

const QImage& TBitmap::Image() const {
    canvas_->Release();
    return image_;
}

void TBitmap::SetImage(const QImage& image) {
    // Set first, because the conversion below reads it. A null image passes through as well and
    // leaves the bitmap empty.
    pixelFormat_ = image.hasAlphaChannel() ? pf32bit : pf24bit;
    Replace(image.convertToFormat(QtFormat(pixelFormat_)), image.width(), image.height());
}

TColor TBitmap::TransparentColor() const {
    if (transparentMode_ == tmFixed)
        return transparentColor_;
    if (Empty())
        return clNone;
    return FromQColor(Image().pixelColor(0, height_ - 1));
}

void TBitmap::SetTransparentColor(TColor color) {
    transparentColor_ = color;
    transparentMode_ = color == clDefault ? tmAuto : tmFixed;
    Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode mode) {
    if (mode == transparentMode_)
        return;
    // Fixing the colour keeps the one in use.
    SetTransparentColor(mode == tmAuto ? clDefault : TransparentColor());
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
    if (format == pixelFormat_)
        return;
    pixelFormat_ = format;
    // Going to pf24bit discards the alpha values; a later return to pf32bit makes the pixels
    // opaque and does not restore them.
    Replace(Image().convertToFormat(QtFormat(format)), width_, height_);
}

void TBitmap::Assign(const TGraphic& source) {
    if (&source == this)
        return;
    const auto* bitmap = qobject_cast<const TBitmap*>(&source);
    if (!bitmap) {
        SetImage(source.ImageForDrawing());
        return;
    }
    // The settings are copied before Replace, so whoever it notifies finds them in place. The
    // QImage copy shares its pixels with the source until one of the two is written to.
    pixelFormat_ = bitmap->pixelFormat_;
    transparentColor_ = bitmap->transparentColor_;
    transparentMode_ = bitmap->transparentMode_;
    SetTransparent(bitmap->Transparent());
    Replace(bitmap->Image(), bitmap->width_, bitmap->height_);
}

QImage TBitmap::ImageForDrawing() const {
    if (!Transparent())
        return Image();
    return WithTransparentColor(Image(), ToQColor(TransparentColor()).rgb());
}

QByteArray TBitmap::SaveToData() const {
    // An empty bitmap is stored without image bytes and loads as 0 by 0, even if it was 10 by 0.
    return WithSizePrefix(Empty() ? QByteArray() : Encode(Image(), "BMP"));
}

void TBitmap::LoadFromData(const QByteArray& data) {
    const QByteArray bytes = WithoutSizePrefix(data);
    if (bytes.isEmpty())
        Replace(QImage(), 0, 0);
    else
        SetImage(Decode(bytes));
}

void TBitmap::LoadFromFile(const QString& path) {
    SetImage(Decode(FileAccess::ReadAll(path)));
}

void TBitmap::SaveToFile(const QString& path) const {
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Case does not matter, so "A.JPG" is written as JPEG; a name without an extension gives BMP.
    const char* format = suffix == u"png" ? "PNG" : suffix == u"jpg" || suffix == u"jpeg" ? "JPEG" : "BMP";
    FileAccess::WriteAtomically(path, Empty() ? QByteArray() : Encode(Image(), format));
}

std::unique_ptr<TGraphic> TBitmap::Clone() const {
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(*this);
    return copy;
}
