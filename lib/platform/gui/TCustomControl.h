#pragma once

#include "platform/gui/StdControlBase.h"
#include "platform/gui/TCanvas.h"

#include <memory>

// Paints itself: Paint draws on Canvas, which is open only during a paint event. Controls
// that paint without taking focus or children (labels, images) are of this kind too. Like every
// standard control it shows its popup menu on a right click.
class TCustomControl : public TStdControl {
    Q_OBJECT
public:
    explicit TCustomControl(TComponent* owner, QWidget* parent = nullptr);
    ~TCustomControl() override;

    TCanvas* Canvas() const { return canvas_.get(); }

protected:
    virtual void Paint();
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<TCanvas> canvas_;
};

// Runs paint on a canvas bound to the widget for the length of one paint event.
void PaintOnCanvas(QWidget* widget, TCanvas& canvas, const std::function<void()>& paint);
