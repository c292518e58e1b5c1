/*
 * Tracks the anchor under the mouse and acts on it when the label is clicked. MouseMove and
 * leaveEvent report an index, or -1, to SetActiveAnchor, and Click uses the one stored there.
 * Drawing markup rebuilds FAnchors, so a stored index is checked against its size before use.
 */
#include "display/vHTMLLabel.h"

#include "display/vHTMLLabelOpener.h"
#include "platform/gui/TCursor.h"

void TvHTMLLabel::MouseMove(TShiftState shift, int x, int y) {
    int hovered = -1;
    for (int i = 0; i < FAnchors.size(); ++i) {
        const TRect& r = FAnchors[i].Rect;
        if (r.Left < x && x < r.Right && r.Top < y && y < r.Bottom) {
            hovered = i;
            break;
        }
    }
    setCursor(ToQCursor(hovered >= 0 ? crHandPoint : Cursor()));
    SetActiveAnchor(hovered);
    TCustomLabel::MouseMove(shift, x, y);
}

void TvHTMLLabel::leaveEvent(QEvent* event) {
    TCustomLabel::leaveEvent(event);
    setCursor(ToQCursor(Cursor()));
    SetActiveAnchor(-1);
}

// Only the anchor that lost the mouse and the one that got it change colour.
void TvHTMLLabel::SetActiveAnchor(int index) {
    if (index == FActAnchorItem)
        return;
    const int previous = FActAnchorItem;
    // Must be set before the repaints, because OpenAnchor reads it to choose the colour.
    FActAnchorItem = index;
    for (int changed : {previous, index})
        if (changed >= 0 && changed < FAnchors.size())
            repaint(FAnchors[changed].Rect.ToQRect());
}

void TvHTMLLabel::Click() {
    if (FActAnchorItem >= 0 && FActAnchorItem < FAnchors.size()) {
        setCursor(ToQCursor(Cursor()));
        // Copied because a handler may cause a repaint that clears FAnchors.
        const TAnchorInfo anchor = FAnchors[FActAnchorItem];
        if (anchor.LinkType == u"HREF")
            OpenLinkTarget(anchor.LinkName);
        else if (OnAnchorClick)
            OnAnchorClick(this, anchor.LinkName);
    }
    TCustomLabel::Click();
}
