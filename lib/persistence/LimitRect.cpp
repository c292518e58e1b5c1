#include "persistence/LimitRect.h"

#include <algorithm>
#include <limits>

namespace {

// One axis: low and high pulled into limitLow to limitHigh, keeping their distance where it
// fits, at least minimum apart. In 64 bits: stored bounds may lie as far apart as two integers.
void LimitSpan(int& low, int& high, int limitLow, int limitHigh, int minimum) {
    qint64 newLow = low;
    qint64 newHigh = high;
    const qint64 span = newHigh - newLow;
    if (limitHigh - span < newLow)
        newLow = limitHigh - span;
    newLow = std::max<qint64>(newLow, limitLow);
    newHigh = std::min<qint64>(newHigh, limitHigh);
    if (newLow + minimum > newHigh)
        newHigh = newLow + minimum;
    low = int(std::clamp<qint64>(newLow, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    high = int(std::clamp<qint64>(newHigh, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void TLimitRect::SetRect(const QRect& rect) {
    FLeft = rect.left();
    FTop = rect.top();
    FRight = rect.left() + rect.width();
    FBottom = rect.top() + rect.height();
}

void TLimitRect::LimitBounds(int& L, int& T, int& R, int& B) const {
    LimitSpan(L, R, FLeft, FRight, FMinWidthHeight);
    LimitSpan(T, B, FTop, FBottom, FMinWidthHeight);
}
