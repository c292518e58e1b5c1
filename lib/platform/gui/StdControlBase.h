#pragma once

#include "platform/gui/TWinControl.h"

#include <QPalette>

class TPopupMenu;

// A standard windowed control: it shows its popup menu on a right click, and the menu's
// shortcuts work while the focus is in the control.
class TStdControl : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QObject* PopupMenu READ PopupMenuObject WRITE SetPopupMenuObject)
public:
    explicit TStdControl(TComponent* owner, QWidget* parent = nullptr);

    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu);
    QObject* PopupMenuObject() const;
    void SetPopupMenuObject(QObject* menu);

    void Notification(TComponent* component, TOperation operation) override;

protected:
    // A wrapped Qt widget has its own context menu, which gives way to the popup menu.
    virtual void PopupMenuChanged() {}
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TPopupMenu* popupMenu_ = nullptr;
};

// A control made of one Qt widget that fills it, takes its focus and shows its font and colour.
// Keys and focus changes of the widget reach the control's KeyDown, KeyPress, DoEnter and DoExit
// first; a key that a handler sets to 0 never reaches the widget.
class TWrappedControl : public TStdControl {
    Q_OBJECT
public:
    // colorRole: the palette role the widget fills its background with.
    TWrappedControl(TComponent* owner, QWidget* widget, QPalette::ColorRole colorRole);

    QWidget* Widget() const { return widget_; }

protected:
    void FontChanged() override;
    void ColorChanged() override;
    void SizeChanged(QSize old) override;
    void PopupMenuChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* widget_;
    QPalette::ColorRole colorRole_;
};
