#pragma once

#include "platform/gui/ModalResults.h"
#include "platform/gui/StdControlBase.h"
#include "platform/gui/StdCtrlTypes.h"

class QAbstractButton;
class QImage;
class QCheckBox;
class QPushButton;
class QRadioButton;
class QShortcut;
class TForm;

// The form a control sits on, or null.
TForm* GetParentForm(const QWidget* control);

// What push buttons, check boxes and radio buttons share: a caption where "&x" marks the
// accelerator x and "&&" shows one "&".
class TButtonControl : public TWrappedControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
public:
    TButtonControl(TComponent* owner, QAbstractButton* button);

    QString Caption() const;
    void SetCaption(const QString& caption);

protected:
    QAbstractButton* Button() const;
};

// A push button. Clicking one with a ModalResult sets that result on its form; a Cancel button
// is also clicked by Escape anywhere in its window. With WordWrap a caption too long for one line
// breaks between words; with an image, ImageMargin places it that far from the left edge and the
// caption in the room right of it.
class TButton : public TButtonControl {
    Q_OBJECT
    Q_PROPERTY(bool Default READ Default WRITE SetDefault)
    Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
public:
    explicit TButton(TComponent* owner);

    bool Default() const;
    void SetDefault(bool value);
    bool Cancel() const { return cancelShortcut_ != nullptr; }
    void SetCancel(bool value);
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult value) { modalResult_ = value; }
    bool WordWrap() const;
    void SetWordWrap(bool value);
    // An empty image takes the picture away.
    void SetImage(const QImage& image);
    int ImageMargin() const;
    void SetImageMargin(int value);

    // As if the user clicked it.
    void Click() override;

private:
    QPushButton* PushButton() const;

    QShortcut* cancelShortcut_ = nullptr;
    TModalResult modalResult_ = mrNone;
};

// A check box with two or, with AllowGrayed, three states that a click cycles through
// (unchecked, grayed, checked). OnClick fires on every change of the state, set or clicked.
class TCheckBox : public TButtonControl {
    Q_OBJECT
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(StdCtrls::TCheckBoxState State READ State WRITE SetState)
    Q_PROPERTY(bool AllowGrayed READ AllowGrayed WRITE SetAllowGrayed)
public:
    explicit TCheckBox(TComponent* owner);

    bool Checked() const { return State() == cbChecked; }
    void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const;
    void SetState(TCheckBoxState value);
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool value) { allowGrayed_ = value; }

private:
    QCheckBox* CheckBox() const;

    bool allowGrayed_ = false;
};

// A radio button; checking one unchecks the radio buttons beside it in the same parent.
// OnClick fires when it becomes checked.
class TRadioButton : public TButtonControl {
    Q_OBJECT
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
public:
    explicit TRadioButton(TComponent* owner);

    bool Checked() const;
    void SetChecked(bool value);

private:
    QRadioButton* RadioButton() const;
    void TurnSiblingsOff();
};
