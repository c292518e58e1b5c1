#include "platform/core/DirectoryHandle.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sizes around the steps a read takes, each read back whole.
TEST(DirectoryHandle, ReadFileReadsTheWholeFile) {
    QTemporaryDir dir;
    int error = 0;
    const DirectoryHandle folder = DirectoryHandle::Open(QFile::encodeName(dir.path()), error);
    ASSERT_EQ(error, 0);
    for (const qsizetype size : {0, 1, 4095, 65536, 65537, 300'000}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char('a' + i % 23);
        const QByteArray name = "form" + QByteArray::number(size) + ".dfm";
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), size);
        file.close();
        const FileContent content = folder.ReadFile(name);
        EXPECT_EQ(content.error, 0) << size;
        EXPECT_TRUE(content.regular);
        EXPECT_EQ(content.bytes, bytes) << size;
    }
}

// A file holding more than its size says, as one that grows while it is read: read to its end.
TEST(DirectoryHandle, ReadFileReadsPastTheSizeTheFileGave) {
    int error = 0;
    const DirectoryHandle proc = DirectoryHandle::Open("/proc/self", error);
    if (error != 0)
        GTEST_SKIP() << "no /proc";
    const FileContent content = proc.ReadFile("status");
    ASSERT_EQ(content.error, 0);
    EXPECT_TRUE(content.bytes.startsWith("Name:")) << content.bytes.left(40).toStdString();
    EXPECT_TRUE(content.bytes.contains("\nPid:"));
    EXPECT_TRUE(content.bytes.endsWith('\n'));
}

}  // namespace
