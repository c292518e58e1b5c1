/*
 * Turns the arguments into one ParsedCommandLine, carries out the chosen action and gives its
 * outcome as an exit status. RunCommandLine is the entry: it wraps the console so that texts are
 * escaped, then hands the result of ParseCommandLine to Execute. Options left out stay empty
 * optionals during parsing, and Execute fills them from the settings file. For a run, Execute
 * opens the diff and report outputs first, hooks callbacks into the updater, runs it, and finishes
 * the outputs afterwards. A run and a restore both learn of signals by asking InterruptSignals
 * through a callback.
 */
#include "cli/CommandLine.h"

#include "cli/InterruptSignals.h"
#include "cli/ProgressLine.h"
#include "cli/ReportOutput.h"
#include "cli/RunReports.h"
#include "core/FormUpdater.h"
#include "core/RuleTableFile.h"
#include "core/RunRestore.h"
#include "core/RunSettings.h"
#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"
#include "platform/core/ShownName.h"
#include "platform/core/TrimText.h"

#include <algorithm>
#include <new>

namespace {

// kKilledBySignal is a base to which the signal's number is added: SIGINT is 2, so an interrupted
// run ends with 130. kRunError has to stay the smallest value above kFinished, because
// RunCommandLine uses a maximum to raise a success to an error without lowering another status.
enum ExitStatus {
    kFinished = 0,
    kRunError = 1,
    kUsageError = 2,
    kFormsWouldChange = 3,
    kKilledBySignal = 128
};

// Builds a fresh result, so whatever was parsed before the mistake is dropped: "run --test
// --bogus" comes back with the reason and a default RunCommand. Nothing is printed here; Execute
// prints the reason and returns kUsageError.
ParsedCommandLine UsageError(const QString& reason) {
    ParsedCommandLine parsed;
    parsed.action = ParsedCommandLine::UsageError;
    parsed.error = reason;
    return parsed;
}

}  // namespace

