#include "AnsiCodePage.h"
#include "Exception.h"
#include "RunLogFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
        {
            RunLogFile log(path);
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
    {
        RunLogFile log(dir.filePath("_log.txt"));
        log.Add(QStringLiteral("line"));
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    RunLogFile broken(dir.filePath("missing/_log.txt"));
    broken.Add(QStringLiteral("line"));
    EXPECT_THROW(broken.Commit(), Exception);
}

}  // namespace
