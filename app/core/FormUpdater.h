#pragma once

#include "core/BackupJournal.h"
#include "core/FormDiff.h"
#include "core/FormPipeline.h"
#include "core/RuleRewriter.h"
#include "core/RunLogFile.h"
#include "core/StagedRewrite.h"
#include "core/UpdateRule.h"
#include "platform/core/DirectoryHandle.h"
#include "platform/core/MatchesMask.h"
#include "platform/core/TStringList.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct RunOptions {
    bool TestRun = false;
    bool createBackup = true;
    bool logFiles = false;
    ObjectScope scope = ObjectScope::FirstEnd;
    // How many forms the rules are applied to at once; 0: one per core.
    int threads = 0;
    // How many bytes of form files may be read ahead of the form in hand; 0: the default.
    qint64 byteBudget = 0;
    // How many changed forms of a real run go into its journal under one sync (it writes twice
    // as many ahead of their turn); 0: the default, 1: one form after another.
    int groupCommit = 0;
    // False for a check, with TestRun: a run that writes nothing at all, neither a run folder
    // nor a log file (BkDir stays empty).
    bool writesRunFolder = true;
    // Binary form files are updated like text forms instead of being skipped.
    bool updateBinary = false;
    // Which files are form files: masks as the rules' ones, separated by ";".
    QString formMasks = QStringLiteral("*.dfm");
};

// The update run: walks a directory for form files, applies the rule table to each, and in a
// real run backs up and rewrites the changed ones; every run writes its log into a backup
// folder of its own. Nothing is written outside the directory: links are not followed, and a
// form is replaced only while its name still refers to the file that was read, unchanged. A
// real run keeps a journal: a form's backup copy and its line in the list of backups are on the
// disk before the form is replaced, and the log grows as the run goes, so a run that ends at
// any moment can be restored. Runs on the same directory take turns. Errors are raised as
// Exception and end the run where it stands, the log ending with a line that says so.
class TFormUpdater {
public:
    // Backup folder of the run, with a trailing delimiter (a path as PathBytes takes it).
    QString BkDir;
    // Message of the form file in hand: its path, then a line per change.
    QString UpdMsg;
    int UpdFiles = 0;
    int UpdProps = 0;
    int BinarySkipped = 0;
    // Files and folders left out because they could not be read or are links.
    int Skipped = 0;

    TStringList mFList;  // the form files of the run
    TStringList Log;     // the run's log, line by line, while KeepLog is set
    // Whether Log keeps the lines (the window shows them); without it the log goes only to
    // OnLogLine and the log file, so memory stays flat however long the log grows.
    bool KeepLog = true;

    std::function<QDateTime()> Clock = [] { return QDateTime::currentDateTime(); };
    // Before each form file: how many are done, how many were found, the file.
    std::function<void(int done, int total, const QString& fileName)> OnProgress;
    // Each line as it is added to the log.
    std::function<void(const QString& line)> OnLogLine;
    // Asked before each form file, and while the run waits for another run on the directory;
    // true ends the run there, between two forms, so every form stays either as it was or
    // fully rewritten. The log then ends with the counts so far and a line saying the run was
    // cancelled, and is written like any other.
    std::function<bool()> CancelRequested;
    // Set: what cancelled the run ("SIGINT"), for the log's last line, which then says the run
    // was interrupted by it.
    std::function<QString()> Interruption;
    // Whether the last run ended on a cancel request.
    bool Cancelled = false;
    // Whether that came while the run waited for another run on the directory: it wrote
    // nothing, and its log is the one line that says so.
    bool CancelledWhileWaiting = false;
    // What the user should know that is not part of the log (waiting for another run).
    std::function<void(const QString& text)> OnNotice;
    // Called between reading a changed form and replacing it; tests use it to change the file.
    std::function<void(const QString& fileName)> BeforeRewrite;
    // Set: each changed form's diff, in list order, with the form's line in the log (its path,
    // named as binary for a binary form) and its path below the directory. A real run reports a
    // form once it is rewritten.
    std::function<void(const QString& logHead, const QByteArray& path, const FormDiff& diff)> OnFormDiff;

    // Set: each change of a form as data, in log order, with the form's path below the
    // directory; called as the form's lines go to the log.
    std::function<void(const QByteArray& path, const RuleChange& change)> OnChange;
    // Set: how far each rule (by index) matched in a form, for every form the rules read.
    std::function<void(const std::vector<RuleMatchCounts>& counts)> OnRuleMatches;

    // directory: as given (PathBytes), not trimmed; the log shows it escaped (ShownName).
    void Run(const QString& directory, const RuleTable& rules, const RunOptions& options);

    // Compiles the rules for UpdateFile; an invalid mask, or a new value that form files in the
    // ANSI code page cannot hold, raises its error here.
    void SetRules(const RuleTable& rules);
    void SetOptions(const RunOptions& options) { options_ = options; }
    void UpdateFile(const QString& fileName, bool testRun);

private:
    void MakeBackupFolder(const DirectoryHandle& root, const QString& dir);
    // removeLeftovers: temporary files that a killed run of ours left go (real runs).
    std::vector<FormEntry> FindForms(const DirectoryHandle& root, const QString& dir, bool removeLeftovers);
    // Applies the rules to a form read for the run; touches nothing else, so several forms
    // can be worked on at once.
    void Work(ProcessedForm& processed, bool testRun) const;
    // A form in its turn: as the pipeline handed it out, with what a real run wrote ahead for it.
    struct FormInHand {
        ProcessedForm processed;
        std::unique_ptr<StagedRewrite> rewrite;  // a changed form of a real run
    };
    // Starts writing ahead, without names, what a real run writes for a changed form.
    FormInHand Stage(ProcessedForm processed, bool testRun);
    // What a sequential run does with the form, in list order: log, counts, backup, rewrite.
    void Commit(FormInHand inHand, bool testRun);
    // Ends the log of a run that an error stops at the form file in hand.
    void EndLogOfStoppedRun(int done, const QString& formInHand, const QString& reason);
    void AddLog(const QString& text);

    std::vector<CompiledRule> rules_;
    std::vector<TMask> formMasks_;
    std::unique_ptr<RunLogFile> logFile_;
    RunOptions options_;
    DirectoryHandle backupFolder_;
    QString shownBackupFolder_;                                        // BkDir as messages show it
    QString backupFolderError_ = QStringLiteral("No backup folder.");  // why backupFolder_ is not open
    std::unique_ptr<BackupJournal> journal_;  // of a real run with backups
    DiskSyncs* syncs_ = nullptr;              // while a run works
};
