/*
 * Turns rich text format into a QTextDocument in one pass. Read takes tokens one after another and
 * keeps a stack of groups; opening a group copies the formatting in force and closing it drops the
 * copy. The destination of the current group decides where text goes: into the body, into the
 * font, colour or list tables, or nowhere. Body characters gather as pending bytes, then in a run
 * of equal formatting, then in the document, and these buffers must be emptied in that order
 * before formatting or paragraph changes. Paragraph and list formats are applied when a paragraph
 * ends.
 */
#include "RtfReader.h"

#include "AnsiCodePage.h"
#include "RtfCodePages.h"
#include "RtfTokenizer.h"
#include "RtfUnits.h"

#include <QColor>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <map>
#include <set>
#include <vector>

namespace Rtf {

// Only the start counts, after blanks are trimmed, so a text cut off in the middle still passes.
// The match is a plain prefix: "{\rtf1" passes, and so does "{\rtf" without a version.
bool IsRtf(QStringView text) {
    return text.trimmed().startsWith(u"{\\rtf");
}

namespace {

// Bounds on what one document may define, so that hostile input cannot make the reader hold
// more than a small multiple of its own size.
constexpr int MaxCollectedText = 4096;
constexpr int MaxFontNameLength = 256;
constexpr int MaxTableEntries = 4096;
constexpr int MaxListLevels = 9;
// Counted in half points, so at most 1638 points.
constexpr int MaxHalfPoints = 3276;
constexpr int MaxUnicodeSkip = 255;

// What the text of a group is for. Body reaches the document, Skip drops it together with its
// control words, and the others fill a table or a pending record. Nested groups inherit the value,
// so a brace inside a skipped group is skipped too.
enum class Dest {
    Body,
    Skip,
    FontTable,
    ColorTable,
    FieldInstruction,
    Numbering,
    NumberingText,
    ListTable,
    ListDef,
    ListLevel,
    LevelText,
    ListOverrideTable,
    ListOverride,
};

// The meanings the reader acts on; several spellings of a control word may share one, as "li" and
// "lin" do. ControlWord tests the destination words first, because they hold even behind \*, and
// the rest only after that.
enum class Word {
    // Destinations.
    SkippedDestination,
    FontTable,
    ColorTable,
    Field,
    FieldInstruction,
    FieldResult,
    Numbering,
    NumberingTextBefore,
    NumberingTextAfter,
    ListTable,
    List,
    ListLevel,
    LevelText,
    ListOverrideTable,
    ListOverride,
    // Document.
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCodePage,
    DefaultFont,
    UnicodeSkip,
    Unicode,
    // Tables.
    Font,
    FontCharset,
    FontCodePage,
    Red,
    Green,
    Blue,
    ListId,
    ListOverrideIndex,
    ListLevelIndex,
    LevelNumberFormat,
    // Numbering of the old form.
    NumberingBullet,
    NumberingBody,
    NumberingContinue,
    NumberingLevel,
    NumberingDecimal,
    NumberingUpperLetter,
    NumberingLowerLetter,
    NumberingUpperRoman,
    NumberingLowerRoman,
    NumberingStart,
    // Characters.
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Hidden,
    FontSize,
    ForeColor,
    Highlight,
    SuperScript,
    SubScript,
    NoSuperSub,
    // Paragraphs.
    ParagraphDefault,
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    LineSpacing,
    LineMultiple,
    // Text.
    ParagraphEnd,
    LineBreak,
    Tab,
    Character,
};

struct WordInfo {
    Word word;
    char16_t character = 0;  // Word::Character
};

// Built at the first call and kept for the whole run. The keys are views of string literals, which
// live as long as the program; a view of a temporary string would dangle here. Lookups are case
// sensitive.
const QHash<QStringView, WordInfo>& Words() {
    static const QHash<QStringView, WordInfo> words = [] {
        QHash<QStringView, WordInfo> map;
        // Groups whose content is not read as body text. "pntext" and "listtext" hold the
        // ready-made number of a list item as plain characters; the reader builds real lists
        // instead, so reading them would show the number twice.
        for (QStringView skipped :
             {u"stylesheet",   u"info",      u"pict",        u"header",     u"headerl",
              u"headerr",      u"headerf",   u"footer",      u"footerl",    u"footerr",
              u"footerf",      u"footnote",  u"annotation",  u"atnid",      u"atnauthor",
              u"xe",           u"tc",        u"txe",         u"rxe",        u"pntext",
              u"listtext",     u"object",    u"objdata",     u"objclass",   u"objname",
              u"nonshppict",   u"shp",       u"shpinst",     u"shprslt",    u"shptxt",
              u"bkmkstart",    u"bkmkend",   u"fldtype",     u"datafield",  u"template",
              u"revtbl",       u"rsidtbl",   u"generator",   u"themedata",  u"colorschememapping",
              u"latentstyles", u"datastore", u"xmlnstbl",    u"userprops",  u"docvar",
              u"pgdsctbl",     u"filetbl",   u"listpicture", u"mmathPr",    u"author",
              u"operator",     u"title",     u"subject",     u"comment",    u"doccomm",
              u"keywords",     u"company",   u"manager",     u"category",   u"hlinkbase",
              u"buptim",       u"creatim",   u"printim",     u"revtim",     u"ftnsep",
              u"ftnsepc",      u"ftncn",     u"aftnsep",     u"aftnsepc",   u"aftncn",
              u"do",           u"private",   u"pnseclvl",    u"listname",   u"levelnumbers",
              u"upr",          u"ud",        u"fchars",      u"lchars",     u"falt",
              u"panose",       u"fontemb",   u"fontfile",    u"blipuid",    u"picprop",
              u"sp",           u"sn",        u"sv",          u"background", u"formfield"})
            map.insert(skipped, {Word::SkippedDestination});
        // Tables have no counterpart in the reader: "cell" becomes a tab and "row" ends a
        // paragraph, so a row of three cells ends up as one paragraph with tabs. Sections and
        // pages likewise end a paragraph.
        const std::pair<QStringView, Word> plain[] = {
            {u"fonttbl", Word::FontTable},
            {u"colortbl", Word::ColorTable},
            {u"field", Word::Field},
            {u"fldinst", Word::FieldInstruction},
            {u"fldrslt", Word::FieldResult},
            {u"pn", Word::Numbering},
            {u"pntxtb", Word::NumberingTextBefore},
            {u"pntxta", Word::NumberingTextAfter},
            {u"listtable", Word::ListTable},
            {u"list", Word::List},
            {u"listlevel", Word::ListLevel},
            {u"leveltext", Word::LevelText},
            {u"listoverridetable", Word::ListOverrideTable},
            {u"listoverride", Word::ListOverride},
            {u"ansi", Word::Ansi},
            {u"mac", Word::Mac},
            {u"pc", Word::Pc},
            {u"pca", Word::Pca},
            {u"ansicpg", Word::AnsiCodePage},
            {u"deff", Word::DefaultFont},
            {u"uc", Word::UnicodeSkip},
            {u"u", Word::Unicode},
            {u"f", Word::Font},
            {u"fcharset", Word::FontCharset},
            {u"cpg", Word::FontCodePage},
            {u"red", Word::Red},
            {u"green", Word::Green},
            {u"blue", Word::Blue},
            {u"listid", Word::ListId},
            {u"ls", Word::ListOverrideIndex},
            {u"ilvl", Word::ListLevelIndex},
            {u"levelnfc", Word::LevelNumberFormat},
            {u"levelnfcn", Word::LevelNumberFormat},
            {u"pnlvlblt", Word::NumberingBullet},
            {u"pnlvlbody", Word::NumberingBody},
            {u"pnlvlcont", Word::NumberingContinue},
            {u"pnlvl", Word::NumberingLevel},
            {u"pndec", Word::NumberingDecimal},
            {u"pnord", Word::NumberingDecimal},
            {u"pncard", Word::NumberingDecimal},
            {u"pnordt", Word::NumberingDecimal},
            {u"pnucltr", Word::NumberingUpperLetter},
            {u"pnlcltr", Word::NumberingLowerLetter},
            {u"pnucrm", Word::NumberingUpperRoman},
            {u"pnlcrm", Word::NumberingLowerRoman},
            {u"pnstart", Word::NumberingStart},
            {u"plain", Word::Plain},
            {u"b", Word::Bold},
            {u"i", Word::Italic},
            {u"ulnone", Word::UnderlineNone},
            {u"strike", Word::Strike},
            {u"striked", Word::Strike},
            {u"v", Word::Hidden},
            {u"fs", Word::FontSize},
            {u"cf", Word::ForeColor},
            {u"highlight", Word::Highlight},
            {u"cb", Word::Highlight},
            {u"super", Word::SuperScript},
            {u"sub", Word::SubScript},
            {u"nosupersub", Word::NoSuperSub},
            {u"pard", Word::ParagraphDefault},
            {u"ql", Word::AlignLeft},
            {u"qc", Word::AlignCenter},
            {u"qr", Word::AlignRight},
            {u"qj", Word::AlignJustify},
            {u"qd", Word::AlignJustify},
            {u"li", Word::LeftIndent},
            {u"lin", Word::LeftIndent},
            {u"ri", Word::RightIndent},
            {u"rin", Word::RightIndent},
            {u"fi", Word::FirstIndent},
            {u"sb", Word::SpaceBefore},
            {u"sa", Word::SpaceAfter},
            {u"sl", Word::LineSpacing},
            {u"slmult", Word::LineMultiple},
            {u"par", Word::ParagraphEnd},
            {u"sect", Word::ParagraphEnd},
            {u"page", Word::ParagraphEnd},
            {u"row", Word::ParagraphEnd},
            {u"line", Word::LineBreak},
            {u"tab", Word::Tab},
            {u"cell", Word::Tab},
        };
        for (const auto& [name, word] : plain)
            map.insert(name, {word});
        for (QStringView underline : {u"ul", u"uld", u"uldash", u"uldashd", u"uldashdd", u"uldb", u"ulhwave",
                                      u"ulldash", u"ulth", u"ulthd", u"ulthdash", u"ulthdashd", u"ulthdashdd",
                                      u"ulthldash", u"ululdbwave", u"ulw", u"ulwave"})
            map.insert(underline, {Word::Underline});
        const std::pair<QStringView, char16_t> characters[] = {
            {u"emdash", 0x2014},    {u"endash", 0x2013},    {u"emspace", 0x2003}, {u"enspace", 0x2002},
            {u"qmspace", 0x2005},   {u"bullet", 0x2022},    {u"lquote", 0x2018},  {u"rquote", 0x2019},
            {u"ldblquote", 0x201C}, {u"rdblquote", 0x201D}, {u"zwj", 0x200D},     {u"zwnj", 0x200C},
            {u"ltrmark", 0x200E},   {u"rtlmark", 0x200F},
        };
        for (const auto& [name, character] : characters)
            map.insert(name, {Word::Character, character});
        return map;
    }();
    return words;
}

// Continue is a paragraph that belongs to a list but bears no number; FormatParagraph makes a list
// only for Bullet and Number, so it stays an ordinary paragraph.
enum class NumberingKind { None, Bullet, Number, Continue };

// A paragraph's numbering in the old form: {\*\pn ...}.
struct Numbering {
    NumberingKind kind = NumberingKind::None;
    QTextListFormat::Style style = QTextListFormat::ListDecimal;
    bool hasStart = false;
    int start = 1;
    QString before;
    QString after;
    // Given in this paragraph rather than inherited from the one before.
    bool fresh = false;
};

// Distances are kept as the text gives them, in twips, and turned into pixels in FormatParagraph.
// A listOverride above 0 names an entry of the list tables and wins over numbering, the old form.
// The defaults here are what \pard goes back to.
struct ParagraphProps {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    // The sign and lineMultiple choose the meaning: positive with lineMultiple is a proportion,
    // positive without it a minimum height, negative an exact height, and 0 leaves the natural
    // height.
    int lineSpacing = 0;
    bool lineMultiple = false;
    int listOverride = 0;
    int listLevel = 0;
    Numbering numbering;
};

// The formatting of a run. AppendBody compares two of these to decide whether a new run starts,
// and CharFormat to reuse its last result. The comparison is the default one, so a new field takes
// part in both by itself.
struct CharProps {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
    int font = -1;
    int halfPoints = 0;
    int color = 0;
    int highlight = 0;
    QString href;

