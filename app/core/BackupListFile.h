#pragma once

#include "core/BackupManifest.h"
#include "platform/core/AppendFile.h"
#include "platform/core/DirectoryHandle.h"

#include <QString>
#include <vector>

// The list of backups as a real run keeps it, "_backups.txt" in its run folder: copies' lines
// are appended and on the disk, with the copies' names in the folder, before the run replaces
// their forms, so that whatever ends the run, every form it replaced can be put back.
class BackupListFile {
public:
    // folder: the run folder, open while the list is.
    BackupListFile(const DirectoryHandle& folder, QString shownPath);

    // Appends the entries' lines in one piece: on the disk, with the names made in the folder
    // before, when it returns 0; on a failure (errno) none of them is in the list.
    int Append(const std::vector<BackupManifest::Entry>& entries);
    // "Cannot create file "<list>". <reason>" for an errno that Append returned.
    QString ErrorText(int error) const;
    // The list's length, which Append adds to.
    qint64 Size() const { return file_.Size(); }
    // Takes what was appended after the first size bytes out again, on the disk when it
    // returns: errno or 0.
    int CutBackTo(qint64 size);

private:
    const DirectoryHandle& folder_;
    QString shownPath_;
    AppendFile file_;
};
