/*
 * Holds the spacing and size limits of a control as property objects that report changes through a
 * single callback. Setters pass their field to a shared Set, which stores and notifies only when
 * the value differs. The limits are merely kept here; they take effect when a caller passes a size
 * through ConstrainWidth or ConstrainHeight.
 */
#pragma once

#include <QObject>
#include <functional>

// Four distances around a control (its margins) or inside it (its padding).
class TMargins : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Right READ Right WRITE SetRight)
    Q_PROPERTY(int Bottom READ Bottom WRITE SetBottom)
public:
    // Gives the four sides the same starting distance without notifying.
    TMargins(QObject* parent, int initial);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Right() const { return right_; }
    int Bottom() const { return bottom_; }
    void SetLeft(int value) { Set(left_, value); }
    void SetTop(int value) { Set(top_, value); }
    void SetRight(int value) { Set(right_, value); }
    void SetBottom(int value) { Set(bottom_, value); }
    void SetBounds(int left, int top, int right, int bottom);

    // Runs inside the setter, before it returns; may be left empty. There is one slot, so
    // assigning a handler replaces the previous one.
    std::function<void()> OnChange;

private:
    void Set(int& field, int value);

    int left_, top_, right_, bottom_;
};

// The smallest and largest size a control may take; 0 means no limit.
class TSizeConstraints : public QObject {
    Q_OBJECT
    Q_PROPERTY(int MinWidth READ MinWidth WRITE SetMinWidth)
    Q_PROPERTY(int MinHeight READ MinHeight WRITE SetMinHeight)
    Q_PROPERTY(int MaxWidth READ MaxWidth WRITE SetMaxWidth)
    Q_PROPERTY(int MaxHeight READ MaxHeight WRITE SetMaxHeight)
public:
    explicit TSizeConstraints(QObject* parent) : QObject(parent) {}

    int MinWidth() const { return minWidth_; }
    int MinHeight() const { return minHeight_; }
    int MaxWidth() const { return maxWidth_; }
    int MaxHeight() const { return maxHeight_; }
    void SetMinWidth(int value) { Set(minWidth_, value); }
    void SetMinHeight(int value) { Set(minHeight_, value); }
    void SetMaxWidth(int value) { Set(maxWidth_, value); }
    void SetMaxHeight(int value) { Set(maxHeight_, value); }

    // The size limited to the constraints.
    int ConstrainWidth(int width) const;
    int ConstrainHeight(int height) const;

    std::function<void()> OnChange;

private:
    void Set(int& field, int value);

    // A maximum of 0 is skipped, while a minimum of 0 still raises a negative size to 0.
    int minWidth_ = 0, minHeight_ = 0, maxWidth_ = 0, maxHeight_ = 0;
};
