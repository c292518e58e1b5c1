#include "platform/core/AppendFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int AppendFile::Create(const DirectoryHandle& folder, const QByteArray& name, mode_t mode) {
    folder_ = &folder;
    fd_.Reset(RetryOnInterrupt([&] {
        return ::openat(folder.Fd(), name.constData(),
                        O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    }));
    size_ = 0;
    nameSynced_ = false;
    return fd_.IsValid() ? 0 : errno;
}

int AppendFile::Open(const DirectoryHandle& folder, const QByteArray& name) {
    folder_ = &folder;
    fd_.Reset(RetryOnInterrupt(
        [&] { return ::openat(folder.Fd(), name.constData(), O_RDWR | O_APPEND | O_NOFOLLOW | O_CLOEXEC); }));
    struct stat st {};
    if (!fd_.IsValid() || ::fstat(fd_.Get(), &st) != 0) {
        const int error = errno;
        fd_.Reset();
        return error;
    }
    size_ = st.st_size;
    nameSynced_ = false;
    return 0;
}

int AppendFile::Append(QByteArrayView bytes, bool sync, const std::function<void()>& beforeSync) {
    if (!fd_.IsValid())
        return EBADF;
    int error = WriteAll(fd_.Get(), bytes);
    if (error == 0 && beforeSync)
        beforeSync();
    if (error == 0 && sync)
        error = Sync();
    if (error != 0) {
        // No piece stays that failed, half written or not on the disk: what a reader of the
        // file meets next is a whole one that Append reported written.
        if (::ftruncate(fd_.Get(), size_) != 0) {
            // Cutting off frees space, so it fails only where nothing else could be done.
        }
        return error;
    }
    size_ += bytes.size();
    return 0;
}

int AppendFile::Sync() {
    if (::fdatasync(fd_.Get()) != 0)
        return errno;
    // A new file's name is on the disk only once its folder is.
    if (!nameSynced_) {
        if (const int error = folder_->Sync())
            return error;
        nameSynced_ = true;
    }
    return 0;
}

int AppendFile::CutBackTo(qint64 size) {
    if (!fd_.IsValid())
        return EBADF;
    if (::ftruncate(fd_.Get(), size) != 0)
        return errno;
    size_ = size;
    return ::fdatasync(fd_.Get()) == 0 ? 0 : errno;
}
