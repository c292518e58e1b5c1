#include "core/BackupManifest.h"
#include "core/RunRestore.h"
#include "platform/core/Exception.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(BackupManifest, EveryNameReadsBackAsItWasWritten) {
    const QByteArray hash(32, '\xAB');
    BackupManifest written;
    written.Add("plain.df_bak", "sub/plain.dfm", hash);
    written.Add("tab\there\\.df_bak", "a\r\nb/\xFF\xFE.dfm", hash);
    written.Add("old.df_bak", "old.dfm", QByteArray());  // as lists of older runs have it
    const BackupManifest read = BackupManifest::Parse(written.Text(), QStringLiteral("_backups.txt"));
    ASSERT_EQ(read.Entries().size(), written.Entries().size());
    for (size_t i = 0; i < read.Entries().size(); ++i) {
        EXPECT_EQ(read.Entries()[i].backupName, written.Entries()[i].backupName) << i;
        EXPECT_EQ(read.Entries()[i].formPath, written.Entries()[i].formPath) << i;
        EXPECT_EQ(read.Entries()[i].writtenHash, written.Entries()[i].writtenHash) << i;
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
        force.Force = true;
        EXPECT_THROW(RestoreRun(runFolder, force, {}), Exception) << path.toStdString();
        EXPECT_FALSE(QFile::exists(outside)) << path.toStdString();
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
    EXPECT_EQ(listed[0].Folder, runs + QStringLiteral("/20260304_050607_2"));
    EXPECT_EQ(listed[0].Started, "2026-03-04 05:06:07_2");
    EXPECT_EQ(listed[0].Counts, QString());
    EXPECT_EQ(listed[1].Started, "2026-03-04 05:06:07");
    EXPECT_EQ(listed[1].Counts, "Files to update: 2; Properties to update: 5");
    EXPECT_TRUE(ListRestorableRuns(QString()).empty());
}

}  // namespace
