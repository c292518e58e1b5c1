// Samples written by hand from the rich text format's published rules.
#include "richedit/RtfReader.h"
#include "richedit/RtfUnits.h"
#include "CaseName.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextImageFormat>
#include <QUrl>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

// Gives one entry for each paragraph in document order, with an empty string for an empty one.
// Paragraphs in table cells are included. A document has at least one block, so the list is not
// empty even for a document without text.
QStringList BlockTexts(const QTextDocument& document) {
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}

// For the tests that look at text alone: the document is gone on return, and only its paragraphs
// are kept.
QStringList Read(const QString& rtf) {
    QTextDocument document;
    Rtf::ReadDocument(rtf, document);
    return BlockTexts(document);
}

// The format of the character at position in the document's text.
QTextCharFormat FormatAt(QTextDocument& document, int position) {
    QTextCursor cursor(&document);
    // The cursor reports the character on its left, so it goes one past the wanted one. Positions
    // count a paragraph break as one character, which is why an index into the plain text can be
    // used here.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// The number counts from 0 and includes the paragraphs in table cells, as well as the empty
// paragraph in front of a table that starts the document.
QTextBlock Block(const QTextDocument& document, int number) {
    return document.findBlockByNumber(number);
}

// One sample and the paragraphs it must give. The names have to be unique and made of letters and
// digits, as gtest requires of the names of instances.
struct TextCase {
    const char* name;
    QString rtf;
    QStringList blocks;
};

// Adds nothing to the gtest base; it exists so that the samples below have a suite to belong to.
class RtfReaderText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfReaderText, ReadsTheText) {
    EXPECT_EQ(Read(GetParam().rtf), GetParam().blocks);
}

// Puts x inside depth groups between a and b: Nested(2) gives {\rtf1 a{{x}}b}. The braces balance,
// so b must be read even where x lies too deep and is dropped.
QString Nested(int depth) {
    return QStringLiteral("{\\rtf1 a") + QString(depth, u'{') + u'x' + QString(depth, u'}') + u"b}";
}

