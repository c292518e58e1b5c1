/*
 * Turns a QTextDocument into one RTF string. The body is written first, block by block, and the
 * font, colour and list tables fill up as blocks ask for indexes; the header is built from those
 * tables afterwards and put in front. Two pieces of state tie the methods together: FWritten
 * mirrors the character formatting in effect at the end of the body, so that just the differences
 * are written, and FDelimit tells whether literal text needs a space before it. Code that opens or
 * closes a group by hand has to bring both back in step.
 */
#include "richedit/RtfWriter.h"

#include "platform/core/AnsiCodePage.h"
#include "richedit/RtfCharacters.h"
#include "richedit/RtfListNumbers.h"
#include "richedit/RtfUnits.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <cmath>
#include <vector>

namespace Rtf {
namespace {

// Upper bound for \fs, which counts half-points: 3276 of them are 1638 points.
constexpr int MaxHalfPoints = 3276;
constexpr int SymbolCharset = 2;

// What the character control words say; -1 where nothing has been said yet.
struct CharState {
    // StateOf() never yields -1 for the font or the size, so the first WriteChars() writes both \f
    // and \fs whatever the text looks like.
    int font = -1;
    int halfPoints = -1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    // 0 is the empty first entry of the colour table, the reader's automatic colour; real colours
    // start at 1.
    int color = 0;
    int highlight = 0;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;

    // Decides whether a raised or lowered run can go on in the group already open, so a new member
    // that affects the output has to take part in it.
    bool operator==(const CharState&) const = default;
};

bool IsBullet(QTextListFormat::Style style) {
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
           style == QTextListFormat::ListSquare;
}

// \levelnfc of a list style.
int LevelNumberFormat(QTextListFormat::Style style) {
    switch (style) {
    case QTextListFormat::ListUpperRoman: return 1;
    case QTextListFormat::ListLowerRoman: return 2;
    case QTextListFormat::ListUpperAlpha: return 3;
    case QTextListFormat::ListLowerAlpha: return 4;
    case QTextListFormat::ListDisc:
    case QTextListFormat::ListCircle:
    case QTextListFormat::ListSquare: return 23;
    default: return 0;
    }
}

char16_t BulletCharacter(QTextListFormat::Style style) {
    switch (style) {
    case QTextListFormat::ListCircle: return u'\u25E6';
    case QTextListFormat::ListSquare: return u'\u25AA';
    default: return u'\u2022';
    }
}

// The first number of a list (1 unless the format keeps another).
int ListStart(const QTextListFormat& format) {
    return format.hasProperty(ListStartProperty) ? format.intProperty(ListStartProperty) : 1;
}

QLatin1StringView NumberingStyleWord(QTextListFormat::Style style) {
    switch (style) {
    case QTextListFormat::ListLowerAlpha: return QLatin1StringView("\\pnlcltr");
    case QTextListFormat::ListUpperAlpha: return QLatin1StringView("\\pnucltr");
    case QTextListFormat::ListLowerRoman: return QLatin1StringView("\\pnlcrm");
    case QTextListFormat::ListUpperRoman: return QLatin1StringView("\\pnucrm");
    default: return QLatin1StringView("\\pndec");
    }
}

// Good for one Write() call: the body and the tables only grow, so a second call would append the
// whole document again. It keeps a reference to the document and pointers to its lists, so the
// document has to stay alive and unchanged meanwhile.
class Writer {
public:
    explicit Writer(const QTextDocument& document) : FDocument(document), FBase(document.defaultFont()) {
        // Registering the default family before anything else gives it index 0, which \deff0 in
        // the header and \pntext\f0 and \pnf0 in WriteNumbering() count on.
        FontIndex(FBase.family(), 0);
    }

    QString Write();

private:
    int FontIndex(const QString& family, int charset);
    int ColorIndex(const QBrush& brush);
    // The list's number in the list table (\lsN), from 1.
    int ListIndex(const QTextList& list);
    QString ListTable();
    CharState StateOf(const QTextCharFormat& format);

