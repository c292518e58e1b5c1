#include "persistence/CustomPropSave.h"

#include "persistence/core/SettingsCodec.h"

#include "foundation/gui/VemoCompGlobalCfg.h"
#include "persistence/PropSaveAssertion.h"
#include "persistence/PropSaveFile.h"
#include "persistence/PropSaveMain.h"
#include "platform/core/Exception.h"
#include "platform/gui/TStrings.h"
#include "platform/gui/TWinControl.h"

namespace {

// Handlers named in form descriptions: (QObject* Comp, QString& Key) and
// (QObject* Sender, int psAction).
bool FitsKeyHandler(const QMetaMethod& method) {
    return method.parameterCount() == 2 && method.parameterType(0) == QMetaType::QObjectStar &&
           method.parameterTypeName(1) == "QString&";
}

bool FitsActionHandler(const QMetaMethod& method) {
    return method.parameterCount() == 2 && method.parameterType(0) == QMetaType::QObjectStar &&
           method.parameterType(1) == QMetaType::Int;
}

}  // namespace

TCustomPropSave::TCustomPropSave(TComponent* owner)
    : TNonVisualComponent(owner), FComponents(new TStrings(this)) {
    // The handler's signature is tested before it is wrapped, and false refuses it. The direct
    // connection makes the call finish before invoke returns, so what the handler writes to Key is
    // there when GetKey goes on.
    RegisterEvent(QStringLiteral("OnGetKeyString"), [this](QObject* target, const QMetaMethod& method) {
        if (!FitsKeyHandler(method))
            return false;
        OnGetKeyString = [target, method](TComponent* Comp, QString& Key) {
            method.invoke(target, Qt::DirectConnection, Q_ARG(QObject*, Comp ? Comp->AsObject() : nullptr),
                          Q_ARG(QString&, Key));
        };
        return true;
    });
    RegisterEvent(QStringLiteral("OnProcComponents"), [this](QObject* target, const QMetaMethod& method) {
        if (!FitsActionHandler(method))
            return false;
        OnProcComponents = [target, method](TCustomPropSave* Sender, TPropSaveAction psAction) {
            method.invoke(target, Qt::DirectConnection, Q_ARG(QObject*, Sender), Q_ARG(int, int(psAction)));
        };
        return true;
    });
    VemoCompConfig().DoVemoCompGeneralEventSimple(this, VemoCompEvent_Constructed);
}

TCustomPropSave::~TCustomPropSave() = default;

void TCustomPropSave::Loaded() {
    TNonVisualComponent::Loaded();
    VemoCompConfig().DoVemoCompGeneralEventSimple(this, VemoCompEvent_Loaded);
}

void TCustomPropSave::Notification(TComponent* component, TOperation operation) {
    TNonVisualComponent::Notification(component, operation);
    // Drops the pointer when the coordinator goes away, so Root and SettingsFile return null
    // instead of reaching into a destroyed object.
    if (operation == TOperation::opRemove && FPropSaveMain &&
        component == static_cast<TComponent*>(FPropSaveMain))
        FPropSaveMain = nullptr;
}

QObject* TCustomPropSave::ComponentsObject() const {
    return FComponents;
}

void TCustomPropSave::SetComponents(const TStringList& value) {
    FComponents->Assign(value);
}

void TCustomPropSave::SetPropSaveMain(TPropSaveMain* value) {
    FPropSaveMain = value;
    // Asks for the removal notice that Notification relies on to clear the pointer.
    if (value)
        FreeNotification(value);
}

QObject* TCustomPropSave::PropSaveMainObject() const {
    return FPropSaveMain;
}

void TCustomPropSave::SetPropSaveMainObject(QObject* value) {
    // An object of another class casts to null and so clears the coordinator.
    SetPropSaveMain(qobject_cast<TPropSaveMain*>(value));
}

TComponent* TCustomPropSave::Root() const {
    return FPropSaveMain ? FPropSaveMain->Owner() : nullptr;
}

TPropSaveFile* TCustomPropSave::SettingsFile() const {
    return FPropSaveMain ? FPropSaveMain->PropSaveFile() : nullptr;
}

