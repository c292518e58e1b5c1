#pragma once

#include "platform/gui/TRect.h"

#include <QColor>
#include <QImage>
#include <functional>

// Pixels of rect in a grid's picture that pass test.
inline int Count(const QImage& image, const TRect& rect, const std::function<bool(QColor)>& test) {
    int count = 0;
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x)
            count += test(image.pixelColor(x, y));
    return count;
}
