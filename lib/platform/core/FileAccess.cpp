/*
 * Reads and writes whole files, going to the system by the path's own bytes, with Qt's file class
 * for compiled-in resources and for exclusive creation. A failed read throws an exception with the
 * shown path and the reason, while CreateExclusive returns false and fills in the text if asked.
 */
#include "platform/core/FileAccess.h"

#include "platform/core/DirectoryHandle.h"
#include "platform/core/Exception.h"
#include "platform/core/OutputFile.h"
#include "platform/core/PathBytes.h"
#include "platform/core/ShownName.h"
#include "platform/core/SystemError.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileAccess {

QString OpenErrorText(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason);
}

QString CreateErrorText(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason);
}

// False also when stat fails for another reason, such as a link that leads nowhere or a folder
// that may not be searched.
bool Exists(const QString& path) {
    struct stat st {};
    return ::stat(PathBytes(path).constData(), &st) == 0;
}

bool IsFile(const QString& path) {
    struct stat st {};
    return ::stat(PathBytes(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

QByteArray ReadAll(const QString& path) {
    // The program's own resources, compiled in, are only known to Qt.
    if (path.startsWith(u':')) {
        QFile resource(path);
        if (!resource.open(QIODevice::ReadOnly))
            throw Exception(OpenErrorText(path, resource.errorString()));
        return resource.readAll();
    }
    const UniqueFd file(RetryOnInterrupt(
        [&] { return ::open(PathBytes(path).constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC); }));
    if (!file.IsValid())
        throw Exception(OpenErrorText(ShownPath(path), SystemErrorText(errno)));
    QByteArray bytes;
    for (;;) {
        const qsizetype size = bytes.size();
        // The file's size is not asked for, so files that report none are read too. The buffer
        // grows by 64 KiB at first and by half its size once it holds more than 128 KiB, which
        // keeps the number of copies low.
        bytes.resize(size + std::max<qsizetype>(size / 2, 1 << 16));
        const ssize_t n = RetryOnInterrupt(
            [&] { return ::read(file.Get(), bytes.data() + size, size_t(bytes.size() - size)); });
        // Cuts off the unread part; a failed read counts as 0 bytes.
        bytes.resize(size + std::max<ssize_t>(n, 0));
        if (n < 0)
            throw Exception(OpenErrorText(ShownPath(path), SystemErrorText(errno)));
        if (n == 0)
            return bytes;
    }
}

void WriteAtomically(const QString& path, const QByteArray& bytes) {
    OutputFile file(PathBytes(path), ShownPath(path));
    file.Write(bytes);
    file.Commit();
}

bool CreateExclusive(const QString& path, const QByteArray& bytes, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // The flush brings out errors of buffered writing, such as a full disk, while they can still
    // be reported.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Taken before close, which resets the error string. Removing the file is right here
        // because NewOnly ensures that this call created it.
        if (error)
            *error = file.errorString();
        file.close();
        QFile::remove(path);
        return false;
    }
    return true;
}

}  // namespace FileAccess
