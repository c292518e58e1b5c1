/*
 * Stores a label's caption and layout settings, then sizes and paints its text. The setters save a
 * value and then refit the bounds, repaint, or both, depending on what the setting affects.
 * AdjustBounds and Paint both go through the virtual DoDrawText with the flags from DrawTextFlags,
 * AdjustBounds adding tfCalcRect, so an override changes the measured size along with the drawing.
 */
#include "display/vHTMLLabelBase.h"

TvCustomLabel::TvCustomLabel(TComponent* owner) : TCustomControl(owner) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    SetBounds(0, 0, 65, 17);
}

void TvCustomLabel::SetCaption(const QString& value) {
    caption_ = value;
    AdjustBounds();
    Invalidate();
}

void TvCustomLabel::SetAlignment(TAlignment value) {
    alignment_ = value;
    Invalidate();
}

void TvCustomLabel::SetAutoSize(bool value) {
    autoSize_ = value;
    AdjustBounds();
}

void TvCustomLabel::SetWordWrap(bool value) {
    wordWrap_ = value;
    AdjustBounds();
    Invalidate();
}

void TvCustomLabel::SetTransparent(bool value) {
    transparent_ = value;
    Invalidate();
}

void TvCustomLabel::SetShowAccelChar(bool value) {
    showAccelChar_ = value;
    AdjustBounds();
    Invalidate();
}

void TvCustomLabel::Loaded() {
    TCustomControl::Loaded();
    // AdjustBounds does nothing while csLoading is set, so the fit skipped during loading is made
    // up here.
    AdjustBounds();
}

void TvCustomLabel::FontChanged() {
    TCustomControl::FontChanged();
    AdjustBounds();
    Invalidate();
}

TTextFormats TvCustomLabel::DrawTextFlags() const {
    TTextFormats flags = tfExpandTabs;
    if (alignment_ == taCenter)
        flags |= tfCenter;
    else if (alignment_ == taRightJustify)
        flags |= tfRight;
    if (wordWrap_)
        flags |= tfWordBreak;
    if (!showAccelChar_)
        flags |= tfNoPrefix;
    return flags;
}

void TvCustomLabel::DoDrawText(TRect& rect, TTextFormats flags) {
    QString text = GetLabelText();
    // An empty label is measured as one space, so it keeps the height of a row instead of
    // shrinking to nothing.
    if (flags.testFlag(tfCalcRect) && text.isEmpty())
        text = QStringLiteral(" ");
    if (!ShowAccelChar())
        flags |= tfNoPrefix;
    TCanvas& canvas = *Canvas();
    canvas.SetFont(*Font());
    PrepareCaptionFont(*canvas.Font());
    if (flags.testFlag(tfCalcRect) || Enabled()) {
        canvas.TextRect(rect, text, flags);
        return;
    }
    // A disabled label is drawn twice: the highlight copy one pixel right and down, then the
    // shadow copy over it. The order matters, as the second must cover the first.
    TRect engraved = rect.Offset(1, 1);
    canvas.Font()->SetColor(clBtnHighlight);
    canvas.TextRect(engraved, text, flags);
    canvas.Font()->SetColor(clBtnShadow);
    canvas.TextRect(rect, text, flags);
}

void TvCustomLabel::AdjustBounds() {
    if (!autoSize_ || ComponentState().testFlag(csLoading))
        return;
    TCanvas& canvas = *Canvas();
    canvas.SetFont(*Font());
    // Without word wrap the room is 32767 pixels, so the text sets the width; with it, the current
    // width is kept and only rect.Bottom is used.
    TRect rect{0, 0, wordWrap_ ? Width() : 0x7FFF, 0};
    DoDrawText(rect, DrawTextFlags() | tfCalcRect);
    SetBounds(Left(), Top(), wordWrap_ ? Width() : rect.Right, rect.Bottom);
}

void TvCustomLabel::Paint() {
    TCanvas& canvas = *Canvas();
    if (!transparent_) {
        canvas.Brush()->SetColor(Color());
        canvas.Brush()->SetStyle(bsSolid);
        canvas.FillRect(TRect::FromQRect(ClientRect()));
    }
    canvas.Brush()->SetStyle(bsClear);
    TRect rect = TRect::FromQRect(ClientRect());
    DoDrawText(rect, DrawTextFlags());
}