// Has to be kept in step with the parsers by hand: option names, accepted values, defaults and
// exit statuses are plain text here, which the compiler cannot compare with the code.
QString UsageText() {
    return QStringLiteral(
        "Usage: quorvane run [DIR] [--rules FILE] [--test] [--backup|--no-backup]\n"
        "                    [--log-files|--no-log-files] [--scope exact|first-end]\n"
        "                    [--binary update|skip] [--forms MASKS] [--diff PATCH]\n"
        "                    [--threads N] [--check] [--stats] [--json FILE]\n"
        "                    [--format text|json]\n"
        "       quorvane restore RUNFOLDER [--test] [--force]\n"
        "       quorvane rules convert IN OUT\n"
        "       quorvane rules show FILE\n"
        "\n"
        "Applies the update rules of a settings file to every form file (*.dfm) in DIR and\n"
        "its subdirectories, and prints the run's log.\n"
        "\n"
        "  DIR                 directory with the form files (default: the directory stored\n"
        "                      in the settings file)\n"
        "  --rules FILE        settings file with the rule table, as the main window saves it,\n"
        "                      or a rule table FILE.tsv or FILE.csv (default: the settings\n"
        "                      file beside the executable)\n"
        "  --test              test run: report every change, write no form file\n"
        "  --backup            copy each changed form file to the backup folder first\n"
        "  --no-backup         do not\n"
        "  --log-files         log every form file, also those without changes\n"
        "  --no-log-files      log only the changed form files\n"
        "  --scope exact       a rule changes only the lines of the matched object itself,\n"
        "                      not those of its children\n"
        "  --scope first-end   a matched object ends at the first \"end\" after its header,\n"
        "                      its first child's lines included (default: as stored in the\n"
        "                      settings file)\n"
        "  --binary update     update binary form files as text forms are, writing them\n"
        "                      back in binary\n"
        "  --binary skip       leave binary form files as they are, saying so in the log\n"
        "                      (default: as stored in the settings file, else skip)\n"
        "  --forms MASKS       which files are form files: masks such as the rules' ones,\n"
        "                      separated by \";\", as \"*.dfm;*.fmx;*.lfm\" (default: as\n"
        "                      stored in the settings file, else \"*.dfm\")\n"
        "  --diff PATCH        write the changes as a unified diff to PATCH (\"-\": standard\n"
        "                      output, the log then goes to standard error); paths are\n"
        "                      relative to DIR, for \"patch -p1\" or \"git apply\" in DIR\n"
        "  --threads N         apply the rules to N forms at once (default: one per core);\n"
        "                      the log and the files are the same however many\n"
        "  --check             a test run that writes nothing, not even its log file; exit\n"
        "                      status 3 when a form would change\n"
        "  --stats             after the run, print what each rule changed, in how many\n"
        "                      forms, and why a rule that changed nothing matched nothing\n"
        "  --json FILE         write each change as a JSON object on a line of its own, and\n"
        "                      last the counts (\"-\": standard output, the log then goes to\n"
        "                      standard error)\n"
        "  --format json       standard output has the JSON lines instead of the log\n"
        "  --format text       standard output has the log (the default)\n"
        "  -h, --help          show this help\n"
        "  --version           show the version\n"
        "\n"
        "The log goes to DIR/_backup_log/YYYYMMDD_hhmmss/_log.txt as well, as the run goes\n"
        "(not with --check). Ctrl+C (SIGINT), SIGTERM and SIGHUP end the run after the form\n"
        "file in hand; a second one ends it at once. A real run can be restored however it\n"
        "ended.\n"
        "Exit status: 0 finished, 1 the run stopped on an error or left files out, 2 usage\n"
        "error, 3 --check found forms that a run would change, 130, 143, 129 interrupted by\n"
        "SIGINT, SIGTERM, SIGHUP.\n"
        "\n"
        "restore puts back the form files that a real run changed, from the copies in its\n"
        "run folder DIR/_backup_log/YYYYMMDD_hhmmss; a form changed again since the run is\n"
        "left as it is.\n"
        "  --test              only tell what would be restored\n"
        "  --force             restore forms changed since the run as well\n"
        "Exit status: 0 restored, 1 a form was left as it is or could not be restored,\n"
        "2 usage error.\n"
        "\n"
        "rules convert writes the rules of IN (a settings file or a rule table) to OUT: a rule\n"
        "table when OUT ends in .tsv or .csv, else a settings file (an existing one keeps all\n"
        "but its rules). A rule table has one rule a line, the column titles first.\n"
        "rules show prints the rules of FILE one a line.\n"
        "Exit status: 0 done, 1 a file could not be read or written, 2 usage error.\n"
        "\n"
        "Without a command, quorvane opens its window:\n"
        "  quorvane [--settings FILE] [--screenshot FILE.png [--size WxH]]\n"
        "  --settings FILE     remember the window's state in FILE instead of the default\n"
        "                      settings file\n"
        "  --screenshot FILE   render the window as it opens into a PNG file and exit\n"
        "  --size WxH          the window's size for the screenshot\n");
}

