/*
 * Keeps the link's state and lets the inherited label do the drawing and event work, with each
 * override calling its base version first. Colour setters and mouse events change a field and then
 * ask for a repaint, and PrepareCaptionFont turns that state into the font. Mouse and keyboard
 * both end in Click, the one place that opens the target.
 */
#include "display/vURLLabel.h"

#include "display/vHTMLLabelOpener.h"
#include "platform/gui/TCursor.h"

TvURLLabel::TvURLLabel(TComponent* owner) : TCustomLabel(owner) {
    SetCursor(crHandPoint);
    SetShowAccelChar(false);
    SetTabStop(true);
}

void TvURLLabel::SetFontColor(TColor value) {
    FFontColor = value;
    Invalidate();
}

void TvURLLabel::SetHotColor(TColor value) {
    FHotColor = value;
    Invalidate();
}

void TvURLLabel::SetURLCommand(const QString& value) {
    // Compares with the old command, so this must run before FUrlCommand changes: hint and command
    // "a" both become "b", while a hint "tip" stays.
    if (Hint() == FUrlCommand)
        SetHint(value);
    FUrlCommand = value;
}

void TvURLLabel::Loaded() {
    TCustomLabel::Loaded();
    if (!ComponentState().testFlag(csDesigning) && Hint().isEmpty())
        SetHint(FUrlCommand);
    SetParentFont(true);
}

void TvURLLabel::PrepareCaptionFont(TFont& font) {
    font.SetStyle(font.Style() | fsUnderline);
    font.SetColor(FMouseOver ? FHotColor : FFontColor);
}

void TvURLLabel::Click() {
    TCustomLabel::Click();
    if (!FUrlCommand.isEmpty())
        OpenLinkTarget(FUrlCommand);
}

void TvURLLabel::enterEvent(QEnterEvent* event) {
    TCustomLabel::enterEvent(event);
    FMouseOver = true;
    Repaint();
}

void TvURLLabel::leaveEvent(QEvent* event) {
    TCustomLabel::leaveEvent(event);
    FMouseOver = false;
    Repaint();
}

void TvURLLabel::Paint() {
    TCustomLabel::Paint();
    if (hasFocus())
        Canvas()->DrawFocusRect(TRect::FromQRect(ClientRect()));
}

void TvURLLabel::KeyDown(int& key, TShiftState shift) {
    TCustomLabel::KeyDown(key, shift);
    if ((key == VK_RETURN || key == VK_SPACE) && !shift.testAnyFlags(ssCtrl | ssAlt)) {
        // The key is passed by reference, so zeroing it tells the caller that it has been used up.
        key = 0;
        Click();
    }
}

void TvURLLabel::DoEnter() {
    TCustomLabel::DoEnter();
    Invalidate();
}

void TvURLLabel::DoExit() {
    TCustomLabel::DoExit();
    Invalidate();
}
