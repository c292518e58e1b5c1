#pragma once

#include "core/BackupListFile.h"
#include "core/BackupNames.h"
#include "core/StagedRewrite.h"
#include "platform/core/DirectoryHandle.h"

#include <QString>
#include <deque>

// The journal of a real run with backups: a changed form's copy gets its name once it is whole
// on the disk, and its line in "_backups.txt", on the disk, before the form is replaced. In a
// form's turn, the copies of the next forms staged after it are named and listed with it,
// under one sync (a group commit). What was listed ahead for forms whose
// turn then does not come (the run is cancelled, interrupted or stopped) is taken back again,
// so that the list names the forms the run got to, as a run taking one form at a time leaves
// it; a run killed meanwhile leaves them listed, each one still holding its copy.
class BackupJournal {
public:
    // folder: the run folder, open while the journal is (when it is not, folderError says why).
    // group: how many forms at most are listed under one sync.
    BackupJournal(const DirectoryHandle& folder, QString shownFolder, QString folderError, int group);
    ~BackupJournal() { TakeBackAhead(); }
    BackupJournal(const BackupJournal&) = delete;
    BackupJournal& operator=(const BackupJournal&) = delete;

    // A changed form staged for its turn, in list order; it lives until its turn has come or
    // TakeBackAhead forgets it.
    void Expect(StagedRewrite& rewrite);
    // In the form's turn, before it is replaced: its copy named and listed (ahead, or now with
    // the next forms expected, up to a group, once their copies are on the disk too). Throws Exception "Cannot create file "<copy or list>".
    // <reason>": the form must not be replaced.
    void Backup(StagedRewrite& rewrite);
    // Forgets the forms expected whose turn has not come, taking their lines out of the list
    // and their copies out of the run folder.
    void TakeBackAhead();

private:
    struct Expected {
        StagedRewrite* rewrite = nullptr;
        QByteArray copyName;   // empty until the copy has its name
        qint64 listEnd = -1;   // the list's length up to its line; -1 while it is not listed
    };
    // Names the copy once it is on the disk; errno or 0, copyName receiving the name tried.
    int NameCopy(Expected& form);
    [[noreturn]] void FailToName(const Expected& form, int error) const;

    const DirectoryHandle& folder_;
    QString shownFolder_;
    QString folderError_;
    const size_t group_;
    BackupListFile list_;
    BackupNames names_;
    std::deque<Expected> expected_;
    qint64 kept_ = 0;  // the list's length up to the line of the last form whose turn came
};
