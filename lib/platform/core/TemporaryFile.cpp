#include "platform/core/TemporaryFile.h"

#include <QRandomGenerator>
#include <QStringBuilder>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QByteArrayView kPrefix = ".quorvane-";
constexpr QByteArrayView kSuffix = ".tmp";
constexpr int kRandomLetters = 8;
constexpr int kNameAttempts = 100;
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

QByteArray RandomName() {
    QByteArray name = kPrefix.toByteArray();
    for (int i = 0; i < kRandomLetters; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return name + kSuffix.toByteArray();
}

// An unnamed file is given its name through its entry in /proc; without /proc it could never
// get one.
bool UnnamedFilesCanBeNamed() {
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can;
}

QByteArray ProcPath(int fd) {
    return "/proc/self/fd/" + QByteArray::number(fd);
}

int ErrorOf(int result) {
    return result == 0 ? 0 : errno;
}

}  // namespace

TemporaryFile::TemporaryFile(const DirectoryHandle& folder, mode_t mode, int& error) : folder_(folder) {
    error = EBADF;
    if (!folder_.IsOpen())
        return;
    if (UnnamedFilesCanBeNamed()) {
        fd_.Reset(RetryOnInterrupt(
            [&] { return ::openat(folder_.Fd(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode); }));
        error = fd_.IsValid() ? 0 : errno;
        // Only a file system (or kernel) without unnamed files gets a named one instead.
        if (fd_.IsValid() || (error != EOPNOTSUPP && error != EISDIR)) {
            if (fd_.IsValid())
                ::flock(fd_.Get(), LOCK_EX | LOCK_NB);
            return;
        }
    }
    error = EEXIST;
    for (int attempt = 0; attempt < kNameAttempts && error == EEXIST; ++attempt) {
        const QByteArray name = RandomName();
        fd_.Reset(RetryOnInterrupt([&] {
            return ::openat(folder_.Fd(), name.constData(),
                            O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        }));
        error = fd_.IsValid() ? 0 : errno;
        if (fd_.IsValid()) {
            name_ = name;
            ::flock(fd_.Get(), LOCK_EX | LOCK_NB);
        }
    }
}

TemporaryFile::~TemporaryFile() {
    if (!name_.isEmpty())
        ::unlinkat(folder_.Fd(), name_.constData(), 0);
}

int TemporaryFile::Write(QByteArrayView bytes) {
    if (const int error = WriteAll(fd_.Get(), bytes))
        return error;
    written_ += bytes.size();
    // A long file is handed to the disk as it grows, so the sync at the end does not wait for all
    // of it at once; the hint only starts the writing, so it may fail.
    if (written_ - handedToDisk_ >= kWritebackChunk) {
        ::sync_file_range(fd_.Get(), handedToDisk_, written_ - handedToDisk_, SYNC_FILE_RANGE_WRITE);
        handedToDisk_ = written_;
    }
    return 0;
}

int TemporaryFile::Sync() {
    return ErrorOf(::fsync(fd_.Get()));
}

int TemporaryFile::LinkAs(const QByteArray& name) {
    if (name_.isEmpty())
        return ErrorOf(::linkat(AT_FDCWD, ProcPath(fd_.Get()).constData(), folder_.Fd(), name.constData(),
                                AT_SYMLINK_FOLLOW));
    int error = ErrorOf(
        ::renameat2(folder_.Fd(), name_.constData(), folder_.Fd(), name.constData(), RENAME_NOREPLACE));
    if (error == EINVAL || error == ENOSYS) {
        // A file system that cannot rename without replacing: a second name, then the first goes.
        error = ErrorOf(::linkat(folder_.Fd(), name_.constData(), folder_.Fd(), name.constData(), 0));
        if (error == 0)
            ::unlinkat(folder_.Fd(), name_.constData(), 0);
    }
    if (error == 0)
        name_.clear();
    return error;
}

int TemporaryFile::ReplaceAs(const QByteArray& name) {
    if (name_.isEmpty()) {
        // An unnamed file cannot take a name that is in use: it gets a temporary one first.
        if (const int error = NameFile())
            return error;
    }
    const int error = ErrorOf(::renameat(folder_.Fd(), name_.constData(), folder_.Fd(), name.constData()));
    if (error == 0)
        name_.clear();
    return error;
}

int TemporaryFile::NameFile() {
    int error = EEXIST;
    for (int attempt = 0; attempt < kNameAttempts && error == EEXIST; ++attempt) {
        const QByteArray name = RandomName();
        error = LinkAs(name);
        if (error == 0)
            name_ = name;
    }
    return error;
}

bool TemporaryFile::IsTemporaryName(QByteArrayView name) {
    if (name.size() != kPrefix.size() + kRandomLetters + kSuffix.size() || !name.startsWith(kPrefix) ||
        !name.endsWith(kSuffix))
        return false;
    for (const char c : name.sliced(kPrefix.size(), kRandomLetters))
        if (!QByteArrayView(kLetters).contains(c))
            return false;
    return true;
}

bool TemporaryFile::RemoveLeftover(const DirectoryHandle& folder, const QByteArray& name) {
    const UniqueFd file(RetryOnInterrupt([&] {
        return ::openat(folder.Fd(), name.constData(),
                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    }));
    struct stat st {};
    if (!file.IsValid() || ::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // The process writing it holds its lock as long as it lives.
    if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0)
        return false;
    struct stat now {};
    if (::fstatat(folder.Fd(), name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_dev != st.st_dev ||
        now.st_ino != st.st_ino)
        return false;
    return ::unlinkat(folder.Fd(), name.constData(), 0) == 0;
}
