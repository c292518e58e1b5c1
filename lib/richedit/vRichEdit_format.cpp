/*
 * Reads and changes the character format of the selection, or of the text typed next when nothing
 * is selected. Reads start from SelectionCharFormat, and SelectionFont fills its gaps from the
 * document's default font. Changes build a format holding only the properties to alter and pass it
 * to MergeSelectionFormat, so the attributes left out stay as they are.
 */
#include "richedit/vRichEdit.h"

#include "foundation/gui/vDialogsEx.h"
#include "platform/gui/TFont.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Both limits are checked before the step is applied, so a result can pass them: 119 points grows
// by 119 / 12 + 1 = 10 to 129.
constexpr int MaxSizeToGrow = 120;
constexpr int MinSizeToShrink = 5;

// A twelfth of the size plus one.
int DefaultSizeStep(int size) {
    // The division drops the remainder and the added one keeps small sizes moving: 10 gives 1, 12
    // gives 2, 24 gives 3.
    return size / 12 + 1;
}

}  // namespace

// The first selected character's, or what the next typed character gets.
QTextCharFormat TvRichEdit::SelectionCharFormat() const {
    const QTextCursor selection = Editor()->textCursor();
    if (!selection.hasSelection())
        return Editor()->currentCharFormat();
    QTextCursor first(Document());
    // A cursor reports the format of the character before it, so a selection starting at 4 is read
    // at position 5.
    first.setPosition(selection.selectionStart() + 1);
    return first.charFormat();
}

QFont TvRichEdit::SelectionFont() const {
    return SelectionCharFormat().font().resolve(Document()->defaultFont());
}

void TvRichEdit::MergeSelectionFormat(const QTextCharFormat& format) {
    Editor()->mergeCurrentCharFormat(format);
}

TFontStyles TvRichEdit::SelStyle() const {
    const QFont font = SelectionFont();
    TFontStyles styles;
    styles.setFlag(fsBold, font.bold());
    styles.setFlag(fsItalic, font.italic());
    styles.setFlag(fsUnderline, font.underline());
    styles.setFlag(fsStrikeOut, font.strikeOut());
    return styles;
}

namespace {

// Off is written as an explicit value, because a property missing from the merged format would
// leave the style on.
void SetStyle(QTextCharFormat& format, TFontStyle style, bool on) {
    switch (style) {
    case fsBold: format.setFontWeight(on ? QFont::Bold : QFont::Normal); break;
    case fsItalic: format.setFontItalic(on); break;
    case fsUnderline: format.setFontUnderline(on); break;
    case fsStrikeOut: format.setFontStrikeOut(on); break;
    }
}

}  // namespace

void TvRichEdit::SetSelStyle(TFontStyles value) {
    QTextCharFormat format;
    for (TFontStyle style : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
        SetStyle(format, style, value.testFlag(style));
    MergeSelectionFormat(format);
}

// Only that style changes; the other styles of the selected characters stay as they are.
void TvRichEdit::SwitchFontStyle(TFontStyle AStyle) {
    QTextCharFormat format;
    SetStyle(format, AStyle, !SelStyle().testFlag(AStyle));
    MergeSelectionFormat(format);
}

int TvRichEdit::SelSize() const {
    const QFont font = SelectionFont();
    // A font set in pixels reports no point size, so it is converted at 96 pixels to the inch: 16
    // pixels are 12 points.
    return font.pointSizeF() > 0 ? qRound(font.pointSizeF()) : qRound(font.pixelSize() * 72.0 / 96);
}

void TvRichEdit::SetSelSize(int points) {
    QTextCharFormat format;
    // This also catches a large shrinking step: 6 points less 10 would be -4 and becomes 1.
    format.setFontPointSize(std::max(1, points));
    MergeSelectionFormat(format);
}

QString TvRichEdit::SelFontName() const {
    return SelectionFont().family();
}

TColor TvRichEdit::SelColor() const {
    const QBrush foreground = SelectionCharFormat().foreground();
    // Without a foreground brush the text is drawn in the editor's font colour, so that is the
    // answer.
    return foreground.style() == Qt::NoBrush ? Font()->Color() : FromQColor(foreground.color());
}

void TvRichEdit::SetSelColor(TColor value) {
    QTextCharFormat format;
    format.setForeground(ToQColor(value));
    MergeSelectionFormat(format);
}

bool TvRichEdit::IncreaseFontSize(int Step) {
    const int size = SelSize();
    if (size >= MaxSizeToGrow)
        return false;
    SetSelSize(size + (Step == 0 ? DefaultSizeStep(size) : Step));
    return true;
}

bool TvRichEdit::DecreaseFontSize(int Step) {
    const int size = SelSize();
    if (size <= MinSizeToShrink)
        return false;
    SetSelSize(size - (Step == 0 ? DefaultSizeStep(size) : Step));
    return true;
}

bool TvRichEdit::SelectFont() {
    TFont font;
    font.SetName(SelFontName());
    font.SetSize(SelSize());
    font.SetStyle(SelStyle());
    const TColor color = SelColor();
    font.SetColor(color);
    // The global dialog function, not this method; cancelling leaves the selection untouched.
    if (!::SelectFont(font))
        return false;
    QTextCharFormat format;
    format.setFontFamilies(QStringList{font.Name()});
    format.setFontPointSize(std::max(1, font.Size()));
    for (TFontStyle style : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
        SetStyle(format, style, font.Style().testFlag(style));
    // Text without a colour of its own keeps following the editor's font colour.
    if (font.Color() != color)
        format.setForeground(ToQColor(font.Color()));
    MergeSelectionFormat(format);
    return true;
}