    void WriteBlock(const QTextBlock& block);
    // An image of the document as a PNG picture at its shown size; nothing for a missing one.
    void WritePicture(const QTextImageFormat& format);
    void WriteRowDefinition(const QTextTable& table);
    void WriteParagraphFormat(const QTextBlock& block);
    void WriteNumbering(const QTextBlock& block, const QTextList& list);
    void WriteChars(const CharState& wanted);
    // Field instructions and list number texts are read without control words: they get no
    // tabs, and line breaks as characters.
    enum class TextWords { All, None };
    void WriteText(QStringView text, QString& out, TextWords words = TextWords::All);
    void WriteText(QStringView text) { WriteText(text, FBody); }
    void WriteWord(QLatin1StringView word);
    void WriteWord(QLatin1StringView word, int param);

    const QTextDocument& FDocument;
    const QFont FBase;
    QString FBody;
    // The last thing written was a control word, so literal text needs a space first.
    bool FDelimit = false;
    // Closing a group makes a reader return to the formatting from before it, so the value saved
    // at the opening has to be put back here. \pard leaves character formatting alone, so this
    // carries over from one paragraph to the next.
    CharState FWritten;
    std::vector<std::pair<QString, int>> FFonts;
    QHash<QString, int> FFontIndex;
    std::vector<QRgb> FColors;
    QHash<QRgb, int> FColorIndex;
    // Each list of the document, in the order first met; its number is its index + 1.
    std::vector<const QTextList*> FLists;
    QHash<const QTextList*, int> FListIndex;
};

QString Writer::Write() {
    // The body has to come first: writing the blocks is what fills FFonts, FColors and FLists, and
    // the header below lists what they hold.
    for (QTextBlock block = FDocument.begin(); block.isValid(); block = block.next())
        WriteBlock(block);
    QString header = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1");
    // The spacing of tab stops, where the document has its own.
    static const qreal defaultDistance = QTextDocument().defaultTextOption().tabStopDistance();
    if (const qreal distance = FDocument.defaultTextOption().tabStopDistance(); distance != defaultDistance)
        header += QStringLiteral("\\deftab%1").arg(PixelsToTwips(distance));
    header += QStringLiteral("{\\fonttbl");
    for (size_t i = 0; i < FFonts.size(); ++i) {
        header += QStringLiteral("{\\f%1\\fnil\\fcharset%2 ").arg(i).arg(FFonts[i].second);
        // The space after \fcharset already ends that word. With FDelimit left on from the body,
        // WriteText() would add a second space, and that one would belong to the font name.
        FDelimit = false;
        WriteText(FFonts[i].first, header);
        header += QStringLiteral(";}");
    }
    header += u'}';
    const QString listTable = ListTable();
    if (!FColors.empty()) {
        // The lone semicolon is the empty entry 0, so FColors[0] becomes colour 1, in line with
        // ColorIndex() returning the size after the push.
        header += QStringLiteral("{\\colortbl ;");
        for (QRgb rgb : FColors)
            header +=
                QStringLiteral("\\red%1\\green%2\\blue%3;").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
        header += u'}';
    }
    return header + listTable + FBody + u'}';
}

int Writer::ListIndex(const QTextList& list) {
    // Lists are told apart by address, so two lists with equal formats still get separate numbers
    // and count separately.
    const auto found = FListIndex.constFind(&list);
    if (found != FListIndex.constEnd())
        return *found;
    FLists.push_back(&list);
    const int index = int(FLists.size());
    FListIndex.insert(&list, index);
    return index;
}

// The list table word processors number by: one list for each list of the document, its level
// (the list's indent - 1) with the list's style, prefix and suffix; the other levels as Qt would
// number them. The old paragraph numbering stays beside it for readers that know only that.
QString Writer::ListTable() {
    if (FLists.empty())
        return QString();
    QString table = QStringLiteral("{\\*\\listtable");
    QString overrides = QStringLiteral("{\\*\\listoverridetable");
    for (size_t i = 0; i < FLists.size(); ++i) {
        const QTextListFormat format = FLists[i]->format();
        // Indent 1 is level 0, and anything from indent 9 up is level 8. WriteParagraphFormat()
        // works out \ilvl in the same way; if the two differed, items would point at a level
        // without the list's style.
        const int ownLevel = std::clamp(format.indent() - 1, 0, 8);
        const int id = int(i) + 1;
        table += QStringLiteral("{\\list\\listtemplateid%1\\listhybrid").arg(id);
        for (int level = 0; level < 9; ++level) {
            const QTextListFormat::Style style =
                level == ownLevel ? format.style() : QTextListFormat::ListDecimal;
            const int left = (level + 1) * NumberingTabTwips;
            const int start = level == ownLevel ? ListStart(format) : 1;
            table += QStringLiteral(
                         "{\\listlevel\\levelnfc%1\\levelnfcn%1\\leveljc0\\leveljcn0"
                         "\\levelfollow0\\levelstartat%2")
                         .arg(LevelNumberFormat(style))
                         .arg(start);
            if (IsBullet(style)) {
                table += QStringLiteral("{\\leveltext\\'01\\u%1 ?;}{\\levelnumbers;}")
                             .arg(int(BulletCharacter(style)));
            } else {
                // A level text holds 255 characters, its number included.
                const QString prefix = (level == ownLevel ? format.numberPrefix() : QString()).left(127);
                const QString suffix =
                    (level != ownLevel || !format.hasProperty(QTextFormat::ListNumberSuffix)
                         ? QStringLiteral(".")
                         : format.numberSuffix())
                        .left(127);
                QString text;
                FDelimit = false;
                WriteText(prefix, text, TextWords::None);
                // The number's place is held by a byte whose value is the level, \'00 for the
                // first one. With prefix ( and suffix ) that level reads \'03(\'00), and
                // \levelnumbers holds \'02, the place of the number counted from 1.
                const QString placeholder = QStringLiteral("\\'%1").arg(level, 2, 16, QChar(u'0'));
                QString after;
                FDelimit = false;
                WriteText(suffix, after, TextWords::None);
                const int length = int(prefix.size() + 1 + suffix.size());
                table +=
                    QStringLiteral("{\\leveltext\\'%1").arg(std::min(length, 255), 2, 16, QChar(u'0')) +
                    text + placeholder + after +
                    QStringLiteral(";}{\\levelnumbers\\'%1;}").arg(prefix.size() + 1, 2, 16, QChar(u'0'));
            }
            // The negative first-line indent hangs the number to the left of the text: level 0 has
            // its text at 360 and its number at 0, level 1 at 720 and 360.
            table += QStringLiteral("\\fi-%1\\li%2}").arg(NumberingTabTwips).arg(left);
        }
        table += QStringLiteral("\\listid%1}").arg(id);
        // The override ties \lsN in the paragraphs to \listid in the table. Both use the index
        // from ListIndex(), so the numbers have to stay equal.
        overrides += QStringLiteral("{\\listoverride\\listid%1\\listoverridecount0\\ls%1}").arg(id);
    }
    FDelimit = false;
    return table + u'}' + overrides + u'}';
}

int Writer::FontIndex(const QString& family, int charset) {
    // A name holds no entry terminator and no control characters, and the reader trims it.
    QString name;
    for (QChar c : family)
        if (c != u';' && IsNameText(c.unicode()))
            name += c;
    name = name.trimmed();
    // The charset is part of the key, so Symbol as an ordinary family and Symbol with the symbol
    // charset are two entries. The cleaned name is used, so Arial; and Arial share one.
    const QString key = QString::number(charset) + u'|' + name;
    const auto found = FFontIndex.constFind(key);
    if (found != FFontIndex.constEnd())
        return *found;
    const int index = int(FFonts.size());
    FFonts.emplace_back(name, charset);
    FFontIndex.insert(key, index);
    return index;
}

int Writer::ColorIndex(const QBrush& brush) {
    // No brush means the format names no colour, which is entry 0 and adds nothing to the table.
    if (brush.style() == Qt::NoBrush)
        return 0;
    // Transparency is not kept: colours that differ in alpha alone share one entry.
    const QRgb rgb = brush.color().rgb() | 0xFF000000u;
    const auto found = FColorIndex.constFind(rgb);
    if (found != FColorIndex.constEnd())
        return *found;
    FColors.push_back(rgb);
    const int index = int(FColors.size());
    FColorIndex.insert(rgb, index);
    return index;
}

CharState Writer::StateOf(const QTextCharFormat& format) {
    // Whatever the format leaves unset comes from the document's default font, so the state is
    // complete and does not depend on the run before.
    const QFont font = format.font().resolve(FBase);
    CharState state;
    state.font = FontIndex(font.family(), 0);
    // A font sized in pixels reports no positive point size; at 96 pixels per inch, 16 pixels are
    // 12 points.
    qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96;
    // A size relative to the one around it (HTML's <big>, font size="+2"), as the layout draws it.
    if (format.hasProperty(QTextFormat::FontSizeAdjustment))
        points *= std::pow(1.2, std::clamp(format.intProperty(QTextFormat::FontSizeAdjustment), -3, 4));
    // An adjustment of +2 on 10 points gives 10 * 1.44 = 14.4 points, which is 28.8 and so 29
    // half-points. The lower bound keeps tiny sizes from becoming \fs0.
    state.halfPoints = std::clamp(qRound(points * 2), 1, MaxHalfPoints);
    state.bold = font.bold();
    state.italic = font.italic();
    state.underline = font.underline();
    state.strike = font.strikeOut();
    state.color = ColorIndex(format.foreground());
    state.highlight = ColorIndex(format.background());
    state.vertical = format.verticalAlignment();
    // Other alignments, such as middle or baseline, have no word here. Folding them into normal
    // keeps WriteBlock() from opening a group for them.
    if (state.vertical != QTextCharFormat::AlignSuperScript &&
        state.vertical != QTextCharFormat::AlignSubScript)
        state.vertical = QTextCharFormat::AlignNormal;
    return state;
}

void Writer::WritePicture(const QTextImageFormat& format) {
    const QVariant resource = FDocument.resource(QTextDocument::ImageResource, QUrl(format.name()));
    QImage image = resource.value<QImage>();
    // The resource may be held as a pixmap instead of an image.
    if (image.isNull())
        image = resource.value<QPixmap>().toImage();
    if (image.isNull())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encoding comes before any output, so a picture that fails to encode leaves no half-open
    // group in the body.
    if (!image.save(&buffer, "PNG"))
        return;
    // A format without a size shows the image at its own pixel size. \picw and \pich give the
    // pixels stored, the goal words the size shown: 96 pixels become 1440 twips.
    const qreal width = format.width() > 0 ? format.width() : image.width();
    const qreal height = format.height() > 0 ? format.height() : image.height();
    // The line break at the end is needed: it ends the \pichgoal number, which would otherwise
    // swallow the leading digits of the picture data.
    FBody += QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\r\n")
                 .arg(image.width())
                 .arg(image.height())
                 .arg(PixelsToTwips(width))
                 .arg(PixelsToTwips(height));
    const QByteArray hex = png.toHex();
    // Each line holds 128 hex digits, or 64 bytes; readers ignore the line breaks between them.
    for (qsizetype at = 0; at < hex.size(); at += 128)
        FBody += QString::fromLatin1(hex.mid(at, 128)) + QStringLiteral("\r\n");
    FBody += u'}';
    FDelimit = false;
}

// A row of a table: the right edge of each cell, from the table's column widths (fixed ones as
// they are, others sharing a page width of 6 inches).
void Writer::WriteRowDefinition(const QTextTable& table) {
    constexpr int pageTwips = 6 * 1440;
    const QList<QTextLength> widths = table.format().columnWidthConstraints();
    WriteWord(QLatin1StringView("\\trowd"));
    WriteWord(QLatin1StringView("\\trgaph"), 30);
    // \cellx takes the cell's right edge, not its width, so the widths are added up. Three columns
    // without a set width give 8640 / 3 = 2880 each and edges at 2880, 5760 and 8640.
    int edge = 0;
    for (int column = 0; column < table.columns(); ++column) {
        // A column without a constraint gets a default QTextLength, which is of variable type and
        // so takes the equal share below.
        const QTextLength width = column < widths.size() ? widths[column] : QTextLength();
        if (width.type() == QTextLength::FixedLength)
            edge += PixelsToTwips(width.rawValue());
        else if (width.type() == QTextLength::PercentageLength)
            edge += int(width.rawValue() * pageTwips / 100);
        else
            edge += pageTwips / table.columns();
        // Edges go no further than a reader takes them.
        edge = std::min(edge, MaxTwips);
        WriteWord(QLatin1StringView("\\cellx"), edge);
    }
}

void Writer::WriteBlock(const QTextBlock& block) {
    const QTextTable* table = QTextCursor(block).currentTable();
    const QTextTableCell cell = table ? table->cellAt(block.position()) : QTextTableCell();
    // The row is defined just ahead of the first paragraph of its first cell; further paragraphs
    // in that cell do not repeat it.
    if (table && cell.column() == 0 && block.position() == cell.firstPosition())
        WriteRowDefinition(*table);
    // \pard clears the paragraph formatting of the block before, \intbl included. That is why
    // \intbl comes after it, and why WriteParagraphFormat() can leave out values that are zero.
    WriteWord(QLatin1StringView("\\pard"));
    if (table)
        WriteWord(QLatin1StringView("\\intbl"));
    WriteParagraphFormat(block);
    // Links and raised groups are kept per block, so a link that runs over two paragraphs is
    // closed at the end of the first and opened again in the second. No group stays open across
    // \par or \cell.
    QString openLink;
    CharState outsideLink;
    // Raised and lowered text goes in a group of its own (readers that know no \nosupersub end
    // it with the group); runs that write alike share one.
    bool raisedOpen = false;
    CharState raised;
    CharState outsideRaised;
    const auto closeRaised = [&] {
        if (!raisedOpen)
            return;
        FBody += u'}';
        FDelimit = false;
        // The closing brace takes the reader back to the formatting from before the group. Without
        // this, the next WriteChars() would compare with words that no longer apply and leave out
        // some that are needed.
        FWritten = outsideRaised;
        raisedOpen = false;
    };
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        if (!fragment.isValid())
            continue;
        if (format.isImageFormat()) {
            closeRaised();
            WritePicture(format.toImageFormat());
            continue;
        }
        const QString href = format.anchorHref();
        if (href != openLink) {
            // A raised group lies inside the link's group, so it has to be closed before the
            // link's braces are written.
            closeRaised();
            if (!openLink.isEmpty()) {
                // Three groups are open at this point: the inner one of the result, \fldrslt and
                // \field.
                FBody += QStringLiteral("}}}");
                FDelimit = false;
                FWritten = outsideLink;
            }
            if (!href.isEmpty()) {
                // Field codes escape backslashes and quotes with a backslash.
                QString target = href;
                // Backslashes go first, or those added for the quotes would be doubled too.
                // WriteText() then escapes each one again for RTF, so a single backslash in the
                // address ends up as four in the output.
                target.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
                FBody += QStringLiteral("{\\field{\\*\\fldinst{HYPERLINK \"");
                FDelimit = false;
                WriteText(target, FBody, TextWords::None);
                FBody += QStringLiteral("\"}}{\\fldrslt{");
                FDelimit = false;
                // Taken before the link's text is written, as the result group starts with the
                // formatting in effect around the field.
                outsideLink = FWritten;
            }
            openLink = href;
        }
        const CharState wanted = StateOf(format);
        if (wanted.vertical == QTextCharFormat::AlignNormal) {
            closeRaised();
            WriteChars(wanted);
            WriteText(fragment.text());
            continue;
        }
        // A run that differs from the open group gets a new one, and its words are worked out from
        // the formatting outside, which closeRaised() has just restored.
        if (!raisedOpen || !(raised == wanted)) {
            closeRaised();
            outsideRaised = FWritten;
            FBody += u'{';
            FDelimit = false;
            WriteChars(wanted);
            raised = wanted;
            raisedOpen = true;
        }
        WriteText(fragment.text());
    }
    closeRaised();
    if (!openLink.isEmpty()) {
        FBody += QStringLiteral("}}}");
        FDelimit = false;
        FWritten = outsideLink;
    }
    // An empty paragraph is as high as the font of its paragraph mark; raised or lowered, its
    // mark is too, without leaving the words on for what follows.
    if (block.length() <= 1) {
        const CharState mark = StateOf(block.charFormat());
        if (mark.vertical == QTextCharFormat::AlignNormal) {
            WriteChars(mark);
        } else {
            CharState upright = mark;
            upright.vertical = QTextCharFormat::AlignNormal;
            WriteChars(upright);
        }
    }
    // The last paragraph of a cell ends with the cell, the last cell of a row with the row.
    if (table && block.position() + block.length() - 1 == cell.lastPosition()) {
        WriteWord(QLatin1StringView("\\cell"));
        if (cell.column() + cell.columnSpan() >= table->columns())
            WriteWord(QLatin1StringView("\\row"));
        return;
    }
    WriteWord(QLatin1StringView("\\par"));
}

void Writer::WriteParagraphFormat(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    // Left alignment writes nothing, since \pard has already set it.
    if (alignment & Qt::AlignHCenter)
        WriteWord(QLatin1StringView("\\qc"));
    else if (alignment & Qt::AlignJustify)
        WriteWord(QLatin1StringView("\\qj"));
    else if (alignment & Qt::AlignRight)
        WriteWord(QLatin1StringView("\\qr"));
    const QTextList* list = block.textList();
    // The text of a list item starts after its number, one indent step further in.
    const qreal indentWidth = FDocument.indentWidth();
    const qreal listIndent = list ? list->format().indent() * indentWidth : 0;
    const qreal numberWidth = list ? indentWidth : 0;
    if (list) {
        WriteNumbering(block, *list);
        // This call is what enters the list in FLists, and so what makes ListTable() write a
        // definition for the number used here.
        WriteWord(QLatin1StringView("\\ls"), ListIndex(*list));
        WriteWord(QLatin1StringView("\\ilvl"), std::clamp(list->format().indent() - 1, 0, 8));
    }
    const int left = PixelsToTwips(format.leftMargin() + format.indent() * indentWidth + listIndent);
    // With an indent width of 24 pixels, a list of indent 2 gives \li720 and \fi-360: the text
    // starts at 720 twips and the number hangs at 360.
    const int first = PixelsToTwips(format.textIndent()) - PixelsToTwips(numberWidth);
    if (left != 0)
        WriteWord(QLatin1StringView("\\li"), left);
    if (first != 0)
        WriteWord(QLatin1StringView("\\fi"), first);
    // The word for the kind of tab has to come before the \tx it applies to; a left tab needs
    // none.
    for (const QTextOption::Tab& tab : format.tabPositions()) {
        if (tab.type == QTextOption::RightTab)
            WriteWord(QLatin1StringView("\\tqr"));
        else if (tab.type == QTextOption::CenterTab)
            WriteWord(QLatin1StringView("\\tqc"));
        else if (tab.type == QTextOption::DelimiterTab)
            WriteWord(QLatin1StringView("\\tqdec"));
        WriteWord(QLatin1StringView("\\tx"), PixelsToTwips(tab.position));
    }
    if (const int right = PixelsToTwips(format.rightMargin()); right != 0)
        WriteWord(QLatin1StringView("\\ri"), right);
    if (const int before = PixelsToTwips(format.topMargin()); before != 0)
        WriteWord(QLatin1StringView("\\sb"), before);
    if (const int after = PixelsToTwips(format.bottomMargin()); after != 0)
        WriteWord(QLatin1StringView("\\sa"), after);
    const qreal height = format.lineHeight();
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        // With \slmult1 the value counts in 240ths of a line, so 150 percent is 360. 100 percent
        // gives 240, plain single spacing, and is left out.
        if (const int spacing = std::clamp(qRound(height * 240 / 100), 1, MaxTwips); spacing != 240) {
            WriteWord(QLatin1StringView("\\sl"), spacing);
            WriteWord(QLatin1StringView("\\slmult"), 1);
        }
        break;
    case QTextBlockFormat::MinimumHeight:
    case QTextBlockFormat::FixedHeight:
        if (const int spacing = PixelsToTwips(height); spacing > 0) {
            const bool fixed = format.lineHeightType() == QTextBlockFormat::FixedHeight;
            // The sign tells the two kinds apart: a negative \sl is an exact height, a positive
            // one a minimum. A fixed height of 20 pixels becomes \sl-300.
            WriteWord(QLatin1StringView("\\sl"), fixed ? -spacing : spacing);
            WriteWord(QLatin1StringView("\\slmult"), 0);
        }
        break;
    default: break;
    }
}

