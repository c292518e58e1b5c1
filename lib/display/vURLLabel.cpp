#include "display/vURLLabel.h"

#include "display/vHTMLLabelOpener.h"
#include "platform/gui/TCursor.h"

TvURLLabel::TvURLLabel(TComponent* owner) : TCustomLabel(owner) {
    SetCursor(crHandPoint);
    SetShowAccelChar(false);
    SetTabStop(true);
}

void TvURLLabel::SetFontColor(TColor value) {
    fontColor_ = value;
    Invalidate();
}

void TvURLLabel::SetHotColor(TColor value) {
    hotColor_ = value;
    Invalidate();
}

void TvURLLabel::SetURLCommand(const QString& value) {
    if (Hint() == urlCommand_)
        SetHint(value);
    urlCommand_ = value;
}

void TvURLLabel::Loaded() {
    TCustomLabel::Loaded();
    if (!ComponentState().testFlag(csDesigning) && Hint().isEmpty())
        SetHint(urlCommand_);
    SetParentFont(true);
}

void TvURLLabel::PrepareCaptionFont(TFont& font) {
    font.SetStyle(font.Style() | fsUnderline);
    font.SetColor(mouseOver_ ? hotColor_ : fontColor_);
}

void TvURLLabel::Click() {
    TCustomLabel::Click();
    if (!urlCommand_.isEmpty())
        OpenLinkTarget(urlCommand_);
}

void TvURLLabel::enterEvent(QEnterEvent* event) {
    TCustomLabel::enterEvent(event);
    mouseOver_ = true;
    Repaint();
}

void TvURLLabel::leaveEvent(QEvent* event) {
    TCustomLabel::leaveEvent(event);
    mouseOver_ = false;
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
