/*
 * Ties a form to the saving and restoring of its properties. It puts its own handlers into a pair
 * of form events plus OnActivate, keeps the previous ones to call along, and puts them back when
 * unhooked. Form events and direct calls alike end in ProcFormProps with the action to perform.
 * WasRead links the pair: one read, then none until a save has run. Position and maximised state
 * wait for the form's activation.
 */
#include "persistence/PropSaveMain.h"

#include "foundation/gui/VemoCompGlobalCfg.h"
#include "persistence/FormOnScreen.h"
#include "persistence/PositionPropSave.h"
#include "persistence/PropSaveFile.h"
#include "persistence/StdCtrlPropSave.h"
#include "platform/core/Exception.h"

#include <utility>

namespace {

// A handler named in a form description: a method taking (QObject* PSFile, QString Key).
TEventBinder ReadSaveBinder(TOnReadSaveProp& event) {
    // The event is captured by reference, so the binder must not be used after the coordinator
    // holding that event is gone.
    return [&event](QObject* target, const QMetaMethod& method) {
        // A method with another signature is refused before the event is touched, so an existing
        // handler stays.
        if (method.parameterCount() != 2 || method.parameterType(0) != QMetaType::QObjectStar ||
            method.parameterType(1) != QMetaType::QString)
            return false;
        event = [target, method](TPropSaveFile* PSFile, const QString& Key) {
            // The direct connection runs the handler before invoke returns, so PSFile only has to
            // be valid during the call. The argument is passed as QObject* to fit the parameter
            // type checked above.
            method.invoke(target, Qt::DirectConnection, Q_ARG(QObject*, PSFile), Q_ARG(QString, Key));
        };
        return true;
    };
}

template <class Saver>
Saver* CreateOwnedSaver(TPropSaveMain* main, const QString& name) {
    auto* saver = new Saver(main);
    saver->SetName(name);
    saver->SetSubComponent(true);
    saver->SetPropSaveMain(main);
    return saver;
}

}  // namespace

TPropSaveMain::TPropSaveMain(TComponent* owner)
    : TNonVisualComponent(owner),
      FCtrlPosition(CreateOwnedSaver<TPositionPropSave>(this, QStringLiteral("CtrlPosition"))),
      FStdCtrl(CreateOwnedSaver<TStdCtrlPropSave>(this, QStringLiteral("StdCtrl"))) {
    // Only finds the form; its events are left alone until Loaded.
    SetParent(owner, false);
    RegisterEvent(QStringLiteral("OnSaveProperties"), ReadSaveBinder(OnSaveProperties));
    RegisterEvent(QStringLiteral("OnReadProperties"), ReadSaveBinder(OnReadProperties));
    VemoCompConfig().DoVemoCompGeneralEventSimple(this, VemoCompEvent_Constructed);
}

TPropSaveMain::~TPropSaveMain() {
    Destroying();
    // A form that outlives its coordinator must not call into it any more.
    UnhookFormEvents();
    // Cleared before the savers are deleted, so that nothing they trigger finds the form through
    // the coordinator.
    OwnForm = nullptr;
    delete FStdCtrl;
    delete FCtrlPosition;
}

void TPropSaveMain::Loaded() {
    TNonVisualComponent::Loaded();
    // Their properties came with the coordinator's.
    FCtrlPosition->Loaded();
    FStdCtrl->Loaded();
    // Comes after both savers are loaded, so a form event cannot start a read with half-configured
    // savers.
    HookFormEvents();
    VemoCompConfig().DoVemoCompGeneralEventSimple(this, VemoCompEvent_Loaded);
}

void TPropSaveMain::Notification(TComponent* component, TOperation operation) {
    TNonVisualComponent::Notification(component, operation);
    // Drops the pointer when the file component goes away first; otherwise later calls would use a
    // deleted object. SetPropSaveFile asks for this notice, which also covers a file with a
    // different owner.
    if (operation == TOperation::opRemove && FPropSaveFile &&
        component == static_cast<TComponent*>(FPropSaveFile))
        FPropSaveFile = nullptr;
}

void TPropSaveMain::SetPropSaveFile(TPropSaveFile* value) {
    FPropSaveFile = value;
    if (value)
        FreeNotification(value);
}

QObject* TPropSaveMain::PropSaveFileObject() const {
    return FPropSaveFile;
}

// An object of any other type becomes null, which detaches the current file.
void TPropSaveMain::SetPropSaveFileObject(QObject* value) {
    SetPropSaveFile(qobject_cast<TPropSaveFile*>(value));
}

QObject* TPropSaveMain::CtrlPositionObject() const {
    return FCtrlPosition;
}

QObject* TPropSaveMain::StdCtrlObject() const {
    return FStdCtrl;
}

// Accepts a form or a component directly owned by one; the search goes a single owner up. Anything
// else, null included, leaves OwnForm null.
void TPropSaveMain::SetParent(TComponent* AParent, bool UseFormEvent) {
    TForm* form = AParent ? dynamic_cast<TForm*>(AParent) : nullptr;
    if (!form && AParent)
        form = dynamic_cast<TForm*>(AParent->Owner());
    OwnForm = form;
    if (UseFormEvent)
        HookFormEvents();
}

