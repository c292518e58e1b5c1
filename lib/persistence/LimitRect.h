#pragma once

#include <QObject>
#include <QRect>

// The rectangle a position saver pulls stored bounds into, and the least width and height
// bounds keep. Right and Bottom are exclusive.
class TLimitRect : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Right READ Right WRITE SetRight)
    Q_PROPERTY(int Bottom READ Bottom WRITE SetBottom)
    Q_PROPERTY(int MinWidthHeight READ MinWidthHeight WRITE SetMinWidthHeight)
public:
    using QObject::QObject;

    int Left() const { return FLeft; }
    void SetLeft(int value) { FLeft = value; }
    int Top() const { return FTop; }
    void SetTop(int value) { FTop = value; }
    int Right() const { return FRight; }
    void SetRight(int value) { FRight = value; }
    int Bottom() const { return FBottom; }
    void SetBottom(int value) { FBottom = value; }
    int MinWidthHeight() const { return FMinWidthHeight; }
    void SetMinWidthHeight(int value) { FMinWidthHeight = value; }
    // Left, top, right and bottom at once.
    void SetRect(const QRect& rect);

    // Moves the bounds into the rectangle, keeping their size where it fits: a rectangle wider
    // than the limit ends at its left and right edges; one narrower than MinWidthHeight grows
    // to it to the right (downwards), even past the limit.
    void LimitBounds(int& L, int& T, int& R, int& B) const;

private:
    int FLeft = 0;
    int FTop = 0;
    int FRight = 0;
    int FBottom = 0;
    int FMinWidthHeight = 30;
};