INSTANTIATE_TEST_SUITE_P(
    Samples, RtfReaderText,
    ::testing::Values(
        TextCase{"OneParagraph", QStringLiteral("{\\rtf1\\ansi Hello world}"), {"Hello world"}},
        // The last paragraph mark ends the last paragraph rather than starting an empty one.
        TextCase{"Paragraphs", QStringLiteral("{\\rtf1 One\\par Two\\par}"), {"One", "Two"}},
        TextCase{"TextAfterLastMark", QStringLiteral("{\\rtf1 One\\par Two}"), {"One", "Two"}},
        TextCase{"EmptyParagraphs", QStringLiteral("{\\rtf1 a\\par\\par\\par}"), {"a", "", ""}},
        TextCase{"EmptyDocument", QStringLiteral("{\\rtf1}"), {""}},
        TextCase{"BackslashLineBreakIsAParagraph", QStringLiteral("{\\rtf1 a\\\r\nb}"), {"a", "b"}},
        TextCase{"LineBreaksInTheSourceAreNoText", QStringLiteral("{\\rtf1 a\r\nb\nc}"), {"abc"}},
        TextCase{"EscapedSpecials", QStringLiteral("{\\rtf1 a\\\\b\\{c\\}}"), {"a\\b{c}"}},
        TextCase{"SpaceDelimitsAControlWord", QStringLiteral("{\\rtf1\\b  two}"), {" two"}},
        TextCase{"AnsiBytes", QStringLiteral("{\\rtf1\\ansi caf\\'e9 \\'80 \\'E9}"), {"café € é"}},
        TextCase{"BrokenHexIsDropped", QStringLiteral("{\\rtf1 a\\'zzb}"), {"azzb"}},
        TextCase{"UnicodeWithFallback", QStringLiteral("{\\rtf1\\uc1 \\u1046?\\u20320?}"), {"Ж你"}},
        TextCase{"NegativeUnicodeIsASurrogatePair", QStringLiteral("{\\rtf1\\u-10179?\\u-8704?}"), {"😀"}},
        TextCase{"UnpairedSurrogateIsReplaced", QStringLiteral("{\\rtf1 a\\u-10179?b}"), {"a\uFFFDb"}},
        TextCase{"FallbackOfTwo", QStringLiteral("{\\rtf1\\uc2\\u1046??x}"), {"Жx"}},
        TextCase{"NoFallback", QStringLiteral("{\\rtf1\\uc0\\u1046 x}"), {"Жx"}},
        TextCase{"FallbackHexCountsOnce", QStringLiteral("{\\rtf1\\u1046\\'3fx}"), {"Жx"}},
        TextCase{"FallbackEndsWithTheGroup", QStringLiteral("{\\rtf1\\uc3{\\u1046}x}"), {"Жx"}},
        TextCase{
            "SpecialCharacters",
            QStringLiteral("{\\rtf1\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\~\\-\\_}"),
            {QStringLiteral("\u2014\u2013\u2022\u2018\u2019\u201C\u201D\u00A0\u00AD\u2011")}},
        TextCase{
            "LineBreakAndTab", QStringLiteral("{\\rtf1 a\\line b\\tab c}"), {QStringLiteral("a\u2028b\tc")}},
        TextCase{"UnknownWordsAreIgnored", QStringLiteral("{\\rtf1 a\\foo123 \\bar b}"), {"ab"}},
        TextCase{
            "IgnorableDestinationIsSkipped", QStringLiteral("{\\rtf1 a{\\*\\unknown x{y}\\par z}b}"), {"ab"}},
        TextCase{"TablesAndInfoAreNoText",
                 QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}"
                                "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}a}"),
                 {"a"}},
        TextCase{
            "PictureIsSkipped", QStringLiteral("{\\rtf1 a{\\pict\\pngblip\\picw10 89504e470d0a}b}"), {"ab"}},
        TextCase{"BinaryDataIsSkippedWhateverItHolds",
                 QStringLiteral("{\\rtf1 a{\\*\\blob\\bin4 }}}}}b}"),
                 {"ab"}},
        TextCase{"BinaryLongerThanTheText", QStringLiteral("{\\rtf1 a{\\pict\\bin2147483647 xyz"), {"a"}},
        TextCase{"HiddenText", QStringLiteral("{\\rtf1 a{\\v hidden}b\\v c\\v0 d}"), {"abd"}},
        TextCase{"GeneratedNumbersAreNoText",
                 QStringLiteral("{\\rtf1{\\pntext 1.\\tab}a\\par{\\listtext\\pard 2.\\tab}b}"),
                 {"a", "b"}},
        TextCase{"FieldShowsItsResult",
                 QStringLiteral("{\\rtf1 p{\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}}"),
                 {"p3"}},
        // A table's cells are paragraphs of a table; the paragraph after it stands after it.
        // A paragraph mark before the end of a cell leaves an empty last paragraph in it.
        TextCase{"CellEndingInAParagraphMark",
                 QStringLiteral("{\\rtf1\\trowd\\cellx1000\\intbl a\\par\\cell\\row\\pard b}"),
                 {"", "a", "", "b"}},
        TextCase{"TableCellsAreCells",
                 QStringLiteral("{\\rtf1\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b\\cell\\row\\pard c}"),
                 {"", "a", "b", "c"}},
        // A text given in two forms is read once, in its Unicode form.
        TextCase{"UnicodeFormOfATextGivenTwice",
                 QStringLiteral("{\\rtf1 a{\\upr{\\fs20 ansi \\'3f}{\\*\\ud{\\fs20 uni \\u1046?}}}b}"),
                 {QStringLiteral("auni \u0416b")}},
        // An object shows what its result shows; its data and class are no text.
        TextCase{"ObjectShowsItsResult",
                 QStringLiteral("{\\rtf1 a{\\object\\objemb{\\*\\objclass Excel}{\\*\\objdata 0102}"
                                "{\\result shown}}b}"),
                 {"ashownb"}},
        // Footnote marks are numbered; the footnotes' own text is not part of the body.
        TextCase{"FootnoteMarksAreNumbered",
                 QStringLiteral("{\\rtf1 a{\\super\\chftn}{\\footnote{\\super\\chftn} note one} b"
                                "{\\super\\chftn}{\\footnote\\chftn two}.}"),
                 {"a1 b2."}},
        // A section break after a paragraph mark starts no paragraph of its own.
        TextCase{"SectionBreakAfterAParagraphMark",
                 QStringLiteral("{\\rtf1 one\\par\\sect two\\sect three}"),
                 {"one", "two", "three"}},
        TextCase{"DeepButAllowedNesting", Nested(Rtf::MaxGroupDepth - 2), {"axb"}},
        TextCase{"TooDeepNestingIsSkipped", Nested(Rtf::MaxGroupDepth + 50), {"ab"}},
        TextCase{"UnterminatedGroups", QStringLiteral("{\\rtf1 a{\\b b{\\i c"), {"abc"}},
        TextCase{"TextAfterTheDocumentIsIgnored", QStringLiteral("{\\rtf1 a}b{c}"), {"a"}},
        TextCase{"StrayClosingBrace", QStringLiteral("}}{\\rtf1 a}"), {"a"}},
        TextCase{"HugeNumbers",
                 QStringLiteral("{\\rtf1\\fs99999999999999999999 a\\li-99999999999999 b\\u99999999999?c}"),
                 {QStringLiteral("ab\uFFFFc")}},
        TextCase{
            "NulCharactersAreRemoved", QStringLiteral("{\\rtf1 a") + QChar(0) + QStringLiteral("b}"), {"ab"}},
        TextCase{"ControlCharactersAreNoText",
                 QStringLiteral("{\\rtf1 a") + QChar(1) + QChar(0x1F) + QChar(0x7F) + QStringLiteral("\tb}"),
                 {"a\tb"}}),
    CaseName());

// White space before the opening brace is allowed and the version number may be absent, but the
// whole word rtf must be there; plain text and an empty string are refused.
TEST(RtfReader, RecognisesRichText) {
    EXPECT_TRUE(Rtf::IsRtf(u"{\\rtf1\\ansi x}"));
    EXPECT_TRUE(Rtf::IsRtf(u"\r\n  {\\rtf"));
    EXPECT_FALSE(Rtf::IsRtf(u"Hello"));
    EXPECT_FALSE(Rtf::IsRtf(u"{\\rt"));
    EXPECT_FALSE(Rtf::IsRtf(u""));
}

// Unlike TextCase this expects a single paragraph, because the cases are about characters alone.
struct CodePageCase {
    const char* name;
    QString rtf;
    QString text;
};

// A suite of its own, so that its case names cannot clash with those of the text samples.
class RtfReaderCodePages : public ::testing::TestWithParam<CodePageCase> {};

// The comparison is with a list of one entry, so a byte wrongly taken for a paragraph break would
// fail as well.
TEST_P(RtfReaderCodePages, DecodesBytesInTheirCodePage) {
    EXPECT_EQ(Read(GetParam().rtf), QStringList{GetParam().text});
}

