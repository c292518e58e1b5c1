#include "StdEdit.h"

#include <QLineEdit>

TCustomEdit::TCustomEdit(TComponent* owner, QWidget* widget)
    : TWrappedControl(owner, widget, QPalette::Base) {
    RegisterNotifyEvent(QStringLiteral("OnChange"), OnChange);
    SetTabStop(true);
    SetColor(clWindow);
}

void TCustomEdit::Change() {
    if (OnChange)
        OnChange(this);
}

TEdit::TEdit(TComponent* owner) : TCustomEdit(owner, new QLineEdit) {
    QObject::connect(LineEdit(), &QLineEdit::textChanged, this, [this] { Change(); });
    QObject::connect(LineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString cased = Cased(text);
        if (cased == text)
            return;
        const int cursor = LineEdit()->cursorPosition();
        LineEdit()->setText(cased);
        LineEdit()->setCursorPosition(cursor);
    });
}

QLineEdit* TEdit::LineEdit() const {
    return static_cast<QLineEdit*>(Widget());
}

QString TEdit::Cased(const QString& text) const {
    switch (charCase_) {
    case ecUpperCase: return text.toUpper();
    case ecLowerCase: return text.toLower();
    default: return text;
    }
}

QString TEdit::Text() const {
    return LineEdit()->text();
}

void TEdit::SetText(const QString& text) {
    LineEdit()->setText(Cased(text));
}

bool TEdit::ReadOnly() const {
    return LineEdit()->isReadOnly();
}

void TEdit::SetReadOnly(bool value) {
    LineEdit()->setReadOnly(value);
}

int TEdit::SelStart() const {
    return LineEdit()->hasSelectedText() ? LineEdit()->selectionStart() : LineEdit()->cursorPosition();
}

int TEdit::SelLength() const {
    return LineEdit()->selectionLength();
}

void TEdit::Select(int start, int length) {
    LineEdit()->setSelection(start, length);
}

void TEdit::SetMaxLength(int value) {
    maxLength_ = value;
    LineEdit()->setMaxLength(value > 0 ? value : 32767);
}

void TEdit::SetPasswordChar(const QString& value) {
    passwordChar_ = value.left(1);
    LineEdit()->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}

void TEdit::SetCharCase(TEditCharCase value) {
    charCase_ = value;
    SetText(Text());
}

QString TEdit::TextHint() const {
    return LineEdit()->placeholderText();
}

void TEdit::SetTextHint(const QString& value) {
    LineEdit()->setPlaceholderText(value);
}
