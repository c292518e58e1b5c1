#pragma once

#include <QFlags>
#include <QHash>
#include <QMetaMethod>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class TComponent;

enum class TOperation { opInsert, opRemove };

enum TComponentStateFlag {
    csLoading = 0x01,
    csReading = 0x02,
    csDesigning = 0x04,
    csDestroying = 0x08,
    csInline = 0x10,
};
Q_DECLARE_FLAGS(TComponentState, TComponentStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TComponentState)

// An event with only a sender.
using TNotifyEvent = std::function<void(QObject* Sender)>;

// Binds an event of a component to a method of another object (a form's handler named in a
// form description); false when the method does not fit the event.
using TEventBinder = std::function<bool(QObject* target, const QMetaMethod& method)>;

// The component model, mixed into QObject-based classes. The Owner is a non-owning registry used
// for names, lookups and notifications; memory follows Qt's parent tree, except that an owner
// that is destroyed first destroys the components it still owns, last to first.
class TComponent {
public:
    explicit TComponent(TComponent* owner);
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    virtual ~TComponent();

    // The QObject this component is.
    virtual QObject* AsObject() = 0;
    const QObject* AsObject() const { return const_cast<TComponent*>(this)->AsObject(); }

    TComponent* Owner() const { return owner_; }
    const QString& Name() const { return name_; }
    // Throws Exception when the owner already has a component of that name.
    void SetName(const QString& name);

    int ComponentCount() const { return int(components_.size()); }
    TComponent* Components(int index) const { return components_[size_t(index)]; }
    int ComponentIndex() const;
    // Case-insensitive lookup among the owned components.
    TComponent* FindComponent(QStringView name) const;

    TComponentState ComponentState() const { return state_; }
    void SetDesigning(bool designing);
    bool IsSubComponent() const { return subComponent_; }
    void SetSubComponent(bool value) { subComponent_ = value; }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // Asks to be told (through Notification) when other is destroyed, and tells other the same.
    void FreeNotification(TComponent* other);
    void RemoveFreeNotification(TComponent* other);

    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    // Destroys the owned components, last to first.
    void DestroyComponents();

    // Called once a form description has been read into the component.
    virtual void Loaded();
    void SetLoading() { state_ |= csLoading; }
    // A component is being removed (opRemove) or inserted; the default forwards the news to
    // every owned component, so references to it can be cleared.
    virtual void Notification(TComponent* component, TOperation operation);
    // A form description nests this non-visual component inside parent (a menu item in its
    // menu); controls get their parent through SetParent instead.
    virtual void SetParentComponent(TComponent* parent) { (void)parent; }

    // Events a form description may name, bound by name to methods of the form.
    bool BindEvent(const QString& event, QObject* target, const QMetaMethod& method);
    bool HasEvent(const QString& event) const;

    // The component or null, when object is one.
    static TComponent* From(QObject* object);

protected:
    void RegisterEvent(const QString& name, TEventBinder binder);
    // An event with only a sender: the handler is a method taking (QObject*).
    void RegisterNotifyEvent(const QString& name, TNotifyEvent& event);
    // Sets csDestroying; call first in a destructor that still has work that depends on it.
    void Destroying() { state_ |= csDestroying; }

private:
    void ReleaseLinks();

    TComponent* owner_ = nullptr;
    QString name_;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;
    QHash<QString, TEventBinder> events_;
    TComponentState state_;
    bool subComponent_ = false;
    int tag_ = 0;
};

// Base of non-visual components: a QObject owned, in Qt's sense, by its owner.
class TNonVisualComponent : public QObject, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
public:
    explicit TNonVisualComponent(TComponent* owner);
    ~TNonVisualComponent() override;
    QObject* AsObject() override { return this; }
};
