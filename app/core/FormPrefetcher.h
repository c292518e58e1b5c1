#pragma once

#include "DirectoryHandle.h"
#include "FormLines.h"
#include "TextEncoding.h"

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A form file that the run found, or a folder it could not read.
struct FormEntry {
    QString fileName;     // the full path as the log shows it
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
    QByteArray bytes;                               // as on disk, for the backup
    QString skipReason;                             // set: left out, only logged
    bool unreadableFolder = false;
    bool binary = false;
    TEncoding encoding;
    FormLines lines;
};

// Reads a form file by its full path.
PreparedForm PrepareForm(const QString& fileName);

// Prepares the form files of a run in a thread of its own, a few files ahead of the run, so
// the run itself only applies rules and writes. Forms come out in list order; nothing is
// written here, so a run that stops on an error has changed nothing beyond that point. Files
// are opened below root without following a link, so a folder that was swapped for a link
// after the listing is not followed.
class FormPrefetcher {
public:
    FormPrefetcher(const DirectoryHandle& root, std::vector<FormEntry> entries, size_t ahead = 4);
    ~FormPrefetcher();
    FormPrefetcher(const FormPrefetcher&) = delete;
    FormPrefetcher& operator=(const FormPrefetcher&) = delete;

    // The next form, waiting for it when needed.
    PreparedForm Next();

private:
    void Work();
    PreparedForm Prepare(const FormEntry& entry);

    const DirectoryHandle& root_;
    const std::vector<FormEntry> entries_;
    const size_t ahead_;
    // The folder of the last form, shared by the forms in it.
    QByteArray folderPath_;
    std::shared_ptr<const DirectoryHandle> folder_;
    int folderError_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<PreparedForm> ready_;
    bool stop_ = false;
    std::thread worker_;
};
