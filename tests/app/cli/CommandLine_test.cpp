#include "cli/CommandLine.h"
#include "cli/ProgressLine.h"
#include "QuorvaneProcess.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using QuorvaneProcess::Result;

// Changes the named variables of the environment (an empty value removes one).
std::function<void(QProcess&)> Environment(const QList<std::pair<QString, QString>>& changes) {
    return [changes](QProcess& process) {
        // Starts from the test's own environment because setProcessEnvironment replaces the
        // child's whole set; variables not named in changes must still reach it.
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : changes) {
            if (value.isEmpty())
                variables.remove(name);
            else
                variables.insert(name, value);
        }
        process.setProcessEnvironment(variables);
    };
}

Result RunQuorvane(const QStringList& arguments, const std::function<void(QProcess&)>& setup = {},
                   const QString& program = QStringLiteral(QUORVANE_CLI_PATH)) {
    return QuorvaneProcess::Run(arguments, setup, program);
}

using TestFiles::CopyTree;
using TestFiles::ReadFile;
using TestFiles::ReplicateForm;

using TestFiles::OnlyLogFolder;

using TestFiles::TreeBytes;

// Whether the process has the signal pending still, not yet handled; a process that ended has
// none.
bool SignalPending(qint64 pid, int signal) {
    const QStringList status =
        QString::fromLatin1(ReadFile(QStringLiteral("/proc/%1/status").arg(pid))).split(u'\n');
    for (const QString& line : status) {
        if (line.startsWith("State:") && line.contains("zombie"))
            return false;
        if (!line.startsWith("SigPnd:") && !line.startsWith("ShdPnd:"))
            continue;
        if (line.section(u':', 1).trimmed().toULongLong(nullptr, 16) & (1ull << (signal - 1)))
            return true;
    }
    return false;
}

// Whether a thread of the process waits for room in a pipe it writes to.
bool WaitsToWriteToAPipe(qint64 pid) {
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (ReadFile(tasks + u'/' + task + "/wchan").endsWith("pipe_write"))
            return true;
    return false;
}

struct SignalledRun {
    int exitCode;
    QProcess::ExitStatus exitStatus;
    QString out;
    QString err;
};

// count forms in folders of their own, each with 300 fonts for fonts.ini to change: a diff of
// some 30 KB per form, so that a few fill a pipe.
void WriteFontForms(const QString& dir, int count) {
    QByteArray form = "object Main: TForm\r\n";
    for (int i = 0; i < 300; ++i)
        form += "  object Label" + QByteArray::number(i) +
                ": TLabel\r\n    Font.Name = 'MS Sans Serif'\r\n  end\r\n";
    form += "end\r\n";
    for (int i = 0; i < count; ++i) {
        const QString folder = dir + QStringLiteral("/form%1").arg(i, 2, 10, QLatin1Char('0'));
        QDir().mkpath(folder);
        QFile file(folder + "/Main.dfm");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(form);
    }
}

// How the run is signalled: once so many bytes of what it writes into the pipe are read, and
// then, unless told otherwise, once it waits for room in the pipe. The pipe takes its diff, or
// its standard output (the lines of a restore).
struct SignalMoment {
    qint64 pipedBytes = 512;
    bool whileItWaits = true;
    bool standardOutput = false;
};

// The signals that end a run or a restore after the form in hand, with the exit status of each.
struct EndingSignal {
    int signal;
    const char* name;
    int status;
};
constexpr EndingSignal kEndingSignals[] = {
    {SIGINT, "SIGINT", 130}, {SIGTERM, "SIGTERM", 143}, {SIGHUP, "SIGHUP", 129}};

// N of the output's last line, which must be "INTERRUPTED by SIGNAL after N of TOTAL form
// files."; -1 when it is not.
int FormsDoneWhenInterrupted(const QStringList& lines, const char* signal, int total) {
    const QString last = lines.size() >= 2 ? lines[lines.size() - 2] : QString();
    const bool said = last.startsWith(QStringLiteral("INTERRUPTED by %1 after ").arg(signal)) &&
                      last.endsWith(QStringLiteral(" of %1 form files.").arg(total)) &&
                      lines.last().isEmpty();
    EXPECT_TRUE(said) << last.toStdString();
    return said ? last.section(u' ', 4, 4).toInt() : -1;
}

enum class RunEnd { Finished, Killed };

// Restores the run of tree from runFolder: every form as in before, a killed run said to be
// unfinished.
void ExpectRestoredAsBefore(const QString& runFolder, const QString& tree, const QString& before, RunEnd end,
                            const std::string& what) {
    const Result restore = RunQuorvane({"restore", runFolder});
    EXPECT_EQ(restore.status, 0) << what << restore.out.toStdString() << restore.err.toStdString();
    EXPECT_EQ(restore.out.startsWith("The run did not finish"), end == RunEnd::Killed)
        << what << restore.out.toStdString();
    QDir(tree + "/_backup_log").removeRecursively();
    EXPECT_EQ(TreeBytes(tree), TreeBytes(before)) << what;
}

// A real run whose diff goes into a pipe that the test reads: once its first bytes are in, the
// test waits until the run waits for room in the pipe, and signals it there, with at least one
// form rewritten and the run unable to go on before the test reads on. Each signal is sent once
// the one before it was handled.
SignalledRun RunAndSignal(QStringList arguments, const QString& scratch, const std::vector<int>& signals,
                          const SignalMoment& moment = {}) {
    const QString fifo = scratch + "/pipe.fifo";
    QFile::remove(fifo);
    EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess process;
    process.setStandardErrorFile(scratch + "/err.txt");
    int pipe = -1;
    if (moment.standardOutput) {
        // QProcess opens the file before it starts the program, which waits for a reader.
        pipe = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        process.setStandardOutputFile(fifo);
    } else {
        process.setStandardOutputFile(scratch + "/out.txt");
        arguments << "--diff" << fifo;
    }
    process.start(QStringLiteral(QUORVANE_CLI_PATH), arguments);
    if (pipe >= 0)
        ::fcntl(pipe, F_SETFL, ::fcntl(pipe, F_GETFL) & ~O_NONBLOCK);
    else
        pipe = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(pipe, 0);
    char buffer[4096];
    QByteArray piped;
    while (piped.size() < moment.pipedBytes) {
        const ssize_t n =
            ::read(pipe, buffer, size_t(std::min<qint64>(moment.pipedBytes - piped.size(), sizeof buffer)));
        if (n <= 0)
            break;
        piped.append(buffer, n);
    }
    EXPECT_EQ(piped.size(), moment.pipedBytes) << "the run ended before the test could read from it";
    for (int polls = 0; moment.whileItWaits && polls < 10000 && !WaitsToWriteToAPipe(process.processId());
         ++polls)
        QThread::usleep(1000);
    for (const int signal : signals) {
        ::kill(pid_t(process.processId()), signal);
        for (int polls = 0; polls < 10000 && SignalPending(process.processId(), signal); ++polls)
            QThread::usleep(1000);
    }
    for (ssize_t n; (n = ::read(pipe, buffer, sizeof buffer)) > 0;)
        piped.append(buffer, n);
    ::close(pipe);
    process.waitForFinished(60000);
    return {process.exitCode(), process.exitStatus(),
            QString::fromUtf8(moment.standardOutput ? piped : ReadFile(scratch + "/out.txt")),
            QString::fromUtf8(ReadFile(scratch + "/err.txt"))};
}

class CommandLineRun : public testing::Test {
protected:
    void SetUp() override {
        forms_ = temp_.path() + "/forms";
        CopyTree(QStringLiteral(QUORVANE_EXAMPLES "/forms"), forms_);
        QDir(forms_ + "/_backup_log").removeRecursively();
    }
    QString Rules(const char* name) const { return QStringLiteral(QUORVANE_EXAMPLES "/rules/") + name; }
    // The 30 forms the signal tests run on ("many"), and a copy of them as they were ("before").
    void WriteSignalTestTree() {
        WriteFontForms(tree_, 30);
        CopyTree(tree_, before_);
    }

