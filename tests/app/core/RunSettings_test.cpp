/*
 * Feeds small settings texts to ReadRunSettings and checks the directory, the option flags and the
 * replacement rules it gives back. Each case writes its bytes into a temporary directory of its
 * own through one helper, then reads that path. The rule table is stored by column, one section
 * each, so a rule is put together from the items with the same index across the sections. Item 0
 * holds the column's title, which makes item 1 the first rule.
 */
#include "platform/core/Exception.h"
#include "core/RunSettings.h"

#include "persistence/core/zlib_interface.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The file is opened without text translation, so the bytes land as given, CRLF and zero bytes
// included. It is closed when the function returns, before the caller reads the path.
QString WriteFile(const QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.filePath(QStringLiteral("rules.ini"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

TEST(RunSettings, ReadsDirectoryOptionsAndRuleRows) {
    QTemporaryDir dir;
    const QString path = WriteFile(
        dir,
        "[Main.eDir]\r\nText=/src/forms_#9_x\r\n\r\n"
        "[Main.chLogFiles]\r\nState=1\r\n\r\n"
        "[Main.chBackup]\r\nState=0\r\n\r\n"
        "[Main.gr]\r\nColCount=7\r\nRowCount=4\r\n\r\n"
        "[Main.gr.Column0]\r\nItemsCount=4\r\nItem0=Class name\r\nItem1=TPanel\r\nItem2=T*\r\n\r\n"
        "[Main.gr.Column1]\r\nItemsCount=4\r\nItem0=Property name\r\nItem1=Color\r\nItem2=Tag\r\n\r\n"
        "[Main.gr.Column3]\r\nItemsCount=4\r\nItem1=clRed\r\n\r\n"
        "[main.GR.column4]\r\nITEMSCOUNT=4\r\nItem1=0\r\nItem2=1\r\n\r\n"
        "[Main.gr.Column6]\r\nItemsCount=0x4\r\nItem3=TNew\r\n\r\n");
    // Four rows less the title row give three rules. Row 2 joins T*, Tag and the delete flag 1,
    // while row 3 has only a new class. Section and key names match in any letter case, and a
    // count may be hexadecimal, as 0x4.
    const RunSettings settings = ReadRunSettings(path);
    EXPECT_EQ(settings.directory, QStringLiteral("/src/forms\tx"));
    EXPECT_FALSE(settings.createBackup);
    EXPECT_TRUE(settings.logFiles);
    ASSERT_EQ(settings.rules.size(), 3);
    EXPECT_EQ(settings.rules[0].ClassMask, "TPanel");
    EXPECT_EQ(settings.rules[0].PropMask, "Color");
    EXPECT_EQ(settings.rules[0].NewValue, "clRed");
    EXPECT_FALSE(settings.rules[0].DeleteProp);
    EXPECT_TRUE(settings.rules[1].DeleteProp);
    EXPECT_EQ(settings.rules[2].NewClass, "TNew");
    EXPECT_EQ(settings.rules[2].ClassMask, "");
}

TEST(RunSettings, CompressedFileReadsLikeThePlainOne) {
    QTemporaryDir dir;
    const QString text = QStringLiteral(
        "[Main.eDir]\r\nText=/forms\r\n\r\n"
        "[Main.chBackup]\r\nState=0\r\n\r\n"
        "[Main.gr]\r\nRowCount=3\r\n\r\n"
        "[Main.gr.Column0]\r\nItemsCount=3\r\nItem0=Class name\r\nItem1=TPanel\r\n\r\n"
        "[Main.gr.Column3]\r\nItemsCount=3\r\nItem1=line_#13__#10_break\r\n\r\n");
    const RunSettings settings = ReadRunSettings(WriteFile(dir, CompressStringToFile(text, QString())));
    EXPECT_EQ(settings.directory, "/forms");
    EXPECT_FALSE(settings.createBackup);
    // RowCount decides the number of rules: 3 less the title gives 2, although no column stores
    // anything for row 2.
    ASSERT_EQ(settings.rules.size(), 2);
    EXPECT_EQ(settings.rules[0].ClassMask, "TPanel");
    EXPECT_EQ(settings.rules[0].NewValue, "line\r\nbreak");
}

TEST(RunSettings, MissingFileOrKeysGiveTheWindowsDefaults) {
    QTemporaryDir dir;
    for (const QString& path : {dir.filePath("absent.ini"), WriteFile(dir, "[Main.gr]\r\nColCount=7\r\n")}) {
        const RunSettings settings = ReadRunSettings(path);
        EXPECT_TRUE(settings.createBackup);
        EXPECT_FALSE(settings.logFiles);
        EXPECT_TRUE(settings.directory.isEmpty());
        EXPECT_TRUE(settings.rules.isEmpty());
    }
}

TEST(RunSettings, AFileWithoutARuleTableIsNotASettingsFile) {
    // The length of 13 is explicit because the text holds zero bytes, at which a plain conversion
    // would stop. An empty file is an error here, unlike an absent one, which gives the defaults.
    const QByteArray files[] = {"",
                                QByteArray("\x7F"
                                           "ELF\x02\x01\x00\x00[x]\x00",
                                           13),
                                "[Main_XY]\r\nLeft=1\r\n"};
    for (const QByteArray& bytes : files) {
        QTemporaryDir dir;
        const QString path = WriteFile(dir, bytes);
        try {
            ReadRunSettings(path);
            // Records the failure without leaving the test, so the remaining files are still
            // tried.
            ADD_FAILURE() << "no error for " << bytes.toHex().toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(),
                      "Cannot open file \"" + path + "\". Not a settings file: it holds no rule table.");
        }
    }
}

// Counts far beyond what the file holds read as far as its rows go, in bounded memory, also
// without the table's titles.
TEST(RunSettings, AbsurdCountsReadAsTheRowsStored) {
    QTemporaryDir dir;
    const QString path = WriteFile(dir,
                                   "[Main.gr]\r\nColCount=2147483647\r\nRowCount=2147483647\r\n"
                                   "[Main.gr.Column0]\r\nItemsCount=2147483647\r\nItem1=TPanel\r\n"
                                   "[Main.gr.Column3]\r\nItemsCount=-2147483648\r\nItem1=clRed\r\n");
    const RunSettings settings = ReadRunSettings(path);
    ASSERT_EQ(settings.rules.size(), 1);
    EXPECT_EQ(settings.rules[0].ClassMask, "TPanel");
    // The negative item count makes column 3 read as empty, so its stored clRed does not reach the
    // rule.
    EXPECT_EQ(settings.rules[0].NewValue, "");
}

}  // namespace
