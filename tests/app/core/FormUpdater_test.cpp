/*
 * Runs the updater on temporary trees and checks the rewritten forms, the log, the backup copies
 * and the list of backups. The fixture gives each test a folder and an updater of its own and pins
 * the clock, which makes the name of the run folder known in advance. Tests step into a run
 * through its hooks: BeforeRewrite interferes just before a form is replaced, CancelRequested ends
 * the run, and OnNotice hears about waiting and cleaning up. The parallel test runs one generated
 * tree at several paces and compares each outcome with that of a sequential run.
 */
#include "platform/core/Exception.h"
#include "core/FormUpdater.h"
#include "platform/core/TextEncoding.h"
#include "TestFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QMap>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Must match the time that the fixture's Clock returns, since the run folder is named after it.
const QString kStamp = QStringLiteral("20260304_050607");

UpdateRule Rule(QString cls, QString prop, QString value, bool del = false) {
    UpdateRule rule;
    rule.ClassMask = cls;
    rule.PropMask = prop;
    rule.NewValue = value;
    rule.DeleteProp = del;
    return rule;
}

// A line of the list of backups: the copy, the form, and the hash of what the run wrote to it.
QByteArray BackupLine(const QByteArray& copy, const QByteArray& form, const QByteArray& written) {
    return copy + '\t' + form + '\t' + QCryptographicHash::hash(written, QCryptographicHash::Sha256).toHex() +
           "\r\n";
}

// Joins bytes and not QStrings, because a name that is not valid UTF-8 would not survive the way
// through a QString.
QByteArray NativePath(const QString& folder, const QByteArray& name) {
    return QFile::encodeName(folder) + '/' + name;
}

// Opens the file by descriptor, as QFile accepts names only as QString. AutoCloseHandle passes the
// descriptor on to the QFile, which closes it on return.
QByteArray ReadNative(const QByteArray& path) {
    QFile file;
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return "<missing>";
    return file.readAll();
}

// The forms lie one level below the temporary folder, so a test can place files outside the run's
// directory and still have them removed at the end.
class UpdateRunTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        dir_ = temp_.path() + QStringLiteral("/forms");
        QDir().mkpath(dir_);
        // With a clock that stands still, runs of one test ask for the same run folder, and
        // BackupDir can tell its path.
        updater_.Clock = [] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)); };
    }

    QString Path(const QString& relative) const { return dir_ + u'/' + relative; }
    // The folder of the first run in a directory. A second run at the same clock time gets a name
    // ending in _2, for which tests use BkDir.
    QString BackupDir() const { return dir_ + QStringLiteral("/_backup_log/") + kStamp + u'/'; }

    // Creates the parent folders as needed. An ASSERT that fails in here leaves only this helper;
    // the calling test goes on.
    void Write(const QString& relative, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(Path(relative)).path());
        QFile file(Path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The braces fill the first options in their order. Threads, byte budget and group size keep
    // their defaults; tests that need others call the updater directly.
    void Run(const RuleTable& rules, bool testRun, bool backup = true, bool logFiles = false) {
        updater_.Run(dir_, rules, {testRun, backup, logFiles});
    }

    QTemporaryDir temp_;
    QString dir_;
    TFormUpdater updater_;
};

const QByteArray kButtonForm =
    "object Form1: TForm1\r\n"
    "  object Button1: TButton\r\n"
    "    Caption = 'OK'\r\n"
    "\r\n"
    "    Tag = 1\r\n"
    "   \r\n"
    "  end\r\n"
    "end\r\n";

// b.dfm has no TButton, so without logging of all files it leaves no line in the log.
TEST_F(UpdateRunTest, TestRunReportsEveryChangeAndWritesOnlyTheLog) {
    Write("a.dfm", kButtonForm);
    Write("b.dfm", "object F: TForm\r\nend\r\n");
    Run({Rule("TButton", "Tag", "2")}, true);

    const QStringList expected = {
        Path("a.dfm"),
        "Line 5, Object: Button1, Class: TButton, Property Tag, Value: 1  >> SET NEW VALUE: 2.",
        "Files to update: 1; Properties to update: 1",
        "FINISHED.",
    };
    EXPECT_EQ(updater_.Log.Lines(), expected);
    EXPECT_EQ(Read(Path("a.dfm")), kButtonForm);
    EXPECT_EQ(Read(BackupDir() + "_log.txt"), expected.join("\r\n").toUtf8() + "\r\n");
    // Neither a copy nor a list of backups: a test run puts nothing but its log into the run
    // folder.
    EXPECT_EQ(QDir(BackupDir()).entryList(QDir::Files), QStringList{"_log.txt"});
    EXPECT_EQ(updater_.BkDir, BackupDir());
}

TEST_F(UpdateRunTest, CancelEndsTheRunBetweenFormsAndStillWritesTheLog) {
    for (const char* name : {"a.dfm", "b.dfm", "c.dfm"})
        Write(name, kButtonForm);
    int asked = 0;
    // The first two questions get no, the third gets yes. With two forms done by then, the hook is
    // asked once before each form, and c.dfm is not begun.
    updater_.CancelRequested = [&] { return ++asked > 2; };
    Run({Rule("TButton", "Tag", "2")}, false);

    EXPECT_TRUE(updater_.Cancelled);
    // The expected form is derived from the old one: the changed line loses its indentation and
    // the empty line goes, while the line of three blanks stays.
    const QByteArray changed =
        QByteArray(kButtonForm).replace("    Tag = 1", "Tag = 2").replace("\r\n\r\n", "\r\n");
    EXPECT_EQ(Read(Path("a.dfm")), changed);
    EXPECT_EQ(Read(Path("b.dfm")), changed);
    EXPECT_EQ(Read(Path("c.dfm")), kButtonForm) << "never started";
    const QStringList tail = updater_.Log.Lines().mid(updater_.Log.Count() - 2);
    EXPECT_EQ(tail, QStringList({"Files to update: 2; Properties to update: 2",
                                 "CANCELLED after 2 of 3 form files."}));
    EXPECT_EQ(Read(BackupDir() + "_log.txt"), updater_.Log.Lines().join("\r\n").toUtf8() + "\r\n");

    // The old hook's counter is past two already and would cancel the next run at once.
    updater_.CancelRequested = nullptr;
    Run({}, true);
    EXPECT_FALSE(updater_.Cancelled) << "each run starts afresh";
}

TEST_F(UpdateRunTest, RealRunBacksUpAndRewritesWithoutEmptyLines) {
    Write("a.dfm", kButtonForm);
    Run({Rule("TButton", "Caption", "", true)}, false);

    EXPECT_EQ(Read(Path("a.dfm")),
              "object Form1: TForm1\r\n  object Button1: TButton\r\n    Tag = 1\r\n   \r\n  end\r\nend\r\n");
    // The copy holds the bytes from before the run, empty line included, under the form's name
    // with .df_bak for .dfm.
    EXPECT_EQ(Read(BackupDir() + "a.df_bak"), kButtonForm);
    EXPECT_EQ(updater_.UpdFiles, 1);
    EXPECT_EQ(updater_.UpdProps, 1);
}