    bool operator==(const CharProps&) const = default;
};

// One level of braces with what holds inside it. OpenGroup copies the enclosing level, so a change
// made inside, such as bold, ends with the brace. What must outlive the brace is handed to the
// enclosing level by FinishDestination.
struct Group {
    Dest dest = Dest::Body;
    CharProps chars;
    ParagraphProps para;
    int unicodeSkip = 1;
    // This group set its destination (rather than inheriting it), so closing it finishes that.
    bool opensDest = false;
    // A \* announced an ignorable destination.
    bool ignorable = false;
    bool numberingBefore = false;
    // The way of a link target: the closing instruction group stores it in the field's group, the
    // result group opened next inherits it, and \fldrslt copies it to chars.href, from where it
    // reaches the text.
    QString fieldHref;
};

struct FontDef {
    QString name;
    int codePage = 0;
};

struct ListLevelDef {
    int numberFormat = 0;
    // Kept raw: the first character is the length, characters below U+0020 after it stand for
    // level numbers, and bytes stay undecoded until LevelTextPart.
    QString text;
};

struct ListDef {
    std::vector<ListLevelDef> levels;
};

// A list of the old numbering form and how many items it holds.
struct NumberedList {
    QTextList* list;
    QString key;
    int count;
};

bool IsBullet(QTextListFormat::Style style) {
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
           style == QTextListFormat::ListSquare;
}

// Two lists with the same key look alike, so one may continue the other. Decimal numbers in round
// brackets give the number of the style, "(" and ")", joined by bars.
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

// Formats without a match here count as decimal. 255, a level without numbers, does not get this
// far, as OverrideList returns before.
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

// Characters below U+0020 in a level text are number placeholders; the rest are bytes of the
// ANSI code page.
QString LevelTextPart(QStringView part) {
    QByteArray bytes;
    QString text;
    for (QChar c : part) {
        if (c.unicode() < 0x20)
            continue;
        // Bytes are gathered and decoded together instead of one by one. A character above U+00FF
        // is text already, so the bytes before it are decoded first to keep the order.
        if (c.unicode() <= 0xFF) {
            bytes.append(char(c.unicode()));
        } else {
            text += AnsiCodePage::Decode(bytes) + c;
            bytes.clear();
        }
    }
    return text + AnsiCodePage::Decode(bytes);
}

// HYPERLINK "target" [\l "bookmark"] [other switches]: the target, with the bookmark after "#".
QString HyperlinkTarget(const QString& instruction) {
    // HYPERLINK "a.htm" \l "p2" gives a.htm#p2, and with only the bookmark it gives #p2. Other
    // instructions, such as PAGE, give an empty string, and the field's result then gets no link.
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
        // ControlSymbol has turned a doubled backslash of the rich text into a single one by now,
        // so a switch stands here with one.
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
                if (rest[i] == u'\\' && i + 1 < rest.size())
                    ++i;
                argument += rest[i++];
            }
            ++i;
        } else {
            while (i < rest.size() && !rest[i].isSpace())
                argument += rest[i++];
        }
        if (nextIsBookmark)
            bookmark = argument;
        else if (!skipNextArgument && target.isEmpty())
            target = argument;
        nextIsBookmark = false;
        skipNextArgument = false;
    }
    if (!bookmark.isEmpty())
        target += u'#' + bookmark;
    return target;
}

