#pragma once

#include <QString>
#include <functional>
#include <vector>

// Puts the forms of a real run back from the copies in its run folder
// ("DIR/_backup_log/YYYYMMDD_hhmmss" with its "_backups.txt"), also of a run that did not
// finish. A form is restored only while it holds what the run wrote; one changed again since is
// left as it is unless forced. Each form is replaced whole or not at all, keeping its mode and
// owner, and on its own: one that cannot be restored does not keep the others from it.
struct RestoreOptions {
    bool TestRun = false;  // only tell what would be done
    bool force = false;    // restore forms changed since the run as well
};

struct RestoreResult {
    int restored = 0;   // put back (or, in a test, to be put back)
    int unchanged = 0;  // already as before the run
    int refused = 0;    // changed since the run, left as they are
    int failed = 0;     // could not be restored: a copy missing, a form now a link, a write failed
    bool interrupted = false;  // ended before every form of the list was done
};

// Says each form's outcome through onLine once it is done, in the order of the list, then a
// summary line. A run folder that cannot be read, or whose list names a file outside its
// directory, raises Exception before anything is written. Takes turns with runs on the same
// directory. interruption, asked before each form and while the restore waits for its turn,
// tells what interrupted it ("SIGINT"; empty: nothing): the restore ends there, between two
// forms, its last line saying so after the summary, and a restore run again does the rest.
// cancelRequested (the window's Cancel), asked at the same moments, ends it the same way, its
// last line saying it was cancelled.
RestoreResult RestoreRun(const QString& runFolder, const RestoreOptions& options,
                         const std::function<void(const QString& line)>& onLine,
                         const std::function<void(const QString& text)>& onNotice = {},
                         const std::function<QString()>& interruption = {},
                         const std::function<bool()>& cancelRequested = {});

// A real run of a directory that can be restored: its folder, when it ran and what its log
// counted.
struct RestorableRun {
    QString folder;        // DIR/_backup_log/YYYYMMDD_hhmmss
    QString started;       // "yyyy-MM-dd hh:mm:ss", from the folder's name
    QString counts;        // the log's "Files to update: N; Properties to update: M"; empty without
    bool finished = true;  // false: the run was killed or stopped before its end
};

// The runs below directory that left a list of backups, the latest first, also those that did
// not finish.
std::vector<RestorableRun> ListRestorableRuns(const QString& directory);
