#include "vfiletool.h"

#include "MatchesMask.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

bool NameLess(const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

void Walk(TStringList& list, const QString& dir, const TMask& mask) {
    const QString base = AddTrailingBackslash(dir);
    QDir folder(base.isEmpty() ? QStringLiteral(".") : base);
    folder.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    QStringList names = folder.entryList();
    std::sort(names.begin(), names.end(), NameLess);

    QStringList subdirs;
    for (const QString& name : names) {
        const QFileInfo info(folder.filePath(name));
        if (info.isDir()) {
            if (!info.isSymLink() && !name.startsWith(u'.'))
                subdirs.append(name);
        } else if (info.isFile() && mask.Matches(name)) {
            list.Add(base + name);
        }
    }
    for (const QString& name : subdirs)
        Walk(list, base + name, mask);
}

}  // namespace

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
    Walk(list, dir, TMask(mask));
    return list.Count();
}
