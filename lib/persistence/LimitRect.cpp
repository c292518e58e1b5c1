#include "LimitRect.h"

void TLimitRect::SetRect(const QRect& rect) {
    FLeft = rect.left();
    FTop = rect.top();
    FRight = rect.left() + rect.width();
    FBottom = rect.top() + rect.height();
}

void TLimitRect::LimitBounds(int& L, int& T, int& R, int& B) const {
    if (FRight - (R - L) < L)
        L = FRight - (R - L);
    if (L < FLeft)
        L = FLeft;
    if (R > FRight)
        R = FRight;
    if (L + FMinWidthHeight > R)
        R = L + FMinWidthHeight;
    if (FBottom - (B - T) < T)
        T = FBottom - (B - T);
    if (T < FTop)
        T = FTop;
    if (B > FBottom)
        B = FBottom;
    if (T + FMinWidthHeight > B)
        B = T + FMinWidthHeight;
}
