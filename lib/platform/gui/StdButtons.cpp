#include "StdButtons.h"

#include "TForm.h"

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

TCheckBox::TCheckBox(TComponent* owner) : TButtonControl(owner, new QCheckBox) {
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
    // Setting the grayed state turns on Qt's three-state cycle; clicks follow AllowGrayed.
    CheckBox()->setTristate(allowGrayed_);
}

void TCheckBox::SetAllowGrayed(bool value) {
    allowGrayed_ = value;
    CheckBox()->setTristate(value);
}

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner, new QRadioButton) {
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

// Each Qt radio button is alone in its wrapper, where auto-exclusion keeps a click from
// unchecking it but would also refuse an uncheck from code.
void TRadioButton::SetChecked(bool value) {
    if (value) {
        RadioButton()->setChecked(true);
        return;
    }
    RadioButton()->setAutoExclusive(false);
    RadioButton()->setChecked(false);
    RadioButton()->setAutoExclusive(true);
}

void TRadioButton::TurnSiblingsOff() {
    const TWinControl* parent = Parent();
    if (!parent)
        return;
    for (TControl* sibling : parent->Controls())
        if (auto* radio = dynamic_cast<TRadioButton*>(sibling); radio && radio != this)
            radio->SetChecked(false);
}