namespace {

// Takes the whole argument list, with "restore" itself at index 0, hence the loop from 1. A
// mistake returns at once, so the leftmost one is reported, and --help wins over mistakes after it
// but not over those before it.
ParsedCommandLine ParseRestore(const QStringList& arguments) {
    ParsedCommandLine parsed;
    parsed.action = ParsedCommandLine::Restore;
    RestoreCommand& restore = parsed.restore;
    bool optionsEnded = false;
    bool folderGiven = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // After "--" an argument is a folder name whatever it starts with, so "restore -- -old"
        // names the folder "-old". A lone "-" before that ends as an unknown option here, whereas
        // run takes it as a directory.
        if (optionsEnded || !arg.startsWith(u'-')) {
            if (folderGiven)
                return UsageError(QStringLiteral("more than one run folder given (\"%1\")").arg(arg));
            restore.runFolder = arg;
            folderGiven = true;
        } else if (arg == u"--") {
            optionsEnded = true;
        } else if (arg == u"-h" || arg == u"--help") {
            parsed.action = ParsedCommandLine::Help;
            return parsed;
        } else if (arg == u"--test") {
            restore.TestRun = true;
        } else if (arg == u"--force") {
            restore.force = true;
        } else {
            return UsageError(QStringLiteral("unknown option \"%1\"").arg(arg));
        }
    }
    // The flag alone is not enough: restore "" sets folderGiven and still names no folder.
    if (!folderGiven || restore.runFolder.isEmpty())
        return UsageError(QStringLiteral("restore needs a run folder (DIR/_backup_log/YYYYMMDD_hhmmss)"));
    return parsed;
}

}  // namespace

