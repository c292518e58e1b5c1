// Rich text format in and out: reading and writing a 1 MB document as the editor writes it,
// against Qt's own HTML reading and writing of the same document as the yardstick. The rounds
// alternate between the two, and medians are reported.

#include "richedit/RtfReader.h"
#include "richedit/RtfWriter.h"

#include "BenchStats.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

// Builds one document of mixed formatting as RTF, loads it once to derive HTML of the same
// content, then times four steps a round: read RTF, read HTML, write RTF, write HTML. Each write
// works on the document its own reader has just filled, so within a round reading has to come
// first. Every document goes through Prepare before it is filled, so they share one default font
// and indent width. The exit code depends on the round trip alone; a missed speed target is only
// printed.
constexpr int kRounds = 7;
constexpr qsizetype kTargetBytes = 1 << 20;

// Called on a document while it is still empty and outside the timed steps. With undo off, filling
// the document records no undo steps, which would add to the measured time.
void Prepare(QTextDocument& document) {
    document.setUndoRedoEnabled(false);
    document.setIndentWidth(24);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    document.setDefaultFont(font);
}

// Paragraphs of words in changing fonts, sizes, styles and colours, lists and links, with
// words outside the ANSI code page, until the rich text reaches the target size.
QString MakeDocument() {
    static const QStringList words = {"the",     "form", "property", "value",  "Zürich", "Größe",
                                      "naïve",   "€100", "Ελλάδα",   "Москва", "東京",   "update",
                                      "caption", "Font", "Height",   "Color",  "clRed",  "Tahoma"};
    // The fixed seed gives the same document on every run. The draws are taken in a set order
    // (word count, then kind and word for each word), so one more draw anywhere changes all the
    // text after it.
    std::mt19937 random(7);
    QTextDocument document;
    Prepare(document);
    QTextCursor cursor(&document);
    QTextList* list = nullptr;
    int paragraph = 0;
    while (true) {
        QTextBlockFormat block;
        block.setAlignment(paragraph % 7 == 3 ? Qt::AlignHCenter : Qt::AlignLeft);
        block.setLeftMargin(paragraph % 5 == 0 ? 13.333333 : 0);
        // A new QTextDocument already holds one empty block. The first paragraph formats that
        // block, since inserting another would leave a blank paragraph at the top.
        if (paragraph > 0)
            cursor.insertBlock(block);
        else
            cursor.setBlockFormat(block);
        // The last three of every ten paragraphs form a list: 7 creates it, 8 and 9 join it, and
        // 10 clears the pointer so that 17 starts another. 7 gives a bulleted list, 17 a numbered
        // one (17 % 20 >= 10).
        if (paragraph % 10 >= 7) {
            if (!list) {
                QTextListFormat format;
                format.setStyle(paragraph % 20 >= 10 ? QTextListFormat::ListDecimal
                                                     : QTextListFormat::ListDisc);
                format.setIndent(1);
                list = cursor.createList(format);
            } else {
                list->add(cursor.block());
            }
        } else {
            list = nullptr;
        }
        const int count = 8 + int(random() % 30);
        for (int i = 0; i < count; ++i) {
            QTextCharFormat format;
            // Kinds 0 to 4 set one attribute each and 5 to 11 leave the word plain. The format is
            // new for each word, so no style runs on into the next.
            const unsigned kind = random() % 12;
            if (kind == 0)
                format.setFontWeight(QFont::Bold);
            if (kind == 1)
                format.setFontItalic(true);
            if (kind == 2)
                format.setForeground(QColor(200, 0, 0));
            if (kind == 3)
                format.setFontPointSize(12);
            if (kind == 4) {
                format.setAnchor(true);
                format.setAnchorHref(QStringLiteral("https://example.com/%1").arg(i));
            }
            cursor.insertText(words[random() % words.size()] + u' ', format);
        }
        ++paragraph;
        // Measuring the size means writing the whole document, so it is done only after every 64th
        // paragraph; the result may run somewhat past the target.
        if (paragraph % 64 == 0 && Rtf::WriteDocument(document).size() >= kTargetBytes)
            break;
    }
    return Rtf::WriteDocument(document);
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is constructed, so this must come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString rtf = MakeDocument();
    QTextDocument source;
    Prepare(source);
    Rtf::ReadDocument(rtf, source);
    const QString html = source.toHtml();

    std::vector<double> readRtf, writeRtf, readHtml, writeHtml;
    bool sameText = true;
    for (int round = 0; round < kRounds; ++round) {
        QTextDocument fromRtf;
        Prepare(fromRtf);
        readRtf.push_back(Milliseconds([&] { Rtf::ReadDocument(rtf, fromRtf); }));
        QTextDocument fromHtml;
        Prepare(fromHtml);
        readHtml.push_back(Milliseconds([&] { fromHtml.setHtml(html); }));
        QString written;
        writeRtf.push_back(Milliseconds([&] { written = Rtf::WriteDocument(fromRtf); }));
        writeHtml.push_back(Milliseconds([&] { (void)fromHtml.toHtml(); }));
        // Text equal to the input shows that a read and a write lose nothing the writer expresses;
        // the plain text comparison shows that both readers were given the same content to load.
        sameText = sameText && written == rtf && fromRtf.toPlainText() == fromHtml.toPlainText();
    }
    const double megabytes = double(rtf.size()) / (1 << 20);
    const double read = Median(readRtf), write = Median(writeRtf);
    std::printf("rich text of %.2f MB (%d paragraphs), medians of %d rounds\n", megabytes,
                source.blockCount(), kRounds);
    // Milliseconds to MB/s: 1.05 MB read in 50 ms is 1.05 / 50 * 1000 = 21 MB/s.
    std::printf("  read RTF:    %8.1f ms   (%.1f MB/s)\n", read, megabytes / read * 1000);
    std::printf("  read HTML:   %8.1f ms   (Qt, %.2f MB of HTML)\n", Median(readHtml),
                double(html.size()) / (1 << 20));
    std::printf("  write RTF:   %8.1f ms   (%.1f MB/s)\n", write, megabytes / write * 1000);
    std::printf("  write HTML:  %8.1f ms   (Qt)\n", Median(writeHtml));
    std::printf("  read RTF / read HTML:   %6.2f  (target <= 2: %s)\n", read / Median(readHtml),
                Verdict(read <= 2 * Median(readHtml)));
    std::printf("  write RTF / write HTML: %6.2f  (target <= 1: %s)\n", write / Median(writeHtml),
                Verdict(write <= Median(writeHtml)));
    std::printf("  written text reads back unchanged: %s\n", sameText ? "yes" : "NO");
    return sameText ? 0 : 1;
}