// The same byte means different letters by document code page, font character set or font code
// page: \'cf is a Cyrillic letter in \f1, and after \f0 the bytes are read as Western again. In
// code page 932 the byte 83 is only the first half of a character. The second half may be
// hexadecimal or a plain letter: e is the byte 65 and L is 4c, so \'83e must give the same as
// \'83\'65.
INSTANTIATE_TEST_SUITE_P(
    Samples, RtfReaderCodePages,
    ::testing::Values(
        CodePageCase{"DocumentCodePage", QStringLiteral("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}"),
                     QStringLiteral("При")},
        // Characters that stand for bytes (the string holds one character per byte).
        CodePageCase{"LiteralBytes", QStringLiteral("{\\rtf1\\ansi\\ansicpg1251 \u00CF\u00F0\u00E8}"),
                     QStringLiteral("При")},
        CodePageCase{"FontCharset",
                     QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial Cyr;}}"
                                    "\\f1\\'cf\\f0\\'e9}"),
                     QStringLiteral("Пé")},
        CodePageCase{"FontCodePage",
                     QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\cpg1253 Greek;}}\\f0\\'e1\\'e2}"),
                     QStringLiteral("αβ")},
        CodePageCase{"DoubleByte", QStringLiteral("{\\rtf1\\ansi\\ansicpg932 \\'83\\'65\\'83\\'4c}"),
                     QStringLiteral("テキ")},
        // A trail byte in the letter range is written as the letter itself.
        CodePageCase{"DoubleByteWithLiteralTrail", QStringLiteral("{\\rtf1\\ansi\\ansicpg932 \\'83e\\'83L!}"),
                     QStringLiteral("テキ!")},
        CodePageCase{"UnknownCodePageReadsAsAnsi", QStringLiteral("{\\rtf1\\ansicpg99999 \\'e9}"),
                     QStringLiteral("é")},
        CodePageCase{"UnicodeBesideCodePage", QStringLiteral("{\\rtf1\\ansicpg1251 \\'cf\\u1046?\\'cf}"),
                     QStringLiteral("ПЖП")}),
    CaseName());

// Each letter of the sample is the text of one format, so a letter's position stands for the
// format that was in force there. Most formats are switched off again before the next, which also
// tests the words that end them.
TEST(RtfReader, CharacterFormats) {
    QTextDocument document;
    Rtf::ReadDocument(
        QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier "
                       "New;}}{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                       "\\f0\\fs20 n\\b b\\b0\\i i\\i0\\ul u\\ulnone\\uldb w\\ul0\\strike s\\strike0"
                       "\\f1 c\\f0\\fs36 L\\fs20\\cf1 r\\cf2 B\\cf0 a\\highlight2 h\\highlight0"
                       "{\\b g}n\\super p\\nosupersub\\b\\plain z}"),
        document);
    // The positions below mean nothing if a letter is lost or added, so the test stops here in
    // that case.
    ASSERT_EQ(document.toPlainText(), "nbiuwscLrBahgnpz");
    // The formats expected at one position of the text.
    struct Expected {
        int position;
        bool bold, italic, underline, strike;
        const char* family;
        qreal points;
        QColor color;
    };
    // An invalid colour stands for text that sets none, which is not the same as black.
    const QColor none;
    // Sizes are in half-points, so \fs20 is 10 points and \fs36 is 18. The colour table starts
    // with an empty entry, which makes red 1 and blue 2, and \cf0 goes back to no colour. Position
    // 4 has a double underline, read as an underline; position 13 follows a bold group and must be
    // plain again. Positions 11, 14 and 15 are left to the checks after the loop.
    const Expected expected[] = {
        {0, false, false, false, false, "Arial", 10, none},
        {1, true, false, false, false, "Arial", 10, none},
        {2, false, true, false, false, "Arial", 10, none},
        {3, false, false, true, false, "Arial", 10, none},
        {4, false, false, true, false, "Arial", 10, none},
        {5, false, false, false, true, "Arial", 10, none},
        {6, false, false, false, false, "Courier New", 10, none},
        {7, false, false, false, false, "Arial", 18, none},
        {8, false, false, false, false, "Arial", 10, Qt::red},
        {9, false, false, false, false, "Arial", 10, Qt::blue},
        {10, false, false, false, false, "Arial", 10, none},
        {12, true, false, false, false, "Arial", 10, none},
        {13, false, false, false, false, "Arial", 10, none},
    };
    for (const Expected& e : expected) {
        // Puts the position into the message of a failure, since the checks are the same for each
        // entry.
        SCOPED_TRACE(e.position);
        const QTextCharFormat format = FormatAt(document, e.position);
        EXPECT_EQ(format.fontWeight() >= QFont::Bold, e.bold);
        EXPECT_EQ(format.fontItalic(), e.italic);
        EXPECT_EQ(format.fontUnderline(), e.underline);
        EXPECT_EQ(format.fontStrikeOut(), e.strike);
        // value(0) gives an empty string if no family is set, so a missing font is a failed
        // comparison and not an access outside the list.
        EXPECT_EQ(format.fontFamilies().toStringList().value(0), QString::fromLatin1(e.family));
        EXPECT_EQ(format.fontPointSize(), e.points);
        // A brush without a style still returns a colour, so the style is asked first and an unset
        // foreground becomes the invalid colour of the table.
        EXPECT_EQ(format.foreground().style() != Qt::NoBrush ? format.foreground().color() : QColor(),
                  e.color);
    }
    // \highlight2 takes its colour from the colour table, like \cf2; the letter before it must
    // have no background.
    EXPECT_EQ(FormatAt(document, 11).background().color(), QColor(Qt::blue));
    EXPECT_EQ(FormatAt(document, 10).background().style(), Qt::NoBrush);
    EXPECT_EQ(FormatAt(document, 14).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    // \plain drops the bold of the group and the size; the default font stays.
    const QTextCharFormat plain = FormatAt(document, 15);
    EXPECT_LT(plain.fontWeight(), QFont::Bold);
    // The size must be absent rather than set to some default, so that the document's own font
    // size applies to the text.
    EXPECT_FALSE(plain.hasProperty(QTextFormat::FontPointSize));
    EXPECT_EQ(plain.fontFamilies().toStringList().value(0), "Arial");
}

