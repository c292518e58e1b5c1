/*
 * Gives self-painting controls a canvas that is attached to the widget just while Paint runs.
 */
#include "platform/gui/TCustomControl.h"

void PaintOnCanvas(QWidget* widget, TCanvas& canvas, const std::function<void()>& paint) {
    canvas.SetDevice(widget);
    paint();
    canvas.Release();
    canvas.SetDevice(nullptr);
}

TCustomControl::TCustomControl(TComponent* owner, QWidget* parent)
    : TStdControl(owner, parent), canvas_(std::make_unique<TCanvas>()) {
    // Qt then erases no background, so Paint has to cover the whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TCustomControl::~TCustomControl() = default;

void TCustomControl::Paint() {}

void TCustomControl::paintEvent(QPaintEvent*) {
    canvas_->SetFont(*Font());
    canvas_->Brush()->SetColor(Color());
    PaintOnCanvas(this, *canvas_, [this] { Paint(); });
}
