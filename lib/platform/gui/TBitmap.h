#pragma once

#include "platform/gui/GraphicsTypes.h"
#include "platform/gui/TColor.h"
#include "platform/gui/TGraphic.h"

#include <QByteArray>
#include <QImage>
#include <memory>

class TCanvas;

// A picture held as pixels that its own canvas draws on. New pixels are white. A transparent
// bitmap leaves out its transparent colour when drawn: the bottom-left pixel in tmAuto, the set
// colour in tmFixed.
class TBitmap : public TGraphic {
    Q_OBJECT
    // As form descriptions store it: a 4-byte little-endian size, then a BMP file.
    Q_PROPERTY(QByteArray Data READ SaveToData WRITE LoadFromData)
public:
    explicit TBitmap(QObject* parent = nullptr);
    ~TBitmap() override;

    bool Empty() const override { return width_ == 0 || height_ == 0; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }
    // Keeps the pixels that remain inside.
    void SetSize(int width, int height);

    TCanvas* Canvas() const { return canvas_.get(); }

    // clNone for an empty bitmap in tmAuto.
    TColor TransparentColor() const;
    // clDefault returns to tmAuto; any other colour sets tmFixed.
    void SetTransparentColor(TColor color);
    TTransparentMode TransparentMode() const { return transparentMode_; }
    void SetTransparentMode(TTransparentMode mode);

    // pf32bit keeps an alpha channel, pf24bit is opaque.
    TPixelFormat PixelFormat() const { return pixelFormat_; }
    void SetPixelFormat(TPixelFormat format);

    // Pixels, size, format and transparency of a bitmap; the pixels of any other graphic.
    void Assign(const TGraphic& source);

    // The pixels, with any drawing on the canvas finished.
    const QImage& Image() const;
    // Takes the pixels; an image with alpha makes the bitmap pf32bit, else pf24bit.
    void SetImage(const QImage& image);

    // A Qt resource path such as ":/glyphs/check.bmp". Throws Exception like LoadFromFile.
    void LoadFromResource(const QString& path) { LoadFromFile(path); }

    QImage ImageForDrawing() const override;
    QString FormClassName() const override { return QStringLiteral("TBitmap"); }
    QByteArray SaveToData() const override;
    // Also takes a BMP or another image file without the size in front.
    void LoadFromData(const QByteArray& data) override;
    // Any image format Qt reads.
    void LoadFromFile(const QString& path) override;
    // PNG or JPEG by the file's extension, else BMP.
    void SaveToFile(const QString& path) const override;
    std::unique_ptr<TGraphic> Clone() const override;

private:
    void Replace(QImage image, int width, int height);

    int width_ = 0;
    int height_ = 0;
    QImage image_;  // null while the bitmap is empty
    std::unique_ptr<TCanvas> canvas_;
    TColor transparentColor_ = clDefault;
    TTransparentMode transparentMode_ = tmAuto;
    TPixelFormat pixelFormat_ = pf24bit;
};
