#pragma once

#include <QImage>

// A copy of image in which every pixel of colour `transparent` (alpha ignored) has alpha 0.
QImage WithTransparentColor(const QImage& image, QRgb transparent);
