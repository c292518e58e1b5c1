#pragma once

#include "platform/core/DirectoryHandle.h"
#include "platform/core/TemporaryFile.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

// A file that is written whole or not at all: the bytes go to a temporary file beside it, which
// Commit renames over the name, so the name holds either what it held before or the new file.
// A writer dropped before Commit leaves nothing behind. Failures throw Exception
// "Cannot create file "<shown path>". <the system's reason>".
class AtomicFileWriter {
public:
    AtomicFileWriter(const DirectoryHandle& folder, QByteArray name, QString shownPath, mode_t mode = 0666);
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(QByteArrayView bytes);
    // Gives the new file the mode bits of original exactly, and its owner and group where the
    // process may set them (as root; its group as the owner).
    void TakeModeAndOwner(const FileIdentity& original);
    // Puts what was written on the disk: errno or 0, which a commit then reports. Another
    // thread may sync while nothing else touches the writer.
    int Sync();
    // Puts the file in place (synced first, unless it was).
    void Commit();
    // Puts the file in place only while the name still refers to the regular file replaced,
    // unchanged since it was read (it held the bytes read then).
    void CommitReplacing(const FileIdentity& replaced, QByteArrayView replacedBytes);

private:
    [[noreturn]] void Fail(const QString& reason) const;
    [[noreturn]] void FailWith(int error) const;
    void EnsureSynced();
    void Rename();

    const DirectoryHandle& folder_;
    QByteArray name_;
    QString shownPath_;
    std::optional<TemporaryFile> file_;
    bool synced_ = false;
    int syncError_ = 0;  // a failed sync is not tried again: the system may not say it twice
};

// The reason given when the name of a file to replace no longer refers to that file unchanged.
QString ReplacedWhileTheRunWorked();

// The new file for a file read earlier (its identity as read), written whole with its mode bits
// and, where the process may, its owner and group, not yet in place: CommitReplacing puts it
// there. Refused (Exception) for a file the process could not have written in place.
std::unique_ptr<AtomicFileWriter> WriteReplacement(const DirectoryHandle& folder, const QByteArray& name,
                                                   const FileIdentity& original, QByteArrayView bytes,
                                                   const QString& shownPath);

// Replaces a file read earlier (identity and bytes as read) by new bytes, as WriteReplacement
// writes them, only while its name still refers to the file that was read, unchanged.
void ReplaceFile(const DirectoryHandle& folder, const QByteArray& name, const FileIdentity& original,
                 QByteArrayView originalBytes, QByteArrayView bytes, const QString& shownPath);
