#pragma once

#include "platform/gui/TRect.h"

#include <QColor>

class QWidget;
class TCanvas;

// Looks the grids share between their cells and their editor's button.
namespace GridLook {

// Makes widget a top-level pop-up that shows over its window without ever taking the focus or
// activating, so the editor that opened it keeps the keys.
void MakeNonActivatingPopup(QWidget* widget);

// The width of the platform's vertical scroll bar, which editor buttons take too.
int ScrollBarWidth(const QWidget* widget);

// The active style's push button, in the state given.
void DrawStyledButton(TCanvas& canvas, const TRect& rect, const QWidget* widget, bool enabled, bool pressed,
                      bool hot);
// A raised button face, or a flat one while it is pressed.
void DrawClassicButton(TCanvas& canvas, const TRect& rect, bool pressed);
// The button of a drop-down: a face with a downward arrow, pushed while pressed.
void DrawDropDownButton(TCanvas& canvas, const TRect& rect, const QWidget* widget, bool pressed, bool hot);
// The platform's check box, ticked or not, centred in rect; mark, when valid, colours the tick.
void DrawCheckBox(TCanvas& canvas, const TRect& rect, const QWidget* widget, bool checked,
                  bool enabled = true, const QColor& mark = QColor());

}  // namespace GridLook