TEST_F(UpdateRunTest, UnchangedFilesAreNotRewrittenAndLoggedOnlyWhenAsked) {
    // The LF ends, the empty line and the missing last line end would all change in a rewrite, so
    // equal bytes prove that the file was left alone.
    const QByteArray lf = "object F: TForm\n\n  Tag = 1\nend";
    Write("a.dfm", lf);
    // The last argument asks for unchanged files to be logged too; without it the path would be
    // absent from the log.
    Run({Rule("TButton", "Tag", "2")}, false, true, true);
    EXPECT_EQ(Read(Path("a.dfm")), lf);
    EXPECT_EQ(updater_.Log.Lines(),
              QStringList({Path("a.dfm"), "Files to update: 0; Properties to update: 0", "FINISHED."}));
}

TEST_F(UpdateRunTest, WithoutBackupStillWritesTheLogFolder) {
    Write("a.dfm", kButtonForm);
    // A real run without backups: neither copies nor the list appear, only the log.
    Run({Rule("TButton", "Tag", "2")}, false, false);
    EXPECT_EQ(QDir(BackupDir()).entryList(QDir::Files), QStringList{"_log.txt"});
}

// Puts the bytes together by hand, byte-order mark first, so that the expected files do not depend
// on the encoder that the run uses.
QByteArray Utf16(const QString& text, bool bigEndian) {
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

TEST_F(UpdateRunTest, KeepsEncodingAndEndsEveryLineWithCrLf) {
    const QByteArray ansi = "object F: TForm\r\n  Caption = 'Gr\xFC\xDF\x80\x81'\r\n  Tag = 1\r\nend\r\n";
    const QString unicodeBefore = QStringLiteral("object F: TForm\n  Caption = '\u0436'\n  Tag = 1\nend");
    const QString unicodeAfter =
        QStringLiteral("object F: TForm\r\n  Caption = '\u0436'\r\nTag = 2\r\nend\r\n");
    // Apart from the ANSI form, the old texts end their lines with LF or CR, and some lack the
    // last line end. The new ones have CR LF after each line, while the encoding and the
    // byte-order mark stay.
    const struct {
        const char* name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"ansi.dfm", ansi, "object F: TForm\r\n  Caption = 'Gr\xFC\xDF\x80\x81'\r\nTag = 2\r\nend\r\n"},
        {"utf8.dfm", "\xEF\xBB\xBF" + unicodeBefore.toUtf8(), "\xEF\xBB\xBF" + unicodeAfter.toUtf8()},
        {"utf16le.dfm", Utf16(unicodeBefore, false), Utf16(unicodeAfter, false)},
        {"utf16be.dfm", Utf16(unicodeBefore, true), Utf16(unicodeAfter, true)},
        {"cr.dfm", "object F: TForm\r  Tag = 1\rend\r", "object F: TForm\r\nTag = 2\r\nend\r\n"},
    };
    for (const auto& c : cases)
        Write(c.name, c.before);
    Run({Rule("TForm", "Tag", "2")}, false);
    for (const auto& c : cases) {
        EXPECT_EQ(Read(Path(c.name)), c.after) << c.name;
        EXPECT_EQ(Read(BackupDir() + QFileInfo(c.name).completeBaseName() + ".df_bak"), c.before) << c.name;
    }
}

// Numbered in the order met, each copy taking the first free number of its name, also where a
// form's own name looks like a numbered copy's.
TEST_F(UpdateRunTest, BackupsOfSameNamedFormsGetNumberedNames) {
    Write("one/Form.dfm", "object F: TForm\r\n  Tag = 1\r\nend\r\n");
    Write("one/Form_2.dfm", "object F: TForm\r\n  Tag = 4\r\nend\r\n");
    Write("two/Form.dfm", "object F: TForm\r\n  Tag = 3\r\nend\r\n");
    Write("two/Form_2.dfm", "object F: TForm\r\n  Tag = 5\r\nend\r\n");
    Run({Rule("TForm", "Tag", "2")}, false);
    // In the order met, one/Form takes Form and one/Form_2 takes Form_2. For two/Form both names
    // are gone, so it gets Form_3, and two/Form_2 gets a number after its own name: Form_2_2.
    EXPECT_EQ(Read(BackupDir() + "Form.df_bak"), "object F: TForm\r\n  Tag = 1\r\nend\r\n");
    EXPECT_EQ(Read(BackupDir() + "Form_2.df_bak"), "object F: TForm\r\n  Tag = 4\r\nend\r\n");
    EXPECT_EQ(Read(BackupDir() + "Form_3.df_bak"), "object F: TForm\r\n  Tag = 3\r\nend\r\n");
    EXPECT_EQ(Read(BackupDir() + "Form_2_2.df_bak"), "object F: TForm\r\n  Tag = 5\r\nend\r\n");
    // The four forms differ only in their Tag and all end up with 2, so one file's bytes give the
    // hash for each line of the list.
    const QByteArray written = Read(Path("one/Form.dfm"));
    EXPECT_EQ(Read(BackupDir() + "_backups.txt"),
              BackupLine("Form.df_bak", "one/Form.dfm", written) +
                  BackupLine("Form_2.df_bak", "one/Form_2.dfm", written) +
                  BackupLine("Form_3.df_bak", "two/Form.dfm", written) +
                  BackupLine("Form_2_2.df_bak", "two/Form_2.dfm", written));
}

TEST_F(UpdateRunTest, BinaryFormsAreSkippedAndCounted) {
    // The length is given because the data holds a zero byte, at which a plain literal would end.
    const QByteArray resource("\xFF\x0A\x00\x01\x02", 5);
    Write("a.dfm", "TPF0\x06TForm1");
    Write("b.dfm", resource);
    Write("c.dfm", "object F: TForm\r\n  Tag = 1\r\nend\r\n");
    // The mask * fits any class, so the binary forms are not passed over merely because no rule
    // matches them.
    Run({Rule("*", "Tag", "2")}, false);
    EXPECT_EQ(updater_.Log.Lines(),
              QStringList({Path("a.dfm") + "  >> SKIPPED: binary form file",
                           Path("b.dfm") + "  >> SKIPPED: binary form file", Path("c.dfm"),
                           "Line 2, Object: F, Class: TForm, Property Tag, Value: 1  >> SET NEW VALUE: 2.",
                           "Binary form files skipped: 2", "Files to update: 1; Properties to update: 1",
                           "FINISHED."}));
    EXPECT_EQ(Read(Path("b.dfm")), resource);
}

