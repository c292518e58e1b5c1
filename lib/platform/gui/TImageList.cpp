/*
 * Holds its own copies of bitmaps, all brought to one size, and hands them out or draws them by
 * index. An index outside the list is ignored, and GetBitmap reports it as false.
 */
#include "platform/gui/TImageList.h"

#include "platform/gui/TBitmap.h"
#include "platform/gui/TCanvas.h"

#include <algorithm>

TImageList::TImageList(TComponent* owner) : TNonVisualComponent(owner) {}

TImageList::~TImageList() = default;

void TImageList::SetWidth(int value) {
    SetSize(value, height_);
}

void TImageList::SetHeight(int value) {
    SetSize(width_, value);
}

void TImageList::SetSize(int width, int height) {
    // Zero and negative sizes become 1, so Add has a real size to scale to.
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    Clear();
}

int TImageList::Add(const TBitmap& image) {
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(image);
    // An empty image still takes a place in the list, so the indexes of later images do not depend
    // on it.
    if (image.Empty())
        copy->SetSize(width_, height_);
    else if (image.Width() != width_ || image.Height() != height_)
        // Unblended, so a transparent image keeps its key colour pure.
        copy->SetImage(image.Image().scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    images_.push_back(std::move(copy));
    return Count() - 1;
}

void TImageList::Delete(int index) {
    // Images behind the deleted one move down: after Delete(1), the former index 2 is 1.
    if (IsValidIndex(index))
        images_.erase(images_.begin() + index);
}

void TImageList::Clear() {
    images_.clear();
}

bool TImageList::GetBitmap(int index, TBitmap& image) const {
    if (!IsValidIndex(index))
        return false;
    image.Assign(*images_[size_t(index)]);
    return true;
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
    if (IsValidIndex(index))
        canvas.Draw(x, y, *images_[size_t(index)]);
}
