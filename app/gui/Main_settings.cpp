#include "gui/Main.h"

#include "foundation/vfiletool.h"
#include "grid/vStringGridEd.h"
#include "persistence/PropSaveFile.h"
#include "persistence/PropSaveMain.h"
#include "platform/gui/StdFileDialogs.h"

void TMain::FormCreate(QObject*) {
    OpenDlg->SetInitialDir(GetAppDir());
    SaveDlg->SetInitialDir(GetAppDir());
}

void TMain::btClearClick(QObject*) {
    if (!Running())
        gr->ClearEntireTable(false);
}

void TMain::btLoadClick(QObject*) {
    if (Running() || !OpenDlg->Execute())
        return;
    PSFile->LoadFile(OpenDlg->FileName());
    PSMain->ReadProperties();
}

void TMain::btSaveClick(QObject*) {
    if (Running() || !SaveDlg->Execute())
        return;
    PSMain->SaveProperties();
    PSFile->SaveFile(SaveDlg->FileName());
}

QString TMain::SettingsFileName() const {
    return PSFile->GetFileName();
}
