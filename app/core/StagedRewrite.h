#pragma once

#include "core/DiskSyncs.h"
#include "core/FormFileReader.h"
#include "platform/core/AtomicFileWriter.h"
#include "platform/core/DirectoryHandle.h"
#include "platform/core/TemporaryFile.h"

#include <QByteArrayView>
#include <exception>
#include <future>
#include <memory>
#include <optional>

// What a real run writes for a changed form, made ahead of the form's turn: its backup copy and
// its new file, both without a name yet, put on the disk while the form before it is finished,
// with that form's list of backups, so that one commit of the file system's journal serves
// them all. Nothing of it shows before the form's turn, and dropped, it leaves nothing behind.
// What fails is kept for the form's turn, so the run stops where, and saying what, a run taking
// one form after another would.
class StagedRewrite {
public:
    // backupFolder: where the copy goes, null for none.
    StagedRewrite(const PreparedForm& form, QByteArrayView newBytes, const DirectoryHandle* backupFolder);
    // Waits for the syncs it started.
    ~StagedRewrite();
    StagedRewrite(const StagedRewrite&) = delete;
    StagedRewrite& operator=(const StagedRewrite&) = delete;

    // Starts putting both files on the disk, on syncs' threads (null: at once, on this one).
    void StartSyncs(DiskSyncs* syncs);
    // 0 once the copy is written and on the disk, else errno (EBADF: no folder to put it in).
    int CopyOnDisk();
    // The copy, to be given its name once it is on the disk.
    TemporaryFile& Copy() { return *copy_; }
    // Puts the new file in the form's place once it is on the disk, while the form is as it was
    // read; raises what failed.
    void Replace(const PreparedForm& form);

private:
    std::optional<TemporaryFile> copy_;
    int copyError_ = EBADF;
    std::unique_ptr<AtomicFileWriter> replacement_;
    std::exception_ptr replacementError_;
    // After the files: a sync in progress must end before the file it syncs goes.
    std::future<int> copySynced_;
    std::future<int> replacementSynced_;
};
