// Rich text checked against programs nobody here wrote: LibreOffice's converter reads what the
// writer wrote, and what it writes is read; pandoc and AbiWord read what the writer wrote. Each
// is skipped without its program (scripts/bootstrap libreoffice-writer-nogui pandoc abiword).
#include "richedit/RtfReader.h"
#include "richedit/RtfWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The character formatting both sides must keep, one word for each.
const char kSample[] =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;\\red255\\green255\\blue0;}"
    "\\f0\\fs24 plain {\\b bold} {\\i italic} {\\ul under} {\\strike gone} H{\\sub 2}O x{\\super 2} {\\cf1 "
    "red} "
    "{\\chcbpat2 marked}\\par second paragraph\\par}";

// Tests that need LibreOffice share this fixture. Each test gets a fresh instance and so a
// temporary folder of its own. Data moves through that folder by file name: Save puts an input
// there, Convert runs the office on it and returns the path of the result below out, and Load
// turns that result into a string. The folder goes with the fixture, along with the inputs, the
// results and the office profile in it.
class RtfPeers : public ::testing::Test {
protected:
    // A skip in SetUp keeps the body of the test from running, so the bodies use office_ without
    // checking it again.
    void SetUp() override {
        office_ = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        // Finding soffice is not enough, as the office can be installed without its word
        // processor; the Writer library is looked for as well. Its path is fixed, so an office
        // installed elsewhere counts as absent and the tests are skipped.
        if (office_.isEmpty() ||
            !QFileInfo::exists(QStringLiteral("/usr/lib/libreoffice/program/libswlo.so")))
            GTEST_SKIP() << "LibreOffice Writer is not installed; scripts/bootstrap libreoffice-writer-nogui";
    }
    // Converts a file of the folder with LibreOffice; the result's path. HTML is opened as a
    // text document (not a web page), so that it can be saved as rich text.
    QString Convert(const QString& name, const QString& filter, const QString& extension) {
        // The caller gives the extension apart from the filter because a filter can hold more than
        // the extension, as in txt:Text (encoded):UTF8.
        QProcess process;
        process.setWorkingDirectory(dir_.path());
        // A profile of its own: a user's running office is never asked to do the work.
        QStringList arguments{"-env:UserInstallation=file://" + dir_.filePath("profile"), "--headless"};
        if (name.endsWith(u".html"))
            arguments << QStringLiteral("--infilter=HTML (StarWriter)");
        // Results go to a folder of their own, so converting picture.html to rtf does not write
        // over the picture.rtf saved as an input beside it.
        arguments << "--convert-to" << filter << "--outdir" << dir_.filePath("out") << dir_.filePath(name);
        process.start(office_, arguments);
        // Waits up to three minutes, since the office has to start and set up a new profile. These
        // are EXPECT checks because ASSERT cannot be used in a function that returns a value;
        // after a failure the path is still returned, and Load gives an empty string if nothing is
        // there.
        EXPECT_TRUE(process.waitForFinished(180000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        // The office names its result after the input with the extension replaced, so ours.rtf
        // converted to html is looked for at out/ours.html.
        return dir_.filePath("out/" + QFileInfo(name).completeBaseName() + u'.' + extension);
    }
    // The file is closed, and so flushed, when the function returns; a Convert that follows sees
    // all the bytes. A failed ASSERT leaves only this helper, not the test that called it.
    void Save(const QString& name, const QByteArray& bytes) {
        QFile file(dir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be opened gives an empty string, which is how a failed conversion reaches
    // the checks of the callers. The bytes are read as UTF-8, which leaves plain ASCII rich text
    // unchanged.
    static QString Load(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Full path of the soffice program, set by SetUp before a test body runs.
    QString office_;
    // Must outlive the conversions of a test, as it holds both the files and the profile the
    // office runs with.
    QTemporaryDir dir_;
};

// The sample passes through both our reader and our writer before the office sees it, so a failure
// here can come from either of them.
TEST_F(RtfPeers, TheWordProcessorReadsOurTextAndFormatting) {
    QTextDocument document;
    Rtf::ReadDocument(QString::fromLatin1(kSample), document);
    // Latin-1 makes one byte of each character and cannot hold anything above U+00FF, so such text
    // gets through only if the writer has escaped it.
    Save(QStringLiteral("ours.rtf"), Rtf::WriteDocument(document).toLatin1());
    // White space is reduced to single spaces because the office may wrap its HTML lines anywhere,
    // even inside a phrase the patterns look for.
    const QString html =
        Load(Convert(QStringLiteral("ours.rtf"), QStringLiteral("html"), QStringLiteral("html")))
            .simplified();
    // Stops here when the conversion gave nothing, rather than reporting each of the formats as
    // lost.
    ASSERT_FALSE(html.isEmpty());
    // Between the tag of a format and its word the patterns allow further tags, so bold wrapped in
    // a font tag inside the b tag still matches. Strike-through has several accepted tags, as HTML
    // can express it in more than one way.
    const struct {
        const char* what;
        const char* pattern;
    } expected[] = {
        {"bold", "<b>(<[^>]*>)*bold"},
        {"italic", "<i>(<[^>]*>)*italic"},
        {"underline", "<u>(<[^>]*>)*under"},
        {"strike-through", "<(strike|s|del)>(<[^>]*>)*gone"},
        {"subscript", "<sub>(<[^>]*>)*2(</[^>]*>)*</sub>"},
        {"superscript", "<sup>(<[^>]*>)*2(</[^>]*>)*</sup>"},
        {"colour", "#ff0000[^<]*\">(<[^>]*>)*red"},
        {"background", "background: #ffff00\">(<[^>]*>)*marked"},
        {"second paragraph", "<p[^>]*>(<[^>]*>)* ?second paragraph"},
    };
    for (const auto& e : expected)
        EXPECT_TRUE(html.contains(QRegularExpression(QString::fromLatin1(e.pattern)))) << e.what;
}

// Nested and lettered lists, a bullet of its own and a number that goes on after a nested list:
// the word processor numbers what we wrote as it numbers the original.
TEST_F(RtfPeers, TheWordProcessorNumbersOurListsAsTheOriginal) {
    // In a level text the first byte is a length and a byte such as \'00 stands for the number of
    // that level: \'02\'00. is two characters, shown as 1. for the first item. The paragraphs go
    // down to the third level and back up, so sub b and two must carry on the counts begun before
    // the deeper items.
    const QByteArray original =
        "{\\rtf1{\\*\\listtable{\\list\\listtemplateid1"
        "{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}\\fi-"
        "360\\li720}"
        "{\\listlevel\\levelnfc4\\levelstartat1{\\leveltext\\'02\\'01);}{\\levelnumbers\\'01;}\\fi-"
        "360\\li1440}"
        "{\\listlevel\\levelnfc23{\\leveltext\\'01\\u9702 ?;}{\\levelnumbers;}\\fi-360\\li2160}\\listid7}}"
        "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}}"
        "\\pard\\ls1\\ilvl0 one\\par\\pard\\ls1\\ilvl1 sub a\\par\\pard\\ls1\\ilvl2 ring\\par"
        "\\pard\\ls1\\ilvl1 sub b\\par\\pard\\ls1\\ilvl0 two\\par"
        // A list of its own that starts at 7.
        "\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart7{\\pntxta .}}seven\\par"
        "\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart8{\\pntxta .}}eight\\par}";
    // The hand-written bytes are saved untouched, to give the numbering that our version is
    // measured against.
    Save(QStringLiteral("original.rtf"), original);
    QTextDocument document;
    Rtf::ReadDocument(QString::fromLatin1(original), document);
    Save(QStringLiteral("ours.rtf"), Rtf::WriteDocument(document).toLatin1());
    // Plain text output writes list numbers out as characters, which makes them comparable. The
    // encoding is named so that Load, which reads UTF-8, gets the ring bullet right.
    const QString text = QStringLiteral("txt:Text (encoded):UTF8");
    const QString theirs = Load(Convert(QStringLiteral("original.rtf"), text, QStringLiteral("txt")));
    const QString ours = Load(Convert(QStringLiteral("ours.rtf"), text, QStringLiteral("txt")));
    // Guards the comparison below: if the converter left numbers out of its plain text, both sides
    // could agree without a number having been compared.
    ASSERT_TRUE(theirs.contains(QStringLiteral("a) sub a"))) << theirs.toStdString();
    EXPECT_EQ(ours, theirs);
}

// A picture goes both ways: the word processor shows ours, and we show its picture of a PNG.
TEST_F(RtfPeers, PicturesGoBothWays) {
    // Width and height differ, so a swap of the two would show in the sizes checked below.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    QTextDocument document;
    // The inserted image format refers to the picture by this name alone, so the two names have to
    // be the same.
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("blue")), image);
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("before "));
    QTextImageFormat format;
    format.setName(QStringLiteral("blue"));
    cursor.insertImage(format);
    cursor.insertText(QStringLiteral(" after"));
    Save(QStringLiteral("picture.rtf"), Rtf::WriteDocument(document).toLatin1());
    const QString html =
        Load(Convert(QStringLiteral("picture.rtf"), QStringLiteral("html"), QStringLiteral("html")));
    // At 96 pixels per inch, 40 pixels are 600 twips; a size written at another scale would come
    // back as another width.
    EXPECT_TRUE(html.contains(QRegularExpression(QStringLiteral("<img [^>]*width=\"40\""))))
        << html.toStdString();

    // The picture is put into the page as a data URL, so the page needs no second file beside it.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Save(QStringLiteral("picture.html"), "<html><body><p>before <img src=\"data:image/png;base64," +
                                             png.toBase64() + "\"> after</p></body></html>");
    QTextDocument read;
    Rtf::ReadDocument(
        Load(Convert(QStringLiteral("picture.html"), QStringLiteral("rtf"), QStringLiteral("rtf"))), read);
    const QString text = read.toPlainText();
    // The image stands in the text as one object replacement character. Without it the search
    // below would give -1 and the cursor would stand at the start of the document.
    ASSERT_TRUE(text.contains(QChar(QChar::ObjectReplacementCharacter))) << text.toStdString();
    QTextCursor at(&read);
    // A cursor reports the format of the character before it, so it is placed one past the image.
    at.setPosition(int(text.indexOf(QChar(QChar::ObjectReplacementCharacter))) + 1);
    const QTextImageFormat theirs = at.charFormat().toImageFormat();
    const QImage shown = read.resource(QTextDocument::ImageResource, QUrl(theirs.name())).value<QImage>();
    // This is the size of the stored pixels, not the size at which the image is shown.
    EXPECT_EQ(shown.size(), QSize(40, 20));
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(0, 0, 255));
}

