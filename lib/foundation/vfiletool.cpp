/*
 * Builds paths and collects files. FindFilesRecursive filters a directory walk by a compiled mask;
 * like GetAppDir it uses AddTrailingBackslash, so that a name can be appended directly.
 */
#include "foundation/vfiletool.h"

#include "platform/core/DirectoryWalk.h"
#include "platform/core/MatchesMask.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QString AddTrailingBackslash(const QString& path) {
    if (path.isEmpty() || path.endsWith(QDir::separator()))
        return path;
    return path + QDir::separator();
}

QString GetAppDir() {
    return AddTrailingBackslash(QCoreApplication::applicationDirPath());
}

int FindFilesRecursive(TStringList& list, const QString& dir, const QString& mask) {
    list.Clear();
    const TMask compiled(mask);
    int error = 0;
    const DirectoryHandle root =
        DirectoryHandle::Open(QFile::encodeName(dir.isEmpty() ? QStringLiteral(".") : dir), error);
    if (!root.IsOpen())
        return 0;
    // An empty dir is walked as "." while base stays empty, so the listed names are relative ones
    // without a leading "./"; with dir "data" they begin with "data/".
    const QString base = AddTrailingBackslash(dir);
    WalkDirectory(
        root, [&](const QString& name) { return compiled.Matches(name); },
        [&](const WalkEntry& entry) {
            if (entry.kind == WalkEntry::File || (entry.kind == WalkEntry::Link && entry.linkToFile))
                list.Add(base + QFile::decodeName(entry.path));
        });
    return list.Count();
}
