#pragma once

#include "platform/core/DirectoryHandle.h"
#include "platform/core/UniqueFd.h"

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <sys/types.h>

// A file that grows by whole pieces, such as a journal: a piece is written whole or not at all
// (one that fails half-way, on a full disk, or cannot be synced, is cut off again), and a synced
// piece is on the disk, with the file's name, when Append returns. Failures are errno values.
class AppendFile {
public:
    AppendFile() = default;

    // Creates name in folder, which must stay open while the file is: EEXIST when it exists.
    int Create(const DirectoryHandle& folder, const QByteArray& name, mode_t mode);
    // Opens name in folder to append to it; a link is not followed.
    int Open(const DirectoryHandle& folder, const QByteArray& name);
    bool IsOpen() const { return fd_.IsValid(); }
    int Fd() const { return fd_.Get(); }
    qint64 Size() const { return size_; }

    // beforeSync: called once the piece is written and before it is synced (to start other
    // syncs that one commit of the file system can serve).
    int Append(QByteArrayView bytes, bool sync, const std::function<void()>& beforeSync = {});
    int Sync();
    // Cuts the file back to its first size bytes, on the disk when it returns.
    int CutBackTo(qint64 size);

private:
    const DirectoryHandle* folder_ = nullptr;
    UniqueFd fd_;
    qint64 size_ = 0;
    bool nameSynced_ = false;
};
