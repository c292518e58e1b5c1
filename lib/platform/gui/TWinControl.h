#pragma once

#include "platform/gui/TControl.h"

#include <QList>

// A control that holds other controls: it lays out its aligned children, moves anchored ones
// when it is resized, keeps the tab order and receives keys and focus.
class TWinControl : public TControl {
    Q_OBJECT
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(QObject* Padding READ PaddingObject)
public:
    // Keys are the design's virtual key codes.
    using TKeyEvent = std::function<void(QObject* Sender, int& Key, TShiftState Shift)>;
    using TKeyPressEvent = std::function<void(QObject* Sender, QChar& Key)>;

    explicit TWinControl(TComponent* owner, QWidget* parent = nullptr);

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int value);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool value);
    TMargins* Padding() const { return padding_; }
    QObject* PaddingObject() const { return padding_; }

    // The child controls in the order they were inserted.
    QList<TControl*> Controls() const;
    int ControlCount() const { return int(Controls().size()); }

    void ControlInserted(TControl* control);
    // Lays the aligned children out again, unless that is held off (while loading).
    void RequestAlignControls();
    void DisableAlign() { ++alignLock_; }
    void EnableAlign();

    bool CanFocus() const;
    void SetFocus();
    bool Focused() const;

    void Loaded() override;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

protected:
    // The area aligned children share: the client rectangle without the padding.
    virtual QRect AlignRect() const;
    virtual void AlignControls(QRect rect);
    void UpdateTabOrder();

    virtual void KeyDown(int& key, TShiftState shift);
    virtual void KeyUp(int& key, TShiftState shift);
    virtual void KeyPress(QChar& key);
    virtual void DoEnter();
    virtual void DoExit();

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void SizeChanged(QSize old) override;

private:
    void ApplyAnchors(int dw, int dh);

    int tabOrder_ = -1;
    bool tabStop_ = false;
    TMargins* padding_;
    int alignLock_ = 0;
    bool aligning_ = false;
};
