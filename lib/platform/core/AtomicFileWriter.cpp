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
    int error = EBADF;
    if (folder_.IsOpen())
        file_ = folder_.CreateTemporaryFile(name_, mode, temporaryName_, error);
    if (!file_.IsValid())
        FailWith(error);
}

AtomicFileWriter::~AtomicFileWriter() {
    if (!temporaryName_.isEmpty())
        ::unlinkat(folder_.Fd(), temporaryName_.constData(), 0);
}

void AtomicFileWriter::Fail(const QString& reason) const {
    throw Exception(FileAccess::CreateErrorText(shownPath_, reason));
}

void AtomicFileWriter::FailWith(int error) const {
    Fail(SystemErrorText(error));
}

void AtomicFileWriter::Write(QByteArrayView bytes) {
    if (const int error = WriteAll(file_.Get(), bytes))
        FailWith(error);
    written_ += bytes.size();
    // A long file is handed to the disk as it grows, so the sync of Commit does not wait for all
    // of it at once; the hint only starts the writing, so it may fail.
    if (written_ - handedToDisk_ >= kWritebackChunk) {
        ::sync_file_range(file_.Get(), handedToDisk_, written_ - handedToDisk_, SYNC_FILE_RANGE_WRITE);
        handedToDisk_ = written_;
    }
}

void AtomicFileWriter::TakeModeAndOwner(const FileIdentity& original) {
    // Owner first: a change of owner clears the set-user and set-group bits.
    const uid_t self = ::geteuid();
    if (self == 0 || self == original.owner) {
        if (::fchown(file_.Get(), self == 0 ? original.owner : uid_t(-1), original.group) != 0) {
            // A group the owner is not in: the file keeps the process's group.
        }
    }
    if (::fchmod(file_.Get(), original.mode & 07777) != 0)
        FailWith(errno);
}

void AtomicFileWriter::Commit(const FileIdentity* replaced) {
    if (::fsync(file_.Get()) != 0)
        FailWith(errno);
    // close reports what some file systems only find out then (a quota, a network share).
    if (::close(file_.Release()) != 0)
        FailWith(errno);
    if (replaced) {
        struct stat now {};
        if (::fstatat(folder_.Fd(), name_.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(now.st_mode) || now.st_dev != replaced->device || now.st_ino != replaced->inode)
            Fail(QStringLiteral("The file was replaced while the run worked."));
    }
    if (::renameat(folder_.Fd(), temporaryName_.constData(), folder_.Fd(), name_.constData()) != 0)
        FailWith(errno);
    temporaryName_.clear();
}

void ReplaceFile(const DirectoryHandle& folder, const QByteArray& name, const FileIdentity& original,
                 QByteArrayView bytes, const QString& shownPath) {
    // The rename needs only the folder's permission; the file's own must allow writing too, so
    // a read-only form stays unchanged unless the process could write it anyway (as root).
    if (::faccessat(folder.Fd(), name.constData(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
        throw Exception(FileAccess::CreateErrorText(shownPath, SystemErrorText(errno)));
    AtomicFileWriter writer(folder, name, shownPath, 0600);
    writer.Write(bytes);
    writer.TakeModeAndOwner(original);
    writer.Commit(&original);
}
