#include "platform/gui/StdMenus.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

TMenuItem::TMenuItem(TComponent* owner) : TNonVisualComponent(owner), action_(new QAction(this)) {
    RegisterNotifyEvent(QStringLiteral("OnClick"), OnClick);
    action_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(action_, &QAction::triggered, this, [this] {
        Click();
        SyncAction();  // Qt toggled the check mark of a checkable action on its own
    });
    SyncAction();
}

TMenuItem::~TMenuItem() {
    Destroying();
    // Items below may outlive this one; without a parent they will not call Remove on a deleted
    // object later.
    for (TMenuItem* item : items_)
        item->parent_ = nullptr;
    if (parent_)
        parent_->Remove(this);
}

void TMenuItem::SetCaption(const QString& caption) {
    caption_ = caption;
    // A separator with a text draws the text in some styles.
    const bool separator = caption == u"-";
    action_->setSeparator(separator);
    action_->setText(separator ? QString() : caption);
}

void TMenuItem::SetChecked(bool value) {
    checked_ = value;
    if (value && radioItem_)
        TurnSiblingsOff();
    SyncAction();
}

void TMenuItem::TurnSiblingsOff() {
    if (!parent_)
        return;
    for (TMenuItem* sibling : parent_->items_) {
        // Radio items with GroupIndex 1 leave those with GroupIndex 2 alone, even in the same
        // submenu.
        if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_ &&
            sibling->checked_) {
            sibling->checked_ = false;
            sibling->SyncAction();
        }
    }
}

void TMenuItem::SetAutoCheck(bool value) {
    autoCheck_ = value;
    SyncAction();
}

void TMenuItem::SetRadioItem(bool value) {
    radioItem_ = value;
    if (checked_ && value)
        TurnSiblingsOff();
}

void TMenuItem::SetShortCut(TShortCut value) {
    shortCut_ = value;
    action_->setShortcut(ShortCutToKeySequence(value));
}

void TMenuItem::SetEnabled(bool value) {
    enabled_ = value;
    action_->setEnabled(value);
}

void TMenuItem::SetVisible(bool value) {
    visible_ = value;
    action_->setVisible(value);
}

void TMenuItem::SetHint(const QString& hint) {
    hint_ = hint;
    action_->setStatusTip(hint);
    action_->setToolTip(hint);
}

void TMenuItem::SyncAction() {
    // Checkable comes first, since a check mark needs a checkable action. A plain unchecked
    // command stays uncheckable.
    action_->setCheckable(checked_ || autoCheck_);
    action_->setChecked(checked_);
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    if (item->parent_)
        item->parent_->Remove(item);
    if (!menu_) {
        menu_ = std::make_unique<QMenu>();
        action_->setMenu(menu_.get());
    }
    QAction* before = index < Count() ? items_[index]->action_ : nullptr;
    items_.insert(index, item);
    item->parent_ = this;
    menu_->insertAction(before, item->action_);
    for (QWidget* host : ShortcutHosts())
        if (host)
            item->AddShortcutsTo(host);
}

void TMenuItem::Remove(TMenuItem* item) {
    if (!items_.removeOne(item))
        return;
    for (QWidget* host : ShortcutHosts())
        if (host)
            item->RemoveShortcutsFrom(host);
    item->parent_ = nullptr;
    if (menu_)
        menu_->removeAction(item->action_);
}

const QList<QPointer<QWidget>>& TMenuItem::ShortcutHosts() const {
    const TMenuItem* root = this;
    while (root->parent_)
        root = root->parent_;
    return root->shortcutHosts_;
}

void TMenuItem::AddShortcutsTo(QWidget* host) {
    if (!parent_) {
        shortcutHosts_.removeAll(nullptr);  // controls gone since
        shortcutHosts_.append(host);
    }
    host->addAction(action_);
    for (TMenuItem* item : items_)
        item->AddShortcutsTo(host);
}

void TMenuItem::RemoveShortcutsFrom(QWidget* host) {
    if (!parent_)
        shortcutHosts_.removeAll(host);
    host->removeAction(action_);
    for (TMenuItem* item : items_)
        item->RemoveShortcutsFrom(host);
}

void TMenuItem::Click() {
    if (!enabled_)
        return;
    // A radio item stays checked when clicked again; other items toggle.
    if (autoCheck_)
        SetChecked(radioItem_ || !checked_);
    if (OnClick)
        OnClick(this);
}

void TMenuItem::SetParentComponent(TComponent* parent) {
    if (auto* item = dynamic_cast<TMenuItem*>(parent))
        item->Add(this);
    else if (auto* menu = dynamic_cast<TPopupMenu*>(parent))
        menu->Items()->Add(this);
}

TPopupMenu::TPopupMenu(TComponent* owner) : TNonVisualComponent(owner), items_(new TMenuItem(nullptr)) {
    items_->setParent(this);
    // The root item's submenu is the menu itself, so it exists from the start.
    items_->menu_ = std::make_unique<QMenu>();
    QObject::connect(items_->menu_.get(), &QMenu::aboutToHide, this, [this] {
        if (OnClose)
            OnClose(this);
    });
    RegisterNotifyEvent(QStringLiteral("OnPopup"), OnPopup);
    RegisterNotifyEvent(QStringLiteral("OnClose"), OnClose);
}

QMenu* TPopupMenu::Menu() const {
    return items_->Menu();
}

void TPopupMenu::Popup(QPoint screenPos) {
    if (OnPopup)
        OnPopup(this);
    Menu()->popup(screenPos);
}