// Writes two groups: \pntext holds the number as plain text for readers without numbering, \pn the
// parameters for those that know the old paragraph numbering.
void Writer::WriteNumbering(const QTextBlock& block, const QTextList& list) {
    const QTextListFormat format = list.format();
    if (IsBullet(format.style())) {
        // The code \'b7 is a bullet only in a symbol font, hence the separate charset. Discs,
        // circles and squares all get this bullet here; the list table is where they differ.
        const QString symbol = QString::number(FontIndex(QStringLiteral("Symbol"), SymbolCharset));
        FBody += QStringLiteral("{\\pntext\\f") + symbol +
                 QStringLiteral("\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf") + symbol +
                 QStringLiteral("\\pnindent0{\\pntxtb\\'b7}}");
        FDelimit = false;
        return;
    }
    // The number a list that starts elsewhere than at 1 shows in other programs.
    const int number = list.itemNumber(block) + ListStart(format);
    QString itemText = list.itemText(block);
    // The document's own item text counts from 1, so for another start it is put together here
    // from prefix, number and suffix.
    if (ListStart(format) != 1) {
        const QString suffix =
            format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix() : QStringLiteral(".");
        itemText = format.numberPrefix() + ListNumberText(number, format.style()) + suffix;
    }
    FBody += QStringLiteral("{\\pntext\\f0 ");
    FDelimit = false;
    WriteText(itemText);
    // \pnstart gets the number of this item, not the first one of the list, as the group is
    // written anew for each paragraph.
    FBody += QStringLiteral("\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart") + QString::number(number) +
             NumberingStyleWord(format.style());
    // Qt puts a period after the number when the format names no suffix.
    const QString suffix =
        format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix() : QStringLiteral(".");
    for (const auto& [word, text] : {std::pair{QLatin1StringView("{\\pntxtb "), format.numberPrefix()},
                                     std::pair{QLatin1StringView("{\\pntxta "), suffix}}) {
        if (text.isEmpty())
            continue;
        FBody += word;
        // The opening words end with their own space; a second one would become part of the prefix
        // or suffix.
        FDelimit = false;
        WriteText(text, FBody, TextWords::None);
        FBody += u'}';
    }
    FBody += u'}';
    FDelimit = false;
}

