#include "platform/core/OutputFile.h"

#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"
#include "platform/core/SystemError.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool IsStandardStream(const struct stat& st) {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        struct stat stream {};
        if (::fstat(fd, &stream) == 0 && SameFile(st, stream))
            return true;
    }
    return false;
}

// Where a replacement goes: path itself, or the file a link at path leads to; empty when the
// path is to be written through as a stream.
QByteArray ReplaceablePath(const QByteArray& path, bool& existing, struct stat& st) {
    existing = false;
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT ? path : QByteArray();
    if (S_ISLNK(st.st_mode)) {
        // A link to nothing yet is written through: the file it names is made, as by a shell.
        char resolved[PATH_MAX];
        if (::stat(path.constData(), &st) != 0 || !::realpath(path.constData(), resolved))
            return QByteArray();
        if (!S_ISREG(st.st_mode) || st.st_nlink != 1 || IsStandardStream(st))
            return QByteArray();
        existing = true;
        return QByteArray(resolved);
    }
    existing = true;
    return S_ISREG(st.st_mode) && st.st_nlink == 1 && !IsStandardStream(st) ? path : QByteArray();
}

}  // namespace

OutputFile::OutputFile(const QByteArray& path, QString shownPath) : shownPath_(std::move(shownPath)) {
    bool existing = false;
    struct stat st {};
    const QByteArray target = ReplaceablePath(path, existing, st);
    if (target.isEmpty()) {
        stream_.Reset(RetryOnInterrupt([&] {
            return ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
        }));
        if (!stream_.IsValid())
            FailWith(errno);
        return;
    }
    // Replacing needs only the folder's permission; a file the process could not write in place
    // is not its to replace.
    if (existing && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        FailWith(errno);
    const qsizetype slash = target.lastIndexOf('/');
    int error = 0;
    folder_ = DirectoryHandle::Open(slash < 0    ? QByteArray(".")
                                    : slash == 0 ? QByteArray("/")
                                                 : target.left(slash),
                                    error);
    if (error != 0)
        FailWith(error);
    replacement_.emplace(folder_, target.mid(slash + 1), shownPath_);
    if (existing)
        replacement_->TakeModeAndOwner(IdentityOf(st));
}

void OutputFile::FailWith(int error) const {
    throw Exception(FileAccess::CreateErrorText(shownPath_, SystemErrorText(error)));
}

void OutputFile::Write(QByteArrayView bytes) {
    if (replacement_) {
        replacement_->Write(bytes);
        return;
    }
    if (const int error = WriteAll(stream_.Get(), bytes))
        FailWith(error);
}

void OutputFile::Commit() {
    if (replacement_) {
        replacement_->Commit();
        return;
    }
    // A device or pipe may report a failure only when it is closed.
    if (::close(stream_.Release()) != 0)
        FailWith(errno);
}

bool OutputFile::LeadsTo(const QByteArray& path, int fd) {
    struct stat named {};
    struct stat open {};
    return ::stat(path.constData(), &named) == 0 && ::fstat(fd, &open) == 0 && SameFile(named, open);
}
