#pragma once

#include "richedit/RtfCodePages.h"
#include "richedit/RtfControlWords.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextListFormat>
#include <map>
#include <set>
#include <vector>

class QTextList;
class QTextTable;

// The reader's state while it reads one document: the group stack with the character and
// paragraph properties of each group, the tables, and the document being built.
namespace Rtf::Reading {

// Bounds on what one document may define, so that hostile input cannot make the reader hold
// more than a small multiple of its own size.
inline constexpr int MaxCollectedText = 4096;
inline constexpr int MaxFontNameLength = 256;
inline constexpr int MaxTableEntries = 4096;
inline constexpr int MaxListLevels = 9;
// The text before or after a list number: a level text holds 255 characters, number included.
inline constexpr int MaxNumberingText = 127;
inline constexpr int MaxHalfPoints = 3276;
inline constexpr int MaxUnicodeSkip = 255;
inline constexpr int MaxTabStops = 64;
inline constexpr int MaxTableColumns = 64;
// Cells of one table: a wider row widens every row above it.
inline constexpr int MaxTableCells = 1 << 16;
// Hexadecimal digits of one picture, and pixels of a picture decoded.
inline constexpr qsizetype MaxPictureDigits = qsizetype(64) << 20;
inline constexpr qint64 MaxPicturePixels = qint64(1) << 24;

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
    // The style sheet, and one style's definition in it.
    StyleSheet,
    StyleDef,
    // A picture's hexadecimal data.
    Picture,
    // The older of two forms of a text (\upr, an object's data): dropped but for its \ud or
    // \result group.
    OlderForm,
};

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

struct ParagraphProps {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0;
    bool lineMultiple = false;
    int listOverride = 0;
    int listLevel = 0;
    Numbering numbering;
    // Tab stops in twips, and the kind of the next one (\tqr, \tqc, \tqdec).
    std::vector<std::pair<int, char16_t>> tabs;
    char16_t nextTabKind = 0;
    bool inTable = false;
};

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

// A style of the style sheet: what a paragraph (\sN) or a run of characters (\csN) takes.
struct StyleDef {
    CharProps chars;
    ParagraphProps para;
};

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
    QString fieldHref;
    // A style definition: its number, and whether it is a character style.
    int styleNumber = 0;
    bool characterStyle = false;
};

// The picture being read: its kind ('p' PNG, 'j' JPEG, 0 another kind, not shown), sizes and data.
struct PictureDef {
    char16_t kind = 0;
    int width = 0;
    int height = 0;
    int goalWidth = 0;
    int goalHeight = 0;
    int scaleX = 100;
    int scaleY = 100;
    QByteArray hex;
};

struct FontDef {
    QString name;
    int codePage = 0;
};

struct ListLevelDef {
    int numberFormat = 0;
    QString text;
    int start = 1;
};

struct ListDef {
    std::vector<ListLevelDef> levels;
};

// A list of the old numbering form, how many items it holds and the number of its first.
// Lists are held by guarded pointers: the document deletes a list that loses its last block.
struct NumberedList {
    QPointer<QTextList> list;
    QString key;
    int count;
    int start = 1;
    int Last() const { return start + count - 1; }
};

bool IsBullet(QTextListFormat::Style style);
// The text without the characters that names and list number texts leave out.
QString NameText(QStringView text);

class Reader {
public:
    explicit Reader(QTextDocument& document) : FCursor(&document), FIndentWidth(document.indentWidth()) {}

    void Read(QStringView rtf);

private:
    // ---- Reading the stream: groups, control words, text, destinations (RtfReader.cpp)
    Group& Current() { return FStack.back(); }
    bool Skipping() const { return FExcessDepth > 0 || FStack.empty() || FStack.back().dest == Dest::Skip; }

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
    // Bytes of a font's name, in the font's own character set.
    void FlushFontNameBytes();
    void CommitColor();
    void ApplyCharWord(Word word, bool hasParam, int param);
    void ApplyStyle(bool characterStyle, int number);
    void ApplyParagraphWord(Word word, int param, char16_t character);
    void ApplyNumberingWord(Word word, int param);

