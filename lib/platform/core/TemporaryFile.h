#pragma once

#include "platform/core/DirectoryHandle.h"
#include "platform/core/UniqueFd.h"

#include <QByteArray>
#include <QByteArrayView>
#include <sys/types.h>

// A new file in a folder while it is written, before it gets its name. Where the system allows
// it the file has no name at all, so a process killed meanwhile leaves nothing behind; elsewhere
// it has a short name of its own (".quorvane-XXXXXXXX.tmp", so any name the folder allows can be
// written) and holds a lock on it while it lives, by which a later run tells a leftover of a
// killed process from a file in use. Failures are errno values (0: none).
class TemporaryFile {
public:
    // error receives why the file could not be made.
    TemporaryFile(const DirectoryHandle& folder, mode_t mode, int& error);
    // Removes the file unless it got its name.
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Fd() const { return fd_.Get(); }
    int Write(QByteArrayView bytes);
    // Puts what was written on the disk.
    int Sync();
    // Gives the file the name, which must be free: EEXIST when it is taken.
    int LinkAs(const QByteArray& name);
    // Gives the file the name in one step, in place of whatever had it.
    int ReplaceAs(const QByteArray& name);

    // Whether name is one a temporary file is given.
    static bool IsTemporaryName(QByteArrayView name);
    // Removes the temporary file of that name when no living process holds it: true when it did.
    static bool RemoveLeftover(const DirectoryHandle& folder, const QByteArray& name);

private:
    int NameFile();

    const DirectoryHandle& folder_;
    UniqueFd fd_;
    QByteArray name_;  // the temporary name, while the file has one
    static constexpr qint64 kWritebackChunk = 4 << 20;
    qint64 written_ = 0;
    qint64 handedToDisk_ = 0;  // bytes whose writing to the disk has been started
};
