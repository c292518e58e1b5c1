/*
 * Builds a QTextDocument from rich text in a single pass over the tokens. A stack holds one Group
 * per open brace, each starting as a copy of the one around it, so formatting set inside braces
 * ends with them. Control words change the top group's properties or its destination, and the
 * destination decides where text goes: into the body, a table entry or a collected string. When a
 * group that opened a destination closes, its result moves to its parent or to the font, style and
 * list tables. Body text looks things up as it is read, so tables have to precede their use.
 */
#include "richedit/RtfReader.h"

#include "platform/core/AnsiCodePage.h"
#include "richedit/RtfCharacters.h"
#include "richedit/RtfReaderState.h"
#include "richedit/RtfTokenizer.h"
#include "richedit/RtfUnits.h"

#include <QTextDocument>
#include <QTextOption>
#include <cctype>

namespace Rtf {

bool IsRtf(QStringView text) {
    // This looks at the opening alone: leading white space is allowed, and what follows is not
    // examined.
    return text.trimmed().startsWith(u"{\\rtf");
}

void ReadDocument(QStringView rtf, QTextDocument& document) {
    // Emptied first, so nothing of the former content remains even when the text holds no group at
    // all.
    document.clear();
    Reading::Reader reader(document);
    reader.Read(rtf);
}

namespace Reading {
namespace {

// Destinations whose text is read as a whole when they end.
bool Collects(Dest dest) {
    // Each open destination of this kind has its own string on FCollected, pushed by
    // OpenDestination and popped when its group ends. Groups nested inside it inherit the
    // destination and add to the same string.
    return dest == Dest::FieldInstruction || dest == Dest::NumberingText || dest == Dest::LevelText;
}

// HYPERLINK "target" [\l "bookmark"] [other switches]: the target, with the bookmark after "#".
QString HyperlinkTarget(const QString& instruction) {
    QStringView rest = QStringView(instruction).trimmed();
    if (!rest.startsWith(u"HYPERLINK", Qt::CaseInsensitive))
        return QString();
    rest = rest.mid(9);
    QString target;
    QString bookmark;
    bool nextIsBookmark = false;
    bool skipNextArgument = false;
    qsizetype i = 0;
    while (i < rest.size()) {
        if (rest[i].isSpace()) {
            ++i;
            continue;
        }
        QString argument;
        // A backslash directly before a quote is not taken as a switch but as the start of an
        // unquoted argument.
        if (rest[i] == u'\\' && i + 1 < rest.size() && rest[i + 1] != u'"') {
            // A switch; \l takes the bookmark, the others with an argument take one we ignore.
            const QChar name = rest[i + 1];
            i += 2;
            nextIsBookmark = name == u'l';
            skipNextArgument = name == u'o' || name == u't';
            continue;
        }
        if (rest[i] == u'"') {
            ++i;
            while (i < rest.size() && rest[i] != u'"') {
                // A backslash in quotes makes the next character literal: a\\b is read as a\b, and
                // \" does not end the argument.
                if (rest[i] == u'\\' && i + 1 < rest.size())
                    ++i;
                argument += rest[i++];
            }
            // Steps over the closing quote. If it is missing, i ends up past the size, and the
            // loop condition stops there.
            ++i;
        } else {
            while (i < rest.size() && !rest[i].isSpace())
                argument += rest[i++];
        }
        // The first free argument is the target. "a.htm" \l "p2" gives a.htm#p2, \l "p2" alone
        // gives #p2, and the argument after \o or \t is dropped.
        if (nextIsBookmark)
            bookmark = argument;
        else if (!skipNextArgument && target.isEmpty())
            target = argument;
        nextIsBookmark = false;
        skipNextArgument = false;
    }
    if (!bookmark.isEmpty())
        target += u'#' + bookmark;
    return NameText(target);
}

}  // namespace

bool IsBullet(QTextListFormat::Style style) {
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
           style == QTextListFormat::ListSquare;
}

QString NameText(QStringView text) {
    QString result;
    for (QChar c : text)
        if (IsNameText(c.unicode()))
            result += c;
    return result;
}

void Reader::Read(QStringView rtf) {
    // One edit block makes the whole reading a single operation for undo and for the layout.
    FCursor.beginEditBlock();
    Tokenizer tokenizer(rtf);
    // FFinished is set when the outermost group closes, so whatever follows that brace is ignored.
    for (Token token = tokenizer.Next(); token.kind != TokenKind::End && !FFinished;
         token = tokenizer.Next()) {
        // Bytes and text may together form one character, so they are allowed to pile up. Every
        // other token can change the font or the group, and with it the code page, so the bytes
        // must be decoded before it acts.
        if (token.kind != TokenKind::HexByte && token.kind != TokenKind::Text)
            FlushBytes();
        switch (token.kind) {
        case TokenKind::GroupOpen: OpenGroup(); break;
        case TokenKind::GroupClose: CloseGroup(); break;
        case TokenKind::ControlWord:
            if (!SkipFallback(nullptr))
                ControlWord(token.word, token.hasParam, token.param);
            break;
        case TokenKind::ControlSymbol:
            if (!SkipFallback(nullptr))
                ControlSymbol(token.symbol);
            break;
        case TokenKind::HexByte:
            if (!SkipFallback(nullptr))
                HexByte(token.byte);
            break;
        case TokenKind::Text:
            if (!SkipFallback(&token.text))
                Text(token.text);
            break;
        case TokenKind::End: break;
        }
    }
    // Reached when the input breaks off with groups still open: what was read so far is completed
    // all the same.
    if (!FFinished && !FStack.empty())
        Finish();
    FCursor.endEditBlock();
}

bool Reader::SkipFallback(QStringView* text) {
    if (FUnicodeSkipLeft <= 0)
        return false;
    if (!text) {
        --FUnicodeSkipLeft;
        return true;
    }
    const qsizetype skipped = std::min<qsizetype>(FUnicodeSkipLeft, text->size());
    FUnicodeSkipLeft -= int(skipped);
    *text = text->mid(skipped);
    return text->isEmpty();
}

void Reader::OpenGroup() {
    // A brace ends the fallback, so a count that is too high cannot eat text outside its group.
    FUnicodeSkipLeft = 0;
    // Groups beyond the limit are merely counted. Their closing braces are then taken off this
    // count first, and the stack stays in step with the input.
    if (FExcessDepth > 0 || int(FStack.size()) >= MaxGroupDepth) {
        ++FExcessDepth;
        return;
    }
    if (FStack.empty()) {
        FStack.emplace_back();
        return;
    }
    Group group = FStack.back();
    // The copied destination belongs to the outer group. With the flag left on, closing this one
    // would finish that destination too early and pop its collected string twice.
    group.opensDest = false;
    group.ignorable = false;
    FStack.push_back(std::move(group));
}

void Reader::CloseGroup() {
    // The same holds for a closing brace: fallback characters still owed are forgotten.
    FUnicodeSkipLeft = 0;
    if (FExcessDepth > 0) {
        --FExcessDepth;
        return;
    }
    if (FStack.empty())
        return;
    if (FStack.size() == 1) {
        // The end of the outermost group is the end of the document.
        Finish();
        FFinished = true;
        return;
    }
    // Taken off the stack before it is finished, so that the top is now the parent, which receives
    // the results.
    Group closed = std::move(FStack.back());
    FStack.pop_back();
    if (closed.opensDest)
        FinishDestination(closed, FStack.back());
    else if (closed.dest == Dest::FontTable)
        CommitFont();  // the end of a font entry in braces
}

// Stores what a destination gathered. Nested ones pass it on step by step: a level's text goes to
// FPendingLevel, the level to FPendingList, and the list to FListDefs. Within a table, a later
// entry with the same number replaces the earlier; once MaxTableEntries is reached, nothing more
// is entered, not even a replacement.
void Reader::FinishDestination(const Group& closed, Group& parent) {
    switch (closed.dest) {
    case Dest::FontTable: CommitFont(); break;
    case Dest::StyleDef: {
        QHash<int, StyleDef>& styles = closed.characterStyle ? FCharacterStyles : FParagraphStyles;
        if (styles.size() < MaxTableEntries)
            styles.insert(closed.styleNumber, StyleDef{closed.chars, closed.para});
        break;
    }
    case Dest::Picture:
        // A picture inside another destination, such as a style or a list table, is read but not
        // inserted.
        if (parent.dest == Dest::Body)
            InsertPicture();
        FPicture = PictureDef{};
        break;
    case Dest::FieldInstruction:
        // The address goes to the \field group around the instruction. The \fldrslt group that
        // opens next copies it from there, which is how the link reaches the visible text.
        parent.fieldHref = HyperlinkTarget(FCollected.back());
        FCollected.pop_back();
        break;
    case Dest::Numbering:
        // The properties of the \pn group vanish with it, so the numbering is handed to the group
        // whose paragraph it describes.
        parent.para.numbering = closed.para.numbering;
        parent.para.numbering.fresh = true;
        break;
    case Dest::NumberingText:
        // At most what a list level's text holds beside its number.
        (closed.numberingBefore ? parent.para.numbering.before : parent.para.numbering.after) =
            NameText(FCollected.back()).left(MaxNumberingText);
        FCollected.pop_back();
        break;
    case Dest::LevelText:
        FPendingLevel.text = FCollected.back();
        FCollected.pop_back();
        break;
    case Dest::ListLevel:
        // Levels are numbered by their place in this vector, so those past MaxListLevels can be
        // dropped without shifting the others.
        if (FPendingList.levels.size() < size_t(MaxListLevels))
            FPendingList.levels.push_back(FPendingLevel);
        break;
    case Dest::ListDef:
        // Overrides refer to a list by its id, so a list without one could not be found and is not
        // stored.
        if (FPendingListHasId && FListDefs.size() < MaxTableEntries)
            FListDefs.insert(FPendingListId, FPendingList);
        break;
    case Dest::ListOverride:
        if (FOverrides.size() < MaxTableEntries)
            FOverrides.insert(FPendingOverrideIndex, FPendingOverrideList);
        break;
    default: break;
    }
}

// Turns the current group into the given destination and resets the pending values it fills.
// Setting opensDest here is what makes CloseGroup call FinishDestination for this group and not
// for those nested in it.
void Reader::OpenDestination(Dest dest) {
    Group& group = Current();
    // A second destination word in the same group replaces the first, and its text.
    if (group.opensDest && Collects(group.dest))
        FCollected.pop_back();
    group.dest = dest;
    group.opensDest = true;
    if (Collects(dest))
        FCollected.emplace_back();
    switch (dest) {
    // Starts afresh, because the group has inherited the numbering of the text around it.
    case Dest::Numbering: group.para.numbering = Numbering{}; break;
    case Dest::ListDef:
        FPendingList = ListDef{};
        FPendingListHasId = false;
        break;
    case Dest::ListLevel: FPendingLevel = ListLevelDef{}; break;
    case Dest::ListOverride:
        FPendingOverrideList = 0;
        FPendingOverrideIndex = 0;
        break;
    case Dest::FontTable:
        // -1 means that no entry is open; CommitFont then stores nothing.
        FFontNumber = -1;
        FFontName.clear();
        break;
    default: break;
    }
}

void Reader::Collect(QStringView text) {
    QString& target = FCollected.back();
    // Text past MaxCollectedText is cut off without an error, which bounds the memory an endless
    // instruction can take.
    target += text.left(std::max<qsizetype>(0, MaxCollectedText - target.size()));
}

// Works in stages, and the order matters. Destination words come first, since they are valid after
// \*. Then a remaining \* skips the group. Document-wide words follow, which act in every
// destination that is not skipped. After that the current destination picks the words it knows,
// and what is left belongs to the body.
void Reader::ControlWord(QStringView name, bool hasParam, int param) {
    if (Skipping())
        return;
    Group& group = Current();
    // \* applies to the very next word, so the mark is taken and cleared together.
    const bool ignorable = group.ignorable;
    group.ignorable = false;
    const std::optional<Rtf::ControlWord> found = FindControlWord(name);
    // An unknown word is passed over and the text of its group still read, unless \* announced the
    // group as one to leave out.
    if (!found) {
        if (ignorable)
            OpenDestination(Dest::Skip);
        return;
    }
    const Word word = found->word;
    const Dest dest = group.dest;
    // A missing parameter becomes 0 here. Words such as \b, where "none" and "0" are opposites,
    // need hasParam as well.
    const int value = hasParam ? param : 0;
    switch (word) {
    case Word::SkippedDestination: OpenDestination(Dest::Skip); return;
    case Word::FontTable: OpenDestination(Dest::FontTable); return;
    case Word::ColorTable: OpenDestination(Dest::ColorTable); return;
    // A field inside the result of another has inherited that one's address and must not use it as
    // its own.
    case Word::Field: group.fieldHref.clear(); return;
    case Word::FieldInstruction: OpenDestination(Dest::FieldInstruction); return;
    case Word::FieldResult:
        // Without an address the characters keep the href they have, so a field of another type
        // within a link stays part of the link.
        if (!group.fieldHref.isEmpty())
            group.chars.href = group.fieldHref;
        return;
    case Word::Numbering: OpenDestination(Dest::Numbering); return;
    case Word::NumberingTextBefore:
    case Word::NumberingTextAfter:
        // These texts have a meaning inside \pn alone; elsewhere they would otherwise show up as
        // body text.
        if (dest != Dest::Numbering) {
            OpenDestination(Dest::Skip);
            return;
        }
        OpenDestination(Dest::NumberingText);
        Current().numberingBefore = word == Word::NumberingTextBefore;
        return;
    case Word::ListTable: OpenDestination(Dest::ListTable); return;
    case Word::List:
        if (dest == Dest::ListTable)
            OpenDestination(Dest::ListDef);
        return;
    case Word::ListLevel:
        if (dest == Dest::ListDef)
            OpenDestination(Dest::ListLevel);
        return;
    case Word::LevelText: OpenDestination(dest == Dest::ListLevel ? Dest::LevelText : Dest::Skip); return;
    case Word::ListOverrideTable: OpenDestination(Dest::ListOverrideTable); return;
    case Word::ListOverride:
        if (dest == Dest::ListOverrideTable)
            OpenDestination(Dest::ListOverride);
        return;
    case Word::StyleSheet: OpenDestination(Dest::StyleSheet); return;
    case Word::ParagraphStyle:
    case Word::CharacterStyle:
        if (dest == Dest::StyleSheet) {
            // A style's definition starts from the document's plain formatting.
            OpenDestination(Dest::StyleDef);
            Group& style = Current();
            style.styleNumber = value;
            style.characterStyle = word == Word::CharacterStyle;
            style.chars = CharProps{};
            style.para = ParagraphProps{};
            return;
        }
        if (dest == Dest::Body)
            ApplyStyle(word == Word::CharacterStyle, value);
        return;
    case Word::Picture:
        OpenDestination(Dest::Picture);
        FPicture = PictureDef{};
        return;
    // Returns before the check for \* below, so that \*\shppict is not skipped and the \pict in it
    // gets read.
    case Word::PictureGroup: return;
    case Word::OlderForm: OpenDestination(Dest::OlderForm); return;
    case Word::ReadForm:
        if (dest == Dest::OlderForm)
            OpenDestination(Dest::Body);
        return;
    default: break;
    }
    if (ignorable) {
        // A destination we do not read, announced as ignorable.
        OpenDestination(Dest::Skip);
        return;
    }
    switch (word) {
    case Word::Ansi: FDocumentCodePage = AnsiCodePageNumber; return;
    case Word::Mac: FDocumentCodePage = 10000; return;
    case Word::Pc: FDocumentCodePage = 437; return;
    case Word::Pca: FDocumentCodePage = 850; return;
    case Word::AnsiCodePage:
        if (value > 0)
            FDocumentCodePage = value;
        return;
    case Word::DefaultFont: FDefaultFont = value; return;
    case Word::DefaultTab:
        if (value > 0) {
            QTextOption option = FCursor.document()->defaultTextOption();
            option.setTabStopDistance(TwipsToPixels(std::min(value, MaxTwips)));
            FCursor.document()->setDefaultTextOption(option);
        }
        return;
    case Word::UnicodeSkip: group.unicodeSkip = std::clamp(value, 0, MaxUnicodeSkip); return;
    case Word::Unicode:
        if (hasParam)
            UnicodeCharacter(param);
        return;
    default: break;
    }
    switch (dest) {
    case Dest::FontTable:
        if (word == Word::Font) {
            // Completes an entry whose semicolon is missing. It also clears the code page, so
            // \fcharset takes effect when it comes after \f, not before.
            CommitFont();
            FFontNumber = value;
        } else if (word == Word::FontCharset) {
            FFontCodePage = CodePageOfCharset(value);
        } else if (word == Word::FontCodePage) {
            FFontCodePage = value;
        }
        return;
    case Dest::ColorTable:
        if (word == Word::Red)
            FRed = std::clamp(value, 0, 255);
        else if (word == Word::Green)
            FGreen = std::clamp(value, 0, 255);
        else if (word == Word::Blue)
            FBlue = std::clamp(value, 0, 255);
        return;
    case Dest::ListDef:
        // The id may come after the levels, so the list waits in FPendingList until its group
        // closes.
        if (word == Word::ListId) {
            FPendingListId = value;
            FPendingListHasId = true;
        }
        return;
    case Dest::ListLevel:
        if (word == Word::LevelNumberFormat)
            FPendingLevel.numberFormat = value;
        else if (word == Word::LevelStartAt)
            FPendingLevel.start = std::clamp(value, 0, 32767);
        return;
    case Dest::ListOverride:
        if (word == Word::ListId)
            FPendingOverrideList = value;
        else if (word == Word::ListOverrideIndex)
            FPendingOverrideIndex = value;
        return;
    case Dest::Numbering: ApplyNumberingWord(word, value); return;
    case Dest::StyleSheet:
        // A style without a number of its own is style 0, the normal one.
        OpenDestination(Dest::StyleDef);
        Current().chars = CharProps{};
        Current().para = ParagraphProps{};
        // Falls through so that the word that opened the style is applied to it too.
        [[fallthrough]];
    case Dest::StyleDef:
        // No word is handled by both methods; each ignores the words of the other, so both can be
        // called in turn.
        ApplyCharWord(word, hasParam, value);
        ApplyParagraphWord(word, value, found->character);
        return;
    case Dest::Picture:
        switch (word) {
        case Word::PictureKind: FPicture.kind = found->character; break;
        case Word::PictureWidth: FPicture.width = value; break;
        case Word::PictureHeight: FPicture.height = value; break;
        case Word::PictureGoalWidth: FPicture.goalWidth = value; break;
        case Word::PictureGoalHeight: FPicture.goalHeight = value; break;
        case Word::PictureScaleX: FPicture.scaleX = value; break;
        case Word::PictureScaleY: FPicture.scaleY = value; break;
        default: break;
        }
        return;
    case Dest::Body: break;
    default: return;
    }
    switch (word) {
    case Word::CellEnd: EndCell(); return;
    case Word::RowEnd: EndRow(); return;
    // A new row definition replaces the edges of the last one; without this, the \cellx values of
    // successive rows would add up.
    case Word::RowDefaults: FRowCellEdges.clear(); return;
    case Word::CellBoundary:
        if (FRowCellEdges.size() < size_t(MaxTableColumns))
            FRowCellEdges.push_back(std::clamp(value, 0, MaxTwips));
        return;
    case Word::ParagraphEnd: EndParagraph(); return;
    case Word::SectionEnd:
        // A section ends its paragraph; right after a paragraph mark it adds none.
        FlushBytes();
        if (!FNeedBlock || !FRunText.isEmpty())
            EndParagraph();
        return;
    // The marks are numbered in the order they appear. The \footnote text itself is a skipped
    // destination.
    case Word::FootnoteMark: AppendBody(QString::number(++FFootnotes)); return;
    // U+2028 is Qt's line separator: it breaks the line but leaves the paragraph whole.
    case Word::LineBreak: AppendBody(u"\u2028"); return;
    case Word::Tab: AppendBody(u"\t"); return;
    case Word::Character: {
        const char16_t character = found->character;
        AppendBody(QStringView(&character, 1));
        return;
    }
    default: break;
    }
    ApplyCharWord(word, hasParam, value);
    ApplyParagraphWord(word, value, found->character);
}

// A paragraph style gives the paragraph its properties and its characters theirs; a character
// style gives the characters what it says, over what they have.
void Reader::ApplyStyle(bool characterStyle, int number) {
    // A number that no style was stored under leaves the formatting as it is.
    Group& group = Current();
    if (!characterStyle) {
        const auto style = FParagraphStyles.constFind(number);
        if (style == FParagraphStyles.constEnd())
            return;
        // The style replaces every paragraph property, but being in a table is a matter of
        // structure. After \intbl\s1 the paragraph must still be in its cell.
        const bool inTable = group.para.inTable;
        group.para = style->para;
        group.para.inTable = group.para.inTable || inTable;
        // The link comes from the field around the text, not from a style.
        const QString href = group.chars.href;
        group.chars = style->chars;
        group.chars.href = href;
        return;
    }
    const auto style = FCharacterStyles.constFind(number);
    if (style == FCharacterStyles.constEnd())
        return;
    // A value equal to the plain one counts as not given. A character style can thus switch bold
    // on but not off: over bold text, a style without \b leaves it bold.
    const CharProps plain;
    const CharProps& given = style->chars;
    CharProps& chars = group.chars;
    chars.bold = chars.bold || given.bold;
    chars.italic = chars.italic || given.italic;
    chars.underline = chars.underline || given.underline;
    chars.strike = chars.strike || given.strike;
    if (given.vertical != plain.vertical)
        chars.vertical = given.vertical;
    if (given.font != plain.font)
        chars.font = given.font;
    if (given.halfPoints != plain.halfPoints)
        chars.halfPoints = given.halfPoints;
    if (given.color != plain.color)
        chars.color = given.color;
    if (given.highlight != plain.highlight)
        chars.highlight = given.highlight;
}

void Reader::ApplyCharWord(Word word, bool hasParam, int value) {
    CharProps& chars = Current().chars;
    // \b and \b1 switch on, \b0 switches off.
    const bool on = !hasParam || value != 0;
    switch (word) {
    case Word::Plain: {
        // \plain resets the look of the characters. The link has to survive it, as it often stands
        // inside a field result.
        const QString href = chars.href;
        chars = CharProps{};
        chars.href = href;
        break;
    }
    case Word::Font: chars.font = value; break;
    case Word::Bold: chars.bold = on; break;
    case Word::Italic: chars.italic = on; break;
    case Word::Underline: chars.underline = on; break;
    case Word::UnderlineNone: chars.underline = false; break;
    case Word::Strike: chars.strike = on; break;
    case Word::Hidden: chars.hidden = on; break;
    // The unit is half a point, so \fs24 is 12 points. Zero and negative sizes are stored as 0.
    case Word::FontSize: chars.halfPoints = value > 0 ? std::min(value, MaxHalfPoints) : 0; break;
    case Word::ForeColor: chars.color = value; break;
    case Word::Highlight: chars.highlight = value; break;
    case Word::SuperScript: chars.vertical = QTextCharFormat::AlignSuperScript; break;
    case Word::SubScript: chars.vertical = QTextCharFormat::AlignSubScript; break;
    case Word::NoSuperSub: chars.vertical = QTextCharFormat::AlignNormal; break;
    case Word::Raised:
    case Word::Lowered:
        if (hasParam && value == 0)
            chars.vertical = QTextCharFormat::AlignNormal;
        else
            chars.vertical =
                word == Word::Raised ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript;
        break;
    default: break;
    }
}

void Reader::ApplyParagraphWord(Word word, int value, char16_t character) {
    ParagraphProps& para = Current().para;
    switch (word) {
    case Word::TabKind: para.nextTabKind = character; break;
    case Word::TabStop:
        if (para.tabs.size() < size_t(MaxTabStops) && value > 0)
            para.tabs.emplace_back(std::min(value, MaxTwips), para.nextTabKind);
        // The kind holds for one stop: in \tqr\tx1440\tx2880 the first is a right tab and the
        // second has no kind. It is cleared even when the stop is refused.
        para.nextTabKind = 0;
        break;
    // Clears everything at once, table membership and numbering included, so \intbl and \ls have
    // to follow \pard.
    case Word::ParagraphDefault: para = ParagraphProps{}; break;
    case Word::AlignLeft: para.alignment = Qt::AlignLeft; break;
    case Word::AlignCenter: para.alignment = Qt::AlignHCenter; break;
    case Word::AlignRight: para.alignment = Qt::AlignRight; break;
    case Word::AlignJustify: para.alignment = Qt::AlignJustify; break;
    case Word::LeftIndent: para.leftIndent = value; break;
    case Word::RightIndent: para.rightIndent = value; break;
    case Word::FirstIndent: para.firstIndent = value; break;
    case Word::SpaceBefore: para.spaceBefore = value; break;
    case Word::SpaceAfter: para.spaceAfter = value; break;
    case Word::LineSpacing: para.lineSpacing = value; break;
    case Word::LineMultiple: para.lineMultiple = value != 0; break;
    case Word::InTable: para.inTable = true; break;
    case Word::ListOverrideIndex: para.listOverride = value; break;
    // The clamp keeps the level within 0 to MaxListLevels - 1, the range a stored list can have.
    case Word::ListLevelIndex: para.listLevel = std::clamp(value, 0, MaxListLevels - 1); break;
    default: break;
    }
}

void Reader::ApplyNumberingWord(Word word, int value) {
    Numbering& numbering = Current().para.numbering;
    switch (word) {
    case Word::NumberingBullet:
        numbering.kind = NumberingKind::Bullet;
        numbering.style = QTextListFormat::ListDisc;
        break;
    case Word::NumberingBody:
    case Word::NumberingLevel:
        numbering.kind = NumberingKind::Number;
        // A letter or roman style given earlier in the group is kept; just a bullet style, which
        // cannot show a number, gives way to decimal.
        if (IsBullet(numbering.style))
            numbering.style = QTextListFormat::ListDecimal;
        break;
    case Word::NumberingContinue: numbering.kind = NumberingKind::Continue; break;
    case Word::NumberingDecimal: numbering.style = QTextListFormat::ListDecimal; break;
    case Word::NumberingUpperLetter: numbering.style = QTextListFormat::ListUpperAlpha; break;
    case Word::NumberingLowerLetter: numbering.style = QTextListFormat::ListLowerAlpha; break;
    case Word::NumberingUpperRoman: numbering.style = QTextListFormat::ListUpperRoman; break;
    case Word::NumberingLowerRoman: numbering.style = QTextListFormat::ListLowerRoman; break;
    case Word::NumberingStart:
        numbering.hasStart = true;
        numbering.start = value;
        break;
    default: break;
    }
    // Runs after each word, so that a bullet stays a bullet when a number format follows it, as in
    // \pnlvlblt\pndec.
    if (numbering.kind == NumberingKind::Bullet)
        numbering.style = QTextListFormat::ListDisc;
}

void Reader::ControlSymbol(QChar symbol) {
    if (Skipping())
        return;
    Group& group = Current();
    if (symbol == u'*') {
        // Remembered for the next control word. Text or another symbol in between clears it.
        group.ignorable = true;
        return;
    }
    group.ignorable = false;
    switch (symbol.unicode()) {
    case u'\\':
    case u'{':
    // Escaped characters take the same path as ordinary text, so they also work in names and field
    // instructions.
    case u'}': Text(QStringView(&symbol, 1)); return;
    case u'~': Text(u"\u00A0"); return;
    case u'-': Text(u"\u00AD"); return;
    case u'_': Text(u"\u2011"); return;
    // A backslash at the end of a line is another way to write \par, which makes sense in the body
    // alone.
    case u'\n':
        if (group.dest == Dest::Body)
            EndParagraph();
        return;
    default: return;
    }
}

void Reader::HexByte(uchar byte) {
    if (Skipping())
        return;
    switch (Current().dest) {
    // Held back and not decoded yet, since this may be the first half of a two-byte character.
    case Dest::Body: FPendingBytes.append(char(byte)); return;
    // The bytes here are counts and level numbers, not letters, so \'02 is kept as U+0002 and
    // passes through no code page.
    case Dest::LevelText: Collect(QString(QChar(byte))); return;
    case Dest::FontTable: FFontNameBytes.append(char(byte)); return;
    default: {
        const char raw = char(byte);
        Text(AnsiCodePage::Decode(QByteArrayView(&raw, 1)));
        return;
    }
    }
}

void Reader::UnicodeCharacter(int value) {
    FlushBytes();
    // Parameters are signed 16-bit numbers, so the upper half arrives negative: -3913 + 65536 =
    // 61623, which is U+F0B7. A character outside the basic plane comes as two such words, one for
    // each surrogate.
    const char16_t unit = char16_t(value < 0 ? value + 65536 : std::min(value, 0xFFFF));
    if (unit != 0) {
        const QChar character(unit);
        if (Current().dest == Dest::Body)
            AppendBody(QStringView(&character, 1));
        else
            Text(QStringView(&character, 1));
    }
    // Set last, and for a zero unit too, as its fallback follows in either case.
    FUnicodeSkipLeft = Current().unicodeSkip;
}

void Reader::Text(QStringView text) {
    if (Skipping())
        return;
    Group& group = Current();
    group.ignorable = false;
    switch (group.dest) {
    case Dest::Body: break;
    case Dest::FontTable:
        // Bytes that came earlier are decoded first, so the name keeps its order.
        FlushFontNameBytes();
        for (QChar c : text) {
            if (c == u';')
                CommitFont();
            else if (FFontName.size() < MaxFontNameLength && IsNameText(c.unicode()))
                FFontName += c;
        }
        return;
    case Dest::ColorTable:
        // The components come as control words; of the text, the semicolon that ends an entry is
        // all that counts.
        for (QChar c : text)
            if (c == u';')
                CommitColor();
        return;
    case Dest::FieldInstruction:
    case Dest::NumberingText:
    case Dest::LevelText: Collect(text); return;
    case Dest::Picture:
        for (QChar c : text)
            if (FPicture.hex.size() < MaxPictureDigits && std::isxdigit(c.unicode() < 0x80 ? c.unicode() : 0))
                FPicture.hex.append(char(c.unicode()));
        return;
    default: return;
    }
    const int codePage = CodePage();
    // The common case: the text is already what it should be and needs no way through bytes.
    if (codePage == AnsiCodePageNumber && FPendingBytes.isEmpty()) {
        AppendBody(text);
        return;
    }
    // Another code page: characters that stand for bytes join the pending bytes, so that the
    // whole sequence decodes at once (a double-byte character may be split over \'hh and text).
    for (QChar c : text) {
        // In code page 932, \'83 followed by the letter A is the pair 0x83 0x41, one katakana
        // character. Without this test the A would appear as a letter of its own.
        const bool trailByte = !FPendingBytes.isEmpty() && c.unicode() < 0x80 &&
                               IsLeadByte(codePage, uchar(FPendingBytes.back()));
        if (trailByte || (c.unicode() >= 0x80 && AnsiCodePage::CanEncode(QStringView(&c, 1)))) {
            FPendingBytes.append(AnsiCodePage::Encode(QStringView(&c, 1)));
        } else {
            // The bytes stand before this character in the input, so they have to reach the
            // document first.
            FlushBytes();
            AppendBody(QStringView(&c, 1));
        }
    }
}

void Reader::FlushFontNameBytes() {
    if (FFontNameBytes.isEmpty())
        return;
    // Decoding waits until here because the charset of the entry may still have been unknown when
    // the group began; without one, the document's code page applies.
    const QString name =
        FDecoder.Decode(FFontCodePage > 0 ? FFontCodePage : FDocumentCodePage, FFontNameBytes);
    FFontNameBytes.clear();
    for (QChar c : name)
        if (FFontName.size() < MaxFontNameLength && IsNameText(c.unicode()))
            FFontName += c;
}

// Reached from a semicolon, the next \f, and the end of an entry or of the table, so often twice
// for one font. Setting the number back to -1 makes the second call store nothing.
void Reader::CommitFont() {
    FlushFontNameBytes();
    if (FFontNumber >= 0 && FFonts.size() < MaxTableEntries)
        FFonts.insert(FFontNumber, FontDef{FFontName.trimmed(), FFontCodePage});
    FFontNumber = -1;
    FFontCodePage = 0;
    FFontName.clear();
}

void Reader::CommitColor() {
    if (FColors.size() >= size_t(MaxTableEntries))
        return;
    // An entry without components, as in the usual {\colortbl;\red255...}, becomes an invalid
    // QColor but still takes its place, so the later indexes match. A missing part counts as 0:
    // \red255; is pure red.
    const bool given = FRed >= 0 || FGreen >= 0 || FBlue >= 0;
    FColors.push_back(given ? QColor(std::max(FRed, 0), std::max(FGreen, 0), std::max(FBlue, 0)) : QColor());
    FRed = FGreen = FBlue = -1;
}

int Reader::CodePage() {
    // A font number below zero means that none was chosen, so the document's default font decides.
    // A font without a code page of its own leaves it to the document.
    const int font = Current().chars.font >= 0 ? Current().chars.font : FDefaultFont;
    const auto found = FFonts.constFind(font);
    if (found != FFonts.constEnd() && found->codePage > 0)
        return found->codePage;
    return FDocumentCodePage;
}

void Reader::FlushBytes() {
    // Also called before the first brace, when there is no group yet whose font could name the
    // code page.
    if (FPendingBytes.isEmpty() || FStack.empty())
        return;
    const QString text = FDecoder.Decode(CodePage(), FPendingBytes);
    FPendingBytes.clear();
    AppendBody(text);
}

}  // namespace Reading
}  // namespace Rtf
