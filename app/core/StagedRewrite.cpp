#include "core/StagedRewrite.h"

#include "platform/core/Exception.h"

#include <cerrno>

namespace {

std::future<int> StartSync(DiskSyncs* syncs, std::function<int()> sync) {
    if (syncs)
        return syncs->Start(std::move(sync));
    std::promise<int> done;
    done.set_value(sync());
    return done.get_future();
}

}  // namespace

StagedRewrite::StagedRewrite(const PreparedForm& form, QByteArrayView newBytes,
                             const DirectoryHandle* backupFolder) {
    if (backupFolder && backupFolder->IsOpen()) {
        // A copy is readable by no one who could not read the form.
        copy_.emplace(*backupFolder, form.identity.mode & 0666, copyError_);
        if (copyError_ == 0)
            copyError_ = copy_->Write(form.bytes);
    }
    try {
        replacement_ = WriteReplacement(*form.folder, form.name, form.identity, newBytes, form.fileName);
    } catch (const Exception&) {
        // Raised in the form's turn, after its backup, as a run taking one form at a time does.
        replacementError_ = std::current_exception();
    }
}

void StagedRewrite::StartSyncs(DiskSyncs* syncs) {
    if (copy_ && copyError_ == 0 && !copySynced_.valid())
        copySynced_ = StartSync(syncs, [this] { return copy_->Sync(); });
    if (replacement_ && !replacementSynced_.valid())
        replacementSynced_ = StartSync(syncs, [writer = replacement_.get()] { return writer->Sync(); });
}

StagedRewrite::~StagedRewrite() {
    for (std::future<int>* sync : {&copySynced_, &replacementSynced_})
        if (sync->valid())
            sync->wait();
}

int StagedRewrite::CopyOnDisk() {
    if (copySynced_.valid())
        copyError_ = copySynced_.get();
    return copyError_;
}

void StagedRewrite::Replace(const PreparedForm& form) {
    if (replacementError_)
        std::rethrow_exception(replacementError_);
    // The writer keeps what its sync said, and the commit reports it.
    if (replacementSynced_.valid())
        replacementSynced_.get();
    replacement_->CommitReplacing(form.identity, form.bytes);
}