    int CodePage();
    void FlushBytes();

    // ---- Building the document: runs, paragraphs, tables, pictures, lists (RtfReader_document.cpp)
    void AppendBody(QStringView text);
    void FlushRun();
    void EnsureBlock();
    QTextCharFormat CharFormat(const CharProps& props);
    void EndParagraph();
    void FormatParagraph(const ParagraphProps& props);
    void InsertPicture();
    // Puts the cursor where the paragraph's content goes: into a table (opened, or its next cell
    // or row), or after the table the paragraph leaves.
    void PlaceInTable();
    void EndCell();
    void EndRow();
    enum class ListKind { None, Override, Numbered };
    // The list a paragraph joins: an existing one, or a new one of the format.
    struct ListChoice {
        ListKind kind = ListKind::None;
        // Guarded: giving the paragraph its format can take the last block from that list.
        QPointer<QTextList> existing;
        QTextListFormat format;
        QPair<int, int> overrideKey;
        // Index into FNumberedLists, -1 for a new list.
        int numbered = -1;
    };
    ListChoice OverrideList(int override, int level);
    QString LevelNumber(int override, int level) const;
    ListChoice NumberingList(const Numbering& numbering);
    void AddToNumberedList(int index);
    void Finish();

    // ---- State
    QTextCursor FCursor;
    qreal FIndentWidth;
    std::vector<Group> FStack;
    int FExcessDepth = 0;
    bool FFinished = false;
    int FUnicodeSkipLeft = 0;

    int FDocumentCodePage = AnsiCodePageNumber;
    int FDefaultFont = -1;
    CodePageDecoder FDecoder;
    QByteArray FPendingBytes;

    QHash<int, FontDef> FFonts;
    int FFontNumber = -1;
    int FFontCodePage = 0;
    QString FFontName;
    QByteArray FFontNameBytes;
    std::vector<QColor> FColors;
    int FRed = -1, FGreen = -1, FBlue = -1;

    // Text of destinations that are read as a whole: field instructions, numbering texts.
    std::vector<QString> FCollected;

    QHash<int, ListDef> FListDefs;
    ListDef FPendingList;
    int FPendingListId = 0;
    bool FPendingListHasId = false;
    ListLevelDef FPendingLevel;
    QHash<int, int> FOverrides;
    int FPendingOverrideList = 0;
    int FPendingOverrideIndex = 0;
    QHash<QPair<int, int>, QPointer<QTextList>> FOverrideLists;

    std::vector<NumberedList> FNumberedLists;
    // Format key -> last number shown -> indices into FNumberedLists, to resume a list by its next
    // number.
    QHash<QString, std::map<int, std::set<int>>> FNumberedByCount;
    int FPreviousNumberedList = -1;

    CharProps FRunProps;
    QString FRunText;
    bool FRunFormatValid = false;
    CharProps FFormatProps;
    QTextCharFormat FFormat;
    // A paragraph ended; the next one's block is made when it gets content or ends.
    bool FNeedBlock = false;
    bool FBlockHasText = false;
    // Footnote marks (\chftn) so far, numbered from 1.
    int FFootnotes = 0;
    PictureDef FPicture;
    int FPictures = 0;
    QHash<int, StyleDef> FParagraphStyles;
    QHash<int, StyleDef> FCharacterStyles;
    // The table being read: the cell the cursor is in; a cell or row that ended moves the cursor
    // on only when content comes, so the last cell of a row and the last row make none.
    QTextTable* FTable = nullptr;
    int FTableRow = 0;
    int FTableColumn = 0;
    bool FCellEnded = false;
    bool FRowEnded = false;
    std::vector<int> FRowCellEdges;
};

}  // namespace Rtf::Reading