// Writes what differs between the wanted formatting and FWritten, then takes the wanted one as
// written. A field added to CharState needs its own comparison here, or its changes would be lost
// without notice.
void Writer::WriteChars(const CharState& wanted) {
    if (wanted.font != FWritten.font)
        WriteWord(QLatin1StringView("\\f"), wanted.font);
    if (wanted.halfPoints != FWritten.halfPoints)
        WriteWord(QLatin1StringView("\\fs"), wanted.halfPoints);
    if (wanted.bold != FWritten.bold)
        WriteWord(QLatin1StringView(wanted.bold ? "\\b" : "\\b0"));
    if (wanted.italic != FWritten.italic)
        WriteWord(QLatin1StringView(wanted.italic ? "\\i" : "\\i0"));
    if (wanted.underline != FWritten.underline)
        WriteWord(QLatin1StringView(wanted.underline ? "\\ul" : "\\ulnone"));
    if (wanted.strike != FWritten.strike)
        WriteWord(QLatin1StringView(wanted.strike ? "\\strike" : "\\strike0"));
    if (wanted.color != FWritten.color)
        WriteWord(QLatin1StringView("\\cf"), wanted.color);
    // Word processors read any background colour from \chcbpat; \highlight is the older word.
    if (wanted.highlight != FWritten.highlight) {
        WriteWord(QLatin1StringView("\\chcbpat"), wanted.highlight);
        WriteWord(QLatin1StringView("\\highlight"), wanted.highlight);
    }
    if (wanted.vertical != FWritten.vertical)
        WriteWord(QLatin1StringView(wanted.vertical == QTextCharFormat::AlignSuperScript ? "\\super"
                                    : wanted.vertical == QTextCharFormat::AlignSubScript ? "\\sub"
                                                                                         : "\\nosupersub"));
    FWritten = wanted;
}

