/*
 * Puts a QTextEdit under the memo base class and forwards undo, clipboard and selection calls to
 * it. Text set from code goes through the document instead of the widget.
 */
#include "platform/gui/StdRichEdit.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

TCustomRichEdit::TCustomRichEdit(TComponent* owner) : TCustomMemo(owner, new QTextEdit) {
    // Pushes the field defaults into the new widget, so both start out in agreement.
    SetPlainText(plainText_);
    SetBorderStyle(borderStyle_);
}

// The widget's own setPlainText gives the new text the character format under the caret.
void TCustomRichEdit::SetText(const QString& text) {
    QTextDocument* const document = Document();
    const bool undo = document->isUndoRedoEnabled();
    // Switching undo off also clears the history, so the old text cannot be brought back. The
    // previous setting returns once the text is in.
    document->setUndoRedoEnabled(false);
    document->setPlainText(text);
    document->setUndoRedoEnabled(undo);
    // Without this, typing could carry on in the format used before the text was replaced.
    Editor()->setCurrentCharFormat(QTextCharFormat());
    Editor()->moveCursor(QTextCursor::Start);
}

QTextEdit* TCustomRichEdit::Editor() const {
    return static_cast<QTextEdit*>(Widget());
}

void TCustomRichEdit::SetPlainText(bool value) {
    plainText_ = value;
    Editor()->setAcceptRichText(!value);
}

void TCustomRichEdit::SetBorderStyle(TFormBorderStyle value) {
    borderStyle_ = value;
    Editor()->setFrameShape(value == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

bool TCustomRichEdit::CanUndo() const {
    return Document()->isUndoAvailable();
}

void TCustomRichEdit::Undo() {
    Editor()->undo();
}

void TCustomRichEdit::CutToClipboard() {
    Editor()->cut();
}

void TCustomRichEdit::CopyToClipboard() {
    Editor()->copy();
}

void TCustomRichEdit::PasteFromClipboard() {
    Editor()->paste();
}

void TCustomRichEdit::ClearSelection() {
    Editor()->textCursor().removeSelectedText();
}
