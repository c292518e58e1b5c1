/*
 * Appends groups of backup lines to a list file and syncs them together with the folder that holds
 * the copies.
 */
#include "core/BackupListFile.h"

#include "platform/core/FileAccess.h"
#include "platform/core/SystemError.h"

BackupListFile::BackupListFile(const DirectoryHandle& folder, QString shownPath)
    : folder_(folder), shownPath_(std::move(shownPath)) {}

int BackupListFile::Append(const std::vector<BackupManifest::Entry>& entries) {
    // The file is created by the first Append, so a run that backs up nothing leaves no list.
    int error = file_.IsOpen() ? 0 : file_.Create(folder_, BackupManifest::FileName, 0666);
    if (error != 0)
        return error;
    const qint64 before = file_.Size();
    QByteArray lines;
    for (const BackupManifest::Entry& entry : entries)
        lines += BackupManifest::Line(entry);
    error = file_.Append(lines, true);
    // The copies' own names in the folder, made just before.
    if (error == 0)
        error = folder_.Sync();
    // The lines may be written in full when the folder's sync fails, so the length taken before
    // the append is restored; the first error is the one returned.
    if (error != 0 && file_.Size() > before)
        file_.CutBackTo(before);
    return error;
}

QString BackupListFile::ErrorText(int error) const {
    return FileAccess::CreateErrorText(shownPath_, SystemErrorText(error));
}

int BackupListFile::CutBackTo(qint64 size) {
    return size < file_.Size() ? file_.CutBackTo(size) : 0;
}
