#pragma once

#include <cstddef>
#include <vector>

// The sizes of a grid's columns (or rows) and where each one starts. An item takes its size
// plus the line width, or no room at all when its size is negative (hidden). Start offsets come
// from running sums that a change of any size marks stale, so painting never adds up all the
// sizes; while every item has the default size they are computed directly.
class TGridAxis {
public:
    int Count() const { return count_; }
    // New items get the default size.
    void SetCount(int count);
    int DefaultSize() const { return defaultSize_; }
    // Every item takes the new default.
    void SetDefaultSize(int size);
    int LineWidth() const { return lineWidth_; }
    void SetLineWidth(int width);

    int Size(int index) const { return sizes_.empty() ? defaultSize_ : sizes_[std::size_t(index)]; }
    void SetSize(int index, int size);
    bool IsHidden(int index) const { return Size(index) < 0; }
    // The room the item takes: its size and the line after it; 0 when hidden.
    int Extent(int index) const;
    // The sum of the extents of the items before index (0 to Count).
    int Offset(int index) const;
    // The item whose extent covers offset; -1 before the first, Count past the last.
    int IndexAt(int offset) const;

    void Move(int from, int to);
    // Every size that is not negative, and the default, multiplied by m / d.
    void Scale(int m, int d);

private:
    void SizesChanged() { offsetsValid_ = false; }
    void Rebuild() const;

    int count_ = 0;
    int defaultSize_ = 64;
    int lineWidth_ = 1;
    // Empty while every item has the default size.
    std::vector<int> sizes_;
    // Count + 1 running sums, rebuilt on first use after a change.
    mutable std::vector<int> offsets_;
    mutable bool offsetsValid_ = false;
};
