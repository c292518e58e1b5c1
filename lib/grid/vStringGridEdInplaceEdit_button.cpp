/*
 * Draws the button at the right end of the cell editor and turns mouse input on it into an opened
 * pop-up, a drag into the pick list or an ellipsis click. A press sets FTracking, moves then keep
 * FPressed in step with the mouse, and the release ends the tracking. When the drag enters the
 * open list, FListTracking takes over and further moves and the release go to the list. ButtonRect
 * serves both painting and hit tests, so FActBtnWidth decides where the button is seen and where
 * it reacts.
 */
#include "grid/vStringGridEdInplaceEdit.h"

#include "grid/vPopupListbox.h"
#include "grid/vPopupMonthCalendar.h"
#include "grid/vStringGridEd.h"
#include "platform/grid/GridLook.h"

#include "display/vDrawTools.h"
#include "foundation/gui/vGlyphs.h"
#include "platform/gui/StyleColors.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TCustomControl.h"

#include <QMouseEvent>

TRect TvStringGridEdInplaceEdit::ButtonRect() const {
    if (!HasEditorButton(FEditStyle))
        return {};
    // Flush with the right edge and as high as the editor: with a width of 100 and FActBtnWidth 17
    // it spans 83 to 100.
    return {width() - FActBtnWidth, 0, width(), height()};
}

// ---- Painting

void TvStringGridEdInplaceEdit::paintEvent(QPaintEvent* event) {
    // The base class paints first, so the button lies on top of the text area.
    TInplaceEdit::paintEvent(event);
    if (HasEditorButton(FEditStyle))
        PaintOnCanvas(this, *FCanvas, [this] { PaintButton(*FCanvas); });
}

void TvStringGridEdInplaceEdit::PaintButton(TCanvas& canvas) {
    if (IsEllipsisStyle(FEditStyle))
        PaintEllipsisButton(canvas);
    else
        GridLook::DrawDropDownButton(canvas, ButtonRect(), this, FPressed, FMouseInControl);
}

// The library's ellipsis glyph, or three dots; the application may give its own glyph and width,
// and a width below 1 leaves the button without a frame.
void TvStringGridEdInplaceEdit::PaintEllipsisButton(TCanvas& canvas) {
    const TBitmap* glyph =
        GlobalGlyphs().BmpFromIndex(TvGlyphsRec::EllipsisIndex(), FOwnerGrid->ScaleRatio(), nullptr);
    TBitmap* chosen = const_cast<TBitmap*>(glyph);
    int buttonWidth = FEllipsisBtnWidth;
    bool framed = true;
    if (FOwnerGrid->OnGetEllipsisButtonFormat) {
        FOwnerGrid->OnGetEllipsisButtonFormat(FOwnerGrid, FOwnerGrid->Col(), FOwnerGrid->Row(), buttonWidth,
                                              chosen);
        // A frameless button takes its width from the glyph plus 4 pixels, so a 16-pixel glyph
        // gives 20. Without a usable glyph it falls back to FEllipsisBtnWidth.
        if (buttonWidth < 1) {
            framed = false;
            buttonWidth = chosen && chosen->Width() > 0 ? chosen->Width() + 4 : FEllipsisBtnWidth;
        }
    }
    // The new width has to be stored before ButtonRect is called below, which reads it. The text
    // area is worked out again only when the width really changed, not at each paint.
    if (buttonWidth != FActBtnWidth) {
        FActBtnWidth = buttonWidth;
        UpdateTextRect();
    }
    const TRect rect = ButtonRect();
    if (framed && IsCustomStyleActive())
        GridLook::DrawStyledButton(canvas, rect, this, true, FPressed, FMouseInControl);
    else if (framed)
        GridLook::DrawClassicButton(canvas, rect, FPressed);
    if (chosen && !chosen->Empty()) {
        BlitBitmapCentered(canvas, rect, *chosen, true);
        return;
    }
    // Each dot is an eighth of the button's width, at least one pixel: a width of 17 gives dots of
    // 2 pixels, starting at x - 4, x and x + 4. A pressed button moves them one pixel right and
    // down.
    const int size = FActBtnWidth > 7 ? FActBtnWidth / 8 : 1;
    const int shift = FPressed ? 1 : 0;
    const int x = rect.Left + rect.Width() / 2 + shift - 1;
    const int y = rect.Top + rect.Height() / 2 + shift - 1;
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(clBlack);
    for (const int dotX : {x - 2 * size, x, x + 2 * size})
        canvas.FillRect(TRect::Bounds(dotX, y, size, size));
}