    QTemporaryDir temp_;
    const QString tree_ = temp_.path() + "/many";
    const QString before_ = temp_.path() + "/before";
    QString forms_;
};

TEST_F(CommandLineRun, TestRunPrintsExactlyTheLog) {
    const QByteArray before = ReadFile(forms_ + "/MainForm.dfm");
    const Result r = RunQuorvane({"run", forms_, "--rules", Rules("fonts.ini"), "--test"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    const QString log = QString::fromUtf8(ReadFile(OnlyLogFolder(forms_) + "/_log.txt"));
    // The log file ends its lines with CR LF and the console with LF; apart from that the two must
    // match character for character. replace works in place, hence the copy of log.
    EXPECT_EQ(r.out, QString(log).replace("\r\n", "\n"));
    EXPECT_TRUE(r.out.endsWith("Files to update: 3; Properties to update: 5\nFINISHED.\n"))
        << r.out.toStdString();
    EXPECT_EQ(ReadFile(forms_ + "/MainForm.dfm"), before);
}

TEST_F(CommandLineRun, RealRunTakesOptionsFromFileAndFlags) {
    // cleanup.ini stores "Create backup" ticked; --no-backup overrides it.
    Result r = RunQuorvane({"run", forms_, "--rules", Rules("cleanup.ini"), "--no-backup", "--log-files"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(forms_ + "/frames/AddressFrame.dfm\n"));  // unchanged, listed
    // With no backup made, the log is the only file in the run's folder; a .df_bak file here would
    // mean that the flag lost to the stored setting.
    EXPECT_EQ(QDir(OnlyLogFolder(forms_)).entryList(QDir::Files), QStringList{"_log.txt"});
    const QByteArray main = ReadFile(forms_ + "/MainForm.dfm");
    EXPECT_FALSE(main.contains("OldCreateOrder"));
    EXPECT_FALSE(main.contains("Closes the window"));
    EXPECT_FALSE(main.contains("\r\n\r\n"));
}

TEST_F(CommandLineRun, DirectoryComesFromTheSettingsFile) {
    QByteArray settings = ReadFile(Rules("classes.ini"));
    // Fills the empty directory entry. The text must match classes.ini exactly, line ends
    // included: otherwise nothing is replaced, the run gets no directory from anywhere and the
    // status check fails.
    settings.replace("[Main.eDir]\r\nText=\r\n",
                     QByteArray("[Main.eDir]\r\nText=" + forms_.toUtf8() + "\r\n"));
    const QString path = temp_.path() + "/mine.ini";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(settings);
    file.close();
    const Result r = RunQuorvane({"run", "--rules=" + path, "--test"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("SET NEW CLASS: TMaskEdit")) << r.out.toStdString();
}

TEST_F(CommandLineRun, ErrorDuringTheRunExitsWithOne) {
    // A plain file with the name of the log folder makes it impossible to create anything below
    // that path. Unlike removed permissions, this also stops a process run by root.
    QFile blocker(forms_ + "/_backup_log");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Result r = RunQuorvane({"run", forms_, "--rules", Rules("fonts.ini")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.startsWith("Cannot create file \"" + forms_ + "/_backup_log/")) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(forms_ + "/MainForm.dfm\n"));  // the log so far
    EXPECT_FALSE(r.out.contains("FINISHED."));
}

// An invalid mask names its rule and column, before any form is read or anything written.
TEST_F(CommandLineRun, AnInvalidMaskNamesItsRuleAndColumn) {
    const QString table = temp_.path() + "/rules.tsv";
    QFile file(table);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "Class name\tProperty name\tOld value\tNew value\tDelete\tComponent name\tNew Class name\r\n"
        "TLabel\tCaption\t\t'x'\t\t\t\r\n"
        "TButton\tFont.*\t\t\t1\tbt[\t\r\n");
    file.close();
    const auto before = TreeBytes(forms_);
    const Result r = RunQuorvane({"run", forms_, "--rules", table});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Rule 2, Component name: 'bt[' is an invalid mask at (3)\n");
    EXPECT_TRUE(r.out.isEmpty()) << "no form was read: " << r.out.toStdString();
    EXPECT_EQ(TreeBytes(forms_), before);
}

// In-process, with the console captured: what the command line says on its own streams.
struct Captured {
    QString out;
    QString err;
    ConsoleOutput console;

    // The callbacks hold a pointer to this object, so it must stay where it was built: a copy's
    // console would still append to the original's strings.
    Captured() {
        console.out = [this](const QString& text) { out += text; };
        console.err = [this](const QString& text) { err += text; };
    }
};

// Called in process because RunCommandLine takes the path of the default settings file as an
// argument, so the test can name one that does not exist. The note on standard error is no
// failure: the status stays 0 and the totals are zero.
TEST_F(CommandLineRun, MissingDefaultSettingsFileIsToldBeforeARunWithoutRules) {
    Captured captured;
    const QString settings = temp_.path() + "/quorvane.ini";
    EXPECT_EQ(RunCommandLine({"run", forms_, "--test"}, settings, captured.console), 0);
    EXPECT_EQ(captured.err, "quorvane: no settings file \"" + settings + "\"; the run applies no rules\n");
    EXPECT_TRUE(captured.out.endsWith("Files to update: 0; Properties to update: 0\nFINISHED.\n"));
}

TEST_F(CommandLineRun, MissingDirectoryIsRefusedAndNothingIsCreated) {
    // A run makes its log folder inside the directory, so a mistyped name could end up being
    // created along with it; the last check rules that out.
    const QString absent = temp_.path() + "/fomrs";
    const Result r = RunQuorvane({"run", absent, "--rules", Rules("fonts.ini")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Directory not found: " + absent + "\n");
    EXPECT_FALSE(QFileInfo::exists(absent));
}

// A reader that goes away or a full device: the run still finishes with its log file, and the
// exit status tells that the output did not arrive.
TEST_F(CommandLineRun, FailedStandardOutputExitsWithOneAfterTheRun) {
    // Close-on-exec keeps both ends out of the child except where dup2 puts one: the descriptor
    // dup2 makes has no such flag, so it stays open as standard output in the executable.
    int pipeEnds[2];
    ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
    ::close(pipeEnds[0]);  // nobody will read
    const int writeEnd = pipeEnds[1];
    const struct {
        const char* reason;
        std::function<void(QProcess&)> setup;
    } cases[] = {
        {"No space left on device",
         [](QProcess& p) { p.setStandardOutputFile(QStringLiteral("/dev/full")); }},
        {"Broken pipe",
         [writeEnd](QProcess& p) { p.setChildProcessModifier([writeEnd] { ::dup2(writeEnd, 1); }); }},
    };
    for (const auto& c : cases) {
        // Each case makes a log folder, and OnlyLogFolder below needs to find just one.
        QDir(forms_ + "/_backup_log").removeRecursively();
        const Result r = RunQuorvane({"run", forms_, "--rules", Rules("fonts.ini"), "--test"}, c.setup);
        EXPECT_EQ(r.status, 1) << c.reason;
        // Writing to /dev/full fails with ENOSPC and writing to a pipe without readers with EPIPE.
        // The message and the status also show that the broken pipe's signal did not end the
        // process.
        EXPECT_EQ(r.err, QStringLiteral("quorvane: standard output failed: %1\n").arg(c.reason));
        EXPECT_TRUE(ReadFile(OnlyLogFolder(forms_) + "/_log.txt").endsWith("FINISHED.\r\n")) << c.reason;
    }
    ::close(writeEnd);
}

TEST_F(CommandLineRun, ASecondRunWaitsForTheFirstAndSaysSo) {
    TestFiles::OtherRunOnDirectory otherRun(forms_);
    ASSERT_TRUE(otherRun.Held());
    QProcess process;
    process.setReadChannel(QProcess::StandardError);
    process.start(QStringLiteral(QUORVANE_CLI_PATH),
                  {"run", forms_, "--rules", Rules("fonts.ini"), "--test"});
    QString err;
    while (!err.contains('\n') && process.waitForReadyRead(60000))
        err += QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(err, "quorvane: Waiting for another run on \"" + forms_ + "\" to finish.\n");
    EXPECT_FALSE(QFileInfo::exists(forms_ + "/_backup_log"));  // nothing done while it waits
    otherRun.Release();
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardOutput().endsWith("FINISHED.\n"));
}

// Rights matter only to a process without root's: the run drops to "nobody" when it has them.
class CommandLineAsUser : public CommandLineRun {
protected:
    void SetUp() override {
        CommandLineRun::SetUp();
        // Everything the user needs is made reachable inside the temporary folder.
        program_ = temp_.path() + "/quorvane";
        rules_ = temp_.path() + "/fonts.ini";
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVANE_CLI_PATH), program_));
        ASSERT_TRUE(QFile::copy(Rules("fonts.ini"), rules_));
        // QTemporaryDir makes its folder accessible to the owner alone. The subfolders are listed
        // by name, so one added to the examples has to be added here if the other user must write
        // in it.
        for (const QString& path :
             QStringList{temp_.path(), forms_, forms_ + "/dialogs", forms_ + "/frames", forms_ + "/legacy"})
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0777), 0);
        ::chmod(QFile::encodeName(rules_).constData(), 0644);
        ::chmod(QFile::encodeName(program_).constData(), 0755);
    }

    Result RunAsUser(const QStringList& arguments) {
        return RunQuorvane(
            arguments,
            [](QProcess& p) {
                // Root passes permission checks, so the tests below would see no refusal. Any
                // other user already meets them and could not change its identity anyway.
                if (::geteuid() == 0)
                    p.setChildProcessModifier([] {
                        // Runs in the child between fork and exec, leaving the test's own rights
                        // alone. Groups go first, because after setuid the process may no longer
                        // change them. If a step fails the child leaves with 125 before the
                        // executable starts, so it cannot run with root's rights and the status
                        // check fails.
                        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                            ::_exit(125);
                    });
            },
            program_);
    }

    QString program_;
    QString rules_;
};

