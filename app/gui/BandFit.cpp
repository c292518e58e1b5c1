#include "gui/BandFit.h"

#include <QMap>
#include <algorithm>

namespace {

// other stands in the way of item: it is in a column to its right and shares rows with it.
bool InTheWay(const BandItem& item, const BandItem& other) {
    return other.designed.left() > item.designed.left() && item.designed.top() <= other.designed.bottom() &&
           other.designed.top() <= item.designed.bottom();
}

// What is kept between item and other: gap, or less where the design keeps less.
int GapBetween(const BandItem& item, const BandItem& other, int gap) {
    return std::min(gap, other.designed.left() - item.designed.left() - item.least);
}

}  // namespace

QList<QRect> FitBand(const QList<BandItem>& items, int left, int right, int gap) {
    // The left edge of each column (by designed left edge), placed from the right.
    QMap<int, int> at;
    for (const BandItem& item : items)
        at.insert(item.designed.left(), item.designed.left());
    const QList<int> columns = at.keys();
    for (auto column = columns.crbegin(); column != columns.crend(); ++column)
        for (const BandItem& item : items) {
            if (item.designed.left() != *column)
                continue;
            at[*column] = std::min(at[*column], right - item.least);
            for (const BandItem& other : items)
                if (InTheWay(item, other))
                    at[*column] = std::min(
                        at[*column], at[other.designed.left()] - GapBetween(item, other, gap) - item.least);
        }
    // Too little room even so: from the left edge on, each column as close as it may be.
    for (const int column : columns)
        for (const BandItem& item : items)
            if (item.designed.left() == column) {
                at[column] = std::max(at[column], left);
                for (const BandItem& other : items)
                    if (InTheWay(item, other))
                        at[other.designed.left()] =
                            std::max(at[other.designed.left()],
                                     at[column] + item.least + GapBetween(item, other, gap));
            }

    QList<QRect> places;
    for (const BandItem& item : items) {
        const int itemLeft = at[item.designed.left()];
        int room = right - itemLeft;
        for (const BandItem& other : items)
            if (InTheWay(item, other))
                room = std::min(room, at[other.designed.left()] - GapBetween(item, other, gap) - itemLeft);
        places << QRect(itemLeft, item.designed.top(),
                        std::max(std::min(item.designed.width(), room), item.least), item.designed.height());
    }
    return places;
}
