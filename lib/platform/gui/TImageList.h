#pragma once

#include "platform/gui/TComponent.h"

#include <memory>
#include <vector>

class TBitmap;
class TCanvas;

// A list of images of one size, drawn by index; components name it to show its images (grid
// cells, menus). Images keep their own transparency.
class TImageList : public TNonVisualComponent {
    Q_OBJECT
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
public:
    explicit TImageList(TComponent* owner);
    ~TImageList() override;

    // Changing the size empties the list: its images were made for the old one.
    int Width() const { return width_; }
    void SetWidth(int value);
    int Height() const { return height_; }
    void SetHeight(int value);

    int Count() const { return int(images_.size()); }
    bool IsValidIndex(int index) const { return index >= 0 && index < Count(); }
    // Adds a copy, scaled to the list's size when its own differs; returns its index.
    int Add(const TBitmap& image);
    void Delete(int index);
    void Clear();

    // Copies the image (pixels and transparency) into image; false outside the list.
    bool GetBitmap(int index, TBitmap& image) const;
    // The image with its top-left corner at (x, y); nothing outside the list.
    void Draw(TCanvas& canvas, int x, int y, int index) const;

private:
    void SetSize(int width, int height);

    int width_ = 16;
    int height_ = 16;
    std::vector<std::unique_ptr<TBitmap>> images_;
};
