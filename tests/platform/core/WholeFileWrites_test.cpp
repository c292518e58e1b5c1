/*
 * Checks on real files that output is written whole or not at all, and that special files survive
 * it. WriteOutput takes an OutputFile through construction, Write and Commit, and the tests then
 * look at the file's type, mode, inode and bytes. ReplaceFile is tested separately: a file is read
 * through a DirectoryHandle, possibly changed, and then replaced by the identity and bytes read
 * earlier. Most tests also list the folder afterwards, so a leftover working file makes them fail.
 */
#include "platform/core/AtomicFileWriter.h"
#include "platform/core/Exception.h"
#include "platform/core/OutputFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace {

// Uses lstat so that a symbolic link is described itself instead of its target. On failure the
// zeroed struct is returned, which matches none of the file types tested for.
struct stat LinkStat(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// The marker for a file that cannot be opened keeps it apart from an empty one.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An exception from any step reaches the caller, which the folder test relies on.
void WriteOutput(const QString& path, const QByteArray& bytes) {
    OutputFile file(QFile::encodeName(path), path);
    file.Write(bytes);
    file.Commit();
}

// A plain file is replaced in one step and keeps its mode; whatever else the name leads to is
// written through and stays what it was: a link stays a link, hard links share the new bytes,
// a pipe and a device stay what they are.
TEST(OutputFile, ReplacesOnlyPlainFilesAndWritesThroughAnythingElse) {
    QTemporaryDir dir;
    const QString target = dir.filePath("target.txt");
    // The functions capture dir and target by reference and run only in the loop below, while both
    // still exist.
    const struct {
        const char* name;
        std::function<QString()> make;              // the path to write; target holds old bytes
        std::function<void(const QString&)> check;  // after "new" was written
    } cases[] = {
        {"a plain file",
         [&] {
             Write(target, "old");
             ::chmod(QFile::encodeName(target).constData(), 0640);
             return target;
         },
         [&](const QString& path) {
             EXPECT_EQ(Read(path), "new");
             // The mask 07777 drops the file type bits, leaving the permissions to compare.
             EXPECT_EQ(LinkStat(path).st_mode & 07777, 0640u);
         }},
        {"a symbolic link",
         [&] {
             Write(target, "old");
             QFile::link(target, dir.filePath("link"));
             return dir.filePath("link");
         },
         [&](const QString& path) {
             EXPECT_TRUE(S_ISLNK(LinkStat(path).st_mode));
             EXPECT_EQ(Read(target), "new");
         }},
        {"a hard link",
         [&] {
             Write(target, "old");
             ::link(QFile::encodeName(target).constData(),
                    QFile::encodeName(dir.filePath("hard")).constData());
             return dir.filePath("hard");
         },
         [&](const QString& path) {
             // Equal inodes show that both names still lead to one file. Renaming a new file over
             // one name would have split them, leaving the old bytes under the other.
             EXPECT_EQ(LinkStat(path).st_ino, LinkStat(target).st_ino);
             EXPECT_EQ(Read(target), "new");
         }},
        {"a link to nothing yet",
         [&] {
             // The target does not exist yet, so writing through the link has to create made.txt.
             QFile::link(dir.filePath("made.txt"), dir.filePath("dangling"));
             return dir.filePath("dangling");
         },
         [&](const QString& path) {
             EXPECT_TRUE(S_ISLNK(LinkStat(path).st_mode));
             EXPECT_EQ(Read(dir.filePath("made.txt")), "new");
         }},
    };
    for (const auto& c : cases) {
        // All cases share one folder. Names left from the case before would get in the way, since
        // QFile::link does not overwrite an existing name. Removing a link takes away the link,
        // not its target.
        for (const char* name : {"target.txt", "link", "hard", "dangling", "made.txt"})
            QFile::remove(dir.filePath(QString::fromLatin1(name)));
        const QString path = c.make();
        WriteOutput(path, "new");
        c.check(path);
        // The names looked for begin with a dot, so without QDir::Hidden the list would be empty
        // even if a working file had stayed.
        EXPECT_EQ(QDir(dir.path()).entryList({".quorvane-*"}, QDir::Files | QDir::Hidden), QStringList())
            << c.name;
    }
}

TEST(OutputFile, APipeIsWrittenAsAStreamThatAnotherProgramReads) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("diff.fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray received;
    // Opening a pipe for reading waits for a writer and the other way round, so reading and
    // writing on one thread would block for good.
    std::thread reader([&] { received = Read(fifo); });
    WriteOutput(fifo, "through the pipe");
    // The reader sees the end of the stream once the writing end is closed. Joining before the
    // comparison also keeps the two threads from touching received at once.
    reader.join();
    EXPECT_EQ(received, "through the pipe");
    EXPECT_TRUE(S_ISFIFO(LinkStat(fifo).st_mode));
}

TEST(OutputFile, ADeviceStaysADevice) {
    QTemporaryDir dir;
    const QString null = dir.filePath("null");
    // Major 1, minor 3 is the null device on Linux, which discards what is written to it.
    if (::mknod(QFile::encodeName(null).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "making a device node needs root";
    WriteOutput(null, "gone");
    EXPECT_TRUE(S_ISCHR(LinkStat(null).st_mode));
    // QDir::System is needed for the listing to include a device node at all.
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList{"null"});
}

TEST(OutputFile, TellsWhetherAPathLeadsToAnOpenFile) {
    QTemporaryDir dir;
    Write(dir.filePath("a"), "a");
    Write(dir.filePath("b"), "b");
    QFile::link(dir.filePath("a"), dir.filePath("link"));
    const int fd = ::open(QFile::encodeName(dir.filePath("a")).constData(), O_RDONLY | O_CLOEXEC);
    EXPECT_TRUE(OutputFile::LeadsTo(QFile::encodeName(dir.filePath("a")), fd));
    // The link counts as leading to the file because it is followed to the same target that fd has
    // open.
    EXPECT_TRUE(OutputFile::LeadsTo(QFile::encodeName(dir.filePath("link")), fd));
    EXPECT_FALSE(OutputFile::LeadsTo(QFile::encodeName(dir.filePath("b")), fd));
    // A path to nothing answers false instead of raising an error.
    EXPECT_FALSE(OutputFile::LeadsTo(QFile::encodeName(dir.filePath("none")), fd));
    ::close(fd);
}

// A file read earlier is replaced only while it is the file read, unchanged; otherwise nothing
// is written and nothing is left behind.
TEST(ReplaceFile, ReplacesOnlyTheFileAsItWasRead) {
    const struct {
        const char* name;
        // Runs between the read and the replacement. The case that writes "OLD" keeps the length
        // at three bytes, so comparing sizes alone would miss the change.
        std::function<void(const QString&)> meanwhile;
        bool replaced;
    } cases[] = {
        {"unchanged", [](const QString&) {}, true},
        {"written in place, as many bytes", [](const QString& path) { Write(path, "OLD"); }, false},
        {"another file in its place",
         [](const QString& path) {
             // The new file holds the very bytes that were read, so comparing contents alone would
             // miss that it is a different file.
             Write(path + ".new", "old");
             ::rename(QFile::encodeName(path + ".new").constData(), QFile::encodeName(path).constData());
         },
         false},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("form.dfm");
        Write(path, "old");
        ::chmod(QFile::encodeName(path).constData(), 0640);
        int error = 0;
        const DirectoryHandle folder = DirectoryHandle::Open(QFile::encodeName(dir.path()), error);
        // The identity and the bytes must both be taken before meanwhile runs, as they stand for
        // the file as it was read.
        const FileContent read = folder.ReadFile("form.dfm");
        c.meanwhile(path);
        // Taken after the change, so the refusal branch can show that the other writer's bytes are
        // left alone.
        const QByteArray before = Read(path);
        // Both outcomes share this body: returning is right only for the unchanged file, throwing
        // only for the two changed ones.
        try {
            ReplaceFile(folder, "form.dfm", read.identity, read.bytes, "new", path);
            EXPECT_TRUE(c.replaced) << c.name;
            EXPECT_EQ(Read(path), "new") << c.name;
            EXPECT_EQ(LinkStat(path).st_mode & 07777, 0640u) << c.name;
        } catch (const Exception& e) {
            EXPECT_FALSE(c.replaced) << c.name;
            EXPECT_EQ(e.Message(),
                      "Cannot create file \"" + path + "\". The file was replaced while the run worked.");
            EXPECT_EQ(Read(path), before) << c.name;
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"form.dfm"})
            << c.name;
    }
}

TEST(OutputFile, AFolderCannotBeWritten) {
    QTemporaryDir dir;
    try {
        WriteOutput(dir.path(), "x");
        // Reached only if no exception came, in which case the test must not pass silently.
        FAIL() << "no error";
    } catch (const Exception& e) {
        // The end of the message is the system's own text for the error.
        EXPECT_EQ(e.Message(), "Cannot create file \"" + dir.path() + "\". Is a directory");
    }
}

}  // namespace
