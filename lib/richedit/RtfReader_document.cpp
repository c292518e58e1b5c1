#include "richedit/RtfReaderState.h"

#include "platform/core/AnsiCodePage.h"
#include "richedit/RtfCharacters.h"
#include "richedit/RtfListNumbers.h"
#include "richedit/RtfUnits.h"

#include <QBuffer>
#include <QImageReader>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

// Building the document: runs of text, paragraphs and their lists.
namespace Rtf::Reading {
namespace {

QString FormatKey(const QTextListFormat& format) {
    return QString::number(int(format.style())) + u'|' + format.numberPrefix() + u'|' + format.numberSuffix();
}

QTextListFormat ListFormat(QTextListFormat::Style style, const QString& prefix, const QString& suffix) {
    QTextListFormat format;
    format.setStyle(style);
    format.setIndent(1);
    // Always set: Qt puts a period after numbers when the suffix is left out.
    format.setNumberPrefix(IsBullet(style) ? QString() : prefix);
    format.setNumberSuffix(IsBullet(style) ? QString() : suffix);
    return format;
}

QTextListFormat::Style StyleOfNumberFormat(int numberFormat) {
    switch (numberFormat) {
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    case 23: return QTextListFormat::ListDisc;
    default: return QTextListFormat::ListDecimal;
    }
}

// Characters below U+0020 in a level text are number placeholders (0 to 8) or a tab, which the
// list's own tab stands for; the rest are bytes of the ANSI code page.
QString LevelTextPart(QStringView part) {
    QByteArray bytes;
    QString text;
    for (QChar c : part) {
        if (c.unicode() < 0x20)
            continue;
        if (c.unicode() <= 0xFF) {
            bytes.append(char(c.unicode()));
        } else {
            text += AnsiCodePage::Decode(bytes) + c;
            bytes.clear();
        }
    }
    text += AnsiCodePage::Decode(bytes);
    return NameText(text);
}

}  // namespace

void Reader::AppendBody(QStringView text) {
    if (FStack.empty() || Current().dest != Dest::Body)
        return;
    const CharProps& props = Current().chars;
    if (props.hidden)
        return;
    EnsureBlock();
    if (!(props == FRunProps)) {
        FlushRun();
        FRunProps = props;
    }
    FRunText.reserve(FRunText.size() + text.size());
    // A paragraph separator inside a paragraph can only be a line break.
    for (QChar c : text)
        if (IsText(c.unicode()))
            FRunText += c.unicode() == 0x2029 ? QChar(0x2028) : c;
}

void Reader::PlaceInTable() {
    const bool inTable = Current().para.inTable;
    if (!FTable) {
        if (!inTable)
            return;
        FlushRun();
        // A table stands between two paragraphs of its own: after a paragraph mark it needs none.
        FNeedBlock = false;
        QTextTableFormat format;
        format.setCellPadding(2);
        format.setBorder(1);
        FTable = FCursor.insertTable(1, 1, format);
        FTableRow = FTableColumn = 0;
        FCellEnded = FRowEnded = false;
        FBlockHasText = false;
        return;
    }
    if (!inTable) {
        // The paragraph after the table.
        FlushRun();
        FCursor = FTable->lastCursorPosition();
        FCursor.movePosition(QTextCursor::NextBlock);
        FTable = nullptr;
        FNeedBlock = false;
        FBlockHasText = false;
        return;
    }
    // Past the bounds, the text goes on in the last cell.
    const int rows = FTable->rows();
    const int columns = FTable->columns();
    if (FRowEnded && (rows + 1) * columns <= MaxTableCells) {
        FTable->appendRows(1);
        ++FTableRow;
        FTableColumn = 0;
    } else if (FCellEnded && !FRowEnded && FTableColumn + 1 < MaxTableColumns &&
               (FTableColumn + 1 < columns || rows * (columns + 1) <= MaxTableCells)) {
        if (++FTableColumn >= columns)
            FTable->appendColumns(1);
    } else {
        FRowEnded = FCellEnded = false;
        return;
    }
    FRowEnded = FCellEnded = false;
    FCursor = FTable->cellAt(FTableRow, FTableColumn).firstCursorPosition();
    FNeedBlock = false;
    FBlockHasText = false;
}

// The end of a cell puts its paragraph in a table, whatever \intbl said.
void Reader::EndCell() {
    Current().para.inTable = true;
    PlaceInTable();
    // After a paragraph mark the cell ends with an empty paragraph of its own.
    if (FTable && FNeedBlock)
        EnsureBlock();
    FlushRun();
    if (FTable) {
        FormatParagraph(Current().para);
        // An empty cell is as high as the font of its mark, as an empty paragraph is.
        if (!FBlockHasText)
            FCursor.setBlockCharFormat(CharFormat(Current().chars));
        FCellEnded = true;
    }
}

// A row's cells take the widths its cell edges give (twips from the row's left edge).
void Reader::EndRow() {
    if (!FTable)
        return;
    FlushRun();
    if (FRowCellEdges.size() == size_t(FTable->columns())) {
        QList<QTextLength> widths;
        int left = 0;
        for (int edge : FRowCellEdges) {
            widths.append(QTextLength(QTextLength::FixedLength, TwipsToPixels(std::max(edge - left, 0))));
            left = std::max(left, edge);
        }
        QTextTableFormat format = FTable->format();
        format.setColumnWidthConstraints(widths);
        FTable->setFormat(format);
    }
    FRowEnded = true;
    FCellEnded = false;
}

void Reader::EnsureBlock() {
    PlaceInTable();
    if (!FNeedBlock)
        return;
    FNeedBlock = false;
    FCursor.insertBlock(QTextBlockFormat(), CharFormat(Current().chars));
    FBlockHasText = false;
}

QTextCharFormat Reader::CharFormat(const CharProps& props) {
    if (FRunFormatValid && props == FFormatProps)
        return FFormat;
    QTextCharFormat format;
    format.setFontWeight(props.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(props.italic);
    format.setFontUnderline(props.underline);
    format.setFontStrikeOut(props.strike);
    if (props.vertical != QTextCharFormat::AlignNormal)
        format.setVerticalAlignment(props.vertical);
    const auto font = FFonts.constFind(props.font >= 0 ? props.font : FDefaultFont);
    if (font != FFonts.constEnd() && !font->name.isEmpty())
        format.setFontFamilies(QStringList{font->name});
    if (props.halfPoints > 0)
        format.setFontPointSize(props.halfPoints / 2.0);
    if (props.color > 0 && size_t(props.color) < FColors.size() && FColors[props.color].isValid())
        format.setForeground(FColors[props.color]);
    if (props.highlight > 0 && size_t(props.highlight) < FColors.size() && FColors[props.highlight].isValid())
        format.setBackground(FColors[props.highlight]);
    if (!props.href.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(props.href);
    }
    FFormatProps = props;
    FFormat = format;
    FRunFormatValid = true;
    return format;
}

// A PNG or JPEG picture goes into the document as an image at its goal size; other kinds
// (metafiles, device bitmaps) and pictures that do not decode show nothing.
void Reader::InsertPicture() {
    if (FPicture.kind == 0 || FPicture.hex.isEmpty())
        return;
    QByteArray bytes = QByteArray::fromHex(FPicture.hex);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, FPicture.kind == u'p' ? "png" : "jpeg");
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > MaxPicturePixels)
        return;
    const QImage image = reader.read();
    if (image.isNull())
        return;
    const QUrl name(QStringLiteral("rtf-picture:%1").arg(++FPictures));
    FCursor.document()->addResource(QTextDocument::ImageResource, name, image);
    const auto shown = [](int goalTwips, int pixels, int scale) {
        const qreal width = goalTwips > 0 ? TwipsToPixels(std::min(goalTwips, MaxTwips)) : qreal(pixels);
        return width * std::clamp(scale, 1, 1000) / 100;
    };
    QTextImageFormat format;
    format.setName(name.toString());
    format.setWidth(shown(FPicture.goalWidth, image.width(), FPicture.scaleX));
    format.setHeight(shown(FPicture.goalHeight, image.height(), FPicture.scaleY));
    FlushBytes();
    FlushRun();
    EnsureBlock();
    FCursor.insertImage(format);
    FBlockHasText = true;
}

