#pragma once

#include <QTextFormat>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

// Rich text format measures lengths in twips (1/1440 inch, 1/20 point); text documents lay out in
// pixels of 96 per inch.
namespace Rtf {

inline constexpr int TwipsPerInch = 1440;
inline constexpr int DocumentPixelsPerInch = 96;
// The distance from a list item's number to its text, which documents keep as their indent width.
inline constexpr int NumberingTabTwips = 360;

// A list's first number where it is not 1, kept on its format for writing it back: the text
// document itself counts every list from 1.
inline constexpr int ListStartProperty = QTextFormat::UserProperty + 1;

// The largest length either way, about 23 metres: far beyond any page, and safe to add up.
inline constexpr int MaxTwips = 1 << 25;

inline qreal TwipsToPixels(int twips) {
    return qreal(std::clamp(twips, -MaxTwips, MaxTwips)) * DocumentPixelsPerInch / TwipsPerInch;
}

inline int PixelsToTwips(qreal pixels) {
    const qreal twips = std::round(pixels * TwipsPerInch / DocumentPixelsPerInch);
    if (std::isnan(twips))
        return 0;
    return int(std::clamp<qreal>(twips, -MaxTwips, MaxTwips));
}

}  // namespace Rtf
