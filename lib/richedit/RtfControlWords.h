#pragma once

#include <QStringView>
#include <optional>

// The control words and destinations of rich text format that the reader acts on.
namespace Rtf {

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
    // A text given twice: an older form whose groups are left out (\upr, \object) and the one
    // read in its place (\ud, \result).
    OlderForm,
    ReadForm,
    // The style sheet, and a style's number where it is defined and where it is applied.
    StyleSheet,
    ParagraphStyle,
    CharacterStyle,
    // Pictures: the destination, the picture's kind (\pngblip, \jpegblip), its sizes in pixels
    // and in twips, and its scale in percent.
    Picture,
    PictureGroup,
    PictureKind,
    PictureWidth,
    PictureHeight,
    PictureGoalWidth,
    PictureGoalHeight,
    PictureScaleX,
    PictureScaleY,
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
    LevelStartAt,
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
    // Raised or lowered by half-points: \up, \dn.
    Raised,
    Lowered,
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
    // Tab stops: the kind of the next one, its position, and the document's spacing.
    TabKind,
    TabStop,
    DefaultTab,
    // Tables: a paragraph in a table, the end of a cell and of a row, a row's definition and the
    // right edge of each of its cells.
    InTable,
    CellEnd,
    RowEnd,
    RowDefaults,
    CellBoundary,
    // Text.
    ParagraphEnd,
    SectionEnd,
    FootnoteMark,
    LineBreak,
    Tab,
    Character,
};

struct ControlWord {
    Word word;
    // The character of Word::Character; of Word::TabKind: 'r', 'c' or 'd' (right, centred, decimal).
    char16_t character = 0;
};

// Nothing for a word the reader ignores.
std::optional<ControlWord> FindControlWord(QStringView name);

}  // namespace Rtf