// A table goes both ways: the word processor reads our rows and cells, and we read its table.
TEST_F(RtfPeers, TablesGoBothWays) {
    // One letter in each cell makes the order of the cells easy to read back from the HTML.
    QTextDocument document;
    Rtf::ReadDocument(
        QStringLiteral("{\\rtf1 before\\par\\trowd\\cellx1440\\cellx2880\\intbl a\\cell b\\cell\\row"
                       "\\trowd\\cellx1440\\cellx2880\\intbl c\\cell d\\cell\\row\\pard after\\par}"),
        document);
    Save(QStringLiteral("table.rtf"), Rtf::WriteDocument(document).toLatin1());
    const QString html =
        Load(Convert(QStringLiteral("table.rtf"), QStringLiteral("html"), QStringLiteral("html")))
            .simplified();
    // Accepts a cell only if a single letter from a to d stands in it with nothing but white space
    // and tags around it; a cell with merged or added text is not collected, and the list below
    // comes out short.
    const QRegularExpression cell(QStringLiteral("<td[^>]*>(?:\\s|<[^>]*>)*([a-d])(?:\\s|<[^>]*>)*</td>"));
    QStringList cells;
    for (const QRegularExpressionMatch& match : cell.globalMatch(html))
        cells << match.captured(1);
    EXPECT_EQ(cells, (QStringList{"a", "b", "c", "d"})) << html.toStdString();
    // The list of letters alone would also fit four cells in a single row.
    EXPECT_EQ(html.count(QStringLiteral("<tr")), 2);

    // Three columns against two rows, so that rows and columns cannot be mistaken for each other.
    Save(QStringLiteral("table.html"),
         "<html><body><p>before</p><table border=\"1\"><tr><td>one</td><td>two</td><td>three</td></tr>"
         "<tr><td>four</td><td>five</td><td>six</td></tr></table><p>after</p></body></html>");
    QTextDocument read;
    Rtf::ReadDocument(
        Load(Convert(QStringLiteral("table.html"), QStringLiteral("rtf"), QStringLiteral("rtf"))), read);
    // The table does not start the document, so the blocks are walked until one lies inside a
    // table; the loop ends at the first.
    QTextTable* table = nullptr;
    for (QTextBlock block = read.begin(); block.isValid() && !table; block = block.next())
        table = QTextCursor(block).currentTable();
    ASSERT_NE(table, nullptr) << read.toPlainText().toStdString();
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 3);
    const QTextTableCell last = table->cellAt(1, 2);
    QTextCursor text = last.firstCursorPosition();
    // Selects from the first to the last position of the cell, so extra text or paragraphs in it
    // would fail the comparison too.
    text.setPosition(last.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    EXPECT_EQ(text.selectedText(), "six");
    EXPECT_TRUE(read.toPlainText().endsWith(QStringLiteral("after")));
}

