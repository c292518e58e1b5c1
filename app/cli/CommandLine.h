#pragma once

#include "cli/RulesCommand.h"
#include "core/RuleRewriter.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The parsed command line of "quorvane run".
struct RunCommand {
    std::optional<QString> directory;
    std::optional<QString> rulesFile;
    bool TestRun = false;
    std::optional<bool> createBackup;
    std::optional<bool> logFiles;
    std::optional<ObjectScope> scope;
    std::optional<bool> updateBinary;
    std::optional<QString> formMasks;
    std::optional<QString> diffFile;  // "-": standard output
    int threads = 0;                  // forms worked on at once; 0: one per core
    bool check = false;               // a test run that writes nothing; 3 when a form would change
    bool stats = false;               // what each rule did, after the run
    std::optional<QString> jsonFile;  // the changes as JSON lines; "-": standard output
    bool jsonOnly = false;            // --format json: standard output has the JSON, not the log
};

// The parsed command line of "quorvane restore".
struct RestoreCommand {
    QString runFolder;
    bool TestRun = false;
    bool force = false;
};

struct ParsedCommandLine {
    enum Action { Help, Version, Run, Restore, Rules, UsageError } action = Help;
    RunCommand run;
    RestoreCommand restore;
    RulesCommand rules;
    QString error;  // for UsageError: the one-line reason
};

ParsedCommandLine ParseCommandLine(const QStringList& arguments);

QString UsageText();

// Where the command line writes: the log to out, messages to err; progress only when err is a
// terminal.
struct ConsoleOutput {
    std::function<void(const QString&)> out;
    std::function<void(QByteArrayView)> outBytes;  // as they are, for a diff
    std::function<void(const QString&)> err;
    // Flushes out; the reason it failed at any point, or an empty text.
    std::function<QString()> finishOut;
    bool errIsTerminal = false;
    bool errTakesEscapes = false;  // a terminal that knows "erase the line" (not TERM=dumb)
    bool outIsTerminal = false;    // then the progress line makes room for each log line
};

// Runs the command line (arguments without the program name) and returns the exit status:
// 0 finished, 1 the run stopped on an error, left something out or could not write its output,
// 2 usage error, 3 a check found forms that a run would change, 128 + the signal's number for a
// run that SIGINT, SIGTERM or SIGHUP interrupted.
int RunCommandLine(const QStringList& arguments, const QString& defaultSettingsFile,
                   const ConsoleOutput& console);
