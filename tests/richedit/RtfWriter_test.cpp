/*
 * Checks the RTF writer in two ways: against exact expected text, and by round trips through the
 * reader. The exact tests build a small document and compare the string from Rtf::WriteDocument
 * with a literal. The parameterised round trip builds a document with a cursor, writes it, reads
 * the text into a second document, then compares both the documents and a second writing. The last
 * two tests start from RTF text instead, so their reference is what the first reading made of it.
 * In these round trips both documents go through Prepare before use, which gives them the same
 * default font and indent width.
 */
#include "richedit/RtfReader.h"
#include "CaseName.h"
#include "richedit/RtfWriter.h"
#include "platform/core/AnsiCodePage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A document as the editor keeps one: its font in points, lists one numbering tab (360 twips)
// in.
void Prepare(QTextDocument& document) {
    // RTF counts font sizes in half points, so the 8 points set here appear as \fs16 in the
    // expected strings of the exact tests. Changing the family or size means changing those
    // strings too.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    document.setDefaultFont(font);
    // Qt measures this in pixels, and at 96 dots per inch a pixel is 15 twips: 24 * 15 = 360.
    document.setIndentWidth(24);
}

// Gives one string per block in document order, including the blocks inside table cells. Comparing
// two such lists shows a lost, added or split paragraph as well as changed text. An empty document
// still has one block, so it yields one empty string, not an empty list.
QStringList BlockTexts(const QTextDocument& document) {
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}

// Writes the text as one run with no character format of its own, so the document's default font
// decides the size written. U+2028 stays inside its block, which keeps a line break case within a
// single paragraph.
QString WriteText(const QString& text) {
    QTextDocument document;
    Prepare(document);
    QTextCursor(&document).insertText(text);
    return Rtf::WriteDocument(document);
}

// Three runs and a second paragraph show that the writer emits differences, not full formats:
// going from bold to red writes \b0 along with the new size and colour, and the next paragraph
// writes \fs16\cf0 to undo them.
TEST(RtfWriter, WritesHeaderTablesAndParagraphs) {
    QTextDocument document;
    Prepare(document);
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("Plain "));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("bold"), bold);
    QTextCharFormat red;
    red.setForeground(QColor(255, 0, 0));
    red.setFontPointSize(12);
    cursor.insertText(QStringLiteral(" red"), red);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // The empty character format keeps the red 12 point format of the previous run from carrying
    // over into the new paragraph.
    cursor.insertBlock(centred, QTextCharFormat());
    cursor.insertText(QStringLiteral("centre"));
    // Points to watch in the literal: the colour table opens with an empty entry for the automatic
    // colour, so red has index 1, and 12 points become \fs24. The two spaces before "red" both
    // matter, as the first ends the control word \cf1 and the second is the text's own.
    EXPECT_EQ(Rtf::WriteDocument(document).toStdString(),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 DejaVu Sans;}}"
              "{\\colortbl ;\\red255\\green0\\blue0;}"
              "\\pard\\f0\\fs16 Plain \\b bold\\fs24\\b0\\cf1  red\\par"
              "\\pard\\qc\\fs16\\cf0 centre\\par}");
}

// One input and the RTF expected for its characters alone, without the header, the font size word
// before it or the \par after it.
struct EscapeCase {
    QString text;
    QString rtf;
};

