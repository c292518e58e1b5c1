#pragma once

#include <QPoint>
#include <QRect>
#include <algorithm>

struct TPoint {
    int X = 0;
    int Y = 0;

    QPoint ToQPoint() const { return QPoint(X, Y); }
    static TPoint FromQPoint(QPoint point) { return {point.x(), point.y()}; }
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Left, top, right, bottom in pixels; right and bottom are exclusive, so an empty rectangle has
// Right == Left or Bottom == Top.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    static TRect Bounds(int left, int top, int width, int height) {
        return {left, top, left + width, top + height};
    }
    static TRect FromQRect(const QRect& rect) {
        return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
    }
    QRect ToQRect() const { return QRect(Left, Top, Width(), Height()); }

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    TPoint TopLeft() const { return {Left, Top}; }
    TPoint BottomRight() const { return {Right, Bottom}; }
    bool Contains(TPoint point) const {
        return point.X >= Left && point.X < Right && point.Y >= Top && point.Y < Bottom;
    }

    // Moves all four sides inward by dx and dy (outward for negative values).
    TRect Inflated(int dx, int dy) const { return {Left - dx, Top - dy, Right + dx, Bottom + dy}; }
    TRect Inset(int n) const { return Inflated(-n, -n); }
    TRect Offset(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    // Left <= Right and Top <= Bottom.
    TRect Normalized() const {
        return {std::min(Left, Right), std::min(Top, Bottom), std::max(Left, Right), std::max(Top, Bottom)};
    }

    friend bool operator==(const TRect&, const TRect&) = default;
};
