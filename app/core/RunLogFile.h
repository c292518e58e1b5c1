#pragma once

#include "platform/core/AppendFile.h"
#include "platform/core/DirectoryHandle.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

// The log file of a run, written as the run goes, so that a run killed or stopped by an error
// leaves the log of what it did, and a long log never weighs on memory. Lines collect in memory
// and go to the file at each Flush (the run flushes before it replaces a form) and every
// 64 KiB. The log is in the ANSI code page while every character fits; at the first line that
// does not, what is in the file is rewritten in UTF-8 with a byte-order mark and the rest
// follows in UTF-8, so a finished log is the one a log written at the end would be. Lines end
// in CR LF.
class RunLogFile {
public:
    // folder: where the log goes, named name; shownPath names it in messages. A folder that
    // could not be opened is passed closed, with the reason it could not.
    RunLogFile(const DirectoryHandle& folder, QByteArray name, QString shownPath, QString folderError = {});

    void Add(QStringView line);
    // Writes the lines added so far; a failure is kept for Finish.
    void Flush();
    // Writes the rest and puts the log on the disk. Throws Exception "Cannot create file
    // "<shown path>". <reason>" with the first failure since the log was begun.
    void Finish();

private:
    void RewriteInUtf8();

    const DirectoryHandle& folder_;
    QByteArray name_;
    QString shownPath_;
    AppendFile file_;
    QByteArray pending_;
    QString error_;
    bool ansi_ = true;
};
