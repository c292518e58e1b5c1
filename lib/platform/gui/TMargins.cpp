/*
 * Stores margins and size limits and calls OnChange when a single value really changes.
 */
#include "platform/gui/TMargins.h"

#include <algorithm>

TMargins::TMargins(QObject* parent, int initial)
    : QObject(parent), left_(initial), top_(initial), right_(initial), bottom_(initial) {}

void TMargins::Set(int& field, int value) {
    if (field == value)
        return;
    field = value;
    if (OnChange)
        OnChange();
}

// Reports once for the four sides together, even when none differs.
void TMargins::SetBounds(int left, int top, int right, int bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    if (OnChange)
        OnChange();
}

void TSizeConstraints::Set(int& field, int value) {
    if (field == value)
        return;
    field = value;
    if (OnChange)
        OnChange();
}

int TSizeConstraints::ConstrainWidth(int width) const {
    if (maxWidth_ > 0)
        width = std::min(width, maxWidth_);
    // The minimum is applied last and wins over a smaller maximum: with minimum 200 and maximum
    // 100, a width of 150 becomes 200.
    return std::max(width, minWidth_);
}

int TSizeConstraints::ConstrainHeight(int height) const {
    if (maxHeight_ > 0)
        height = std::min(height, maxHeight_);
    return std::max(height, minHeight_);
}