// The first argument alone picks the action; the rest is parsed for that action. The result starts
// out as Help, so an empty list and the help words return it untouched. Mistakes come back as a
// result with the action UsageError, not as an exception or a printed message.
ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    ParsedCommandLine parsed;
    if (arguments.isEmpty())
        return parsed;
    const QString& command = arguments.first();
    if (command == u"-h" || command == u"--help" || command == u"help")
        return parsed;
    if (command == u"--version") {
        parsed.action = ParsedCommandLine::Version;
        return parsed;
    }
    if (command == u"restore")
        return ParseRestore(arguments);
    if (command == u"rules") {
        parsed.action = ParsedCommandLine::Rules;
        // The command word is cut off, so ParseRulesCommand gets only what follows "rules". It
        // fills parsed.rules in place, and a text in its result is the reason for a usage error.
        if (const std::optional<QString> error = ParseRulesCommand(arguments.mid(1), parsed.rules))
            return UsageError(*error);
        return parsed;
    }
    if (command != u"run")
        return UsageError(QStringLiteral("unknown command \"%1\"").arg(command));

    parsed.action = ParsedCommandLine::Run;
    RunCommand& run = parsed.run;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // A reference to the option's own element: when valueOf moves i on to the value, arg still
        // names the option, and the loop's step then goes past the value.
        const QString& arg = arguments[i];
        // The value of "--name VALUE" or "--name=VALUE" (empty when missing); nothing for
        // another argument.
        const auto valueOf = [&](QStringView name) -> std::optional<QString> {
            // An exact match takes the next argument whatever it looks like, so "--rules --test"
            // gives the file name "--test". At the end of the list i reaches the size, which ends
            // the loop, and the empty text is left for the caller to refuse.
            if (arg == name)
                return ++i < arguments.size() ? arguments[i] : QString();
            // The test for "=" keeps longer names apart: for the name "--diff", "--diff=x" gives
            // "x" and "--diffs" gives nothing. "--diff=" gives an empty text, just as a missing
            // value does.
            if (arg.size() > name.size() && arg.startsWith(name) && arg[name.size()] == u'=')
                return arg.mid(name.size() + 1);
            return std::nullopt;
        };
        if (optionsEnded || !arg.startsWith(u'-') || arg == u"-") {
            if (run.directory)
                return UsageError(QStringLiteral("more than one directory given (\"%1\")").arg(arg));
            // An empty argument is stored as well. Execute then finds a directory that is given
            // but empty and ends with a usage error; it does not fall back to the stored one.
            run.directory = arg;
        } else if (arg == u"--") {
            optionsEnded = true;
        } else if (arg == u"-h" || arg == u"--help") {
            parsed.action = ParsedCommandLine::Help;
            return parsed;
        } else if (const std::optional<QString> rules = valueOf(u"--rules")) {
            if (rules->isEmpty())
                return UsageError(QStringLiteral("--rules needs a file name"));
            run.rulesFile = *rules;
        } else if (arg == u"--test") {
            run.TestRun = true;
        } else if (arg == u"--backup" || arg == u"--no-backup") {
            // Both spellings write the same optional, so the last one on the line counts. It stays
            // empty when the line has neither of them, and the settings file decides.
            run.createBackup = arg == u"--backup";
        } else if (arg == u"--log-files" || arg == u"--no-log-files") {
            run.logFiles = arg == u"--log-files";
        } else if (const std::optional<QString> scope = valueOf(u"--scope")) {
            // A missing value arrives as an empty text and is refused here too, shown as "" in the
            // message.
            if (scope != u"exact" && scope != u"first-end")
                return UsageError(
                    QStringLiteral("--scope needs \"exact\" or \"first-end\", not \"%1\"").arg(*scope));
            run.scope = scope == u"exact" ? ObjectScope::Exact : ObjectScope::FirstEnd;
        } else if (const std::optional<QString> binary = valueOf(u"--binary")) {
            if (binary != u"update" && binary != u"skip")
                return UsageError(
                    QStringLiteral("--binary needs \"update\" or \"skip\", not \"%1\"").arg(*binary));
            run.updateBinary = binary == u"update";
        } else if (const std::optional<QString> masks = valueOf(u"--forms")) {
            if (masks->trimmed().isEmpty())
                return UsageError(QStringLiteral("--forms needs masks such as \"*.dfm;*.fmx\""));
            // Stored as given; the trimming above serves only to refuse masks made of blanks.
            run.formMasks = *masks;
        } else if (const std::optional<QString> count = valueOf(u"--threads")) {
            bool ok = false;
            run.threads = count->toInt(&ok);
            // toInt leaves ok false for text and for numbers too large for an int. An explicit 0
            // is refused although it is the field's default: one thread per core is what leaving
            // the option out gives.
            if (!ok || run.threads < 1 || run.threads > 256)
                return UsageError(
                    QStringLiteral("--threads needs a number from 1 to 256, not \"%1\"").arg(*count));
        } else if (const std::optional<QString> diff = valueOf(u"--diff")) {
            if (diff->isEmpty())
                return UsageError(QStringLiteral("--diff needs a file name or \"-\""));
            run.diffFile = *diff;
        } else if (arg == u"--check" || arg == u"--stats") {
            (arg == u"--check" ? run.check : run.stats) = true;
        } else if (const std::optional<QString> json = valueOf(u"--json")) {
            if (json->isEmpty())
                return UsageError(QStringLiteral("--json needs a file name or \"-\""));
            run.jsonFile = *json;
        } else if (const std::optional<QString> format = valueOf(u"--format")) {
            if (format != u"text" && format != u"json")
                return UsageError(
                    QStringLiteral("--format needs \"text\" or \"json\", not \"%1\"").arg(*format));
            run.jsonOnly = format == u"json";
        } else {
            return UsageError(QStringLiteral("unknown option \"%1\"").arg(arg));
        }
    }
    // Checked after the loop because the two options may come in either order. "--json -" is
    // refused as well, since any --json value counts.
    if (run.jsonOnly && run.jsonFile)
        return UsageError(
            QStringLiteral("--format json writes the JSON to standard output: no --json FILE too"));
    // Has to follow the check above, which would otherwise refuse every --format json, and to
    // precede the one below, so that "--format json --diff -" is caught as two users of standard
    // output.
    if (run.jsonOnly)
        run.jsonFile = QStringLiteral("-");
    if (run.jsonFile == u"-" && run.diffFile == u"-")
        return UsageError(QStringLiteral("the diff and the JSON cannot both go to standard output"));
    return parsed;
}

