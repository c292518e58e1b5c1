/*
 * Holds a font in the design's terms and resolves it to a QFont on demand. Setters drop the
 * resolved font and then report the change; ToQFont builds it again at the next call and keeps it
 * until another change.
 */
#include "platform/gui/TFont.h"

#include "platform/gui/MulDiv.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <cmath>

TFont::TFont(QObject* parent) : QObject(parent) {
    // Qt's default font needs a QGuiApplication; without one the name stays empty.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        name_ = QGuiApplication::font().family();
}

template <typename T>
void TFont::Set(T& field, const T& value) {
    // Setting an equal value keeps the resolved font and does not call OnChange.
    if (field == value)
        return;
    field = value;
    Changed();
}

void TFont::Changed() {
    // Must come before OnChange, whose handler may call ToQFont at once, as TControl's does.
    qfontValid_ = false;
    if (OnChange)
        OnChange();
}

void TFont::SetCharset(TFontCharset value) {
    Set(charset_, value);
}
void TFont::SetColor(TColor value) {
    Set(color_, value);
}
void TFont::SetHeight(int value) {
    Set(height_, value);
}
void TFont::SetName(const QString& value) {
    Set(name_, value);
}
void TFont::SetOrientation(int value) {
    Set(orientation_, value);
}
void TFont::SetPitch(TFontPitch value) {
    Set(pitch_, value);
}
void TFont::SetQuality(TFontQuality value) {
    Set(quality_, value);
}
void TFont::SetStyle(TFontStyles value) {
    Set(style_, value);
}

// A height of -12 gives 12 * 72 / 96 = 9 points; a positive cell height gives a negative size.
int TFont::Size() const {
    return -MulDiv(height_, 72, PixelsPerInch);
}

void TFont::SetSize(int points) {
    // Stored as a negative height, so 9 points become -12.
    SetHeight(-MulDiv(points, PixelsPerInch, 72));
}

void TFont::Assign(const TFont& source) {
    if (&source == this)
        return;
    charset_ = source.charset_;
    color_ = source.color_;
    height_ = source.height_;
    name_ = source.name_;
    orientation_ = source.orientation_;
    pitch_ = source.pitch_;
    quality_ = source.quality_;
    style_ = source.style_;
    Changed();
    // The same font: a canvas given a control's font for every cell keeps its resolved font
    // instead of looking it up again.
    if (source.qfontValid_ && !qfontValid_) {
        // Skipped when an OnChange handler has already resolved the font.
        qfont_ = source.qfont_;
        qfontValid_ = true;
    }
}

namespace {

// A positive height is the cell height (ascent + descent): find the pixel size that gives it.
int PixelSizeForCellHeight(QFont font, int cellHeight) {
    // Measures at a large size to keep rounding small. If 1000 pixels give a cell of 1250, the
    // ratio is 1.25 and a cell of 20 needs 16 pixels; the result is at least 1, as Qt requires.
    constexpr int reference = 1000;
    font.setPixelSize(reference);
    const double cellPerPixel = QFontMetricsF(font).height() / reference;
    return std::max(1, int(std::lround(cellHeight / cellPerPixel)));
}

}  // namespace

// The reference is to the cached font, which a later change and call overwrite.
const QFont& TFont::ToQFont() const {
    if (qfontValid_)
        return qfont_;
    QFont font(name_);
    font.setBold(style_.testFlag(fsBold));
    font.setItalic(style_.testFlag(fsItalic));
    font.setUnderline(style_.testFlag(fsUnderline));
    font.setStrikeOut(style_.testFlag(fsStrikeOut));
    if (pitch_ == fpFixed) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::Monospace);
    }
    if (quality_ == fqNonAntialiased)
        font.setStyleStrategy(QFont::NoAntialias);
    else if (quality_ == fqAntialiased || quality_ == fqClearType || quality_ == fqClearTypeNatural)
        font.setStyleStrategy(QFont::PreferAntialias);
    // Height 0 asks for the default size.
    const int height = height_ == 0 ? DefaultHeight : height_;
    // Sized last, because measuring a cell height depends on the family and style set above. A
    // height of -11 means 11 pixels directly.
    font.setPixelSize(height < 0 ? -height : PixelSizeForCellHeight(font, height));
    qfont_ = font;
    qfontValid_ = true;
    return qfont_;
}