void Reader::FlushRun() {
    if (FRunText.isEmpty())
        return;
    // Surrogates that do not pair up are no characters.
    for (qsizetype i = 0; i < FRunText.size(); ++i) {
        if (FRunText[i].isHighSurrogate() && i + 1 < FRunText.size() && FRunText[i + 1].isLowSurrogate())
            ++i;
        else if (FRunText[i].isSurrogate())
            FRunText[i] = QChar::ReplacementCharacter;
    }
    FCursor.insertText(FRunText, CharFormat(FRunProps));
    FRunText.clear();
    FBlockHasText = true;
}

void Reader::EndParagraph() {
    FlushRun();
    EnsureBlock();
    FormatParagraph(Current().para);
    if (!FBlockHasText)
        FCursor.setBlockCharFormat(CharFormat(Current().chars));
    Current().para.numbering.fresh = false;
    FNeedBlock = true;
}

void Reader::Finish() {
    FlushBytes();
    FlushRun();
    // Text after the last paragraph mark is a paragraph of its own; nothing after it is none,
    // and a cell or row that ended has formatted its paragraph already.
    if (!FNeedBlock && !(FTable && (FCellEnded || FRowEnded)))
        FormatParagraph(Current().para);
}

void Reader::FormatParagraph(const ParagraphProps& props) {
    ListChoice choice;
    if (props.listOverride > 0)
        choice = OverrideList(props.listOverride, props.listLevel);
    else if (props.numbering.kind == NumberingKind::Bullet || props.numbering.kind == NumberingKind::Number)
        choice = NumberingList(props.numbering);
    // A list item's number sits in the indent before its text; a nested list's indent steps
    // are part of the paragraph's left indent.
    const qreal numberWidth = choice.kind == ListKind::None ? 0 : FIndentWidth;
    const int listSteps = choice.existing ? choice.existing->format().indent() : choice.format.indent();
    const qreal listIndent = choice.kind == ListKind::None ? 0 : FIndentWidth * listSteps;
    QTextBlockFormat format;
    if (props.alignment != Qt::AlignLeft)
        format.setAlignment(props.alignment);
    const qreal left = std::max<qreal>(0, TwipsToPixels(props.leftIndent) - listIndent);
    // A hanging indent wider than the number leaves the first line's text at the left indent,
    // where the tab after the number takes it.
    qreal first = TwipsToPixels(props.firstIndent) + numberWidth;
    if (numberWidth > 0 && props.firstIndent < 0)
        first = std::max<qreal>(0, first);
    if (left != 0)
        format.setLeftMargin(left);
    if (first != 0)
        format.setTextIndent(first);
    if (props.rightIndent != 0)
        format.setRightMargin(TwipsToPixels(props.rightIndent));
    if (props.spaceBefore != 0)
        format.setTopMargin(TwipsToPixels(props.spaceBefore));
    if (props.spaceAfter != 0)
        format.setBottomMargin(TwipsToPixels(props.spaceAfter));
    if (props.lineSpacing > 0 && props.lineMultiple)
        format.setLineHeight(std::min(props.lineSpacing, MaxTwips) * 100.0 / 240,
                             QTextBlockFormat::ProportionalHeight);
    else if (props.lineSpacing > 0)
        format.setLineHeight(TwipsToPixels(props.lineSpacing), QTextBlockFormat::MinimumHeight);
    else if (props.lineSpacing < 0)
        format.setLineHeight(TwipsToPixels(-std::max(props.lineSpacing, -MaxTwips)),
                             QTextBlockFormat::FixedHeight);
    if (!props.tabs.empty()) {
        QList<QTextOption::Tab> tabs;
        for (const auto& [twips, kind] : props.tabs)
            tabs.append(QTextOption::Tab(TwipsToPixels(twips),
                                         kind == u'r'   ? QTextOption::RightTab
                                         : kind == u'c' ? QTextOption::CenterTab
                                         : kind == u'd' ? QTextOption::DelimiterTab
                                                        : QTextOption::LeftTab,
                                         kind == u'd' ? QChar(u'.') : QChar()));
        format.setTabPositions(tabs);
    }
    FCursor.setBlockFormat(format);
    FPreviousNumberedList = -1;
    if (choice.kind == ListKind::None)
        return;
    QTextList* list = choice.existing;
    if (list)
        list->add(FCursor.block());
    else
        list = FCursor.createList(choice.format);
    // A list the document deleted when it lost its last block goes on in the new one.
    if (choice.numbered >= 0 && !FNumberedLists[choice.numbered].list)
        FNumberedLists[choice.numbered].list = list;
    if (choice.kind == ListKind::Override) {
        FOverrideLists.insert(choice.overrideKey, list);
        return;
    }
    if (choice.numbered < 0) {
        choice.numbered = int(FNumberedLists.size());
        const QTextListFormat& created = list->format();
        FNumberedLists.push_back(NumberedList{
            list, FormatKey(choice.format), 0,
            created.hasProperty(ListStartProperty) ? created.intProperty(ListStartProperty) : 1});
    }
    AddToNumberedList(choice.numbered);
    FPreviousNumberedList = choice.numbered;
}

