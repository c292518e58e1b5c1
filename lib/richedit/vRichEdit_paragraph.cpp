/*
 * Reads and changes the indents, alignment and list numbering of the editor's paragraphs. Getters
 * look at the paragraph where the selection starts, while setters act on the whole selection.
 * Indents are in points here and are converted to and from the pixels of Qt's block formats. The
 * switches go through SetNumberingEx, which sets the indents and lets ApplyNumbering create, join
 * or dissolve the lists.
 */
#include "richedit/vRichEdit.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

namespace {

// In points, and checked before the step is added: a left indent of 1199 still grows by a full
// step, one of 1200 does not.
constexpr int MaxIndentToGrow = 1200;
// Paragraphs in a list start at least this far in, so that their numbers show.
constexpr int ListIndent = 10;
constexpr int MaxNumbering = 6;

// Counts 96 pixels to 72 points. Rounding undoes the fractions of ToPixels: 10 points are stored
// as 13.33 pixels and read back as 10.
int ToPoints(qreal pixels) {
    return qRound(pixels * 72 / 96);
}

qreal ToPixels(int points) {
    return points * 96.0 / 72;
}

// Circle and square bullets count as 1 too, so switching bullets on such a list turns it off.
// Other styles read as 0, like no list.
int NumberingOfStyle(QTextListFormat::Style style) {
    switch (style) {
    case QTextListFormat::ListDisc:
    case QTextListFormat::ListCircle:
    case QTextListFormat::ListSquare: return 1;
    case QTextListFormat::ListDecimal: return 2;
    case QTextListFormat::ListLowerAlpha: return 3;
    case QTextListFormat::ListUpperAlpha: return 4;
    case QTextListFormat::ListLowerRoman: return 5;
    case QTextListFormat::ListUpperRoman: return 6;
    default: return 0;
    }
}

// Numbers are followed by a period, letters and Roman numerals by a parenthesis.
QTextListFormat FormatOfNumbering(int numbering) {
    // Indexed by numbering - 1, so the order must match NumberingOfStyle and callers must pass 1
    // to 6.
    static constexpr QTextListFormat::Style styles[] = {
        QTextListFormat::ListDisc,       QTextListFormat::ListDecimal,    QTextListFormat::ListLowerAlpha,
        QTextListFormat::ListUpperAlpha, QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman,
    };
    QTextListFormat format;
    format.setStyle(styles[numbering - 1]);
    format.setIndent(1);
    format.setNumberPrefix(QString());
    format.setNumberSuffix(numbering == 1   ? QString()
                           : numbering == 2 ? QStringLiteral(".")
                                            : QStringLiteral(")"));
    return format;
}

bool SameFormat(const QTextList* list, const QTextListFormat& format) {
    return list && list->format().style() == format.style() &&
           list->format().numberPrefix() == format.numberPrefix() &&
           list->format().numberSuffix() == format.numberSuffix();
}

// Takes the block out of its list, keeping the block's own indent (Qt adds the list's to it).
void DetachFromList(const QTextBlock& block) {
    QTextList* list = block.textList();
    if (!list)
        return;
    const int indent = block.blockFormat().indent();
    list->remove(block);
    // Read again after the removal: a copy taken earlier would still name the list, and
    // setBlockFormat would put the block back in it.
    QTextBlockFormat format = block.blockFormat();
    format.setIndent(indent);
    QTextCursor(block).setBlockFormat(format);
}

}  // namespace

int TvRichEdit::LeftIndent() const {
    const QTextBlockFormat format = Document()->findBlock(SelStart()).blockFormat();
    return ToPoints(format.leftMargin());
}

int TvRichEdit::FirstIndent() const {
    const QTextBlockFormat format = Document()->findBlock(SelStart()).blockFormat();
    return ToPoints(format.leftMargin() + format.textIndent());
}

// Text cannot start left of the editor's edge, so neither indent goes below 0.
void TvRichEdit::SetIndents(int left, int first) {
    left = std::max(0, left);
    first = std::max(0, first);
    QTextBlockFormat format;
    format.setLeftMargin(ToPixels(left));
    // Stored relative to the left margin: left 30 and first 10 give -20 points, a hanging indent,
    // and FirstIndent adds the margin again to return 10.
    format.setTextIndent(ToPixels(first - left));
    Editor()->textCursor().mergeBlockFormat(format);
}

