/*
 * Copies, tiles, scales and recolours raster images. Pictures are first turned into a bitmap, and
 * the centring and aligning routines lead to DrawBitmapRect, which works out the visible part.
 * ResizeBitmap only decides on a size and leaves the pixels to ResampleBitmap, which mixes
 * neighbouring pixels in fixed-point arithmetic. Sizes serve as divisors in several places, so the
 * tests for empty images have to stay ahead of the calculations.
 */
#include "display/vDrawTools.h"

#include "platform/gui/MulDiv.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TPicture.h"

#include <algorithm>

// Without a graphic the bitmap is emptied, so whatever it held before does not remain as the
// result.
void PictureToBitmap(TBitmap& bitmap, const TPicture& picture) {
    // Every graphic here is raster data, so there is no vector picture to render first.
    if (picture.Graphic())
        bitmap.Assign(*picture.Graphic());
    else
        bitmap.SetSize(0, 0);
}

void DrawPicture(TCanvas& canvas, const TRect& rect, const TPicture& picture, bool transparent,
                 bool stretch) {
    if (picture.Empty())
        return;
    TBitmap bitmap;
    PictureToBitmap(bitmap, picture);
    // Set on the local bitmap, so the picture itself is untouched; DrawBitmapRect reads the flag
    // from there.
    bitmap.SetTransparent(transparent);
    DrawBitmapRect(canvas, rect, bitmap, stretch);
}

namespace {

// Both callers pass dest and source of equal size, so nothing is scaled here. The colour matters
// only when transparent is set.
void CopyBitmapPart(TCanvas& canvas, const TRect& dest, const TBitmap& bitmap, const TRect& source,
                    bool transparent, TColor transparentColor) {
    if (transparent)
        canvas.CopyRectTransparent(dest, *bitmap.Canvas(), source, transparentColor);
    else
        canvas.CopyRect(dest, *bitmap.Canvas(), source);
}

}  // namespace

void DrawBitmapRect(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap, bool stretch) {
    if (bitmap.Empty() || rect.Width() <= 2 || rect.Height() <= 2)
        return;
    if (stretch) {
        canvas.StretchDraw(rect, bitmap);
        return;
    }
    // On each axis the copied part is the smaller of bitmap and rect.
    const int width = std::min(bitmap.Width(), rect.Width());
    const int height = std::min(bitmap.Height(), rect.Height());
    // A bitmap wider than rect would get a negative offset, so the destination is held at the edge
    // and the crop moves into source. With rect 20 wide, a bitmap of 30 is drawn at Left from its
    // column 5, and a bitmap of 10 is drawn at Left + 5 from column 0.
    const TRect dest =
        TRect::Bounds(std::max(rect.Left, rect.Left + (rect.Width() - bitmap.Width()) / 2),
                      std::max(rect.Top, rect.Top + (rect.Height() - bitmap.Height()) / 2), width, height);
    const TRect source = TRect::Bounds(std::max(0, (bitmap.Width() - width) / 2),
                                       std::max(0, (bitmap.Height() - height) / 2), width, height);
    CopyBitmapPart(canvas, dest, bitmap, source, bitmap.Transparent(), bitmap.TransparentColor());
}

void DrawBitmapCentered(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap) {
    DrawBitmapRect(canvas, rect, bitmap, false);
}

void DrawBitmapAligned(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap, TAlignment alignment,
                       int margin) {
    TRect area = rect;
    // Without room for the bitmap and both margins the area stays whole, and the bitmap is centred
    // and clipped whatever the alignment.
    if (bitmap.Width() < area.Width() - 2 * margin) {
        // The area shrinks to the bitmap plus two margins, so centring it there leaves the margin
        // on each side. A bitmap 16 wide with margin 4 gets an area of 24 and starts at Left + 4.
        if (alignment == taLeftJustify)
            area.Right = area.Left + bitmap.Width() + 2 * margin;
        else if (alignment == taRightJustify)
            area.Left = area.Right - bitmap.Width() - 2 * margin;
    }
    DrawBitmapCentered(canvas, area, bitmap);
}

void BlitBitmapCentered(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap, bool transparent) {
    if (bitmap.Empty())
        return;
    // The offset may be negative here: a bitmap 30 wide on a rect of 20 starts 5 pixels left of it
    // and ends 5 to the right.
    const TRect dest =
        TRect::Bounds(rect.Left + (rect.Width() - bitmap.Width()) / 2,
                      rect.Top + (rect.Height() - bitmap.Height()) / 2, bitmap.Width(), bitmap.Height());
    const TRect whole{0, 0, bitmap.Width(), bitmap.Height()};
    // The Empty() test above guarantees that row Height() - 1 exists. The pixel is read only when
    // its colour is needed.
    const TColor bottomLeft = transparent ? bitmap.Canvas()->Pixels(0, bitmap.Height() - 1) : clNone;
    CopyBitmapPart(canvas, dest, bitmap, whole, transparent, bottomLeft);
}

void TilePicture(TCanvas& canvas, const TRect& rect, const TPicture& picture, bool transparent) {
    if (picture.Empty())
        return;
    TBitmap source;
    PictureToBitmap(source, picture);
    source.SetTransparent(transparent);
    // The transparent colour is left out once for all tiles, not once per tile.
    TBitmap bitmap;
    bitmap.SetImage(source.ImageForDrawing());
    // The extra tile covers the remainder: a width of 100 with tiles of 30 takes 3 + 1 columns.
    // The tile sizes are divisors, which is why an empty picture must have left before this.
    const int columns = rect.Width() / bitmap.Width() + 1;
    const int rows = rect.Height() / bitmap.Height() + 1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            canvas.Draw(rect.Left + column * bitmap.Width(), rect.Top + row * bitmap.Height(), bitmap);
    }
}

