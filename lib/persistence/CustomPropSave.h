#pragma once

#include "persistence/PropSaveTypes.h"
#include "platform/gui/TComponent.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class TCustomPropSave;
class TPropSaveFile;
class TPropSaveMain;
class TStringList;
class TStrings;

// Enters with the form key; what the handler leaves in Key is the component's section name.
using TOnGetKeyString = std::function<void(TComponent* Comp, QString& Key)>;
using TOnProcComponents = std::function<void(TCustomPropSave* Sender, TPropSaveAction psAction)>;

// Base of the savers: for the components its Components list names, a saver reads their values
// from the settings store of its coordinator (TPropSaveMain), saves them there or deletes them.
// Entries are a name, "owner.name", either followed by ".*" for the component and all its child
// controls, or the form's name followed by ".*". Names are looked up among the components that
// the coordinator's owner (the form) owns. The section of a component is the form key, the
// names of its owners below the form and its own name, joined by ".".
class TCustomPropSave : public TNonVisualComponent {
    Q_OBJECT
    Q_PROPERTY(bool Disable READ Disable WRITE SetDisable)
    Q_PROPERTY(QObject* Components READ ComponentsObject)
    Q_PROPERTY(QObject* PropSaveMain READ PropSaveMainObject WRITE SetPropSaveMainObject)
public:
    explicit TCustomPropSave(TComponent* owner);
    ~TCustomPropSave() override;

    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

    bool Disable() const { return FDisable; }
    void SetDisable(bool value) { FDisable = value; }
    using TComponent::Components;
    // The entries, one per line.
    TStrings* Components() const { return FComponents; }
    QObject* ComponentsObject() const;
    // Copies the lines.
    void SetComponents(const TStringList& value);
    // Components that every pass treats as deleted: their sections are erased, also when
    // reading. Not owned; a destroyed component drops out by itself.
    QList<QPointer<QObject>>& DisableComponents() { return FDisableComponents; }
    TPropSaveMain* PropSaveMain() const { return FPropSaveMain; }
    void SetPropSaveMain(TPropSaveMain* value);
    QObject* PropSaveMainObject() const;
    void SetPropSaveMainObject(QObject* value);

    TOnGetKeyString OnGetKeyString;
    // Called at the end of every pass over the list that ran.
    TOnProcComponents OnProcComponents;

    // Reads, saves or deletes the values of one component in the section Key.
    virtual void ProcCompProps(TPropSaveAction psAction, TPropSaveFile* PropSaveFile, TComponent* Comp,
                               const QString& Key) = 0;
    // Whether this saver handles that kind of component.
    virtual bool CanSave(TComponent* Comp) const = 0;

    // The section name of Comp; empty for a component without a name.
    QString GetKey(TComponent* Comp) const;
    // One pass over the list. Nothing happens while disabled or without a coordinator that has
    // a settings file. Throws EPropSaveAssertion for an entry that names no component, or names
    // one this saver cannot store, ending the pass.
    void ProcComps(TPropSaveAction psAction);
    // One component, and with ProcChild its child controls, recursively; unnamed ones are
    // skipped together with everything inside them.
    void ProcComp(TPropSaveAction psAction, TComponent* Comp, bool ProcChild);
    // Whether the store holds a section for Comp.
    bool PropsIsStored(TComponent* Comp) const;

protected:
    // The component whose owned components the entries name: the coordinator's owner.
    TComponent* Root() const;
    TPropSaveFile* SettingsFile() const;

private:
    TComponent* ResolveEntry(QString name) const;
    bool IsDisabled(const TComponent* Comp) const;

    bool FDisable = false;
    TStrings* FComponents;
    QList<QPointer<QObject>> FDisableComponents;
    TPropSaveMain* FPropSaveMain = nullptr;
};