TEST_F(UpdateRunTest, WalksSortedWithoutHiddenFoldersOrLinkedFolders) {
    for (const char* name :
         {"b.dfm", "A.dfm", "a.DFM", "c.txt", "Sub/x.dfm", "sub2/y.dfm", ".git/z.dfm", "Sub/Deep/w.dfm"})
        Write(name, "object F: TForm\r\nend\r\n");
    // Followed, this link would bring the forms of Sub into the list a second time.
    ASSERT_TRUE(QFile::link(Path("Sub"), Path("link")));
    Run({}, true, true, true);
    // A folder's own forms come before those of its subfolders, and the extension counts in either
    // case. The text file and the hidden folder are left out.
    const QStringList expected = {Path("A.dfm"),     Path("a.DFM"),          Path("b.dfm"),
                                  Path("Sub/x.dfm"), Path("Sub/Deep/w.dfm"), Path("sub2/y.dfm")};
    EXPECT_EQ(updater_.mFList.Lines(), expected);
}

TEST_F(UpdateRunTest, RulesThatCannotBeAppliedStopTheRunBeforeAnythingIsWritten) {
    UpdateRule newClass = Rule("TButton", "", "");
    newClass.NewClass = QStringLiteral("T\u0416Button");
    // Messages count rules from 1. In the first two cases a valid rule comes first, so the whole
    // table must be checked before any rule is applied. A character that the ANSI page lacks can
    // be written as a code inside a quoted string, but not outside one nor in a class name.
    const struct {
        RuleTable rules;
        QString message;
    } cases[] = {
        {{Rule("TButton", "Tag", "2"), Rule("T[A", "Tag", "1")},
         "Rule 2, Class name: 'T[A' is an invalid mask at (2)"},
        {{Rule("TButton", "Caption", "'ok'"), Rule("TButton", "Caption", QStringLiteral("'a' + \u0416"))},
         QStringLiteral(
             "Rule 2: the new value \"'a' + \u0416\" cannot be written to ANSI form files: \"\u0416\" "
             "stands outside a quoted string.")},
        {{newClass},
         QStringLiteral(
             "Rule 1: the new class name \"T\u0416Button\" cannot be written to ANSI form files: they "
             "have no \"\u0416\".")},
    };
    Write("a.dfm", kButtonForm);
    for (const auto& c : cases) {
        try {
            Run(c.rules, false);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.message.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    // Even the folder for backups and logs must be absent, as the rules are checked before it is
    // made.
    EXPECT_FALSE(QFileInfo::exists(dir_ + "/_backup_log"));
    EXPECT_EQ(Read(Path("a.dfm")), kButtonForm);
}

TEST_F(UpdateRunTest, EmptyDirectoryIsRefused) {
    // Blanks and tabs alone count as no directory at all.
    EXPECT_THROW(updater_.Run(QStringLiteral(" \t "), {}, {}), Exception);
}

TEST_F(UpdateRunTest, MissingDirectoryIsRefusedAndNothingIsCreated) {
    dir_ = temp_.path() + QStringLiteral("/absent");
    try {
        Run({Rule("*", "Tag", "2")}, false);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Directory not found: " + dir_);
    }
    EXPECT_FALSE(QFileInfo::exists(dir_));
}

// A changed form is never rewritten without its backup: when the backup cannot be made the run
// stops with the error, the form stays as it was, and the log ends saying so, without summary.
TEST_F(UpdateRunTest, FailedBackupStopsBeforeTheFormIsRewritten) {
    Write("a.dfm", kButtonForm);
    // A plain file where the backup folder belongs makes it impossible to create anything below
    // that name, for any user including root.
    Write("_backup_log", "not a folder");
    QString error;
    try {
        Run({Rule("TButton", "Tag", "2")}, false);
        FAIL() << "no error";
    } catch (const Exception& e) {
        error = e.Message();
    }
    // Only the start is compared; what follows is the reason the system gives.
    EXPECT_TRUE(error.startsWith("Cannot create file \"" + BackupDir() + "a.df_bak\". "))
        << error.toStdString();
    EXPECT_EQ(Read(Path("a.dfm")), kButtonForm);
    EXPECT_EQ(
        updater_.Log.Lines(),
        QStringList({Path("a.dfm"),
                     "Line 5, Object: Button1, Class: TButton, Property Tag, Value: 1  >> SET NEW VALUE: 2.",
                     "STOPPED after 0 of 1 form files; " + Path("a.dfm") + " was not saved: " + error}));
}

// An error in the middle of a run: the forms before it stay rewritten with their backups listed,
// and the log file holds what the run did and why it stopped.
TEST_F(UpdateRunTest, RunStoppedByAnErrorLeavesItsLogAndList) {
    for (const char* name : {"a.dfm", "b.dfm", "c.dfm"})
        Write(name, kButtonForm);
    // The hook runs after the form's copy and its line in the list are made but before the form is
    // replaced, so throwing here leaves b.dfm backed up, listed and unchanged.
    updater_.BeforeRewrite = [&](const QString& path) {
        if (path == Path("b.dfm"))
            throw Exception(QStringLiteral("Disk on fire."));
    };
    EXPECT_THROW(Run({Rule("TButton", "Tag", "2")}, false), Exception);
    const QByteArray changed = Read(Path("a.dfm"));
    EXPECT_NE(changed, kButtonForm);
    EXPECT_EQ(Read(Path("b.dfm")), kButtonForm);
    EXPECT_EQ(Read(Path("c.dfm")), kButtonForm);
    // b.dfm is listed though it was not rewritten, with the hash of what it would have become. The
    // forms are alike, so that is the hash of the new a.dfm.
    EXPECT_EQ(Read(BackupDir() + "_backups.txt"),
              BackupLine("a.df_bak", "a.dfm", changed) + BackupLine("b.df_bak", "b.dfm", changed));
    const QStringList log = updater_.Log.Lines();
    EXPECT_EQ(log.last(),
              "STOPPED after 1 of 3 form files; " + Path("b.dfm") + " was not saved: Disk on fire.");
    EXPECT_FALSE(log.join(u'\n').contains("Files to update"));
    EXPECT_EQ(Read(BackupDir() + "_log.txt"), log.join("\r\n").toUtf8() + "\r\n");
}

TEST_F(UpdateRunTest, LogThatCannotBeWrittenIsAnErrorAtTheEnd) {
    Write("a.dfm", kButtonForm);
    Write("_backup_log", "not a folder");
    try {
        // A test run makes no copies, so the log file is the first thing that needs the blocked
        // folder.
        Run({Rule("TButton", "Tag", "2")}, true);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith("Cannot create file \"" + BackupDir() + "_log.txt\". "));
    }
    // The run itself got to its end: the error concerns the log file, and the log in memory is
    // complete.
    EXPECT_EQ(updater_.Log.Lines().last(), "FINISHED.");
}

// Uses lstat, so for a link it reports the link itself and not its target. After a failure the
// zeroed struct is returned.
struct stat StatOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

TEST_F(UpdateRunTest, RewriteKeepsTheModeBitsExactly) {
    // The last mode carries the set-group-ID bit, which a change of the permission bits alone
    // would lose.
    std::vector<mode_t> modes = {0600, 0640, 0755, 02644};
    if (::geteuid() == 0)
        modes.push_back(0444);  // root may write it in place, so it is rewritten and stays read-only
    for (const mode_t mode : modes) {
        const QString name = QStringLiteral("m%1.dfm").arg(mode, 0, 8);
        Write(name, kButtonForm);
        ASSERT_EQ(::chmod(QFile::encodeName(Path(name)).constData(), mode), 0);
    }
    // The umask belongs to the whole process. It is set so that the results do not depend on the
    // caller's environment, and the guard puts the old one back however the test ends.
    const mode_t umask = ::umask(022);
    const auto restoreUmask = qScopeGuard([umask] { ::umask(umask); });
    Run({Rule("TButton", "Tag", "2")}, false);
    for (const mode_t mode : modes) {
        const QString name = QStringLiteral("m%1.dfm").arg(mode, 0, 8);
        EXPECT_TRUE(Read(Path(name)).contains("Tag = 2")) << name.toStdString();
        // The mask 07777 takes in the set-ID and sticky bits along with the permissions.
        EXPECT_EQ(StatOf(Path(name)).st_mode & 07777, mode) << name.toStdString();
        // A copy gets no more than 0644 and no more than its form allows: 0755 becomes 0644, while
        // 0600 and 0640 stay.
        EXPECT_EQ(StatOf(BackupDir() + QFileInfo(name).completeBaseName() + ".df_bak").st_mode & 0777,
                  mode & 0644)
            << name.toStdString();
    }
}

TEST_F(UpdateRunTest, RewriteKeepsOwnerAndGroupWhenRunAsRoot) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another owner";
    Write("a.dfm", kButtonForm);
    // The ids need not belong to existing accounts; they only have to differ from those that a
    // file made by root would get.
    ASSERT_EQ(::chown(QFile::encodeName(Path("a.dfm")).constData(), 12345, 23456), 0);
    Run({Rule("TButton", "Tag", "2")}, false);
    const struct stat st = StatOf(Path("a.dfm"));
    EXPECT_EQ(st.st_uid, 12345u);
    EXPECT_EQ(st.st_gid, 23456u);
    EXPECT_TRUE(Read(Path("a.dfm")).contains("Tag = 2"));
}

