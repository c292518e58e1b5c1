/*
 * Builds a one-line edit on QLineEdit, over a base that sets up the colour, the tab stop and
 * OnChange. Text and selection live in the QLineEdit, and its textChanged signal is what leads to
 * Change. Letter case is enforced on two paths that must agree: a validator for typed text and
 * Cased for text set by code.
 */
#include "platform/gui/StdEdit.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// Changes typed text to one case before the edit takes it, so OnChange sees it once.
class CaseValidator : public QValidator {
public:
    CaseValidator(TEditCharCase charCase, QObject* parent) : QValidator(parent), charCase_(charCase) {}
    State validate(QString& input, int&) const override {
        // Whatever is not ecUpperCase is lowered here, so SetCharCase must not create a validator
        // for ecNormal.
        input = charCase_ == ecUpperCase ? input.toUpper() : input.toLower();
        return Acceptable;
    }

private:
    TEditCharCase charCase_;
};

}  // namespace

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
    // Without a selection selectionStart is -1, so the cursor position stands in.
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
    // 32767 is QLineEdit's default limit; a value of 0 or less brings it back.
    LineEdit()->setMaxLength(value > 0 ? value : 32767);
}

void TEdit::SetPasswordChar(const QString& value) {
    passwordChar_ = value.left(1);
    LineEdit()->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}

void TEdit::SetCharCase(TEditCharCase value) {
    charCase_ = value;
    // setValidator does not delete the validator it replaces, so that is done here; the new one is
    // owned by the line edit.
    delete LineEdit()->validator();
    LineEdit()->setValidator(value == ecNormal ? nullptr : new CaseValidator(value, LineEdit()));
    // Recases the text already present: "Ab" becomes "AB" for ecUpperCase, which raises OnChange.
    SetText(Text());
}

QString TEdit::TextHint() const {
    return LineEdit()->placeholderText();
}

void TEdit::SetTextHint(const QString& value) {
    LineEdit()->setPlaceholderText(value);
}