TEST_F(CommandLineAsUser, UnreadableFilesAndFoldersAreNamedCountedAndMakeTheExitOne) {
    // One folder and one file lose all rights, which makes the count 2: the forms inside frames
    // cannot be listed, so the folder counts once however many it holds. Skipping does not stop
    // the run, but it raises the status to 1.
    ASSERT_EQ(::chmod(QFile::encodeName(forms_ + "/frames").constData(), 0), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(forms_ + "/MainForm.dfm").constData(), 0), 0);
    const Result r = RunAsUser({"run", forms_, "--rules", rules_, "--test"});
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(forms_ + "/MainForm.dfm  >> SKIPPED: Permission denied\n"))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(forms_ + "/frames/  >> SKIPPED: Permission denied\n")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("Files and folders skipped: 2\nFiles to update: "));
    EXPECT_TRUE(r.out.endsWith("FINISHED.\n"));
    EXPECT_EQ(r.err, "quorvane: 2 files or folders skipped (see the log)\n");
}

// With backups, the copy is made and listed first, as for any form, and the run stops there.
TEST_F(CommandLineAsUser, ReadOnlyFormIsNotRewritten) {
    const QString form = forms_ + "/MainForm.dfm";
    ASSERT_EQ(::chmod(QFile::encodeName(form).constData(), 0444), 0);
    const QByteArray before = ReadFile(form);
    for (const char* backup : {"--no-backup", "--backup"}) {
        QDir(forms_ + "/_backup_log").removeRecursively();
        const Result r = RunAsUser({"run", forms_, "--rules", rules_, backup});
        EXPECT_EQ(r.status, 1) << backup;
        EXPECT_EQ(r.err, "Cannot create file \"" + form + "\". Permission denied\n") << backup;
        EXPECT_EQ(ReadFile(form), before) << backup;
        EXPECT_TRUE(
            r.out.endsWith(" was not saved: Cannot create file \"" + form + "\". Permission denied\n"))
            << r.out.toStdString();
    }
    const QString runFolder = OnlyLogFolder(forms_);
    EXPECT_EQ(ReadFile(runFolder + "/MainForm.df_bak"), before);
    EXPECT_TRUE(ReadFile(runFolder + "/_backups.txt").startsWith("MainForm.df_bak\tMainForm.dfm\t"));
}

// A full file system, made in a mount namespace of the test's own: each file the run writes
// names the system's reason.
TEST_F(CommandLineRun, FullDiskGivesTheSystemsReason) {
    // Probes with a trivial command, since even root may be denied a new mount namespace, for
    // instance in a container.
    if (::geteuid() != 0 || QProcess::execute(QStringLiteral("unshare"), {"-m", "true"}) != 0)
        GTEST_SKIP() << "needs root and mount namespaces";
    const QString disk = temp_.path() + "/disk";
    QDir().mkpath(disk);
    // $1 is the mount point, $2 the forms, and the rest the command. dd is meant to fail when the
    // 1 MB is used up, so its error text is dropped and a semicolon follows it instead of &&. exec
    // then replaces the shell, so the status and standard error are the program's own.
    const QString fill = QStringLiteral(
        "mount -t tmpfs -o size=1m tmpfs \"$1\" && cp -R \"$2\"/. \"$1\"/ && "
        "{ dd if=/dev/zero of=\"$1/fill\" bs=4096 2>/dev/null; shift 2; exec \"$@\"; }");
    const struct {
        const char* flag;
        const char* file;
    } cases[] = {{"--backup", ".df_bak"}, {"--no-backup", ".dfm"}, {"--test", "_log.txt"}};
    // The flag decides which file the error names: the backup, the form itself or the log. The
    // mount disappears with the namespace when the child ends, so each case fills a new file
    // system.
    for (const auto& c : cases) {
        const Result r =
            RunQuorvane({"-m", "sh", "-c", fill, "sh", disk, forms_, QStringLiteral(QUORVANE_CLI_PATH), "run",
                         disk, "--rules", Rules("fonts.ini"), c.flag},
                        {}, QStringLiteral("unshare"));
        EXPECT_EQ(r.status, 1) << c.flag;
        EXPECT_TRUE(r.err.endsWith(QStringLiteral("%1\". No space left on device\n").arg(c.file)))
            << r.err.toStdString();
    }
}

// Room for one backup copy but not for the list that names it: the run stops before it
// replaces the form, naming the list and the reason, and leaves no copy that no list names.
TEST_F(CommandLineRun, ListOfBackupsThatCannotBeWrittenStopsTheRun) {
    if (::geteuid() != 0 || QProcess::execute(QStringLiteral("unshare"), {"-m", "true"}) != 0)
        GTEST_SKIP() << "needs root and mount namespaces to mount a small file system";
    const QString disk = temp_.path() + "/disk";
    QDir().mkpath(disk);
    const QString fillAllButOnePage = QStringLiteral(
        "mount -t tmpfs -o size=1m tmpfs \"$1\" && cp -R \"$2\"/. \"$1\"/ && "
        "{ i=0; while dd if=/dev/zero of=\"$1/fill$i\" bs=4096 count=1 2>/dev/null; do i=$((i+1)); done; "
        "rm \"$1/fill0\"; d=\"$1\"; shift 2; \"$@\"; echo \"exit $?\"; ls -a \"$d\"/_backup_log/*/; "
        "cat \"$d/MainForm.dfm\"; }");
    const Result r = RunQuorvane(
        {"-m", "sh", "-c", fillAllButOnePage, "sh", disk, forms_, QStringLiteral(QUORVANE_CLI_PATH), "run",
         disk, "--rules", Rules("fonts.ini"), "--backup"},
        {}, QStringLiteral("unshare"));
    EXPECT_TRUE(r.err.startsWith("Cannot create file \"" + disk + "/_backup_log/")) << r.err.toStdString();
    EXPECT_TRUE(r.err.endsWith("/_backups.txt\". No space left on device\n")) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("\nexit 1\n")) << r.out.toStdString();
    const QString listing = r.out.section("\nexit 1\n", 1);
    EXPECT_FALSE(listing.contains(".df_bak")) << listing.toStdString();
    EXPECT_TRUE(listing.endsWith(QString::fromUtf8(ReadFile(forms_ + "/MainForm.dfm"))))
        << "the form was replaced";
}

