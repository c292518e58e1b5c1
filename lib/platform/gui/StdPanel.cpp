#include "platform/gui/StdPanel.h"

#include "platform/gui/StdLabel.h"

#include <QPainter>

namespace {

// Raised: light on the top and left, dark on the bottom and right; lowered the other way.
void DrawBevel(QPainter& painter, QRect& rect, TBevelCut cut, int width, const QPalette& palette) {
    if (cut == bvNone)
        return;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    // A cut that is neither raised nor lowered is drawn in the window colour, so it takes up room
    // without standing out.
    const QColor topLeft = cut == bvLowered  ? dark
                           : cut == bvRaised ? light
                                             : palette.color(QPalette::Window);
    const QColor bottomRight = cut == bvLowered  ? light
                               : cut == bvRaised ? dark
                                                 : palette.color(QPalette::Window);
    // Each pass draws a ring one pixel wide and shrinks the caller's rect, so the next part lands
    // inside it. Corners (0,0) and (98,48) with width 2 become (2,2) and (96,46).
    for (int i = 0; i < width; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        rect.adjust(1, 1, -1, -1);
    }
}

}  // namespace

TPanel::TPanel(TComponent* owner) : TStdControl(owner) {
    // paintEvent draws no background of its own and relies on this fill.
    setAutoFillBackground(true);
}

void TPanel::SetCaption(const QString& caption) {
    caption_ = caption;
    Changed();
}
void TPanel::SetBevelOuter(TBevelCut value) {
    bevelOuter_ = value;
    Changed();
}
void TPanel::SetBevelInner(TBevelCut value) {
    bevelInner_ = value;
    Changed();
}
void TPanel::SetBevelWidth(int value) {
    bevelWidth_ = std::max(1, value);
    Changed();
}
void TPanel::SetBorderWidth(int value) {
    // A negative width would make the rectangle grow instead of shrink.
    borderWidth_ = std::max(0, value);
    Changed();
}
void TPanel::SetBorderStyle(TFormBorderStyle value) {
    borderStyle_ = value;
    Changed();
}
void TPanel::SetAlignment(TAlignment value) {
    alignment_ = value;
    Changed();
}
void TPanel::SetShowCaption(bool value) {
    showCaption_ = value;
    Changed();
}

void TPanel::Changed() {
    update();
    RequestAlignControls();
}

int TPanel::Inset() const {
    // With a single frame, both bevels, bevel width 2 and border width 3 this is 1 + 2 + 3 + 2 =
    // 8.
    return (borderStyle_ == bsSingle ? 1 : 0) + (bevelOuter_ != bvNone ? bevelWidth_ : 0) + borderWidth_ +
           (bevelInner_ != bvNone ? bevelWidth_ : 0);
}

QRect TPanel::AlignRect() const {
    const int inset = Inset();
    return TStdControl::AlignRect().adjusted(inset, inset, -inset, -inset);
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // drawRect with a one-pixel pen reaches one pixel past its rectangle's width and height, so 99
    // by 49 frames a panel of 100 by 50.
    QRect rect = this->rect().adjusted(0, 0, -1, -1);
    if (borderStyle_ == bsSingle) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect);
        rect.adjust(1, 1, -1, -1);
    }
    DrawBevel(painter, rect, bevelOuter_, bevelWidth_, palette());
    rect.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    DrawBevel(painter, rect, bevelInner_, bevelWidth_, palette());
    if (!showCaption_ || caption_.isEmpty())
        return;
    // Indexed by alignment_, so the order must match the values of TAlignment.
    static constexpr Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(Font()->ToQFont());
    painter.drawText(rect, int(horizontal[alignment_] | Qt::AlignVCenter), StripAccelChars(caption_));
}