// Between the read and the rename, the form's name comes to refer to something else: the run
// stops without writing, and the list of backups made so far is written all the same.
TEST_F(UpdateRunTest, FormReplacedWhileTheRunWorksIsLeftAsItIs) {
    const QString outside = temp_.path() + QStringLiteral("/outside.dfm");
    const struct {
        const char* name;
        // Called from BeforeRewrite with the path of b.dfm, when the run has read the form but not
        // yet replaced it.
        std::function<void(const QString&)> swap;
    } cases[] = {
        {"another file",
         [](const QString& path) {
             // A rename puts another file under the same name, so the name alone cannot tell the
             // run that its form is gone.
             QFile file(path + ".new");
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("swapped");
             file.close();
             ASSERT_EQ(::rename(QFile::encodeName(file.fileName()).constData(),
                                QFile::encodeName(path).constData()),
                       0);
         }},
        {"a link to a file outside",
         [&](const QString& path) {
             // The link points outside the directory. A write that followed it would change
             // outside.dfm, whose content is checked below.
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QFile::link(outside, path));
         }},
        // Another program's edit of the same file, which the run must not overwrite.
        {"the file appended to",
         [](const QString& path) {
             // The same file grows by six bytes, so the one at this path is still the one that was
             // read, only with other content.
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write("edited");
         }},
        {"the file rewritten in place with as many bytes",
         [](const QString& path) {
             // ReadWrite does not empty the file: the six bytes OBJECT replace the six of object
             // at its start, so the size does not give the edit away.
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.write("OBJECT");
         }},
    };
    for (const auto& c : cases) {
        // Also removes the last case's run folder. Otherwise this run would get the name ending in
        // _2, and BackupDir would show old files.
        QDir(dir_).removeRecursively();
        Write("a.dfm", kButtonForm);
        Write("b.dfm", kButtonForm);
        Write("../outside.dfm", "outside");
        updater_.BeforeRewrite = [&](const QString& path) {
            if (path == Path("b.dfm"))
                c.swap(path);
        };
        try {
            Run({Rule("TButton", "Tag", "2")}, false);
            ADD_FAILURE() << "no error: " << c.name;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Cannot create file \"" + Path("b.dfm") +
                                       "\". The file was replaced while the run worked.");
        }
        EXPECT_TRUE(Read(Path("a.dfm")).contains("Tag = 2")) << c.name;
        // a.dfm was rewritten from the same text, so a difference means that b.dfm did not get the
        // run's output.
        EXPECT_NE(Read(Path("b.dfm")), Read(Path("a.dfm"))) << c.name;
        EXPECT_EQ(Read(outside), "outside") << c.name;
        // b.dfm was listed with what the run meant to write, as a.dfm got.
        const QByteArray written = Read(Path("a.dfm"));
        EXPECT_EQ(Read(BackupDir() + "_backups.txt"),
                  BackupLine("a.df_bak", "a.dfm", written) + BackupLine("b.df_bak", "b.dfm", written))
            << c.name;
        // Finds names that go on after b.dfm. The .new file was renamed away, and the run may
        // leave none of its own.
        EXPECT_EQ(QDir(dir_).entryList({"b.dfm?*"}, QDir::Files | QDir::Hidden), QStringList()) << c.name;
    }
    // Looks at the last case only, whose folder still stands: the edit in the first six bytes, the
    // old form after them.
    EXPECT_EQ(Read(Path("b.dfm")), "OBJECT" + kButtonForm.mid(6));
}

