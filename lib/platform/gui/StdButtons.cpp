#include "platform/gui/StdButtons.h"

#include "platform/gui/TForm.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

// The search starts at the parent, so a form passed in does not find itself. A null control gives
// null.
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

namespace {

// Qt's push button draws its caption on one line, icon and text centred together; a wrapped
// caption or an image at a margin is drawn here over the button's own bevel.
class PushButtonWidget : public QPushButton {
public:
    bool wordWrap = false;
    int imageMargin = -1;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!wordWrap && imageMargin < 0) {
            QPushButton::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        const QIcon image = option.icon;
        option.text.clear();
        option.icon = QIcon();
        painter.drawControl(QStyle::CE_PushButton, option);
        QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        if (!image.isNull()) {
            const QSize size = iconSize();
            const int left = imageMargin >= 0 ? imageMargin : room.left();
            const QRect place(left, (height() - size.height()) / 2, size.width(), size.height());
            painter.drawPixmap(place, image.pixmap(size, isEnabled() ? QIcon::Normal : QIcon::Disabled));
            room.setLeft(place.right() + 1 + std::max(imageMargin, 0));
        }
        int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (wordWrap)
            flags |= Qt::TextWordWrap;
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(room, flags, caption);
    }
};

}  // namespace

TButton::TButton(TComponent* owner) : TButtonControl(owner, new PushButtonWidget) {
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

bool TButton::WordWrap() const {
    return static_cast<PushButtonWidget*>(PushButton())->wordWrap;
}

void TButton::SetWordWrap(bool value) {
    static_cast<PushButtonWidget*>(PushButton())->wordWrap = value;
    PushButton()->update();
}

void TButton::SetImage(const QImage& image) {
    PushButton()->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    if (!image.isNull())
        PushButton()->setIconSize(image.size());
}

int TButton::ImageMargin() const {
    return static_cast<PushButtonWidget*>(PushButton())->imageMargin;
}

void TButton::SetImageMargin(int value) {
    static_cast<PushButtonWidget*>(PushButton())->imageMargin = value;
    PushButton()->update();
}

void TButton::SetCancel(bool value) {
    // Without this check, setting true twice would create a second Escape shortcut and lose track
    // of the first.
    if (value == Cancel())
        return;
    if (value) {
        cancelShortcut_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        cancelShortcut_->setContext(Qt::WindowShortcut);
        QObject::connect(cancelShortcut_, &QShortcut::activated, this, [this] {
            // The shortcut belongs to the wrapper, so Escape has to be ignored here while the
            // button is hidden or disabled.
            if (isVisible() && isEnabled())
                Click();
        });
    } else {
        delete cancelShortcut_;
        cancelShortcut_ = nullptr;
    }
}

void TButton::Click() {
    // The result is on the form before the base class handles the click, so code run from there
    // can still read or replace it. mrNone leaves the form's result alone.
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
        // With allowGrayed_ false, clicks go unchecked, checked, unchecked; a grayed box set from
        // code becomes checked on the next click.
        case Qt::Unchecked: setCheckState(allowGrayed_ ? Qt::PartiallyChecked : Qt::Checked); break;
        case Qt::Checked: setCheckState(Qt::Unchecked); break;
        default: setCheckState(Qt::Checked); break;
        }
    }

private:
    // A reference, so a later SetAllowGrayed takes effect at the next click.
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

// allowGrayed_ is not initialised yet at this point; the widget's constructor may bind the
// reference but must not read it.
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
    // Indexed by the enum value, so the order must follow TCheckBoxState.
    static constexpr Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    CheckBox()->setCheckState(states[value]);
}

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner, new RadioButtonWidget) {
    QObject::connect(RadioButton(), &QRadioButton::toggled, this, [this](bool checked) {
        if (!checked)
            return;
        // Siblings go off before Click(), so a handler sees one checked button. Their own
        // toggled(false) ends at the test above, which stops any recursion. This also happens
        // during loading, when Click() is held back.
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
