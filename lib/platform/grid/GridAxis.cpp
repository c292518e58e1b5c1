/*
 * Holds the sizes of a run of items and converts between an item's index and its start offset.
 * While sizes_ is empty both directions are plain arithmetic on the default size; the first
 * SetSize that differs fills it, and from then on Offset and IndexAt read running sums that
 * Rebuild makes on demand. A change to sizes, count or line width must end in SizesChanged, or
 * both would answer from stale sums.
 */
#include "platform/grid/GridAxis.h"

#include "platform/gui/MulDiv.h"

#include <algorithm>

void TGridAxis::SetCount(int count) {
    count_ = std::max(0, count);
    if (!sizes_.empty())
        sizes_.resize(size_t(count_), defaultSize_);
    SizesChanged();
}

void TGridAxis::SetDefaultSize(int size) {
    defaultSize_ = std::max(0, size);
    // Individual sizes are dropped, so hidden items show again.
    sizes_.clear();
    SizesChanged();
}

void TGridAxis::SetLineWidth(int width) {
    lineWidth_ = std::max(0, width);
    SizesChanged();
}

void TGridAxis::SetSize(int index, int size) {
    // Every negative size becomes -1, so hiding an already hidden item counts as no change.
    size = std::max(-1, size);
    if (Size(index) == size)
        return;
    if (sizes_.empty())
        sizes_.assign(size_t(count_), defaultSize_);
    sizes_[size_t(index)] = size;
    SizesChanged();
}

int TGridAxis::Extent(int index) const {
    const int size = Size(index);
    return size < 0 ? 0 : size + lineWidth_;
}

// Sizes 10, -1, 20 with a line width of 1 give the sums 0, 11, 11, 32; the last is the total
// extent.
void TGridAxis::Rebuild() const {
    offsets_.resize(size_t(count_) + 1);
    int sum = 0;
    for (int i = 0; i < count_; ++i) {
        offsets_[size_t(i)] = sum;
        sum += Extent(i);
    }
    offsets_[size_t(count_)] = sum;
    offsetsValid_ = true;
}

int TGridAxis::Offset(int index) const {
    index = std::clamp(index, 0, count_);
    if (sizes_.empty())
        return index * (defaultSize_ + lineWidth_);
    if (!offsetsValid_)
        Rebuild();
    return offsets_[size_t(index)];
}

int TGridAxis::IndexAt(int offset) const {
    if (offset < 0)
        return -1;
    if (sizes_.empty()) {
        const int extent = defaultSize_ + lineWidth_;
        // With default size and line width both 0 no item covers anything, and the division would
        // be by zero.
        return extent == 0 ? count_ : std::min(count_, offset / extent);
    }
    if (!offsetsValid_)
        Rebuild();
    // Past this check a sum greater than offset exists, so the search below cannot run off the
    // end. With no items the only sum is 0, and 0 is returned.
    if (offset >= offsets_.back())
        return count_;
    // The last item starting at or before offset: a hidden item shares its start with the
    // next one, which is the one that covers the offset.
    const auto it = std::upper_bound(offsets_.begin(), offsets_.end(), offset);
    return int(it - offsets_.begin()) - 1;
}

void TGridAxis::Move(int from, int to) {
    if (sizes_.empty() || from == to)
        return;
    const auto first = sizes_.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    SizesChanged();
}

void TGridAxis::Scale(int m, int d) {
    defaultSize_ = MulDiv(defaultSize_, m, d);
    for (int& size : sizes_)
        if (size > 0)
            size = MulDiv(size, m, d);
    SizesChanged();
}
