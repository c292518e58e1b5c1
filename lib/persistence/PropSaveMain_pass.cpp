#include "persistence/PropSaveMain.h"

#include "persistence/FormOnScreen.h"
#include "persistence/PositionPropSave.h"
#include "persistence/PropSaveFile.h"
#include "persistence/StdCtrlPropSave.h"

#include <memory>

namespace {

const QString WinMinMaxKey = QStringLiteral("WinMinMax");

// A form that cannot be resized takes only its position from the settings file.
bool IsFixedSize(const TForm& form) {
    const TFormBorderStyle style = form.BorderStyle();
    return style == bsNone || style == bsSingle || style == bsDialog;
}

}  // namespace

void TPropSaveMain::ProcFormProps(TPropSaveAction psAction, bool Force) {
    WasFormPosSaved = false;
    if (!OwnForm || !FPropSaveFile || (!Force && FPropSaveFile->DisableAll()))
        return;
    const QString formKey = GetFormKey();
    if (FFormSavePos)
        ProcFormPosition(psAction, formKey);
    FCtrlPosition->ProcComps(psAction);
    FStdCtrl->ProcComps(psAction);
    RunOtherSavers(psAction);
    if (psAction == psaRead && OnReadProperties)
        OnReadProperties(FPropSaveFile, formKey);
    else if (psAction == psaSave && OnSaveProperties)
        OnSaveProperties(FPropSaveFile, formKey);
}

void TPropSaveMain::ProcFormPosition(TPropSaveAction psAction, const QString& formKey) {
    TForm& form = *OwnForm;
    WasFormPosSaved = FormIsSaved();
    // It reads the bounds as stored; they are brought onto a screen below, frame and all.
    const auto positionSaver = std::make_unique<TPositionPropSave>(this);
    positionSaver->SetPropSaveMain(this);

    const QString section = formKey + QStringLiteral("_XY");
    switch (psAction) {
    case psaRead:
        if (WasFormPosSaved) {
            // The platform must not move the form once its stored place is applied.
            if (FPropSaveEvents == pseFormCreateDestroy)
                form.SetPosition(poDesigned);
            if (form.WindowState() != wsNormal)
                form.SetWindowState(wsNormal);
            IsMaximized = (FPropSaveFile->ReadInteger(section, WinMinMaxKey, int(form.WindowState())) &
                           0xFF) == int(wsMaximized);
        }
        break;
    case psaSave: FPropSaveFile->WriteInteger(section, WinMinMaxKey, int(form.WindowState())); break;
    case psaDelete: FPropSaveFile->DeleteKey(section, WinMinMaxKey); break;
    }

    const QSize designedSize(form.Width(), form.Height());
    // A maximised or minimised form saves the bounds it is restored to; deleting leaves them.
    if (psAction != psaDelete || form.WindowState() == wsNormal || !WasFormPosSaved)
        positionSaver->ProcCompProps(psAction, FPropSaveFile, &form, formKey);
    if (psAction == psaRead && form.WindowState() == wsNormal && IsFixedSize(form))
        form.SetBounds(form.Left(), form.Top(), designedSize.width(), designedSize.height());
    if (psAction == psaRead && FFormLimitToScreen)
        KeepFormOnScreen(form, FormMinWidthHeight);
    FormPosRect = form.BoundsRect();
}

// The savers of the form that name this coordinator, in the order of the form's components.
void TPropSaveMain::RunOtherSavers(TPropSaveAction psAction) {
    const TComponent* owner = Owner();
    if (!owner)
        return;
    for (int i = 0; i < owner->ComponentCount(); ++i)
        if (auto* saver = dynamic_cast<TCustomPropSave*>(owner->Components(i));
            saver && saver->PropSaveMain() == this)
            saver->ProcComps(psAction);
}