// The number of the last item of a level's list, in its style, without prefix or suffix; "1"
// for a level that has no item yet.
QString Reader::LevelNumber(int override, int level) const {
    const QTextList* list = FOverrideLists.value(QPair<int, int>(override, level));
    if (!list || list->count() == 0)
        return QStringLiteral("1");
    QTextListFormat bare = list->format();
    bare.setNumberPrefix(QString());
    bare.setNumberSuffix(QString());
    const int number = list->itemNumber(list->item(list->count() - 1)) + 1;
    return ListNumberText(number, bare.style());
}

Reader::ListChoice Reader::OverrideList(int override, int level) {
    // An item of a level ends the lists of the levels below it: their next item starts at 1.
    for (int deeper = level + 1; deeper < MaxListLevels; ++deeper)
        FOverrideLists.remove(QPair<int, int>(override, deeper));
    ListChoice choice;
    choice.kind = ListKind::Override;
    choice.overrideKey = QPair<int, int>(override, level);
    choice.existing = FOverrideLists.value(choice.overrideKey);
    if (choice.existing)
        return choice;
    if (FOverrideLists.size() >= MaxTableEntries)
        return ListChoice{};
    // Without a definition: decimal numbers followed by a period.
    ListLevelDef levelDef{0, QString(QChar(2)) + QChar(0) + u'.'};
    const auto def = FListDefs.constFind(FOverrides.value(override, -1));
    if (def != FListDefs.constEnd() && size_t(level) < def->levels.size())
        levelDef = def->levels[level];
    if (levelDef.numberFormat == 255)  // a level without numbers
        return ListChoice{};
    // The level text: its length, then the text with placeholders for the level numbers.
    QString prefix;
    QString suffix;
    if (const QString& text = levelDef.text; !text.isEmpty()) {
        const QStringView pattern = QStringView(text).mid(1, text[0].unicode());
        // Placeholders name a level (0 to 8); the numbers of the levels above this one, as their
        // items stand now, and what stands between them become the prefix ("2.1." of "\0.\1.").
        qsizetype own = -1;
        qsizetype lastPlaceholder = -1;
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            if (own < 0 && pattern[i].unicode() == char16_t(level))
                own = i;
            if (pattern[i].unicode() < MaxListLevels)
                lastPlaceholder = i;
        }
        // A level text that names no number of its own level shows its last placeholder as it.
        if (own < 0)
            own = lastPlaceholder;
        if (own >= 0) {
            qsizetype start = 0;
            for (qsizetype i = 0; i < own; ++i) {
                const char16_t placeholder = pattern[i].unicode();
                if (placeholder >= MaxListLevels)
                    continue;
                prefix +=
                    LevelTextPart(pattern.sliced(start, i - start)) + LevelNumber(override, placeholder);
                start = i + 1;
            }
            prefix =
                QString(prefix + LevelTextPart(pattern.sliced(start, own - start))).left(MaxNumberingText);
            suffix = LevelTextPart(pattern.mid(own + 1)).left(MaxNumberingText);
        }
    }
    QTextListFormat::Style style = StyleOfNumberFormat(levelDef.numberFormat);
    // A bullet is drawn as the character its level text gives: a ring or a square where it is one.
    if (IsBullet(style) && levelDef.text.size() > 1) {
        const char16_t bullet = levelDef.text[1].unicode();
        if (bullet == u'\u25E6' || bullet == u'o' || bullet == u'\u25CB')
            style = QTextListFormat::ListCircle;
        else if (bullet == u'\u25AA' || bullet == u'\u25A0' || bullet == u'\u00A7')
            style = QTextListFormat::ListSquare;
    }
    choice.format = ListFormat(style, prefix, suffix);
    // A nested level is a list one indent step further in.
    choice.format.setIndent(level + 1);
    if (levelDef.start != 1)
        choice.format.setProperty(ListStartProperty, levelDef.start);
    return choice;
}

