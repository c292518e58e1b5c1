/*
 * Collapses the box to its caption strip and brings it back. SetCollapsed saves the children's
 * visibility and the unscaled size, shrinks the box and hides what no longer fits; SetExpanded
 * uses these saved values in reverse and then runs the automatic layout. Both move the box through
 * MoveTo and raise OnMinimizeChange once the change is complete.
 */
#include "display/vGroupBox.h"

#include <QScopeGuard>
#include <cmath>

// The alignment counts as well as the caption: a box aligned alLeft collapses in width even with
// its caption on top.
bool TvGroupBox::Sideways() const {
    return FCaptionPosition == cpLeft || FCaptionPosition == cpRight || Align() == alLeft ||
           Align() == alRight;
}

// The caption strip and the frame around it.
int TvGroupBox::CollapsedSize() const {
    // With a scaled strip of 20 this gives 21 without a frame, 23 for a single line and 25 for the
    // 3D and double frames.
    int size = FScaledCaptionHeight + 1;
    if (FFrameType != ftNone)
        size += 2;
    if (FFrameType == ft3D || FFrameType == ftDoubleLine)
        size += 2;
    return size;
}

void TvGroupBox::SetMinimized(bool value) {
    if (value == FMinimized)
        return;
    // While loading only the flag is taken over; size and children stay as they are.
    if (ComponentState().testFlag(csLoading)) {
        FMinimized = value;
        return;
    }
    if (value)
        SetCollapsed();
    else
        SetExpanded();
}

void TvGroupBox::ToggleMinimized() {
    SetMinimized(!FMinimized);
}

void TvGroupBox::MoveTo(const TRect& target, bool sideways, int size) {
    if (FMinimizeAnimate)
        AnimateBounds(*this, target, FAnimationSleep);
    else if (sideways)
        SetWidth(size);
    else
        SetHeight(size);
}

void TvGroupBox::SetCollapsed() {
    if (Align() == alClient)
        return;
    {
        FMinimizing = true;
        const auto cleared = qScopeGuard([this] { FMinimizing = false; });
        const QList<TControl*> controls = Controls();
        FControlsVisibility.clear();
        for (TControl* control : controls) {
            // Recorded before anything is hidden, or every aligned child would be saved as
            // invisible.
            FControlsVisibility.append(control->Visible());
            if (control->Align() != alNone)
                control->SetVisible(false);
        }
        const bool sideways = Sideways();
        // At a ratio of 1.5 a height of 150 is saved as 100, and if the ratio is 2.0 by the time
        // of expansion, the box comes back at 200.
        FOriginSize = int(std::nearbyint((sideways ? Width() : Height()) / FScaleRatio));
        const int c = CollapsedSize();
        const TRect target = sideways ? TRect{Left(), Top(), Left() + c, Top() + Height()}
                                      : TRect{Left(), Top(), Left() + Width(), Top() + c};
        MoveTo(target, sideways, c);
        FMinimized = true;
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
        FMinimizing = true;
        const auto cleared = qScopeGuard([this] { FMinimizing = false; });
        const bool sideways = Sideways();
        // With a scaled strip of 20 any size below 24 counts as not saved. An empty box then gets
        // 36 + 8 = 44.
        if (FOriginSize < FScaledCaptionHeight + 4) {
            // Nothing saved: make room for every child.
            int extent = FScaledCaptionHeight + 16;
            for (TControl* control : Controls())
                extent = std::max(extent, sideways ? control->Left() + control->Width()
                                                   : control->Top() + control->Height());
            FOriginSize = extent + 8;
        }
        FMinimized = false;
        const int size = ScaleValue(FOriginSize);
        const TRect target = sideways ? TRect{Left(), Top(), Left() + size, Top() + Height()}
                                      : TRect{Left(), Top(), Left() + Width(), Top() + size};
        MoveTo(target, sideways, size);
        const QList<TControl*> controls = Controls();
        // Children added since the collapse have no entry and keep their visibility; with no
        // collapse before, the list is empty and nothing changes.
        for (int i = 0; i < std::min(int(controls.size()), int(FControlsVisibility.size())); ++i)
            controls[i]->SetVisible(FControlsVisibility[i]);
    }
    if (OnMinimizeChange)
        OnMinimizeChange(this);
    // Runs after the handler, so the handler must not destroy the box.
    RefreshAutoPosition();
}
