/*
 * Checks how values become text in a settings file and return from it: escaped strings, integers,
 * dates, section and key names. A second group feeds list, column and row counts that the store
 * does not back and checks where reading stops. The last group writes real files, plain and
 * compressed, and reads them into a store, or expects an error that names the file.
 */
#include "persistence/core/SettingsCodec.h"

#include "persistence/core/TSettingsValues.h"
#include "persistence/core/zlib_interface.h"
#include "platform/core/Exception.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each pair is checked in both directions. A control character becomes its decimal code between _#
// and _, so CR LF turns into _#13__#10_ and a value can start neither a new key nor a new section.
// Text that only resembles an escape, such as a lone _# at the end, passes unchanged.
TEST(SettingsCodec, EscapesKeepEveryValueOnItsLine) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"plain", "plain"},
        {"a\tb", "a_#9_b"},
        {"one\r\ntwo", "one_#13__#10_two"},
        {"\n[Injected]\rEvil=1", "_#10_[Injected]_#13_Evil=1"},
        {"under_score_#", "under_score_#"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SettingsCodec::EscapeText(c.text), c.escaped) << c.text;
        EXPECT_EQ(SettingsCodec::UnescapeText(c.escaped), c.text) << c.escaped;
    }
}

// Decimal numbers must fit the signed range, but hexadecimal ones are taken as a bit pattern:
// sixteen F digits fill 64 bits and give -1, while a seventeenth digit is refused. Empty text and
// trailing letters are errors, not 0.
TEST(SettingsCodec, IntegersOfSixtyFourBits) {
    const struct {
        const char* text;
        bool ok;
        qint64 value;
    } cases[] = {
        {"4000000000", true, 4000000000},
        {"-9223372036854775808", true, std::numeric_limits<qint64>::min()},
        {"9223372036854775807", true, std::numeric_limits<qint64>::max()},
        {"9223372036854775808", false, 0},
        {"$FFFFFFFFFFFFFFFF", true, -1},
        {"0x1F", true, 31},
        {"$10000000000000000", false, 0},
        {"12abc", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        qint64 value = 0;
        EXPECT_EQ(SettingsCodec::ParseInteger64(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    // The same rule at 32 bits: 4000000000 is above 2147483647 and refused, yet $FFFFFFFF fills
    // the 32 bits and reads as -1.
    int narrow = 0;
    EXPECT_FALSE(SettingsCodec::ParseInteger("4000000000", narrow));
    EXPECT_TRUE(SettingsCodec::ParseInteger("$FFFFFFFF", narrow));
    EXPECT_EQ(narrow, -1);
}

// The time is written only when it is not midnight, and the milliseconds only when there are some.
// A quarter of a second after midnight therefore needs the full 00:00:00.250, or it would read
// back as the bare date.
TEST(SettingsCodec, DatesAreWrittenWithFourDigitYearsAndTheTimeWhenThereIsOne) {
    EXPECT_EQ(SettingsCodec::FormatDateTime(EncodeDate(1924, 3, 5)), "1924-03-05");
    EXPECT_EQ(SettingsCodec::FormatDateTime(EncodeDate(2024, 3, 5) + EncodeTime(7, 8, 9, 0)),
              "2024-03-05 07:08:09");
    EXPECT_EQ(SettingsCodec::FormatDateTime(EncodeDate(2024, 3, 5) + EncodeTime(0, 0, 0, 250)),
              "2024-03-05 00:00:00.250");
}

TEST(SettingsCodec, SectionNames) {
    EXPECT_EQ(SettingsCodec::SubSection("Main", "gr"), "Main.gr");
    EXPECT_EQ(SettingsCodec::ColumnSection("Main.gr", 6), "Main.gr.Column6");
    EXPECT_EQ(SettingsCodec::ItemKey(12), "Item12");
}

// Absurd counts read as far as the entries in the file go; counts near them stand, missing
// entries reading empty.
TEST(SettingsCodec, CountsGoNoFurtherThanTheFileBacksThem) {
    TMemIniFile store;
    store.SetText(
        QStringLiteral("[L]\nItemsCount=2147483647\nItem0=a\nItem1=b\nItem01=x\nItems=x\n"
                       "[Far]\nItem2147483646=z\n[Gap]\nItemsCount=2147483647\nItem1=b\nItem9=c\n"
                       "[G]\nRowHeight0=17\nRowHeight1=17\nRowHeight2=17\n"
                       "[G.Column0]\nItemsCount=2147483647\nItem0=a\nItem1=b\nItem2=c\nItem3=d\n"
                       "[G.Column1]\nItemsCount=1\nItem0=a\nItem1=b\nItem2=c\nItem3=d\nItem4=e\n"
                       "[G.column7]\nWidth=40\n[G.Column07]\nWidth=40\n"));
    // Item0 and Item1 count; Item01 and Items are not item keys. The huge count is cut to the two
    // items found, while the count of 5 in the next check is close enough to stand.
    EXPECT_EQ(SettingsCodec::ItemsHeld(store, "L", 2147483647), 2);
    EXPECT_EQ(SettingsCodec::ItemsHeld(store, "l", 5), 5);  // three missing items read empty
    EXPECT_EQ(SettingsCodec::ItemsHeld(store, "L", 1), 1);
    EXPECT_EQ(SettingsCodec::ItemsHeld(store, "L", 0), 0);
    // A single item cannot back an index of 2147483646, so it is not counted. In Gap the two items
    // are near enough: the highest index is 9, which makes 10 items with the gaps read as empty.
    EXPECT_EQ(SettingsCodec::ItemsHeld(store, "Far", 2147483647), 0);
    EXPECT_EQ(SettingsCodec::ItemsHeld(store, "Gap", 2147483647), 10);
    // Sections are matched without regard to case, so G.column7 is the column of index 7 and makes
    // 8 columns. G.Column07 is not a name that ColumnSection writes.
    EXPECT_EQ(SettingsCodec::ColumnsHeld(store, "G", 2147483647), 8);
    EXPECT_EQ(SettingsCodec::ColumnsHeld(store, "G", 7), 7);
    // The three RowHeight keys reach 3 rows and Item0 to Item3 of Column0 reach 4; the larger
    // number counts.
    EXPECT_EQ(SettingsCodec::RowsHeld(store, "G", 2147483647),
              4);  // Column1's items beyond its count are not its
    EXPECT_EQ(SettingsCodec::RowsHeld(store, "G", 3), 3);
    EXPECT_EQ(SettingsCodec::RowsHeld(store, "Absent", 2147483647), 0);
    EXPECT_EQ(SettingsCodec::ItemIndex(u"ITEM12"), 12);
    EXPECT_EQ(SettingsCodec::ItemIndex(u"Item012"), -1);
    EXPECT_EQ(SettingsCodec::ItemIndex(u"Item99999999999"), -1);
}

TEST(TSettingsValues, ListsReadAndDeleteNoMoreThanTheStoreHolds) {
    TMemIniFile store;
    store.SetText(QStringLiteral("[L]\nItemsCount=2147483647\nItem0=a\nItem2147483646=z\nOther=1\n"));
    TSettingsValues values(store);
    TStringList list;
    values.ReadStrings("L", list);
    EXPECT_EQ(list.Lines(), QStringList({"a"}));  // the far item lies beyond what two items back
    // Deleting goes further than reading: Item2147483646 was left out of the list but is removed
    // here with the count and Item0. Only the key that does not belong to the list remains.
    values.DeleteStrings("L");
    EXPECT_EQ(store.Text(), QStringLiteral("[L]\r\nOther=1\r\n\r\n"));
}

// Just one spelling per index is accepted, apart from case, so that two keys cannot name the same
// item. Leading zeros, signs and digits outside ASCII give -1, as does 2147483648, one above the
// largest int.
TEST(SettingsCodec, ItemIndexReadsTheKeysItemKeyWrites) {
    const struct {
        const char* key;
        int index;
    } cases[] = {
        {"Item0", 0},   {"item12", 12}, {"ITEM2147483647", 2147483647},
        {"Item", -1},   {"Item01", -1}, {"Item+1", -1},
        {"Item-1", -1}, {"Item1x", -1}, {"Item2147483648", -1},
        {"Items1", -1}, {"Width", -1},  {"Item\u0661", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettingsCodec::ItemIndex(QString::fromUtf8(c.key)), c.index) << c.key;
}

class SettingsFiles : public testing::Test {
protected:
    // Uses one file name for every call, so a second call replaces the first file. The QFile is
    // closed when it goes out of scope on return, so the bytes are written out before the caller
    // opens the path.
    QString Write(const QByteArray& bytes) {
        const QString path = dir_.filePath(QStringLiteral("settings.ini"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir dir_;
};

// The same text comes as ANSI bytes, as UTF-8 behind a byte order mark and as a compressed stream.
// The accented letter is one byte in the first and two in the second, so it comes out right only
// if the encoding is told from the content.
TEST_F(SettingsFiles, PlainAndCompressedFilesReadTheSame) {
    const QString text = QStringLiteral("[Main.eDir]\r\nText=Caf\u00e9\r\n\r\n");
    const QByteArray forms[] = {
        "[Main.eDir]\r\nText=Caf\xe9\r\n",
        "\xef\xbb\xbf[Main.eDir]\r\nText=Caf\xc3\xa9\r\n",
        CompressStringToFile(text, QString()),
    };
    for (const QByteArray& bytes : forms) {
        EXPECT_EQ(SettingsCodec::LooksCompressed(bytes), bytes.startsWith('\x78'));
        const auto store = SettingsCodec::ReadSettingsFile(Write(bytes));
        EXPECT_EQ(store->ReadString("main.edir", "TEXT", ""), QStringLiteral("Caf\u00e9"));
        EXPECT_TRUE(store->FileName().isEmpty()) << "read only: nothing to write back";
    }
}

TEST_F(SettingsFiles, BrokenCompressedFileAndMissingFileNameTheFile) {
    QByteArray broken = CompressStringToFile(QStringLiteral("[S]\r\nK=1\r\n"), QString());
    // A zlib stream ends with a checksum of four bytes. Without the last two the text can be
    // inflated, but the stream is not complete, and that must count as an error.
    broken.chop(2);
    const QString paths[] = {Write(broken), dir_.filePath(QStringLiteral("absent.ini"))};
    for (const QString& path : paths) {
        try {
            SettingsCodec::ReadSettingsFile(path);
            // A plain EXPECT_THROW could not look at the message, so a call that returns normally
            // has to be reported by hand.
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const Exception& error) {
            EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Cannot open file \"%1\".").arg(path)))
                << error.what();
        }
    }
}

}  // namespace
