#include "core/BackupManifest.h"
#include "core/FormUpdater.h"
#include "core/RunRestore.h"
#include "platform/core/Exception.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The forms of a tree as they are, without the run folders.
QMap<QString, QByteArray> FormsOf(const QString& dir) {
    QMap<QString, QByteArray> forms = TestFiles::TreeBytes(dir);
    for (auto it = forms.begin(); it != forms.end();)
        it = it.key().startsWith("_backup_log/") ? forms.erase(it) : std::next(it);
    return forms;
}

TEST(BackupManifest, EveryNameReadsBackAsItWasWritten) {
    const QByteArray hash(32, '\xAB');
    const std::vector<BackupManifest::Entry> written = {
        {"plain.df_bak", "sub/plain.dfm", hash},
        {"tab\there\\.df_bak", "a\r\nb/\xFF\xFE.dfm", hash},
        {"old.df_bak", "old.dfm", QByteArray()},  // as lists of older runs have it
    };
    QByteArray text;
    for (const BackupManifest::Entry& entry : written)
        text += BackupManifest::Line(entry);
    const BackupManifest read = BackupManifest::Parse(text, QStringLiteral("_backups.txt"));
    EXPECT_FALSE(read.UnfinishedLine());
    ASSERT_EQ(read.Entries().size(), written.size());
    for (size_t i = 0; i < read.Entries().size(); ++i) {
        EXPECT_EQ(read.Entries()[i].backupName, written[i].backupName) << i;
        EXPECT_EQ(read.Entries()[i].formPath, written[i].formPath) << i;
        EXPECT_EQ(read.Entries()[i].writtenHash, written[i].writtenHash) << i;
    }
    // A last line the run did not finish writing, however far it got, is left out.
    const QByteArray last = BackupManifest::Line({"next.df_bak", "next.dfm", hash});
    for (const qsizetype cut : {qsizetype(1), qsizetype(10), last.size() - 1}) {
        const BackupManifest cutOff =
            BackupManifest::Parse(QByteArray(text + last.left(cut)), QStringLiteral("L"));
        EXPECT_TRUE(cutOff.UnfinishedLine()) << cut;
        EXPECT_EQ(cutOff.Entries().size(), written.size()) << cut;
    }
}

TEST(BackupManifest, DamagedLinesAreNamed) {
    const QByteArray good = "a.df_bak\ta.dfm\r\n";
    const struct {
        QByteArray text;
        int line;
    } cases[] = {
        {good + "no tab\r\n", 2},
        {"a.df_bak\ta.dfm\tnot-a-hash\r\n", 1},
        {good + good + "bad\\qescape\ta.dfm\r\n", 3},
        {"\ta.dfm\r\n", 1},
        {"a.df_bak\ta\\x4\r\n", 1},
    };
    for (const auto& c : cases) {
        try {
            BackupManifest::Parse(c.text, QStringLiteral("L"));
            ADD_FAILURE() << c.text.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("The list of backups \"L\" cannot be read: line %1 is not a "
                                     "copy's name, a tab and a form's path.")
                          .arg(c.line));
        }
    }
}

