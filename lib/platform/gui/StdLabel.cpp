#include "platform/gui/StdLabel.h"

#include <QFontMetrics>
#include <QLabel>

QString StripAccelChars(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (++i >= text.size())
                break;
        }
        result.append(text[i]);
    }
    return result;
}

TLabel::TLabel(TComponent* owner) : TWrappedControl(owner, new QLabel, QPalette::Window) {
    Label()->setTextFormat(Qt::PlainText);
    SetParentColor(true);
    UpdateAlignment();
}

QLabel* TLabel::Label() const {
    return static_cast<QLabel*>(Widget());
}

QString TLabel::DisplayText() const {
    return showAccelChar_ ? StripAccelChars(caption_) : caption_;
}

void TLabel::SetCaption(const QString& caption) {
    caption_ = caption;
    UpdateText();
}

void TLabel::SetAlignment(TAlignment value) {
    alignment_ = value;
    UpdateAlignment();
}

void TLabel::SetLayout(TTextLayout value) {
    layout_ = value;
    UpdateAlignment();
}

void TLabel::SetAutoSize(bool value) {
    autoSize_ = value;
    AdjustBounds();
}

void TLabel::SetWordWrap(bool value) {
    wordWrap_ = value;
    Label()->setWordWrap(value);
    AdjustBounds();
}

void TLabel::SetTransparent(bool value) {
    transparent_ = value;
    ColorChanged();
}

void TLabel::SetShowAccelChar(bool value) {
    showAccelChar_ = value;
    UpdateText();
}

void TLabel::SetFocusControl(TWinControl* control) {
    focusControl_ = control;
    if (control)
        FreeNotification(control);
    UpdateText();
}

void TLabel::Notification(TComponent* component, TOperation operation) {
    TWrappedControl::Notification(component, operation);
    if (operation == TOperation::opRemove && component == focusControl_) {
        focusControl_ = nullptr;
        UpdateText();
    }
}

// QLabel turns "&" into a mnemonic only when it has a buddy; then the raw caption is what it needs.
void TLabel::UpdateText() {
    const bool mnemonic = showAccelChar_ && focusControl_;
    Label()->setTextFormat(Qt::PlainText);
    Label()->setBuddy(mnemonic ? focusControl_ : nullptr);
    Label()->setText(mnemonic ? caption_ : DisplayText());
    AdjustBounds();
}

void TLabel::UpdateAlignment() {
    Qt::Alignment flags;
    switch (alignment_) {
    case taLeftJustify: flags = Qt::AlignLeft; break;
    case taRightJustify: flags = Qt::AlignRight; break;
    case taCenter: flags = Qt::AlignHCenter; break;
    }
    switch (layout_) {
    case tlTop: flags |= Qt::AlignTop; break;
    case tlCenter: flags |= Qt::AlignVCenter; break;
    case tlBottom: flags |= Qt::AlignBottom; break;
    }
    Label()->setAlignment(flags);
}

// A word-wrapped label keeps its width and grows in height; any other fits the text both ways.
void TLabel::AdjustBounds() {
    if (!autoSize_ || ComponentState().testFlag(csLoading))
        return;
    const QFontMetrics metrics(Font()->ToQFont());
    const QString text = DisplayText().isEmpty() ? QStringLiteral(" ") : DisplayText();
    if (wordWrap_) {
        const QRect r = metrics.boundingRect(QRect(0, 0, Width(), 0x7FFF), Qt::TextWordWrap, text);
        SetBounds(Left(), Top(), Width(), r.height());
    } else {
        const QRect r = metrics.boundingRect(QRect(0, 0, 0x7FFF, 0x7FFF), 0, text);
        SetBounds(Left(), Top(), r.width(), r.height());
    }
}

void TLabel::Loaded() {
    TWrappedControl::Loaded();
    AdjustBounds();
}

void TLabel::FontChanged() {
    TWrappedControl::FontChanged();
    AdjustBounds();
}

void TLabel::ColorChanged() {
    TWrappedControl::ColorChanged();
    setAutoFillBackground(!transparent_);
    Label()->setAutoFillBackground(!transparent_);
}
