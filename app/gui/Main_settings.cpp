/*
 * Handles the settings commands and the dialogs' starting folder; clearing, loading and saving do
 * nothing during a run.
 */
#include "Main.h"

#include "PropSaveFile.h"
#include "PropSaveMain.h"
#include "StdFileDialogs.h"
#include "vStringGridEd.h"
#include "vfiletool.h"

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
    // The file is loaded first, then the properties are read; saving goes the other way round,
    // properties before file.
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
