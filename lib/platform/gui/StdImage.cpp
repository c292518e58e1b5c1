/*
 * Shows the picture of a TPicture in the control. Changes to the picture or to a property only ask
 * for a repaint, and paintEvent then works out the place anew through DestRect.
 */
#include "platform/gui/StdImage.h"

#include <QPainter>

TImage::TImage(TComponent* owner) : TStdControl(owner), picture_(new TPicture(this)) {
    picture_->OnChange = [this] {
        // A newly loaded graphic has not been given the control's setting yet, so it is passed on
        // at each change.
        if (TGraphic* graphic = picture_->Graphic())
            graphic->SetTransparent(transparent_);
        update();
    };
}

void TImage::SetTransparent(bool value) {
    transparent_ = value;
    if (TGraphic* graphic = picture_->Graphic())
        graphic->SetTransparent(value);
    update();
}

QRect TImage::DestRect() const {
    int w = picture_->Width(), h = picture_->Height();
    const int cw = ClientWidth(), ch = ClientHeight();
    if (w <= 0 || h <= 0)
        return {};
    // A 200x100 picture in a 100x100 client with Proportional gets scale min(0.5, 1) = 0.5, so
    // 100x50; Center then puts it at y 25.
    if (stretch_ || (proportional_ && (w > cw || h > ch))) {
        if (proportional_) {
            const double scale = std::min(double(cw) / w, double(ch) / h);
            w = int(w * scale + 0.5);
            h = int(h * scale + 0.5);
        } else {
            w = cw;
            h = ch;
        }
    }
    return center_ ? QRect((cw - w) / 2, (ch - h) / 2, w, h) : QRect(0, 0, w, h);
}

void TImage::paintEvent(QPaintEvent*) {
    const TGraphic* graphic = picture_->Graphic();
    if (!graphic || graphic->Empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(DestRect(), graphic->ImageForDrawing());
}