// Forms are read ahead of their turn: one edited while a large form before it is worked on
// keeps the edit, rewritten from the edited text or left as it is with the run stopped.
TEST_F(UpdateRunTest, FormEditedWhileALargeFormAheadIsWorkedOnKeepsTheEdit) {
    // The 20000 buttons give the other threads time to read b.dfm while this form is being worked
    // on.
    QByteArray large = "object Form1: TForm1\r\n";
    for (int i = 0; i < 20000; ++i)
        large += "  object Button" + QByteArray::number(i) + ": TButton\r\n    Tag = 1\r\n  end\r\n";
    Write("a.dfm", large + "end\r\n");
    Write("b.dfm", kButtonForm);
    // Edits b.dfm at the moment a.dfm is about to be replaced. Whether b.dfm has been read by then
    // depends on the threads, so both outcomes are accepted.
    updater_.BeforeRewrite = [&](const QString& path) {
        if (path != Path("a.dfm"))
            return;
        QFile file(Path("b.dfm"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("object Edited: TForm\r\nend\r\n");
    };
    RunOptions options;
    options.threads = 4;
    bool stopped = false;
    try {
        updater_.Run(dir_, {Rule("TButton", "Tag", "2")}, options);
    } catch (const Exception& e) {
        stopped = true;
        // Reached when b.dfm was read before the edit. Read after it, the form is rewritten from
        // the edited text and the run ends without an error.
        EXPECT_EQ(e.Message(), "Cannot create file \"" + Path("b.dfm") +
                                   "\". The file was replaced while the run worked.");
    }
    EXPECT_TRUE(Read(Path("b.dfm")).endsWith("object Edited: TForm\r\nend\r\n")) << stopped;
}

// At the moment a form is replaced, its backup copy is whole in the run folder, the list names
// it and every form before it, and the log file names the form: a run that ends there can be
// restored and audited. Forms go into the list one by one or a group under one sync; a form
// listed ahead of its turn still is as it was read, holding its copy, so restore leaves it be.
TEST_F(UpdateRunTest, JournalIsWrittenBeforeEachFormIsReplaced) {
    constexpr int kForms = 5;
    // The added object carries the form's number, so a copy made from the wrong form shows.
    const auto original = [](int i) -> QByteArray {
        return kButtonForm + "object Form" + QByteArray::number(i) + ": TForm\r\nend\r\n";
    };
    // A group's forms are listed in the turn of its first.
    const struct {
        const char* name;
        int group;
        // The number of forms really listed together, which the five forms limit: a group of 8 has
        // only 5 to take.
        int size;
    } cases[] = {
        {"one form after another", 1, 1},
        {"in groups of two", 2, 2},
        {"all in one group", 8, kForms},
    };
    for (const auto& c : cases) {
        QDir(dir_).removeRecursively();
        for (int i = 0; i < kForms; ++i)
            Write(QStringLiteral("f%1/a.dfm").arg(i), original(i));
        // Counts the calls of the hook and so gives the number of the form whose turn it is.
        int turn = 0;
        updater_.BeforeRewrite = [&](const QString& path) {
            ASSERT_EQ(path, Path(QStringLiteral("f%1/a.dfm").arg(turn)));
            const QList<QByteArray> lines = Read(BackupDir() + "_backups.txt").split('\n');
            // The list ends in a line break, so split gives one part too many. With groups of two,
            // turns 0 and 1 see two lines, turns 2 and 3 see four, and turn 4 sees five, capped by
            // the number of forms.
            ASSERT_EQ(lines.size() - 1, std::min(kForms, (turn / c.size + 1) * c.size)) << c.name << " " << turn;
            for (int i = 0; i + 1 < lines.size(); ++i) {
                // The forms share the name a.dfm in folders of their own, so the copies are called
                // a.df_bak, a_2.df_bak, a_3.df_bak and so on.
                const QByteArray copy = i == 0 ? QByteArray("a.df_bak") : "a_" + QByteArray::number(i + 1) + ".df_bak";
                EXPECT_TRUE(lines[i].startsWith(QByteArray(copy + "\tf" + QByteArray::number(i) + "/a.dfm\t")))
                    << c.name << " " << lines[i].toStdString();
                EXPECT_EQ(Read(BackupDir() + QString::fromLatin1(copy)), original(i)) << c.name << " " << i;
                // From this turn on the forms are not replaced yet, including those that the group
                // has already put into the list.
                if (i >= turn) {
                    EXPECT_EQ(Read(Path(QStringLiteral("f%1/a.dfm").arg(i))), original(i)) << c.name << " " << i;
                }
            }
            // The log file holds the form's path and the start of its first change line before the
            // form itself is touched.
            EXPECT_TRUE(
                Read(BackupDir() + "_log.txt").contains(QByteArray(QFile::encodeName(path) + "\r\nLine ")));
            ++turn;
        };
        RunOptions options;
        options.groupCommit = c.group;
        updater_.Run(dir_, {Rule("TButton", "Tag", "2")}, options);
        // The checks above stand inside the hook, so without this count a run that never called it
        // would pass.
        EXPECT_EQ(turn, kForms) << c.name;
        EXPECT_EQ(Read(BackupDir() + "_backups.txt").count("\r\n"), kForms) << c.name;
    }
}

// A name as long as the file system allows: the temporary file needs no longer one, and the
// copy's name is cut short, as the list records.
TEST_F(UpdateRunTest, FormsWithTheLongestNamesAreRewrittenAndBackedUp) {
    // 200 letters, 25 characters of two bytes and one more letter make 251 bytes; .dfm brings them
    // to 255.
    const QByteArray base = QByteArray(200, 'x') + QByteArray("\xC3\xA4").repeated(25) + "y";
    const QByteArray name = base + ".dfm";
    ASSERT_EQ(name.size(), 255);
    // The same name in two folders forces the second copy to take a number on top of a name that
    // is already cut.
    for (const QByteArray& folder : {QByteArray(), QByteArray("sub/")}) {
        QDir().mkpath(Path(QFile::decodeName(folder)));
        QFile file(QFile::decodeName(QFile::encodeName(dir_) + '/' + folder + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kButtonForm);
    }
    Run({Rule("TButton", "Tag", "2")}, false);
    // 255 bytes with ".df_bak", and "_2" too, cut where no character is split.
    const QByteArray first = base.left(248) + ".df_bak";
    // 246 bytes and the nine of _2.df_bak make 255. Past the 200 letters, 46 bytes are 23 whole
    // characters of two bytes; in the first name 48 bytes are 24.
    const QByteArray second = base.left(246) + "_2.df_bak";
    EXPECT_EQ(ReadNative(NativePath(BackupDir(), first)), kButtonForm);
    EXPECT_EQ(ReadNative(NativePath(BackupDir(), second)), kButtonForm);
    const QByteArray written = ReadNative(NativePath(dir_, name));
    EXPECT_TRUE(written.contains("Tag = 2"));
    EXPECT_EQ(Read(BackupDir() + "_backups.txt"),
              BackupLine(first, name, written) + BackupLine(second, "sub/" + name, written));
}

// Temporary files that a killed run left are removed by the next real run of the directory;
// one that a living process holds stays, and a test run changes nothing.
TEST_F(UpdateRunTest, LeftoverTemporaryFilesAreRemovedByTheNextRealRun) {
    Write("a.dfm", kButtonForm);
    Write("sub/.quorvane-Killed01.tmp", "left by a killed run");
    Write("sub/.quorvane-InUse001.tmp", "written by a living process");
    // Its middle part has seven characters where the other two have eight, so it does not count as
    // a temporary file of a run.
    Write("sub/.quorvane-NotOurs.tmp", "not a name of ours");
    // An flock belongs to the open file and not to the process. The updater opens the file anew
    // and so finds it locked, although the lock is held by this same process.
    const int holder = ::open(QFile::encodeName(Path("sub/.quorvane-InUse001.tmp")).constData(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    QStringList notices;
    updater_.OnNotice = [&](const QString& text) { notices.append(text); };
    // A test run first: it must leave even the removable file where it is.
    Run({Rule("TButton", "Tag", "2")}, true);
    EXPECT_TRUE(QFile::exists(Path("sub/.quorvane-Killed01.tmp")));
    Run({Rule("TButton", "Tag", "2")}, false);
    ::close(holder);
    EXPECT_EQ(QDir(Path("sub")).entryList(QDir::Files | QDir::Hidden),
              QStringList({".quorvane-InUse001.tmp", ".quorvane-NotOurs.tmp"}));
    // One notice from two runs, as the test run removed nothing and the kept files are not
    // mentioned.
    EXPECT_EQ(notices, QStringList{"Removed 1 temporary file that an interrupted run left."});
}

TEST_F(UpdateRunTest, LogWithCharactersOutsideTheAnsiPageIsUtf8) {
    Write(QStringLiteral("\u0436.dfm"), "object F: TForm\r\n  Tag = 1\r\nend\r\n");
    Run({Rule("TForm", "Tag", "2")}, true);
    // The mark at the start shows that the log is UTF-8. A log of plain ASCII, as in other tests
    // here, is expected without it.
    EXPECT_TRUE(Read(BackupDir() + "_log.txt")
                    .startsWith(QByteArray(QByteArray("\xEF\xBB\xBF") +
                                           Path(QStringLiteral("\u0436.dfm")).toUtf8())));
}

// Nothing is left out in silence, and nothing is followed out of the directory.
TEST_F(UpdateRunTest, LinksAndSpecialFilesAreSkippedAndCounted) {
    Write("a.dfm", kButtonForm);
    Write("../outside.dfm", kButtonForm);
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.dfm")).constData(), 0600), 0);
    // gone.dfm does not exist, so this link leads nowhere. It is reported as a link like the one
    // with a target.
    ASSERT_TRUE(QFile::link(Path("gone.dfm"), Path("broken.dfm")));
    ASSERT_TRUE(QFile::link(temp_.path() + "/outside.dfm", Path("linked.dfm")));
    Run({Rule("TButton", "Tag", "2")}, false, false);
    EXPECT_EQ(
        updater_.Log.Lines(),
        QStringList({Path("a.dfm"),
                     "Line 5, Object: Button1, Class: TButton, Property Tag, Value: 1  >> SET NEW VALUE: 2.",
                     Path("broken.dfm") + "  >> SKIPPED: link", Path("linked.dfm") + "  >> SKIPPED: link",
                     Path("pipe.dfm") + "  >> SKIPPED: not a regular file", "Files and folders skipped: 3",
                     "Files to update: 1; Properties to update: 1", "FINISHED."}));
    EXPECT_EQ(updater_.Skipped, 3);
    // Its text would match the rule, so a run that wrote through the link would have changed it.
    EXPECT_EQ(Read(temp_.path() + "/outside.dfm"), kButtonForm);
    EXPECT_TRUE(QFileInfo(Path("linked.dfm")).isSymLink());

    // Names that changed after the listing: gone, or a pipe that must not make the read wait.
    updater_.UpdateFile(Path("gone.dfm"), true);
    updater_.UpdateFile(Path("pipe.dfm"), true);
    // The run above left eight lines in the log, so these are the two that the direct calls added.
    EXPECT_EQ(updater_.Log.Lines().mid(8),
              QStringList({Path("gone.dfm") + "  >> SKIPPED: No such file or directory",
                           Path("pipe.dfm") + "  >> SKIPPED: not a regular file"}));
}

TEST_F(UpdateRunTest, RunsInTheSameSecondGetBackupFoldersOfTheirOwn) {
    Write("a.dfm", kButtonForm);
    Run({Rule("TButton", "Tag", "2")}, true);
    Run({Rule("TButton", "Tag", "3")}, true);
    // The clock stands still, so the second run finds its folder name taken and adds _2; the log
    // of the first stays as it was.
    EXPECT_EQ(updater_.BkDir, dir_ + "/_backup_log/" + kStamp + "_2/");
    EXPECT_TRUE(Read(BackupDir() + "_log.txt").contains("SET NEW VALUE: 2."));
    EXPECT_TRUE(Read(updater_.BkDir + "_log.txt").contains("SET NEW VALUE: 3."));
}

TEST_F(UpdateRunTest, ASecondRunWaitsForTheFirstToFinish) {
    Write("a.dfm", kButtonForm);
    int error = 0;
    // Plays the first run by holding the lock on the directory.
    DirectoryHandle firstRun = DirectoryHandle::Open(QFile::encodeName(dir_), error);
    ASSERT_EQ(firstRun.Lock(false), 0);
    QStringList notices;
    // Called while the updater waits. Assigning an empty handle gives up the lock, which lets the
    // waiting run go on; without the notice the lock would stay held.
    updater_.OnNotice = [&](const QString& text) {
        notices.append(text);
        firstRun = DirectoryHandle();  // the first run ends
    };
    Run({Rule("TButton", "Tag", "2")}, false);
    EXPECT_EQ(notices, QStringList{"Waiting for another run on \"" + dir_ + "\" to finish."});
    EXPECT_TRUE(Read(Path("a.dfm")).contains("Tag = 2"));
}

// A cancel or a signal while the run waits for another run on the directory ends the wait:
// nothing is written, not even a run folder, and the log is the one line that says so.
TEST_F(UpdateRunTest, AWaitForAnotherRunEndsOnACancel) {
    const struct {
        const char* name;
        // Empty for a cancel by the user, otherwise the signal's name, which turns the log line
        // from CANCELLED into INTERRUPTED.
        QString interruption;
        QString line;
    } cases[] = {
        {"the window's Cancel", {}, "CANCELLED while waiting for another run on \"" + dir_ +
                                        "\" to finish: nothing was changed."},
        {"SIGTERM", "SIGTERM", "INTERRUPTED by SIGTERM while waiting for another run on \"" + dir_ +
                                   "\" to finish: nothing was changed."},
    };
    Write("a.dfm", kButtonForm);
    int error = 0;
    // Held through all cases, so none of the runs can get the lock and the wait ends by the cancel
    // alone.
    const DirectoryHandle otherRun = DirectoryHandle::Open(QFile::encodeName(dir_), error);
    ASSERT_EQ(otherRun.Lock(false), 0);
    for (const auto& c : cases) {
        bool waiting = false;
        // The cancel hook says yes only after this notice, so the cancel falls into the wait and
        // not before it.
        updater_.OnNotice = [&](const QString& text) { waiting = text.startsWith("Waiting for another run"); };
        updater_.CancelRequested = [&] { return waiting; };
        updater_.Interruption = [&] { return c.interruption; };
        Run({Rule("TButton", "Tag", "2")}, false);
        EXPECT_TRUE(updater_.Cancelled) << c.name;
        EXPECT_TRUE(updater_.CancelledWhileWaiting) << c.name;
        EXPECT_EQ(updater_.Log.Lines(), QStringList{c.line}) << c.name;
        EXPECT_EQ(updater_.BkDir, QString()) << c.name;
        // Hidden entries are listed too, so a temporary file or a backup folder made before the
        // lock was obtained would show.
        EXPECT_EQ(QDir(dir_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"a.dfm"})
            << c.name;
        EXPECT_EQ(Read(Path("a.dfm")), kButtonForm) << c.name;
    }
}

// Lines no rule changed keep their bytes, also bytes that are not valid in the file's encoding.
TEST_F(UpdateRunTest, UnchangedLinesKeepTheirBytes) {
    // Half of a surrogate pair is not valid UTF-16. A decoder that replaced it would change the
    // line, though no rule touches it.
    const QString loneSurrogate =
        QStringLiteral("object F: TForm\r\n  Caption = 'a") + QChar(0xD800) + "b'\r\n";
    const struct {
        const char* name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"utf8.dfm",
         "\xEF\xBB\xBFobject F: TForm\r\n  Caption = 'Gr\xFC\xDF \xED\xA0\x80 \xE2\x82'\r\n  Tag = "
         "1\r\nend\r\n",
         "\xEF\xBB\xBFobject F: TForm\r\n  Caption = 'Gr\xFC\xDF \xED\xA0\x80 \xE2\x82'\r\nTag = "
         "2\r\nend\r\n"},
        {"utf16.dfm", Utf16(loneSurrogate + "  Tag = 1\r\nend\r\n", false),
         Utf16(loneSurrogate + "Tag = 2\r\nend\r\n", false)},
        {"odd.dfm", Utf16(loneSurrogate + "  Tag = 1\r\nend\r\n", true) + "x",
         Utf16(loneSurrogate + "  Tag = 1\r\nend\r\n", true) + "x"},
    };
    for (const auto& c : cases)
        Write(c.name, c.before);
    Run({Rule("TForm", "Tag", "2")}, false);
    // The extra x gives odd.dfm an odd number of bytes. It is skipped whole, so its Tag stays 1
    // although the rule matches.
    for (const auto& c : cases)
        EXPECT_EQ(Read(Path(c.name)), c.after) << c.name;
    EXPECT_TRUE(updater_.Log.Lines().contains(Path("odd.dfm") +
                                              "  >> SKIPPED: UTF-16 text with an odd number of bytes"));
}

TEST_F(UpdateRunTest, NewValuesOutsideTheAnsiPageAreWrittenAsCharacterCodes) {
    const QByteArray form = "object F: TForm\r\n  Caption = 'x'\r\nend\r\n";
    Write("ansi.dfm", form);
    Write("utf8.dfm", "\xEF\xBB\xBF" + form);
    Run({Rule("TForm", "Caption", QStringLiteral("'Ab \u041F''s \u20AC'"))}, false);
    EXPECT_EQ(Read(Path("ansi.dfm")), "object F: TForm\r\nCaption = 'Ab '#1055'''s \x80'\r\nend\r\n");
    EXPECT_EQ(Read(Path("utf8.dfm")),
              "\xEF\xBB\xBFobject F: TForm\r\nCaption = 'Ab \xD0\x9F''s \xE2\x82\xAC'\r\nend\r\n");
}

TEST_F(UpdateRunTest, NamesThatAreNotUtf8AreProcessedLikeAnyOther) {
    const QByteArray name = "\xFF\xFE.dfm";
    // Created with system calls, since these bytes are not valid UTF-8 and could not be given to a
    // QFile as a name.
    const int fd = ::open(NativePath(dir_, name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, kButtonForm.constData(), size_t(kButtonForm.size())), kButtonForm.size());
    ::close(fd);
    Run({Rule("TButton", "Tag", "2")}, false);
    EXPECT_TRUE(ReadNative(NativePath(dir_, name)).contains("Tag = 2"));
    EXPECT_EQ(ReadNative(NativePath(BackupDir(), "\xFF\xFE.df_bak")), kButtonForm);
    // The copy on disk keeps the raw bytes in its name; only the list shows them escaped.
    EXPECT_EQ(Read(BackupDir() + "_backups.txt"),
              BackupLine("\\xFF\\xFE.df_bak", "\\xFF\\xFE.dfm", ReadNative(NativePath(dir_, name))));
    // Shown escaped, as the list writes them, so the log tells the bytes.
    EXPECT_EQ(updater_.Log.Lines().first(), dir_ + "/\\xFF\\xFE.dfm");
}

// A name cannot forge a line of the log, nor act on a terminal: it is shown escaped, in the
// log, the log file and the messages alike.
TEST_F(UpdateRunTest, NamesAreShownEscapedSoNoneForgesALine) {
    // Shown as it is, the name would add a false summary and a false end to the log, and its
    // escape sequence would set a terminal's title.
    const QByteArray forged =
        "x\nFiles to update: 0; Properties to update: 0\nFINISHED.\n\x1B]0;title\x07.dfm";
    const int fd = ::open(NativePath(dir_, forged).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, kButtonForm.constData(), size_t(kButtonForm.size())), kButtonForm.size());
    ::close(fd);
    Run({Rule("TButton", "Tag", "2")}, false);
    const QString shown =
        dir_ + "/x\\nFiles to update: 0; Properties to update: 0\\nFINISHED.\\n\\x1B]0;title\\x07.dfm";
    // The escaped name fills one line, so the log has four lines and the numbers of the real
    // summary.
    EXPECT_EQ(
        updater_.Log.Lines(),
        QStringList({shown,
                     "Line 5, Object: Button1, Class: TButton, Property Tag, Value: 1  >> SET NEW VALUE: 2.",
                     "Files to update: 1; Properties to update: 1", "FINISHED."}));
    EXPECT_EQ(Read(BackupDir() + "_log.txt"), updater_.Log.Lines().join("\r\n").toUtf8() + "\r\n");
    EXPECT_TRUE(ReadNative(NativePath(dir_, forged)).contains("Tag = 2"));
}

// A form's own text can hold control characters too: the log shows them escaped.
TEST_F(UpdateRunTest, ControlCharactersOfFormTextsAreEscapedInTheLog) {
    // The value holds the sequence that clears a terminal's screen, followed by a bell.
    Write("a.dfm", "object F: TForm\r\n  Caption = '\x1B[2J\x07'\r\nend\r\n");
    Run({Rule("TForm", "Caption", "'x'")}, true);
    EXPECT_EQ(
        updater_.Log.Lines().value(1),
        "Line 2, Object: F, Class: TForm, Property Caption, Value: '\\x1B[2J\\x07'  >> SET NEW VALUE: 'x'.");
    EXPECT_FALSE(Read(BackupDir() + "_log.txt").contains('\x1B'));
}

// A tree of many forms of different sizes, encodings and contents, the same every time.
void WriteGeneratedTree(const QString& dir, int count) {
    for (int n = 0; n < count; ++n) {
        QByteArray form =
            "object F" + QByteArray::number(n) + ": TForm\r\n  Tag = " + QByteArray::number(n) + "\r\n";
        for (int c = 0; c < n % 7; ++c)
            form += "  object B" + QByteArray::number(c) +
                    ": TButton\r\n    Tag = 1\r\n\r\n    Caption = 'x'\r\n  end\r\n";
        form += n % 5 == 0 ? "end" : "end\r\n";
        // Form 42 becomes /2/form042.dfm, the name at which the error case stops.
        const QString path = dir + QStringLiteral("/%1/form%2.dfm").arg(n % 4).arg(n, 3, 10, QChar(u'0'));
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(n % 9 == 0 ? EncodeText(QString::fromLatin1(form), TEncoding::Unicode()) : form);
    }
}

// Every file below dir with its bytes; the log's mentions of dir read "DIR".
QMap<QString, QByteArray> TreeWithoutDir(const QString& dir) {
    QMap<QString, QByteArray> files = TestFiles::TreeBytes(dir);
    for (QByteArray& bytes : files)
        bytes.replace(dir.toUtf8(), "DIR");
    return files;
}

// What a run leaves: its log with the directory taken out, the error that stopped it, and the tree.
struct RunOutcome {
    QStringList log;
    QString error;
    QMap<QString, QByteArray> tree;
};

// How a run takes its forms: threads, bytes that may be read ahead and forms listed under one
// sync (0: the defaults).
struct RunPace {
    int threads = 0;
    qint64 byteBudget = 0;
    int group = 0;
};

// cancelAfter: forms after which the run is cancelled (0: never).
RunOutcome RunWithThreads(const QString& dir, const RunPace& pace, bool testRun, const QString& failAt,
                          int cancelAfter = 0) {
    TFormUpdater updater;
    updater.Clock = [] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)); };
    updater.BeforeRewrite = [&](const QString& fileName) {
        if (!failAt.isEmpty() && fileName.endsWith(failAt))
            throw Exception(QStringLiteral("stopped at ") + failAt);
    };
    int asked = 0;
    // With cancelAfter 50 the first 50 questions get no and the 51st gets yes. With 0 the counter
    // is not touched and the answer stays no.
    updater.CancelRequested = [&] { return cancelAfter > 0 && ++asked > cancelAfter; };
    RunOptions options;
    options.TestRun = testRun;
    options.threads = pace.threads;
    options.byteBudget = pace.byteBudget;
    options.groupCommit = pace.group;
    RunOutcome outcome;
    try {
        // The second rule deletes the Tag that the generator gives each TForm, so forms without a
        // button change too.
        updater.Run(dir, {Rule("TButton", "Tag", "2"), Rule("TForm", "Tag", "", true)}, options);
    } catch (const Exception& e) {
        outcome.error = e.Message();
    }
    for (const QString& line : updater.Log.Lines())
        outcome.log.append(QString(line).replace(dir, QStringLiteral("DIR")));
    outcome.tree = TreeWithoutDir(dir);
    return outcome;
}

