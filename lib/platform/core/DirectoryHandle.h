#pragma once

#include "platform/core/UniqueFd.h"

#include <QByteArray>
#include <QByteArrayView>
#include <cerrno>
#include <ctime>
#include <functional>
#include <sys/types.h>

struct stat;

// What a regular file was when it was read: enough to tell later whether its name still refers
// to it unchanged, and to give a replacement its mode and owner.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    qint64 size = 0;
    timespec modified{};  // of its content
    timespec changed{};   // of its content or its attributes

    bool SameFile(const FileIdentity& other) const { return device == other.device && inode == other.inode; }
    // The same file, not written to nor changed in any other way since (to the nanosecond).
    bool Unchanged(const FileIdentity& other) const {
        return SameFile(other) && size == other.size && mode == other.mode &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

struct FileContent {
    QByteArray bytes;
    FileIdentity identity;
    int error = 0;        // errno of a failed open or read; ELOOP: the name is a symbolic link
    bool regular = true;  // false: a pipe, device or socket, which is not read
};

// An open folder, and the files and folders in it by name. Names and paths are the file
// system's own bytes, so a name that is not valid UTF-8 works like any other. Nothing opened by
// name through a handle follows a symbolic link, so what a handle reaches stays inside it.
// Failures are reported as errno values (0: none).
class DirectoryHandle {
public:
    DirectoryHandle() = default;

    // The folder at path; links on the way are followed, since the user named it.
    static DirectoryHandle Open(const QByteArray& path, int& error);
    // The folder at relative ("a/b") below this one; "" gives a second handle to this one.
    DirectoryHandle OpenBeneath(QByteArrayView relative, int& error) const;

    bool IsOpen() const { return fd_.IsValid(); }
    int Fd() const { return fd_.Get(); }

    // Creates the folder name; EEXIST when something of that name is there.
    int MakeDirectory(const QByteArray& name) const;
    // Reads a regular file whole. Opening never blocks and never follows a link, and anything
    // but a regular file is left unread. beforeRead, when set, is told the size of a regular
    // file once it is open and before it is read (a reader that bounds its memory waits there).
    FileContent ReadFile(const QByteArray& name,
                         const std::function<void(qint64 size)>& beforeRead = {}) const;
    // Whether the name at relative ("a/b") below this folder is a symbolic link.
    bool IsLink(QByteArrayView relative) const;
    // Puts the folder's list of names on the disk, so that files created in it stay after a
    // power loss.
    int Sync() const;

    // An exclusive lock on the folder, held until the handle closes. Without wait, EWOULDBLOCK
    // tells that another handle holds it.
    int Lock(bool wait) const;

private:
    explicit DirectoryHandle(int fd) : fd_(fd) {}

    UniqueFd fd_;
};

// Writes bytes to fd whole, going on after short writes; errno or 0.
int WriteAll(int fd, QByteArrayView bytes);

FileIdentity IdentityOf(const struct stat& st);

// Calls a system call again as long as a signal interrupts it.
template <typename Call>
auto RetryOnInterrupt(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}