void Writer::WriteWord(QLatin1StringView word) {
    FBody += word;
    // The space is left to whatever comes next: another word or a brace ends this one by itself,
    // and only plain text needs a separator.
    FDelimit = true;
}

void Writer::WriteWord(QLatin1StringView word, int param) {
    FBody += word + QString::number(param);
    FDelimit = true;
}

// FDelimit is shared by all output strings, so a caller that writes to something other than the
// body has to reset it before the call, and again before the body goes on.
void Writer::WriteText(QStringView text, QString& out, TextWords words) {
    static constexpr char hex[] = "0123456789abcdef";
    for (QChar c : text) {
        const char16_t u = c.unicode();
        QLatin1StringView word;
        switch (u) {
        case u'\\':
        case u'{':
        case u'}':
            out += u'\\';
            out += c;
            // The backslash of the escape has already ended any word before it, so no space is
            // needed, and what follows is plain text.
            FDelimit = false;
            continue;
        case u'\t':
            if (words == TextWords::All)
                word = QLatin1StringView("\\tab");
            break;
        case 0x2028:
            if (words == TextWords::All)
                word = QLatin1StringView("\\line");
            break;
        case 0x00A0: word = QLatin1StringView("\\~"); break;
        case 0x00AD: word = QLatin1StringView("\\-"); break;
        case 0x2011: word = QLatin1StringView("\\_"); break;
        default: break;
        }
        if (!word.isEmpty()) {
            out += word;
            // \tab and \line are longer than two characters and need a delimiter; after \~, \- and
            // \_ a space would show up as text.
            FDelimit = word.size() > 2;  // control symbols end by themselves
            continue;
        }
        if (!IsText(u) || (words == TextWords::None && u == u'\t'))
            continue;
        if (u < 0x80) {
            // Without the space, bold followed by x would read as the unknown word \bx. The
            // branches below start with a backslash and need none.
            if (FDelimit)
                out += u' ';
            out += c;
        } else if (AnsiCodePage::CanEncode(QStringView(&c, 1))) {
            const uchar byte = uchar(AnsiCodePage::Encode(QStringView(&c, 1)).at(0));
            out += QStringLiteral("\\'");
            out += QLatin1Char(hex[byte >> 4]);
            out += QLatin1Char(hex[byte & 0xF]);
        } else {
            out += QStringLiteral("\\u") + QString::number(qint16(u)) + u'?';
        }
        FDelimit = false;
    }
}

}  // namespace

QString WriteDocument(const QTextDocument& document) {
    return Writer(document).Write();
}

}  // namespace Rtf
