#include "platform/core/AppendFile.h"
#include "platform/core/TemporaryFile.h"

#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

class TemporaryFileTest : public testing::Test {
protected:
    void SetUp() override {
        int error = 0;
        folder_ = DirectoryHandle::Open(QFile::encodeName(dir_.path()), error);
        ASSERT_EQ(error, 0);
    }

    QStringList Names() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QByteArray Read(const QByteArray& name) const {
        QFile file(dir_.filePath(QFile::decodeName(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void Write(const QByteArray& name, const QByteArray& bytes) const {
        QFile file(dir_.filePath(QFile::decodeName(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir_;
    DirectoryHandle folder_;
};

// While it is written the file has no name, or only a temporary one; dropped, it leaves nothing.
TEST_F(TemporaryFileTest, LeavesNothingBehindUnlessNamed) {
    {
        int error = 0;
        TemporaryFile file(folder_, 0644, error);
        ASSERT_EQ(error, 0);
        EXPECT_EQ(file.Write("half of it"), 0);
        for (const QString& name : Names())
            EXPECT_TRUE(TemporaryFile::IsTemporaryName(QFile::encodeName(name))) << name.toStdString();
    }
    EXPECT_EQ(Names(), QStringList());
}

// Any name the file system allows, the longest included: the file gets it whole, only once it
// is free, and can replace a file in one step.
TEST_F(TemporaryFileTest, TakesAFreeNameOrReplacesOne) {
    const QByteArray longest(255, 'n');
    Write("taken", "old");
    int error = 0;
    TemporaryFile file(folder_, 0644, error);
    ASSERT_EQ(error, 0);
    ASSERT_EQ(file.Write("new"), 0);
    ASSERT_EQ(file.Sync(), 0);
    EXPECT_EQ(file.LinkAs("taken"), EEXIST);
    EXPECT_EQ(Read("taken"), "old");
    EXPECT_EQ(file.LinkAs(longest), 0);
    EXPECT_EQ(Read(longest), "new");

    TemporaryFile replacement(folder_, 0644, error);
    ASSERT_EQ(error, 0);
    ASSERT_EQ(replacement.Write("newer"), 0);
    EXPECT_EQ(replacement.ReplaceAs(longest), 0);
    EXPECT_EQ(Read(longest), "newer");
    EXPECT_EQ(Names(), QStringList({QFile::decodeName(longest), "taken"}));
}

TEST(TemporaryFileName, OnlyTheNamesOfTemporaryFilesAreKnownAsSuch) {
    const struct {
        QByteArray name;
        bool temporary;
    } cases[] = {
        {".quorvane-aZ09bY18.tmp", true},   {".quorvane-aZ09bY1.tmp", false},
        {".quorvane-aZ09bY18.tmpx", false}, {".quorvane-aZ09-Y18.tmp", false},
        {"quorvane-aZ09bY18.tmp", false},   {"Form.dfm.aZ09bY", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TemporaryFile::IsTemporaryName(c.name), c.temporary) << c.name.toStdString();
}

// A leftover of a killed process holds no lock and goes; a file some process still writes stays.
TEST_F(TemporaryFileTest, OnlyLeftoversNobodyHoldsAreRemoved) {
    const QByteArray held = ".quorvane-HeldHeld.tmp";
    const QByteArray left = ".quorvane-LeftLeft.tmp";
    Write(held, "in use");
    Write(left, "left behind");
    const int holder = ::openat(folder_.Fd(), held.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    EXPECT_FALSE(TemporaryFile::RemoveLeftover(folder_, held));
    EXPECT_TRUE(TemporaryFile::RemoveLeftover(folder_, left));
    EXPECT_EQ(Names(), QStringList{QFile::decodeName(held)});
    ::close(holder);
    EXPECT_TRUE(TemporaryFile::RemoveLeftover(folder_, held));
    EXPECT_EQ(Names(), QStringList());
}

// A piece that does not fit is cut off again: the file ends with the last whole piece, and the
// next piece follows it directly.
TEST_F(TemporaryFileTest, AppendWritesWholePiecesOnly) {
    AppendFile list;
    ASSERT_EQ(list.Create(folder_, "list", 0644), 0);
    EXPECT_EQ(list.Create(folder_, "list", 0644), EEXIST);
    ASSERT_EQ(list.Create(folder_, "journal", 0644), 0);
    ASSERT_EQ(list.Append("first\r\n", true), 0);
    {
        const FileSizeLimit limit(4096);
        EXPECT_EQ(list.Append(QByteArray(8192, 'x'), true), EFBIG);
    }
    EXPECT_EQ(Read("journal"), "first\r\n");
    ASSERT_EQ(list.Append("second\r\n", false), 0);
    EXPECT_EQ(Read("journal"), "first\r\nsecond\r\n");

    AppendFile again;
    ASSERT_EQ(again.Open(folder_, "journal"), 0);
    EXPECT_EQ(again.Size(), 15);
    ASSERT_EQ(again.Append("third\r\n", true), 0);
    EXPECT_EQ(Read("journal"), "first\r\nsecond\r\nthird\r\n");

    // Pieces taken back again: the next one follows the last piece kept.
    ASSERT_EQ(again.CutBackTo(7), 0);
    EXPECT_EQ(again.Size(), 7);
    ASSERT_EQ(again.Append("fourth\r\n", true), 0);
    EXPECT_EQ(Read("journal"), "first\r\nfourth\r\n");
}

}  // namespace
