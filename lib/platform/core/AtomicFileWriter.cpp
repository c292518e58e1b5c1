#include "platform/core/AtomicFileWriter.h"

#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"
#include "platform/core/SystemError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

AtomicFileWriter::AtomicFileWriter(const DirectoryHandle& folder, QByteArray name, QString shownPath,
                                   mode_t mode)
    : folder_(folder), name_(std::move(name)), shownPath_(std::move(shownPath)) {
    int error = 0;
    file_.emplace(folder_, mode, error);
    if (error != 0)
        FailWith(error);
}

void AtomicFileWriter::Fail(const QString& reason) const {
    throw Exception(FileAccess::CreateErrorText(shownPath_, reason));
}

void AtomicFileWriter::FailWith(int error) const {
    Fail(SystemErrorText(error));
}

void AtomicFileWriter::Write(QByteArrayView bytes) {
    if (const int error = file_->Write(bytes))
        FailWith(error);
}

void AtomicFileWriter::TakeModeAndOwner(const FileIdentity& original) {
    // Owner first: a change of owner clears the set-user and set-group bits.
    const uid_t self = ::geteuid();
    if (self == 0 || self == original.owner) {
        if (::fchown(file_->Fd(), self == 0 ? original.owner : uid_t(-1), original.group) != 0) {
            // A group the owner is not in: the file keeps the process's group.
        }
    }
    if (::fchmod(file_->Fd(), original.mode & 07777) != 0)
        FailWith(errno);
}

int AtomicFileWriter::Sync() {
    syncError_ = file_->Sync();
    synced_ = true;
    return syncError_;
}

void AtomicFileWriter::EnsureSynced() {
    if (!synced_)
        Sync();
    if (syncError_ != 0)
        FailWith(syncError_);
}

void AtomicFileWriter::Rename() {
    if (const int error = file_->ReplaceAs(name_))
        FailWith(error);
}

void AtomicFileWriter::Commit() {
    EnsureSynced();
    Rename();
}

void AtomicFileWriter::CommitReplacing(const FileIdentity& replaced, QByteArrayView replacedBytes) {
    EnsureSynced();
    // Read again right before the rename: another program's edit since the run read the file
    // must not be overwritten with what the run made of the old text.
    const FileContent now = folder_.ReadFile(name_);
    if (now.error != 0 || !now.regular || !now.identity.Unchanged(replaced) || now.bytes != replacedBytes)
        Fail(ReplacedWhileTheRunWorked());
    Rename();
}

QString ReplacedWhileTheRunWorked() {
    return QStringLiteral("The file was replaced while the run worked.");
}

std::unique_ptr<AtomicFileWriter> WriteReplacement(const DirectoryHandle& folder, const QByteArray& name,
                                                   const FileIdentity& original, QByteArrayView bytes,
                                                   const QString& shownPath) {
    // The rename needs only the folder's permission; the file's own must allow writing too, so
    // a read-only form stays unchanged unless the process could write it anyway (as root).
    if (::faccessat(folder.Fd(), name.constData(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
        throw Exception(FileAccess::CreateErrorText(shownPath, SystemErrorText(errno)));
    auto writer = std::make_unique<AtomicFileWriter>(folder, name, shownPath, 0600);
    writer->Write(bytes);
    writer->TakeModeAndOwner(original);
    return writer;
}

void ReplaceFile(const DirectoryHandle& folder, const QByteArray& name, const FileIdentity& original,
                 QByteArrayView originalBytes, QByteArrayView bytes, const QString& shownPath) {
    WriteReplacement(folder, name, original, bytes, shownPath)->CommitReplacing(original, originalBytes);
}