Reader::ListChoice Reader::NumberingList(const Numbering& numbering) {
    ListChoice choice;
    choice.kind = ListKind::Numbered;
    choice.format = ListFormat(numbering.style, numbering.before, numbering.after);
    const QString key = FormatKey(choice.format);
    const bool bullet = IsBullet(numbering.style);
    // Consecutive paragraphs continue a list unless a number says otherwise.
    if (FPreviousNumberedList >= 0) {
        const NumberedList& previous = FNumberedLists[FPreviousNumberedList];
        if (previous.key == key &&
            (!numbering.fresh || bullet || !numbering.hasStart || previous.Last() + 1 == numbering.start)) {
            choice.numbered = FPreviousNumberedList;
            choice.existing = previous.list;
            return choice;
        }
    }
    // A list resumed after other paragraphs: the newest list that the number continues; else a
    // new list that starts at its number.
    if (!bullet && numbering.hasStart && numbering.start != 1)
        choice.format.setProperty(ListStartProperty, std::clamp(numbering.start, 0, 32767));
    if (!bullet && numbering.hasStart && numbering.start > 1) {
        const auto byCount = FNumberedByCount.constFind(key);
        if (byCount != FNumberedByCount.constEnd()) {
            const auto lists = byCount->find(numbering.start - 1);
            if (lists != byCount->end() && !lists->second.empty()) {
                choice.numbered = *lists->second.rbegin();
                choice.existing = FNumberedLists[choice.numbered].list;
            }
        }
    }
    return choice;
}

void Reader::AddToNumberedList(int index) {
    NumberedList& numbered = FNumberedLists[index];
    auto& byCount = FNumberedByCount[numbered.key];
    if (numbered.count > 0) {
        auto lists = byCount.find(numbered.Last());
        lists->second.erase(index);
        if (lists->second.empty())
            byCount.erase(lists);
    }
    ++numbered.count;
    byCount[numbered.Last()].insert(index);
}

}  // namespace Rtf::Reading