// However many forms are worked on at once, and however many go into the journal together, the
// run does what a sequential one does: the same log, the same files written with the same
// backups and list, and an error or a cancel stops it at the same form; also when the bytes
// read ahead are bounded to less than one form, so forms go one by one.
TEST(ParallelRun, IsIndistinguishableFromASequentialOne) {
    // The error comes well inside the run: folders 0 and 1 hold 30 forms each and ten of folder 2
    // come before form042, so it is the 71st of 120.
    const struct {
        const char* name;
        bool testRun;
        QString failAt;
        int cancelAfter = 0;
    } cases[] = {
        {"real run", false, {}},
        {"test run", true, {}},
        {"error in the middle", false, QStringLiteral("/2/form042.dfm")},
        {"cancelled in the middle", false, {}, 50},
    };
    for (const auto& c : cases) {
        std::vector<RunOutcome> outcomes;
        // Threads, byte budget and group size. The first pace, one thread and groups of one, is
        // what the others are measured by. A budget of one byte makes five threads go form by
        // form, and groups of 3 and 7 end at different forms.
        const RunPace paces[] = {{1, 0, 1}, {1, 0, 0}, {2, 0, 0}, {5, 0, 0}, {5, 1, 0}, {3, 300, 3}, {2, 0, 7}};
        for (const RunPace& pace : paces) {
            QTemporaryDir temp;
            const QString dir = temp.path() + QStringLiteral("/forms");
            // A run rewrites its forms, so each pace needs a tree of its own.
            WriteGeneratedTree(dir, 120);
            outcomes.push_back(RunWithThreads(dir, pace, c.testRun, c.failAt, c.cancelAfter));
        }
        // Comparing the runs with each other would also pass if none of them did anything, so the
        // first is checked by itself for its error and the length of its log.
        EXPECT_EQ(outcomes[0].error, c.failAt.isEmpty() ? QString() : "stopped at " + c.failAt) << c.name;
        EXPECT_GT(outcomes[0].log.size(), 100) << c.name;
        for (size_t k = 1; k < outcomes.size(); ++k) {
            EXPECT_EQ(outcomes[k].error, outcomes[0].error) << c.name;
            EXPECT_EQ(outcomes[k].log, outcomes[0].log) << c.name;
            // A difference is reported by case and pace alone, without printing the bytes of two
            // whole trees.
            EXPECT_TRUE(outcomes[k].tree == outcomes[0].tree) << c.name << " " << k;
        }
    }
}

TEST(UpdMsg, AddsLinesWithCrLf) {
    FormRewrite rewrite;
    rewrite.AddUpdMsg("first");
    // An empty message adds neither a line nor a line end. CR LF stands between messages, not
    // after the last one.
    rewrite.AddUpdMsg("");
    rewrite.AddUpdMsg("second");
    EXPECT_EQ(rewrite.UpdMsg, "first\r\nsecond");
}

}  // namespace
