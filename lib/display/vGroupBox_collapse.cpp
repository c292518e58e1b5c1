#include "display/vGroupBox.h"

#include <QScopeGuard>
#include <cmath>

bool TvGroupBox::Sideways() const {
    return captionPosition_ == cpLeft || captionPosition_ == cpRight || Align() == alLeft ||
           Align() == alRight;
}

// The caption strip and the frame around it.
int TvGroupBox::CollapsedSize() const {
    int size = scaledCaptionHeight_ + 1;
    if (frameType_ != ftNone)
        size += 2;
    if (frameType_ == ft3D || frameType_ == ftDoubleLine)
        size += 2;
    return size;
}

void TvGroupBox::SetMinimized(bool value) {
    if (value == minimized_)
        return;
    if (ComponentState().testFlag(csLoading)) {
        minimized_ = value;
        return;
    }
    if (value)
        SetCollapsed();
    else
        SetExpanded();
}

void TvGroupBox::ToggleMinimized() {
    SetMinimized(!minimized_);
}

void TvGroupBox::MoveTo(const TRect& target, bool sideways, int size) {
    if (minimizeAnimate_)
        AnimateBounds(*this, target, animationSleep_);
    else if (sideways)
        SetWidth(size);
    else
        SetHeight(size);
}

void TvGroupBox::SetCollapsed() {
    if (Align() == alClient)
        return;
    {
        minimizing_ = true;
        const auto cleared = qScopeGuard([this] { minimizing_ = false; });
        const QList<TControl*> controls = Controls();
        controlsVisibility_.clear();
        for (TControl* control : controls) {
            controlsVisibility_.append(control->Visible());
            if (control->Align() != alNone)
                control->SetVisible(false);
        }
        const bool sideways = Sideways();
        originSize_ = int(std::nearbyint((sideways ? Width() : Height()) / scaleRatio_));
        const int c = CollapsedSize();
        const TRect target = sideways ? TRect{Left(), Top(), Left() + c, Top() + Height()}
                                      : TRect{Left(), Top(), Left() + Width(), Top() + c};
        MoveTo(target, sideways, c);
        minimized_ = true;
        // Controls placed freely inside the strip stay visible.
        for (TControl* control : controls)
            if (sideways || control->Align() != alNone || control->Top() + control->Height() > c)
                control->SetVisible(false);
        Repaint();
    }
    if (OnMinimizeChange)
        OnMinimizeChange(this);
}

void TvGroupBox::SetExpanded() {
    if (Align() == alClient)
        return;
    {
        minimizing_ = true;
        const auto cleared = qScopeGuard([this] { minimizing_ = false; });
        const bool sideways = Sideways();
        if (originSize_ < scaledCaptionHeight_ + 4) {
            // Nothing saved: make room for every child.
            int extent = scaledCaptionHeight_ + 16;
            for (TControl* control : Controls())
                extent = std::max(extent, sideways ? control->Left() + control->Width()
                                                   : control->Top() + control->Height());
            originSize_ = extent + 8;
        }
        minimized_ = false;
        const int size = ScaleValue(originSize_);
        const TRect target = sideways ? TRect{Left(), Top(), Left() + size, Top() + Height()}
                                      : TRect{Left(), Top(), Left() + Width(), Top() + size};
        MoveTo(target, sideways, size);
        const QList<TControl*> controls = Controls();
        for (int i = 0; i < std::min(int(controls.size()), int(controlsVisibility_.size())); ++i)
            controls[i]->SetVisible(controlsVisibility_[i]);
    }
    if (OnMinimizeChange)
        OnMinimizeChange(this);
    RefreshAutoPosition();
}
