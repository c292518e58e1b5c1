#pragma once

#include "persistence/PropSaveTypes.h"
#include "platform/gui/TComponent.h"
#include "platform/gui/TForm.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>

class TPositionPropSave;
class TPropSaveFile;
class TStdCtrlPropSave;

// Called at the end of a read or save pass with the settings file and the form key, for values
// that the application stores itself.
using TOnReadSaveProp = std::function<void(TPropSaveFile* PSFile, const QString& Key)>;

// The per-form coordinator of the persistence savers. It stores the form's position and window
// state in the section "<form key>_XY", runs its own two savers (CtrlPosition for control
// bounds, StdCtrl for standard control values) and then every other saver of the form that
// names it, and chains itself into the form's events: values are read before the form's own
// OnCreate (OnShow) handler and saved after its OnDestroy (OnHide) handler. Passes only move
// values between the controls and the settings file's in-memory store.
class TPropSaveMain : public TNonVisualComponent {
    Q_OBJECT
    Q_PROPERTY(QString FormKey READ FormKey WRITE SetFormKey)
    Q_PROPERTY(QObject* PropSaveFile READ PropSaveFileObject WRITE SetPropSaveFileObject)
    Q_PROPERTY(bool FormLimitToScreen READ FormLimitToScreen WRITE SetFormLimitToScreen)
    Q_PROPERTY(bool FormSavePos READ FormSavePos WRITE SetFormSavePos)
    Q_PROPERTY(PropSave::TPropSaveEvents PropSaveEvents READ PropSaveEvents WRITE SetPropSaveEvents)
    Q_PROPERTY(QObject* CtrlPosition READ CtrlPositionObject)
    Q_PROPERTY(QObject* StdCtrl READ StdCtrlObject)
    // ---- Construction, settings and the form's events (PropSaveMain.cpp)
public:
    explicit TPropSaveMain(TComponent* owner);
    ~TPropSaveMain() override;

    // Hooks the form's events.
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

    // Section prefix of the form's values; empty means the form's name.
    const QString& FormKey() const { return FFormKey; }
    void SetFormKey(const QString& value) { FFormKey = value; }
    TPropSaveFile* PropSaveFile() const { return FPropSaveFile; }
    void SetPropSaveFile(TPropSaveFile* value);
    QObject* PropSaveFileObject() const;
    void SetPropSaveFileObject(QObject* value);
    // Bring the form onto a screen, its whole frame, keeping its size where it fits.
    bool FormLimitToScreen() const { return FFormLimitToScreen; }
    void SetFormLimitToScreen(bool value) { FFormLimitToScreen = value; }
    // Store the form's position and window state.
    bool FormSavePos() const { return FFormSavePos; }
    void SetFormSavePos(bool value) { FFormSavePos = value; }
    TPropSaveEvents PropSaveEvents() const { return FPropSaveEvents; }
    void SetPropSaveEvents(TPropSaveEvents value) { FPropSaveEvents = value; }
    TPositionPropSave* CtrlPosition() const { return FCtrlPosition; }
    QObject* CtrlPositionObject() const;
    TStdCtrlPropSave* StdCtrl() const { return FStdCtrl; }
    QObject* StdCtrlObject() const;

    // The form served: AParent when it is a form, else AParent's owner when that is one.
    // With UseFormEvent the form's events are hooked too.
    void SetParent(TComponent* AParent, bool UseFormEvent);
    TForm* Form() const { return OwnForm; }
    // FormKey, or the form's name.
    QString GetFormKey() const;
    // A settings file that is not disabled holds the form's position section.
    bool FormIsSaved() const;

    // Explicit passes, also while the settings file is disabled.
    void ReadProperties();
    void SaveProperties();
    void DeleteProperties();

    TOnReadSaveProp OnSaveProperties;
    TOnReadSaveProp OnReadProperties;

    // The form is to be maximised at its next activation.
    bool IsMaximized = false;

protected:
    // Once per form; with pseNone nothing is hooked.
    void HookFormEvents();
    // Read before the form's own handler, once until the next save.
    void FormReadEvent(QObject* Sender);
    // Save after the form's own handler.
    void FormSaveEvent(QObject* Sender);
    // Re-applies the bounds read once the platform has placed the new window, then maximises.
    void FormActivateEvent(QObject* Sender);

    QPointer<TForm> OwnForm;

private:
    void UnhookFormEvents();

    // ---- One pass over the form's values (PropSaveMain_pass.cpp)
protected:
    // Form position, control bounds, standard control values, the form's other savers, then the
    // application's event.
    void ProcFormProps(TPropSaveAction psAction, bool Force);

private:
    void ProcFormPosition(TPropSaveAction psAction, const QString& formKey);
    void RunOtherSavers(TPropSaveAction psAction);

    // ---- State
private:
    // Stored form bounds are made at least this wide and high.
    static constexpr int FormMinWidthHeight = 120;

    bool WasRead = false;
    TNotifyEvent oldOnRead;
    TNotifyEvent oldOnSave;
    TNotifyEvent oldOnActivate;
    bool WasFormPosSaved = false;
    QString FFormKey;
    QRect FormPosRect;
    TPropSaveFile* FPropSaveFile = nullptr;
    bool FFormLimitToScreen = true;
    bool FFormSavePos = true;
    TPropSaveEvents FPropSaveEvents = pseFormCreateDestroy;
    TPositionPropSave* FCtrlPosition;
    TStdCtrlPropSave* FStdCtrl;
    // The form whose events are hooked and which of them.
    QPointer<TForm> FHookedForm;
    TPropSaveEvents FHookedEvents = pseNone;
};
