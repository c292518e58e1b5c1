#pragma once

#include "platform/gui/GraphicsTypes.h"
#include "platform/gui/TColor.h"

#include <QFont>
#include <QObject>
#include <QString>
#include <functional>

// A font described as the design does: Height in pixels (negative: the character height,
// positive: the cell height including internal leading), Size in points at 96 dpi, and an
// Orientation in tenths of a degree for rotated text.
class TFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(Graphics::TFontCharset Charset READ Charset WRITE SetCharset)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(int Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(Graphics::TFontPitch Pitch READ Pitch WRITE SetPitch)
    Q_PROPERTY(Graphics::TFontQuality Quality READ Quality WRITE SetQuality)
    Q_PROPERTY(int Size READ Size WRITE SetSize STORED false)
    Q_PROPERTY(Graphics::TFontStyles Style READ Style WRITE SetStyle)
public:
    static constexpr int PixelsPerInch = 96;
    // 8 points.
    static constexpr int DefaultHeight = -11;

    // The name defaults to the application's font family.
    explicit TFont(QObject* parent = nullptr);

    TFontCharset Charset() const { return charset_; }
    void SetCharset(TFontCharset value);
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    int Height() const { return height_; }
    void SetHeight(int value);
    const QString& Name() const { return name_; }
    void SetName(const QString& value);
    int Orientation() const { return orientation_; }
    void SetOrientation(int value);
    TFontPitch Pitch() const { return pitch_; }
    void SetPitch(TFontPitch value);
    TFontQuality Quality() const { return quality_; }
    void SetQuality(TFontQuality value);
    int Size() const;
    void SetSize(int points);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles value);

    // Copies every property; OnChange fires once.
    void Assign(const TFont& source);

    // The Qt font, sized in pixels (the orientation is the canvas's business).
    const QFont& ToQFont() const;

    // Called after any property changed.
    std::function<void()> OnChange;

private:
    template <typename T>
    void Set(T& field, const T& value);
    void Changed();

    TFontCharset charset_ = DEFAULT_CHARSET;
    TColor color_ = clWindowText;
    int height_ = DefaultHeight;
    QString name_;
    int orientation_ = 0;
    TFontPitch pitch_ = fpDefault;
    TFontQuality quality_ = fqDefault;
    TFontStyles style_;
    mutable QFont qfont_;
    mutable bool qfontValid_ = false;
};
