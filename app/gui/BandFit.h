#pragma once

#include <QList>
#include <QRect>

// A control of a band of controls side by side (the run buttons, options and links under the
// grid), as the band is fitted into a width.
struct BandItem {
    // Its place at the designed width.
    QRect designed;
    // The narrowest it can be and still show all it shows (a check box its box and caption).
    int least = 0;
};

// Places for the items so that each ends before right (exclusive) when the window is narrower
// than designed. Items with the same designed left edge form a column; from the right, a column
// moves left only as far as it must to end before right and to leave gap before the columns to
// its right that share rows with it; no column moves left of left. Each item then takes its
// designed width, or the room up to the next item on its rows, but never less than least.
// Where everything fits, every item keeps its designed place.
QList<QRect> FitBand(const QList<BandItem>& items, int left, int right, int gap);
