#pragma once

#include "core/BackupManifest.h"
#include "core/DiskSyncs.h"
#include "core/FormFileReader.h"
#include "platform/core/AtomicFileWriter.h"
#include "platform/core/DirectoryHandle.h"
#include "platform/core/TemporaryFile.h"

#include <QByteArray>
#include <exception>
#include <future>
#include <memory>
#include <optional>

// What a real run writes for a changed form, made ahead of the form's turn: its backup copy and
// its new file, in this order as a run taking one form after another writes them, both without
// a name yet, written and put on the disk on another thread while the forms before it are
// finished, so that the run's own thread only names and renames, and one sync of the list of
// backups serves many forms. Nothing of it shows before the form's turn,
// and dropped, it leaves nothing behind but a copy that was given its name. What fails is kept
// for the form's turn, so the run stops where, and saying what, a run taking one form after
// another would.
class StagedRewrite {
public:
    // backupFolder: where the copy goes, null for none. newHash: of newBytes, for the list.
    // syncs: the threads that write both files and put them on the disk (null: this one, at once).
    StagedRewrite(const PreparedForm& form, QByteArray newBytes, QByteArray newHash,
                  const DirectoryHandle* backupFolder, DiskSyncs* syncs);
    // Waits for the files' writing.
    ~StagedRewrite();
    StagedRewrite(const StagedRewrite&) = delete;
    StagedRewrite& operator=(const StagedRewrite&) = delete;

    // 0 once the copy is written and on the disk, else errno (EBADF: no folder to put it in).
    int CopyOnDisk();
    // The copy, to be given its name once it is on the disk.
    TemporaryFile& Copy() { return *copy_; }
    // The form's line in the list of backups, for the copy named copyName.
    BackupManifest::Entry ListEntry(const QByteArray& copyName) const { return {copyName, formPath_, newHash_}; }
    // The form's name in its folder, which the copy's is made of.
    const QByteArray& FormName() const { return formName_; }
    // Puts the new file in the form's place once it is on the disk, while the form is as it was
    // read; raises what failed.
    void Replace(const PreparedForm& form);

private:
    QByteArray formName_;
    QByteArray formPath_;
    QByteArray newHash_;
    // Written by the task, read once it has ended.
    std::optional<TemporaryFile> copy_;
    int copyError_ = EBADF;
    std::unique_ptr<AtomicFileWriter> replacement_;
    std::exception_ptr replacementError_;
    // After the files: writing in progress must end before the files go.
    std::future<void> written_;
    void Wait();
};