class Reader {
public:
    explicit Reader(QTextDocument& document) : cursor_(&document), indentWidth_(document.indentWidth()) {}

    void Read(QStringView rtf);

private:
    Group& Current() { return stack_.back(); }
    // True as well before the first brace, so stray text there is dropped, and code past this test
    // may use Current().
    bool Skipping() const { return excessDepth_ > 0 || stack_.empty() || stack_.back().dest == Dest::Skip; }

    void OpenGroup();
    void CloseGroup();
    void FinishDestination(const Group& closed, Group& parent);
    void ControlWord(QStringView name, bool hasParam, int param);
    void ControlSymbol(QChar symbol);
    void HexByte(uchar byte);
    void Text(QStringView text);
    void UnicodeCharacter(int value);
    // Drops tokens that stand in for the character of the last \u.
    bool SkipFallback(QStringView* text);

    void OpenDestination(Dest dest);
    void Collect(QStringView text);
    void CommitFont();
    void CommitColor();
    void ApplyCharWord(Word word, bool hasParam, int param);
    void ApplyParagraphWord(Word word, int param);
    void ApplyNumberingWord(Word word, int param);

    int CodePage();
    void FlushBytes();
    void AppendBody(QStringView text);
    void FlushRun();
    void EnsureBlock();
    QTextCharFormat CharFormat(const CharProps& props);
    void EndParagraph();
    void FormatParagraph(const ParagraphProps& props);
    enum class ListKind { None, Override, Numbered };
    // The list a paragraph joins: an existing one, or a new one of the format.
    struct ListChoice {
        ListKind kind = ListKind::None;
        QTextList* existing = nullptr;
        QTextListFormat format;
        QPair<int, int> overrideKey;
        // Index into numberedLists_, -1 for a new list.
        int numbered = -1;
    };
    ListChoice OverrideList(int override, int level);
    ListChoice NumberingList(const Numbering& numbering);
    void AddToNumberedList(int index);
    void Finish();

