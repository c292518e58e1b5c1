#pragma once

#include "DirectoryHandle.h"

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

// The list of a run's backup copies, "_backups.txt" beside its log: one line per copy, the
// copy's file name, a tab and the form's path below the run's directory, each line ending in
// CR LF. The text is UTF-8; in names, a backslash, tab, CR and LF are written as "\\", "\t",
// "\r" and "\n", and a byte that is not valid UTF-8 as "\xHH", so every name can be told back.
class BackupManifest {
public:
    static const QByteArray FileName;

    void Clear() { entries_.clear(); }
    bool IsEmpty() const { return entries_.empty(); }
    void Add(QByteArray backupName, QByteArray formPath);

    QByteArray Text() const;
    // Writes the list into folder whole or not at all; throws Exception "Cannot create file ...".
    void Write(const DirectoryHandle& folder, const QString& shownPath) const;

    // A name as the list writes it.
    static QString Escape(const QByteArray& name);

private:
    std::vector<std::pair<QByteArray, QByteArray>> entries_;
};