// Sizes relative to the text around them, as pasted HTML gives them, are written as drawn.
TEST(RtfWriter, RelativeFontSizesAreWrittenAsDrawn) {
    QTextDocument document;
    Prepare(document);
    QFont font = document.defaultFont();
    font.setPointSize(10);
    document.setDefaultFont(font);
    document.setHtml(QStringLiteral("<p>a<big>b</big><small>c</small><font size=\"+2\">d</font></p>"));
    QTextDocument read;
    Rtf::ReadDocument(Rtf::WriteDocument(document), read);
    // The positions used by pointsAt mean something only if the text is exactly these four
    // characters, so a mismatch ends the test here.
    ASSERT_EQ(read.toPlainText(), "abcd");
    // A cursor reports the format of the character before it, hence the step of one past the
    // character asked about. The size comes back as 0 where the format sets none, so these checks
    // also require the reader to store an explicit size.
    const auto pointsAt = [&](int position) {
        QTextCursor cursor(&read);
        cursor.setPosition(position + 1);
        return cursor.charFormat().fontPointSize();
    };
    // From the base of 10 points, "big" is drawn at 12. The tolerances accept 8 to 9 points for
    // "small" and 14 to 15 for "+2".
    EXPECT_EQ(pointsAt(0), 10);
    EXPECT_EQ(pointsAt(1), 12);
    EXPECT_NEAR(pointsAt(2), 8.5, 0.5);
    EXPECT_NEAR(pointsAt(3), 14.5, 0.5);
}

TEST(RtfWriter, EscapesWhatIsNotPlainAscii) {
    const EscapeCase cases[] = {
        {QStringLiteral("a\\b{c}"), QStringLiteral("a\\\\b\\{c\\}")},
        {QStringLiteral("café €"), QStringLiteral("caf\\'e9 \\'80")},
        {QStringLiteral("Жx"), QStringLiteral("\\u1046?x")},
        {QStringLiteral("😀"), QStringLiteral("\\u-10179?\\u-8704?")},
        {QStringLiteral("a\tb"), QStringLiteral("a\\tab b")},
        {QStringLiteral("a\u2028b"), QStringLiteral("a\\line b")},
        {QStringLiteral("a\u00A0b\u00ADc\u2011d"), QStringLiteral("a\\~b\\-c\\_d")},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString rtf = WriteText(c.text);
        const QString body =
            (c.rtf.startsWith(u'\\') ? QStringLiteral("\\fs16") : QStringLiteral("\\fs16 ")) + c.rtf;
        EXPECT_TRUE(rtf.endsWith(body + QStringLiteral("\\par}"))) << rtf.toStdString();
        // The whole output, header included, must be printable seven-bit characters. This rules
        // out line breaks too, so a writer that wrapped its lines would fail here.
        for (QChar ch : rtf)
            EXPECT_TRUE(ch.unicode() >= 0x20 && ch.unicode() < 0x7F) << rtf.toStdString();
    }
}

// Documents made the ways the editor makes them.
struct DocumentCase {
    // Labels the case in test output. GoogleTest requires parameter names to be unique and made of
    // letters, digits and underscores.
    const char* name;
    // Receives a cursor at the start of an empty, prepared document and may move it; the document
    // itself is reached through the cursor.
    std::function<void(QTextCursor&)> build;
};

// Builds a format inside an argument list. It starts empty, so a run inserted with it has just the
// properties set here and takes nothing from the run before it.
QTextCharFormat Chars(std::function<void(QTextCharFormat&)> set) {
    QTextCharFormat format;
    set(format);
    return format;
}

// Appends a list after the cursor's block and leaves the cursor at the end of the last item, where
// callers can fetch the list with currentList(). A block is inserted first, so text already
// present stays out of the list. With items at 0 there would still be one empty item, because
// createList takes in the current block.
void AddList(QTextCursor& cursor, QTextListFormat::Style style, const QString& suffix, int items) {
    QTextListFormat format;
    format.setStyle(style);
    format.setIndent(1);
    format.setNumberSuffix(suffix);
    QTextBlockFormat indented;
    // 13.333333 pixels at 15 twips each come to 200 twips, so the margin survives rounding to
    // whole twips within the tolerance of the round trip.
    indented.setLeftMargin(13.333333);
    cursor.insertBlock(indented);
    QTextList* list = cursor.createList(format);
    for (int i = 0; i < items; ++i) {
        if (i > 0) {
            cursor.insertBlock(indented);
            // The block format passed to insertBlock carries no list membership, so each later
            // item has to be added explicitly; without this it would be an ordinary indented
            // paragraph.
            list->add(cursor.block());
        }
        cursor.insertText(QStringLiteral("item %1").arg(i + 1));
    }
}