// The format of the character at position in the document's text.
QTextCharFormat FormatAt(QTextDocument& document, int position) {
    QTextCursor cursor(&document);
    // A cursor reports the format of the character before it, hence the step of one. A word that
    // was not found arrives as -1 and asks at the start of the document, so the text itself has to
    // be compared as well.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// Runs a program of the machine on files of dir; its standard output.
QString RunPeer(const QString& program, const QStringList& arguments, const QString& dir) {
    QProcess process;
    // Lets the callers name files such as out.rtf without a path.
    process.setWorkingDirectory(dir);
    process.start(program, arguments);
    // Also fails if the program could not be started. The function returns whatever was printed,
    // so the caller goes on to its own checks after a failure.
    EXPECT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Takes a sample through reader and writer, giving the bytes the peers are to read. The sample
// holds one character for each byte.
QByteArray OurRtf(const char* sample) {
    QTextDocument document;
    Rtf::ReadDocument(QString::fromLatin1(sample), document);
    return Rtf::WriteDocument(document).toLatin1();
}

// pandoc reads every character format we write, and the numbers of our lists as we show them.
TEST(RtfOtherReaders, PandocReadsOurFormattingAndNumbers) {
    // These tests do not use the fixture, so they run without LibreOffice.
    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    if (pandoc.isEmpty())
        GTEST_SKIP() << "pandoc is not installed; scripts/bootstrap pandoc";
    QTemporaryDir dir;
    QFile ours(dir.filePath(QStringLiteral("ours.rtf")));
    ASSERT_TRUE(ours.open(QIODevice::WriteOnly));
    ours.write(OurRtf(kSample));
    // Closing writes out what the file object still buffers; without it pandoc could find a file
    // that is cut short.
    ours.close();
    const QString html = RunPeer(pandoc, {"-f", "rtf", "-t", "html", "ours.rtf"}, dir.path()).simplified();
    // The coloured and the marked word of the sample are not asked for here.
    for (const char* expected :
         {"<strong>bold</strong>", "<em>italic</em>", "<u>under</u>", "<del>gone</del>", "H<sub>2</sub>O",
          "x<sup>2</sup>", "<p>second paragraph</p>"})
        EXPECT_TRUE(html.contains(QString::fromLatin1(expected))) << expected << " in " << html.toStdString();

    QFile lists(dir.filePath(QStringLiteral("lists.rtf")));
    ASSERT_TRUE(lists.open(QIODevice::WriteOnly));
    lists.write(
        OurRtf("{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}"
               "{\\listlevel\\levelnfc4{\\leveltext\\'02\\'01);}}\\listid7}}"
               "{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}}\\pard\\ls1\\ilvl0 one\\par"
               "\\pard\\ls1\\ilvl1 sub a\\par\\pard\\ls1\\ilvl1 sub b\\par\\pard\\ls1\\ilvl0 two\\par}"));
    lists.close();
    // Joining the lines into one drops pandoc's indentation of the nested items, so only numbers,
    // text and order are compared.
    const QString plain = RunPeer(pandoc, {"-f", "rtf", "-t", "plain", "lists.rtf"}, dir.path()).simplified();
    EXPECT_EQ(plain, QStringLiteral("1. one a) sub a b) sub b 2. two"));
}

// AbiWord reads the text we write, paragraph by paragraph.
TEST(RtfOtherReaders, AbiWordReadsOurText) {
    const QString abiword = QStandardPaths::findExecutable(QStringLiteral("abiword"));
    if (abiword.isEmpty())
        GTEST_SKIP() << "AbiWord is not installed; scripts/bootstrap abiword";
    QTemporaryDir dir;
    QFile ours(dir.filePath(QStringLiteral("ours.rtf")));
    ASSERT_TRUE(ours.open(QIODevice::WriteOnly));
    ours.write(OurRtf(kSample));
    ours.close();
    // The result is read from the file named after -o; the standard output that RunPeer returns is
    // not needed.
    RunPeer(abiword, {"--to=txt", "-o", dir.filePath("ours.txt"), dir.filePath("ours.rtf")}, dir.path());
    QFile text(dir.filePath(QStringLiteral("ours.txt")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // Plain text keeps no formats, so H2O and x2 show only that the raised and lowered digits are
    // still there. Trimming removes line breaks at the end.
    EXPECT_EQ(QString::fromUtf8(text.readAll()).trimmed(),
              QStringLiteral("plain bold italic under gone H2O x2 red marked\nsecond paragraph"));
}

// What pandoc and AbiWord write of the same page reads as its text and character formats.
TEST(RtfOtherReaders, WeReadPandocsAndAbiWordsRichText) {
    QTemporaryDir dir;
    QFile page(dir.filePath(QStringLiteral("page.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // The last word and letter are given as UTF-8 bytes: one character inside Latin-1 and one
    // outside it, so that a peer must write at least one of them by an escape or code page.
    page.write(
        "<html><head><meta charset=\"utf-8\"></head><body><p>plain <b>bold</b> <i>italic</i> "
        "H<sub>2</sub>O x<sup>2</sup> caf\xc3\xa9 \xd0\x96</p><p>second paragraph</p></body></html>");
    page.close();
    // Each peer must write out.rtf, as the loop below looks for that name.
    struct Peer {
        const char* program;
        QStringList arguments;
    };
    const Peer peers[] = {
        {"pandoc", {"-s", "-f", "html", "-t", "rtf", "-o", "out.rtf", "page.html"}},
        {"abiword", {"--import-extension=html", "--to=rtf", "-o", "out.rtf", "page.html"}},
    };
    // Counts the peers found: one is enough for the test to count, and it is skipped only if there
    // is none.
    int ran = 0;
    for (const Peer& peer : peers) {
        SCOPED_TRACE(peer.program);
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(peer.program));
        if (program.isEmpty())
            continue;
        ++ran;
        // Without this a peer that wrote nothing would be judged by the file of the peer before
        // it.
        QFile::remove(dir.filePath(QStringLiteral("out.rtf")));
        RunPeer(program, peer.arguments, dir.path());
        QFile written(dir.filePath(QStringLiteral("out.rtf")));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        QTextDocument document;
        Rtf::ReadDocument(QString::fromLatin1(written.readAll()), document);
        QString text = document.toPlainText();
        // Empty paragraphs at the end are let pass; one anywhere else still fails the comparison.
        while (text.endsWith(u'\n'))
            text.chop(1);
        EXPECT_EQ(text, QStringLiteral("plain bold italic H2O x2 caf\u00E9 \u0416\nsecond paragraph"));
        // Finds the first place of a word, so the words must be distinct. The digit 2 occurs
        // twice: in this text 2O starts at 19, the lowered one, and x2 at 22, which puts the
        // raised one at 23.
        const auto at = [&](const QString& word) { return FormatAt(document, int(text.indexOf(word))); };
        EXPECT_GE(at("bold").fontWeight(), QFont::Bold);
        EXPECT_LT(at("plain").fontWeight(), QFont::Bold);
        EXPECT_TRUE(at("italic").fontItalic());
        EXPECT_EQ(FormatAt(document, int(text.indexOf("2O"))).verticalAlignment(),
                  QTextCharFormat::AlignSubScript);
        EXPECT_EQ(FormatAt(document, int(text.indexOf("x2")) + 1).verticalAlignment(),
                  QTextCharFormat::AlignSuperScript);
    }
    if (ran == 0)
        GTEST_SKIP() << "neither pandoc nor AbiWord is installed; scripts/bootstrap pandoc abiword";
}

// The opposite direction to the first test of the fixture: here the office writes and only our
// reader is tried. The page has no struck-out word.
TEST_F(RtfPeers, WeReadTheWordProcessorsTextAndFormatting) {
    Save(QStringLiteral("theirs.html"),
         "<html><body><p>plain <b>bold</b> <i>italic</i> <u>under</u> H<sub>2</sub>O x<sup>2</sup> "
         "<font color=\"#ff0000\">red</font> <span style=\"background: #ffff00\">marked</span> "
         "caf\xc3\xa9 \xd0\x96</p><p>second paragraph</p></body></html>");
    const QString rtf =
        Load(Convert(QStringLiteral("theirs.html"), QStringLiteral("rtf"), QStringLiteral("rtf")));
    // An empty or foreign result stops here, before the reader is blamed for it.
    ASSERT_TRUE(Rtf::IsRtf(rtf));
    QTextDocument document;
    Rtf::ReadDocument(rtf, document);
    const QString text = document.toPlainText();
    EXPECT_EQ(text,
              QStringLiteral("plain bold italic under H2O x2 red marked caf\u00E9 \u0416\nsecond paragraph"));
    const auto at = [&](const QString& word) { return FormatAt(document, int(text.indexOf(word))); };
    EXPECT_GE(at("bold").fontWeight(), QFont::Bold);
    EXPECT_LT(at("plain").fontWeight(), QFont::Bold);
    EXPECT_TRUE(at("italic").fontItalic());
    EXPECT_TRUE(at("under").fontUnderline());
    EXPECT_EQ(FormatAt(document, int(text.indexOf("2O"))).verticalAlignment(),
              QTextCharFormat::AlignSubScript);
    EXPECT_EQ(FormatAt(document, int(text.indexOf("x2")) + 1).verticalAlignment(),
              QTextCharFormat::AlignSuperScript);
    // Colours are compared exactly: the hexadecimal values in the page must come through the
    // colour table of the rich text unchanged.
    EXPECT_EQ(at("red").foreground().color(), QColor(Qt::red));
    EXPECT_EQ(at("marked").background().color(), QColor(Qt::yellow));
}

}  // namespace