// Raised and lowered text by half-points, and a character background by its pattern colour.
TEST(RtfReader, RaisedLoweredAndShadedCharacters) {
    // Each change sits in a group of its own, so the state has to return at the closing brace; f
    // checks this for the background.
    QTextDocument document;
    Rtf::ReadDocument(QStringLiteral("{\\rtf1{\\colortbl ;\\red255\\green255\\blue0;}"
                                     "a{\\up6 b}{\\dn4 c}{\\up0 d}{\\chcbpat1 e}f}"),
                      document);
    ASSERT_EQ(document.toPlainText(), "abcdef");
    EXPECT_EQ(FormatAt(document, 1).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(FormatAt(document, 2).verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(FormatAt(document, 3).verticalAlignment(), QTextCharFormat::AlignNormal);
    EXPECT_EQ(FormatAt(document, 4).background().color(), QColor(Qt::yellow));
    EXPECT_EQ(FormatAt(document, 5).background().style(), Qt::NoBrush);
}

// A font's name is in the font's own character set, not the document's.
TEST(RtfReader, FontNamesInTheirCharacterSet) {
    // The byte c0 shows the difference: in the Cyrillic set of \f2 it is U+0410, the first letter
    // of the expected name, while the document's code page 1252 would make it an accented Latin A.
    // The name in \f1 uses two bytes for each character, so four bytes give two.
    QTextDocument document;
    Rtf::ReadDocument(QStringLiteral("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}"
                                     "{\\f1\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}"
                                     "{\\f2\\fnil\\fcharset204 \\'c0\\'f0\\'e8\\'e0\\'eb;}}"
                                     "\\f1 a\\f2 b}"),
                      document);
    EXPECT_EQ(FormatAt(document, 0).fontFamilies().toStringList().value(0), QStringLiteral("\u5B8B\u4F53"));
    EXPECT_EQ(FormatAt(document, 1).fontFamilies().toStringList().value(0),
              QStringLiteral("\u0410\u0440\u0438\u0430\u043B"));
}

// Tab stops of each kind belong to their paragraph (\pard ends them); \deftab spaces the others.
TEST(RtfReader, TabStops) {
    // A kind such as \tqr applies to the \tx after it, and a \tx without one is a left tab, so the
    // order of the words in the sample matters.
    QTextDocument document;
    Rtf::ReadDocument(
        QStringLiteral("{\\rtf1\\deftab720\\pard\\tx1440\\tqr\\tx2880\\tqc\\tx4320\\tqdec\\tx5760"
                       " a\\tab b\\par\\pard c\\par}"),
        document);
    // 15 twips make one pixel at 96 pixels per inch, so 720 twips are 48 pixels.
    EXPECT_DOUBLE_EQ(document.defaultTextOption().tabStopDistance(), 48);
    const QList<QTextOption::Tab> tabs = Block(document, 0).blockFormat().tabPositions();
    // The entries are indexed below, so a wrong count must end the test first.
    ASSERT_EQ(tabs.size(), 4);
    EXPECT_EQ(tabs[0], QTextOption::Tab(96, QTextOption::LeftTab));
    EXPECT_EQ(tabs[1], QTextOption::Tab(192, QTextOption::RightTab));
    EXPECT_EQ(tabs[2], QTextOption::Tab(288, QTextOption::CenterTab));
    // Comparing whole tabs would also compare the delimiter character, so only the kind is checked
    // here.
    EXPECT_EQ(tabs[3].type, QTextOption::DelimiterTab);
    // The second paragraph comes after \pard and so has no stops, though the default distance
    // still applies to it.
    EXPECT_TRUE(Block(document, 1).blockFormat().tabPositions().isEmpty());
}

// Encodes the image in memory and gives two hexadecimal digits for each byte, the form in which a
// \pict group holds its data. The format is a name known to Qt's image writers, such as PNG.
QString HexOfPicture(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return QString::fromLatin1(bytes.toHex());
}

// PNG and JPEG pictures are images of the document at their goal size (twips, scaled); a
// word processor's picture for older readers and other kinds show nothing.
TEST(RtfReader, PicturesBecomeImages) {
    // A picture of 4 by 2 pixels is far from its goal size, so the size shown cannot be confused
    // with the size stored.
    QImage red(4, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString rtf =
        QStringLiteral("{\\rtf1 a{\\*\\shppict{\\pict\\pngblip\\picw4\\pich2\\picwgoal1440\\pichgoal720 ") +
        HexOfPicture(red, "PNG") +
        QStringLiteral(
            "}}{\\nonshppict{\\pict\\wmetafile8 0100}}b{\\pict\\jpegblip\\picscalex50\\picscaley50 ") +
        HexOfPicture(red, "JPEG") + QStringLiteral("}c{\\pict\\emfblip 0102}d}");
    QTextDocument document;
    Rtf::ReadDocument(rtf, document);
    // Exactly two image characters are expected: the PNG inside \shppict and the JPEG. The
    // metafile in \nonshppict and the \emfblip picture leave neither an image nor stray digits in
    // the text.
    ASSERT_EQ(document.toPlainText(), QStringLiteral("a\uFFFCb\uFFFCcd"));
    const QTextImageFormat png = FormatAt(document, 1).toImageFormat();
    ASSERT_TRUE(png.isValid());
    // The goal of 1440 by 720 twips gives 96 by 48 pixels, whatever the 4 by 2 pixels of the data.
    EXPECT_DOUBLE_EQ(png.width(), 96);
    EXPECT_DOUBLE_EQ(png.height(), 48);
    const QImage shown = document.resource(QTextDocument::ImageResource, QUrl(png.name())).value<QImage>();
    // The goal size belongs to the format alone; the stored image keeps its own pixels, so nothing
    // is resampled on reading.
    EXPECT_EQ(shown.size(), QSize(4, 2));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::red));
    const QTextImageFormat jpeg = FormatAt(document, 3).toImageFormat();
    ASSERT_TRUE(jpeg.isValid());
    // This picture names no size, so its own width of 4 pixels is taken and the scale of 50
    // percent makes it 2.
    EXPECT_DOUBLE_EQ(jpeg.width(), 2);
}

// Rows of cells with paragraphs of their own, the widths of the cells' edges, and the text
// before and after the table in paragraphs outside it.
TEST(RtfReader, TablesAreTables) {
    QTextDocument document;
    Rtf::ReadDocument(
        QStringLiteral("{\\rtf1 x\\par\\trowd\\cellx1440\\cellx4320\\intbl a\\cell b\\par b2\\cell\\row"
                       "\\trowd\\cellx1440\\cellx4320\\intbl c\\cell{\\b d}\\cell\\row\\pard after}"),
        document);
    // Block 0 is the paragraph x, so block 1 is the first cell.
    QTextCursor cursor(Block(document, 1));
    QTextTable* table = cursor.currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    // Selects the whole content of a cell. Paragraphs inside it are joined by U+2029, which is how
    // the cell with b and b2 shows that it kept both.
    const auto cellText = [&](int row, int column) {
        const QTextTableCell cell = table->cellAt(row, column);
        QTextCursor c = cell.firstCursorPosition();
        c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return c.selectedText();
    };
    EXPECT_EQ(cellText(0, 0), "a");
    EXPECT_EQ(cellText(0, 1), QStringLiteral("b\u2029b2"));
    EXPECT_EQ(cellText(1, 0), "c");
    EXPECT_EQ(cellText(1, 1), "d");
    EXPECT_GE(FormatAt(document, int(document.toPlainText().indexOf(u'd'))).fontWeight(), QFont::Bold);
    // \cellx gives the right edge of a cell, not its width. The first column is 1440 twips, 96
    // pixels; the second runs from 1440 to 4320, which is 2880 twips or 192 pixels.
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    EXPECT_DOUBLE_EQ(widths[0].rawValue(), 96);
    EXPECT_DOUBLE_EQ(widths[1].rawValue(), 192);
    EXPECT_EQ(Block(document, 0).text(), "x");
    EXPECT_EQ(document.lastBlock().text(), "after");
    // The text after the table must stand outside it, and not merely after the last cell.
    EXPECT_EQ(QTextCursor(document.lastBlock()).currentTable(), nullptr);

    // An empty cell keeps the formatting of its mark, as an empty paragraph does.
    QTextDocument empty;
    Rtf::ReadDocument(QStringLiteral("{\\rtf1\\trowd\\cellx1000\\intbl\\fs40\\sub\\cell\\row\\pard b}"),
                      empty);
    // The table opens the document, so block 0 is the empty paragraph before it and the cell is
    // block 1.
    QTextTable* one = QTextCursor(Block(empty, 1)).currentTable();
    ASSERT_NE(one, nullptr);
    // There is no character to ask for its format, so the format of the empty block is read. \fs40
    // is 20 points.
    const QTextBlock cell = empty.findBlock(one->cellAt(0, 0).firstPosition());
    EXPECT_EQ(cell.charFormat().fontPointSize(), 20);
    EXPECT_EQ(cell.charFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);
}

// Paragraph and character styles of the style sheet format what names them; what follows the
// style's number still changes it.
TEST(RtfReader, StylesFromTheStyleSheet) {
    // The style heading 1 is centred, bold and 16 points (\fs32); the character style adds italic
    // and red to whatever is in force.
    QTextDocument document;
    Rtf::ReadDocument(
        QStringLiteral("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}{\\stylesheet{\\ql\\fs20 Normal;}"
                       "{\\s1\\qc\\b\\fs32\\sbasedon0 heading 1;}{\\*\\cs10\\additive\\i\\cf1 Emphasis;}}"
                       "\\pard\\plain\\s1 Title\\par\\pard\\plain\\s1\\b0 Light\\par"
                       "\\pard\\plain Body {\\cs10 emph} end\\par}"),
        document);
    // Fixes the positions used below: Title starts at 0 and Light at 6.
    ASSERT_EQ(document.toPlainText(), "Title\nLight\nBody emph end");
    EXPECT_EQ(Block(document, 0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_GE(FormatAt(document, 0).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(document, 0).fontPointSize(), 16);
    // The style sets bold and \b0 comes after it, so the later word wins, while the size from the
    // style stays.
    EXPECT_LT(FormatAt(document, 6).fontWeight(), QFont::Bold) << "\\b0 after the style";
    EXPECT_EQ(FormatAt(document, 6).fontPointSize(), 16);
    const int emph = int(document.toPlainText().indexOf(u"emph"));
    EXPECT_TRUE(FormatAt(document, emph).fontItalic());
    EXPECT_EQ(FormatAt(document, emph).foreground().color(), QColor(Qt::red));
    // Two before emph is the last letter of Body, the character before that being a space; the
    // style must not reach back beyond its group.
    EXPECT_FALSE(FormatAt(document, emph - 2).fontItalic());
    // \pard ends the centring that came with the paragraph style.
    EXPECT_NE(Block(document, 2).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

// Each paragraph is a single letter, so the list of letters below also gives the block numbers: c
// is 0 and l is 8.
TEST(RtfReader, ParagraphFormats) {
    QTextDocument document;
    Rtf::ReadDocument(
        QStringLiteral("{\\rtf1\\pard\\qc c\\par\\pard\\qr r\\par\\pard\\qj j\\par"
                       "\\pard\\li720\\fi-360\\ri360 i\\par\\pard\\sb240\\sa120\\sl360\\slmult1 s\\par"
                       "\\pard\\sl-300\\slmult0 x\\par\\pard\\qc k\\par m\\par\\pard l\\par}"),
        document);
    // A paragraph lost or added would shift the numbers of the blocks, so this has to hold before
    // the formats are read.
    ASSERT_EQ(BlockTexts(document), QStringList({"c", "r", "j", "i", "s", "x", "k", "m", "l"}));
    // The mask leaves out vertical flags, which may be combined with the horizontal ones in the
    // same value.
    EXPECT_EQ(Block(document, 0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(Block(document, 1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(Block(document, 2).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    // Twips at 96 pixels per inch: 720 twips are half an inch.
    const QTextBlockFormat indented = Block(document, 3).blockFormat();
    EXPECT_DOUBLE_EQ(indented.leftMargin(), 48);
    // A negative first-line indent is a hanging one: -360 twips are -24 pixels, measured from the
    // left margin.
    EXPECT_DOUBLE_EQ(indented.textIndent(), -24);
    EXPECT_DOUBLE_EQ(indented.rightMargin(), 24);
    const QTextBlockFormat spaced = Block(document, 4).blockFormat();
    // 240 and 120 twips are 16 and 8 pixels.
    EXPECT_DOUBLE_EQ(spaced.topMargin(), 16);
    EXPECT_DOUBLE_EQ(spaced.bottomMargin(), 8);
    // With \slmult1 the value counts in 240ths of a line, so 360 is one and a half lines, or 150
    // percent.
    EXPECT_EQ(spaced.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_DOUBLE_EQ(spaced.lineHeight(), 150);
    // A negative \sl asks for an exact height: 300 twips are 20 pixels, and the sign is not part
    // of the height.
    EXPECT_EQ(Block(document, 5).blockFormat().lineHeightType(), QTextBlockFormat::FixedHeight);
    EXPECT_DOUBLE_EQ(Block(document, 5).blockFormat().lineHeight(), 20);
    // Without \pard the next paragraph keeps the properties.
    EXPECT_EQ(Block(document, 7).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The centring of k and m ends at \pard, so l is left aligned and has no margin of its own.
    EXPECT_EQ(Block(document, 8).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(Block(document, 8).blockFormat().leftMargin(), 0);
}

// The number (or bullet) of each paragraph as shown, and which paragraphs share a list.
struct ListView {
    QStringList numbers;
    QList<int> listOf;
};

// Turns the lists into plain values that a test can compare. Lists are told apart as objects and
// numbered in the order they first appear, so two paragraphs have the same entry in listOf only if
// they are in the same list. A paragraph outside any list gets an empty number and -1, which keeps
// both result lists as long as the document has blocks.
ListView Lists(const QTextDocument& document) {
    ListView view;
    QList<QTextList*> lists;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextList* list = block.textList();
        if (!list) {
            view.numbers << QString();
            view.listOf << -1;
            continue;
        }
        // A list met before keeps its index even when other lists came in between.
        if (!lists.contains(list))
            lists << list;
        const QTextListFormat::Style style = list->format().style();
        // A disc is written as a star so that the expected values can tell a bullet from a number;
        // the other styles show the text the document itself would give.
        view.numbers << (style == QTextListFormat::ListDisc ? QStringLiteral("*") : list->itemText(block));
        view.listOf << int(lists.indexOf(list));
    }
    return view;
}

TEST(RtfReader, ParagraphNumberingBullets) {
    QTextDocument document;
    // One list level takes 24 pixels here, equal to 360 twips, so the margins checked below can be
    // worked out.
    document.setIndentWidth(24);
    Rtf::ReadDocument(
        QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Calibri;}{\\f1\\fcharset2 Symbol;}}"
                       "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
                       "\\fi-360\\li720 one\\par{\\pntext\\f1\\'B7\\tab}two\\par\\pard three\\par}"),
        document);
    ASSERT_EQ(BlockTexts(document), QStringList({"one", "two", "three"}));
    const ListView view = Lists(document);
    // The second paragraph has no \pn group of its own. It stays in the list because no \pard came
    // before it; the third has one and leaves the list.
    EXPECT_EQ(view.numbers, QStringList({"*", "*", ""}));
    EXPECT_EQ(view.listOf, QList<int>({0, 0, -1}));
    // The bullet stands at the first-line indent, the text at the left indent.
    EXPECT_DOUBLE_EQ(Block(document, 0).blockFormat().leftMargin(), 24);
    // The left indent of 720 twips is 48 pixels, of which the list level supplies 24 and the
    // margin the other 24. The hanging -360 is thus already in the level and must not be applied
    // again as a first-line indent.
    EXPECT_DOUBLE_EQ(Block(document, 0).blockFormat().textIndent(), 0);
}

// The start number decides whether a paragraph goes on in the old list. After a and b the next
// number is 3, so d with \pnstart3 joins them in spite of c standing between; e starts at 1 again
// and opens a new list. f and g change the kind of number and its surrounding text, and each opens
// a list too.
TEST(RtfReader, ParagraphNumberingRunsOnAndRestarts) {
    QTextDocument document;
    Rtf::ReadDocument(
        QStringLiteral("{\\rtf1\\pard{\\pntext "
                       "1.\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta.}}\\fi-360\\li720 a\\par"
                       "{\\pntext 2.\\tab}b\\par\\pard c\\par"
                       "\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart3{\\pntxta.}}\\fi-360\\li720 d\\par"
                       "\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta.}}\\fi-360\\li720 e\\par"
                       "\\pard{\\*\\pn\\pnlvlbody\\pnlcltr\\pnstart1{\\pntxta)}}f\\par"
                       "\\pard{\\*\\pn\\pnlvlbody\\pnucrm\\pnstart1{\\pntxtb(}{\\pntxta)}}g\\par}"),
        document);
    const ListView view = Lists(document);
    EXPECT_EQ(view.numbers, QStringList({"1.", "2.", "", "3.", "1.", "a)", "(I)"}));
    EXPECT_EQ(view.listOf, QList<int>({0, 0, -1, 0, 1, 2, 3}));
}

// Paragraphs name an override by \ls, and the override names a list by its id: \ls1 leads to list
// 100 and \ls2 to list 200. The \listtext groups hold numbers made for other readers and are not
// shown.
TEST(RtfReader, ListTable) {
    QTextDocument document;
    Rtf::ReadDocument(
        QStringLiteral(
            "{\\rtf1{\\*\\listtable"
            "{\\list\\listtemplateid1{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}"
            "{\\levelnumbers\\'01;}\\fi-360\\li720}{\\listlevel\\levelnfc4{\\leveltext\\'02\\'01);}"
            "{\\levelnumbers\\'01;}}\\listid100}"
            "{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}}\\listid200}}"
            "{\\*\\listoverridetable{\\listoverride\\listid100\\listoverridecount0\\ls1}"
            "{\\listoverride\\listid200\\listoverridecount0\\ls2}}"
            "\\pard\\ls1\\fi-360\\li720{\\listtext 1.\\tab}first\\par"
            "\\pard\\ls1\\ilvl1\\fi-360\\li1440{\\listtext a)\\tab}sub\\par"
            "\\pard\\ls2{\\listtext \\'95\\tab}dot\\par"
            "\\pard\\ls1\\fi-360\\li720{\\listtext 2.\\tab}second\\par"
            "\\pard\\ls7 undefined\\par\\pard plain\\par}"),
        document);
    // The generated numbers in the \listtext groups must not appear in these texts.
    ASSERT_EQ(BlockTexts(document), QStringList({"first", "sub", "dot", "second", "undefined", "plain"}));
    const ListView view = Lists(document);
    EXPECT_EQ(view.numbers, QStringList({"1.", "a)", "*", "2.", "1.", ""}));
    // Each level is a list of its own in the document, so sub is in list 1 while first and second
    // share list 0, even with two other lists between them. \ls7 has no override, and its
    // paragraph still becomes a numbered item in a list by itself.
    EXPECT_EQ(view.listOf, QList<int>({0, 1, 2, 0, 3, -1}));
}

// A nested level shows the numbers of the levels above it and starts again under each new
// item of its parent; a tab in a level text leaves the period before it.
TEST(RtfReader, CompositeNumbersRestartUnderEachParent) {
    // The bytes \'00, \'01 and \'02 in a level text stand for the numbers of those levels.
    // \'04\'00.\'01. is therefore four characters and gives 1.1. for the first nested item. The
    // third level uses levels 0 and 2 only, so under 2.1. its letter shows as (2.a).
    QTextDocument document;
    Rtf::ReadDocument(
        QStringLiteral(
            "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'03\\'00.\\'09;}}"
            "{\\listlevel\\levelnfc0{\\leveltext\\'04\\'00.\\'01.;}}"
            "{\\listlevel\\levelnfc4{\\leveltext\\'05(\\'00.\\'02);}}\\listid5}}"
            "{\\*\\listoverridetable{\\listoverride\\listid5\\ls1}}"
            "\\pard\\ls1\\ilvl0 one\\par\\pard\\ls1\\ilvl1 one one\\par\\pard\\ls1\\ilvl1 one two\\par"
            "\\pard\\ls1\\ilvl0 two\\par\\pard\\ls1\\ilvl1 two one\\par\\pard\\ls1\\ilvl2 letter\\par}"),
        document);
    QStringList numbers;
    // Collects the numbers as the document shows them, leaving out paragraphs that are in no list.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.textList())
            numbers << block.textList()->itemText(block);
    // After 2. the nested count starts again at 2.1.; going on with 2.3. would mean that the two
    // nested runs shared one count.
    EXPECT_EQ(numbers, (QStringList{"1.", "1.1.", "1.2.", "2.", "2.1.", "(2.a)"}));
}

// However wide the hanging indent, a list item's text starts at its left indent on every line.
TEST(RtfReader, HangingIndentsOfListItems) {
    // One hanging indent equal to a list level, one twice and one four times as wide. The text's
    // edge is the same for all of them.
    for (const int hanging : {360, 720, 1440}) {
        SCOPED_TRACE(hanging);
        QTextDocument document;
        // As the editor has it: one numbering tab of 360 twips.
        document.setIndentWidth(24);
        Rtf::ReadDocument(
            QStringLiteral("{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}"
                           "\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
                           "\\pard\\ls1\\fi-%1\\li2160 item\\par}")
                .arg(hanging),
            document);
        const QTextBlock item = Block(document, 0);
        // The list is used to work out the edge, so a paragraph without one must stop the test.
        ASSERT_NE(item.textList(), nullptr);
        // The distance from the page edge to the text has two parts, the margin of the block and
        // the levels of its list, and their sum is what counts.
        const qreal start =
            item.blockFormat().leftMargin() + item.textList()->format().indent() * document.indentWidth();
        // \li2160 is 144 pixels, so with one level of 24 the margin has to supply 120.
        EXPECT_NEAR(start, 144, 0.01) << "the text's left edge";
        EXPECT_EQ(item.blockFormat().textIndent(), 0) << "the first line's as well";
    }
}

// A list's first number, of either form, is kept with the list (the document shows every list
// from 1), and the old form's items after it still join it.
TEST(RtfReader, ListsKeepTheirFirstNumber) {
    // The new form gives the start in the list table as \levelstartat, and both paragraphs take it
    // from there.
    QTextDocument levels;
    Rtf::ReadDocument(
        QStringLiteral("{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0\\levelstartat5"
                       "{\\leveltext\\'02\\'00.;}}\\listid1}}{\\*\\listoverridetable{\\listoverride"
                       "\\listid1\\ls1}}\\pard\\ls1 five\\par\\pard\\ls1 six\\par}"),
        levels);
    ASSERT_NE(Block(levels, 0).textList(), nullptr);
    // Qt's decimal list counts from 1 here, so the 5 is kept as a property of the list format,
    // where it can be read back.
    EXPECT_EQ(Block(levels, 0).textList()->format().intProperty(Rtf::ListStartProperty), 5);
    EXPECT_EQ(Block(levels, 1).textList(), Block(levels, 0).textList());

    // In the old form each paragraph states its own number. The second says 4, which is the next
    // one after a list that begins at 3 and has one item, so it must not open a new list;
    // comparing it with the shown number 2 would.
    QTextDocument old;
    Rtf::ReadDocument(QStringLiteral("{\\rtf1{\\*\\pn\\pnlvlbody\\pndec\\pnstart3{\\pntxta .}}three\\par"
                                     "{\\*\\pn\\pnlvlbody\\pndec\\pnstart4{\\pntxta .}}four\\par}"),
                      old);
    ASSERT_NE(Block(old, 0).textList(), nullptr);
    EXPECT_EQ(Block(old, 0).textList()->format().intProperty(Rtf::ListStartProperty), 3);
    EXPECT_EQ(Block(old, 1).textList(), Block(old, 0).textList());
}

// Every item of a nested level stands where its indent says, the first and the ones after it.
TEST(RtfReader, ItemsOfANestedLevelKeepTheirIndent) {
    // There is no list table here, so the level comes from \ilvl1 alone and the indent from \li.
    QTextDocument document;
    document.setIndentWidth(24);
    Rtf::ReadDocument(
        QStringLiteral("{\\rtf1\\pard\\ls1\\ilvl1\\li1200 a\\par\\pard\\ls1\\ilvl1\\li1200 b\\par}"),
        document);
    ASSERT_NE(Block(document, 0).textList(), nullptr);
    // The second item joins the list made for the first, and both must still come out with the
    // same margin.
    EXPECT_EQ(Block(document, 1).textList(), Block(document, 0).textList());
    EXPECT_EQ(Block(document, 0).blockFormat().leftMargin(), Block(document, 1).blockFormat().leftMargin());
    // 1200 twips are 80 pixels. The second level takes two steps of 24, so the margin must be the
    // remaining 32.
    EXPECT_NEAR(Block(document, 0).blockFormat().leftMargin() + 2 * 24, 80, 0.01);
}

// The target is the quoted or bare address, and a \l switch adds its bookmark after a number sign:
// file.doc with top gives file.doc#top, and top alone gives #top. The argument of \o is a tip and
// must not be taken for the address. A field of another kind still shows its result but carries no
// link.
TEST(RtfReader, HyperlinkFieldsBecomeLinks) {
    // instruction is the field's code as it stands in the rich text, where a backslash of the
    // field itself is written twice. An empty target means that no link is expected.
    struct Case {
        QString instruction;
        QString target;
    };
    const Case cases[] = {
        {QStringLiteral("HYPERLINK \"https://example.com/a?b=1\""),
         QStringLiteral("https://example.com/a?b=1")},
        {QStringLiteral(" HYPERLINK  \"file.doc\" \\\\l \"top\" "), QStringLiteral("file.doc#top")},
        {QStringLiteral("HYPERLINK \\\\l \"top\""), QStringLiteral("#top")},
        {QStringLiteral("HYPERLINK \\\\o \"tip\" \"http://a.b\""), QStringLiteral("http://a.b")},
        {QStringLiteral("hyperlink http://unquoted.example"), QStringLiteral("http://unquoted.example")},
        {QStringLiteral("PAGE"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instruction.toStdString());
        QTextDocument document;
        const QString rtf = QStringLiteral("{\\rtf1 x{\\field{\\*\\fldinst{") + c.instruction +
                            QStringLiteral("}}{\\fldrslt{\\ul Link}}} y}");
        Rtf::ReadDocument(rtf, document);
        // Sets the positions for the checks: x is 0, Link runs from 1 to 4, and the space after it
        // is 5.
        ASSERT_EQ(document.toPlainText(), "xLink y");
        EXPECT_EQ(FormatAt(document, 0).anchorHref(), QString());
        EXPECT_EQ(FormatAt(document, 1).anchorHref(), c.target);
        // First and last letter are both tested, and the characters on either side must have no
        // target, so the link covers just the result of the field.
        EXPECT_EQ(FormatAt(document, 4).anchorHref(), c.target);
        EXPECT_EQ(FormatAt(document, 5).anchorHref(), QString());
        // The formatting inside the result is kept beside the link, and for the field without a
        // link as well.
        EXPECT_TRUE(FormatAt(document, 1).fontUnderline());
    }
}

}  // namespace
