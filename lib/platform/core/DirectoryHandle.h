#pragma once

#include "platform/core/UniqueFd.h"

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <sys/types.h>

// What a regular file was when it was read: enough to tell later whether its name still refers
// to it, and to give a replacement its mode and owner.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;

    bool SameFile(const FileIdentity& other) const { return device == other.device && inode == other.inode; }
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
    FileContent ReadFile(const QByteArray& name, const std::function<void(qint64 size)>& beforeRead = {}) const;
    // Creates name with bytes; EEXIST when it exists. A failed write leaves no file behind.
    int CreateFile(const QByteArray& name, QByteArrayView bytes, mode_t mode) const;
    // Creates a new file named prefix, a dot and six random letters, open for reading and writing;
    // name receives its name.
    UniqueFd CreateTemporaryFile(const QByteArray& prefix, mode_t mode, QByteArray& name, int& error) const;
    // A file without a name, open for reading and writing, gone when it is closed.
    UniqueFd CreateScratchFile(int& error) const;

    // An exclusive lock on the folder, held until the handle closes. Without wait, EWOULDBLOCK
    // tells that another handle holds it.
    int Lock(bool wait) const;

private:
    explicit DirectoryHandle(int fd) : fd_(fd) {}

    UniqueFd fd_;
};

// Writes bytes to fd whole, going on after short writes; errno or 0.
int WriteAll(int fd, QByteArrayView bytes);
