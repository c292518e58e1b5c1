#include "platform/core/AnsiCodePage.h"
#include "core/RunLogFile.h"
#include "platform/core/Exception.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

DirectoryHandle OpenFolder(const QTemporaryDir& dir) {
    int error = 0;
    return DirectoryHandle::Open(QFile::encodeName(dir.path()), error);
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Long enough that the collected lines are read back in several chunks, with characters of
// two and three bytes falling across chunk ends.
TEST(RunLogFile, WritesAnsiWhenEverythingFitsElseUtf8WithBom) {
    const struct {
        QString line;
        bool ansi;
    } cases[] = {
        {QStringLiteral("Gr\u00FC\u00DFe \u20AC path/x.dfm"), true},
        {QStringLiteral("\u0436 path/x.dfm"), false},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("_log.txt");
        const DirectoryHandle folder = OpenFolder(dir);
        {
            RunLogFile log(folder, "_log.txt", path);
            for (int i = 0; i < 20000; ++i)
                log.Add(c.line);
            log.Commit();
        }
        QByteArray expected = c.ansi ? QByteArray() : QByteArray("\xEF\xBB\xBF");
        const QByteArray line = (c.ansi ? AnsiCodePage::Encode(c.line) : c.line.toUtf8()) + "\r\n";
        for (int i = 0; i < 20000; ++i)
            expected += line;
        EXPECT_EQ(Read(path), expected) << c.line.toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"_log.txt"});
    }
}

TEST(RunLogFile, LeavesNothingWithoutCommitAndReportsAFolderItCannotWriteTo) {
    QTemporaryDir dir;
    const DirectoryHandle folder = OpenFolder(dir);
    {
        RunLogFile log(folder, "_log.txt", dir.filePath("_log.txt"));
        log.Add(QStringLiteral("line"));
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    const DirectoryHandle missing;
    RunLogFile broken(missing, "_log.txt", dir.filePath("missing/_log.txt"), "No such file or directory");
    broken.Add(QStringLiteral("line"));
    try {
        broken.Commit();
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Cannot create file \"" + dir.filePath("missing/_log.txt") +
                                   "\". No such file or directory");
    }
}

}  // namespace
