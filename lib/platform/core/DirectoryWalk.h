#pragma once

#include "platform/core/DirectoryHandle.h"

#include <QByteArray>
#include <QString>
#include <functional>

struct WalkEntry {
    enum Kind {
        File,              // a regular file
        Link,              // a symbolic link that does not lead to a folder
        Special,           // a pipe, device or socket
        UnreadableFolder,  // a folder that could not be opened or listed
    };
    Kind kind = File;
    QByteArray path;          // below the root, as the file system spells it, parts joined by '/'
    QString name;             // the last part, decoded for display and matching
    bool linkToFile = false;  // Link: it leads to a regular file
    int error = 0;            // UnreadableFolder: errno
};

// Walks the folders below root depth first and reports each entry whose name is wanted, and
// every folder that cannot be read. Each folder reports its entries first, then walks its
// subfolders; both sorted by name without regard to case (equal names by their exact text).
// Folders whose name begins with "." and links to folders are not entered.
void WalkDirectory(const DirectoryHandle& root, const std::function<bool(const QString& name)>& wanted,
                   const std::function<void(const WalkEntry& entry)>& visit);