void ResizeBitmap(TBitmap& bitmap, int maxWidth, int maxHeight, bool enlarge) {
    if (bitmap.Empty())
        return;
    const int width = bitmap.Width(), height = bitmap.Height();
    int newWidth = width;
    if (maxWidth > 0 && (width > maxWidth || enlarge))
        newWidth = maxWidth;
    // The height follows the width first, and the height limit may then reduce both. A 200 x 100
    // bitmap limited to 100 x 40 becomes 100 x 50, then 80 x 40.
    int newHeight = MulDiv(newWidth, height, width);
    // Enlarging by height applies only without a width limit: 50 x 20 with a maxHeight of 40
    // becomes 100 x 40. Otherwise it could exceed maxWidth.
    if (maxHeight > 0 && (newHeight > maxHeight || (maxWidth == 0 && enlarge))) {
        newHeight = maxHeight;
        newWidth = MulDiv(maxHeight, width, height);
    }
    if (newWidth == width)
        return;
    // A separate bitmap is needed because ResampleBitmap takes the new size from its target and
    // still reads the source while filling it.
    TBitmap resized;
    resized.SetSize(newWidth, newHeight);
    ResampleBitmap(bitmap, resized);
    bitmap.Assign(resized);
}

// The caller must give target its size beforehand. Both formats change before the empty test, so
// source is altered even when nothing is drawn.
void ResampleBitmap(TBitmap& source, TBitmap& target) {
    source.SetPixelFormat(pf24bit);
    target.SetPixelFormat(pf24bit);
    if (source.Empty() || target.Empty())
        return;
    if (source.Width() == target.Width() && source.Height() == target.Height()) {
        target.SetImage(source.Image());
        return;
    }
    const QImage& from = source.Image();
    QImage to(target.Width(), target.Height(), QImage::Format_RGB32);
    constexpr qint64 one = 65536;  // 16.16 fixed point
    // The distance between source samples. From 4 pixels to 8 it is 3 * 65536 / 8 = 24576, or
    // 0.375, so x = 7 reads at 2.625: between pixels 2 and 3, with a weight of 0.625 on pixel 3.
    const qint64 stepX = (from.width() - 1) * one / to.width();
    const qint64 stepY = (from.height() - 1) * one / to.height();
    for (int y = 0; y < to.height(); ++y) {
        const qint64 sourceY = y * stepY;
        const int y0 = int(sourceY >> 16);
        // Matters for a source one pixel high, where the row below does not exist and the same row
        // is used twice.
        const int y1 = std::min(y0 + 1, from.height() - 1);
        const qint64 weightY = sourceY & 0xFFFF;
        // Reading rows as QRgb requires the source image to hold 32 bits per pixel.
        const auto* above = reinterpret_cast<const QRgb*>(from.constScanLine(y0));
        const auto* below = reinterpret_cast<const QRgb*>(from.constScanLine(y1));
        auto* line = reinterpret_cast<QRgb*>(to.scanLine(y));
        for (int x = 0; x < to.width(); ++x) {
            const qint64 sourceX = x * stepX;
            const int x0 = int(sourceX >> 16);
            const int x1 = std::min(x0 + 1, from.width() - 1);
            const qint64 weightX = sourceX & 0xFFFF;
            // Starts opaque with empty colour channels; the loop below fills in the three channels
            // and leaves alpha alone.
            QRgb pixel = 0xFF000000;
            for (int shift : {0, 8, 16}) {
                const auto channel = [shift](QRgb rgb) { return qint64((rgb >> shift) & 0xFF); };
                const qint64 top = channel(above[x0]) * (one - weightX) + channel(above[x1]) * weightX;
                const qint64 bottom = channel(below[x0]) * (one - weightX) + channel(below[x1]) * weightX;
                // Each weighting multiplies by 65536, so the shift by 32 removes both at once and
                // drops the fraction. The sums reach 255 * 2^32 and need the 64-bit type.
                const qint64 value = (top * (one - weightY) + bottom * weightY) >> 32;
                pixel |= QRgb(value) << shift;
            }
            line[x] = pixel;
        }
    }
    target.SetImage(to);
}

void ReplaceBitmapColor(const TBitmap& source, TBitmap& target, TColor newColor, TColor oldColor) {
    const QRgb replacement = ToQColor(newColor == clWhite ? TColor(0xDCDCDC) : newColor).rgb();
    // Alpha is masked off because matching looks at the colour channels only.
    const QRgb old = ToQColor(oldColor).rgb() & RGB_MASK;
    // The fixed 32-bit format makes the QRgb access below valid, and working on a separate QImage
    // leaves source unchanged.
    QImage image = source.Image().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A match takes the new colour but keeps its own alpha: 0x80FF0000 replaced with blue
            // becomes 0x800000FF.
            if ((line[x] & RGB_MASK) == old)
                line[x] = (line[x] & ~RGB_MASK) | (replacement & RGB_MASK);
        }
    }
    // A 24-bit source gets an image without alpha again, in the same format that ResampleBitmap
    // builds.
    if (source.PixelFormat() == pf24bit)
        image = image.convertToFormat(QImage::Format_RGB32);
    target.SetImage(image);
    target.SetTransparent(source.Transparent());
}
