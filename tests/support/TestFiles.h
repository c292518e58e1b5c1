#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

// count copies of the form file, each in a folder of its own below dir ("copy007/Name.dfm").
inline void ReplicateForm(const QString& form, const QString& dir, int count) {
    QFile source(form);
    const QByteArray bytes = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
    for (int i = 0; i < count; ++i) {
        const QString folder = dir + QStringLiteral("/copy%1").arg(i, 3, 10, QLatin1Char('0'));
        QDir().mkpath(folder);
        QFile file(folder + u'/' + QFileInfo(form).fileName());
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
}

// The file's bytes; empty when it cannot be read.
inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below dir, hidden ones too, by its path below dir, with its bytes.
inline QMap<QString, QByteArray> TreeBytes(const QString& dir) {
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(dir).relativeFilePath(path), ReadFile(path));
    }
    return files;
}

// The one time-stamped folder that runs in dir have written; empty unless there is exactly one.
inline QString OnlyLogFolder(const QString& dir) {
    const QStringList stamps =
        QDir(dir + QStringLiteral("/_backup_log")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return stamps.size() == 1 ? dir + QStringLiteral("/_backup_log/") + stamps.first() : QString();
}

// Holds the lock that a run takes on dir, as another run working on it would, until released
// or destroyed.
class OtherRunOnDirectory {
public:
    explicit OtherRunOnDirectory(const QString& dir)
        : fd_(::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
    }
    ~OtherRunOnDirectory() { Release(); }
    OtherRunOnDirectory(const OtherRunOnDirectory&) = delete;
    OtherRunOnDirectory& operator=(const OtherRunOnDirectory&) = delete;

    bool Held() const { return held_; }
    void Release() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        held_ = false;
    }

private:
    int fd_;
    bool held_ = false;
};

}  // namespace TestFiles