QString TPropSaveMain::GetFormKey() const {
    if (!FFormKey.isEmpty())
        return FFormKey;
    return OwnForm ? OwnForm->Name() : QString();
}

// Takes the position section as the sign of an earlier save: the form key "Main" looks for
// "Main_XY". DisableAll makes the answer false even when that section exists.
bool TPropSaveMain::FormIsSaved() const {
    return FPropSaveFile && !FPropSaveFile->DisableAll() &&
           FPropSaveFile->SectionExists(GetFormKey() + QStringLiteral("_XY"));
}

// True marks a direct call; the form event handlers pass false.
void TPropSaveMain::ReadProperties() {
    ProcFormProps(psaRead, true);
}

void TPropSaveMain::SaveProperties() {
    ProcFormProps(psaSave, true);
}

void TPropSaveMain::DeleteProperties() {
    ProcFormProps(psaDelete, true);
}

void TPropSaveMain::HookFormEvents() {
    TForm* form = OwnForm;
    // Hooking the same form twice would store the coordinator's own handler as the previous one,
    // and calling along would then never end.
    if (!form || ComponentState().testFlag(csDesigning) || FHookedForm == form)
        return;
    UnhookFormEvents();
    const auto read = [this](QObject* sender) { FormReadEvent(sender); };
    const auto save = [this](QObject* sender) { FormSaveEvent(sender); };
    switch (FPropSaveEvents) {
    case pseFormCreateDestroy:
        oldOnRead = std::exchange(form->OnCreate, read);
        oldOnSave = std::exchange(form->OnDestroy, save);
        break;
    case pseFormShowHide:
        oldOnRead = std::exchange(form->OnShow, read);
        oldOnSave = std::exchange(form->OnHide, save);
        break;
    // Leaves before FHookedForm is set, so OnActivate stays untouched too.
    case pseNone: return;
    }
    oldOnActivate = std::exchange(form->OnActivate, [this](QObject* sender) { FormActivateEvent(sender); });
    FHookedForm = form;
    // Remembered separately, because FPropSaveEvents may change before unhooking and the old
    // handlers must return to the events they came from.
    FHookedEvents = FPropSaveEvents;
}

void TPropSaveMain::UnhookFormEvents() {
    TForm* form = FHookedForm;
    // Cleared at once, which makes a second call do nothing.
    FHookedForm = nullptr;
    if (!form)
        return;
    switch (FHookedEvents) {
    case pseFormCreateDestroy:
        form->OnCreate = std::move(oldOnRead);
        form->OnDestroy = std::move(oldOnSave);
        break;
    case pseFormShowHide:
        form->OnShow = std::move(oldOnRead);
        form->OnHide = std::move(oldOnSave);
        break;
    case pseNone: break;
    }
    form->OnActivate = std::move(oldOnActivate);
    oldOnRead = oldOnSave = oldOnActivate = nullptr;
}

// Reads before the form's own handler runs, so that handler already sees the restored values. With
// the show and hide pair, a second show without a hide between them does not read again and keeps
// the user's changes.
void TPropSaveMain::FormReadEvent(QObject* Sender) {
    if (!WasRead)
        ProcFormProps(psaRead, false);
    WasRead = true;
    if (oldOnRead)
        oldOnRead(Sender);
}

// The mirror image of reading: the form's own handler goes first, so what it changes is still
// saved.
void TPropSaveMain::FormSaveEvent(QObject* Sender) {
    if (oldOnSave)
        oldOnSave(Sender);
    if (OwnForm && OwnForm->ComponentState().testFlag(csDestroying)) {
        // The form's destructor runs this and must not throw: a wrongly configured saver ends
        // the save here. The same error has already stopped the read pass at creation.
        try {
            ProcFormProps(psaSave, false);
        } catch (const Exception&) {
        }
    } else {
        ProcFormProps(psaSave, false);
    }
    // Lets the next create or show read again.
    WasRead = false;
}

// Applies the held-back placement once. Each flag is cleared before the form is touched, so an
// activation caused by the change does not repeat it. The bounds go before maximising, so that
// they serve as the normal size to return to. The form's own handler runs last and sees the final
// placement.
void TPropSaveMain::FormActivateEvent(QObject* Sender) {
    if (TForm* form = OwnForm) {
        if (WasFormPosSaved) {
            WasFormPosSaved = false;
            form->SetBounds(FormPosRect.x(), FormPosRect.y(), FormPosRect.width(), FormPosRect.height());
            // The window manager's frame is known from here on: all of it goes on a screen.
            if (FFormLimitToScreen)
                KeepFormOnScreen(*form, FormMinWidthHeight);
        }
        if (IsMaximized) {
            IsMaximized = false;
            form->SetWindowState(wsMaximized);
        }
    }
    if (oldOnActivate)
        oldOnActivate(Sender);
}
