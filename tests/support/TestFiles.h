#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Files for tests: copies of example trees and whole-file reads.
namespace TestFiles {

// Copies the folder from with everything below it to to.
inline void CopyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& info : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (info.isDir())
            CopyTree(info.filePath(), to + u'/' + info.fileName());
        else
            QFile::copy(info.filePath(), to + u'/' + info.fileName());
    }
}

// The file's bytes; empty when it cannot be read.
inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The one time-stamped folder that runs in dir have written; empty unless there is exactly one.
inline QString OnlyLogFolder(const QString& dir) {
    const QStringList stamps =
        QDir(dir + QStringLiteral("/_backup_log")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return stamps.size() == 1 ? dir + QStringLiteral("/_backup_log/") + stamps.first() : QString();
}

}  // namespace TestFiles