// ---- Mouse on the button

void TvStringGridEdInplaceEdit::SetPressed(bool value) {
    // Mouse moves come here repeatedly; only a real change repaints the button.
    if (value == FPressed)
        return;
    FPressed = value;
    update(ButtonRect().ToQRect());
}

// Dragging off the button lifts it and dragging back presses it again, so FPressed also tells the
// release whether it ended on the button.
void TvStringGridEdInplaceEdit::TrackButton(QPoint pos) {
    SetPressed(ButtonRect().ToQRect().contains(pos));
}

void TvStringGridEdInplaceEdit::StopTracking() {
    FTracking = false;
    FListTracking = false;
    SetPressed(false);
}

void TvStringGridEdInplaceEdit::DoEllipsisClicked() {
    if (FOwnerGrid->OnEllipsisClicked)
        FOwnerGrid->OnEllipsisClicked(FOwnerGrid, FOwnerGrid->Col(), FOwnerGrid->Row());
}

void TvStringGridEdInplaceEdit::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // For sgbDropDownCheckListOnly the whole editor acts as the button, not just its right end.
    const bool hit = FEditStyle == sgbDropDownCheckListOnly || ButtonRect().ToQRect().contains(pos);
    if (event->button() != Qt::LeftButton || !HasEditorButton(FEditStyle) || !hit) {
        TInplaceEdit::mousePressEvent(event);
        return;
    }
    event->accept();
    // A press while a pop-up is open closes it without taking a value, and starts no tracking.
    if (FListVisible || CalendarVisible()) {
        CloseUp(false, true);
        return;
    }
    // Pop-ups open on the press already, while an ellipsis button acts on the release.
    FTracking = true;
    TrackButton(pos);
    if (FActiveList)
        DropDown();
}

void TvStringGridEdInplaceEdit::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // Qt keeps sending moves to the widget where the press began, so the editor passes them on in
    // the list's coordinates.
    if (FListTracking) {
        FPickList->ListMouseMove(FPickList->mapFromGlobal(event->globalPosition().toPoint()), true);
        return;
    }
    if (FTracking) {
        TrackButton(pos);
        // Pressed on the button and dragged into the list: the list follows the mouse from here.
        if (FListVisible) {
            const QPoint inList = FPickList->mapFromGlobal(event->globalPosition().toPoint());
            if (FPickList->ClientRect().contains(inList)) {
                FTracking = false;
                SetPressed(false);
                FListTracking = true;
                FPickList->ListMouseDown(inList);
            }
        }
        return;
    }
    setCursor(HasEditorButton(FEditStyle) && ButtonRect().ToQRect().contains(pos) ? Qt::ArrowCursor
                                                                                  : Qt::IBeamCursor);
    TInplaceEdit::mouseMoveEvent(event);
}

void TvStringGridEdInplaceEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (FListTracking) {
        FListTracking = false;
        FPickList->ListMouseUp(FPickList->mapFromGlobal(event->globalPosition().toPoint()));
        return;
    }
    if (!FTracking) {
        TInplaceEdit::mouseReleaseEvent(event);
        return;
    }
    TrackButton(event->position().toPoint());
    // Read before StopTracking, which resets FPressed.
    const bool wasPressed = FPressed;
    StopTracking();
    if (IsEllipsisStyle(FEditStyle) && event->button() == Qt::LeftButton && wasPressed)
        DoEllipsisClicked();
}

// The second press of a double-click on the button does nothing: the first one has acted.
void TvStringGridEdInplaceEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (HasEditorButton(FEditStyle) &&
        (FEditStyle == sgbDropDownCheckListOnly || ButtonRect().ToQRect().contains(pos))) {
        event->accept();
        return;
    }
    TInplaceEdit::mouseDoubleClickEvent(event);
}

// With a custom style the button lights up under the mouse.
void TvStringGridEdInplaceEdit::enterEvent(QEnterEvent* event) {
    TInplaceEdit::enterEvent(event);
    if (IsCustomStyleActive() && HasEditorButton(FEditStyle)) {
        FMouseInControl = true;
        update(ButtonRect().ToQRect());
    }
}

void TvStringGridEdInplaceEdit::leaveEvent(QEvent* event) {
    TInplaceEdit::leaveEvent(event);
    // Tests the flag rather than the style, so the highlight goes away even if the style changed
    // while the mouse was inside.
    if (FMouseInControl) {
        FMouseInControl = false;
        update(ButtonRect().ToQRect());
    }
}