namespace {

// Hands RestoreRun three callbacks: one for its lines, one for its messages and one that names the
// signal received, with an empty text for none. The counts in the result then become messages and
// the exit status.
int ExecuteRestore(const RestoreCommand& command, const ConsoleOutput& console) {
    RestoreOptions options;
    options.TestRun = command.TestRun;
    options.force = command.force;
    // Has to exist before RestoreRun starts and to outlive it: its constructor clears the signal
    // remembered from earlier, and its destructor puts the former handlers back.
    const InterruptSignals interrupts;
    try {
        const RestoreResult result = RestoreRun(
            command.runFolder, options, [&](const QString& line) { console.out(line + u'\n'); },
            [&](const QString& text) { console.err(QStringLiteral("quorvane: %1\n").arg(text)); },
            [] {
                const int signal = InterruptSignals::Received();
                return signal != 0 ? InterruptSignals::Name(signal) : QString();
            });
        if (result.refused > 0)
            console.err(QStringLiteral("quorvane: %1 forms changed since the run were left as they are "
                                       "(--force restores them)\n")
                            .arg(result.refused));
        if (result.failed > 0)
            console.err(
                QStringLiteral("quorvane: %1 forms could not be restored (see above)\n").arg(result.failed));
        // Comes after the messages about both counts but before the counts choose the status, so a
        // restore that SIGINT interrupted gives 130 even when forms failed.
        if (result.interrupted)
            return kKilledBySignal + InterruptSignals::Received();
        if (result.refused > 0 || result.failed > 0)
            return kRunError;
    } catch (const Exception& e) {
        console.err(e.Message() + u'\n');
        return kRunError;
    }
    return kFinished;
}

// progressOut: standard error as it is, for the progress line's own sequences.
int Execute(const ParsedCommandLine& parsed, const QString& defaultSettingsFile, const ConsoleOutput& console,
            const std::function<void(const QString&)>& progressOut) {
    // Run is the one action that leaves the switch; its work follows below. The others return
    // their status from here.
    switch (parsed.action) {
    case ParsedCommandLine::Help: console.out(UsageText()); return kFinished;
    case ParsedCommandLine::Version:
        // QUORVANE_VERSION is joined to its neighbours as the literal is compiled, so it has to be
        // defined as a string literal itself.
        console.out(QStringLiteral("quorvane " QUORVANE_VERSION "\n"));
        return kFinished;
    case ParsedCommandLine::UsageError:
        // The reason holds arguments as given, which must not act on a terminal.
        console.err(QStringLiteral("quorvane: %1 (see quorvane --help)\n").arg(ShownPath(parsed.error)));
        return kUsageError;
    case ParsedCommandLine::Restore: return ExecuteRestore(parsed.restore, console);
    case ParsedCommandLine::Rules: return ExecuteRulesCommand(parsed.rules, console);
    case ParsedCommandLine::Run: break;
    }

    const RunCommand& command = parsed.run;
    const QString settingsFile = command.rulesFile.value_or(defaultSettingsFile);
    const QString shownSettingsFile = ShownPath(settingsFile);
    if (!FileAccess::Exists(settingsFile)) {
        // A file named with --rules has to exist, while a missing default file brings only the
        // message below and the run goes on. So "quorvane run DIR" works without a settings file,
        // and a mistyped --rules does not pass as a run without rules.
        if (command.rulesFile) {
            console.err(QStringLiteral("quorvane: cannot read rules file \"%1\": no such file\n")
                            .arg(shownSettingsFile));
            return kUsageError;
        }
        console.err(QStringLiteral("quorvane: no settings file \"%1\"; the run applies no rules\n")
                        .arg(shownSettingsFile));
    }
    RunSettings settings;
    try {
        settings = ReadRunSettings(settingsFile);
    } catch (const Exception& e) {
        console.err(QStringLiteral("quorvane: cannot read rules file: %1\n").arg(e.Message()));
        return kUsageError;
    }
    // DIR as given; the stored one as the window's field gives it, trimmed.
    const QString directory = command.directory.value_or(TrimText(settings.directory).toString());
    if (directory.isEmpty()) {
        // A rule table holds rules alone; a settings file may hold the window's directory.
        console.err(
            RuleTableFile::IsTableFile(settingsFile)
                ? QStringLiteral("quorvane: no directory given (\"%1\" is a rule table, which stores none)\n")
                      .arg(shownSettingsFile)
                : QStringLiteral("quorvane: no directory given and none stored in \"%1\"\n")
                      .arg(shownSettingsFile));
        return kUsageError;
    }

    RunOptions options;
    // --check implies a test run, and the next line also turns off the run folder. With --test
    // alone, writesRunFolder stays true.
    options.TestRun = command.TestRun || command.check;
    options.writesRunFolder = !command.check;
    // Here and in the lines below, the command line has the last word: with backups stored as on,
    // --no-backup turns them off, and without either backup option they stay on.
    options.createBackup = command.createBackup.value_or(settings.createBackup);
    options.logFiles = command.logFiles.value_or(settings.logFiles);
    options.scope = command.scope.value_or(settings.scope);
    options.updateBinary = command.updateBinary.value_or(settings.updateBinary);
    options.formMasks = command.formMasks.value_or(settings.formMasks);
    options.threads = command.threads;

    // Opened before the run, so a target that cannot be created ends the command with status 1
    // before the updater has started. It stays empty without --diff, which is why later uses test
    // it first.
    std::optional<ReportOutput> patch;
    if (command.diffFile) {
        try {
            patch.emplace(*command.diffFile, console.outBytes);
        } catch (const Exception& e) {
            console.err(QStringLiteral("quorvane: %1\n").arg(e.Message()));
            return kRunError;
        }
    }
    // Filled even when neither --json nor --stats is given, so the code below uses it without a
    // test. It is an optional only so that it can be built inside the try block and live beyond
    // it.
    std::optional<RunReports> reports;
    try {
        reports.emplace(settings.rules, command.jsonFile, command.stats, console.outBytes);
    } catch (const Exception& e) {
        console.err(QStringLiteral("quorvane: %1\n").arg(e.Message()));
        return kRunError;
    }
    // With the diff or the JSON on standard output, the log goes to standard error.
    const bool logToErr = (patch && patch->ToStandardOutput()) || reports->ToStandardOutput();
    // An empty function that stands for "no log". It has the same const type as console.out and
    // console.err, so the choice below binds a reference to one of the three without a copy.
    // jsonOnly is asked first: --format json drops the log, where "--json -" moves it to standard
    // error.
    const std::function<void(const QString&)> noLog;
    const auto& logOut = command.jsonOnly ? noLog : logToErr ? console.err : console.out;

    // Created before the updater runs and kept until this function returns, so a signal during the
    // finishing of the reports is remembered too. Until this point a signal acts as it did before
    // the command.
    const InterruptSignals interrupts;
    // The callbacks set below refer to progress, patch, reports and logOut by reference, so these
    // have to stay alive and in place for as long as the updater may call them.
    TFormUpdater updater;
    updater.KeepLog = false;  // the lines go to stdout and the log file as they come
    updater.CancelRequested = [] { return InterruptSignals::Received() != 0; };
    updater.Interruption = [] { return InterruptSignals::Name(InterruptSignals::Received()); };
    // Gets the unescaped writer: the carriage return and the erase sequence would not work after
    // passing through EscapeControls.
    ProgressLine progress(progressOut, console.errIsTerminal, console.errTakesEscapes);
    updater.OnProgress = [&](int done, int total, const QString& file) { progress.Show(done, total, file); };
    if (logOut)
        updater.OnLogLine = [&](const QString& line) {
            // The progress line is on standard error. It has to go first when the log line appears
            // on the same screen, that is when the log goes to a terminal or to standard error.
            // With the log redirected to a file it can stay.
            if (console.outIsTerminal || logToErr)
                progress.Clear();
            logOut(line + u'\n');
        };
    reports->Attach(updater);
    // Without --diff this callback is not set here. A failed write does not stop the run:
    // ReportOutput keeps the error and throws it from Finish.
    if (patch)
        updater.OnFormDiff = [&](const QString&, const QByteArray& path, const FormDiff& diff) {
            diff.WritePatchSection(path, [&](QByteArrayView bytes) { patch->Write(bytes); });
        };
    // Set whether or not there is a log, so notices still reach standard error under --format
    // json.
    updater.OnNotice = [&](const QString& text) {
        progress.Clear();
        console.err(QStringLiteral("quorvane: %1\n").arg(text));
    };
    // The diff and the reports tell what was done up to an error as well.
    const auto finishPatch = [&](const QString& error = QString()) -> bool {
        // Turns an exception from either Finish into a message and false, so the function can also
        // be called while another error is being handled. The error text is passed on to the
        // reports; it is empty after a run that did not throw.
        try {
            if (patch)
                patch->Finish();
            reports->Finish(updater, error, logOut);
            return true;
        } catch (const Exception& e) {
            console.err(QStringLiteral("quorvane: %1\n").arg(e.Message()));
            return false;
        }
    };
    try {
        updater.Run(directory, settings.rules, options);
    } catch (const Exception& e) {
        progress.Clear();
        console.err(e.Message() + u'\n');
        // The result is not needed here, as the status is an error either way.
        finishPatch(e.Message());
        return kRunError;
    }
    // Interrupted before it began: no diff, no reports, nothing written.
    if (updater.CancelledWhileWaiting)
        return kKilledBySignal + InterruptSignals::Received();
    // Comes before the test for a cancelled run: a diff or report that could not be written gives
    // 1 even when a signal ended the run, and the signal's status is given only once the outputs
    // are complete.
    if (!finishPatch())
        return kRunError;
    progress.Clear();
    if (updater.Cancelled)
        return kKilledBySignal + InterruptSignals::Received();
    // Has precedence over the result of --check: with two forms that would change and one file
    // skipped the status is 1, not 3, because the answer would cover only part of the files.
    if (updater.Skipped > 0) {
        console.err(
            QStringLiteral("quorvane: %1 files or folders skipped (see the log)\n").arg(updater.Skipped));
        return kRunError;
    }
    return command.check && updater.UpdFiles > 0 ? kFormsWouldChange : kFinished;
}

}  // namespace

