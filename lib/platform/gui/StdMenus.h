#pragma once

#include "platform/gui/ShortCuts.h"
#include "platform/gui/TComponent.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace Menus {
Q_NAMESPACE
enum TMenuItemAutoFlag { maAutomatic, maManual, maParent };
Q_ENUM_NS(TMenuItemAutoFlag)
}  // namespace Menus
// Its types and values at global scope, named one by one rather than opening the namespace.
using Menus::TMenuItemAutoFlag;
using enum Menus::TMenuItemAutoFlag;

// One command of a menu, shown through a QAction; items with items of their own open a submenu.
// "-" as caption makes a separator line.
class TMenuItem : public TNonVisualComponent {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(bool AutoCheck READ AutoCheck WRITE SetAutoCheck)
    Q_PROPERTY(bool RadioItem READ RadioItem WRITE SetRadioItem)
    Q_PROPERTY(int GroupIndex READ GroupIndex WRITE SetGroupIndex)
    Q_PROPERTY(int ShortCut READ ShortCut WRITE SetShortCut)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(Menus::TMenuItemAutoFlag AutoHotkeys READ AutoHotkeys WRITE SetAutoHotkeys)
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool Checked() const { return checked_; }
    // Checking a radio item unchecks the radio items of its group beside it.
    void SetChecked(bool value);
    bool AutoCheck() const { return autoCheck_; }
    void SetAutoCheck(bool value);
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool value);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int value) { groupIndex_ = value; }
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut value);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    const QString& Hint() const { return hint_; }
    void SetHint(const QString& hint);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int value) { imageIndex_ = value; }
    TMenuItemAutoFlag AutoHotkeys() const { return autoHotkeys_; }
    void SetAutoHotkeys(TMenuItemAutoFlag value) { autoHotkeys_ = value; }

    int Count() const { return int(items_.size()); }
    TMenuItem* Items(int index) const { return items_[index]; }
    TMenuItem* Parent() const { return parent_; }
    int IndexOf(const TMenuItem* item) const { return int(items_.indexOf(item)); }
    void Add(TMenuItem* item) { Insert(Count(), item); }
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);

    // What choosing the item does: AutoCheck toggles the check mark, then OnClick.
    void Click();
    QAction* Action() const { return action_; }
    // The submenu of an item with items; null before the first item is added.
    QMenu* Menu() const { return menu_.get(); }

    void SetParentComponent(TComponent* parent) override;

    TNotifyEvent OnClick;

private:
    friend class TPopupMenu;
    void SyncAction();
    void TurnSiblingsOff();
    // Shortcuts work while the focus is in a control they are added to.
    const QList<QPointer<QWidget>>& ShortcutHosts() const;
    void AddShortcutsTo(QWidget* host);
    void RemoveShortcutsFrom(QWidget* host);

    QAction* action_;
    std::unique_ptr<QMenu> menu_;
    QList<TMenuItem*> items_;
    TMenuItem* parent_ = nullptr;
    QList<QPointer<QWidget>> shortcutHosts_;  // on the root item of a popup menu
    QString caption_;
    bool checked_ = false;
    bool autoCheck_ = false;
    bool radioItem_ = false;
    int groupIndex_ = 0;
    TShortCut shortCut_ = scNone;
    bool enabled_ = true;
    bool visible_ = true;
    QString hint_;
    int imageIndex_ = -1;
    TMenuItemAutoFlag autoHotkeys_ = maParent;
};

// A menu shown on a right click over a control whose PopupMenu names it, or by Popup. The
// shortcuts of its items work while the focus is in such a control.
class TPopupMenu : public TNonVisualComponent {
    Q_OBJECT
    Q_PROPERTY(bool AutoPopup READ AutoPopup WRITE SetAutoPopup)
public:
    explicit TPopupMenu(TComponent* owner);

    // The root item; the menu's items are its items.
    TMenuItem* Items() const { return items_; }
    bool AutoPopup() const { return autoPopup_; }
    void SetAutoPopup(bool value) { autoPopup_ = value; }
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* component) { popupComponent_ = component; }
    // The menu as Qt shows it.
    QMenu* Menu() const;

    // Runs OnPopup, then shows the menu at a screen position without waiting for a choice.
    void Popup(QPoint screenPos);
    // The controls whose PopupMenu this is.
    void AddShortcutsTo(QWidget* control) { items_->AddShortcutsTo(control); }
    void RemoveShortcutsFrom(QWidget* control) { items_->RemoveShortcutsFrom(control); }

    TNotifyEvent OnPopup;
    // The menu went away, an item chosen or not.
    TNotifyEvent OnClose;

private:
    TMenuItem* items_;
    bool autoPopup_ = true;
    TComponent* popupComponent_ = nullptr;
};
