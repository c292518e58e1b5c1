#pragma once

#include "FormLines.h"
#include "FormPrefetcher.h"
#include "RunLogFile.h"
#include "TStringList.h"
#include "UpdateRule.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

struct RunOptions {
    bool TestRun = false;
    bool CreateBackup = true;
    bool LogFiles = false;
};

// The update run: walks a directory for form files, applies the rule table to each, and in a
// real run backs up and rewrites the changed ones; every run writes its log into the backup
// folder. Errors are raised as Exception and end the run where it stands.
class TFormUpdater {
public:
    // Backup folder of the run, with a trailing delimiter.
    QString BkDir;
    // Message of the form file in hand: its path, then a line per change.
    QString UpdMsg;
    int UpdFiles = 0;
    int UpdProps = 0;
    int BinarySkipped = 0;

    TStringList mFList;  // the form files of the run
    FormLines mFile;     // the lines of the form file in hand
    TStringList Log;     // the run's log, line by line, while KeepLog is set
    // Whether Log keeps the lines (the window shows them); without it the log goes only to
    // OnLogLine and the log file, so memory stays flat however long the log grows.
    bool KeepLog = true;

    std::function<QDateTime()> Clock = [] { return QDateTime::currentDateTime(); };
    // Before each form file: how many are done, how many were found, the file.
    std::function<void(int done, int total, const QString& fileName)> OnProgress;
    // Each line as it is added to the log.
    std::function<void(const QString& line)> OnLogLine;
    // Asked before each form file; true ends the run there, between two forms, so every form
    // stays either as it was or fully rewritten. The log then ends with the counts so far and
    // a line saying the run was cancelled, and is written like any other.
    std::function<bool()> CancelRequested;
    // Whether the last run ended on a cancel request.
    bool Cancelled = false;

    void Run(const QString& directory, const RuleTable& rules, const RunOptions& options);

    // Compiles the rules for UpdateFile; an invalid mask raises its error here.
    void SetRules(const RuleTable& rules);
    void SetOptions(const RunOptions& options) { options_ = options; }
    void UpdateFile(const QString& fileName, bool testRun);

    int ApplyRule(const QString& ClassMask, const QString& PropMask, const QString& OldValueMask,
                  const QString& NewValue, bool DeleteProp, const QString& CompMask, const QString& NewClass);
    int ApplyRule(const CompiledRule& rule);
    void AddUpdMsg(const QString& Text);

private:
    void ProcessForm(PreparedForm form, bool testRun);
    void AddLog(const QString& text);
    void WriteBackup(const QString& fileName, const QByteArray& bytes) const;

    std::vector<CompiledRule> rules_;
    std::unique_ptr<RunLogFile> logFile_;
    RunOptions options_;
};
