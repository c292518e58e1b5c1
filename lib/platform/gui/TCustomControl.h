#pragma once

#include "TCanvas.h"
#include "TWinControl.h"

#include <memory>

// Paints itself: Paint draws on Canvas, which is open only during a paint event.
class TCustomControl : public TWinControl {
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

// A control without children or focus of its own that paints itself (labels, images).
class TGraphicControl : public TControl {
    Q_OBJECT
public:
    explicit TGraphicControl(TComponent* owner, QWidget* parent = nullptr);
    ~TGraphicControl() override;

    TCanvas* Canvas() const { return canvas_.get(); }

protected:
    virtual void Paint();
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<TCanvas> canvas_;
};

// Runs paint on a canvas bound to the widget for the length of one paint event.
void PaintOnCanvas(QWidget* widget, TCanvas& canvas, const std::function<void()>& paint);
