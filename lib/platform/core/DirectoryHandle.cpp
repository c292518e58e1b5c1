#include "platform/core/DirectoryHandle.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Reads to the end; errno or 0.
int ReadAll(int fd, qint64 expectedSize, QByteArray& bytes) {
    // Read into the array itself, sized for what the file held plus a byte that tells whether it
    // grew meanwhile; one that did is read on to its end.
    bytes.resize(qsizetype(expectedSize) + 1);
    qsizetype size = 0;
    for (;;) {
        if (size == bytes.size())
            bytes.resize(size + std::max<qsizetype>(size / 2, 1 << 16));
        const ssize_t n =
            RetryOnInterrupt([&] { return ::read(fd, bytes.data() + size, size_t(bytes.size() - size)); });
        if (n <= 0) {
            const int error = n < 0 ? errno : 0;
            bytes.resize(size);
            return error;
        }
        size += n;
        // Exactly what the file held, in less than was asked for: its end, without a further
        // read that returns nothing (a read for each of thousands of small forms).
        if (size == expectedSize && size < bytes.size()) {
            bytes.resize(size);
            return 0;
        }
    }
}

}  // namespace

FileIdentity IdentityOf(const struct stat& st) {
    return {st.st_dev, st.st_ino,          st.st_mode, st.st_uid,
            st.st_gid, qint64(st.st_size), st.st_mtim, st.st_ctim};
}

int WriteAll(int fd, QByteArrayView bytes) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = RetryOnInterrupt([&] { return ::write(fd, data, size_t(left)); });
        if (n < 0)
            return errno;
        data += n;
        left -= n;
    }
    return 0;
}

DirectoryHandle DirectoryHandle::Open(const QByteArray& path, int& error) {
    const int fd = RetryOnInterrupt([&] { return ::open(path.constData(), kFolderFlags); });
    error = fd < 0 ? errno : 0;
    return DirectoryHandle(fd);
}

DirectoryHandle DirectoryHandle::OpenBeneath(QByteArrayView relative, int& error) const {
    UniqueFd current(::fcntl(Fd(), F_DUPFD_CLOEXEC, 0));
    error = current.IsValid() ? 0 : errno;
    qsizetype start = 0;
    while (current.IsValid() && start < relative.size()) {
        qsizetype end = relative.indexOf('/', start);
        if (end < 0)
            end = relative.size();
        const QByteArray part = relative.sliced(start, end - start).toByteArray();
        start = end + 1;
        if (part.isEmpty())
            continue;
        // Opens one component at a time because O_NOFOLLOW guards only the last component of a
        // path; for "a/b" both a and b are checked. The new descriptor is opened relative to the
        // old one before Reset replaces it. A failure leaves current invalid, which ends the loop
        // with error set.
        current.Reset(RetryOnInterrupt(
            [&] { return ::openat(current.Get(), part.constData(), kFolderFlags | O_NOFOLLOW); }));
        error = current.IsValid() ? 0 : errno;
    }
    return DirectoryHandle(current.Release());
}

int DirectoryHandle::MakeDirectory(const QByteArray& name) const {
    return ::mkdirat(Fd(), name.constData(), 0777) == 0 ? 0 : errno;
}

FileContent DirectoryHandle::ReadFile(const QByteArray& name,
                                      const std::function<void(qint64 size)>& beforeRead) const {
    FileContent content;
    // Non-blocking, so that a pipe put in the file's place cannot make the open wait for a writer.
    const UniqueFd file(RetryOnInterrupt([&] {
        return ::openat(Fd(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    }));
    struct stat st {};
    if (!file.IsValid() || ::fstat(file.Get(), &st) != 0) {
        content.error = errno;
        return content;
    }
    content.identity = IdentityOf(st);
    content.regular = S_ISREG(st.st_mode);
    if (!content.regular)
        return content;
    if (beforeRead)
        beforeRead(st.st_size);
    content.error = ReadAll(file.Get(), st.st_size, content.bytes);
    return content;
}

bool DirectoryHandle::IsLink(QByteArrayView relative) const {
    struct stat st {};
    return ::fstatat(Fd(), relative.toByteArray().constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISLNK(st.st_mode);
}

int DirectoryHandle::Sync() const {
    return ::fsync(Fd()) == 0 ? 0 : errno;
}

// flock belongs to the open file description, not to the descriptor number. A handle made by
// OpenBeneath("") is a duplicate and shares the lock, which then lasts until both are closed.
int DirectoryHandle::Lock(bool wait) const {
    const int operation = LOCK_EX | (wait ? 0 : LOCK_NB);
    return RetryOnInterrupt([&] { return ::flock(Fd(), operation); }) == 0 ? 0 : errno;
}
