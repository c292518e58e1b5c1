/*
 * Paints the buttons, arrows and check boxes of grids on a TCanvas and prepares pop-ups that take
 * no focus. Styled elements fill a QStyleOptionButton and let the widget's QStyle draw it through
 * the clipped painter of DrawStylePicture; classic ones use the canvas's brush and system colours.
 * DrawDropDownButton chooses between the two by IsCustomStyleActive and puts the arrow on top. The
 * classic button and the arrow leave the brush changed, the arrow the pen colour too, so callers
 * must set their own before drawing on.
 */
#include "platform/grid/GridLook.h"

#include "platform/gui/Frame3D.h"
#include "platform/gui/StyleColors.h"
#include "platform/gui/TCanvas.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <functional>

namespace GridLook {

namespace {

// Style elements paint with a QPainter: the canvas's own, clipped to rect, so the style draws at
// the screen's resolution, crisp at 200 % as at 100 %.
void DrawStylePicture(TCanvas& canvas, const TRect& rect,
                      const std::function<void(QPainter&, QRect)>& paint) {
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    canvas.PaintWith([&](QPainter& painter) {
        // Intersecting keeps a clip already set on the painter; replacing it would let the style
        // draw outside that area.
        painter.setClipRect(rect.ToQRect(), Qt::IntersectClip);
        paint(painter, rect.ToQRect());
    });
}

// A small solid triangle pointing down, centred in rect.
void DrawDownArrow(TCanvas& canvas, const TRect& rect, TColor color) {
    // Half the arrow's width and also its height, at least 2. A rect 18 wide and 20 high at the
    // origin gives 3, so the corners are (6, 8), (12, 8) and (9, 11).
    const int half = std::max(2, (rect.Width() - 6) / 4);
    const int x = rect.Left + rect.Width() / 2;
    const int y = rect.Top + (rect.Height() - half) / 2;
    canvas.Pen()->SetColor(color);
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(color);
    canvas.Polygon({TPoint{x - half, y}, TPoint{x + half, y}, TPoint{x, y + half}});
}

}  // namespace

// Call this before showing the widget, since setWindowFlags hides a visible one. Only children
// that exist at the time of the call lose their focus policy; those added later need it set
// separately.
void MakeNonActivatingPopup(QWidget* widget) {
    widget->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::BypassWindowManagerHint);
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    widget->setFocusPolicy(Qt::NoFocus);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
}

int ScrollBarWidth(const QWidget* widget) {
    return widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, widget);
}

void DrawStyledButton(TCanvas& canvas, const TRect& rect, const QWidget* widget, bool enabled, bool pressed,
                      bool hot) {
    DrawStylePicture(canvas, rect, [&](QPainter& painter, QRect area) {
        QStyleOptionButton option;
        // initFrom also copies the widget's own rect and state, so both are assigned afterwards.
        // Otherwise the widget's focus or hover would show on the button drawn inside it.
        option.initFrom(widget);
        option.rect = area;
        option.state = QStyle::State_Raised;
        if (enabled)
            option.state |= QStyle::State_Enabled;
        // Pressed takes precedence over hot, and a disabled button never lights up under the
        // mouse.
        if (pressed)
            option.state |= QStyle::State_Sunken;
        else if (hot && enabled)
            option.state |= QStyle::State_MouseOver;
        widget->style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, widget);
    });
}

void DrawClassicButton(TCanvas& canvas, const TRect& rect, bool pressed) {
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(clBtnFace);
    canvas.FillRect(rect);
    // The pressed face gets one plain frame and returns before the raised edges, which are two
    // nested frames, the second one pixel further in.
    if (pressed) {
        canvas.Brush()->SetColor(clBtnShadow);
        canvas.FrameRect(rect);
        return;
    }
    Frame3D(canvas, rect, cl3DLight, cl3DDkShadow);
    Frame3D(canvas, rect.Inset(1), clBtnHighlight, clBtnShadow);
}

void DrawDropDownButton(TCanvas& canvas, const TRect& rect, const QWidget* widget, bool pressed, bool hot) {
    if (IsCustomStyleActive())
        DrawStyledButton(canvas, rect, widget, true, pressed, hot);
    else
        DrawClassicButton(canvas, rect, pressed);
    // The face is painted first because it fills rect. Moving all four edges by one pixel shifts
    // the arrow with the press but keeps its size.
    const int shift = pressed ? 1 : 0;
    DrawDownArrow(canvas, {rect.Left + shift, rect.Top + shift, rect.Right + shift, rect.Bottom + shift},
                  StyledSysColor(clBtnText));
}

void DrawCheckBox(TCanvas& canvas, const TRect& rect, const QWidget* widget, bool checked, bool enabled,
                  const QColor& mark) {
    DrawStylePicture(canvas, rect, [&](QPainter& painter, QRect area) {
        QStyleOptionButton option;
        option.initFrom(widget);
        // The box is the largest square that fits, centred: in an area 20 by 14 it has side 14 and
        // starts 3 pixels from the left.
        const int side = std::min(area.width(), area.height());
        option.rect =
            QRect(area.x() + (area.width() - side) / 2, area.y() + (area.height() - side) / 2, side, side);
        option.state = checked ? QStyle::State_On : QStyle::State_Off;
        if (enabled)
            option.state |= QStyle::State_Enabled;
        // The default QColor is invalid and leaves the widget's palette colour in place. The
        // change affects only this option's palette, not the widget's.
        if (mark.isValid())
            option.palette.setColor(QPalette::Text, mark);
        widget->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, widget);
    });
}

}  // namespace GridLook