// A list of backups is outside input: one that names a path out of the run's directory is
// refused before anything is written.
TEST(RunRestore, PathsOutOfTheDirectoryAreRefused) {
    QTemporaryDir temp;
    const QString dir = temp.filePath(QStringLiteral("forms"));
    const QString runFolder = dir + QStringLiteral("/_backup_log/20260304_050607");
    ASSERT_TRUE(QDir().mkpath(runFolder));
    const QString outside = temp.filePath(QStringLiteral("outside.dfm"));
    for (const QByteArray& path : {QByteArray("../outside.dfm"), QByteArray("/etc/outside.dfm"),
                                   QByteArray("sub/../../outside.dfm")}) {
        QFile backup(runFolder + QStringLiteral("/x.df_bak"));
        ASSERT_TRUE(backup.open(QIODevice::WriteOnly));
        backup.write("object F: TForm\r\nend\r\n");
        backup.close();
        QFile list(runFolder + QStringLiteral("/_backups.txt"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write("x.df_bak\t" + path + "\r\n");
        list.close();
        RestoreOptions force;
        force.force = true;
        EXPECT_THROW(RestoreRun(runFolder, force, {}), Exception) << path.toStdString();
        EXPECT_FALSE(QFile::exists(outside)) << path.toStdString();
    }
}

// A real run of five forms with backups, its run folder, and the forms as they were.
class RestoreOfARun : public testing::Test {
protected:
    void SetUp() override {
        dir_ = temp_.filePath(QStringLiteral("forms"));
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            const QString path = Form(name);
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("object " + QByteArray(name) + ": TForm\r\n  Tag = 1\r\nend\r\n");
        }
        before_ = TestFiles::TreeBytes(dir_);
        TFormUpdater updater;
        updater.Run(dir_, {{"TForm", "Tag", "", "2", false, "", ""}}, {false, true, false});
        runFolder_ = QDir::cleanPath(updater.BkDir);
    }
    QString Form(const char* name) const { return dir_ + QStringLiteral("/%1/%1.dfm").arg(name); }

    RestoreResult Restore(QStringList& lines, bool force = false) {
        RestoreOptions options;
        options.force = force;
        return RestoreRun(runFolder_, options, [&](const QString& line) { lines.append(line); });
    }

    QTemporaryDir temp_;
    QString dir_;
    QString runFolder_;
    QMap<QString, QByteArray> before_;
};

// Each form on its own: one that cannot be restored is named with the reason, and the others
// are restored all the same; the summary counts them.
TEST_F(RestoreOfARun, GoesOnPastFormsItCannotRestore) {
    ASSERT_TRUE(QFile::remove(runFolder_ + "/b.df_bak"));
    ASSERT_TRUE(QFile::remove(Form("c")));
    ASSERT_TRUE(QFile::link(Form("a"), Form("c")));
    ASSERT_TRUE(QFile::remove(Form("d")));
    ASSERT_TRUE(QDir().mkdir(Form("d")));
    ASSERT_TRUE(QFile::remove(runFolder_ + "/e.df_bak"));
    ASSERT_TRUE(QDir().mkdir(runFolder_ + "/e.df_bak"));
    QStringList lines;
    const RestoreResult result = Restore(lines, true);
    EXPECT_EQ(lines, QStringList({
                         Form("a") + "  >> RESTORED FROM a.df_bak",
                         Form("b") + "  >> NOT RESTORED: Cannot open file \"" + runFolder_ +
                             "/b.df_bak\". No such file or directory",
                         Form("c") + "  >> NOT RESTORED: It is a symbolic link now, or lies in one.",
                         Form("d") + "  >> NOT RESTORED: It is not a regular file now.",
                         Form("e") + "  >> NOT RESTORED: Cannot open file \"" + runFolder_ +
                             "/e.df_bak\". Not a file.",
                         "Forms restored: 1; already as before the run: 0; changed since the run and left as "
                         "they are: 0; could not be restored: 4",
                     }));
    EXPECT_EQ(result.restored, 1);
    EXPECT_EQ(result.failed, 4);
    EXPECT_EQ(TestFiles::ReadFile(Form("a")), before_.value("a/a.dfm"));
    EXPECT_TRUE(QFileInfo(Form("c")).isSymLink());
}

// A line says what was done once it is done: the form holds its copy when it is said restored.
TEST_F(RestoreOfARun, SaysEachFormRestoredOnceItIs) {
    RestoreOptions options;
    int said = 0;
    RestoreRun(runFolder_, options, [&](const QString& line) {
        const QString path = line.section(QStringLiteral("  >> "), 0, 0);
        if (!line.contains("  >> RESTORED FROM "))
            return;
        ++said;
        EXPECT_EQ(TestFiles::ReadFile(path), before_.value(QDir(dir_).relativeFilePath(path)))
            << line.toStdString();
    });
    EXPECT_EQ(said, 5);
}

// A restore interrupted (a signal) ends after the form in hand, its last line saying so after
// the summary; restored again, it puts back the rest. Interrupted while it waits for another
// run on the directory, it changes nothing.
TEST_F(RestoreOfARun, InterruptedEndsAfterTheFormInHandAndAgainDoesTheRest) {
    QStringList lines;
    int asked = 0;
    RestoreResult result = RestoreRun(
        runFolder_, {}, [&](const QString& line) { lines.append(line); }, {},
        [&] { return ++asked > 2 ? QStringLiteral("SIGINT") : QString(); });
    EXPECT_TRUE(result.interrupted);
    EXPECT_EQ(lines, QStringList({Form("a") + "  >> RESTORED FROM a.df_bak", Form("b") + "  >> RESTORED FROM b.df_bak",
                                  "Forms restored: 2; already as before the run: 0; changed since the run and left "
                                  "as they are: 0",
                                  "INTERRUPTED by SIGINT after 2 of 5 form files."}));
    EXPECT_EQ(TestFiles::ReadFile(Form("b")), before_.value("b/b.dfm"));
    EXPECT_NE(TestFiles::ReadFile(Form("c")), before_.value("c/c.dfm")) << "never reached";

    lines.clear();
    result = Restore(lines);
    EXPECT_FALSE(result.interrupted);
    EXPECT_EQ(result.unchanged, 2);
    EXPECT_EQ(result.restored, 3);
    EXPECT_EQ(FormsOf(dir_), before_);

    int error = 0;
    const DirectoryHandle otherRun = DirectoryHandle::Open(QFile::encodeName(dir_), error);
    ASSERT_EQ(otherRun.Lock(false), 0);
    bool waiting = false;
    lines.clear();
    result = RestoreRun(
        runFolder_, {}, [&](const QString& line) { lines.append(line); },
        [&](const QString& text) { waiting = text.startsWith("Waiting for another run"); },
        [&] { return waiting ? QStringLiteral("SIGHUP") : QString(); });
    EXPECT_TRUE(result.interrupted);
    EXPECT_EQ(lines, QStringList{"INTERRUPTED by SIGHUP while waiting for another run on \"" + dir_ +
                                 "\" to finish: nothing was changed."});

    // The window's Cancel, while it waits and between two forms.
    lines.clear();
    result = RestoreRun(
        runFolder_, {}, [&](const QString& line) { lines.append(line); },
        [&](const QString& text) { waiting = text.startsWith("Waiting for another run"); }, {},
        [&] { return waiting; });
    EXPECT_TRUE(result.interrupted);
    EXPECT_EQ(lines, QStringList{"CANCELLED while waiting for another run on \"" + dir_ +
                                 "\" to finish: nothing was changed."});
}

TEST_F(RestoreOfARun, CancelledEndsAfterTheFormInHand) {
    QStringList lines;
    int asked = 0;
    const RestoreResult result = RestoreRun(
        runFolder_, {}, [&](const QString& line) { lines.append(line); }, {}, {}, [&] { return ++asked > 1; });
    EXPECT_TRUE(result.interrupted);
    EXPECT_EQ(result.restored, 1);
    EXPECT_EQ(lines.last(), "CANCELLED after 1 of 5 form files.");
}

// A run killed in the moment it renamed a form's new file, which then had a temporary name:
// restore removes what no living process holds, as the next real run would; a test restore
// touches nothing.
TEST_F(RestoreOfARun, RemovesTemporaryFilesAKilledRunLeft) {
    const QString folder = QFileInfo(Form("b")).path();
    for (const char* name : {".quorvane-Killed01.tmp", ".quorvane-InUse001.tmp", ".quorvane-NotOurs.tmp"}) {
        QFile file(folder + u'/' + QLatin1StringView(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("new bytes");
    }
    const int holder = ::open(QFile::encodeName(folder + "/.quorvane-InUse001.tmp").constData(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    const auto closeHolder = qScopeGuard([holder] { ::close(holder); });
    QStringList notices;
    const auto notice = [&](const QString& text) { notices.append(text); };
    RestoreOptions test;
    test.TestRun = true;
    RestoreRun(runFolder_, test, {}, notice);
    EXPECT_TRUE(QFile::exists(folder + "/.quorvane-Killed01.tmp"));
    RestoreRun(runFolder_, {}, {}, notice);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList({".quorvane-InUse001.tmp", ".quorvane-NotOurs.tmp", "b.dfm"}));
    EXPECT_EQ(notices, QStringList{"Removed 1 temporary file that an interrupted run left."});
}

// A run that ended without the last line of its log (killed, or the machine went down), its
// list's last line half-written: it is listed and restored, and restore says it did not finish.
TEST_F(RestoreOfARun, RunThatDidNotFinishIsListedAndRestored) {
    QByteArray log = TestFiles::ReadFile(runFolder_ + "/_log.txt");
    log.truncate(log.indexOf("Files to update"));
    QFile logFile(runFolder_ + "/_log.txt");
    ASSERT_TRUE(logFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    logFile.write(log);
    logFile.close();
    QFile list(runFolder_ + "/_backups.txt");
    ASSERT_TRUE(list.open(QIODevice::Append));
    list.write("e.df_bak\te/e.dfm\t12ab");
    list.close();

    const std::vector<RestorableRun> runs = ListRestorableRuns(dir_);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FALSE(runs[0].finished);
    EXPECT_EQ(runs[0].counts, QString());
    QStringList lines;
    const RestoreResult result = Restore(lines);
    EXPECT_EQ(lines.first(),
              "The run did not finish: its list of backups names the forms it replaced before it stopped.");
    EXPECT_EQ(result.restored, 5);
    EXPECT_EQ(result.failed, 0);
    EXPECT_EQ(FormsOf(dir_), before_);
}

// Whatever moment a run is killed at, restore puts back every form it replaced. What a kill
// leaves at each replacement (the forms and the run folder as they are then; what has no name
// yet goes with the process) is restored to the tree before the run, also with forms listed
// ahead of their turn in a group, which still hold their copies and are left alone.
TEST(RunRestore, ARunKilledAtAnyReplacementIsRestored) {
    constexpr int kForms = 7;
    for (const int group : {1, 3, 0}) {
        QTemporaryDir temp;
        const QString dir = temp.filePath(QStringLiteral("forms"));
        for (int i = 0; i < kForms; ++i) {
            QDir().mkpath(dir + QStringLiteral("/f%1").arg(i));
            QFile file(dir + QStringLiteral("/f%1/Main.dfm").arg(i));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("object F" + QByteArray::number(i) + ": TForm\r\n  Tag = 1\r\nend\r\n");
        }
        const QMap<QString, QByteArray> before = TestFiles::TreeBytes(dir);
        QStringList killed;
        TFormUpdater updater;
        updater.BeforeRewrite = [&](const QString&) {
            killed.append(temp.filePath(QStringLiteral("killed%1").arg(killed.size())));
            TestFiles::CopyTree(dir, killed.last());
        };
        RunOptions options;
        options.groupCommit = group;
        updater.Run(dir, {{"TForm", "Tag", "", "2", false, "", ""}}, options);
        ASSERT_EQ(killed.size(), kForms);
        for (int k = 0; k < kForms; ++k) {
            QStringList lines;
            const RestoreResult result = RestoreRun(TestFiles::OnlyLogFolder(killed[k]), {},
                                                    [&](const QString& line) { lines.append(line); });
            EXPECT_EQ(lines.value(0),
                      "The run did not finish: its list of backups names the forms it replaced before it "
                      "stopped.");
            EXPECT_EQ(result.restored, k) << group;
            EXPECT_GE(result.unchanged, 1) << group << " " << k << " the form in hand";
            EXPECT_EQ(result.refused + result.failed, 0) << lines.join(u'\n').toStdString();
            EXPECT_EQ(FormsOf(killed[k]), before) << group << " " << k;
        }
    }
}

TEST(RunRestore, OnlyRealRunsWithBackupsAreListedLatestFirst) {
    QTemporaryDir temp;
    const QString runs = temp.filePath(QStringLiteral("_backup_log"));
    const struct {
        const char* name;
        const char* log;
        bool backups;
    } folders[] = {
        {"20260304_050607", "x\r\nFiles to update: 2; Properties to update: 5\r\nFINISHED.\r\n", true},
        {"20260304_050607_2", "", true},
        {"20260305_000000", "Files to update: 0; Properties to update: 0\r\nFINISHED.\r\n", false},
    };
    for (const auto& f : folders) {
        const QString folder = runs + u'/' + QLatin1StringView(f.name);
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile log(folder + QStringLiteral("/_log.txt"));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write(f.log);
        if (f.backups) {
            QFile list(folder + QStringLiteral("/_backups.txt"));
            ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        }
    }
    const std::vector<RestorableRun> listed = ListRestorableRuns(temp.path());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].folder, runs + QStringLiteral("/20260304_050607_2"));
    EXPECT_EQ(listed[0].started, "2026-03-04 05:06:07_2");
    EXPECT_EQ(listed[0].counts, QString());
    EXPECT_FALSE(listed[0].finished);
    EXPECT_EQ(listed[1].started, "2026-03-04 05:06:07");
    EXPECT_EQ(listed[1].counts, "Files to update: 2; Properties to update: 5");
    EXPECT_TRUE(listed[1].finished);
    EXPECT_TRUE(ListRestorableRuns(QString()).empty());
}

}  // namespace
