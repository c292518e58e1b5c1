#pragma once

#include "platform/core/AtomicFileWriter.h"
#include "platform/core/DirectoryHandle.h"
#include "platform/core/UniqueFd.h"

#include <QByteArray>
#include <QString>
#include <optional>

// A file written whole at a path named from outside (a diff, a settings file), writing only
// what the program may: a plain file (or none yet) is replaced atomically, keeping its mode and
// owner; a symbolic link to one stays a link, its target replaced. Anything else the path leads
// to (a pipe, a device, a terminal, a file with other hard links, one of the process's standard
// streams) is written through as a stream, as a shell's redirection would, and stays what it is.
// Failures throw Exception "Cannot create file "<shown path>". <reason>".
class OutputFile {
public:
    OutputFile(const QByteArray& path, QString shownPath);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Write(QByteArrayView bytes);
    // Puts a replaced file in place; a stream is closed.
    void Commit();
    bool IsStream() const { return stream_.IsValid(); }

    // Whether path leads to the file that the descriptor fd has open.
    static bool LeadsTo(const QByteArray& path, int fd);

private:
    [[noreturn]] void FailWith(int error) const;

    QString shownPath_;
    DirectoryHandle folder_;
    std::optional<AtomicFileWriter> replacement_;
    UniqueFd stream_;
};
