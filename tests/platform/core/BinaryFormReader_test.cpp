/*
 * Checks the conversion between binary forms and their text on hand-made byte streams. Single
 * values are wrapped into a minimal form and converted both ways; larger streams cover object
 * headers, nesting, long strings and the resource header with the positions recorded for each
 * part. The rest damages streams, by cutting or by wrong counts, and expects an error that names
 * the form, the cause and the byte.
 */
#include "BinaryFormTestForms.h"
#include "CaseName.h"
#include "platform/core/BinaryFormReader.h"
#include "platform/core/BinaryFormWriter.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

using namespace BinaryFormTestForms;

namespace {

// One value in both notations. The tests wrap hex with FormWithValue and text with TextWithValue,
// so a case holds nothing but the value itself.
struct ValueCase {
    const char* name;
    const char* hex;   // the value in the stream: its type byte and its bytes
    const char* text;  // as the IDE's conversion writes it
    // The IDE writes this text in other bytes (a smaller integer, an extended float, a wide
    // string): reading is exact, writing gives the IDE's bytes.
    bool otherBytesWhenWritten = false;
};

// Multi-byte numbers have their low byte first: 03C000 is type 03 with the bytes C0 00, that is
// 192, which no longer fits a signed byte. Float texts show their type by a trailing letter, or
// none for an extended. Binary data breaks after 32 bytes, so the 34 bytes of BinaryOfTwoLines
// leave two for the second line.
const ValueCase kValueCases[] = {
    {"Int8", "0205", "5"},
    {"Int8Negative", "02FB", "-5"},
    {"Int16", "03C000", "192"},
    {"Int16Negative", "037FFF", "-129"},
    {"Int32", "04A0860100", "100000"},
    {"Int64", "13F22FCE733A0B0000", "12345678901234"},
    {"Int32HoldingASmallNumber", "0405000000", "5", true},
    {"Extended", "0500000000000000C0FF3F", "1.500000000000000000"},
    {"ExtendedNegative", "0500000000000000A000C0", "-2.500000000000000000"},
    {"ExtendedZero", "0500000000000000000000", "0.000000000000000000"},
    {"ExtendedWithSixteenDigits", "059EAAAAAAAAAAAAAAFD3F", "0.333333333333333300", true},
    {"ExtendedLarge", "050000806582FDB88F2740", "1234567890123.000000000000000000"},
    {"Double", "15000000000000F83F", "1.500000000000000000", true},
    {"Single", "0F0000A03F", "1.25s"},
    {"SingleInexact", "0FCDCCCC3D", "0.100000001490116s"},
    {"SingleLarge", "0FEC78AD60", "1.00000002004088E20s"},
    {"SingleSmall", "0F95BFD633", "1.0000000116861E-7s"},
    {"Currency", "10983A000000000000", "15000c"},
    {"Date", "1100000000D0D5E140", "36526.5d"},
    {"String", "060548656C6C6F", "'Hello'"},
    {"EmptyString", "0600", "''"},
    {"StringWithQuote", "060449742773", "'It'#39's'"},
    {"StringWithControls", "0604610D0A62", "'a'#13#10'b'"},
    {"StringOfAnsiBytes", "06065374726165DF", "'Strae'#223", true},
    {"LongStringShortText", "0C03000000616263", "'abc'", true},
    {"WideString", "12050000005300DF00650020001320", "'S'#223'e '#8211"},
    {"Utf8String", "1404000000D09FD180", "#1055#1088", true},
    {"Identifier", "0709636C42746E46616365", "clBtnFace"},
    {"IdentifierInUtf8", "0702C3A9", "\u00E9"},
    {"IdentifierInTheAnsiPage", "0701E9", "\u00E9", true},
    {"False", "08", "False"},
    {"True", "09", "True"},
    {"Nil", "0D", "nil"},
    {"Null", "00", "Null"},
    {"Set", "0B06616B4C65667405616B546F7000", "[akLeft, akTop]"},
    {"EmptySet", "0B00", "[]"},
    {"List", "0106036F6E65060374776F00", "(\r\n    'one'\r\n    'two')"},
    {"EmptyList", "0100", "()"},
    {"ListOfNumbers", "0102010500000000000000C0FF3F00", "(\r\n    1\r\n    1.500000000000000000)"},
    {"Binary", "0A030000000A0B0C", "{0A0B0C}"},
    {"EmptyBinary", "0A00000000", "{}"},
    {"BinaryOfTwoLines", "0A22000000000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F2021",
     "{\r\n    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F\r\n    2021}"},
    {"Collection",
     "0E"
     "01055769647468020A00"
     "01055469746C6506017800"
     "00",
     "<\r\n    item\r\n      Width = 10\r\n    end\r\n    item\r\n      Title = 'x'\r\n    end>"},
    {"CollectionItemWithIndex", "0E020301014102010000", "<\r\n    item [3]\r\n      A = 1\r\n    end>"},
    {"EmptyCollection", "0E00", "<>"},
};

class BinaryFormValueTest : public testing::TestWithParam<ValueCase> {};

// Holds for every case, those with otherBytesWhenWritten too: each encoding has to be read, even
// one the writer would not choose.
TEST_P(BinaryFormValueTest, ReadsTheValueAsTheIdeWritesIt) {
    const ValueCase& c = GetParam();
    EXPECT_EQ(ReadBinaryForm(FormWithValue(c.hex), QString()).text, TextWithValue(c.text));
}

TEST_P(BinaryFormValueTest, WritesTheTextAsTheIdeDoes) {
    const ValueCase& c = GetParam();
    const QByteArray written = WriteBinaryForm(TextWithValue(c.text), QStringLiteral("f.dfm"));
    // The text 5 is written as 0205 even if it was read from 0405000000. Such cases cannot compare
    // bytes, so they check that the written form reads back as the same text.
    if (c.otherBytesWhenWritten)
        EXPECT_EQ(ReadBinaryForm(written, QString()).text, TextWithValue(c.text));
    else
        EXPECT_EQ(written.toHex(), FormWithValue(c.hex).toHex());
}

INSTANTIATE_TEST_SUITE_P(Values, BinaryFormValueTest, testing::ValuesIn(kValueCases), CaseName());

// The byte before an object's class holds its flags: F1 for inherited, F2 when a position follows,
// F4 for inline. An ordinary object such as the unnamed TTimer has no such byte and starts with
// the length of its class name. Every object needs two closing zeros, one for its properties and
// one for its children.
TEST(BinaryFormReaderTest, WritesHeadersByTheirFlagsAndChildrenOneLevelIn) {
    const QString text = QStringLiteral(
        "inherited FrmA: TForm\r\n"
        "  Tag = 0\r\n"
        "  object Panel1: TPanel [2]\r\n"
        "    inline Frame1: TFrame1\r\n"
        "    end\r\n"
        "    object TTimer\r\n"
        "    end\r\n"
        "  end\r\n"
        "end\r\n");
    const QByteArray binary = QByteArray::fromHex(
        "54504630"  // TPF0
        "F1"
        "0554466F726D"
        "0446726D41"  // inherited FrmA: TForm
        "03546167"
        "0200"
        "00"  // Tag = 0, no more properties
        "F20202"
        "065450616E656C"
        "0650616E656C31"
        "00"  // object Panel1: TPanel [2]
        "F4"
        "07544672616D6531"
        "064672616D6531"
        "00"
        "00"  // inline Frame1: TFrame1
        "065454696D6572"
        "00"
        "00"
        "00"    // object TTimer, unnamed
        "00"    // Panel1's children end
        "00");  // the form's children end
    EXPECT_EQ(ReadBinaryForm(binary, QString()).text, text);
    EXPECT_EQ(WriteBinaryForm(text, QStringLiteral("f.dfm")).toHex(), binary.toHex());
}

// Positions and indexes are ordinary integer values with their own type byte, so the reader must
// not assume one byte. Here 04 05000000 is position 5 in four bytes, and 03 0001 is item index 256
// in two.
TEST(BinaryFormReaderTest, ReadsChildPositionsAndItemIndexesOfEveryIntegerSize) {
    const QByteArray binary = QByteArray::fromHex(
        "54504630"
        "F204050000000254580158"                             // object X: TX [5], in 32 bits
        "0443" "6F6C73" "0E" "030001" "01" "0141020100" "00"  // Cols: item [256], A = 1
        "00" "00");
    EXPECT_EQ(ReadBinaryForm(binary, QString()).text,
              u"object X: TX [5]\r\n  Cols = <\r\n    item [256]\r\n      A = 1\r\n    end>\r\nend\r\n"_qs);
}

// A string of exactly 64 characters stays on its line, and a longer one moves to the next line in
// pieces joined by +. Hint has 64 letters and then b, c, CR, LF and d, so it breaks after the
// 64th. In a list the long string is preceded by a line of nothing but indentation, and those
// spaces are part of the expected text.
TEST(BinaryFormReaderTest, BreaksLongStringsIntoLinesOf64CharactersAsTheIdeDoes) {
    const QString sixtyFour = QString(64, u'a');
    const QString text = QStringLiteral(
                             "object X: TX\r\n"
                             "  Short = '%1'\r\n"
                             "  Hint = \r\n"
                             "    '%1' +\r\n"
                             "    'bc'#13#10'd'\r\n"
                             "  Lines.Strings = (\r\n"
                             "    'one'\r\n"
                             "    \r\n"
                             "      '%1' +\r\n"
                             "      'b')\r\n"
                             "end\r\n")
                             .arg(sixtyFour);
    const QByteArray binary = WriteBinaryForm(text, QStringLiteral("f.dfm"));
    EXPECT_EQ(ReadBinaryForm(binary, QString()).text, text);
}

TEST(BinaryFormReaderTest, ReadsTheResourceHeaderAndRecordsWhereEachPartWent) {
    const QByteArray stream = FormWithValue("0205");
    // The header is the mark FF 0A 00, the name with its closing zero, the flags and a size of
    // four bytes, low byte first. Only the lowest size byte is filled from the stream, so this way
    // of building it holds for streams of up to 255 bytes.
    QByteArray file = QByteArray::fromHex("FF0A00") + "TX" + '\0' + QByteArray::fromHex("3010") +
                      char(stream.size()) + QByteArray(3, '\0') + stream;
    const BinaryFormText form = ReadBinaryForm(file, QString());
    EXPECT_EQ(form.text, TextWithValue("5"));
    EXPECT_TRUE(form.layout.resourceHeader);
    EXPECT_EQ(form.layout.resourceName, "TX");
    // The bytes 30 10 with the low byte first.
    EXPECT_EQ(form.layout.resourceFlags, 0x1030);
    EXPECT_EQ(form.layout.rootClass, u"TX");
    ASSERT_EQ(form.layout.records.size(), 2u);
    // Record positions count from the start of the whole file, header included, so the length of
    // the header is needed to find the stream's own offsets.
    const qsizetype header = file.size() - stream.size();
    EXPECT_EQ(
        file.mid(form.layout.records[0].begin, form.layout.records[0].end - form.layout.records[0].begin),
        QByteArray("\x02TX\x01X"));
    // The first record is the object's header and begins right after the four bytes of the
    // signature.
    EXPECT_EQ(form.layout.records[0].begin, header + 4);
    EXPECT_EQ(form.layout.records[1].firstLine, 1);
    EXPECT_EQ(form.layout.records[1].lastLine, 1);
    EXPECT_EQ(
        file.mid(form.layout.records[1].begin, form.layout.records[1].end - form.layout.records[1].begin),
        QByteArray("\x01P\x02\x05"));
}

// Turns the outcome into text, so that a missing error shows up as a readable difference. Another
// type of exception is not caught and fails the test.
QString ErrorOf(const QByteArray& bytes) {
    try {
        ReadBinaryForm(bytes, QStringLiteral("Old.dfm"));
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(no error)");
}

// A form with a part of every kind, to be damaged.
QByteArray EveryKindOfPart() {
    const QString text = QStringLiteral(
        "inherited Form1: TForm1\r\n"
        "  Caption = 'Hello'\r\n"
        "  Width = 100000\r\n"
        "  Ratio = 1.500000000000000000\r\n"
        "  Anchors = [akLeft, akTop]\r\n"
        "  Items.Strings = (\r\n"
        "    'one'\r\n"
        "    #1055)\r\n"
        "  Data = {0A0B0C}\r\n"
        "  Columns = <\r\n"
        "    item [1]\r\n"
        "      Width = 10\r\n"
        "    end>\r\n"
        "  object Panel1: TPanel [2]\r\n"
        "    Left = 1\r\n"
        "  end\r\n"
        "end\r\n");
    BinaryFormLayout framing;
    framing.resourceHeader = true;
    return WriteBinaryForm(text, QStringLiteral("f.dfm"), framing);
}

TEST(BinaryFormReaderTest, RefusesAFormCutAnywhereNamingTheForm) {
    const QByteArray form = EveryKindOfPart();
    // The undamaged form has to be readable; otherwise each cut below could fail for a reason
    // unrelated to the cut.
    ASSERT_EQ(ErrorOf(form), u"(no error)");
    // Tries every length from 0 to one byte short, which ends the data inside each count, name,
    // value and closing zero in turn.
    for (qsizetype size = 0; size < form.size(); ++size) {
        const QString error = ErrorOf(form.first(size));
        EXPECT_TRUE(error.startsWith(u"Old.dfm: damaged binary form file: "))
            << size << ": " << error.toStdString();
    }
}

// The error is the part of the message after the form's name and the common prefix.
struct DamageCase {
    const char* name;
    QByteArray bytes;
    const char* error;
};

TEST(BinaryFormReaderTest, RefusesWrongCountsHugeSizesAndUnknownValues) {
    // FormWithValue puts the value's type byte at byte 11 and two closing zeros behind the value,
    // which explains the numbers. 06FF41 has its length at byte 12, so 255 bytes are wanted from
    // byte 13 on, where 41 and the two zeros are left. A wide string of 2147483647 characters
    // needs twice as many bytes, a number beyond 32-bit signed range. In DeepLists bytes 11 to 138
    // open 128 lists, and the next one at byte 139 is one too many.
    const DamageCase cases[] = {
        {"StringLongerThanTheFile", FormWithValue("06FF41"), "255 bytes needed, 3 left (byte 13)"},
        {"HugeBinary", FormWithValue("0AFFFFFF7F00"), "2147483647 bytes needed, 3 left (byte 16)"},
        {"NegativeCount", FormWithValue("0C00000080"), "a negative count (byte 16)"},
        {"HugeWideString", FormWithValue("12FFFFFF7F"), "4294967294 bytes needed, 2 left (byte 16)"},
        {"UnknownValueType", FormWithValue("16"), "unknown value type 22 (byte 11)"},
        {"NotANumber", FormWithValue("050000000000000080FF7F"), "a float that is not a number (byte 22)"},
        {"BytesAfterTheEnd", FormWithValue("0205") + "x", "1 bytes follow the form's last \"end\" (byte 15)"},
        {"NoSignature", QByteArray("TPF1"), "no \"TPF0\" signature (byte 0)"},
        {"ResourceSizeWrong", QByteArray::fromHex("FF0A0054580030100500000054504630"),
         "the resource header gives 5 bytes, the file holds 4 after it (byte 12)"},
        {"ResourceSizeHuge", QByteArray::fromHex("FF0A00545800301000000080"),
         "the resource header gives 2147483648 bytes, the file holds 0 after it (byte 12)"},
        {"ResourceNameWithoutEnd", QByteArray::fromHex("FF0A005458"),
         "the resource header's name has no end (byte 3)"},
        {"ItemWithoutList", FormWithValue("0E02"), "a collection item does not start (byte 14)"},
        {"NameWithALineBreak", FormWithValue("0B0461620A6300"), "a name holds a control character (byte 12)"},
        {"DeepLists", FormWithValue(QByteArray(200, '\x01').toHex().constData()),
         "nesting deeper than 128 levels (byte 139)"},
    };
    for (const DamageCase& c : cases)
        EXPECT_EQ(ErrorOf(c.bytes), u"Old.dfm: damaged binary form file: "_qs + QString::fromUtf8(c.error))
            << c.name;
}

}  // namespace
