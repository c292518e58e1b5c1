/*
 * Links a control to its popup menu and lets one inner Qt widget act as the whole control.
 * TStdControl holds the menu pointer and clears it when the menu is removed. TWrappedControl
 * passes font, colour and size down to the widget, and an event filter lets it see the widget's
 * key and focus events before the widget does.
 */
#include "platform/gui/StdControlBase.h"

#include "platform/gui/KeyCodes.h"
#include "platform/gui/StdMenus.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

TStdControl::TStdControl(TComponent* owner, QWidget* parent) : TWinControl(owner, parent) {}

void TStdControl::SetPopupMenu(TPopupMenu* menu) {
    if (menu == popupMenu_)
        return;
    // The old menu's shortcuts must go while popupMenu_ still points to it.
    if (popupMenu_)
        popupMenu_->RemoveShortcutsFrom(this);
    popupMenu_ = menu;
    if (menu) {
        // Asks for the opRemove call in which Notification clears popupMenu_, so the pointer does
        // not outlive the menu.
        FreeNotification(menu);
        menu->AddShortcutsTo(this);
    }
    PopupMenuChanged();
}

QObject* TStdControl::PopupMenuObject() const {
    return popupMenu_;
}

void TStdControl::SetPopupMenuObject(QObject* menu) {
    // An object that is no TPopupMenu casts to null, which takes the current menu away.
    SetPopupMenu(qobject_cast<TPopupMenu*>(menu));
}

void TStdControl::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation == TOperation::opRemove && component == popupMenu_) {
        popupMenu_ = nullptr;
        PopupMenuChanged();
    }
}

void TStdControl::contextMenuEvent(QContextMenuEvent* event) {
    if (!popupMenu_) {
        TWinControl::contextMenuEvent(event);
        return;
    }
    popupMenu_->SetPopupComponent(this);
    popupMenu_->Popup(event->globalPos());
    event->accept();
}

TWrappedControl::TWrappedControl(TComponent* owner, QWidget* widget, QPalette::ColorRole colorRole)
    : TStdControl(owner), widget_(widget), colorRole_(colorRole) {
    widget_->setParent(this);
    widget_->setGeometry(rect());
    setFocusProxy(widget_);
    widget_->installEventFilter(this);
}

void TWrappedControl::FontChanged() {
    TStdControl::FontChanged();
    widget_->setFont(Font()->ToQFont());
    QPalette p = widget_->palette();
    SetTextColors(p, ToQColor(Font()->Color()));
    widget_->setPalette(p);
}

void TWrappedControl::ColorChanged() {
    TStdControl::ColorChanged();
    QPalette p = widget_->palette();
    p.setColor(colorRole_, ToQColor(Color()));
    widget_->setPalette(p);
}

void TWrappedControl::SizeChanged(QSize old) {
    widget_->setGeometry(rect());
    TStdControl::SizeChanged(old);
}

void TWrappedControl::PopupMenuChanged() {
    // NoContextMenu makes Qt leave the right click to the widget's parent, which is this control,
    // so contextMenuEvent can open the popup menu.
    widget_->setContextMenuPolicy(PopupMenu() ? Qt::NoContextMenu : Qt::DefaultContextMenu);
}

bool TWrappedControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_)
        return TStdControl::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Keys without a virtual key code still reach the widget.
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int code = KeyCodeFromQt(*keyEvent);
        int key = code;
        KeyDown(key, ShiftStateFromQt(keyEvent->modifiers()));
        // A key without a code starts out as 0, so code is tested too: 13 turned to 0 by a handler
        // stops here, while a 0 that was 0 from the start goes on. Stopping here skips KeyPress as
        // well.
        if (code != 0 && key == 0)
            return true;
        if (QChar c = KeyCharFromQt(*keyEvent); !c.isNull()) {
            KeyPress(c);
            if (c.isNull())
                return true;
        }
        return false;
    }
    case QEvent::KeyRelease: {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int code = KeyCodeFromQt(*keyEvent);
        int key = code;
        KeyUp(key, ShiftStateFromQt(keyEvent->modifiers()));
        return code != 0 && key == 0;
    }
    // Focus events are only observed; returning false lets the widget handle them as usual.
    case QEvent::FocusIn: DoEnter(); return false;
    case QEvent::FocusOut: DoExit(); return false;
    default: return false;
    }
}
