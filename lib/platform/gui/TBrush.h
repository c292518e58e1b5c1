#pragma once

#include "platform/gui/GraphicsTypes.h"
#include "platform/gui/TColor.h"

#include <QBrush>
#include <QObject>
#include <functional>

// What shapes and text backgrounds are filled with.
class TBrush : public QObject {
    Q_OBJECT
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(Graphics::TBrushStyle Style READ Style WRITE SetStyle)
public:
    explicit TBrush(QObject* parent = nullptr) : QObject(parent) {}

    TColor Color() const { return color_; }
    // A colour on a clear brush makes it solid.
    void SetColor(TColor value);
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle value);

    void Assign(const TBrush& source);

    QBrush ToQBrush() const;

    std::function<void()> OnChange;

private:
    void Changed();

    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};
