#pragma once

#include "platform/gui/TCustomControl.h"

// Data bars, every status-bar shape at several positions, gradients and the colour table.
class TDrawingSheet : public TCustomControl {
    Q_OBJECT
public:
    explicit TDrawingSheet(TComponent* owner);

protected:
    void Paint() override;

private:
    void PaintBars(TCanvas& canvas, int top);
    void PaintStatusBars(TCanvas& canvas, int top);
    void PaintGradients(TCanvas& canvas, int top);
    void PaintColorTable(TCanvas& canvas, int top);
};
