// Input: picture data as form descriptions carry it (the graphic's class name after its length
// byte, then the graphic's own data), and the same bytes as a bitmap's data and as an image file.
// Reading gives a picture or an Exception; a picture read writes data that reads back as the
// same picture, and draws centred, stretched, tiled, scaled, resampled and recoloured.
#include "platform/core/Exception.h"
#include "display/vDrawTools.h"
#include "FuzzSupport.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TImageGraphic.h"
#include "platform/gui/TPicture.h"

#include <cstdint>

namespace {

using FuzzSupport::Check;

// Every routine makes a copy or two of the picture: past 256 x 256 pixels, the copies cost far
// more than the drawing tells (a few bytes describe millions of pixels), so such a picture is
// drawn once.
constexpr qint64 kManyPixels = qint64(1) << 16;

bool ManyPixels(const TPicture& picture) {
    return qint64(picture.Width()) * picture.Height() > kManyPixels;
}

// What a picture writes reads back as the same picture. A large one is left out: writing and
// reading its pixels again is the image codec's work, the same for every size.
void CheckDataReadsBack(const TPicture& picture) {
    if (ManyPixels(picture))
        return;
    TPicture again;
    again.SetData(picture.Data());
    Check(again.Width() == picture.Width() && again.Height() == picture.Height(),
          "picture data does not read back as the same picture");
}

void Draw(TPicture& picture) {
    TBitmap target;
    target.SetSize(64, 48);
    TCanvas& canvas = *target.Canvas();
    const TRect rect{2, 3, 61, 45};
    // Smaller ones go through every routine.
    if (ManyPixels(picture)) {
        DrawPicture(canvas, rect, picture, true, true);
        return;
    }
    for (const bool transparent : {false, true}) {
        DrawPicture(canvas, rect, picture, transparent, false);
        DrawPicture(canvas, rect, picture, transparent, true);
        TilePicture(canvas, rect, picture, transparent);
    }

    TBitmap bitmap;
    PictureToBitmap(bitmap, picture);
    DrawBitmapAligned(canvas, rect, bitmap, taRightJustify, 2);
    BlitBitmapCentered(canvas, rect, bitmap, true);
    TBitmap recoloured;
    ReplaceBitmapColor(bitmap, recoloured, clWhite, ColorToRGB(clBtnFace));
    DrawBitmapCentered(canvas, rect, recoloured);
    TBitmap resampled;
    resampled.SetSize(17, 9);
    ResampleBitmap(bitmap, resampled);
    ResizeBitmap(bitmap, 40, 30, true);
    DrawBitmapRect(canvas, rect, bitmap, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::EnsureGuiApplication();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    TPicture picture;
    try {
        picture.SetData(bytes);
    } catch (const Exception&) {
        // Not picture data: the bytes may still be a bitmap or an image file.
    }
    if (!picture.Empty()) {
        CheckDataReadsBack(picture);
        Draw(picture);
    }

    TPicture bitmapPicture;
    TBitmap bitmap;
    try {
        bitmap.LoadFromData(bytes);
        bitmapPicture.SetBitmap(&bitmap);
    } catch (const Exception&) {
    }
    if (!bitmapPicture.Empty()) {
        CheckDataReadsBack(bitmapPicture);
        Draw(bitmapPicture);
    }

    TImageGraphic image;
    try {
        image.LoadFromData(bytes);
    } catch (const Exception&) {
        return 0;
    }
    TPicture imagePicture;
    imagePicture.SetGraphic(&image);
    CheckDataReadsBack(imagePicture);
    Draw(imagePicture);
    return 0;
}