QString TCustomPropSave::GetKey(TComponent* Comp) const {
    if (!Comp || Comp->Name().isEmpty())
        return QString();
    QString key = FPropSaveMain ? FPropSaveMain->GetFormKey() : QString();
    // The handler's key is final: it is returned as left, even when empty, and no owner names are
    // added.
    if (OnGetKeyString) {
        OnGetKeyString(Comp, key);
        return key;
    }
    const QString formKey = key;
    key = Comp->Name();
    const TComponent* root = Root();
    // Climbs the owners and puts each name in front, stopping below the form. For Edit1 owned by
    // Frame1 on the form, "Edit1" becomes "Frame1.Edit1" and the form key goes before that.
    // Without a coordinator the climb ends at the topmost owner.
    for (const TComponent* comp = Comp; comp->Owner() != root;) {
        comp = comp->Owner();
        if (!comp)
            break;
        key = SettingsCodec::SubSection(comp->Name(), key);
    }
    return SettingsCodec::SubSection(formKey, key);
}

// Every name before the last is looked up among the form's components, the last among the
// components of the one found before it.
TComponent* TCustomPropSave::ResolveEntry(QString name) const {
    TComponent* root = Root();
    TComponent* comp = root;
    // Cuts one name off the front per round, which is why name is a copy. "Frame1.Edit1" finds
    // Frame1 here and leaves "Edit1" for the last lookup; a name not found ends the loop with
    // null.
    for (qsizetype dot = name.indexOf(u'.'); comp && dot >= 0; dot = name.indexOf(u'.')) {
        comp = root->FindComponent(QStringView(name).left(dot));
        name.remove(0, dot + 1);
    }
    return comp ? comp->FindComponent(name) : nullptr;
}

void TCustomPropSave::ProcComps(TPropSaveAction psAction) {
    TComponent* root = Root();
    if (FDisable || !root || !SettingsFile())
        return;
    // A copy of the list, so a change to the entries during the pass does not disturb the loop.
    const QStringList entries = FComponents->Strings();
    for (const QString& entry : entries) {
        QString name = entry;
        const bool procChild = name.endsWith(QStringLiteral(".*"));
        if (procChild)
            name.chop(2);
        if (TComponent* comp = ResolveEntry(name)) {
            ProcComp(psAction, comp, procChild);
            continue;
        }
        if (!procChild)
            throw EPropSaveAssertion(
                QStringLiteral("CustomPropSave: component \"%1\" not found.").arg(entry));
        // The form is not among its own components, so its name is tried only after the lookup
        // failed; a component of the same name comes first.
        if (name.compare(root->Name(), Qt::CaseInsensitive) == 0)
            ProcComp(psAction, root, true);
    }
    if (OnProcComponents)
        OnProcComponents(this, psAction);
}

void TCustomPropSave::ProcComp(TPropSaveAction psAction, TComponent* Comp, bool ProcChild) {
    if (!Comp || Comp->Name().isEmpty())
        return;
    // Only a directly named component is tested. In a walk over children, ProcCompProps also
    // receives kinds the saver cannot store and has to pass over them itself.
    if (!ProcChild && !CanSave(Comp))
        throw EPropSaveAssertion(
            QStringLiteral("CustomPropSave: cannot save component \"%1\".").arg(Comp->Name()));
    TPropSaveFile* file = SettingsFile();
    if (!file)
        return;
    const QString key = GetKey(Comp);
    // A disabled component turns even a read into a delete. The recursion below hands on psAction
    // and not this action, so its children are treated by their own state.
    const TPropSaveAction action = IsDisabled(Comp) ? psaDelete : psAction;
    // A save starts from an empty section, so no stale key survives.
    if (action != psaRead)
        file->EraseSection(key);
    ProcCompProps(action, file, Comp, key);
    if (!ProcChild)
        return;
    if (auto* container = dynamic_cast<TWinControl*>(Comp))
        for (TControl* child : container->Controls())
            ProcComp(psAction, child, true);
}

bool TCustomPropSave::IsDisabled(const TComponent* Comp) const {
    const QObject* object = Comp->AsObject();
    // A destroyed entry has become a null QPointer and matches no living component.
    for (const QPointer<QObject>& disabled : FDisableComponents)
        if (disabled == object)
            return true;
    return false;
}

bool TCustomPropSave::PropsIsStored(TComponent* Comp) const {
    TPropSaveFile* file = SettingsFile();
    if (!file)
        return false;
    try {
        return file->SectionExists(GetKey(Comp));
    } catch (const Exception&) {
        return false;
    }
}
