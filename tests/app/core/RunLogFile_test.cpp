#include "platform/core/AnsiCodePage.h"
#include "core/RunLogFile.h"
#include "platform/core/Exception.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The error code is dropped; a folder that failed to open shows up in the tests that write to it.
DirectoryHandle OpenFolder(const QTemporaryDir& dir) {
    int error = 0;
    return DirectoryHandle::Open(QFile::encodeName(dir.path()), error);
}

// A file that cannot be opened reads as empty, which fails a comparison with expected content.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Long enough that the lines reach the file in several pieces, and the ANSI text written before
// a line that the code page lacks is rewritten in UTF-8, characters of two and three bytes
// included: a finished log is the same as if it had been written at its end.
TEST(RunLogFile, WritesAnsiWhenEverythingFitsElseUtf8WithBom) {
    const QString ansiLine = QStringLiteral("Gr\u00FC\u00DFe \u20AC path/x.dfm");
    const QString wideLine = QStringLiteral("\u0436 path/x.dfm");
    const struct {
        const char* name;
        QStringList lines;
        bool ansi;
    } cases[] = {
        {"all in the code page", QStringList(20000, ansiLine), true},
        {"none in the code page", QStringList(20000, wideLine), false},
        {"one outside it late", QStringList(20000, ansiLine) << wideLine << ansiLine, false},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("_log.txt");
        const DirectoryHandle folder = OpenFolder(dir);
        {
            RunLogFile log(folder, "_log.txt", path);
            for (const QString& line : c.lines)
                log.Add(line);
            log.Finish();
        }
        QByteArray expected = c.ansi ? QByteArray() : QByteArray("\xEF\xBB\xBF");
        for (const QString& line : c.lines)
            expected += (c.ansi ? AnsiCodePage::Encode(line) : line.toUtf8()) + "\r\n";
        EXPECT_EQ(Read(path), expected) << c.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"_log.txt"}) << c.name;
    }
}

// The log is there from the start and holds every line flushed, also when the run never gets
// to finish it.
TEST(RunLogFile, GrowsAsTheRunGoes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("_log.txt");
    const DirectoryHandle folder = OpenFolder(dir);
    {
        RunLogFile log(folder, "_log.txt", path);
        EXPECT_EQ(Read(path), QByteArray());
        log.Add(QStringLiteral("first"));
        log.Add(QStringLiteral("second"));
        EXPECT_EQ(Read(path), QByteArray()) << "lines wait for the next flush";
        log.Flush();
        EXPECT_EQ(Read(path), "first\r\nsecond\r\n");
        log.Add(QStringLiteral("not flushed"));
    }
    EXPECT_EQ(Read(path), "first\r\nsecond\r\n");
}

TEST(RunLogFile, ReportsAFolderItCannotWriteToAtTheEnd) {
    QTemporaryDir dir;
    const DirectoryHandle missing;
    RunLogFile broken(missing, "_log.txt", dir.filePath("missing/_log.txt"), "No such file or directory");
    broken.Add(QStringLiteral("line"));
    broken.Flush();
    try {
        broken.Finish();
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Cannot create file \"" + dir.filePath("missing/_log.txt") +
                                   "\". No such file or directory");
    }
}

}  // namespace