TAlignment TvRichEdit::ParagraphAlignment() const {
    const Qt::Alignment alignment = Document()->findBlock(SelStart()).blockFormat().alignment();
    if (alignment & Qt::AlignHCenter)
        return taCenter;
    if (alignment & Qt::AlignRight)
        return taRightJustify;
    return taLeftJustify;
}

// In right-to-left text Qt mirrors left and right by itself.
void TvRichEdit::SetParagraphAlignment(TAlignment value) {
    Editor()->setAlignment(value == taCenter         ? Qt::AlignHCenter
                           : value == taRightJustify ? Qt::AlignRight
                                                     : Qt::AlignLeft);
}

bool TvRichEdit::IncreaseIndent(int Step) {
    const int left = LeftIndent();
    if (left >= MaxIndentToGrow)
        return false;
    // Both indents get the same value, so a hanging or extra first-line indent is lost.
    SetIndents(left + Step, left + Step);
    return true;
}

bool TvRichEdit::DecreaseIndent(int Step) {
    const int left = LeftIndent();
    // Left 0 with first 20 can still be decreased. A step past the edge is cut to 0 by SetIndents.
    if (std::max(left, FirstIndent()) <= 0)
        return false;
    SetIndents(left - Step, left - Step);
    return true;
}

int TvRichEdit::NumberingEx() const {
    const QTextList* list = Document()->findBlock(SelStart()).textList();
    return list ? NumberingOfStyle(list->format().style()) : 0;
}

// Values beyond the known list styles mean no list.
void TvRichEdit::SetNumberingEx(int value) {
    if (value < 0 || value > MaxNumbering)
        value = 0;
    QTextCursor selection = Editor()->textCursor();
    // The edit block counts for the document, so changes made through other cursors in SetIndents
    // and ApplyNumbering fall into the same undo step.
    selection.beginEditBlock();
    if (value == 0)
        SetIndents(0, 0);
    else if (std::min(LeftIndent(), FirstIndent()) < ListIndent)
        SetIndents(ListIndent, ListIndent);
    ApplyNumbering(value);
    selection.endEditBlock();
}

// The selected paragraphs join one list. Like the paragraph numbering of rich text, a list of
// the same style right before or after them is the same list, so the numbers run on.
void TvRichEdit::ApplyNumbering(int value) {
    const QTextCursor selection = Editor()->textCursor();
    const QTextBlock first = Document()->findBlock(selection.selectionStart());
    const QTextBlock last = Document()->findBlock(selection.selectionEnd());
    // Invalid when the selection reaches the last paragraph; the loops then stop on isValid().
    const QTextBlock end = last.next();
    if (value == 0) {
        for (QTextBlock block = first; block.isValid() && block != end; block = block.next())
            DetachFromList(block);
        return;
    }
    const QTextListFormat format = FormatOfNumbering(value);
    QTextList* list = SameFormat(first.previous().textList(), format) ? first.previous().textList() : nullptr;
    for (QTextBlock block = first; block.isValid() && block != end; block = block.next()) {
        if (list && block.textList() == list)
            continue;
        DetachFromList(block);
        if (list)
            list->add(block);
        else
            list = QTextCursor(block).createList(format);
    }
    // With 1. 2. before the selection and a separate 1. 2. after it, two new paragraphs become 3.
    // and 4., and the following ones move over as 5. and 6.
    QTextList* following = end.textList();
    if (following == list || !SameFormat(following, format))
        return;
    for (QTextBlock block = end; block.isValid() && block.textList() == following; block = block.next()) {
        DetachFromList(block);
        list->add(block);
    }
}

bool TvRichEdit::SwitchNumbering(int numbering) {
    // Judged by the first selected paragraph: a mixed selection that starts with numbers loses all
    // its lists on SwitchNumbering(2), and its indents too, as value 0 resets them.
    const bool switchOn = NumberingEx() != numbering;
    SetNumberingEx(switchOn ? numbering : 0);
    return switchOn;
}

bool TvRichEdit::SwitchBulletPoints() {
    return SwitchNumbering(1);
}

bool TvRichEdit::SwitchBulletNumbers() {
    return SwitchNumbering(2);
}

bool TvRichEdit::SwitchBulletLetters() {
    return SwitchNumbering(3);
}
