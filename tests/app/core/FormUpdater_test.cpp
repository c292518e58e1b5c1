#include "Exception.h"
#include "FormUpdater.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QString kStamp = QStringLiteral("20260304_050607");

UpdateRule Rule(QString cls, QString prop, QString value, bool del = false) {
    UpdateRule rule;
    rule.ClassMask = cls;
    rule.PropMask = prop;
    rule.NewValue = value;
    rule.DeleteProp = del;
    return rule;
}

class UpdateRunTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        dir_ = temp_.path() + QStringLiteral("/forms");
        QDir().mkpath(dir_);
        updater_.Clock = [] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)); };
    }

    QString Path(const QString& relative) const { return dir_ + u'/' + relative; }
    QString BackupDir() const { return dir_ + QStringLiteral("/_backup_log/") + kStamp + u'/'; }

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
    EXPECT_EQ(QDir(BackupDir()).entryList(QDir::Files), QStringList{"_log.txt"});
    EXPECT_EQ(updater_.BkDir, BackupDir());
}

TEST_F(UpdateRunTest, CancelEndsTheRunBetweenFormsAndStillWritesTheLog) {
    for (const char* name : {"a.dfm", "b.dfm", "c.dfm"})
        Write(name, kButtonForm);
    int asked = 0;
    updater_.CancelRequested = [&] { return ++asked > 2; };
    Run({Rule("TButton", "Tag", "2")}, false);

    EXPECT_TRUE(updater_.Cancelled);
    const QByteArray changed =
        QByteArray(kButtonForm).replace("    Tag = 1", "Tag = 2").replace("\r\n\r\n", "\r\n");
    EXPECT_EQ(Read(Path("a.dfm")), changed);
    EXPECT_EQ(Read(Path("b.dfm")), changed);
    EXPECT_EQ(Read(Path("c.dfm")), kButtonForm) << "never started";
    const QStringList tail = updater_.Log.Lines().mid(updater_.Log.Count() - 2);
    EXPECT_EQ(tail, QStringList({"Files to update: 2; Properties to update: 2",
                                 "CANCELLED after 2 of 3 form files."}));
    EXPECT_EQ(Read(BackupDir() + "_log.txt"), updater_.Log.Lines().join("\r\n").toUtf8() + "\r\n");

    updater_.CancelRequested = nullptr;
    Run({}, true);
    EXPECT_FALSE(updater_.Cancelled) << "each run starts afresh";
}

TEST_F(UpdateRunTest, RealRunBacksUpAndRewritesWithoutEmptyLines) {
    Write("a.dfm", kButtonForm);
    Run({Rule("TButton", "Caption", "", true)}, false);

    EXPECT_EQ(Read(Path("a.dfm")),
              "object Form1: TForm1\r\n  object Button1: TButton\r\n    Tag = 1\r\n   \r\n  end\r\nend\r\n");
    EXPECT_EQ(Read(BackupDir() + "a.df_bak"), kButtonForm);
    EXPECT_EQ(updater_.UpdFiles, 1);
    EXPECT_EQ(updater_.UpdProps, 1);
}

TEST_F(UpdateRunTest, UnchangedFilesAreNotRewrittenAndLoggedOnlyWhenAsked) {
    const QByteArray lf = "object F: TForm\n\n  Tag = 1\nend";
    Write("a.dfm", lf);
    Run({Rule("TButton", "Tag", "2")}, false, true, true);
    EXPECT_EQ(Read(Path("a.dfm")), lf);
    EXPECT_EQ(updater_.Log.Lines(),
              QStringList({Path("a.dfm"), "Files to update: 0; Properties to update: 0", "FINISHED."}));
}

TEST_F(UpdateRunTest, WithoutBackupStillWritesTheLogFolder) {
    Write("a.dfm", kButtonForm);
    Run({Rule("TButton", "Tag", "2")}, false, false);
    EXPECT_EQ(QDir(BackupDir()).entryList(QDir::Files), QStringList{"_log.txt"});
}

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

TEST_F(UpdateRunTest, BackupsOfSameNamedFormsGetNumberedNames) {
    Write("one/Form.dfm", "object F: TForm\r\n  Tag = 1\r\nend\r\n");
    Write("two/Form.dfm", "object F: TForm\r\n  Tag = 3\r\nend\r\n");
    Run({Rule("TForm", "Tag", "2")}, false);
    EXPECT_EQ(Read(BackupDir() + "Form.df_bak"), "object F: TForm\r\n  Tag = 1\r\nend\r\n");
    EXPECT_EQ(Read(BackupDir() + "Form_2.df_bak"), "object F: TForm\r\n  Tag = 3\r\nend\r\n");
}

