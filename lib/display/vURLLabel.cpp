#include "vURLLabel.h"

#include "TCursor.h"
#include "vHTMLLabelOpener.h"

TvURLLabel::TvURLLabel(TComponent* owner) : TvCustomLabel(owner) {
    SetCursor(crHandPoint);
    SetShowAccelChar(false);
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
    TvCustomLabel::Loaded();
    if (!ComponentState().testFlag(csDesigning) && Hint().isEmpty())
        SetHint(urlCommand_);
    SetParentFont(true);
}

void TvURLLabel::DoDrawText(TRect& rect, TTextFormats flags) {
    QString text = GetLabelText();
    if (flags.testFlag(tfCalcRect) && text.isEmpty())
        text = QStringLiteral(" ");
    if (!ShowAccelChar())
        flags |= tfNoPrefix;
    TCanvas& canvas = *Canvas();
    canvas.SetFont(*Font());
    canvas.Font()->SetStyle(canvas.Font()->Style() | fsUnderline);
    canvas.Font()->SetColor(mouseOver_ ? hotColor_ : fontColor_);
    if (flags.testFlag(tfCalcRect) || Enabled()) {
        canvas.TextRect(rect, text, flags);
        return;
    }
    TRect engraved = rect.Offset(1, 1);
    canvas.Font()->SetColor(clBtnHighlight);
    canvas.TextRect(engraved, text, flags);
    canvas.Font()->SetColor(clBtnShadow);
    canvas.TextRect(rect, text, flags);
}

void TvURLLabel::Click() {
    TvCustomLabel::Click();
    if (!urlCommand_.isEmpty())
        OpenLinkTarget(urlCommand_);
}

void TvURLLabel::enterEvent(QEnterEvent* event) {
    TvCustomLabel::enterEvent(event);
    mouseOver_ = true;
    Repaint();
}

void TvURLLabel::leaveEvent(QEvent* event) {
    TvCustomLabel::leaveEvent(event);
    mouseOver_ = false;
    Repaint();
}
