/*
 * Paints a caption on its own canvas and sizes the control to it. Painting and measuring both go
 * through DoDrawText, with tfCalcRect telling them apart, so an override changes both alike.
 * Setters store their value, then refit the bounds, repaint or renew the shortcut as far as the
 * property affects them. The Alt shortcut exists only while there is a marked letter, a
 * FocusControl and ShowAccelChar.
 */
#include "platform/gui/StdLabel.h"

#include <QKeySequence>
#include <QShortcut>

QString StripAccelChars(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            // The character after a mark is copied without a check, so the second "&" of "&&"
            // survives. A mark at the very end has nothing after it and is dropped.
            if (++i >= text.size())
                break;
        }
        result.append(text[i]);
    }
    return result;
}

TCustomLabel::TCustomLabel(TComponent* owner) : TCustomControl(owner) {
    // A transparent label leaves pixels unpainted, so Qt must not take it for one that covers its
    // whole area.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    SetBounds(0, 0, 65, 17);
}

TCustomLabel::~TCustomLabel() = default;

QString TCustomLabel::DisplayText() const {
    return showAccelChar_ ? StripAccelChars(caption_) : caption_;
}

void TCustomLabel::SetCaption(const QString& value) {
    caption_ = value;
    UpdateAccelerator();
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::SetAlignment(TAlignment value) {
    alignment_ = value;
    Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout value) {
    layout_ = value;
    Invalidate();
}

void TCustomLabel::SetAutoSize(bool value) {
    autoSize_ = value;
    AdjustBounds();
}

void TCustomLabel::SetWordWrap(bool value) {
    wordWrap_ = value;
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::SetTransparent(bool value) {
    transparent_ = value;
    Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool value) {
    showAccelChar_ = value;
    UpdateAccelerator();
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* control) {
    focusControl_ = control;
    // Asks for the opRemove notice on which Notification clears the pointer, so it does not
    // outlive the control.
    if (control)
        FreeNotification(control);
    UpdateAccelerator();
}

void TCustomLabel::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    if (operation == TOperation::opRemove && component == focusControl_) {
        focusControl_ = nullptr;
        UpdateAccelerator();
    }
}

// Alt and the marked letter focus FocusControl anywhere in the label's window.
void TCustomLabel::UpdateAccelerator() {
    // mnemonic gives an empty sequence when the caption marks no letter, which removes the
    // shortcut as well.
    const QKeySequence keys =
        showAccelChar_ && focusControl_ ? QKeySequence::mnemonic(caption_) : QKeySequence();
    if (keys.isEmpty()) {
        delete accelerator_;
        accelerator_ = nullptr;
        return;
    }
    if (!accelerator_) {
        accelerator_ = new QShortcut(this);
        // The target is read when the shortcut fires, so one shortcut serves through later changes
        // of FocusControl.
        QObject::connect(accelerator_, &QShortcut::activated, this, [this] {
            if (focusControl_ && focusControl_->CanFocus())
                focusControl_->SetFocus();
        });
    }
    accelerator_->setKey(keys);
}

void TCustomLabel::Loaded() {
    TCustomControl::Loaded();
    AdjustBounds();
}

void TCustomLabel::FontChanged() {
    TCustomControl::FontChanged();
    AdjustBounds();
    Invalidate();
}

TTextFormats TCustomLabel::DrawTextFlags() const {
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

void TCustomLabel::DoDrawText(TRect& rect, TTextFormats flags) {
    QString text = GetLabelText();
    // An empty caption is measured as a space, so an auto-sized label keeps the height of a line.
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
    // A disabled caption looks engraved: the light copy goes one pixel right and down first, and
    // the dark one must come after it to lie on top.
    TRect engraved = rect.Offset(1, 1);
    canvas.Font()->SetColor(clBtnHighlight);
    canvas.TextRect(engraved, text, flags);
    canvas.Font()->SetColor(clBtnShadow);
    canvas.TextRect(rect, text, flags);
}

void TCustomLabel::AdjustBounds() {
    // Properties still arrive one by one during loading; Loaded does the fitting once they are all
    // set.
    if (!autoSize_ || ComponentState().testFlag(csLoading))
        return;
    TCanvas& canvas = *Canvas();
    canvas.SetFont(*Font());
    // Without word wrap the width is practically unlimited, so the right edge comes from the text
    // alone.
    TRect rect{0, 0, wordWrap_ ? Width() : 0x7FFF, 0};
    DoDrawText(rect, DrawTextFlags() | tfCalcRect);
    SetBounds(Left(), Top(), wordWrap_ ? Width() : rect.Right, rect.Bottom);
}

void TCustomLabel::Paint() {
    TCanvas& canvas = *Canvas();
    if (!transparent_) {
        canvas.Brush()->SetColor(Color());
        canvas.Brush()->SetStyle(bsSolid);
        canvas.FillRect(TRect::FromQRect(ClientRect()));
    }
    canvas.Brush()->SetStyle(bsClear);
    TRect rect = TRect::FromQRect(ClientRect());
    // A text lower down than the top is measured first, as it wraps in the client width.
    if (layout_ != tlTop) {
        TRect measured = rect;
        DoDrawText(measured, DrawTextFlags() | tfCalcRect);
        const int offset = rect.Height() - measured.Height();
        // With a client height of 50 and a text height of 20 the offset is 30: the text starts at
        // 30 for tlBottom and at 15 when centred.
        rect.Top += layout_ == tlBottom ? offset : offset / 2;
    }
    DoDrawText(rect, DrawTextFlags());
}

TLabel::TLabel(TComponent* owner) : TCustomLabel(owner) {
    SetParentColor(true);
}
