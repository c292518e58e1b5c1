#pragma once

#include "platform/core/AppendFile.h"
#include "core/BackupManifest.h"
#include "platform/core/DirectoryHandle.h"

#include <QString>
#include <functional>

// The list of backups as a real run keeps it, "_backups.txt" in its run folder: each copy's
// line is appended and on the disk, with the copy's name in the folder, before the run replaces
// the form, so that whatever ends the run, every form it replaced can be put back.
class BackupListFile {
public:
    // folder: the run folder, open while the list is.
    BackupListFile(const DirectoryHandle& folder, QString shownPath);

    // alongside: called once the line is written and before it is synced, to start other syncs
    // that the same commit of the file system can serve. Throws Exception "Cannot create file
    // "<list>". <reason>".
    void Append(const BackupManifest::Entry& entry, const std::function<void()>& alongside = {});

private:
    const DirectoryHandle& folder_;
    QString shownPath_;
    AppendFile file_;
};
