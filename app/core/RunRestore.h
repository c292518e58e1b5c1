#pragma once

#include <QString>
#include <functional>
#include <vector>

// Puts the forms of a real run back from the copies in its run folder
// ("DIR/_backup_log/YYYYMMDD_hhmmss" with its "_backups.txt"). A form is restored only while
// it holds what the run wrote; one changed again since is left as it is unless forced. Each
// form is replaced whole or not at all, keeping its mode and owner.
struct RestoreOptions {
    bool TestRun = false;  // only tell what would be done
    bool Force = false;    // restore forms changed since the run as well
};

struct RestoreResult {
    int Restored = 0;   // put back (or, in a test, to be put back)
    int Unchanged = 0;  // already as before the run
    int Refused = 0;    // changed since the run, left as they are
};

// Says each form's outcome through onLine, in the order of the list; a form that cannot be
// written stops the restore with Exception. Takes turns with runs on the same directory.
RestoreResult RestoreRun(const QString& runFolder, const RestoreOptions& options,
                         const std::function<void(const QString& line)>& onLine,
                         const std::function<void(const QString& text)>& onNotice = {});

// A real run of a directory that can be restored: its folder, when it ran and what its log
// counted.
struct RestorableRun {
    QString Folder;   // DIR/_backup_log/YYYYMMDD_hhmmss
    QString Started;  // "yyyy-MM-dd hh:mm:ss", from the folder's name
    QString Counts;   // the log's "Files to update: N; Properties to update: M"; empty without
};

// The runs below directory that left a list of backups, the latest first.
std::vector<RestorableRun> ListRestorableRuns(const QString& directory);