    QTextCursor cursor_;
    qreal indentWidth_;
    std::vector<Group> stack_;
    int excessDepth_ = 0;
    bool finished_ = false;
    int unicodeSkipLeft_ = 0;

    int documentCodePage_ = AnsiCodePageNumber;
    int defaultFont_ = -1;
    CodePageDecoder decoder_;
    // Bytes of the body not decoded yet. They belong to the code page of the formatting in force,
    // so they must be flushed before the font or the group changes.
    QByteArray pendingBytes_;

    QHash<int, FontDef> fonts_;
    int fontNumber_ = -1;
    int fontCodePage_ = 0;
    QString fontName_;
    std::vector<QColor> colors_;
    // -1 is a component not given, which tells black, written as three zeros, from an empty entry.
    int red_ = -1, green_ = -1, blue_ = -1;

    // Text of destinations that are read as a whole: field instructions, numbering texts.
    std::vector<QString> collected_;

    QHash<int, ListDef> listDefs_;
    ListDef pendingList_;
    int pendingListId_ = 0;
    bool pendingListHasId_ = false;
    ListLevelDef pendingLevel_;
    QHash<int, int> overrides_;
    int pendingOverrideList_ = 0;
    int pendingOverrideIndex_ = 0;
    // The list made for an override and level, so that later paragraphs with the same pair join
    // it.
    QHash<QPair<int, int>, QTextList*> overrideLists_;

    std::vector<NumberedList> numberedLists_;
    // Format key -> item count -> indices into numberedLists_, to resume a list by its next number.
    QHash<QString, std::map<int, std::set<int>>> numberedByCount_;
    // The list of the paragraph just before, or -1 when that paragraph was in no list of the old
    // form.
    int previousNumberedList_ = -1;

    CharProps runProps_;
    QString runText_;
    bool runFormatValid_ = false;
    CharProps formatProps_;
    QTextCharFormat format_;
    // A paragraph ended; the next one's block is made when it gets content or ends.
    bool needBlock_ = false;
    bool blockHasText_ = false;
};