TEST_F(UpdateRunTest, BinaryFormsAreSkippedAndCounted) {
    const QByteArray resource("\xFF\x0A\x00\x01\x02", 5);
    Write("a.dfm", "TPF0\x06TForm1");
    Write("b.dfm", resource);
    Write("c.dfm", "object F: TForm\r\n  Tag = 1\r\nend\r\n");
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
    ASSERT_TRUE(QFile::link(Path("Sub"), Path("link")));
    Run({}, true, true, true);
    const QStringList expected = {Path("A.dfm"),     Path("a.DFM"),          Path("b.dfm"),
                                  Path("Sub/x.dfm"), Path("Sub/Deep/w.dfm"), Path("sub2/y.dfm")};
    EXPECT_EQ(updater_.mFList.Lines(), expected);
}

TEST_F(UpdateRunTest, InvalidMaskStopsTheRunBeforeAnythingIsWritten) {
    Write("a.dfm", kButtonForm);
    try {
        Run({Rule("TButton", "Tag", "2"), Rule("T[A", "Tag", "1")}, false);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "'T[A' is an invalid mask at (2)");
    }
    EXPECT_FALSE(QFileInfo::exists(dir_ + "/_backup_log"));
    EXPECT_EQ(Read(Path("a.dfm")), kButtonForm);
}

TEST_F(UpdateRunTest, EmptyDirectoryIsRefused) {
    EXPECT_THROW(updater_.Run(QStringLiteral(" \t "), {}, {}), Exception);
}

TEST_F(UpdateRunTest, MissingDirectoryGetsTheLogFolderAndAnEmptySummary) {
    dir_ = temp_.path() + QStringLiteral("/absent");
    Run({Rule("*", "Tag", "2")}, true);
    EXPECT_EQ(Read(BackupDir() + "_log.txt"), "Files to update: 0; Properties to update: 0\r\nFINISHED.\r\n");
}

// A changed form is never rewritten without its backup: when the backup cannot be made the run
// stops with the error and the form stays as it was.
TEST_F(UpdateRunTest, FailedBackupStopsBeforeTheFormIsRewritten) {
    Write("a.dfm", kButtonForm);
    Write("_backup_log", "not a folder");
    try {
        Run({Rule("TButton", "Tag", "2")}, false);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith("Cannot create file \"" + BackupDir() + "a.df_bak\". "))
            << e.Message().toStdString();
    }
    EXPECT_EQ(Read(Path("a.dfm")), kButtonForm);
    EXPECT_EQ(updater_.Log.Lines().size(), 2);  // the file's messages so far, no summary
}

TEST_F(UpdateRunTest, LogThatCannotBeWrittenIsAnErrorAtTheEnd) {
    Write("a.dfm", kButtonForm);
    Write("_backup_log", "not a folder");
    try {
        Run({Rule("TButton", "Tag", "2")}, true);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith("Cannot create file \"" + BackupDir() + "_log.txt\". "));
    }
    EXPECT_EQ(updater_.Log.Lines().last(), "FINISHED.");
}

TEST_F(UpdateRunTest, RewriteKeepsPermissionsAndLinks) {
    Write("real/a.dfm", kButtonForm);
    QFile::setPermissions(Path("real/a.dfm"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ASSERT_TRUE(QFile::link(Path("real/a.dfm"), Path("b.dfm")));
    Run({Rule("TButton", "Tag", "2")}, false, false);
    EXPECT_TRUE(QFileInfo(Path("b.dfm")).isSymLink());
    EXPECT_TRUE(Read(Path("real/a.dfm")).contains("Tag = 2"));
    EXPECT_EQ(QFile::permissions(Path("real/a.dfm")) & 0x7077,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

TEST_F(UpdateRunTest, LogWithCharactersOutsideTheAnsiPageIsUtf8) {
    Write(QStringLiteral("\u0436.dfm"), "object F: TForm\r\n  Tag = 1\r\nend\r\n");
    Run({Rule("TForm", "Tag", "2")}, true);
    EXPECT_TRUE(Read(BackupDir() + "_log.txt")
                    .startsWith(QByteArray(QByteArray("\xEF\xBB\xBF") +
                                           Path(QStringLiteral("\u0436.dfm")).toUtf8())));
}

TEST_F(UpdateRunTest, SpecialFilesAreNotFormsAndAMissingFileIsAnOpenError) {
    Write("a.dfm", kButtonForm);
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.dfm")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(Path("gone.dfm"), Path("broken.dfm")));
    Run({Rule("TButton", "Tag", "2")}, true);
    EXPECT_EQ(updater_.mFList.Lines(), QStringList{Path("a.dfm")});
    try {
        updater_.UpdateFile(Path("gone.dfm"), true);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith("Cannot open file \"" + Path("gone.dfm") + "\". "));
    }
}

TEST(UpdMsg, AddsLinesWithCrLf) {
    TFormUpdater updater;
    updater.AddUpdMsg("first");
    updater.AddUpdMsg("");
    updater.AddUpdMsg("second");
    EXPECT_EQ(updater.UpdMsg, "first\r\nsecond");
}

}  // namespace
