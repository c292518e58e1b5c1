#include "platform/gui/StdRichEdit.h"

#include <QTextDocument>
#include <QTextEdit>

TCustomRichEdit::TCustomRichEdit(TComponent* owner) : TCustomMemo(owner, new QTextEdit) {
    SetPlainText(plainText_);
    SetBorderStyle(borderStyle_);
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
