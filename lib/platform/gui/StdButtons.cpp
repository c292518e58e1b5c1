#include "platform/gui/StdButtons.h"

#include "platform/gui/TForm.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

TForm* GetParentForm(const QWidget* control) {
    for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* form = dynamic_cast<TForm*>(w))
            return form;
    return nullptr;
}

TButtonControl::TButtonControl(TComponent* owner, QAbstractButton* button)
    : TWrappedControl(owner, button, QPalette::Window) {
    SetTabStop(true);
}

QAbstractButton* TButtonControl::Button() const {
    return static_cast<QAbstractButton*>(Widget());
}

QString TButtonControl::Caption() const {
    return Button()->text();
}

void TButtonControl::SetCaption(const QString& caption) {
    Button()->setText(caption);
}

TButton::TButton(TComponent* owner) : TButtonControl(owner, new QPushButton) {
    PushButton()->setAutoDefault(false);
    QObject::connect(PushButton(), &QPushButton::clicked, this, [this] { Click(); });
}

QPushButton* TButton::PushButton() const {
    return static_cast<QPushButton*>(Widget());
}

bool TButton::Default() const {
    return PushButton()->isDefault();
}

void TButton::SetDefault(bool value) {
    PushButton()->setDefault(value);
}

void TButton::SetCancel(bool value) {
    if (value == Cancel())
        return;
    if (value) {
        cancelShortcut_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        cancelShortcut_->setContext(Qt::WindowShortcut);
        QObject::connect(cancelShortcut_, &QShortcut::activated, this, [this] {
            if (isVisible() && isEnabled())
                Click();
        });
    } else {
        delete cancelShortcut_;
        cancelShortcut_ = nullptr;
    }
}

void TButton::Click() {
    if (modalResult_ != mrNone) {
        if (TForm* form = GetParentForm(this))
            form->SetModalResult(modalResult_);
    }
    TButtonControl::Click();
}

namespace {

// Qt's three-state box cycles unchecked, grayed, checked, as the design's does; a grayed state
// set from code must show even when clicks leave it out.
class CheckBoxWidget : public QCheckBox {
public:
    explicit CheckBoxWidget(const bool& allowGrayed) : allowGrayed_(allowGrayed) { setTristate(true); }

protected:
    void nextCheckState() override {
        switch (checkState()) {
        case Qt::Unchecked: setCheckState(allowGrayed_ ? Qt::PartiallyChecked : Qt::Checked); break;
        case Qt::Checked: setCheckState(Qt::Unchecked); break;
        default: setCheckState(Qt::Checked); break;
        }
    }

private:
    const bool& allowGrayed_;
};

// Alone in its wrapper, a Qt radio button would uncheck on a click; exclusion is the
// wrapper's business.
class RadioButtonWidget : public QRadioButton {
public:
    RadioButtonWidget() { setAutoExclusive(false); }

protected:
    void nextCheckState() override { setChecked(true); }
};

}  // namespace

TCheckBox::TCheckBox(TComponent* owner) : TButtonControl(owner, new CheckBoxWidget(allowGrayed_)) {
    QObject::connect(CheckBox(), &QCheckBox::stateChanged, this, [this] {
        if (!ComponentState().testFlag(csLoading))
            Click();
    });
}

QCheckBox* TCheckBox::CheckBox() const {
    return static_cast<QCheckBox*>(Widget());
}

TCheckBoxState TCheckBox::State() const {
    switch (CheckBox()->checkState()) {
    case Qt::Checked: return cbChecked;
    case Qt::PartiallyChecked: return cbGrayed;
    default: return cbUnchecked;
    }
}

void TCheckBox::SetState(TCheckBoxState value) {
    static constexpr Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    CheckBox()->setCheckState(states[value]);
}

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner, new RadioButtonWidget) {
    QObject::connect(RadioButton(), &QRadioButton::toggled, this, [this](bool checked) {
        if (!checked)
            return;
        TurnSiblingsOff();
        if (!ComponentState().testFlag(csLoading))
            Click();
    });
}

QRadioButton* TRadioButton::RadioButton() const {
    return static_cast<QRadioButton*>(Widget());
}

bool TRadioButton::Checked() const {
    return RadioButton()->isChecked();
}

void TRadioButton::SetChecked(bool value) {
    RadioButton()->setChecked(value);
}

void TRadioButton::TurnSiblingsOff() {
    const TWinControl* parent = Parent();
    if (!parent)
        return;
    for (TControl* sibling : parent->Controls())
        if (auto* radio = dynamic_cast<TRadioButton*>(sibling); radio && radio != this)
            radio->SetChecked(false);
}
