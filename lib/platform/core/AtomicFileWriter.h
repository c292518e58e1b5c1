#pragma once

#include "platform/core/DirectoryHandle.h"

#include <QByteArray>
#include <QString>

// A file that is written whole or not at all: the bytes go to a temporary file beside it, which
// Commit renames over the name, so the name holds either what it held before or the new file.
// A writer dropped before Commit removes its temporary file. Failures throw Exception
// "Cannot create file "<shown path>". <the system's reason>".
class AtomicFileWriter {
public:
    AtomicFileWriter(const DirectoryHandle& folder, QByteArray name, QString shownPath, mode_t mode = 0666);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(QByteArrayView bytes);
    // Gives the new file the mode bits of original exactly, and its owner and group where the
    // process may set them (as root; its group as the owner).
    void TakeModeAndOwner(const FileIdentity& original);
    // With replaced: renames only while the name still refers to that regular file.
    void Commit(const FileIdentity* replaced = nullptr);

private:
    [[noreturn]] void Fail(const QString& reason) const;
    [[noreturn]] void FailWith(int error) const;

    const DirectoryHandle& folder_;
    QByteArray name_;
    QString shownPath_;
    QByteArray temporaryName_;
    UniqueFd file_;
    static constexpr qint64 kWritebackChunk = 4 << 20;
    qint64 written_ = 0;
    qint64 handedToDisk_ = 0;  // bytes whose writing to the disk has been started
};

// Replaces a file read earlier by new bytes, keeping its mode bits and, where the process may,
// its owner and group. Only a file the process could have written in place is replaced, and
// only while its name still refers to the file that was read.
void ReplaceFile(const DirectoryHandle& folder, const QByteArray& name, const FileIdentity& original,
                 QByteArrayView bytes, const QString& shownPath);