// Carries the parameter and nothing else. The parameterised tests run under the prefix
// "Documents/", which keeps them apart from the plain tests that use the same suite name.
class RtfRoundTrip : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(RtfRoundTrip, ReadsBackToTheSameDocument) {
    QTextDocument original;
    Prepare(original);
    QTextCursor cursor(&original);
    GetParam().build(cursor);
    const QString written = Rtf::WriteDocument(original);
    QTextDocument read;
    Prepare(read);
    Rtf::ReadDocument(written, read);
    EXPECT_EQ(BlockTexts(read), BlockTexts(original));
    // Equal text on the second writing covers whatever the writer expresses, such as colours and
    // spacing. It can't show a property missing from both writings, which is why the loops that
    // follow compare the documents directly.
    EXPECT_EQ(Rtf::WriteDocument(read).toStdString(), written.toStdString());
    // Stops at the end of the shorter document. A difference in block count has already been
    // reported by the comparison of block texts.
    for (QTextBlock a = original.begin(), b = read.begin(); a.isValid() && b.isValid();
         a = a.next(), b = b.next()) {
        SCOPED_TRACE(a.text().toStdString());
        // The item text is the number as shown, so this checks the count as well as the style: a
        // list taken up again after a paragraph must go on with "3.", not restart at "1.".
        // Paragraphs outside a list give an empty string.
        EXPECT_EQ(a.textList() ? a.textList()->itemText(a) : QString(),
                  b.textList() ? b.textList()->itemText(b) : QString());
        // Rich text format measures to the twip, a fifteenth of a pixel.
        EXPECT_NEAR(a.blockFormat().leftMargin(), b.blockFormat().leftMargin(), 1.0 / 15);
        EXPECT_NEAR(a.blockFormat().textIndent(), b.blockFormat().textIndent(), 1.0 / 15);
        EXPECT_EQ(a.blockFormat().tabPositions().size(), b.blockFormat().tabPositions().size());
        EXPECT_EQ(a.textList() ? a.textList()->format().style() : QTextListFormat::ListStyleUndefined,
                  b.textList() ? b.textList()->format().style() : QTextListFormat::ListStyleUndefined);
        EXPECT_EQ(a.textList() ? a.textList()->format().indent() : 0,
                  b.textList() ? b.textList()->format().indent() : 0);
    }
    // Belongs to the document rather than to a block, so it is compared once. Exact equality holds
    // for distances that are whole twips, such as 48 pixels, which are 720.
    EXPECT_EQ(read.defaultTextOption().tabStopDistance(), original.defaultTextOption().tabStopDistance());
    // Tables keep their cells and widths.
    for (QTextBlock a = original.begin(), b = read.begin(); a.isValid() && b.isValid();
         a = a.next(), b = b.next()) {
        const QTextTable* mine = QTextCursor(a).currentTable();
        const QTextTable* theirs = QTextCursor(b).currentTable();
        // Must stop the test on a mismatch, since the lines after the null check use both
        // pointers. A block outside a table has none on either side and is skipped.
        ASSERT_EQ(mine != nullptr, theirs != nullptr) << a.text().toStdString();
        if (!mine)
            continue;
        // Each position is looked up in its own document's table. A cell with several paragraphs
        // is checked once for each of them.
        EXPECT_EQ(mine->cellAt(a.position()).row(), theirs->cellAt(b.position()).row());
        EXPECT_EQ(mine->cellAt(a.position()).column(), theirs->cellAt(b.position()).column());
        EXPECT_EQ(mine->format().columnWidthConstraints(), theirs->format().columnWidthConstraints());
    }
    // Pictures keep their pixels and their shown size.
    for (QTextBlock a = original.begin(), b = read.begin(); a.isValid() && b.isValid();
         a = a.next(), b = b.next())
        for (auto i = a.begin(), j = b.begin(); !i.atEnd() && !j.atEnd(); ++i, ++j) {
            // A picture is a single character whose format is an image format; for ordinary text
            // the conversion gives an invalid one. The assertion makes sure that both fragments
            // are pictures, or neither is, before sizes and pixels are compared.
            const QTextImageFormat mine = i.fragment().charFormat().toImageFormat();
            const QTextImageFormat theirs = j.fragment().charFormat().toImageFormat();
            ASSERT_EQ(mine.isValid(), theirs.isValid());
            if (!mine.isValid())
                continue;
            EXPECT_NEAR(mine.width(), theirs.width(), 1.0 / 15);
            EXPECT_NEAR(mine.height(), theirs.height(), 1.0 / 15);
            // The names are not compared, because the reader may store a picture under another
            // name. Each document resolves its own name to an image and the images are compared.
            EXPECT_EQ(original.resource(QTextDocument::ImageResource, QUrl(mine.name())).value<QImage>(),
                      read.resource(QTextDocument::ImageResource, QUrl(theirs.name())).value<QImage>());
        }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, RtfRoundTrip,
    ::testing::Values(
        DocumentCase{"Empty", [](QTextCursor&) {}},
        DocumentCase{"EmptyParagraphsKeepTheirSize",
                     [](QTextCursor& c) {
                         c.insertText(QStringLiteral("a"));
                         // These paragraphs hold no text, so their size exists only in the block's
                         // character format. Both differ from the default 8 points, so a size that
                         // got lost would show in the second writing.
                         c.insertBlock(QTextBlockFormat(), Chars([](auto& f) { f.setFontPointSize(30); }));
                         c.insertBlock(QTextBlockFormat(), Chars([](auto& f) { f.setFontPointSize(5); }));
                     }},
        DocumentCase{
            "CharacterFormats",
            [](QTextCursor& c) {
                c.insertText(QStringLiteral("b"), Chars([](auto& f) { f.setFontWeight(QFont::Bold); }));
                c.insertText(QStringLiteral("i"), Chars([](auto& f) { f.setFontItalic(true); }));
                c.insertText(QStringLiteral("u"), Chars([](auto& f) { f.setFontUnderline(true); }));
                c.insertText(QStringLiteral("s"), Chars([](auto& f) { f.setFontStrikeOut(true); }));
                // Sets four properties at once, and the next run has none of them, so all four
                // must be switched off again together.
                c.insertText(QStringLiteral("all"), Chars([](auto& f) {
                                 f.setFontWeight(QFont::Bold);
                                 f.setFontItalic(true);
                                 f.setFontUnderline(true);
                                 f.setFontStrikeOut(true);
                             }));
                // 27.5 points is 55 half points, an odd count that would be lost if sizes were
                // kept in whole points.
                c.insertText(QStringLiteral("big"), Chars([](auto& f) { f.setFontPointSize(27.5); }));
                c.insertText(QStringLiteral("serif"),
                             Chars([](auto& f) { f.setFontFamilies({QStringLiteral("DejaVu Serif")}); }));
                c.insertText(QStringLiteral("red"),
                             Chars([](auto& f) { f.setForeground(QColor(255, 0, 0)); }));
                c.insertText(QStringLiteral("marked"),
                             Chars([](auto& f) { f.setBackground(QColor(255, 255, 0)); }));
                c.insertText(QStringLiteral("up"), Chars([](auto& f) {
                                 f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
                             }));
                c.insertText(QStringLiteral("down"),
                             Chars([](auto& f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); }));
                c.insertText(QStringLiteral("plain"));
            }},
        DocumentCase{"ParagraphFormats",
                     [](QTextCursor& c) {
                         QTextBlockFormat f;
                         f.setAlignment(Qt::AlignRight);
                         f.setLeftMargin(40);
                         // A negative indent makes a hanging paragraph: with the left margin at 40
                         // the first line starts at 20 and the others at 40.
                         f.setTextIndent(-20);
                         f.setRightMargin(8);
                         f.setTopMargin(6);
                         f.setBottomMargin(12);
                         // The three paragraphs take one line height rule each: a percentage here,
                         // then a fixed height, then a minimum. RTF writes a percentage in 240ths
                         // of a line, so 115 corresponds to 276.
                         f.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
                         c.setBlockFormat(f);
                         c.insertText(QStringLiteral("right"));
                         QTextBlockFormat centred;
                         centred.setAlignment(Qt::AlignHCenter);
                         centred.setLineHeight(30, QTextBlockFormat::FixedHeight);
                         c.insertBlock(centred);
                         c.insertText(QStringLiteral("centre"));
                         QTextBlockFormat justified;
                         justified.setAlignment(Qt::AlignJustify);
                         justified.setLineHeight(20, QTextBlockFormat::MinimumHeight);
                         c.insertBlock(justified);
                         c.insertText(QStringLiteral("justify"));
                     }},
        DocumentCase{"Lists",
                     [](QTextCursor& c) {
                         c.insertText(QStringLiteral("before"));
                         // The lists follow each other with no paragraph between them, so a change
                         // of style or suffix is what marks where a new list begins and numbering
                         // restarts.
                         AddList(c, QTextListFormat::ListDisc, QString(), 2);
                         AddList(c, QTextListFormat::ListDecimal, QStringLiteral("."), 3);
                         AddList(c, QTextListFormat::ListLowerAlpha, QStringLiteral(")"), 2);
                         AddList(c, QTextListFormat::ListUpperAlpha, QStringLiteral(")"), 1);
                         AddList(c, QTextListFormat::ListLowerRoman, QStringLiteral(")"), 4);
                         AddList(c, QTextListFormat::ListUpperRoman, QStringLiteral(")"), 1);
                         c.insertBlock();
                         c.insertText(QStringLiteral("after"));
                     }},
        DocumentCase{"ListResumedAfterAParagraph",
                     [](QTextCursor& c) {
                         AddList(c, QTextListFormat::ListDecimal, QStringLiteral("."), 2);
                         // Fetched while the cursor is still on the last item; the next block gets
                         // a plain format and so lies outside the list.
                         QTextList* list = c.currentList();
                         c.insertBlock(QTextBlockFormat());
                         c.insertText(QStringLiteral("between"));
                         c.insertBlock(QTextBlockFormat());
                         // Joins the same list object again, which makes this item number 3
                         // although a paragraph stands in between.
                         list->add(c.block());
                         c.insertText(QStringLiteral("three"));
                     }},
        DocumentCase{"TabStopsOfEveryKind",
                     [](QTextCursor& c) {
                         // The option is returned by value, so the changed copy has to be set back
                         // on the document to take effect.
                         QTextOption option = c.document()->defaultTextOption();
                         option.setTabStopDistance(48);
                         c.document()->setDefaultTextOption(option);
                         QTextBlockFormat f;
                         // One stop of each kind, all at whole twips: 30, 90, 150 and 210 pixels
                         // are 450, 1350, 2250 and 3150. The second paragraph has no stops of its
                         // own and falls back on the document's distance.
                         f.setTabPositions({QTextOption::Tab(30, QTextOption::LeftTab),
                                            QTextOption::Tab(90, QTextOption::RightTab),
                                            QTextOption::Tab(150, QTextOption::CenterTab),
                                            QTextOption::Tab(210, QTextOption::DelimiterTab, u'.')});
                         c.setBlockFormat(f);
                         c.insertText(QStringLiteral("a\tb\tc\td"));
                         c.insertBlock(QTextBlockFormat());
                         c.insertText(QStringLiteral("default\tstops"));
                     }},
        DocumentCase{"NestedList",
                     [](QTextCursor& c) {
                         AddList(c, QTextListFormat::ListDecimal, QStringLiteral("."), 1);
                         QTextList* outer = c.currentList();
                         QTextListFormat inner;
                         inner.setStyle(QTextListFormat::ListCircle);
                         inner.setIndent(2);
                         inner.setNumberSuffix(QString());
                         // Without a format, insertBlock copies the current one including list
                         // membership. The block therefore starts as an item of the outer list,
                         // and createList then moves it to the inner one. The last block goes the
                         // other way, from inner to outer, and becomes the outer list's second
                         // item.
                         c.insertBlock();
                         c.createList(inner);
                         c.insertText(QStringLiteral("inner"));
                         c.insertBlock();
                         outer->add(c.block());
                         c.insertText(QStringLiteral("outer again"));
                     }},
        DocumentCase{"Picture",
                     [](QTextCursor& c) {
                         // Stored as 3 by 2 pixels but shown at 30 by 20, so mixing up the two
                         // sizes would fail the comparison.
                         QImage image(3, 2, QImage::Format_ARGB32);
                         image.fill(QColor(0, 128, 255));
                         c.document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("own")),
                                                   image);
                         QTextImageFormat format;
                         format.setName(QStringLiteral("own"));
                         format.setWidth(30);
                         format.setHeight(20);
                         c.insertText(QStringLiteral("before "));
                         c.insertImage(format);
                         c.insertText(QStringLiteral(" after"));
                     }},
        DocumentCase{"Table",
                     [](QTextCursor& c) {
                         c.insertText(QStringLiteral("before"));
                         QTextTableFormat format;
                         // 96 and 48 pixels are 1440 and 720 twips, so the widths can be compared
                         // exactly after the round trip.
                         format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 96),
                                                           QTextLength(QTextLength::FixedLength, 48)});
                         QTextTable* table = c.insertTable(2, 2, format);
                         const char* texts[] = {"a", "b", "c", "d"};
                         for (int i = 0; i < 4; ++i) {
                             // Fills row by row: i = 2 gives row 1, column 0, which receives "c".
                             QTextCursor cell = table->cellAt(i / 2, i % 2).firstCursorPosition();
                             cell.insertText(QString::fromLatin1(texts[i]));
                         }
                         QTextCursor second = table->cellAt(0, 1).firstCursorPosition();
                         // The cursor starts in front of "b", so it must pass the text before the
                         // new block is inserted; otherwise the empty paragraph would come first.
                         // The cell then holds two paragraphs, "b" and "b2".
                         second.movePosition(QTextCursor::EndOfBlock);
                         second.insertBlock();
                         second.insertText(QStringLiteral("b2"));
                         // Inserting into cells through other cursors does not bring this one out
                         // of the table. It goes to the last cell and on to the next block, which
                         // is the paragraph after the table.
                         c = table->lastCursorPosition();
                         c.movePosition(QTextCursor::NextBlock);
                         c.insertText(QStringLiteral("after"));
                     }},
        DocumentCase{"Links",
                     [](QTextCursor& c) {
                         c.insertText(QStringLiteral("see "));
                         c.insertText(
                             QStringLiteral("the site"), Chars([](auto& f) {
                                 f.setAnchor(true);
                                 // Quotes delimit the address in a HYPERLINK instruction and a
                                 // backslash starts a control word, so both need escaping to come
                                 // back intact. The next link follows directly and is not
                                 // underlined, so the two must stay separate in target and in
                                 // look.
                                 f.setAnchorHref(QStringLiteral("https://example.com/a?b=\"c\"&d=\\e"));
                                 f.setFontUnderline(true);
                             }));
                         c.insertText(QStringLiteral("mail"), Chars([](auto& f) {
                                          f.setAnchor(true);
                                          f.setAnchorHref(QStringLiteral("mailto:a@b.c"));
                                      }));
                         c.insertText(QStringLiteral(" end"));
                     }},
        DocumentCase{"CharactersOutsideTheCodePage",
                     [](QTextCursor& c) {
                         c.insertText(QStringLiteral("Ελληνικά Кириллица 中文 😀 € \\ { } \t\u2028\u00A0"));
                         c.insertBlock();
                         // These are the five byte values to which Windows-1252 assigns no
                         // character, here as the control characters with the same numbers.
                         c.insertText(QStringLiteral("\u0081\u008D\u008F\u0090\u009D"));
                     }}),
    CaseName());

