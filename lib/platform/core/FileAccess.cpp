#include "platform/core/FileAccess.h"

#include "platform/core/Exception.h"

#include "platform/core/OutputFile.h"

#include <QFile>

namespace FileAccess {

QString OpenErrorText(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason);
}

QString CreateErrorText(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(OpenErrorText(path, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Exception(OpenErrorText(path, file.errorString()));
    return bytes;
}

void WriteAtomically(const QString& path, const QByteArray& bytes) {
    OutputFile file(QFile::encodeName(path), path);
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
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        if (error)
            *error = file.errorString();
        file.close();
        QFile::remove(path);
        return false;
    }
    return true;
}

}  // namespace FileAccess
