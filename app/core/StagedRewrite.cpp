#include "core/StagedRewrite.h"

#include "platform/core/Exception.h"

#include <cerrno>

StagedRewrite::StagedRewrite(const PreparedForm& form, QByteArray newBytes, QByteArray newHash,
                             const DirectoryHandle* backupFolder, DiskSyncs* syncs)
    : formName_(form.name), formPath_(form.path), newHash_(std::move(newHash)) {
    auto write = [this, backupFolder, folder = form.folder, name = form.name, identity = form.identity,
                  bytes = form.bytes, newBytes = std::move(newBytes), shownPath = form.fileName] {
        if (backupFolder && backupFolder->IsOpen()) {
            // A copy is readable by no one who could not read the form.
            copy_.emplace(*backupFolder, identity.mode & 0666, copyError_);
            if (copyError_ == 0)
                copyError_ = copy_->Write(bytes);
        }
        try {
            replacement_ = WriteReplacement(*folder, name, identity, newBytes, shownPath);
        } catch (const Exception&) {
            // Raised in the form's turn, after its backup, as a run taking one form at a time does.
            replacementError_ = std::current_exception();
        }
        if (copyError_ == 0)
            copyError_ = copy_->Sync();
        // The writer keeps what its sync said, and the commit reports it.
        if (replacement_)
            replacement_->Sync();
    };
    if (syncs)
        written_ = syncs->Start(std::move(write));
    else
        write();
}

StagedRewrite::~StagedRewrite() {
    if (written_.valid())
        written_.wait();
}

void StagedRewrite::Wait() {
    if (written_.valid())
        written_.get();
}

int StagedRewrite::CopyOnDisk() {
    Wait();
    return copyError_;
}

void StagedRewrite::Replace(const PreparedForm& form) {
    Wait();
    if (replacementError_)
        std::rethrow_exception(replacementError_);
    replacement_->CommitReplacing(form.identity, form.bytes);
}
