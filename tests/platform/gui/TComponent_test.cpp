/*
 * Exercises ownership, naming and removal notices of components through Probe, which journals its
 * own destruction and clears its watched pointer when that component goes. An owner destroys what
 * it still owns, and a component deleted earlier has to leave the owner's list first. Word of a
 * removal travels through a common owner or through a free notification.
 */
#include "platform/core/Exception.h"
#include "platform/gui/TComponent.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Records what it hears, into a journal shared by a test.
class Probe : public TNonVisualComponent {
public:
    Probe(TComponent* owner, const QString& name, QStringList* journal)
        : TNonVisualComponent(owner), journal_(journal) {
        SetName(name);
    }
    ~Probe() override {
        // A null journal turns recording off. The entry is written before the base destructor
        // runs, so an owner is journalled ahead of the components it destroys.
        if (journal_)
            journal_->append("destroy " + Name());
    }
    void Notification(TComponent* component, TOperation operation) override {
        TNonVisualComponent::Notification(component, operation);
        // The pointer is compared and not dereferenced, because the component is being destroyed.
        if (operation == TOperation::opRemove && component == watched)
            watched = nullptr;
    }
    TComponent* watched = nullptr;

private:
    QStringList* journal_;
};

TEST(TComponent, OwnerListsInCreationOrderAndFindsIgnoringCase) {
    Probe owner(nullptr, "Owner", nullptr);
    auto* a = new Probe(&owner, "edDir", nullptr);
    auto* b = new Probe(&owner, "btRun", nullptr);
    ASSERT_EQ(owner.ComponentCount(), 2);
    EXPECT_EQ(owner.Components(0), a);
    EXPECT_EQ(owner.Components(1), b);
    EXPECT_EQ(b->ComponentIndex(), 1);
    EXPECT_EQ(owner.FindComponent(u"EDDIR"), a);
    EXPECT_EQ(owner.FindComponent(u"none"), nullptr);
    EXPECT_EQ(a->AsObject()->objectName(), "edDir");
    // Names within one owner clash regardless of case, and the refused call leaves the old name in
    // place.
    EXPECT_THROW(b->SetName("EdDir"), Exception);
    EXPECT_EQ(b->Name(), "btRun");
}

TEST(TComponent, OwnerDestroysWhatItOwnsLastToFirst) {
    QStringList journal;
    {
        Probe owner(nullptr, "Owner", &journal);
        new Probe(&owner, "first", &journal);
        new Probe(&owner, "second", &journal);
    }
    EXPECT_EQ(journal, QStringList({"destroy Owner", "destroy second", "destroy first"}));
}

TEST(TComponent, DestroyedComponentLeavesItsOwnerAndNotifiesListeners) {
    Probe owner(nullptr, "Owner", nullptr);
    auto* target = new Probe(&owner, "target", nullptr);
    auto* sibling = new Probe(&owner, "sibling", nullptr);
    // Without an owner in common, the outsider depends on FreeNotification to hear of the target.
    Probe outsider(nullptr, "outsider", nullptr);
    sibling->watched = target;  // told through the common owner
    outsider.watched = target;  // told through a free notification
    outsider.FreeNotification(target);
    delete target;
    EXPECT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(sibling->watched, nullptr);
    EXPECT_EQ(outsider.watched, nullptr);
}

TEST(TComponent, FreeNotificationWorksBothWays) {
    auto* a = new Probe(nullptr, "a", nullptr);
    auto* b = new Probe(nullptr, "b", nullptr);
    a->FreeNotification(b);
    b->watched = a;
    delete a;  // b hears of a's end, and no longer holds a link to it
    EXPECT_EQ(b->watched, nullptr);
    // A link to a left in b would make this destructor reach into freed memory.
    delete b;
}

TEST(TComponent, QtParentAndOwnerMayDiffer) {
    // A component destroyed by its Qt parent first leaves its owner's list cleanly.
    Probe owner(nullptr, "Owner", nullptr);
    auto* parent = new QObject;
    auto* child = new Probe(&owner, "child", nullptr);
    child->setParent(parent);
    // Were the child still listed afterwards, the owner would delete it a second time at the end
    // of the scope.
    delete parent;
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(TComponent, LoadedClearsTheLoadingState) {
    Probe c(nullptr, "c", nullptr);
    c.SetLoading();
    EXPECT_TRUE(c.ComponentState().testFlag(csLoading));
    c.Loaded();
    EXPECT_FALSE(c.ComponentState().testFlag(csLoading));
}

}  // namespace
