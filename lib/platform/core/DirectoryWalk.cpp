/*
 * Walks a folder tree through open descriptors and hands what it finds to a callback. Each folder
 * is listed and sorted completely, its wanted entries are reported, then a failure of the listing,
 * and only after that are the subfolders opened relative to their parent and walked by recursion.
 * The path is carried along for the reports alone; opening uses the parent's descriptor and one
 * name.
 */
#include "platform/core/DirectoryWalk.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

namespace {

struct Name {
    QByteArray bytes;
    QString text;
    unsigned char type;  // the d_type of the listing, DT_UNKNOWN when it gives none
};

// Text alone cannot settle the order, since different bytes that are not valid UTF-8 may decode to
// the same text; the bytes then decide. "Ab" and "ab" are equal when folded, so the exact text
// puts "Ab" first.
bool NameLess(const Name& a, const Name& b) {
    const int folded = a.text.compare(b.text, Qt::CaseInsensitive);
    if (folded != 0)
        return folded < 0;
    return a.text != b.text ? a.text < b.text : a.bytes < b.bytes;
}

// The names in folder, without "." and "..": errno or 0. A listing that fails half-way keeps
// what it read.
int ListFolder(int folder, std::vector<Name>& names) {
    // closedir also closes the descriptor the listing was made from, so a duplicate is given away
    // and the caller's folder stays open for fstatat and openat.
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR* listing = copy < 0 ? nullptr : ::fdopendir(copy);
    if (!listing) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        if (copy >= 0)
            ::close(copy);
        return error;
    }
    int error = 0;
    for (;;) {
        // readdir returns null both at the end and on failure; only an errno cleared beforehand
        // tells them apart.
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (!entry) {
            error = errno;
            break;
        }
        const QByteArray bytes(entry->d_name);
        if (bytes == "." || bytes == "..")
            continue;
        names.push_back({bytes, QFile::decodeName(bytes), entry->d_type});
    }
    ::closedir(listing);
    std::sort(names.begin(), names.end(), NameLess);
    return error;
}

unsigned char TypeOf(const struct stat& st) {
    if (S_ISDIR(st.st_mode))
        return DT_DIR;
    if (S_ISREG(st.st_mode))
        return DT_REG;
    return S_ISLNK(st.st_mode) ? DT_LNK : DT_UNKNOWN;
}

class Walker {
public:
    Walker(const std::function<bool(const QString&)>& wanted,
           const std::function<void(const WalkEntry&)>& visit)
        : wanted_(wanted), visit_(visit) {}

    void Walk(int folder, const QByteArray& path) {
        std::vector<Name> names;
        const int listError = ListFolder(folder, names);
        std::vector<const Name*> subfolders;
        for (const Name& name : names) {
            unsigned char type = name.type;
            struct stat st {};
            // Some file systems list no type, so it is asked for here without following a link. A
            // pipe, device or socket stays DT_UNKNOWN and ends up as Special below.
            if (type == DT_UNKNOWN &&
                ::fstatat(folder, name.bytes.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
                type = TypeOf(st);
            if (type == DT_DIR) {
                // Folders are not put to wanted_, which judges only the other entries. The
                // pointers stay valid because names is not changed after the listing.
                if (!name.text.startsWith(u'.'))
                    subfolders.push_back(&name);
                continue;
            }
            if (!wanted_(name.text))
                continue;
            WalkEntry entry;
            entry.path = Join(path, name.bytes);
            entry.name = name.text;
            if (type == DT_REG) {
                entry.kind = WalkEntry::File;
            } else if (type == DT_LNK) {
                // Without AT_SYMLINK_NOFOLLOW this looks at the link's target. A link that leads
                // nowhere fails here and is still reported, with linkToFile false.
                const bool followed = ::fstatat(folder, name.bytes.constData(), &st, 0) == 0;
                if (followed && S_ISDIR(st.st_mode))
                    continue;
                entry.kind = WalkEntry::Link;
                entry.linkToFile = followed && S_ISREG(st.st_mode);
            } else {
                entry.kind = WalkEntry::Special;
            }
            visit_(entry);
        }
        if (listError != 0)
            ReportUnreadable(path, listError);
        for (const Name* name : subfolders) {
            const QByteArray subPath = Join(path, name->bytes);
            const UniqueFd sub(
                ::openat(folder, name->bytes.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (sub.IsValid())
                Walk(sub.Get(), subPath);
            else if (errno != ELOOP && errno != ENOTDIR)  // replaced by a link or a file meanwhile
                ReportUnreadable(subPath, errno);
        }
    }

private:
    // The root's path is empty, so its entries get no leading slash: "a", then "a/b" one level
    // down.
    static QByteArray Join(const QByteArray& path, const QByteArray& name) {
        return path.isEmpty() ? name : path + '/' + name;
    }

    void ReportUnreadable(const QByteArray& path, int error) {
        WalkEntry entry;
        entry.kind = WalkEntry::UnreadableFolder;
        entry.path = path;
        // Without a slash lastIndexOf gives -1 and the whole path is taken: "a/b" gives "b", "a"
        // gives "a", and the root an empty name.
        entry.name = QFile::decodeName(path.mid(path.lastIndexOf('/') + 1));
        entry.error = error;
        visit_(entry);
    }

    const std::function<bool(const QString&)>& wanted_;
    const std::function<void(const WalkEntry&)>& visit_;
};

}  // namespace

void WalkDirectory(const DirectoryHandle& root, const std::function<bool(const QString& name)>& wanted,
                   const std::function<void(const WalkEntry& entry)>& visit) {
    Walker(wanted, visit).Walk(root.Fd(), QByteArray());
}
