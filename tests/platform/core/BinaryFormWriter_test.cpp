#include "BinaryFormTestForms.h"
#include "platform/core/BinaryFormReader.h"
#include "platform/core/BinaryFormWriter.h"
#include "platform/core/Exception.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace BinaryFormTestForms;

namespace {

// The resource header of a binary form file, with the IDE's flags.
QByteArray ResourceHeader(const QByteArray& name, qsizetype streamSize) {
    QByteArray header = QByteArray::fromHex("FF0A00") + name + '\0' + QByteArray::fromHex("3010");
    for (int i = 0; i < 4; ++i)
        header += char(quint32(streamSize) >> (8 * i));
    return header;
}

// A collection item's property, a small number in 32 bits, and the ends of the item and the
// collection.
const QByteArray kItemInOtherBytes =
    ShortString("A") + QByteArray::fromHex("0401000000") + QByteArray(2, '\0');
const QString kCollectionText = u"  C\u00F6ls = <\r\n    item\r\n      A = 1\r\n    end>\r\n"_qs;

// A form in a resource header whose values are held in other bytes than the IDE writes: a
// small number in 32 bits, a double, a string of ANSI bytes, and a collection named in the ANSI
// code page.
QByteArray FormInOtherBytes() {
    const QByteArray stream = "TPF0" + ShortString("TOld") + ShortString("Old") +        //
                              ShortString("Left") + QByteArray::fromHex("0405000000") +  //
                              ShortString("Ratio") + QByteArray::fromHex("15000000000000F83F") +
                              ShortString("Caption") + QByteArray::fromHex("0604C46C7465") +  // 'Älte'
                              ShortString("Width") + QByteArray::fromHex("0264") +            //
                              ShortString("C\xF6ls") + QByteArray::fromHex("0E01") + kItemInOtherBytes +
                              QByteArray(2, '\0');
    return ResourceHeader("Told", stream.size()) + stream;
}

// The bytes of the form's stream, after its resource header.
QByteArray StreamOf(const QByteArray& file) {
    return file.mid(file.indexOf("TPF0"));
}

// Writes the text read from file with the given lines replaced, keeping what is unchanged.
QByteArray Rewrite(const QByteArray& file, const std::map<int, QString>& replaced) {
    const BinaryFormText form = ReadBinaryForm(file, QString());
    QStringList lines = form.text.split(QStringLiteral("\r\n"));
    for (const auto& [line, text] : replaced)
        lines[line] = text;
    return WriteBinaryForm(lines.join(QStringLiteral("\r\n")), QStringLiteral("Old.dfm"), form.layout, file,
                           [&](int line) { return !replaced.contains(line); });
}

TEST(BinaryFormWriterTest, AFormWrittenBackUnchangedKeepsItsBytes) {
    const QByteArray file = FormInOtherBytes();
    EXPECT_EQ(ReadBinaryForm(file, QString()).text,
              u"object Old: TOld\r\n  Left = 5\r\n  Ratio = 1.500000000000000000\r\n"
              u"  Caption = #196'lte'\r\n  Width = 100\r\n"_qs +
                  kCollectionText + u"end\r\n");
    EXPECT_EQ(Rewrite(file, {}).toHex(), file.toHex());
}

TEST(BinaryFormWriterTest, OnlyTheChangedPartsAreWrittenAnew) {
    const QByteArray file = FormInOtherBytes();
    // Caption set, Width deleted: Left, Ratio and the header keep their bytes.
    const QByteArray written = Rewrite(file, {{3, QStringLiteral("Caption = 'Neu'")}, {4, QString()}});
    const QByteArray stream = "TPF0" + ShortString("TOld") + ShortString("Old") +        //
                              ShortString("Left") + QByteArray::fromHex("0405000000") +  //
                              ShortString("Ratio") + QByteArray::fromHex("15000000000000F83F") +
                              ShortString("Caption") + QByteArray::fromHex("06034E6575") +  //
                              ShortString("C\xF6ls") + QByteArray::fromHex("0E01") + kItemInOtherBytes +
                              QByteArray(2, '\0');
    EXPECT_EQ(StreamOf(written).toHex(), stream.toHex());
    // The header keeps its name and flags, with the stream's new size.
    EXPECT_EQ(written.first(written.size() - stream.size()).toHex(),
              ResourceHeader("Told", stream.size()).toHex());
}

TEST(BinaryFormWriterTest, ARenamedRootClassNamesTheResourceHeader) {
    const QByteArray written = Rewrite(FormInOtherBytes(), {{0, QStringLiteral("object Old: TNewForm ")}});
    EXPECT_TRUE(written.startsWith(ResourceHeader("TNEWFORM", StreamOf(written).size())));
    EXPECT_EQ(ReadBinaryForm(written, QString()).text.section(u'\r', 0, 0), u"object Old: TNewForm");
}

TEST(BinaryFormWriterTest, APartWhoseValueGrowsIntoTheNextLineIsWrittenAnew) {
    // "+ ' more'" on the next line continues Caption's string: Caption no longer has its bytes.
    const QByteArray written = Rewrite(FormInOtherBytes(), {{4, QStringLiteral("+ ' more' Width = 1")}});
    EXPECT_EQ(ReadBinaryForm(written, QString()).text,
              u"object Old: TOld\r\n  Left = 5\r\n  Ratio = 1.500000000000000000\r\n"
              u"  Caption = #196'lte more'\r\n  Width = 1\r\n"_qs +
                  kCollectionText + u"end\r\n");
}

TEST(BinaryFormWriterTest, WithoutAnOriginalWritesABareStreamOrTheIdesResourceHeader) {
    const QString text = TextWithValue("5");
    EXPECT_EQ(WriteBinaryForm(text, QStringLiteral("f.dfm")).toHex(), FormWithValue("0205").toHex());
    BinaryFormLayout framing;
    framing.resourceHeader = true;
    const QByteArray stream = FormWithValue("0205");
    EXPECT_EQ(WriteBinaryForm(text, QStringLiteral("f.dfm"), framing).toHex(),
              QByteArray(ResourceHeader("TX", stream.size()) + stream).toHex());
}

QString ErrorOf(const QString& text) {
    try {
        WriteBinaryForm(text, QStringLiteral("f.dfm"));
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(no error)");
}

TEST(BinaryFormWriterTest, RefusesTextThatTheBinaryFormCannotHold) {
    EXPECT_EQ(ErrorOf(u"object X: TX\r\n  Caption = 'open\r\nend\r\n"_qs), u"f.dfm(2): Unterminated string");
    EXPECT_EQ(ErrorOf(u"object X: TX\r\n  object Y: TY\r\n  end\r\n  Left = 1\r\nend\r\n"_qs),
              u"f.dfm(4): Properties must come before the child objects");
    EXPECT_EQ(ErrorOf(u"object X: TX\r\n  Left = \r\nend\r\n"_qs),
              u"f.dfm(3): Invalid property value for \"Left\"");
    EXPECT_EQ(ErrorOf(u"object X: TX\r\n  " + QString(256, u'a') + u" = 1\r\nend\r\n"),
              u"f.dfm(2): Name longer than 255 bytes: \"" + QString(40, u'a') + u"...\"");
    EXPECT_EQ(ErrorOf(u"object X: TX\r\n  Left = 1\r\n"_qs), u"f.dfm(2): Expected \"end\"");
    EXPECT_EQ(ErrorOf(u"object X: TX [a]\r\nend\r\n"_qs), u"f.dfm(1): Invalid child index");
    EXPECT_EQ(ErrorOf(u"object X: TX\r\n  Cols = <\r\n    item [b]\r\n    end>\r\nend\r\n"_qs),
              u"f.dfm(3): Invalid item index");
    EXPECT_EQ(ErrorOf(u"object X: TX\r\n  Cols = <\r\n    item\r\n      5\r\n    end>\r\nend\r\n"_qs),
              u"f.dfm(4): Expected a property or \"end\"");
    EXPECT_EQ(ErrorOf(u"object X: TX\r\nend\r\nend\r\n"_qs),
              u"f.dfm(3): Unexpected text after the final \"end\"");
}

}  // namespace