void Reader::Read(QStringView rtf) {
    cursor_.beginEditBlock();
    Tokenizer tokenizer(rtf);
    for (Token token = tokenizer.Next(); token.kind != TokenKind::End && !finished_;
         token = tokenizer.Next()) {
        // Pending bytes are decoded before a token that may change the font or the group, since
        // they belong to the old one. Hex bytes and text do not flush, because a double-byte
        // character may be spread over them.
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
    if (!finished_ && !stack_.empty())
        Finish();
    cursor_.endEditBlock();
}

bool Reader::SkipFallback(QStringView* text) {
    if (unicodeSkipLeft_ <= 0)
        return false;
    if (!text) {
        --unicodeSkipLeft_;
        return true;
    }
    const qsizetype skipped = std::min<qsizetype>(unicodeSkipLeft_, text->size());
    unicodeSkipLeft_ -= int(skipped);
    *text = text->mid(skipped);
    return text->isEmpty();
}

void Reader::OpenGroup() {
    unicodeSkipLeft_ = 0;
    // Beyond the deepest level groups are only counted, not stacked, and Skipping drops their
    // content. The count lets the closing braces find back to the right level.
    if (excessDepth_ > 0 || int(stack_.size()) >= MaxGroupDepth) {
        ++excessDepth_;
        return;
    }
    if (stack_.empty()) {
        stack_.emplace_back();
        return;
    }
    Group group = stack_.back();
    // The copy keeps the destination but did not open it. Were opensDest copied too, an inner
    // brace would finish the outer destination early.
    group.opensDest = false;
    group.ignorable = false;
    stack_.push_back(std::move(group));
}

void Reader::CloseGroup() {
    unicodeSkipLeft_ = 0;
    if (excessDepth_ > 0) {
        --excessDepth_;
        return;
    }
    if (stack_.empty())
        return;
    if (stack_.size() == 1) {
        // The end of the outermost group is the end of the document.
        Finish();
        finished_ = true;
        return;
    }
    Group closed = std::move(stack_.back());
    stack_.pop_back();
    if (closed.opensDest)
        FinishDestination(closed, stack_.back());
    else if (closed.dest == Dest::FontTable)
        CommitFont();  // the end of a font entry in braces
}

// Stores what a destination has gathered, either in the enclosing group or in the tables. Entries
// beyond the limits are dropped without a sign, and so is a list without an id, since no override
// could refer to it.
void Reader::FinishDestination(const Group& closed, Group& parent) {
    switch (closed.dest) {
    case Dest::FontTable: CommitFont(); break;
    case Dest::FieldInstruction:
        parent.fieldHref = HyperlinkTarget(collected_.back());
        collected_.pop_back();
        break;
    case Dest::Numbering:
        parent.para.numbering = closed.para.numbering;
        // The numbering lands on the paragraph's group and is inherited from paragraph to
        // paragraph. fresh marks it as given for the current one, so that NumberingList heeds its
        // start number; EndParagraph clears it.
        parent.para.numbering.fresh = true;
        break;
    case Dest::NumberingText:
        (closed.numberingBefore ? parent.para.numbering.before : parent.para.numbering.after) =
            collected_.back();
        collected_.pop_back();
        break;
    case Dest::LevelText:
        pendingLevel_.text = collected_.back();
        collected_.pop_back();
        break;
    case Dest::ListLevel:
        if (pendingList_.levels.size() < size_t(MaxListLevels))
            pendingList_.levels.push_back(pendingLevel_);
        break;
    case Dest::ListDef:
        if (pendingListHasId_ && listDefs_.size() < MaxTableEntries)
            listDefs_.insert(pendingListId_, pendingList_);
        break;
    case Dest::ListOverride:
        if (overrides_.size() < MaxTableEntries)
            overrides_.insert(pendingOverrideIndex_, pendingOverrideList_);
        break;
    default: break;
    }
}

// Turns the current group into the destination, and what is read after this follows the new one.
// The three that gather text push a string on collected_, which FinishDestination takes off again,
// so that nested ones do not mix.
void Reader::OpenDestination(Dest dest) {
    Group& group = Current();
    group.dest = dest;
    group.opensDest = true;
    switch (dest) {
    case Dest::FieldInstruction:
    case Dest::NumberingText:
    case Dest::LevelText: collected_.emplace_back(); break;
    // Starts from defaults, as the copied group may still hold the numbering of the paragraph
    // before.
    case Dest::Numbering: group.para.numbering = Numbering{}; break;
    case Dest::ListDef:
        pendingList_ = ListDef{};
        pendingListHasId_ = false;
        break;
    case Dest::ListLevel: pendingLevel_ = ListLevelDef{}; break;
    case Dest::ListOverride:
        pendingOverrideList_ = 0;
        pendingOverrideIndex_ = 0;
        break;
    case Dest::FontTable:
        fontNumber_ = -1;
        fontName_.clear();
        break;
    default: break;
    }
}

void Reader::Collect(QStringView text) {
    QString& target = collected_.back();
    target += text.left(std::max<qsizetype>(0, MaxCollectedText - target.size()));
}

// Works in stages, and their order matters. Words that open a destination come first, because \*
// may stand before them. After that a \* in front means a destination the reader does not use, and
// the group is skipped. Then come the words that hold for the document wherever they stand, then
// those of the table being read, and only in the body do paragraph ends, characters and formatting
// count.
void Reader::ControlWord(QStringView name, bool hasParam, int param) {
    if (Skipping())
        return;
    Group& group = Current();
    const bool ignorable = group.ignorable;
    group.ignorable = false;
    const auto found = Words().constFind(name);
    if (found == Words().constEnd()) {
        if (ignorable)
            OpenDestination(Dest::Skip);
        return;
    }
    const Word word = found->word;
    const Dest dest = group.dest;
    const int value = hasParam ? param : 0;
    switch (word) {
    case Word::SkippedDestination: OpenDestination(Dest::Skip); return;
    case Word::FontTable: OpenDestination(Dest::FontTable); return;
    case Word::ColorTable: OpenDestination(Dest::ColorTable); return;
    case Word::Field: group.fieldHref.clear(); return;
    case Word::FieldInstruction: OpenDestination(Dest::FieldInstruction); return;
    case Word::FieldResult:
        if (!group.fieldHref.isEmpty())
            group.chars.href = group.fieldHref;
        return;
    case Word::Numbering: OpenDestination(Dest::Numbering); return;
    case Word::NumberingTextBefore:
    case Word::NumberingTextAfter:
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
    default: break;
    }
    if (ignorable) {
        // A destination we do not read, announced as ignorable.
        OpenDestination(Dest::Skip);
        return;
    }
    switch (word) {
    case Word::Ansi: documentCodePage_ = AnsiCodePageNumber; return;
    case Word::Mac: documentCodePage_ = 10000; return;
    case Word::Pc: documentCodePage_ = 437; return;
    case Word::Pca: documentCodePage_ = 850; return;
    case Word::AnsiCodePage:
        if (value > 0)
            documentCodePage_ = value;
        return;
    case Word::DefaultFont: defaultFont_ = value; return;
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
            // A new \f ends the entry before it, even when its semicolon is missing. After a
            // semicolon no entry is open, and nothing is stored twice.
            CommitFont();
            fontNumber_ = value;
        } else if (word == Word::FontCharset) {
            fontCodePage_ = CodePageOfCharset(value);
        } else if (word == Word::FontCodePage) {
            fontCodePage_ = value;
        }
        return;
    case Dest::ColorTable:
        if (word == Word::Red)
            red_ = std::clamp(value, 0, 255);
        else if (word == Word::Green)
            green_ = std::clamp(value, 0, 255);
        else if (word == Word::Blue)
            blue_ = std::clamp(value, 0, 255);
        return;
    case Dest::ListDef:
        if (word == Word::ListId) {
            pendingListId_ = value;
            pendingListHasId_ = true;
        }
        return;
    case Dest::ListLevel:
        if (word == Word::LevelNumberFormat)
            pendingLevel_.numberFormat = value;
        return;
    case Dest::ListOverride:
        if (word == Word::ListId)
            pendingOverrideList_ = value;
        else if (word == Word::ListOverrideIndex)
            pendingOverrideIndex_ = value;
        return;
    case Dest::Numbering: ApplyNumberingWord(word, value); return;
    case Dest::Body: break;
    default: return;
    }
    switch (word) {
    case Word::ParagraphEnd: EndParagraph(); return;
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
    ApplyParagraphWord(word, value);
}

void Reader::ApplyCharWord(Word word, bool hasParam, int value) {
    CharProps& chars = Current().chars;
    // \b and \b1 switch on, \b0 switches off; the value alone could not tell \b from \b0.
    const bool on = !hasParam || value != 0;
    switch (word) {
    case Word::Plain: {
        // The link comes from the field around the text, not from its formatting, so \plain must
        // not end it.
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
    case Word::FontSize: chars.halfPoints = value > 0 ? std::min(value, MaxHalfPoints) : 0; break;
    case Word::ForeColor: chars.color = value; break;
    case Word::Highlight: chars.highlight = value; break;
    case Word::SuperScript: chars.vertical = QTextCharFormat::AlignSuperScript; break;
    case Word::SubScript: chars.vertical = QTextCharFormat::AlignSubScript; break;
    case Word::NoSuperSub: chars.vertical = QTextCharFormat::AlignNormal; break;
    default: break;
    }
}

void Reader::ApplyParagraphWord(Word word, int value) {
    ParagraphProps& para = Current().para;
    switch (word) {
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
    case Word::ListOverrideIndex: para.listOverride = value; break;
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
        // The words may come in either order. \pnlvlblt followed by \pnlvlbody falls back to
        // decimal here, and \pnlvlblt\pndec stays a bullet through the test at the end.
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
    if (numbering.kind == NumberingKind::Bullet)
        numbering.style = QTextListFormat::ListDisc;
}

void Reader::ControlSymbol(QChar symbol) {
    if (Skipping())
        return;
    Group& group = Current();
    if (symbol == u'*') {
        group.ignorable = true;
        return;
    }
    group.ignorable = false;
    // The escapes go through Text, so they reach a field instruction or a font name as well as the
    // body. A backslash before a line end is another way to write \par.
    switch (symbol.unicode()) {
    case u'\\':
    case u'{':
    case u'}': Text(QStringView(&symbol, 1)); return;
    case u'~': Text(u"\u00A0"); return;
    case u'-': Text(u"\u00AD"); return;
    case u'_': Text(u"\u2011"); return;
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
    // Body bytes wait, as a double-byte character needs two of them. A level text keeps the raw
    // values, because OverrideList reads the first as a length and LevelTextPart decodes the rest
    // later. Elsewhere the byte is decoded by itself.
    switch (Current().dest) {
    case Dest::Body: pendingBytes_.append(char(byte)); return;
    case Dest::LevelText: Collect(QString(QChar(byte))); return;
    default: {
        const char raw = char(byte);
        Text(AnsiCodePage::Decode(QByteArrayView(&raw, 1)));
        return;
    }
    }
}

void Reader::UnicodeCharacter(int value) {
    FlushBytes();
    const char16_t unit = char16_t(value < 0 ? value + 65536 : std::min(value, 0xFFFF));
    if (unit != 0) {
        const QChar character(unit);
        if (Current().dest == Dest::Body)
            AppendBody(QStringView(&character, 1));
        else
            Text(QStringView(&character, 1));
    }
    unicodeSkipLeft_ = Current().unicodeSkip;
}

void Reader::Text(QStringView text) {
    if (Skipping())
        return;
    Group& group = Current();
    group.ignorable = false;
    switch (group.dest) {
    case Dest::Body: break;
    case Dest::FontTable:
        for (QChar c : text) {
            if (c == u';')
                CommitFont();
            else if (fontName_.size() < MaxFontNameLength)
                fontName_ += c;
        }
        return;
    case Dest::ColorTable:
        for (QChar c : text)
            if (c == u';')
                CommitColor();
        return;
    case Dest::FieldInstruction:
    case Dest::NumberingText:
    case Dest::LevelText: Collect(text); return;
    default: return;
    }
    const int codePage = CodePage();
    if (codePage == AnsiCodePageNumber && pendingBytes_.isEmpty()) {
        AppendBody(text);
        return;
    }
    // Another code page: characters that stand for bytes join the pending bytes, so that the
    // whole sequence decodes at once (a double-byte character may be split over \'hh and text).
    for (QChar c : text) {
        // In code page 932 the sequence \'83A is the two bytes 83 41 and one character: the "A"
        // follows a lead byte and joins it although it is plain ASCII. Without a lead byte before
        // it, "A" flushes the bytes and goes in as itself.
        const bool trailByte = !pendingBytes_.isEmpty() && c.unicode() < 0x80 &&
                               IsLeadByte(codePage, uchar(pendingBytes_.back()));
        if (trailByte || (c.unicode() >= 0x80 && AnsiCodePage::CanEncode(QStringView(&c, 1)))) {
            pendingBytes_.append(AnsiCodePage::Encode(QStringView(&c, 1)));
        } else {
            FlushBytes();
            AppendBody(QStringView(&c, 1));
        }
    }
}

void Reader::CommitFont() {
    // Number -1 means that no entry is open, so a second call stores nothing. A number given twice
    // keeps the later entry, and a code page of 0 makes CodePage fall back to the document's.
    if (fontNumber_ >= 0 && fonts_.size() < MaxTableEntries)
        fonts_.insert(fontNumber_, FontDef{fontName_.trimmed(), fontCodePage_});
    fontNumber_ = -1;
    fontCodePage_ = 0;
    fontName_.clear();
}

void Reader::CommitColor() {
    if (colors_.size() >= size_t(MaxTableEntries))
        return;
    // The position in the table is the number \cf uses, so an empty entry must be stored too, as
    // an invalid colour. From "\colortbl;\red255\green0\blue0;" entry 0 is empty and entry 1 is
    // red; components left out beside a given one count as 0.
    const bool given = red_ >= 0 || green_ >= 0 || blue_ >= 0;
    colors_.push_back(given ? QColor(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0)) : QColor());
    red_ = green_ = blue_ = -1;
}

// The font's own code page comes first, then the document's. With neither a font nor a default
// font, -1 is looked up and finds nothing, as stored numbers start at 0.
int Reader::CodePage() {
    const int font = Current().chars.font >= 0 ? Current().chars.font : defaultFont_;
    const auto found = fonts_.constFind(font);
    if (found != fonts_.constEnd() && found->codePage > 0)
        return found->codePage;
    return documentCodePage_;
}

void Reader::FlushBytes() {
    if (pendingBytes_.isEmpty() || stack_.empty())
        return;
    const QString text = decoder_.Decode(CodePage(), pendingBytes_);
    pendingBytes_.clear();
    AppendBody(text);
}

void Reader::AppendBody(QStringView text) {
    if (stack_.empty() || Current().dest != Dest::Body)
        return;
    const CharProps& props = Current().chars;
    // Tested before EnsureBlock, so that hidden text alone does not start a paragraph.
    if (props.hidden)
        return;
    EnsureBlock();
    // A run holds text of one formatting; the old run goes into the document under its own
    // properties before the new ones take over.
    if (!(props == runProps_)) {
        FlushRun();
        runProps_ = props;
    }
    runText_.reserve(runText_.size() + text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Control characters, and characters with a meaning of their own in a document
        // (paragraph and frame marks, object places), are not text.
        if ((u < 0x20 && u != u'\t') || u == 0x7F || u == 0xFFFC || u == 0xFDD0 || u == 0xFDD1)
            continue;
        runText_ += u == 0x2029 ? QChar(0x2028) : c;
    }
}

// Makes the block that EndParagraph only announced. Thus "a\par b\par" gives two blocks and not an
// empty third one; the first paragraph uses the block an empty document already has. The plain
// block format keeps the margins and the list of the paragraph before from carrying over.
void Reader::EnsureBlock() {
    if (!needBlock_)
        return;
    needBlock_ = false;
    cursor_.insertBlock(QTextBlockFormat(), CharFormat(Current().chars));
    blockHasText_ = false;
}

QTextCharFormat Reader::CharFormat(const CharProps& props) {
    if (runFormatValid_ && props == formatProps_)
        return format_;
    QTextCharFormat format;
    format.setFontWeight(props.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(props.italic);
    format.setFontUnderline(props.underline);
    format.setFontStrikeOut(props.strike);
    if (props.vertical != QTextCharFormat::AlignNormal)
        format.setVerticalAlignment(props.vertical);
    const auto font = fonts_.constFind(props.font >= 0 ? props.font : defaultFont_);
    if (font != fonts_.constEnd() && !font->name.isEmpty())
        format.setFontFamilies(QStringList{font->name});
    if (props.halfPoints > 0)
        format.setFontPointSize(props.halfPoints / 2.0);
    // Colour 0 and numbers outside the table set nothing, so the default colour shows. An entry
    // that was empty in the table is invalid and counts the same.
    if (props.color > 0 && size_t(props.color) < colors_.size() && colors_[props.color].isValid())
        format.setForeground(colors_[props.color]);
    if (props.highlight > 0 && size_t(props.highlight) < colors_.size() && colors_[props.highlight].isValid())
        format.setBackground(colors_[props.highlight]);
    if (!props.href.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(props.href);
    }
    formatProps_ = props;
    format_ = format;
    runFormatValid_ = true;
    return format;
}

void Reader::FlushRun() {
    if (runText_.isEmpty())
        return;
    // Surrogates that do not pair up are no characters.
    for (qsizetype i = 0; i < runText_.size(); ++i) {
        if (runText_[i].isHighSurrogate() && i + 1 < runText_.size() && runText_[i + 1].isLowSurrogate())
            ++i;
        else if (runText_[i].isSurrogate())
            runText_[i] = QChar::ReplacementCharacter;
    }
    cursor_.insertText(runText_, CharFormat(runProps_));
    runText_.clear();
    blockHasText_ = true;
}

// The order counts: the run must be in its block before the paragraph format goes on, and an empty
// paragraph may have no block yet, so EnsureBlock makes one.
void Reader::EndParagraph() {
    FlushRun();
    EnsureBlock();
    FormatParagraph(Current().para);
    // An empty line takes its height from the block's character format, so a font size set on an
    // empty paragraph still shows.
    if (!blockHasText_)
        cursor_.setBlockCharFormat(CharFormat(Current().chars));
    Current().para.numbering.fresh = false;
    needBlock_ = true;
}

void Reader::Finish() {
    FlushBytes();
    FlushRun();
    // Text after the last paragraph mark is a paragraph of its own; nothing after it is none.
    if (!needBlock_)
        FormatParagraph(Current().para);
}

void Reader::FormatParagraph(const ParagraphProps& props) {
    ListChoice choice;
    if (props.listOverride > 0)
        choice = OverrideList(props.listOverride, props.listLevel);
    else if (props.numbering.kind == NumberingKind::Bullet || props.numbering.kind == NumberingKind::Number)
        choice = NumberingList(props.numbering);
    // A list item's number sits in the indent before its text.
    const qreal numberWidth = choice.kind == ListKind::None ? 0 : indentWidth_;
    QTextBlockFormat format;
    if (props.alignment != Qt::AlignLeft)
        format.setAlignment(props.alignment);
    // Qt indents a list item by one indent width itself, so that much is taken off. With an indent
    // width of 40, a left indent of 48 pixels leaves a margin of 8, and one of 30 leaves 0.
    const qreal left = std::max<qreal>(0, TwipsToPixels(props.leftIndent) - numberWidth);
    const qreal first = TwipsToPixels(props.firstIndent) + numberWidth;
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
    // 240 is single spacing, so 360 with lineMultiple gives 150 percent. Without it 360 twips is
    // the least height, and -360 means exactly that height. The negative value is limited before
    // its sign is turned, as the smallest int has no positive counterpart.
    if (props.lineSpacing > 0 && props.lineMultiple)
        format.setLineHeight(std::min(props.lineSpacing, MaxTwips) * 100.0 / 240,
                             QTextBlockFormat::ProportionalHeight);
    else if (props.lineSpacing > 0)
        format.setLineHeight(TwipsToPixels(props.lineSpacing), QTextBlockFormat::MinimumHeight);
    else if (props.lineSpacing < 0)
        format.setLineHeight(TwipsToPixels(-std::max(props.lineSpacing, -MaxTwips)),
                             QTextBlockFormat::FixedHeight);
    // Must come before the list: a block's list is part of its block format, and setting the
    // format afterwards would take the block out again.
    cursor_.setBlockFormat(format);
    // NumberingList has read this above, so it can be cleared now. A paragraph outside the old
    // lists leaves it at -1, and the next one then cannot simply continue.
    previousNumberedList_ = -1;
    if (choice.kind == ListKind::None)
        return;
    QTextList* list = choice.existing;
    if (list)
        list->add(cursor_.block());
    else
        list = cursor_.createList(choice.format);
    if (choice.kind == ListKind::Override) {
        overrideLists_.insert(choice.overrideKey, list);
        return;
    }
    if (choice.numbered < 0) {
        choice.numbered = int(numberedLists_.size());
        numberedLists_.push_back(NumberedList{list, FormatKey(choice.format), 0});
    }
    AddToNumberedList(choice.numbered);
    previousNumberedList_ = choice.numbered;
}

// Paragraphs with the same override and level share one QTextList wherever they stand, so the
// numbers go on after text in between. An empty choice, for a full table or a level without
// numbers, makes an ordinary paragraph.
Reader::ListChoice Reader::OverrideList(int override, int level) {
    ListChoice choice;
    choice.kind = ListKind::Override;
    choice.overrideKey = QPair<int, int>(override, level);
    choice.existing = overrideLists_.value(choice.overrideKey);
    if (choice.existing)
        return choice;
    if (overrideLists_.size() >= MaxTableEntries)
        return ListChoice{};
    // Without a definition: decimal numbers followed by a period.
    ListLevelDef levelDef{0, QString(QChar(2)) + QChar(0) + u'.'};
    // Two steps: the override number leads to a list id, and the id to the definition. When a step
    // fails, the default above stays.
    const auto def = listDefs_.constFind(overrides_.value(override, -1));
    if (def != listDefs_.constEnd() && size_t(level) < def->levels.size())
        levelDef = def->levels[level];
    if (levelDef.numberFormat == 255)  // a level without numbers
        return ListChoice{};
    // The level text: its length, then the text with placeholders for the level numbers.
    QString prefix;
    QString suffix;
    if (const QString& text = levelDef.text; !text.isEmpty()) {
        // For the characters 3, "(", 0, ")" the pattern is the three after the length; the
        // placeholder at 1 splits it into prefix "(" and suffix ")". With several placeholders, as
        // in 0 "." 1 ".", only the text before the first and after the last is kept, here an empty
        // prefix and "." as suffix. A semicolon that ends the text lies beyond the length and
        // drops out.
        const QStringView pattern = QStringView(text).mid(1, text[0].unicode());
        qsizetype first = -1;
        qsizetype last = -1;
        for (qsizetype i = 0; i < pattern.size(); ++i)
            if (pattern[i].unicode() < 0x20) {
                if (first < 0)
                    first = i;
                last = i;
            }
        if (first >= 0) {
            prefix = LevelTextPart(pattern.left(first));
            suffix = LevelTextPart(pattern.mid(last + 1));
        }
    }
    choice.format = ListFormat(StyleOfNumberFormat(levelDef.numberFormat), prefix, suffix);
    return choice;
}

Reader::ListChoice Reader::NumberingList(const Numbering& numbering) {
    ListChoice choice;
    choice.kind = ListKind::Numbered;
    choice.format = ListFormat(numbering.style, numbering.before, numbering.after);
    const QString key = FormatKey(choice.format);
    const bool bullet = IsBullet(numbering.style);
    // Consecutive paragraphs continue a list unless a number says otherwise.
    if (previousNumberedList_ >= 0) {
        const NumberedList& previous = numberedLists_[previousNumberedList_];
        // After a list of three items, a start number of 4 continues it and a start number of 1
        // does not. An inherited numbering continues whatever its start says, as that number
        // belonged to the paragraph it was given for.
        if (previous.key == key &&
            (!numbering.fresh || bullet || !numbering.hasStart || previous.count == numbering.start - 1)) {
            choice.numbered = previousNumberedList_;
            choice.existing = previous.list;
            return choice;
        }
    }
    // A list resumed after other paragraphs: the newest list that the number continues.
    if (!bullet && numbering.hasStart && numbering.start > 1) {
        const auto byCount = numberedByCount_.constFind(key);
        if (byCount != numberedByCount_.constEnd()) {
            const auto lists = byCount->find(numbering.start - 1);
            if (lists != byCount->end() && !lists->second.empty()) {
                choice.numbered = *lists->second.rbegin();
                choice.existing = numberedLists_[choice.numbered].list;
            }
        }
    }
    return choice;
}

// Moves the list from the set for its old count to the next one, which keeps numberedByCount_ in
// step with count. A count above 0 means that an earlier call has put the index in, so find
// succeeds. Emptied sets are removed, so the map grows with the lists and not with their items.
void Reader::AddToNumberedList(int index) {
    NumberedList& numbered = numberedLists_[index];
    auto& byCount = numberedByCount_[numbered.key];
    if (numbered.count > 0) {
        auto lists = byCount.find(numbered.count);
        lists->second.erase(index);
        if (lists->second.empty())
            byCount.erase(lists);
    }
    ++numbered.count;
    byCount[numbered.count].insert(index);
}

}  // namespace

// Whatever the document held is dropped first. The reader takes the indent width when it is made
// and keeps pointers to the document's lists, so it lives only for this one pass.
void ReadDocument(QStringView rtf, QTextDocument& document) {
    document.clear();
    Reader reader(document);
    reader.Read(rtf);
}

}  // namespace Rtf
