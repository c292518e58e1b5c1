#pragma once

#include "platform/core/DirectoryHandle.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

// The log file of a run, written line by line while the run goes, so a long log never weighs
// on memory. Lines collect in a nameless scratch file in the log's folder; Commit then writes
// the log itself, in the ANSI code page when every character fits and in UTF-8 with a
// byte-order mark otherwise, with CR LF line ends. Without Commit (a run that stopped on an
// error) no log is left behind.
class RunLogFile {
public:
    // folder: where the log goes, named name; shownPath names it in messages. A folder that
    // could not be opened is passed closed, with the reason it could not.
    RunLogFile(const DirectoryHandle& folder, QByteArray name, QString shownPath, QString folderError = {});

    void Add(QStringView line);
    // Throws Exception "Cannot create file "<shown path>". <reason>".
    void Commit();

private:
    void Flush();

    const DirectoryHandle& folder_;
    QByteArray name_;
    QString shownPath_;
    UniqueFd lines_;
    QByteArray pending_;
    QString error_;
    bool ansi_ = true;
};
