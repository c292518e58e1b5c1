/*
 * Picks candidates by name during a directory walk, then leaves the final decision on each to
 * TemporaryFile.
 */
#include "core/LeftoverFiles.h"

#include "platform/core/TemporaryFile.h"

namespace LeftoverFiles {

bool MayBeOne(const QString& name) {
    return TemporaryFile::IsTemporaryName(name.toLatin1());
}

bool Remove(const DirectoryHandle& root, const WalkEntry& found) {
    if (found.kind != WalkEntry::File)
        return false;
    // For "a/b.tmp" the folder is "a" and the name "b.tmp". Without a slash the index is -1, so
    // the folder path is empty and mid(0) keeps the whole name.
    const qsizetype slash = found.path.lastIndexOf('/');
    int error = 0;
    const DirectoryHandle folder = root.OpenBeneath(slash < 0 ? QByteArray() : found.path.left(slash), error);
    return error == 0 && TemporaryFile::RemoveLeftover(folder, found.path.mid(slash + 1));
}

int RemoveAll(const DirectoryHandle& root) {
    int removed = 0;
    WalkDirectory(root, MayBeOne, [&](const WalkEntry& found) { removed += Remove(root, found) ? 1 : 0; });
    return removed;
}

QString Notice(int count) {
    return count == 1 ? QStringLiteral("Removed 1 temporary file that an interrupted run left.")
                      : QStringLiteral("Removed %1 temporary files that an interrupted run left.").arg(count);
}

}  // namespace LeftoverFiles
