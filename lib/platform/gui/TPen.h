#pragma once

#include "platform/gui/GraphicsTypes.h"
#include "platform/gui/TColor.h"

#include <QObject>
#include <QPainter>
#include <QPen>
#include <functional>

// What lines and outlines are drawn with.
class TPen : public QObject {
    Q_OBJECT
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(Graphics::TPenMode Mode READ Mode WRITE SetMode)
    Q_PROPERTY(Graphics::TPenStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
public:
    explicit TPen(QObject* parent = nullptr) : QObject(parent) {}

    TColor Color() const { return color_; }
    void SetColor(TColor value);
    TPenMode Mode() const { return mode_; }
    void SetMode(TPenMode value);
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle value);
    int Width() const { return width_; }
    void SetWidth(int value);

    void Assign(const TPen& source);

    // One-pixel lines leave out their last pixel, as the design's line drawing does.
    QPen ToQPen() const;
    // The raster operation of Mode, for the pen and the brush alike.
    QPainter::CompositionMode CompositionMode() const;

    std::function<void()> OnChange;

private:
    template <typename T>
    void Set(T& field, T value);

    TColor color_ = clBlack;
    TPenMode mode_ = pmCopy;
    TPenStyle style_ = psSolid;
    int width_ = 1;
};
