#include "persistence/PropSaveMain.h"

#include "persistence/LimitRect.h"
#include "persistence/PositionPropSave.h"
#include "persistence/PropSaveFile.h"
#include "persistence/StdCtrlPropSave.h"

#include <QGuiApplication>
#include <QScreen>
#include <memory>

namespace {

const QString WinMinMaxKey = QStringLiteral("WinMinMax");
// Stored form bounds are made at least this wide and high.
constexpr int FormMinWidthHeight = 120;

// The bounding rectangle of all screens.
QRect DesktopRect() {
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens())
        desktop = desktop.united(screen->geometry());
    return desktop;
}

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
    const auto limiter = std::make_unique<TPositionPropSave>(this);
    limiter->SetPropSaveMain(this);
    const QRect desktop = DesktopRect();
    // Without any screen there is nothing to pull the bounds into.
    limiter->SetLimitToRect(FFormLimitToScreen && !desktop.isEmpty());
    limiter->LimitRect()->SetMinWidthHeight(FormMinWidthHeight);
    limiter->LimitRect()->SetRect(desktop);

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
    // A maximised or minimised form keeps the normal bounds stored before.
    if (psAction == psaRead || form.WindowState() == wsNormal || !WasFormPosSaved)
        limiter->ProcCompProps(psAction, FPropSaveFile, &form, formKey);
    if (psAction == psaRead && form.WindowState() == wsNormal && IsFixedSize(form))
        form.SetBounds(form.Left(), form.Top(), designedSize.width(), designedSize.height());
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
