#pragma once

#include "core/FormLines.h"
#include "platform/core/DirectoryHandle.h"
#include "platform/core/TextEncoding.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

// A form file that the run found, or a folder it could not read.
struct FormEntry {
    QString fileName;     // the full path as the log shows it, escaped (ShownName)
    QByteArray path;      // below the run's directory, as the file system spells it
    QString skipReason;   // set: left out, only logged
    bool folder = false;  // a folder that could not be read
};

// A form file read, recognised and tokenised, ready for the rules.
struct PreparedForm {
    QString fileName;
    QByteArray path;                                // below the run's directory
    std::shared_ptr<const DirectoryHandle> folder;  // the folder that holds the file
    QByteArray name;                                // its name in that folder
    FileIdentity identity;                          // the file as it was read
    QByteArray bytes;                               // as on disk
    QString skipReason;                             // set: left out, only logged
    bool unreadableFolder = false;
    bool binary = false;
    TEncoding encoding;
    FormLines lines;
};

// Reads a form file by its full path (PathBytes).
PreparedForm PrepareForm(const QString& fileName);

// Reads the form files of a run below its root. Files are opened without following a link, so
// a folder that was swapped for a link after the listing is not followed. The forms of one
// folder share a handle to it.
class FormFileReader {
public:
    explicit FormFileReader(const DirectoryHandle& root) : root_(root) {}

    // beforeRead: as for DirectoryHandle::ReadFile, told the size of the form before it is read.
    PreparedForm Read(const FormEntry& entry, const std::function<void(qint64 size)>& beforeRead = {});

private:
    const DirectoryHandle& root_;
    QByteArray folderPath_;
    std::shared_ptr<const DirectoryHandle> folder_;
    int folderError_ = 0;
};