// Two copies of the examples: the diff of a test run on one, applied by a patch tool, must give
// exactly the tree a real run gives on the other.
// Applied by patch without fuzz and by git apply; with the examples, forms whose byte-order
// mark stands before lines that change or go.
TEST_F(CommandLineRun, DiffOfATestRunAppliedGivesTheTreeOfARealRun) {
    const QString patchTool = QStandardPaths::findExecutable(QStringLiteral("patch"));
    ASSERT_FALSE(patchTool.isEmpty()) << "scripts/bootstrap installs patch";
    const QString git = QStandardPaths::findExecutable(QStringLiteral("git"));
    ASSERT_FALSE(git.isEmpty());
    QDir().mkpath(forms_ + "/bom");
    for (const auto& [name, text] :
         {std::pair{"bom/Top.dfm",
                    QByteArray("object Top: TForm\r\n  Font.Name = 'MS Sans Serif'\r\nend\r\n")},
          std::pair{"bom/Gap.dfm",
                    QByteArray("\r\n\r\nobject Gap: TForm\r\n  OldCreateOrder = False\r\nend\r\n")}}) {
        QFile file(forms_ + u'/' + QLatin1StringView(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xEF\xBB\xBF" + text);
    }
    const struct {
        const char* rules;
        const char* scope;
        const char* forms = "*.dfm";
    } cases[] = {{"cleanup.ini", "first-end"},   {"fonts.ini", "first-end"},
                 {"classes.ini", "first-end"},   {"fonts.ini", "exact"},
                 {"classes.ini", "exact"},       {"classes.ini", "first-end", "*.dfm;*.fmx;*.lfm"},
                 {"fonts.ini", "exact", "*.lfm"}};
    for (const auto& c : cases) {
        const QString name = QStringLiteral("%1 %2 %3").arg(c.rules, c.scope, c.forms);
        const QString real = temp_.path() + "/real";
        const QString patched = temp_.path() + "/patched";
        for (const QString& tree : {real, patched}) {
            QDir(tree).removeRecursively();
            CopyTree(forms_, tree);
        }
        const QString patch = temp_.path() + "/run.diff";
        const Result test = RunQuorvane({"run", patched, "--rules", Rules(c.rules), "--test", "--scope",
                                         c.scope, "--forms", c.forms, "--diff", patch});
        ASSERT_EQ(test.status, 0) << test.err.toStdString();
        EXPECT_TRUE(test.out.endsWith("FINISHED.\n")) << name.toStdString();
        const Result run = RunQuorvane(
            {"run", real, "--rules", Rules(c.rules), "--scope", c.scope, "--forms", c.forms, "--no-backup"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        ASSERT_TRUE(ReadFile(patch).startsWith("--- a/")) << name.toStdString();

        for (const QString& tree : {real, patched})
            QDir(tree + "/_backup_log").removeRecursively();
        const QString applied = temp_.path() + "/applied";
        for (const auto& [program, arguments] :
             {std::pair{patchTool, QStringList{"-p1", "--batch", "--fuzz=0", "--no-backup-if-mismatch"}},
              std::pair{git, QStringList{"apply", "-p1", "--whitespace=nowarn"}}}) {
            QDir(applied).removeRecursively();
            CopyTree(patched, applied);
            QProcess apply;
            apply.setWorkingDirectory(applied);
            apply.setStandardInputFile(patch);
            apply.start(program, arguments);
            ASSERT_TRUE(apply.waitForFinished(60000));
            EXPECT_EQ(apply.exitCode(), 0) << program.toStdString() << apply.readAll().toStdString();
            EXPECT_EQ(TreeBytes(applied), TreeBytes(real))
                << name.toStdString() << " " << program.toStdString();
        }
    }
}

// "-", or a name of standard output such as /dev/stdout, which is not replaced by a file; the
// same for the JSON lines.
TEST_F(CommandLineRun, DiffToStandardOutputSendsTheLogToStandardError) {
    const Result json =
        RunQuorvane({"run", forms_, "--rules", Rules("cleanup.ini"), "--test", "--json", "/dev/stdout"});
    EXPECT_EQ(json.status, 0) << json.err.toStdString();
    EXPECT_TRUE(json.out.startsWith("{") && json.out.endsWith("}\n")) << json.out.toStdString();
    EXPECT_TRUE(json.err.endsWith("FINISHED.\n")) << json.err.toStdString();
    QDir(forms_ + "/_backup_log").removeRecursively();
    for (const char* target : {"-", "/dev/stdout"}) {
        const Result r =
            RunQuorvane({"run", forms_, "--rules", Rules("cleanup.ini"), "--test", "--diff", target});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith("--- a/MainForm.dfm\n+++ b/MainForm.dfm\n@@ ")) << r.out.toStdString();
        EXPECT_TRUE(r.err.endsWith("FINISHED.\n")) << r.err.toStdString();
        EXPECT_FALSE(r.out.contains("FINISHED.")) << target;
        QDir(forms_ + "/_backup_log").removeRecursively();
    }
}

// The program writes only its own files: a diff through a link leaves the link a link, and
// one into a pipe reaches the program reading it.
TEST_F(CommandLineRun, DiffGoesThroughLinksAndPipes) {
    const Result plain =
        RunQuorvane({"run", forms_, "--rules", Rules("cleanup.ini"), "--test", "--diff", "-"});
    const QString target = temp_.path() + "/target.diff";
    const QString link = temp_.path() + "/link.diff";
    ASSERT_TRUE(QFile::link(target, link));
    Result r = RunQuorvane({"run", forms_, "--rules", Rules("cleanup.ini"), "--test", "--diff", link});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QString::fromUtf8(ReadFile(target)), plain.out);

    const QString fifo = temp_.path() + "/diff.fifo";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess cat;
    cat.start(QStringLiteral("cat"), {fifo});
    r = RunQuorvane({"run", forms_, "--rules", Rules("cleanup.ini"), "--test", "--diff", fifo});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    ASSERT_TRUE(cat.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(cat.readAllStandardOutput()), plain.out);
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(CommandLineRun, DiffThatCannotBeWrittenStopsBeforeTheRun) {
    // Not a test run: if the diff file were opened only at the end, forms would already be
    // rewritten. The absent log folder shows that the refusal comes first.
    const QString patch = temp_.path() + "/no/such/folder/run.diff";
    const Result r = RunQuorvane({"run", forms_, "--rules", Rules("cleanup.ini"), "--diff", patch});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quorvane: Cannot create file \"" + patch + "\". No such file or directory\n");
    EXPECT_FALSE(QFileInfo::exists(forms_ + "/_backup_log"));
}

// A real run, then a form changed by hand: restore puts back the rest, --force that one too, and
// the tree is the one before the run.
TEST_F(CommandLineRun, RestorePutsBackTheTreeAndRefusesFormsChangedSince) {
    const QString before = temp_.path() + "/before";
    CopyTree(forms_, before);
    const Result run = RunQuorvane({"run", forms_, "--rules", Rules("cleanup.ini"), "--backup"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString runFolder = OnlyLogFolder(forms_);
    const QString edited = forms_ + "/dialogs/BaseDialog.dfm";
    QFile file(edited);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("edited\r\n");
    file.close();
    const QByteArray editedBytes = ReadFile(edited);
    const QByteArray mainAfterRun = ReadFile(forms_ + "/MainForm.dfm");

    // Only announces what restore would do, so MainForm.dfm keeps the run's result. The status is
    // already 1, as in the real restore that refuses the edited form.
    Result r = RunQuorvane({"restore", runFolder, "--test"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(ReadFile(forms_ + "/MainForm.dfm"), mainAfterRun);
    EXPECT_TRUE(r.out.contains(forms_ + "/MainForm.dfm  >> TO RESTORE FROM MainForm.df_bak\n"))
        << r.out.toStdString();

    // One refused form does not hold back the other two, but the status stays 1 and the edit
    // survives byte for byte.
    r = RunQuorvane({"restore", runFolder});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.contains(edited + "  >> CHANGED SINCE THE RUN, LEFT AS IT IS\n"))
        << r.out.toStdString();
    EXPECT_TRUE(
        r.out.endsWith("Forms restored: 2; already as before the run: 0; changed since the run and left "
                       "as they are: 1\n"))
        << r.out.toStdString();
    EXPECT_EQ(r.err,
              "quorvane: 1 forms changed since the run were left as they are (--force restores them)\n");
    EXPECT_EQ(ReadFile(edited), editedBytes);
    EXPECT_EQ(ReadFile(forms_ + "/MainForm.dfm"), ReadFile(before + "/MainForm.dfm"));

    // Restore can be repeated: MainForm.dfm was put back by the call before and is reported as
    // such, while --force overwrites the edit, leaving nothing refused and the status 0.
    r = RunQuorvane({"restore", runFolder, "--force"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(forms_ + "/MainForm.dfm  >> ALREADY AS BEFORE THE RUN\n"))
        << r.out.toStdString();
    QDir(forms_ + "/_backup_log").removeRecursively();
    EXPECT_EQ(TreeBytes(forms_), TreeBytes(before));
}

// Ctrl+C, a kill or a closed terminal: the run finishes the form in hand, ends its log saying
// so and exits with 128 + the signal; every form it rewrote can be put back.
TEST_F(CommandLineRun, InterruptedRunEndsItsLogAndCanBeRestored) {
    WriteSignalTestTree();
    const QString& tree = tree_;
    const QString& before = before_;
    for (const EndingSignal& c : kEndingSignals) {
        const SignalledRun run =
            RunAndSignal({"run", tree, "--rules", Rules("fonts.ini"), "--backup"}, temp_.path(), {c.signal});
        EXPECT_EQ(run.exitStatus, QProcess::NormalExit) << c.name;
        EXPECT_EQ(run.exitCode, c.status) << c.name << run.err.toStdString();
        const QString runFolder = OnlyLogFolder(tree);
        const QStringList log = run.out.split(u'\n');
        ASSERT_GE(log.size(), 3) << c.name;
        const int done = FormsDoneWhenInterrupted(log, c.name, 30);
        EXPECT_GT(done, 0) << c.name;
        EXPECT_LT(done, 30) << c.name;
        EXPECT_EQ(log[log.size() - 3],
                  QStringLiteral("Files to update: %1; Properties to update: %2").arg(done).arg(done * 300))
            << c.name;
        EXPECT_EQ(ReadFile(runFolder + "/_log.txt"), run.out.toUtf8().replace("\n", "\r\n")) << c.name;
        EXPECT_EQ(ReadFile(runFolder + "/_backups.txt").count("\r\n"), done) << c.name;

        ExpectRestoredAsBefore(runFolder, tree, before, RunEnd::Finished, c.name);
    }
}

// A run that ends at once (a second Ctrl+C, SIGKILL) leaves no log end, but a journal: restore
// says the run did not finish and puts back every form it replaced; nothing else is left.
TEST_F(CommandLineRun, KilledRunCanBeRestored) {
    WriteSignalTestTree();
    const QString& tree = tree_;
    const QString& before = before_;
    const struct {
        const char* name;
        std::vector<int> signals;
    } cases[] = {{"a second Ctrl+C", {SIGINT, SIGINT}}, {"SIGKILL", {SIGKILL}}};
    for (const auto& c : cases) {
        const SignalledRun run =
            RunAndSignal({"run", tree, "--rules", Rules("fonts.ini"), "--backup"}, temp_.path(), c.signals);
        EXPECT_EQ(run.exitStatus, QProcess::CrashExit) << c.name;
        const QString runFolder = OnlyLogFolder(tree);
        EXPECT_FALSE(ReadFile(runFolder + "/_log.txt").contains("Files to update")) << c.name;
        // Every copy there is is whole and listed.
        const QByteArray list = ReadFile(runFolder + "/_backups.txt");
        for (const QString& copy : QDir(runFolder).entryList({"*.df_bak"}, QDir::Files | QDir::Hidden)) {
            EXPECT_TRUE(list.contains(QByteArray(copy.toUtf8() + "\t"))) << copy.toStdString();
            EXPECT_EQ(ReadFile(runFolder + u'/' + copy), ReadFile(before + "/form00/Main.dfm"));
        }

        ExpectRestoredAsBefore(runFolder, tree, before, RunEnd::Killed, c.name);
    }
}

// SIGKILL at any moment, not only while the run waits: right after more or less of its diff is
// read, so that it dies while it lists a group of forms, names a copy, replaces a form or
// writes its log. Every copy there is is whole, every listed one is there, and restore puts
// back the tree, leaving alone the forms listed ahead that were not replaced yet, and removing
// a new file left under its temporary name by a kill in the moment of its rename.
TEST_F(CommandLineRun, RunKilledAtAnyMomentCanBeRestored) {
    WriteSignalTestTree();
    const QString& tree = tree_;
    const QString& before = before_;
    const QByteArray original = ReadFile(before + "/form00/Main.dfm");
    for (int trial = 0; trial < 12; ++trial) {
        // Some 30 KB of diff a form: the kills fall on forms 0 to 22 or so. The run may be a pipe's
        // buffer and a 64 KiB piece of its diff ahead of what is read: later kills could come
        // after its end.
        const SignalMoment moment{1 + trial * 60001, false, false};
        const SignalledRun run = RunAndSignal({"run", tree, "--rules", Rules("fonts.ini"), "--backup"},
                                              temp_.path(), {SIGKILL}, moment);
        EXPECT_EQ(run.exitStatus, QProcess::CrashExit) << trial;
        const QString runFolder = OnlyLogFolder(tree);
        const QList<QByteArray> list = ReadFile(runFolder + "/_backups.txt").split('\n');
        for (qsizetype i = 0; i + 1 < list.size(); ++i)
            EXPECT_EQ(ReadFile(runFolder + u'/' + QString::fromUtf8(list[i].left(list[i].indexOf('\t')))),
                      original)
                << trial << " " << list[i].toStdString();
        for (const QString& copy : QDir(runFolder).entryList({"*.df_bak"}, QDir::Files | QDir::Hidden))
            EXPECT_EQ(ReadFile(runFolder + u'/' + copy), original) << trial << " " << copy.toStdString();

        ExpectRestoredAsBefore(runFolder, tree, before, RunEnd::Killed, "trial " + std::to_string(trial));
    }
}

// Ctrl+C while a run or a restore waits for another run on the directory ends the wait at once:
// exit 130, one line saying so, and nothing written: no run folder, no diff, no form changed.
TEST_F(CommandLineRun, InterruptedWhileWaitingForAnotherRunChangesNothing) {
    const Result first = RunQuorvane({"run", forms_, "--rules", Rules("cleanup.ini"), "--backup"});
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    const QString runFolder = OnlyLogFolder(forms_);
    const QMap<QString, QByteArray> before = TreeBytes(forms_);
    const QString patch = temp_.path() + "/run.diff";
    const struct {
        const char* name;
        QStringList arguments;
    } cases[] = {
        {"run", {"run", forms_, "--rules", Rules("fonts.ini"), "--backup", "--diff", patch}},
        {"restore", {"restore", runFolder}},
    };
    const TestFiles::OtherRunOnDirectory otherRun(forms_);
    ASSERT_TRUE(otherRun.Held());
    for (const auto& c : cases) {
        QProcess process;
        process.setStandardOutputFile(temp_.path() + "/out.txt");
        process.setStandardErrorFile(temp_.path() + "/err.txt");
        process.start(QStringLiteral(QUORVANE_CLI_PATH), c.arguments);
        for (int polls = 0; polls < 10000 && !ReadFile(temp_.path() + "/err.txt").contains("Waiting");
             ++polls)
            QThread::usleep(1000);
        ::kill(pid_t(process.processId()), SIGINT);
        ASSERT_TRUE(process.waitForFinished(60000)) << c.name;
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << c.name;
        EXPECT_EQ(process.exitCode(), 130) << c.name;
        EXPECT_EQ(ReadFile(temp_.path() + "/err.txt"),
                  "quorvane: Waiting for another run on \"" + forms_.toUtf8() + "\" to finish.\n")
            << c.name;
        EXPECT_EQ(ReadFile(temp_.path() + "/out.txt"),
                  "INTERRUPTED by SIGINT while waiting for another run on \"" + forms_.toUtf8() +
                      "\" to finish: nothing was changed.\n")
            << c.name;
        EXPECT_EQ(TreeBytes(forms_), before) << c.name;
        EXPECT_FALSE(QFileInfo::exists(patch)) << c.name;
    }
}

// A restore interrupted (Ctrl+C, SIGTERM, SIGHUP) restores the form in hand, ends with its
// summary and a line saying so, and exits with 128 + the signal; restored again, it puts back
// the rest.
TEST_F(CommandLineRun, InterruptedRestoreEndsAfterTheFormInHand) {
    const QString tree = temp_.path() + "/many";
    // Enough lines to fill the pipe the restore writes them into.
    ReplicateForm(forms_ + "/MainForm.dfm", tree, 1500);
    const QString before = temp_.path() + "/before";
    CopyTree(tree, before);
    for (const EndingSignal& c : kEndingSignals) {
        const Result run = RunQuorvane({"run", tree, "--rules", Rules("fonts.ini"), "--backup"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QString runFolder = OnlyLogFolder(tree);
        SignalMoment moment;
        moment.standardOutput = true;
        const SignalledRun restore = RunAndSignal({"restore", runFolder}, temp_.path(), {c.signal}, moment);
        EXPECT_EQ(restore.exitStatus, QProcess::NormalExit) << c.name;
        EXPECT_EQ(restore.exitCode, c.status) << c.name << restore.err.toStdString();
        const QStringList lines = restore.out.split(u'\n');
        ASSERT_GE(lines.size(), 3) << c.name;
        const int done = FormsDoneWhenInterrupted(lines, c.name, 1500);
        EXPECT_GT(done, 0) << c.name;
        EXPECT_LT(done, 1500) << c.name;
        EXPECT_EQ(lines[lines.size() - 3],
                  QStringLiteral("Forms restored: %1; already as before the run: 0; changed since the run "
                                 "and left as they are: 0")
                      .arg(done))
            << c.name;
        EXPECT_EQ(restore.out.count(" >> RESTORED FROM "), done) << c.name;

        const Result again = RunQuorvane({"restore", runFolder});
        EXPECT_EQ(again.status, 0) << c.name << again.err.toStdString();
        EXPECT_TRUE(again.out.endsWith(QStringLiteral("Forms restored: %1; already as before the run: %2; "
                                                      "changed since the run and left as they are: 0\n")
                                           .arg(1500 - done)
                                           .arg(done)))
            << again.out.right(200).toStdString();
        QDir(tree + "/_backup_log").removeRecursively();
        EXPECT_EQ(TreeBytes(tree), TreeBytes(before)) << c.name;
    }
}

TEST_F(CommandLineRun, RestoreNeedsARunFolderWithAListOfBackups) {
    // A test run writes a log folder but no backups, which gives a folder in the right place with
    // nothing to restore.
    const Result test = RunQuorvane({"run", forms_, "--rules", Rules("cleanup.ini"), "--test"});
    ASSERT_EQ(test.status, 0);
    const QString runFolder = OnlyLogFolder(forms_);
    const struct {
        QString folder;
        QString error;
    } cases[] = {
        {runFolder, "\"" + runFolder + "\" is not a run folder to restore: it has no list of backups"},
        {forms_, "\"" + forms_ + "\" is not a run folder to restore: it is not in a \"_backup_log\" folder."},
        {forms_ + "/_backup_log/none",
         "\"" + forms_ + "/_backup_log/none\" is not a run folder to restore: No such"},
    };
    for (const auto& c : cases) {
        const Result r = RunQuorvane({"restore", c.folder});
        EXPECT_EQ(r.status, 1) << c.folder.toStdString();
        EXPECT_TRUE(r.err.startsWith(c.error)) << r.err.toStdString();
    }
}

// DIR, --rules, --diff and RUNFOLDER are the bytes given: a directory named in Latin-1 is run,
// diffed and restored like any other, and shown escaped.
TEST_F(CommandLineRun, ArgumentsAreTakenAsTheBytesGiven) {
    const QString script = QStringLiteral(
        "d=$(printf '%s/caf\\351' \"$1\"); r=$(printf '%s/r\\351gles.ini' \"$1\"); "
        "p=$(printf '%s/d\\351.diff' \"$1\"); cp -R \"$2\" \"$d\" && cp \"$3\" \"$r\" || exit 99; "
        "\"$4\" run \"$d\" --rules \"$r\" --backup --diff \"$p\" || exit $?; test -s \"$p\" || exit 98; "
        "\"$4\" restore \"$d\"/_backup_log/* || exit $?; rm -r \"$d/_backup_log\"; diff -r \"$2\" \"$d\"");
    const Result r = RunQuorvane(
        {"-c", script, "sh", temp_.path(), forms_, Rules("fonts.ini"), QStringLiteral(QUORVANE_CLI_PATH)}, {},
        QStringLiteral("sh"));
    EXPECT_EQ(r.status, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(temp_.path() + "/caf\\xE9/MainForm.dfm\n")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(temp_.path() + "/caf\\xE9/MainForm.dfm  >> RESTORED FROM MainForm.df_bak\n"))
        << r.out.toStdString();
}

// Only the window's field is trimmed: the command line runs the directory named, and a name
// with a blank at its end is not another directory's.
TEST_F(CommandLineRun, DirectoryIsTakenAsGivenNotTrimmed) {
    const QString spaced = temp_.path() + "/forms ";
    CopyTree(forms_, spaced);
    const QByteArray before = ReadFile(forms_ + "/MainForm.dfm");
    Result r = RunQuorvane({"run", spaced, "--rules", Rules("fonts.ini"), "--no-backup"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_NE(ReadFile(spaced + "/MainForm.dfm"), before);
    EXPECT_EQ(ReadFile(forms_ + "/MainForm.dfm"), before);
    r = RunQuorvane({"run", forms_ + "\t", "--rules", Rules("fonts.ini"), "--no-backup"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Directory not found: " + forms_ + "\\t\n");
    EXPECT_EQ(ReadFile(forms_ + "/MainForm.dfm"), before);
}

// A name that holds escape sequences or line breaks reaches the terminal escaped, in the log,
// the messages and the usage errors alike.
TEST_F(CommandLineRun, NamesReachTheTerminalEscaped) {
    const QString named = forms_ + QStringLiteral("/clear\x1B[2J\ntitle\x1B]0;x\x07.dfm");
    ASSERT_TRUE(QFile::copy(forms_ + "/MainForm.dfm", named));
    const Result run = RunQuorvane({"run", forms_, "--rules", Rules("fonts.ini"), "--test"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(forms_ + "/clear\\x1B[2J\\ntitle\\x1B]0;x\\x07.dfm\n"))
        << run.out.toStdString();
    const Result option = RunQuorvane({"run", forms_, QStringLiteral("--\x1B[2J")});
    EXPECT_EQ(option.status, 2);
    EXPECT_TRUE(option.err.contains("unknown option \"--\\x1B[2J\"")) << option.err.toStdString();
    const Result missing =
        RunQuorvane({"run", forms_ + QStringLiteral("/\x1B[2J"), "--rules", Rules("fonts.ini")});
    EXPECT_EQ(missing.err, "Directory not found: " + forms_ + "/\\x1B[2J\n");
    const Result mask = RunQuorvane({"run", forms_, "--forms",
                                     QStringLiteral("[\x1B"
                                                    "x"),
                                     "--rules", Rules("fonts.ini")});
    EXPECT_NE(mask.status, 0) << mask.err.toStdString();
    EXPECT_TRUE(mask.err.contains("\\x1B")) << mask.err.toStdString();
    for (const Result& any : {run, option, missing, mask})
        EXPECT_FALSE(any.out.contains(u'\x1B') || any.err.contains(u'\x1B'));
}

// A progress line on a terminal that takes no escape sequences is wiped with blanks.
TEST(ProgressLine, WithoutEscapesTheLineIsOverwrittenWithBlanks) {
    QString written;
    ProgressLine progress([&](const QString& text) { written += text; }, true, false);
    progress.Show(1, 3, QStringLiteral("a.dfm"));
    progress.Clear();
    EXPECT_EQ(written, "\r1 of 3 files  a.dfm\r                   \r");
    EXPECT_FALSE(written.contains(u'\x1B'));
}

// Started with standard output closed: nothing the run opens takes its place, the run still
// writes its log, and the exit status and one line tell that the output went nowhere.
TEST_F(CommandLineRun, ClosedStandardOutputIsReported) {
    const QByteArray before = ReadFile(forms_ + "/MainForm.dfm");
    const Result r = RunQuorvane({"run", forms_, "--rules", Rules("fonts.ini"), "--backup"},
                                 [](QProcess& p) { p.setChildProcessModifier([] { ::close(1); }); });
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quorvane: standard output failed: Bad file descriptor\n");
    const QString runFolder = OnlyLogFolder(forms_);
    EXPECT_TRUE(ReadFile(runFolder + "/_log.txt").endsWith("FINISHED.\r\n"));
    EXPECT_EQ(ReadFile(runFolder + "/MainForm.df_bak"), before);
    EXPECT_TRUE(ReadFile(forms_ + "/MainForm.dfm").startsWith("object"));
}

// A run writes nothing outside its directory: a backup folder or run folder that is a link is
// named as one.
TEST_F(CommandLineRun, FoldersThatAreLinksAreNamedAsSuch) {
    const QString elsewhere = temp_.path() + "/elsewhere";
    QDir().mkpath(elsewhere);
    ASSERT_TRUE(QFile::link(elsewhere, forms_ + "/_backup_log"));
    Result r = RunQuorvane({"run", forms_, "--rules", Rules("fonts.ini"), "--backup"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.endsWith("\". \"" + forms_ + "/_backup_log\" is a symbolic link.\n"))
        << r.err.toStdString();
    EXPECT_TRUE(QDir(elsewhere).isEmpty());

    ASSERT_TRUE(QFile::remove(forms_ + "/_backup_log"));
    ASSERT_EQ(RunQuorvane({"run", forms_, "--rules", Rules("fonts.ini"), "--backup"}).status, 0);
    const QString runFolder = OnlyLogFolder(forms_);
    const QString link = forms_ + "/_backup_log/linked";
    ASSERT_TRUE(QFile::link(runFolder, link));
    r = RunQuorvane({"restore", link});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "\"" + link + "\" is not a run folder to restore: it is a symbolic link.\n");
}

TEST(CommandLine, UsageErrorsExitWithTwoAndOneLine) {
    QTemporaryDir temp;
    const auto file = [&](const char* name, const QByteArray& bytes) {
        QFile out(temp.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    };
    const QString empty = file("empty.ini", "");
    const QString binary = file("binary.ini", QByteArray("\x00\x01\x02\xFF\x00", 5));
    const QString other = file("other.ini", "[Main_XY]\r\nLeft=1\r\n");
    const struct {
        QStringList arguments;
        QByteArray reason;
    } cases[] = {
        {{"frobnicate"}, "unknown command"},
        {{"run", "x", "--colour"}, "unknown option \"--colour\""},
        {{"run", "a", "b"}, "more than one directory"},
        {{"run", "x", "--rules"}, "--rules needs a file name"},
        {{"run", "x", "--rules", temp.filePath("none.ini")}, "cannot read rules file"},
        {{"run", "x", "--rules", empty}, "\"" + empty.toUtf8() + "\". Not a settings file"},
        {{"run", "x", "--rules", binary}, "\"" + binary.toUtf8() + "\". Not a settings file"},
        {{"run", "x", "--rules", other}, "\"" + other.toUtf8() + "\". Not a settings file"},
        {{"run", "--rules", QStringLiteral(QUORVANE_EXAMPLES "/rules/fonts.ini")},
         "no directory given and none stored in"},
        {{"run", "--rules", QStringLiteral(QUORVANE_EXAMPLES "/rules/fonts.tsv")},
         "no directory given (\"" QUORVANE_EXAMPLES "/rules/fonts.tsv\" is a rule table, which stores none)"},
        {{"run", "x", "--scope", "loose"}, "--scope needs \"exact\" or \"first-end\", not \"loose\""},
        {{"run", "x", "--diff"}, "--diff needs a file name"},
        {{"run", "x", "--threads", "0"}, "--threads needs a number from 1 to 256, not \"0\""},
        {{"run", "x", "--binary", "sometimes"}, "--binary needs \"update\" or \"skip\", not \"sometimes\""},
        {{"run", "x", "--binary"}, "--binary needs \"update\" or \"skip\""},
        {{"run", "x", "--forms", " "}, "--forms needs masks such as \"*.dfm;*.fmx\""},
        {{"restore"}, "restore needs a run folder"},
        {{"restore", "a", "b"}, "more than one run folder"},
        {{"restore", "a", "--undo"}, "unknown option \"--undo\""},
    };
    for (const auto& c : cases) {
        const Result r = RunQuorvane(c.arguments);
        EXPECT_EQ(r.status, 2) << c.reason.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.reason))) << r.err.toStdString();
        EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST(CommandLine, HelpAndVersion) {
    for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"run", "-h"}}) {
        const Result r = RunQuorvane(arguments);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.out.startsWith("Usage: quorvane run [DIR]")) << r.out.toStdString();
    }
    const Result version = RunQuorvane({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("quorvane ")) << version.out.toStdString();
}

TEST(CommandLine, WithoutACommandOrDisplayTheUsageIsShown) {
    // No display at all, and one that names an X server nobody runs (Qt would abort on it).
    for (const char* display : {"", ":4242"}) {
        // QT_QPA_PLATFORM is removed as well, since a value inherited from the test's environment,
        // such as offscreen, could let Qt start without a display.
        const Result r = RunQuorvane(
            {}, Environment({{"QT_QPA_PLATFORM", ""}, {"DISPLAY", display}, {"WAYLAND_DISPLAY", ""}}));
        EXPECT_EQ(r.status, 2) << display;
        const QString reason = r.err.section(u'\n', 0, 0);
        EXPECT_TRUE(reason.contains("quorvane run") && reason.contains("--screenshot"))
            << r.err.toStdString();
        EXPECT_TRUE(reason.contains(display)) << r.err.toStdString();
        EXPECT_TRUE(r.err.section(u'\n', 1).startsWith("Usage: quorvane run [DIR]")) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST_F(CommandLineRun, RunNeverLoadsTheWindowSystem) {
    // A window system plugin that does not exist would end any program that loads one; the
    // loader's trace shows that the window's libraries are not even loaded.
    const Result r = RunQuorvane(
        {"run", forms_, "--rules", Rules("fonts.ini"), "--test"},
        Environment({{"QT_QPA_PLATFORM", "no-such-platform"}, {"DISPLAY", ""}, {"LD_DEBUG", "files"}}));
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.endsWith("FINISHED.\n"));
    // Guards the loop below: if the loader wrote no trace, for example with a C library that
    // ignores LD_DEBUG, the absence of the libraries would prove nothing.
    ASSERT_TRUE(r.err.contains("libQt6Core.so")) << "no trace of the loader";
    for (const char* library : {"libQt6Gui.so", "libQt6Widgets.so", "quorvane_window.so"})
        EXPECT_FALSE(r.err.contains(library)) << library;
}

TEST(CommandLine, WithoutItsWindowModuleTheWindowCannotOpen) {
    // The program copied without the module that holds its window: the command line still works.
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("quorvane"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVANE_CLI_PATH), program));
    // --screenshot needs the window, and its module is not found because the copy stands alone in
    // its folder. The status is 2 and no picture appears, while --version still works with the
    // same copy.
    const Result window = RunQuorvane({"--screenshot", dir.filePath("window.png")}, {}, program);
    EXPECT_EQ(window.status, 2);
    EXPECT_TRUE(window.err.startsWith("quorvane: cannot load the window: not found"))
        << window.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("window.png")));
    EXPECT_EQ(RunQuorvane({"--version"}, {}, program).status, 0);
}

TEST(CommandLine, ParsesFlags) {
    const ParsedCommandLine parsed =
        ParseCommandLine({"run", "--test", "--backup", "--no-log-files", "--threads=3", "--", "-dir"});
    ASSERT_EQ(parsed.action, ParsedCommandLine::Run);
    EXPECT_TRUE(parsed.run.TestRun);
    EXPECT_EQ(parsed.run.createBackup, true);
    EXPECT_EQ(parsed.run.logFiles, false);
    EXPECT_EQ(parsed.run.directory, QStringLiteral("-dir"));
    EXPECT_FALSE(parsed.run.rulesFile);
    EXPECT_EQ(parsed.run.threads, 3);
}

TEST(CommandLine, ParsesTheKindsOfFormFiles) {
    ParsedCommandLine parsed = ParseCommandLine({"run", "--binary", "update", "--forms=*.dfm;*.lfm"});
    EXPECT_EQ(parsed.run.updateBinary, true);
    EXPECT_EQ(parsed.run.formMasks, QStringLiteral("*.dfm;*.lfm"));
    parsed = ParseCommandLine({"run", "--binary=skip"});
    EXPECT_EQ(parsed.run.updateBinary, false);
    EXPECT_FALSE(parsed.run.formMasks);
}

TEST_F(CommandLineRun, BinaryFormsAreSkippedUnlessAskedAndThenUpdatedBackedUpAndRestored) {
    const QString about = forms_ + "/legacy/AboutBox.dfm";
    const QByteArray before = ReadFile(about);
    Result r = RunQuorvane({"run", forms_, "--rules", Rules("fonts.ini"), "--test"});
    EXPECT_TRUE(r.out.contains(about + "  >> SKIPPED: binary form file\n")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("Binary form files skipped: 1\n"));
    QDir(forms_ + "/_backup_log").removeRecursively();

    r = RunQuorvane({"run", forms_, "--rules", Rules("fonts.ini"), "--binary", "update", "--diff", "-"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(about +
                               "  >> BINARY FORM FILE\nLine 12, Object: AboutBox, Class: TAboutBox, "
                               "Property Font.Name, Value: 'MS Sans Serif'  >> SET NEW VALUE: 'Tahoma'.\n"))
        << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("Binary form files skipped"));
    EXPECT_TRUE(
        r.out.contains("# a/legacy/AboutBox.dfm is a binary form file: its changes are shown in its text "
                       "form and commented out, as patch tools cannot apply them.\n"));
    const QByteArray after = ReadFile(about);
    EXPECT_TRUE(after.startsWith(QByteArray("\xFF\x0A\x00TABOUTBOX\x00", 13)));
    EXPECT_TRUE(after.contains("\x06Tahoma"));
    const QString runFolder = OnlyLogFolder(forms_);
    EXPECT_EQ(ReadFile(runFolder + "/AboutBox.df_bak"), before);

    r = RunQuorvane({"restore", runFolder});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(ReadFile(about), before);
}

TEST_F(CommandLineRun, FormsOfOtherKindsAreBackedUpAsTheirKindListedAndRestored) {
    const QByteArray before[] = {ReadFile(forms_ + "/mobile/LoginForm.fmx"),
                                 ReadFile(forms_ + "/lazarus/OptionsForm.lfm")};
    Result r = RunQuorvane({"run", forms_, "--rules", Rules("classes.ini"), "--forms", "*.dfm;*.fmx;*.lfm"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(forms_ +
                               "/mobile/LoginForm.fmx\nLine 11, Object: edName, Class: TEdit  >> SET NEW "
                               "CLASS: TMaskEdit\n"))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(forms_ +
                               "/lazarus/OptionsForm.lfm\nLine 13, Object: edUser, Class: TEdit  >> SET "
                               "NEW CLASS: TMaskEdit\n"));
    const QString runFolder = OnlyLogFolder(forms_);
    EXPECT_EQ(ReadFile(runFolder + "/LoginForm.fm_bak"), before[0]);
    EXPECT_EQ(ReadFile(runFolder + "/OptionsForm.lf_bak"), before[1]);
    const QByteArray list = ReadFile(runFolder + "/_backups.txt");
    EXPECT_TRUE(list.contains("\r\nLoginForm.fm_bak\tmobile/LoginForm.fmx\t")) << list.toStdString();
    EXPECT_TRUE(list.contains("\r\nOptionsForm.lf_bak\tlazarus/OptionsForm.lfm\t"));
    EXPECT_TRUE(ReadFile(forms_ + "/lazarus/OptionsForm.lfm").contains("object edUser: TMaskEdit \r\n"));

    r = RunQuorvane({"restore", runFolder});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(forms_ + "/mobile/LoginForm.fmx  >> RESTORED FROM LoginForm.fm_bak\n"))
        << r.out.toStdString();
    EXPECT_EQ(ReadFile(forms_ + "/mobile/LoginForm.fmx"), before[0]);
    EXPECT_EQ(ReadFile(forms_ + "/lazarus/OptionsForm.lfm"), before[1]);
}

TEST_F(CommandLineRun, TheSettingsFileSaysWhichFormsToUpdateAndFlagsOverrideIt) {
    QByteArray settings = ReadFile(Rules("fonts.ini"));
    settings += "[Main.chBinaryForms]\r\nState=1\r\n[Main.eForms]\r\nText=*.dfm;*.txt\r\n";
    const QString path = temp_.path() + "/mine.ini";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(settings);
    file.close();
    QFile notes(forms_ + "/notes.txt");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("object Notes: TNotes\r\n  Font.Name = 'MS Sans Serif'\r\nend\r\n");
    notes.close();
    Result r = RunQuorvane({"run", forms_, "--rules", path, "--test", "--forms", "*.[dfm"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "'*.[dfm' is an invalid mask at (3)\n");
    EXPECT_FALSE(QFileInfo::exists(forms_ + "/_backup_log"));
    r = RunQuorvane({"run", forms_, "--rules", path, "--test"});
    EXPECT_TRUE(r.out.contains(forms_ + "/legacy/AboutBox.dfm  >> BINARY FORM FILE\n"))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(forms_ + "/notes.txt\n"));
    r = RunQuorvane({"run", forms_, "--rules", path, "--test", "--binary", "skip", "--forms", "*.dfm"});
    EXPECT_TRUE(r.out.contains(forms_ + "/legacy/AboutBox.dfm  >> SKIPPED: binary form file\n"));
    EXPECT_FALSE(r.out.contains("notes.txt"));
}

}  // namespace
