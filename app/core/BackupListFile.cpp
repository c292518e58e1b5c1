#include "core/BackupListFile.h"

#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"
#include "platform/core/SystemError.h"

BackupListFile::BackupListFile(const DirectoryHandle& folder, QString shownPath)
    : folder_(folder), shownPath_(std::move(shownPath)) {}

void BackupListFile::Append(const BackupManifest::Entry& entry, const std::function<void()>& alongside) {
    int error = file_.IsOpen() ? 0 : file_.Create(folder_, BackupManifest::FileName, 0666);
    if (error == 0)
        error = file_.Append(BackupManifest::Line(entry), true, alongside);
    // The copy's own name in the folder, made just before.
    if (error == 0)
        error = folder_.Sync();
    if (error != 0)
        throw Exception(FileAccess::CreateErrorText(shownPath_, SystemErrorText(error)));
}
