#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

// The list of a run's backup copies, "_backups.txt" beside its log: one line per copy, the
// copy's file name, a tab, the form's path below the run's directory, a tab and the SHA-256 of
// what the run wrote to the form (hex), each line ending in CR LF. The text is UTF-8, the names
// escaped as everywhere they are shown (EscapeName), so every name can be told back.
class BackupManifest {
public:
    static const QByteArray FileName;
    // The folder below a run's directory that holds the run folders.
    static const QByteArray RunsFolder;

    struct Entry {
        QByteArray backupName;
        QByteArray formPath;
        QByteArray writtenHash;  // SHA-256; empty in lists of runs that did not record it
    };

    const std::vector<Entry>& Entries() const { return entries_; }
    // Whether the text ended in a line without its line end: one whose writing a run did not
    // finish, for a form it had not replaced yet. It is left out.
    bool UnfinishedLine() const { return unfinishedLine_; }

    // The entry's line, with its line end.
    static QByteArray Line(const Entry& entry);
    // The list that text holds; throws Exception naming shownPath and the line it cannot read.
    static BackupManifest Parse(QByteArrayView text, const QString& shownPath);

private:
    std::vector<Entry> entries_;
    bool unfinishedLine_ = false;
};