// Runs one command from parsing to the final status. The wrapped console passed to Execute holds
// references to the caller's console, so it must not be used after this function returns.
int RunCommandLine(const QStringList& arguments, const QString& defaultSettingsFile,
                   const ConsoleOutput& console) {
    // Texts from outside (masks, form texts, names) reach the terminal with no control
    // character that could act on it; only the progress line writes its own.
    ConsoleOutput shown = console;
    // Only the two text functions are replaced. outBytes stays as the caller gave it, since a
    // patch or JSON output has to arrive byte for byte.
    shown.out = [&console](const QString& text) { console.out(EscapeControls(text)); };
    shown.err = [&console](const QString& text) { console.err(EscapeControls(text)); };
    int status = kFinished;
    try {
        // console.err goes in a second time, without the escaping, for the progress line alone.
        status = Execute(ParseCommandLine(arguments), defaultSettingsFile, shown, console.err);
    } catch (const std::bad_alloc&) {
        console.err(QStringLiteral("quorvane: out of memory\n"));
        status = kRunError;
    }
    // Asked after Execute has returned, so a failure of any earlier write to standard output shows
    // up here as well. The function may be left unset, which counts as no error.
    const QString outError = console.finishOut ? console.finishOut() : QString();
    if (!outError.isEmpty()) {
        console.err(QStringLiteral("quorvane: standard output failed: %1\n").arg(outError));
        // Raises a success to 1 and keeps what is already higher: 0 becomes 1, while 2, 3 or 130
        // stay as they are.
        status = std::max<int>(status, kRunError);
    }
    return status;
}