// The fuzz target's seeds, among them inputs it found faults with, read and round-trip as it
// demands: the text read back is the same and writes the same.
TEST(RtfRoundTrip, TheFuzzSeedsReachAFixedPoint) {
    const QDir seeds(QStringLiteral(QUORVANE_TEST_DATA "/../../fuzz/seeds/rtf_reader_fuzz"));
    const QStringList names = seeds.entryList(QDir::Files);
    // A missing directory yields an empty list, and the loop would then pass without testing
    // anything.
    ASSERT_GE(names.size(), 5);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(seeds.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString rtf = AnsiCodePage::Decode(file.readAll());
        QTextDocument first;
        Prepare(first);
        Rtf::ReadDocument(rtf, first);
        const QString written = Rtf::WriteDocument(first);
        QTextDocument second;
        Prepare(second);
        Rtf::ReadDocument(written, second);
        // The raw text keeps the marks for paragraphs, table boundaries and no-break spaces that
        // toPlainText would convert, so a change in structure shows as well.
        EXPECT_EQ(second.toRawText(), first.toRawText());
        EXPECT_EQ(Rtf::WriteDocument(second), written);
    }
}

// Whatever a reader makes of a text, writing it and reading that again changes nothing.
TEST(RtfRoundTrip, ForeignTextReachesAFixedPoint) {
    const QString samples[] = {
        QStringLiteral(
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}"
            "{\\f1\\fnil\\fcharset2 Symbol;}}{\\*\\generator Riched20 10.0}\\viewkind4\\uc1\r\n"
            "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang9 Hello \\b world\\b0\\par\r\n"
            "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720"
            " one\\par{\\pntext\\f1\\'B7\\tab}two\\par\r\n\\pard\\par}"),
        QStringLiteral("{\\rtf1\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart7{\\pntxta.}}a\\par"
                       "\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta.}}b\\par\\pard c\\par"
                       "\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart2{\\pntxta.}}d\\par}"),
        QStringLiteral("{\\rtf1\\li200\\fi-5000 x\\par\\ls3\\li100 y\\par\\pard\\fs1 z\\fs99999 w}"),
        QStringLiteral(
            "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"a\tb\"}{\\fldrslt x\\line y}}\\u9?\\u8233?}"),
        QStringLiteral("{\\rtf1{\\fonttbl{\\f0  Spaced  Name ;}{\\f1 Sem\\'3bi;}}\\f0 a\\f1 b\\f7 c}"),
        QStringLiteral("{\\rtf1\\sl-99999999\\slmult0 a\\par\\sl1\\slmult1 b\\par\\sb-50\\ri-70 c}"),
        // Control characters in names and list texts; a second destination word in one group.
        QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\'01Ari\\'7fal;}}\\f0 a"
                       "{\\field{\\*\\fldinst\\fldinst HYPERLINK \"x\\'09y\"}{\\fldrslt b}}\\par"
                       "{\\*\\pn\\pnlvlbody\\pndec{\\pntxta\\pntxtb\\'7f\\tab x}{\\pntxta\\'01}}c\\par}"),
    };
    for (const QString& sample : samples) {
        SCOPED_TRACE(sample.toStdString());
        QTextDocument first;
        Prepare(first);
        Rtf::ReadDocument(sample, first);
        const QString written = Rtf::WriteDocument(first);
        QTextDocument second;
        Prepare(second);
        Rtf::ReadDocument(written, second);
        // The sample itself is never compared, since reading may drop or adjust parts of it. What
        // must hold is that the first reading, once written, reads back to the same paragraphs and
        // writes the same text.
        EXPECT_EQ(BlockTexts(second), BlockTexts(first));
        EXPECT_EQ(Rtf::WriteDocument(second).toStdString(), written.toStdString());
    }
}

}  // namespace
