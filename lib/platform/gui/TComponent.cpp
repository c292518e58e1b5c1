/*
 * Keeps a tree of named components in which each owner destroys what it owns. Beside the tree,
 * components can be linked in pairs so that either one hears when the other goes away. Insertion
 * and removal are announced through Notification, which passes down the owner's whole subtree.
 * Events are registered under a name with a binder that later connects them to a method of some
 * target object.
 */
#include "platform/gui/TComponent.h"

#include "platform/core/Exception.h"

#include <algorithm>

namespace {

void Erase(std::vector<TComponent*>& list, TComponent* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

// The owner announces the insertion while this object is still under construction, so receivers
// must not rely on its derived part yet.
TComponent::TComponent(TComponent* owner) {
    if (owner)
        owner->InsertComponent(this);
}

TComponent::~TComponent() {
    Destroying();
    ReleaseLinks();
}

// What every destructor of a component must undo: its owned components, the components that
// asked to hear of its end, and its place in the owner's list.
void TComponent::ReleaseLinks() {
    DestroyComponents();
    // The list is moved away first because Notification calls RemoveFreeNotification, which would
    // change it during the loop.
    const std::vector<TComponent*> listeners = std::move(freeNotifies_);
    freeNotifies_.clear();
    for (TComponent* listener : listeners) {
        Erase(listener->freeNotifies_, this);
        listener->Notification(this, TOperation::opRemove);
    }
    if (owner_)
        owner_->RemoveComponent(this);
}

void TComponent::SetName(const QString& name) {
    if (name == name_)
        return;
    if (owner_ && !name.isEmpty()) {
        const TComponent* existing = owner_->FindComponent(name);
        // Names are matched without regard to case, so the component may find itself; this lets
        // "button1" be renamed to "Button1".
        if (existing && existing != this)
            throw Exception(QStringLiteral("A component named %1 already exists").arg(name));
    }
    name_ = name;
    AsObject()->setObjectName(name);
}

int TComponent::ComponentIndex() const {
    if (!owner_)
        return -1;
    const auto& siblings = owner_->components_;
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

TComponent* TComponent::FindComponent(QStringView name) const {
    if (name.isEmpty())
        return nullptr;
    for (TComponent* component : components_)
        if (QStringView(component->name_).compare(name, Qt::CaseInsensitive) == 0)
            return component;
    return nullptr;
}

// Reaches the components owned at this moment; InsertComponent does not pass the flag on to later
// ones.
void TComponent::SetDesigning(bool designing) {
    state_.setFlag(csDesigning, designing);
    for (TComponent* component : components_)
        component->SetDesigning(designing);
}

// The link is entered on both sides so that whichever component ends first can remove itself from
// the other's list. Repeated calls add no second entry, so one end gives one notification per
// list.
void TComponent::FreeNotification(TComponent* other) {
    if (!other || other == this)
        return;
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), other) == freeNotifies_.end())
        freeNotifies_.push_back(other);
    if (std::find(other->freeNotifies_.begin(), other->freeNotifies_.end(), this) ==
        other->freeNotifies_.end())
        other->freeNotifies_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* other) {
    if (!other)
        return;
    Erase(freeNotifies_, other);
    Erase(other->freeNotifies_, this);
}

void TComponent::InsertComponent(TComponent* component) {
    // Inserting a component into the owner it already has moves it to the end of the list.
    if (component->owner_)
        component->owner_->RemoveComponent(component);
    if (!component->name_.isEmpty() && FindComponent(component->name_))
        throw Exception(QStringLiteral("A component named %1 already exists").arg(component->name_));
    components_.push_back(component);
    component->owner_ = this;
    Notification(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    // Sent while the component is still listed and has its owner, so receivers can still look it
    // up.
    Notification(component, TOperation::opRemove);
    Erase(components_, component);
    component->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
    // The list is read anew each round, since destroying one component may remove others as well.
    while (!components_.empty()) {
        TComponent* last = components_.back();
        // Its destructor removes it from this list.
        delete last->AsObject();
        if (!components_.empty() && components_.back() == last)
            RemoveComponent(last);
    }
}

void TComponent::Loaded() {
    state_.setFlag(csLoading, false);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
    if (operation == TOperation::opRemove)
        RemoveFreeNotification(component);
    // Runs from the last index to 0. A handler may remove components meanwhile, so the index is
    // checked against the current size before use.
    for (size_t i = components_.size(); i-- > 0;)
        if (i < components_.size())
            components_[i]->Notification(component, operation);
}

void TComponent::RegisterEvent(const QString& name, TEventBinder binder) {
    events_.insert(name.toLower(), std::move(binder));
}

void TComponent::RegisterNotifyEvent(const QString& name, TNotifyEvent& event) {
    // The binder keeps a reference to the event, so the event variable must live as long as the
    // registration.
    RegisterEvent(name, [&event](QObject* target, const QMetaMethod& method) {
        // Only a method with exactly one QObject* parameter is accepted; otherwise the event keeps
        // its former handler.
        if (method.parameterCount() != 1 || method.parameterType(0) != QMetaType::QObjectStar)
            return false;
        // The target is held as a plain pointer and must still exist whenever the event fires. The
        // direct call finishes before the event returns.
        event = [target, method](QObject* sender) {
            method.invoke(target, Qt::DirectConnection, Q_ARG(QObject*, sender));
        };
        return true;
    });
}

// False means either an unknown event or a method the binder refused; HasEvent tells the two
// apart.
bool TComponent::BindEvent(const QString& event, QObject* target, const QMetaMethod& method) {
    const auto it = events_.constFind(event.toLower());
    return it != events_.constEnd() && (*it)(target, method);
}

bool TComponent::HasEvent(const QString& event) const {
    return events_.contains(event.toLower());
}

TComponent* TComponent::From(QObject* object) {
    // TComponent is not a base of QObject, so this needs a run-time cast; null or an object of
    // another kind gives null.
    return dynamic_cast<TComponent*>(object);
}

// The owner serves twice, as Qt parent and as component owner; without one the object has neither.
TNonVisualComponent::TNonVisualComponent(TComponent* owner)
    : QObject(owner ? owner->AsObject() : nullptr), TComponent(owner) {}

TNonVisualComponent::~TNonVisualComponent() = default;
