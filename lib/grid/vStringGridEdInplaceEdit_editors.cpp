#include "vStringGridEdInplaceEdit.h"

#include "vStringGridEd.h"

#include "StdEdit.h"
#include "TWinControl.h"

#include <QApplication>
#include <QKeyEvent>

// ---- Rich text: the rich-text editor comes with the library's rich edit control; until then a
// rich-text cell is edited here as plain text.

void TvStringGridEdInplaceEdit::ShowRichEditor(const TRect&) {}

void TvStringGridEdInplaceEdit::HideRichEditor(bool) {
    FRichEditorVisible = false;
}

// ---- The application's editor

TWinControl* TvStringGridEdInplaceEdit::CreateCustomEditor() {
    TWinControl* control = nullptr;
    if (FOwnerGrid->CustomEditorCreate)
        FOwnerGrid->CustomEditorCreate(FOwnerGrid, control);
    if (!control)
        return nullptr;
    control->SetSubComponent(true);
    control->hide();
    control->SetParent(FOwnerGrid);
    control->SetBounds(0, 0, 0, 0);
    // Escape and Ctrl+Enter end the editing, as in the rich-text editor.
    control->installEventFilter(this);
    for (QWidget* child : control->findChildren<QWidget*>())
        child->installEventFilter(this);
    return control;
}

void TvStringGridEdInplaceEdit::SetCustomEditorValue(const QString& Text) {
    QString value = Text;
    bool done = false;
    if (FOwnerGrid->CustomEditorEvent)
        FOwnerGrid->CustomEditorEvent(FOwnerGrid, FCustomEditor, ceaSetValue, value, done);
    if (done)
        return;
    if (auto* edit = dynamic_cast<TCustomEdit*>(FCustomEditor))
        edit->SetText(value);
}

QString TvStringGridEdInplaceEdit::GetCustomEditorValue() {
    QString value;
    bool done = false;
    if (FOwnerGrid->CustomEditorEvent)
        FOwnerGrid->CustomEditorEvent(FOwnerGrid, FCustomEditor, ceaGetValue, value, done);
    if (!done)
        if (const auto* edit = dynamic_cast<const TCustomEdit*>(FCustomEditor))
            value = edit->Text();
    return value;
}

void TvStringGridEdInplaceEdit::ShowCustomEditor(const TRect& Rect) {
    if (!FCustomEditor)
        return;
    hide();
    FCustomEditor->SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
    FCustomEditCoord = {FOwnerGrid->Col(), FOwnerGrid->Row()};
    SetCustomEditorValue(FOwnerGrid->GetEditText(FCustomEditCoord.X, FCustomEditCoord.Y));
    QString value;
    bool done = false;
    if (FOwnerGrid->CustomEditorEvent)
        FOwnerGrid->CustomEditorEvent(FOwnerGrid, FCustomEditor, ceaShow, value, done);
    if (!done) {
        FCustomEditor->show();
        FCustomEditor->raise();
        if (!FCustomEditor->CanFocus()) {
            FCustomEditor->hide();
            return;
        }
        FCustomEditor->SetFocus();
        // As an edit selects its text when it takes the focus, so typing replaces it; the key
        // typed on the grid to open it is the first one typed.
        if (auto* edit = dynamic_cast<TCustomEdit*>(FCustomEditor))
            edit->SelectAll();
        if (const QChar typed = FOwnerGrid->StartEditKey(); !typed.isNull() && QApplication::focusWidget())
            TStringGrid::TypeChar(QApplication::focusWidget(), typed);
    }
    FCustomEditorVisible = true;
}

void TvStringGridEdInplaceEdit::HideCustomEditor(bool Accept) {
    if (!FCustomEditorVisible)
        return;
    FCustomEditorVisible = false;
    if (Accept)
        FOwnerGrid->SetStringCells(FCustomEditCoord.X, FCustomEditCoord.Y, GetCustomEditorValue());
    QString value;
    bool done = false;
    if (FOwnerGrid->CustomEditorEvent)
        FOwnerGrid->CustomEditorEvent(FOwnerGrid, FCustomEditor, ceaHide, value, done);
    if (!done)
        FCustomEditor->hide();
    if (FOwnerGrid->CanFocus())
        FOwnerGrid->SetFocus();
}

// Keys of the application's editor that end its editing.
bool TvStringGridEdInplaceEdit::CustomEditorKey(QObject* watched, QEvent* event) {
    if (!FCustomEditorVisible || event->type() != QEvent::KeyPress || !FCustomEditor ||
        (watched != FCustomEditor && !FCustomEditor->isAncestorOf(qobject_cast<QWidget*>(watched))))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)
        HideCustomEditor(false);
    else if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier)
        HideCustomEditor(true);
    else
        return false;
    return true;
}
